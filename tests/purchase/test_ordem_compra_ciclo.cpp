// Closing, cancelling and approving a purchase order: the editor's situation buttons
// end to end (the package's move, the row's mirrored values, the history), their
// refusals, the closing routine with prices above the table and the workflow's
// automatic approval, and the webhook sent inside the approval's transaction to a
// fake service on 127.0.0.1.
//
// Scenario map. Orders built per test on company 1 of the demo plant, whose
// parameters are set per test: approval of orders on, geo-monitoring off (on only
// where the monitoring number is the point), the quota rule 1 (so that the
// workflow's configuration check passes unless a case breaks it). The server's clock
// reads today 14:25, so a closing date is today 00:00. The operator is an
// approver of company 1 (demo). Payment terms are written per order.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

#include "platform/net/Json.h"
#include "src/purchase/OrdemCompraWebhook.h"
#include "src/purchase/U_JustificativaOrdemCompraGado.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_OrdemCompraJustificativaPreco.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/OrdemCompraBuilder.h"
#include "tests/support/QtPrint.h"
#include "tests/support/SenhaLogin.h"

using namespace std::chrono_literals;

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;

// The builder's orders are slaughtered today, inside the window that the save checks
// against the server's clock.
const QDateTime kAgoraServidor(QDate::currentDate(), QTime(14, 25, 0));
const QDateTime kHoje(QDate::currentDate(), QTime(0, 0));

const QString kSemFormas = QStringLiteral("É necessário cadastrar as Formas de Pagamento! ");
const QString kAbaixo = QStringLiteral("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! ");
const QString kAcima = QStringLiteral("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ");
const QString kSemTac = QStringLiteral("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
const QString kRecebimento =
    QStringLiteral("Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de "
                   "Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!");
const QString kSemPermissao = QStringLiteral("Usuário sem permissão para esta operação!");
const QString kSemLogin = QStringLiteral("Usuário e Senha não conferem!");
const QString kSemJustificativa = QStringLiteral("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços");

class CicloOrdemCompra : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        setServerClock([] { return kAgoraServidor; });
        base.exec(QStringLiteral(
            "update orbex_pec.parametros set aprovacao_ordem_compra = 1, bloq_negociacao_oc_aprovada = 0 where codigo_empresa = 1;"
            "update orbex_pec.parametro_ordem_compra_gado set utiliza_integracao_niceplanet = 0, validar_cota_oc = 1,"
            "       aprovacao_preco_acima_wf = 0, aceite_negociacao_futura = 0 where codigo_empresa = 1;"
            // The demo's webhook service does not run here; the webhook's own tests
            // configure a fake one.
            "delete from orbex_mat.integracao_recurso where nome_recurso = 'OrdemCompraAnimais'"));
    }
    void TearDown() override {
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        GravacaoOrdemCompra::TearDown();
    }

    // An order of company 1 in `situacao` with its payment terms.
    qint64 ordem(const char* situacao, std::initializer_list<double> percentuais = {100},
                 const std::function<void(OrdemCompraBuilder&)>& mais = {}) {
        OrdemCompraBuilder b(base);
        b.situacao(QString::fromUtf8(situacao)).item(1, 20, 18.5, 310);
        if (mais) mais(b);
        const qint64 id = b.cria();
        for (double p : percentuais)
            base.exec(QStringLiteral("insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra,"
                                     " id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo,"
                                     " dias, forma_pagamento) values (nextval('orbex_pec.sq_forma_pagamento_ordem_compra'), %1,"
                                     " 3, %2, current_date + 30, 1, 30, 'PR')")
                          .arg(id)
                          .arg(p, 0, 'f', 2));
        return id;
    }

    // The list on the order with the operator's approval permission open, as the
    // list's show leaves it.
    void abre(qint64 id) {
        abreLista(id);
        lista->Q_Permissao.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
        lista->Q_Permissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        lista->Q_Permissao.Open();
    }

    // The editor created without being shown, for its operations.
    TF_OrdemCompraDetalhe& editorOculto(qint64 id) {
        abre(id);
        detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
        detalhe->MainTable = &lista->MainTable;
        return *detalhe;
    }

    // Opens the order in its editor, runs `acao` on the shown editor, and closes it.
    void noEditor(qint64 id, const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
        abre(id);
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
            acao(d);
            if (d.isVisible()) {
                // What the row still holds unsaved is dropped: no closing question.
                if (lista->MainTable.State() != db::DataSetState::Browse) lista->MainTable.Cancel();
                try {
                    d.B_Sair->Click();
                } catch (const db::EAbort&) {
                }
            }
            return static_cast<int>(ui::mrNone);
        });
        lista->B_Altera->Click();
    }

    // Clicks a button as the user does; the silent abort of a refusal stays inside.
    static void clica(ui::TSpeedButton* botao) {
        try {
            botao->Click();
        } catch (const db::EAbort&) {
        }
    }

    // The re-authentication dialog answered with the operator's password (or `senha`).
    void login(std::optional<QString> senha = std::nullopt) {
        const QString digitada = senha ? *senha : testsupport::senhaDoLogin(QStringLiteral("operador"));
        seam.OnShowModal([digitada](QWidget& janela) {
            auto& dialogo = dynamic_cast<TF_LoginOrdemCompra&>(janela);
            dialogo.Edit2->SetText(digitada);
            dialogo.B_Ok->Click();
            if (dialogo.isVisible()) dialogo.B_Cancel->Click();
            return static_cast<int>(ui::mrNone);
        });
    }

    qint64 chamadas(const char* rotina, qint64 id) const {
        return valor(QStringLiteral("select count(*) from orbex_pec.log_chamada_pacote"
                                    " where rotina = 'PKG_ORDEM_COMPRA_GADO.%1' and argumentos = '%2'")
                         .arg(QString::fromUtf8(rotina))
                         .arg(id))
            .toLongLong();
    }
    QString historico(qint64 id) const {
        return valor(QStringLiteral("select coalesce(string_agg(tipo, ',' order by id_historico_aprovacao_compra), '')"
                                    "  from orbex_pec.historico_aprovacao_compra where id_ordem_compra_gado = %1")
                         .arg(id))
            .toString();
    }
    QString situacaoGravada(qint64 id) const {
        return valor(QStringLiteral("select situacao from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1").arg(id))
            .toString();
    }
    QVariant colunaGravada(qint64 id, const char* coluna) const {
        return valor(QStringLiteral("select %1 from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %2")
                         .arg(QString::fromUtf8(coluna))
                         .arg(id));
    }
    bool mostrou(const QString& texto) const { return seam.Texts().contains(texto); }

    TF_OrdemCompraDetalhe* detalhe = nullptr;
};

// ---- Transitions through the editor's buttons ------------------------------------------

TEST_F(CicloOrdemCompra, CadaTransicaoPelosBotoesDoEditor) {
    struct Caso {
        const char* nome;
        const char* de;
        int botao;  // 25 Fechar, 28 Cancelar, 38 Aprovar
        const char* para;
        const char* descricao;
        bool fechamento;  // DATA_FECHAMENTO = today 00:00 and USUARIO_FECHAMENTO = the operator; else both null
        const char* rotina;
        const char* historico;
    } casos[] = {
        {"fecha", "PE", 25, "FE", "Fechada", true, "FECHAR", ""},
        {"reabre", "FE", 25, "PE", "Pendente", false, "DESFAZER_FECHAR", ""},
        {"cancela", "PE", 28, "CA", "Cancelada", false, "CANCELAR", ""},
        {"cancela_fechada", "FE", 28, "CA", "Cancelada", false, "CANCELAR", ""},
        {"desfaz_cancelamento", "CA", 28, "PE", "Pendente", false, "DESFAZER_CANCELAR", ""},
        {"aprova", "FE", 38, "AP", "Aprovada", false, "APROVAR", "AP"},
        {"desfaz_aprovacao", "AP", 38, "FE", "Fechada", true, "DESFAZER_APROVAR", "CA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = ordem(c.de);
        if (QLatin1String(c.de) == QLatin1String("FE"))
            base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set data_fechamento = date '2026-03-01',"
                                     " usuario_fechamento = 'OUTRO' where id_ordem_compra_gado = %1").arg(id));
        seam.messages.clear();
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
            if (c.botao == 38) login();
            if (c.botao == 28 && QLatin1String(c.de) != QLatin1String("CA"))
                seam.OnShowModal([&](QWidget& janela) {
                    auto& dialogo = dynamic_cast<TF_JustificativaOrdemCompraGado&>(janela);
                    EXPECT_EQ(dialogo.Caption(), QStringLiteral("Justificativa Ordem de Compra Gado"));
                    EXPECT_EQ(dialogo.B_Sair->Caption(), QStringLiteral("&Gravar"));
                    campo("JUSTIFICATIVA_CANCELAMENTO").SetAsString(QStringLiteral("Pecuarista vendeu para outro frigorífico"));
                    dialogo.B_Sair->Click();
                    return static_cast<int>(ui::mrNone);
                });
            ui::TSpeedButton* botao = c.botao == 25 ? d.SpeedButton25 : c.botao == 28 ? d.SpeedButton28 : d.SpeedButton38;
            ASSERT_TRUE(botao->Enabled());
            clica(botao);
            EXPECT_EQ(campo("Situação").AsString(), QString::fromUtf8(c.para));
            EXPECT_EQ(campo("Descrição Situação").AsString(), QString::fromUtf8(c.descricao));
            if (c.fechamento) {
                EXPECT_EQ(campo("DATA_FECHAMENTO").AsDateTime(), kHoje);
                EXPECT_EQ(campo("USUARIO_FECHAMENTO").AsString(), UsuarioBanco());
            } else if (QLatin1String(c.para) != QLatin1String("AP")) {
                EXPECT_TRUE(campo("DATA_FECHAMENTO").IsNull());
                EXPECT_TRUE(campo("USUARIO_FECHAMENTO").IsNull());
            }
        });
        EXPECT_EQ(situacaoGravada(id), QString::fromUtf8(c.para));
        EXPECT_EQ(chamadas(c.rotina, id), 1);
        EXPECT_EQ(historico(id), QString::fromUtf8(c.historico));
        if (c.botao == 28 && QLatin1String(c.de) != QLatin1String("CA")) {
            EXPECT_EQ(colunaGravada(id, "justificativa_cancelamento").toString(),
                      QStringLiteral("Pecuarista vendeu para outro frigorífico"));
        }
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(CicloOrdemCompra, ReabrirDevolveANegociacaoDeMercadoFuturoAPendente) {
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set aceite_negociacao_futura = 1 where codigo_empresa = 1"));
    const qint64 id = ordem("FE", {100}, [](OrdemCompraBuilder& b) {
        b.coluna(QStringLiteral("negociacao_mercado_futuro"), 1)
            .coluna(QStringLiteral("situacao_negociacao_m_futuro"), QStringLiteral("R"))
            .coluna(QStringLiteral("resposta_negociacao_m_futuro"), QStringLiteral("2026-03-05 09:00:00"))
            .coluna(QStringLiteral("justifica_recusa_negociacao"), QStringLiteral("Preço da arroba subiu"));
    });
    noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
        clica(d.SpeedButton25);
        EXPECT_EQ(campo("Situação").AsString(), QStringLiteral("PE"));
        EXPECT_EQ(campo("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), QStringLiteral("P"));
        EXPECT_EQ(campo("DESCR_SIT_NEGOCIACAO_M_FUTURO").AsString(), QStringLiteral("Pendente"));
        EXPECT_TRUE(campo("RESPOSTA_NEGOCIACAO_M_FUTURO").IsNull());
        EXPECT_TRUE(campo("JUSTIFICA_RECUSA_NEGOCIACAO").IsNull());
        // Reopened, the header may be changed again.
        EXPECT_TRUE(d.DBEdit2->Enabled());
        EXPECT_TRUE(d.SpeedButton25->Enabled());
        EXPECT_EQ(d.SpeedButton25->Hint(), QStringLiteral("Fecha Ordem Compra"));
    });
}

// The demo's pending order of this road closes as it stands, the geo-monitoring of
// company 1 on (the order carries its monitoring number).
TEST_F(CicloOrdemCompra, DemoFechaSuaOrdemPendente) {
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set utiliza_integracao_niceplanet = 1 where codigo_empresa = 1"));
    noEditor(26701, [&](TF_OrdemCompraDetalhe& d) {
        clica(d.SpeedButton25);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Deseja fechar a ordem selecionada?")});
        EXPECT_EQ(campo("Situação").AsString(), QStringLiteral("FE"));
        EXPECT_FALSE(d.DBEdit2->Enabled());
    });
    EXPECT_EQ(situacaoGravada(26701), QStringLiteral("FE"));
}

// Closing stores the approval layout as the order's workflow attachment (the company
// approves its orders here) and, for a future-market order of a company that accepts
// them, the order print in the order row; neither leaves a file behind.
TEST_F(CicloOrdemCompra, FechamentoGuardaOAnexoDeAprovacaoEOPdfDoMercadoFuturo) {
    QTemporaryDir temporaria;
    qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set aceite_negociacao_futura = 1 where codigo_empresa = 1"));
    struct Caso {
        const char* nome;
        int futuro;
    } casos[] = {{"mercado futuro", 1}, {"mercado a vista", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = ordem("PE", {100}, [&](OrdemCompraBuilder& b) { b.coluna(QStringLiteral("negociacao_mercado_futuro"), c.futuro); });
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) { clica(d.SpeedButton25); });
        EXPECT_EQ(situacaoGravada(id), QStringLiteral("FE"));
        EXPECT_EQ(valor(QStringLiteral("select string_agg(nome_anexo || '|' || usuario_criacao || '|' || substr(encode(anexo, 'escape'), 1, 5), ',')"
                                       "  from orbex_ger.workflow_anexo where id_tabela_base = 8 and chave = '%1'")
                            .arg(id))
                      .toString(),
                  QStringLiteral("OC_MATERIA_PRIMA%1|%2|%PDF-").arg(id).arg(UsuarioBanco()));
        const QByteArray pdf = QByteArray::fromBase64(
            valor(QStringLiteral("select encode(pdf_aceite_negociacao_m_futuro, 'base64') from orbex_pec.ordem_compra_gado"
                                 " where id_ordem_compra_gado = %1")
                      .arg(id))
                .toString()
                .toLatin1());
        if (c.futuro == 1) {
            QTemporaryDir leitura;
            QFile arquivo(leitura.filePath(QStringLiteral("aceite.pdf")));
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(pdf);
            arquivo.close();
            EXPECT_TRUE(reporttest::pdfText(arquivo.fileName()).contains(QStringLiteral("Ordem de Compra %1").arg(id)));
        } else {
            EXPECT_TRUE(pdf.isEmpty());
        }
        lista->Free();
        lista = nullptr;
    }
    EXPECT_EQ(QDir(temporaria.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    qunsetenv("TMPDIR");
}

// ---- Refusals ------------------------------------------------------------------------

TEST_F(CicloOrdemCompra, FechamentoRecusadoNaoChamaOPacote) {
    struct Caso {
        const char* nome;
        std::initializer_list<double> percentuais;
        bool monitoramento;  // the plant uses geo-monitoring and the order has no number
        const QString* mensagem;  // nullptr: closed
    } casos[] = {
        {"sem_formas", {}, false, &kSemFormas},
        {"soma_99_99", {60, 39.99}, false, &kAbaixo},
        {"soma_100_01", {60, 40.01}, false, &kAcima},
        {"soma_100", {60, 40}, false, nullptr},
        {"sem_numero_monitoramento", {100}, true, &kSemTac},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set utiliza_integracao_niceplanet = %1"
                                 " where codigo_empresa = 1").arg(c.monitoramento ? 1 : 0));
        const qint64 id = ordem("PE", c.percentuais);
        TF_OrdemCompraDetalhe& d = editorOculto(id);
        seam.messages.clear();
        const bool fechou = d.Fechar(lista->MainTable);
        EXPECT_EQ(fechou, c.mensagem == nullptr);
        EXPECT_EQ(seam.messages.size(), c.mensagem == nullptr ? 1u : 2u);  // the question, then the refusal
        if (c.mensagem != nullptr) {
            ASSERT_FALSE(seam.messages.empty());
            EXPECT_EQ(seam.messages.back().text, *c.mensagem);
        }
        EXPECT_EQ(chamadas("FECHAR", id), c.mensagem == nullptr ? 1 : 0);
        EXPECT_EQ(situacaoGravada(id), QString::fromUtf8(c.mensagem == nullptr ? "FE" : "PE"));
        detalhe->Free();
        detalhe = nullptr;
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(CicloOrdemCompra, QuemRecusaUmaPerguntaNaoMudaNada) {
    const qint64 id = ordem("PE");
    TF_OrdemCompraDetalhe& d = editorOculto(id);
    for (auto operacao : {&TF_OrdemCompraDetalhe::Fechar, &TF_OrdemCompraDetalhe::Cancelar}) {
        seam.AnswerMessage(ui::mrNo);
        EXPECT_FALSE((d.*operacao)(lista->MainTable));
    }
    EXPECT_EQ(situacaoGravada(id), QStringLiteral("PE"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.log_chamada_pacote where argumentos = '%1'").arg(id)).toInt(), 0);
}

TEST_F(CicloOrdemCompra, CancelamentoRecusadoComRecebimentoOuNotaDoProdutor) {
    struct Caso {
        const char* nome;
        const char* situacao;
        bool recebimento, nota;
        bool recusa;
    } casos[] = {
        {"recebimento", "FE", true, false, true},
        {"nota_do_produtor", "PE", false, true, true},
        {"desfazer_cancelamento_nao_confere", "CA", true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = ordem(c.situacao, {100}, [&](OrdemCompraBuilder& b) {
            if (c.recebimento) b.recebimento();
        });
        if (c.nota)
            base.exec(QStringLiteral("insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado)"
                                     " values (990000 + %1 % 1000, %1)").arg(id));
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
            seam.messages.clear();
            clica(d.SpeedButton28);
            EXPECT_EQ(mostrou(kRecebimento), c.recusa);
            EXPECT_EQ(campo("Situação").AsString(), QString::fromUtf8(c.recusa ? c.situacao : "PE"));
        });
        EXPECT_EQ(chamadas("CANCELAR", id), 0);
        EXPECT_EQ(situacaoGravada(id), QString::fromUtf8(c.recusa ? c.situacao : "PE"));
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(CicloOrdemCompra, AprovacaoPedeLoginEPermissaoDoUsuarioDaSessao) {
    struct Caso {
        const char* nome;
        bool senhaCerta;
        bool aprovador;
        const QString* mensagem;
    } casos[] = {
        {"senha_errada", false, true, &kSemLogin},
        {"login_valido_sem_permissao", true, false, &kSemPermissao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.aprovador)
            base.exec(QStringLiteral("delete from orbex_pec.permissao_aprovacao where codigo_empresa = 1 and usuario = 'OPERADOR'"));
        const qint64 id = ordem("FE");
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
            if (c.senhaCerta)
                login();
            else
                login(QStringLiteral("nao-e-a-senha"));
            // Enabled only with the permission; the click is tried all the same.
            d.SpeedButton38->SetEnabled(true);
            seam.messages.clear();
            clica(d.SpeedButton38);
            EXPECT_TRUE(mostrou(*c.mensagem));
            EXPECT_EQ(campo("Situação").AsString(), QStringLiteral("FE"));
        });
        EXPECT_EQ(chamadas("APROVAR", id), 0);
        EXPECT_EQ(historico(id), QString());
        lista->Free();
        lista = nullptr;
    }
}

// ---- The closing routine ------------------------------------------------------------------

TEST_F(CicloOrdemCompra, ItemAcimaDaTabelaPedeJustificativa) {
    for (const QString& texto : {QStringLiteral("   "), QStringLiteral("Animais de qualidade superior")}) {
        SCOPED_TRACE(texto.toStdString());
        const qint64 id = ordem("PE");
        base.exec(QStringLiteral("update orbex_pec.item_ordem_compra_gado set situacao = 'AM' where id_ordem_compra_gado = %1").arg(id));
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
            seam.OnShowModal([&](QWidget& janela) {
                auto& dialogo = dynamic_cast<TF_OrdemCompraJustificativaPreco&>(janela);
                EXPECT_EQ(dialogo.Caption(), QStringLiteral("Justifique Negociação Acima da Tabela de Preços"));
                dialogo.MemoJustificativa->SetText(texto);
                dialogo.B_Sair->Click();
                return static_cast<int>(ui::mrNone);
            });
            seam.messages.clear();
            clica(d.SpeedButton25);
            const bool vazio = texto.trimmed().isEmpty();
            EXPECT_EQ(mostrou(kSemJustificativa), vazio);
            EXPECT_EQ(campo("Situação").AsString(), vazio ? QStringLiteral("PE") : QStringLiteral("FE"));
            EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Edit);
        });
        const bool vazio = texto.trimmed().isEmpty();
        EXPECT_EQ(colunaGravada(id, "justificativa_acima_tabela"), vazio ? QVariant() : QVariant(texto));
        EXPECT_EQ(historico(id), QString());
        // The package's close and the row's save are one transaction: refused for want
        // of a reason, the order stays pending and the close is not stored either.
        EXPECT_EQ(chamadas("FECHAR", id), vazio ? 0 : 1);
        EXPECT_EQ(situacaoGravada(id), vazio ? QStringLiteral("PE") : QStringLiteral("FE"));
        lista->Free();
        lista = nullptr;
    }
}

// A row's save that fails after the package closed the order takes the close back
// with it: the order is stored pending, as before the click.
TEST_F(CicloOrdemCompra, FalhaAoGravarALinhaDesfazOFechamento) {
    const qint64 id = ordem("PE");
    base.exec(QStringLiteral("create function public.falha_linha() returns trigger language plpgsql as"
                             " $f$ begin if old.situacao = 'FE' and new.situacao = 'FE' then"
                             "   raise exception 'linha recusada'; end if; return new; end $f$;"
                             "create trigger falha_linha before update on orbex_pec.ordem_compra_gado"
                             " for each row execute function public.falha_linha()"));
    noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
        try {
            d.SpeedButton25->Click();
            ADD_FAILURE() << "the row's save should have failed";
        } catch (const db::EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("linha recusada"))) << e.Message().toStdString();
        }
        EXPECT_FALSE(db::Data_Base().InTransaction());
    });
    EXPECT_EQ(situacaoGravada(id), QStringLiteral("PE"));
    EXPECT_EQ(chamadas("FECHAR", id), 0);
    EXPECT_TRUE(colunaGravada(id, "data_fechamento").isNull());
}

TEST_F(CicloOrdemCompra, WorkflowAprovaAoFecharOuAvisaDaConfiguracaoInconsistente) {
    struct Caso {
        const char* nome;
        int validarCota, aprovacaoOrdem;
        const char* situacao;
        const char* historico;
        bool aviso;
    } casos[] = {
        {"aprova_de_imediato", 1, 1, "AP", "AP", false},
        {"configuracao_inconsistente", 2, 0, "PE", "", true},
    };
    const QString aviso = QStringLiteral(
        "Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar "
        "\"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra de Matéria-Prima");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set aprovacao_preco_acima_wf = 1, validar_cota_oc = %1"
                                 " where codigo_empresa = 1; update orbex_pec.parametros set aprovacao_ordem_compra = %2"
                                 " where codigo_empresa = 1")
                      .arg(c.validarCota)
                      .arg(c.aprovacaoOrdem));
        const qint64 id = ordem("PE");
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
            seam.messages.clear();
            clica(d.SpeedButton25);
            EXPECT_EQ(mostrou(aviso), c.aviso);
            EXPECT_EQ(campo("Situação").AsString(), QString::fromUtf8(c.situacao));
        });
        EXPECT_EQ(historico(id), QString::fromUtf8(c.historico));
        lista->Free();
        lista = nullptr;
    }
}


// ---- Button states ------------------------------------------------------------------------

class BotoesOrdemCompra : public CicloOrdemCompra {
protected:
    // The company's approval switches and the operator's rights.
    void configura(int aprovacao, int bloqueio, int cancela, int tabelaDesconto) {
        base.exec(QStringLiteral("update orbex_pec.parametros set aprovacao_ordem_compra = %1, bloq_negociacao_oc_aprovada = %2"
                                 " where codigo_empresa = 1;"
                                 "update orbex_rh.funcionario set cancelar_ordem_compra_gado = %3, altera_tab_desconto_gado = %4"
                                 " where username = 'OPERADOR'")
                      .arg(aprovacao)
                      .arg(bloqueio)
                      .arg(cancela)
                      .arg(tabelaDesconto));
    }
    // The editor's company parameters and the operator's rights, as its show opens them.
    void abreConsultasDoEditor(TF_OrdemCompraDetalhe& d) {
        d.Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        d.Q_Parametros.Open();
        d.Q_Funcionario.ParamByName(QStringLiteral("username")).SetAsString(UsuarioBanco());
        d.Q_Funcionario.Open();
    }
    static QString imagem(const ui::TSpeedButton* b) { return b->property(kPropriedadeImagem).toString(); }
};

TEST_F(BotoesOrdemCompra, EstadosPelaSituacao) {
    const QString fecha = QStringLiteral("Fecha Ordem Compra"), cancela = QStringLiteral("Cancela Aprovação"),
                  aprova = QStringLiteral("Aprova Ordem Compra");
    const QString iF = QStringLiteral("ImageFechar"), iC = QStringLiteral("ImageCancelar"), iA = QStringLiteral("ImageAprovar"),
                  iR = QStringLiteral("ImageRetorna");
    struct Caso {
        const char* nome;
        const char* situacao;
        QVariant modifica;
        int aprovacao, cancela, tabelaDesconto;
        bool fechar, cancelar, aprovar, modificar;
        QString imagens[3];
        QString dicas[3];
        bool desconto, mercadoFuturo, itens, formas;
    } casos[] = {
        {"pendente", "PE", QVariant(), 1, 0, 0, true, true, false, false, {iF, iC, iA}, {fecha, cancela, aprova}, true, true, true, true},
        // Never modified, no right to cancel, no approval: only the undo of the close.
        {"fechada_sem_direitos", "FE", QVariant(), 0, 0, 0, true, false, false, false, {iR, iC, iA},
         {QStringLiteral("Desfazer fechamento"), cancela, aprova}, false, false, false, false},
        {"fechada_em_modificacao", "FE", 7, 0, 1, 1, false, true, false, false, {iF, iC, iR},
         {QStringLiteral("Desfazer fechamento"), cancela, aprova}, true, false, true, true},
        {"cancelada", "CA", QVariant(), 0, 0, 0, false, true, false, false, {iF, iR, iA},
         {fecha, QStringLiteral("Desfazer cancelamento"), aprova}, true, false, false, false},
        {"calculada", "AC", QVariant(), 0, 1, 1, false, false, false, false, {iF, iC, iA}, {fecha, cancela, aprova}, true, false, false,
         false},
        {"aprovada_aprovador", "AP", QVariant(), 1, 1, 0, false, true, true, true, {iF, iC, iR},
         {fecha, cancela, QStringLiteral("Desfazer aprovação")}, false, false, false, true},
        {"recebida", "RE", QVariant(), 0, 1, 1, false, false, false, true, {iF, iC, iA}, {fecha, cancela, aprova}, true, false, true,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        configura(c.aprovacao, 0, c.cancela, c.tabelaDesconto);
        const qint64 id = ordem(c.situacao, {100}, [&](OrdemCompraBuilder& b) {
            if (!c.modifica.isNull()) b.coluna(QStringLiteral("id_modifica_oc"), c.modifica);
        });
        TF_OrdemCompraDetalhe& d = editorOculto(id);
        abreConsultasDoEditor(d);
        for (ui::TControl* b : std::initializer_list<ui::TControl*>{d.SpeedButton6, d.SpeedButton11, d.SpeedButton13, d.SpeedButton15,
                                                                   d.SpeedButton16})
            b->SetEnabled(false);
        d.AtivaBotoes(lista->MainTable);
        EXPECT_EQ(d.SpeedButton25->Enabled(), c.fechar);
        EXPECT_EQ(d.SpeedButton28->Enabled(), c.cancelar);
        EXPECT_EQ(d.SpeedButton38->Enabled(), c.aprovar);
        EXPECT_EQ(d.btnModificar->Enabled(), c.modificar);
        const ui::TSpeedButton* botoes[] = {d.SpeedButton25, d.SpeedButton28, d.SpeedButton38};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(imagem(botoes[i]), c.imagens[i]) << i;
            EXPECT_EQ(botoes[i]->Hint(), c.dicas[i]) << i;
        }
        EXPECT_EQ(d.btnIncluirTabelaDesconto->Enabled(), c.desconto);
        EXPECT_EQ(d.btnAlterarTabelaDesconto->Enabled(), c.desconto);
        EXPECT_EQ(d.ckbNegociacaoMercadoFuturo->Enabled(), c.mercadoFuturo);
        EXPECT_EQ(d.SpeedButton11->Enabled(), c.itens);
        EXPECT_EQ(d.SpeedButton16->Enabled(), c.formas);
        detalhe->Free();
        detalhe = nullptr;
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(BotoesOrdemCompra, FechadaComModificacaoZeroNaoMudaNada) {
    configura(1, 0, 1, 1);
    const qint64 id = ordem("FE", {100}, [](OrdemCompraBuilder& b) { b.coluna(QStringLiteral("id_modifica_oc"), 0); });
    TF_OrdemCompraDetalhe& d = editorOculto(id);
    abreConsultasDoEditor(d);
    d.AtivaBotoes(lista->MainTable);
    // The form's own state: all four disabled, the normal hints, no picture set.
    for (const ui::TSpeedButton* b : {d.SpeedButton25, d.SpeedButton28, d.SpeedButton38, d.btnModificar}) {
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        EXPECT_TRUE(imagem(b).isEmpty()) << b->Name().toStdString();
    }
    EXPECT_EQ(d.SpeedButton25->Hint(), QStringLiteral("Fecha Ordem Compra"));
}

TEST_F(BotoesOrdemCompra, AbertaPeloFaturamentoNuncaOfereceAprovar) {
    configura(1, 0, 1, 1);
    const qint64 id = ordem("FE");
    TF_OrdemCompraDetalhe& d = editorOculto(id);
    abreConsultasDoEditor(d);
    d.AtivaBotoes(lista->MainTable);
    EXPECT_TRUE(d.SpeedButton38->Enabled());
    // The billing opens the list without its permission query.
    lista->Q_Permissao.Close();
    d.AtivaBotoes(lista->MainTable);
    EXPECT_FALSE(d.SpeedButton38->Enabled());
}

TEST_F(BotoesOrdemCompra, PrimeiroLoteLiberadoTravaAsTabelasDeDesconto) {
    configura(0, 0, 1, 1);
    const qint64 id = ordem("PE", {100}, [](OrdemCompraBuilder& b) { b.lote({{1000, 0, 0, 100, 1000, 4}}); });
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = current_date where id_ordem_compra_gado = %1").arg(id));
    TF_OrdemCompraDetalhe& d = editorOculto(id);
    abreConsultasDoEditor(d);
    d.AtivaBotoes(lista->MainTable);
    EXPECT_FALSE(d.btnIncluirTabelaDesconto->Enabled());
    EXPECT_FALSE(d.btnAlterarTabelaDesconto->Enabled());
    EXPECT_TRUE(d.SpeedButton25->Enabled());
}

// The show's approval lock on an approved order, with both values of the negotiation
// block; the approval block of the button states differs for the payment terms only.
TEST_F(BotoesOrdemCompra, TravaDeAprovacaoNoShowPorBloqueioDaNegociacao) {
    for (const int bloqueio : {1, 0}) {
        SCOPED_TRACE(bloqueio);
        configura(1, bloqueio, 1, 1);
        const qint64 id = ordem("AP");
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.DBEdit1, d.DBEdit2, d.DBEdit3, d.SpeedButton9,
                                                                       d.SpeedButton10, d.SpeedButton12, d.SpeedButton11,
                                                                       d.SpeedButton13, d.SpeedButton15, d.SpeedButton16})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{d.DBCheckBox2, d.cxDBRadioGroupNegociacao, d.DBEdit4,
                                                                       d.b_moeda})
                EXPECT_EQ(c->Enabled(), bloqueio == 0) << c->Name().toStdString();
            // The slaughter kind: a later step of the show opens its panel again while no
            // carcass has entered stock.
            EXPECT_TRUE(d.cxDBRadioGroup1->Enabled());
            EXPECT_EQ(d.AdrockDBDateTimeEdit1->Enabled(), bloqueio == 1);
            EXPECT_EQ(d.AdrockDBDateTimeEdit2->Enabled(), bloqueio == 1);
            EXPECT_TRUE(d.DBGrid14->ReadOnly());
            EXPECT_TRUE(d.btnModificar->Enabled());
            EXPECT_TRUE(d.SpeedButton38->Enabled());
            EXPECT_EQ(d.SpeedButton38->Hint(), QStringLiteral("Desfazer aprovação"));
            // The button states again, as after an action of the toolbar: without the
            // block the payment terms open.
            d.AtivaBotoes(lista->MainTable);
            EXPECT_EQ(d.SpeedButton15->Enabled(), bloqueio == 0);
            EXPECT_EQ(d.DBGrid14->ReadOnly(), bloqueio == 1);
        });
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(BotoesOrdemCompra, LocksDoShowPorEscalaEPorLoteAcertado) {
    configura(0, 0, 1, 1);
    struct Caso {
        const char* nome;
        bool escalaFechada, loteAcertado;
    } casos[] = {{"escala_fechada", true, false}, {"lote_acertado", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = ordem("PE", {100}, [](OrdemCompraBuilder& o) { o.lote({{1000, 0, 0, 100, 1000, 4}}); });
        if (c.escalaFechada)
            base.exec(QStringLiteral("update orbex_pec.lote_abate set data_fechamento = current_date where id_ordem_compra_gado = %1")
                          .arg(id));
        if (c.loteAcertado)
            base.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, encerrado, cancelado)"
                                     " values (990500, %1, localtimestamp(0), 1, 0);"
                                     "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
                                     " select 990500, 990500, id_lote_abate from orbex_pec.lote_abate where id_ordem_compra_gado = %1")
                          .arg(id));
        noEditor(id, [&](TF_OrdemCompraDetalhe& d) {
            // The farmer, the farm and the slaughter responsible are locked either way.
            for (ui::TControl* c2 : std::initializer_list<ui::TControl*>{d.SpeedButton9, d.SpeedButton10, d.BTN_ResponsavelAbate})
                EXPECT_FALSE(c2->Enabled()) << c2->Name().toStdString();
            // The settled lot locks everything but the exit and what later show steps open.
            EXPECT_EQ(d.SpeedButton12->Enabled(), !c.loteAcertado);
            EXPECT_EQ(d.SpeedButton6->Enabled(), !c.loteAcertado);
            EXPECT_EQ(d.SpeedButton25->Enabled(), !c.loteAcertado);
            EXPECT_EQ(d.DBGrid14->ReadOnly(), c.loteAcertado);
            EXPECT_TRUE(d.B_Sair->Enabled());
            EXPECT_TRUE(d.cxGrid2->Enabled());
        });
        lista->Free();
        lista = nullptr;
    }
}

// ---- The webhook of the approval ---------------------------------------------------------

// Two orders written with fixed keys so that the documents can be derived by hand: 990001
// closed, with two items and two payment terms and three monitoring requests (the newest
// numbered one is MON-7781), and 990002 approved, without any, slaughter date unknown.
class WebhookOrdemCompra : public CicloOrdemCompra {
protected:
    void SetUp() override {
        CicloOrdemCompra::SetUp();
        // The webhook connection opens its own session with the login's password.
        sessao->Params << QStringLiteral("PASSWORD=") + testsupport::senhaDoLogin(QStringLiteral("operador"));
        base.exec(QStringLiteral(
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj)"
            "  values (990001, 990001, 'Agropecuária Boa Vista Ltda', 1, 'J', '12.345.678/0001-95');"
            "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao)"
            "  values (990001, 990001, 'Fazenda Boa Vista');"
            "insert into orbex_pec.destino_abate (id_destino_abate, sigla, descricao) values (990001, 'CHN', 'China');"
            "update orbex_pec.especie_gado set codigo_material_recebimento = 5000 + id_especie_gado where id_especie_gado in (1, 2);"
            "insert into orbex_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,"
            "  data_compra, data_emissao, data_embarque, data_abate, tipo_abate, rastreado, id_destino_abate, peso_morto,"
            "  pesar_balanca, funrural_livre, id_entidade_proprietario, id_propriedade_rural, usuario, codigo_indice)"
            " select 990001, 1, min(id_linha_producao), 'FE', date '2026-03-02', date '2026-03-02', date '2026-03-09',"
            "        date '2026-03-10', 'P', null, null, 1, 1, 0, 990001, 990001, 'OPERADOR', 1"
            "   from orbex_pcp.linha_producao where codigo_empresa = 1"
            " union all"
            " select 990002, 1, min(id_linha_producao), 'AP', date '2026-03-02', date '2026-03-02', date '2026-03-09',"
            "        null, 'T', 1, 990001, 0, 0, 1, 990001, 990001, 'OPERADOR', 1"
            "   from orbex_pcp.linha_producao where codigo_empresa = 1;"
            "insert into orbex_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,"
            "  id_raca, quantidade, peso_medio, valor_arroba, situacao)"
            "  values (990001, 990001, 1, 3, 20, 18.5, 310, 'O'), (990002, 990001, 2, null, 7, 15.25, 295.5, 'O');"
            "insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra, id_ordem_compra_gado,"
            "  codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo, dias, forma_pagamento)"
            "  values (990001, 990001, 1, 40, date '2026-03-10', 1, 0, 'VI'),"
            "         (990002, 990001, 3, 60, date '2026-04-09', 2, 30, 'PR');"
            "insert into orbex_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado,"
            "  id_monitoramento) values (990001, 990001, 'MON-1000'), (990002, 990001, 'MON-7781'), (990003, 990001, null);"
            "insert into orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
            "  values (990, 'TalvenorWebhooks', '%1/', 'webhook.compras', 'S3nh@-Hook');"
            "insert into orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
            "  values (990, 990, 'OrdemCompraAnimais', 'webhooks/ordem-compra-animais');")
                      .arg(QString::fromStdString(servico.baseUrl())));
        servico.setDefaultReply({200, R"({"status":"OK","message":"Ordem recebida"})", "application/json", {}, 0ms});
    }

    static net::Json golden(const char* arquivo) {
        QFile f(QDir(QStringLiteral(GOLDEN_DIR)).filePath(QString::fromUtf8(arquivo)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        return net::parseJson(f.readAll().toStdString());
    }

    // Member by member, in order: the same keys in the same order, the same values.
    static void comparaMembros(const net::Json& esperado, const net::Json& recebido, const std::string& caminho = "$") {
        SCOPED_TRACE(caminho);
        ASSERT_EQ(esperado.type(), recebido.type());
        if (esperado.is_object()) {
            std::vector<std::string> chavesEsperadas, chavesRecebidas;
            for (const auto& [k, v] : esperado.items()) chavesEsperadas.push_back(k);
            for (const auto& [k, v] : recebido.items()) chavesRecebidas.push_back(k);
            ASSERT_EQ(chavesEsperadas, chavesRecebidas);
            for (const std::string& k : chavesEsperadas) comparaMembros(esperado[k], recebido[k], caminho + "." + k);
        } else if (esperado.is_array()) {
            ASSERT_EQ(esperado.size(), recebido.size());
            for (size_t i = 0; i < esperado.size(); ++i)
                comparaMembros(esperado[i], recebido[i], caminho + "[" + std::to_string(i) + "]");
        } else {
            EXPECT_EQ(esperado, recebido);
        }
    }

    // Approves (or undoes the approval of) the order through the editor's operation; the
    // message of the error raised, empty when none.
    QString aprova(qint64 id) {
        TF_OrdemCompraDetalhe& d = editorOculto(id);
        try {
            EXPECT_TRUE(d.Aprovar(lista->MainTable));
        } catch (const db::ELogicError& e) {
            return e.Message();
        }
        return {};
    }

    QStringList logIntegracao() const {
        return valor(QStringLiteral("select string_agg(chave || '|' || identificador || '|' || situacao, ';'"
                                    " order by id_integracao_log) from orbex_mat.integracao_log"))
            .toString()
            .split(u';', Qt::SkipEmptyParts);
    }

    testsupport::FakeHttpServer servico;
};

TEST_F(WebhookOrdemCompra, AprovacaoEnviaAOrdemComItensEFormasPorPost) {
    EXPECT_EQ(aprova(990001), QString());
    const auto pedidos = servico.requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].target, "/webhooks/ordem-compra-animais");
    // base64("webhook.compras:S3nh@-Hook"), worked out outside this code.
    EXPECT_EQ(pedidos[0].header("Authorization"), "Basic d2ViaG9vay5jb21wcmFzOlMzbmhALUhvb2s=");
    comparaMembros(golden("ordem_compra_animais_com_itens.json"), net::parseJson(pedidos[0].body));
    // Whole numbers travel without a fraction.
    EXPECT_NE(pedidos[0].body.find("\"valor_unitario\":310,"), std::string::npos) << pedidos[0].body;
    EXPECT_EQ(situacaoGravada(990001), QStringLiteral("AP"));
    EXPECT_EQ(logIntegracao(), QStringList{QStringLiteral("990001|INCLUSÃO|Integração Concluida")});
}

TEST_F(WebhookOrdemCompra, DesfazerAprovacaoEnviaDeleteTambemPorPost) {
    EXPECT_EQ(aprova(990002), QString());
    const auto pedidos = servico.requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    comparaMembros(golden("ordem_compra_animais_sem_itens.json"), net::parseJson(pedidos[0].body));
    EXPECT_EQ(situacaoGravada(990002), QStringLiteral("FE"));
    EXPECT_EQ(chamadas("DESFAZER_APROVAR", 990002), 1);
}

TEST_F(WebhookOrdemCompra, RecusaDoServicoDesfazAAprovacaoEMostraAMensagem) {
    servico.setDefaultReply({200, R"({"status":"Erro","message":"Pecuarista sem cadastro no ERP"})", "application/json", {}, 0ms});
    EXPECT_EQ(aprova(990001), QStringLiteral("Erro ao comunicar com o WebHooks \nPecuarista sem cadastro no ERP"));
    EXPECT_EQ(servico.requests().size(), 1u);
    EXPECT_EQ(situacaoGravada(990001), QStringLiteral("FE"));
    EXPECT_EQ(colunaGravada(990001, "data_aprovacao"), QVariant());
    // The package's call went with the rollback; the exchange stays in the log.
    EXPECT_EQ(chamadas("APROVAR", 990001), 0);
    EXPECT_FALSE(db::Data_Base().InTransaction());
    EXPECT_EQ(logIntegracao(), (QStringList{QStringLiteral("990001|INCLUSÃO|Integração Concluida"),
                                            QStringLiteral("990001|INCLUSÃO|Integração Pendente (Cliente)")}));
}

TEST_F(WebhookOrdemCompra, RecursoNaoConfiguradoNaoEnviaNada) {
    base.exec(QStringLiteral("delete from orbex_mat.integracao_recurso where id_integracao_recurso = 990"));
    EXPECT_EQ(aprova(990001), QString());
    EXPECT_TRUE(servico.requests().empty());
    EXPECT_EQ(situacaoGravada(990001), QStringLiteral("AP"));
    EXPECT_TRUE(logIntegracao().isEmpty());
}

TEST_F(WebhookOrdemCompra, EmpresaSemParametrosNaoAchaAOrdem) {
    base.exec(QStringLiteral("insert into orbex_fis.empresa (codigo_empresa, razao_social, uf) values (77, 'Sem parâmetros', 'MS');"
                             "update orbex_pec.ordem_compra_gado set codigo_empresa = 77 where id_ordem_compra_gado = 990001"));
    TOrdemCompraAnimais dados;
    EXPECT_EQ(dados.Post_OrdemCompraAnimais(QStringLiteral("990001"), QStringLiteral("I"), QStringLiteral("N")),
              QStringLiteral("Ordem de Compra Animais não foi encontrada, Verifique."));
    EXPECT_EQ(dados.Post_OrdemCompraAnimais(QStringLiteral("não é número"), QStringLiteral("I"), QStringLiteral("N")),
              QStringLiteral("Ordem de Compra Animais não foi encontrada, Verifique."));
    EXPECT_TRUE(servico.requests().empty());
}

}  // namespace
