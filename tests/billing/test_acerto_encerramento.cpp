// Closing and reopening a settlement from the billing detail on the demo plant,
// opened as the host opens it, with the webhook service as a fake on 127.0.0.1 and
// the integration console's procedure as a recording stand-in.
//
// Fixture (keys 990001..., written by hand so that the webhook document can be
// derived by hand, tests/billing/golden/acerto_pecuarista_encerramento.json): an
// open settlement 990001 added to demo order 24549 (company 1), net 1500.25 with no
// advance, two payment lines (1000.00 and 500.25), and
//   - its outgoing return invoice, NF-e 120 (a "30020" item, 2 × 150.00);
//   - its linked invoice, NF-e 4410 (a species item "E1": 10 × 180.00), complemented
//     by NF-e 4415 (1 × 250.50 of "30017", complementing 4410 series 1);
//   - a cancelled invoice, NF-e 4409, without items;
//   - a linked invoice NF-e 777 "NFP" series 2 that is the order's producer invoice,
//     which the service never receives.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/net/Json.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/edoc/U_eDoc.h"
#include "tests/support/ManagerEdocTeste.h"
#include "src/frame/U_Biblioteca.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/SenhaLogin.h"
#include "tests/support/TestDatabase.h"

namespace {

using namespace std::chrono_literals;

std::string golden(const char* arquivo) {
    QFile f(QDir(QStringLiteral(GOLDEN_DIR)).filePath(QString::fromUtf8(arquivo)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    return f.readAll().toStdString();
}

class AcertoEncerramento : public testsupport::FixtureFaturamento {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            // The demo's own webhook service does not run here.
            "delete from orbex_mat.integracao_recurso;"
            "update orbex_ven.entidade set cpf_cnpj = '12345678000195'"
            " where id_entidade = (select id_entidade_proprietario from orbex_pec.ordem_compra_gado"
            "                       where id_ordem_compra_gado = 24549);"
            "update orbex_pec.especie_gado set codigo_material_recebimento = 5001 where id_especie_gado = 1;"
            // A copy of the order's open settlement 40041 (its farm and values), so the
            // window lists it.
            "create temp table acerto_copia as select * from orbex_pec.acerto where id_acerto = 40041;"
            "update acerto_copia set id_acerto = 990001, data = '2026-12-10', encerrado = 0, cancelado = 0,"
            "  acerto_pessoa_juridica = 0, sequencial_nota_entrada = 990201, seq_nota_saida_devolucao = 990101,"
            "  seq_nota_entrada_devolucao = null, valor_liquido = 1500.25, adiantamento_compra = null;"
            "insert into orbex_pec.acerto select * from acerto_copia;"
            "drop table acerto_copia;"
            // The copy may share 40041's batches, which 40041 then settled in part (a
            // whole batch belongs to one live settlement).
            "update orbex_pec.lote_abate set integral = 0 where id_lote_abate in"
            " (select id_lote_abate from orbex_pec.acerto_lote where id_acerto = 40041);"
            "insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,"
            "  codigo_forma_pagamento, sequencial_especie_titulo, data, valor)"
            "  values (990001, 990001, 1, 2, '2027-01-09', 1000.00), (990002, 990001, 3, 2, '2027-02-08', 500.25);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal)"
            "  values (990101, 1, 120, 9901);"
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,"
            "  id_nota_fiscal, nota_complemento, serie_complemento, sequencial_categoria_entrada, codigo_fornecedor) values"
            "  (990201, 1, 4410, '1', 'NFE', 9902, null, null, 1, 31208), (990202, 1, 4415, '1', 'NFE', 9903, 4410, '1', 1, 31208),"
            "  (990203, 1, 4409, '1', 'NFE', 9904, null, null, 1, 31208), (990204, 1, 777, '2', 'NFP', 9905, null, null, 1, 31208);"
            "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada)"
            "  values (990001, 990001, 'F', 990201), (990002, 990001, 'J', 990204);"
            "insert into orbex_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_entrada) values (990001, 990203);"
            "insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,"
            "  numero_nota_fiscal_produtor, serie, especie) values (990001, 24549, 777, '2', 'NFP');"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
            "  situacao, natureza_operacao, cnpj_cpf_dest, data_emissao, valor_total) values"
            "  (9901, 1, 120, '1', 'NFE', 'D', '5201', '12345678000195', '2026-12-10 14:30:00', 300.00),"
            "  (9902, 1, 4410, '1', 'NFE', 'D', '1101', '12345678000195', '2026-12-10 08:00:00', 1800.00),"
            "  (9903, 1, 4415, '1', 'NFE', 'D', '1101', '12345678000195', '2026-12-11 09:15:00', 250.50),"
            "  (9904, 1, 4409, '1', 'NFE', 'C', '1101', '12345678000195', '2026-12-09 10:00:00', 1800.00),"
            "  (9905, 1, 777, '2', 'NFP', 'D', '1101', '12345678000195', '2026-12-08 10:00:00', 900.00);"
            "insert into orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, quantidade,"
            "  valor_unitario, valor_total) values"
            "  (99011, 9901, 1, '30020', 2, 150, 300), (99021, 9902, 1, 'E1', 10, 180, 1800),"
            "  (99031, 9903, 1, '30017', 1, 250.5, 250.5), (99051, 9905, 1, '30017', 5, 180, 900);"
            "insert into orbex_nfe.nota_fiscal_cce (id_nota_fiscal_cce, nf_origem, serie_origem) values (9903, 4410, '1');"
            // The integration console's procedure, recording each call
            // with the NF-e the caller left under key 2 of the IN-list table.
            "create table orbex_mat.teste_recurso (chave text, operacao text, notas text);"
            "grant all on orbex_mat.teste_recurso to public;"
            "create procedure orbex_mat.pkg_teste_protheus__registra(p_chave text, p_operacao text)"
            "  language sql as $$ insert into orbex_mat.teste_recurso values (p_chave, p_operacao,"
            "    (select string_agg(numero::text, ',' order by numero) from orbex.clausula_in where chave = 2)) $$;"
            "insert into orbex_mat.integracao_api (id_integracao_api, nome, url) values (991, 'PROTHEUS', 'http://127.0.0.1:1/');"
            "insert into orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
            "  values (991, 991, 'ACERTOPECUARISTA', 'ORBEX_MAT.PKG_TESTE_PROTHEUS.REGISTRA');"
            "insert into orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
            "  values (990, 'TalvenorWebhooks', '%1/', 'webhook.acertos', 'S3nh@-Hook');"
            "insert into orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
            "  values (990, 990, 'AcertoPecuarista', 'webhooks/acerto-pecuarista');")
                      .arg(QString::fromStdString(servico.baseUrl())));
        servico.setDefaultReply({200, R"({"status":"OK","message":"Acerto recebido"})", "application/json", {}, 0ms});
        entregaConexao();
        // The webhook connection opens its own session with the parameters the host
        // leaves for the module.
        db::Data_Base().Params = base.connectionParams();
        db::Data_Base().Params << QStringLiteral("PASSWORD=") + testsupport::senhaDoLogin(QStringLiteral("operador"));
        abreModulo();
    }

    // Opens the billing detail of `ordem` (on settlement 990001 for 24549); `passos` drive it.
    void abreDetalheNoAcerto(const std::function<void(TF_FaturamentoDetalhe&)>& passos, qint64 ordem = 24549) {
        abreDetalhe(ordem, [&](TF_FaturamentoDetalhe& detalhe) {
            if (ordem == 24549) {
                EXPECT_TRUE(detalhe.Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), 990001));
            }
            passos(detalhe);
        });
    }

    // The re-authentication answered with the operator's password (or `senha`).
    void login(const QString& senha) {
        seam.OnShowModal([senha](QWidget& janela) {
            auto& dialogo = dynamic_cast<TF_LoginOrdemCompra&>(janela);
            dialogo.Edit2->SetText(senha);
            dialogo.B_Ok->Click();
            if (dialogo.isVisible()) dialogo.B_Cancel->Click();
            return static_cast<int>(ui::mrNone);
        });
    }
    // Clicks as the form's handler edge does: the message of an error raised, empty when none.
    static QString clica(ui::TSpeedButton* botao) {
        try {
            botao->Click();
        } catch (const db::ELogicError& e) {
            return e.Message();
        } catch (const db::EDatabaseError& e) {
            return e.Message();
        }
        return {};
    }
    void loginValido() { login(testsupport::senhaDoLogin(QStringLiteral("operador"))); }

    int encerrado() const { return base.scalar(QStringLiteral("select encerrado from orbex_pec.acerto where id_acerto = 990001")).toInt(); }
    QString chamadasRecurso() const {
        return base.scalar(QStringLiteral("select coalesce(string_agg(chave || ':' || operacao, ','), '') from orbex_mat.teste_recurso"))
            .toString();
    }
    qint64 chamadasPacote(const char* rotina) const {
        return base.scalar(QStringLiteral("select count(*) from orbex_pec.log_chamada_pacote where rotina = '%1'")
                               .arg(QString::fromUtf8(rotina)))
            .toLongLong();
    }
    QString textos() const { return seam.Texts().join(QLatin1Char('|')); }

    testsupport::FakeHttpServer servico;
};

TEST_F(AcertoEncerramento, EncerrarEnviaOAcertoComSeusDocumentosPorPost) {
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(clica(d.B_Encerrar), QString());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger(), 990001);
    });
    EXPECT_EQ(encerrado(), 1);
    const auto pedidos = servico.requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].target, "/webhooks/acerto-pecuarista");
    EXPECT_EQ(pedidos[0].body, golden("acerto_pecuarista_encerramento.json"));
    // A close runs no integration resource, and company 1 charges no TFSA.
    EXPECT_EQ(chamadasRecurso(), "");
    EXPECT_EQ(chamadasPacote("calcular_tfsa"), 0);
    EXPECT_TRUE(seam.messages.empty()) << textos().toStdString();
}

TEST_F(AcertoEncerramento, RecursoNaoConfiguradoEncerraSemEnviar) {
    base.exec(QStringLiteral("delete from orbex_mat.integracao_recurso where id_integracao_recurso = 990"));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) { EXPECT_EQ(clica(d.B_Encerrar), QString()); });
    EXPECT_EQ(encerrado(), 1);
    EXPECT_TRUE(servico.requests().empty());
}

// The close is reported after its own commit: a service that refuses leaves the close
// stored, the report pending in the integration log and the user told.
TEST_F(AcertoEncerramento, ServicoQueRecusaDeixaOEnvioPendenteEOAcertoEncerrado) {
    servico.setDefaultReply({400, R"({"status":"ERRO","message":"Pecuarista sem cadastro no ERP"})", "application/json", {}, 0ms});
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(clica(d.B_Encerrar), QString());
        EXPECT_FALSE(db::Data_Base().InTransaction());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
    });
    EXPECT_EQ(encerrado(), 1);
    EXPECT_EQ(servico.requests().size(), 1u);
    ASSERT_EQ(seam.messages.size(), 1u) << textos().toStdString();
    const QString aviso = seam.messages.front().text;
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("Pecuarista sem cadastro no ERP"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(QStringLiteral("\r\rO Acerto foi encerrado; o envio ficou pendente no log de integração.")))
        << aviso.toStdString();
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao from orbex_mat.integracao_log where chave = '990001'"
                                         " order by id_integracao_log desc limit 1"))
                  .toString(),
              QStringLiteral("Integração Pendente (Cliente)"));
}

TEST_F(AcertoEncerramento, AcertoJaEncerradoPorOutroUsuarioNaoEnviaDeNovo) {
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        // Another session closes it after the window listed it open.
        base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = 990001"));
        EXPECT_EQ(clica(d.B_Encerrar), QString());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
    });
    EXPECT_TRUE(servico.requests().empty());
}

TEST_F(AcertoEncerramento, TFSACalculadoUmaVezSoQuandoAEmpresaUsa) {
    base.exec(QStringLiteral("update orbex_pec.parametros set utiliza_tfsa = 1, aliquota_tfsa = 2 where codigo_empresa = 1;"
                             "update orbex_mat.nota_entrada set valor_total = 1800 where sequencial_nota_entrada = 990201"));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(clica(d.B_Encerrar), QString());
        // 2 % of 1800.00, worked out by hand.
        EXPECT_EQ(base.scalar(QStringLiteral("select desconto_tfsa from orbex_mat.nota_entrada where sequencial_nota_entrada = 990201"))
                      .toDouble(),
                  36.0);
        d.CalculaTFSA(990201, 1);
    });
    EXPECT_EQ(chamadasPacote("calcular_tfsa"), 1);
}

TEST_F(AcertoEncerramento, LiberarPostaDeleteERodaORecursoDepoisDaConfirmacao) {
    base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = 990001;"
                             "update orbex_mat.nota_entrada set uso_interno = 'S' where sequencial_nota_entrada = 990201"));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        loginValido();
        seam.AnswerMessage(ui::mrYes);
        EXPECT_EQ(clica(d.B_Encerrar), QString());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Encerrar");
    });
    EXPECT_EQ(encerrado(), 0);
    EXPECT_TRUE(base.scalar(QStringLiteral("select uso_interno from orbex_mat.nota_entrada where sequencial_nota_entrada = 990201")).isNull());
    EXPECT_EQ(chamadasRecurso(), "990001:D");
    const auto pedidos = servico.requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    std::string esperado = golden("acerto_pecuarista_encerramento.json");
    esperado.replace(esperado.find("\"insert\""), 8, "\"delete\"");
    EXPECT_EQ(pedidos[0].body, esperado);
    EXPECT_TRUE(textos().contains(QStringLiteral("Acerto Liberado! "))) << textos().toStdString();
}

// A reopening whose service refuses is undone whole: the settlement stays closed and
// its invoice keeps its internal-use mark; the integration resource had already run.
TEST_F(AcertoEncerramento, LiberarComServicoQueRecusaDesfazALiberacao) {
    base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = 990001;"
                             "update orbex_mat.nota_entrada set uso_interno = 'S' where sequencial_nota_entrada = 990201"));
    servico.setDefaultReply({500, R"({"status":"ERRO","message":"Acerto em uso no ERP"})", "application/json", {}, 0ms});
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        loginValido();
        seam.AnswerMessage(ui::mrYes);
        const QString erro = clica(d.B_Encerrar);
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r"))) << erro.toStdString();
        EXPECT_FALSE(db::Data_Base().InTransaction());
    });
    EXPECT_EQ(encerrado(), 1);
    EXPECT_EQ(base.scalar(QStringLiteral("select uso_interno from orbex_mat.nota_entrada where sequencial_nota_entrada = 990201")).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(chamadasRecurso(), "990001:D");
    EXPECT_EQ(servico.requests().size(), 1u);
}

// Two supervisors reopening at once: the other's reopening is committed while this one
// waits on the settlement's row; this one then finds it open, writes nothing and posts
// no second delete to the service.
TEST_F(AcertoEncerramento, DuasLiberacoesAoMesmoTempoUmaSoEnviaODelete) {
    base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = 990001;"
                             "update orbex_mat.nota_entrada set uso_interno = 'S' where sequencial_nota_entrada = 990201"));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        loginValido();
        seam.AnswerMessage(ui::mrYes);
        testsupport::SegundaEstacao outroSupervisor(
            base, {QStringLiteral("update orbex_pec.acerto set encerrado = 0 where id_acerto = 990001 and encerrado = 1")});
        const QString erro = clica(d.B_Encerrar);
        EXPECT_EQ(outroSupervisor.Termina(), "");
        EXPECT_EQ(erro, QString());
        EXPECT_TRUE(textos().contains(QStringLiteral("Atenção! Este Acerto já foi liberado por outro usuário."))) << textos().toStdString();
        EXPECT_FALSE(textos().contains(QStringLiteral("Acerto Liberado! "))) << textos().toStdString();
        EXPECT_FALSE(db::Data_Base().InTransaction());
    });
    EXPECT_EQ(encerrado(), 0);
    EXPECT_TRUE(servico.requests().empty());
    // What the other supervisor left stands: this reopening cleared nothing of its own.
    EXPECT_EQ(base.scalar(QStringLiteral("select uso_interno from orbex_mat.nota_entrada where sequencial_nota_entrada = 990201")).toString(),
              QStringLiteral("S"));
}

struct Recusa {
    const char* nome;
    const char* preparo;      // SQL run before the click
    bool senhaValida;         // the login dialog's password
    int resposta;             // the answer to the question
    const char* mensagem;     // the text the user reads (start)
};

class RecusaLiberacao : public AcertoEncerramento, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaLiberacao, NaoChamaORecursoNemOServico) {
    const Recusa& caso = GetParam();
    base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = 990001;") + QString::fromUtf8(caso.preparo));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        if (caso.senhaValida) loginValido(); else login(QStringLiteral("senha-errada"));
        seam.AnswerMessage(caso.resposta);
        EXPECT_EQ(clica(d.B_Encerrar), QString());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
    });
    EXPECT_EQ(encerrado(), 1);
    EXPECT_EQ(chamadasRecurso(), "");
    EXPECT_TRUE(servico.requests().empty());
    if (*caso.mensagem) {
        EXPECT_TRUE(textos().contains(QString::fromUtf8(caso.mensagem))) << textos().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaLiberacao,
    ::testing::Values(
        Recusa{"DiaFechadoNoSIGSIF",
               "insert into orbex_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data_abate,"
               "  fechamento_data, situacao)"
               " select 990001, 1, la.data, now(), 'F' from orbex_pec.acerto_lote al"
               "   join orbex_pec.lote_abate la on la.id_lote_abate = al.id_lote_abate where al.id_acerto = 40041 limit 1;"
               "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
               " select 990001, 990001, al.id_lote_abate from orbex_pec.acerto_lote al where al.id_acerto = 40041 limit 1;"
               "insert into orbex_pcp.sigsif_apuracao_abate_lote select 990001, id_lote_abate from orbex_pec.acerto_lote"
               " where id_acerto_lote = 990001",
               true, ui::mrYes,
               "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
               "necessário reabra a apuração.!"},
        Recusa{"NotaAutorizada", "update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal in (9902, 9905)",
               true, ui::mrYes,
               "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas estão "
               "Autorizadas!\r\rNumero Documento: 4410 Espécie: NFE Série: 1\rNumero Documento: 777 Espécie: NFP Série: 2\r"},
        Recusa{"SenhaErrada", "", false, ui::mrYes, ""},
        Recusa{"SemPermissao", "update orbex_rh.funcionario set liberar_acerto = 0 where username = 'OPERADOR'", true,
               ui::mrYes, "Usuário sem permissão para esta operação!"},
        Recusa{"RespondeNao", "", true, ui::mrNo, "Deseja liberar o Acerto selecionado? "}),
    [](const ::testing::TestParamInfo<Recusa>& p) { return std::string(p.param.nome); });

// The first invoice not yet sent lets the reopening through, whatever follows it.
TEST_F(AcertoEncerramento, PrimeiraNotaEmDigitacaoNaoImpede) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 9905"));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.VerificarNotasAutorizadas(990001, true)); });
    EXPECT_TRUE(seam.messages.empty()) << textos().toStdString();
}


// What the service cannot receive stops the close with the document's own reason.
struct Incompleto {
    const char* nome;
    const char* preparo;
    const char* motivo;
};

class AcertoIncompleto : public AcertoEncerramento, public ::testing::WithParamInterface<Incompleto> {};

TEST_P(AcertoIncompleto, NaoEncerraEDizPorque) {
    base.exec(QString::fromUtf8(GetParam().preparo));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(clica(d.B_Encerrar), QStringLiteral("Erro ao comunicar com o WebHooks \r") + QString::fromUtf8(GetParam().motivo));
    });
    EXPECT_EQ(encerrado(), 0);
    EXPECT_TRUE(servico.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AcertoIncompleto,
    ::testing::Values(
        Incompleto{"SemFormaDePagamento", "delete from orbex_pec.acerto_forma_pagamento where id_acerto = 990001",
                   "Acerto não existe forma de pagamento"},
        Incompleto{"SemDocumento",
                   "delete from orbex_pec.acerto_nota_fiscal where id_acerto = 990001;"
                   "delete from orbex_pec.acerto_nota_cancelada where id_acerto = 990001;"
                   "update orbex_pec.acerto set seq_nota_saida_devolucao = null, sequencial_nota_entrada = null"
                   " where id_acerto = 990001",
                   "Não foi encontrado documento para o acerto informado"}),
    [](const ::testing::TestParamInfo<Incompleto>& p) { return std::string(p.param.nome); });

// ---- The hand-over ("e&Doc") ---------------------------------------------------------

class Entrega : public AcertoEncerramento {
protected:
    // The console asks the company's e-doc manager for its certificate and checks that
    // it answers; a stand-in answers here.
    void SetUp() override {
        AcertoEncerramento::SetUp();
        manager = std::make_unique<testsupport::ManagerEdocTeste>(base);
    }
    std::unique_ptr<testsupport::ManagerEdocTeste> manager;
    // The console's list when it is shown: the NF-e keys with their tick, in order.
    void esperaConsole() {
        seam.OnShowModal([this](QWidget& janela) {
            auto& console = dynamic_cast<TF_eDoc&>(janela);
            EXPECT_EQ(console.Caption(), "Gerenciador e-Doc");
            EXPECT_TRUE(console.TabSheetOrdemCompra->TabVisible());
            EXPECT_FALSE(console.TabSheetNFe->TabVisible());
            EXPECT_EQ(console.PageControl1->ActivePage(), console.TabSheetOrdemCompra);
            for (console.Q_OrdemCompra.First(); !console.Q_OrdemCompra.Eof(); console.Q_OrdemCompra.Next())
                notasConsole << QStringLiteral("%1 %2 %3")
                                    .arg(console.Q_OrdemCompra.FieldByName(QStringLiteral("TIPO")).AsString())
                                    .arg(console.Q_OrdemCompra.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString())
                                    .arg(console.Q_OrdemCompra.FieldByName(QStringLiteral("SEL")).AsInteger());
            consoleMostrado = true;
            return int(ui::mrOk);
        });
    }
    QStringList notasConsole;
    bool consoleMostrado = false;
};

TEST_F(Entrega, EncerraOsAcertosAbertosERodaORecursoEAbreOConsole) {
    base.exec(QStringLiteral(
        "update orbex_pec.acerto set encerrado = 1 where id_acerto = 40041;"
        "update orbex_pec.parametros set obrigatorio_desc_adiantamento = 0 where codigo_empresa = 1;"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
        " select 990001, 990001, id_lote_abate from orbex_pec.acerto_lote where id_acerto = 40041 limit 1"));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        esperaConsole();
        EXPECT_EQ(clica(d.SpeedButton15), QString());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
    });
    EXPECT_TRUE(consoleMostrado);
    EXPECT_EQ(encerrado(), 1);
    EXPECT_EQ(chamadasRecurso(), "990001:I");
    // The NF-e of both invoices linked to the settlement.
    EXPECT_EQ(base.scalar(QStringLiteral("select notas from orbex_mat.teste_recurso")).toString(), "9902,9905");
    EXPECT_EQ(chamadasPacote("valida_acerto"), 1);
    ASSERT_EQ(servico.requests().size(), 1u);
    EXPECT_EQ(servico.requests()[0].body, golden("acerto_pecuarista_encerramento.json"));
    // The incoming invoices (4410, its complement 4415, the cancelled 4409, then
    // 40041's 700031 typed elsewhere as "D") before the outgoing return 120; typed
    // ones come ticked. The producer's NF-e 777 is not the plant's.
    EXPECT_EQ(notasConsole.mid(0, 3), (QStringList{QStringLiteral("E 4410 1"), QStringLiteral("E 4415 1"),
                                                   QStringLiteral("E 4409 0")}));
    EXPECT_EQ(notasConsole.last(), QStringLiteral("S 120 1"));
    EXPECT_FALSE(notasConsole.join(u',').contains(QStringLiteral(" 777 ")));
}

TEST_F(Entrega, AcertoSemLoteParaAntesDoConsole) {
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        esperaConsole();
        EXPECT_EQ(clica(d.SpeedButton15), QString());
    }, 24553);
    EXPECT_FALSE(consoleMostrado);
    EXPECT_EQ(textos(), QStringLiteral("Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!"));
    EXPECT_EQ(chamadasRecurso(), "");
}

TEST_F(Entrega, AdiantamentoNaoDescontadoParaNaValidacao) {
    // 40041 comes first and its order's advance was never deducted.
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        esperaConsole();
        try {
            d.SpeedButton15->Click();
            ADD_FAILURE() << "a validação deveria parar o clique";
        } catch (const db::EAbort&) {
        }
    });
    EXPECT_FALSE(consoleMostrado);
    EXPECT_EQ(textos(), QStringLiteral("ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor "
                                       "total dos Adiantamentos no(s) acerto(s) desta Ordem de Compra!"));
    EXPECT_EQ(encerrado(), 0);
    EXPECT_TRUE(servico.requests().empty());
}

TEST_F(Entrega, OrdemComAcertosEncerradosAbreOConsoleDireto) {
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        esperaConsole();
        EXPECT_EQ(clica(d.SpeedButton15), QString());
    }, 24550);
    EXPECT_TRUE(consoleMostrado);
    EXPECT_FALSE(notasConsole.isEmpty());
    EXPECT_TRUE(servico.requests().empty());
    EXPECT_EQ(chamadasRecurso(), "");
}

TEST_F(Entrega, OrdemSemDocumentoAvisaSemConsole) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal ="
                             " (select ne.id_nota_fiscal from orbex_pec.acerto a join orbex_mat.nota_entrada ne"
                             "   on ne.sequencial_nota_entrada = a.sequencial_nota_entrada where a.id_acerto = 40042);"
                             "update orbex_pec.acerto set encerrado = 0 where id_acerto = 40042"));
    F_eDoc = ui::Create<TF_eDoc>(nullptr);
    esperaConsole();
    F_eDoc->gerenciarOrdemCompra(24550);
    F_eDoc->Free();
    F_eDoc = nullptr;
    EXPECT_FALSE(consoleMostrado);
    EXPECT_EQ(textos(), QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
}

// A document stored without a model shows its category's in the console's list.
TEST_F(Entrega, DocumentoSemModeloMostraODaCategoria) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set modelo_documento = null where id_nota_fiscal ="
                             " (select ne.id_nota_fiscal from orbex_pec.acerto a join orbex_mat.nota_entrada ne"
                             "   on ne.sequencial_nota_entrada = a.sequencial_nota_entrada where a.id_acerto = 40042);"
                             "update orbex_mat.categoria_nota_entrada set id_modelo_documento_efd = 3 where sequencial_categoria_entrada ="
                             " (select ne.sequencial_categoria_entrada from orbex_pec.acerto a join orbex_mat.nota_entrada ne"
                             "   on ne.sequencial_nota_entrada = a.sequencial_nota_entrada where a.id_acerto = 40042)"));
    const QString numero = base.scalar(QStringLiteral("select ne.nota_entrada from orbex_pec.acerto a join orbex_mat.nota_entrada ne"
                                                      " on ne.sequencial_nota_entrada = a.sequencial_nota_entrada where a.id_acerto = 40042"))
                               .toString();
    QStringList modelos;
    seam.OnShowModal([&](QWidget& janela) {
        auto& console = dynamic_cast<TF_eDoc&>(janela);
        for (console.Q_OrdemCompra.First(); !console.Q_OrdemCompra.Eof(); console.Q_OrdemCompra.Next())
            modelos << console.Q_OrdemCompra.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() + QLatin1Char(' ') +
                           console.Q_OrdemCompra.FieldByName(QStringLiteral("MODELO")).AsString();
        return int(ui::mrOk);
    });
    F_eDoc = ui::Create<TF_eDoc>(nullptr);
    F_eDoc->gerenciarOrdemCompra(24550);
    F_eDoc->Free();
    F_eDoc = nullptr;
    EXPECT_TRUE(modelos.contains(numero + QStringLiteral(" 01"))) << modelos.join(u',').toStdString();
}

struct DevolucaoRecusada {
    const char* nome;
    const char* situacao;
    const char* mensagem;
};

class EntregaDevolucao : public Entrega, public ::testing::WithParamInterface<DevolucaoRecusada> {};

TEST_P(EntregaDevolucao, NotaDeDevolucaoCanceladaOuDenegadaPara) {
    base.exec(QStringLiteral(
        "update orbex_pec.acerto set encerrado = 1 where id_acerto = 40041;"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
        " select 990001, 990001, id_lote_abate from orbex_pec.acerto_lote where id_acerto = 40041 limit 1;"
        "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, tipo, id_especie_gado, quantidade,"
        "  valor_unitario, valor_total) values (990001, 990001, 'C', 1, 2, 150, 300);"
        "update orbex_nfe.nota_fiscal set situacao = '%1' where id_nota_fiscal = 9901")
                  .arg(QString::fromUtf8(GetParam().situacao)));
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        esperaConsole();
        EXPECT_EQ(clica(d.SpeedButton15), QString());
    });
    EXPECT_FALSE(consoleMostrado);
    EXPECT_EQ(textos(), QString::fromUtf8(GetParam().mensagem));
    EXPECT_EQ(encerrado(), 0);
    EXPECT_EQ(chamadasRecurso(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntregaDevolucao,
    ::testing::Values(DevolucaoRecusada{"Cancelada", "C",
                                        "A NF de Devolução (S) está cancelada, portanto o Acerto não pode ser encerrado"},
                      DevolucaoRecusada{"Denegada", "G",
                                        "A NF de Devolução (S) está denegada, portanto o Acerto não pode ser encerrado"}),
    [](const ::testing::TestParamInfo<DevolucaoRecusada>& p) { return std::string(p.param.nome); });

// "Documentos Financeiros" runs the same checks before anything else.
TEST_F(Entrega, DocumentosFinanceirosValidaPrimeiro) {
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        d.Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), 40041);
        EXPECT_THROW(d.SpeedButton8->Click(), db::EAbort);
    });
    EXPECT_EQ(textos(), QStringLiteral("ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor "
                                       "total dos Adiantamentos no(s) acerto(s) desta Ordem de Compra!"));
}

// A settlement with returns and no invoice yet gets its return invoices before the
// checks go on (here the database's own check then stops it: no incoming invoice).
TEST_F(Entrega, GeraAsNotasDeDevolucaoQueFaltam) {
    base.exec(QStringLiteral(
        "update orbex_pec.acerto set encerrado = 1 where id_acerto = 40041;"
        "update orbex_pec.parametros set obrigatorio_desc_adiantamento = 0 where codigo_empresa = 1;"
        "delete from orbex_pec.acerto_nota_fiscal where id_acerto = 990001;"
        "delete from orbex_pec.acerto_nota_cancelada where id_acerto = 990001;"
        "update orbex_pec.acerto set seq_nota_saida_devolucao = null, sequencial_nota_entrada = null"
        " where id_acerto = 990001;"
        "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
        " select 990001, 990001, id_lote_abate from orbex_pec.acerto_lote where id_acerto = 40041 limit 1;"
        "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, tipo, id_especie_gado, quantidade,"
        "  valor_unitario, valor_total) values (990001, 990001, 'C', 1, 2, 150, 300)"));
    QString erro;
    abreDetalheNoAcerto([&](TF_FaturamentoDetalhe& d) {
        esperaConsole();
        erro = clica(d.SpeedButton15);
    });
    EXPECT_FALSE(consoleMostrado);
    EXPECT_TRUE(erro.contains(QStringLiteral("O Acerto 990001 não possui Nota de Entrada gerada."))) << erro.toStdString();
    EXPECT_FALSE(base.scalar(QStringLiteral("select coalesce(seq_nota_entrada_devolucao, seq_nota_saida_devolucao)"
                                            "  from orbex_pec.acerto where id_acerto = 990001"))
                     .isNull());
    EXPECT_EQ(encerrado(), 0);
}

}  // namespace
