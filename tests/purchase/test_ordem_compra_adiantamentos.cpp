// The advances of an order through its editor: the buttons by situation, the new
// advance's defaults, the checks before a save in their order, the account register
// after a save, the paid-title check before a delete and the totals; the advance
// dialog's lookups and save; the receipt; the payee accounts; the advance's payable
// title through the payables' list and editor.
//
// Scenario map. Orders built per test on company 1 of the demo plant, as the login
// "operador"; banks 1 and 237; title species 2 "AD" is allowed to OPERADOR by the title
// tests, species 3 "DC" is not.
// Each advance is saved as its dialog saves it (post, apply, commit in one
// transaction) unless a test drives the dialog itself.

#include <QDate>

#include <gtest/gtest.h>

#include "platform/report/ReportEngine.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/U_Preview.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/purchase/U_OrdemCompraAdiantamento.h"
#include "src/purchase/U_OrdemCompraContaFavorecido.h"
#include "src/purchase/U_RAdiantamentoRecibo.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/OrdemCompraBuilder.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;

class AdiantamentosOrdemCompra : public GravacaoOrdemCompra {
public:
    void TearDown() override {
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        // The search dialog some tests create reads this test's database; the next
        // test opens its own.
        if (F_PesquisaGlobal5 != nullptr) F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
        GravacaoOrdemCompra::TearDown();
    }
    TF_OrdemCompraDetalhe& editor(qint64 ordem) {
        ordem_ = ordem;
        entidade_ = testsupport::entidadeDaOrdem(base, ordem);
        abreLista(ordem);
        detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
        detalhe->MainTable = &lista->MainTable;
        detalhe->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        detalhe->Q_Parametros.Open();
        detalhe->Ativa_Adiantamento();
        return *detalhe;
    }
    db::Query& lista_() { return detalhe->Q_Adiantamento; }
    db::Field& adt(const char* nome) { return lista_().FieldByName(QString::fromUtf8(nome)); }
    // A complete advance of the farmer's own account at bank 237.
    void novo(double valor, const QString& tipo = QStringLiteral("COMPRA")) {
        lista_().Append();
        adt("Valor").SetAsFloat(valor);
        adt("Tipo").SetAsString(tipo);
        adt("Banco").SetAsInteger(237);
        adt("Agência").SetAsString(QStringLiteral("4321"));
        adt("DIGITO_AGENCIA").SetAsString(QStringLiteral("0"));
        adt("Conta Corrente").SetAsString(QStringLiteral("55667"));
        adt("DIGITO_CONTA_CORRENTE").SetAsString(QStringLiteral("8"));
        adt("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(2);
    }
    // Saves the current advance as the dialog's save does; the refusal's message, empty
    // when saved.
    QString grava() {
        const size_t antes = seam.messages.size();
        try {
            forms::GravaEmTransacao(lista_(), {}, {});
        } catch (const db::EAbort&) {
            return seam.messages.size() > antes ? seam.messages.back().text : QStringLiteral("<abort sem mensagem>");
        }
        return {};
    }
    qint64 conta(const QString& condicao) const {
        return valor(QStringLiteral("select count(*) from orbex_fin.conta_corrente_entidade where id_entidade = %1 and %2")
                         .arg(entidade_)
                         .arg(condicao))
            .toLongLong();
    }
    qint64 advances() const {
        return valor(QStringLiteral("select count(*) from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = %1").arg(ordem_))
            .toLongLong();
    }
    void registra(qint64 id, const QString& ativa, const QString& nome = QStringLiteral("TERCEIRO LTDA"),
                  const QString& documento = QStringLiteral("11222333000181"), const QString& pessoa = QStringLiteral("J")) {
        base.exec(QStringLiteral("insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
                                 " agencia, digito_agencia, conta, digito_conta, nome, ativa, tipo, tipo_conta, tipo_pessoa_favorecido,"
                                 " cnpj_cpf_favorecido) values (%1, %2, 237, '4321', '0', '55667', '8', '%3', %4, 'COMPRA', 1, '%5', '%6')")
                      .arg(id)
                      .arg(entidade_)
                      .arg(nome, ativa, pessoa, documento));
    }

    TF_OrdemCompraDetalhe* detalhe = nullptr;
    qint64 ordem_ = 0;
    qint64 entidade_ = 0;
};

TEST_F(AdiantamentosOrdemCompra, BotoesPelaSituacaoEPelaAprovacao) {
    const struct {
        const char* situacao;
        int aprovacao;
        bool habilitados;
    } casos[] = {{"PE", 1, true}, {"FE", 1, true}, {"AP", 1, false}, {"AP", 0, true}, {"RE", 0, false}, {"CA", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " aprovacao " + std::to_string(c.aprovacao));
        base.exec(QStringLiteral("update orbex_pec.parametros set aprovacao_ordem_compra = %1 where codigo_empresa = 1").arg(c.aprovacao));
        TF_OrdemCompraDetalhe& d = editor(OrdemCompraBuilder(base).situacao(QString::fromLatin1(c.situacao)).cria());
        EXPECT_EQ(d.SpeedButton18->Enabled(), c.habilitados);
        EXPECT_EQ(d.SpeedButton19->Enabled(), c.habilitados);
        EXPECT_EQ(d.SpeedButton20->Enabled(), c.habilitados);
        // No advance: no title nor receipt, and empty totals.
        EXPECT_FALSE(d.SpeedButton7->Enabled());
        EXPECT_FALSE(d.SpeedButton8->Enabled());
        EXPECT_TRUE(d.Q_Total_Adiantamento.FieldByName(QStringLiteral("Valor Total")).IsNull());
        detalhe->Free();
        detalhe = nullptr;
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(AdiantamentosOrdemCompra, NovoAdiantamentoTotaisETituloNaDica) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    lista_().Append();
    EXPECT_EQ(adt("ID_ORDEM_COMPRA_GADO").AsInteger(), ordem);
    EXPECT_EQ(adt("Data Pagamento").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(adt("DEDUZ_ACERTO_FINAL").AsInteger(), 1);
    EXPECT_EQ(adt("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
    EXPECT_EQ(adt("RAZAO_SOCIAL_EMPRESA").AsString(), QStringLiteral("Frigorífico Modelo Ltda"));
    EXPECT_EQ(adt("Favorecido").AsString(), campo("Pecuarista").AsString());
    EXPECT_EQ(adt("CNPJ_CPF_FAVORECIDO").AsString(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(adt("TIPO_CONTA").AsInteger(), 1);
    EXPECT_EQ(adt("TIPO_PESSOA_FAVORECIDO").AsString(), QStringLiteral("J"));
    lista_().Cancel();

    // 1.000,00 deducted and 500,00 not: 1.500,00 advanced, 1.000,00 to deduct.
    seam.AnswerMessage(ui::mrNo);
    novo(1000);
    ASSERT_EQ(grava(), QString());
    novo(500, QStringLiteral("FRETE"));
    adt("DEDUZ_ACERTO_FINAL").SetAsInteger(0);
    ASSERT_EQ(grava(), QString());
    d.Ativa_Adiantamento();
    EXPECT_DOUBLE_EQ(d.Q_Total_Adiantamento.FieldByName(QStringLiteral("Valor Total")).AsFloat(), 1500);
    EXPECT_DOUBLE_EQ(d.Q_Total_Adiantamento.FieldByName(QStringLiteral("TOTAL SIM")).AsFloat(), 1000);
    EXPECT_EQ(d.txtValorTotalAdiantamento->Caption(), QStringLiteral("1.500,00"));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(tipo || ':' || deduz_acerto, ',' order by valor) from orbex_pec.adiantamento_compra_gado"
                                   " where id_ordem_compra_gado = %1").arg(ordem)).toString(),
              QStringLiteral("FRETE:0,COMPRA:1"));
    EXPECT_TRUE(d.SpeedButton7->Enabled());
    EXPECT_TRUE(d.SpeedButton8->Enabled());
    EXPECT_EQ(d.SpeedButton7->Hint(), QStringLiteral("Gera Título"));
    base.exec(QStringLiteral("update orbex_pec.adiantamento_compra_gado set sequencial_titulo_pagar = 95001 where id_ordem_compra_gado = %1")
                  .arg(ordem));
    d.Ativa_Adiantamento();
    EXPECT_EQ(d.SpeedButton7->Hint(), QStringLiteral("Modifica Título"));
}

TEST_F(AdiantamentosOrdemCompra, ChecagensAntesDeGravarNaOrdem) {
    const qint64 ordem = OrdemCompraBuilder(base).acerto().cria();
    editor(ordem);
    const struct {
        const char* nome;
        std::function<void(AdiantamentosOrdemCompra&)> altera;
        const char* mensagem;
    } casos[] = {
        {"ICMS sem agência: a mensagem do ICMS vem antes da geral",
         [](AdiantamentosOrdemCompra& t) {
             t.adt("Tipo").SetAsString(QStringLiteral("ICMS COMPRA"));
             t.adt("Agência").Clear();
         },
         "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente!"},
        {"banco desconhecido", [](AdiantamentosOrdemCompra& t) { t.adt("Banco").SetAsInteger(999); },
         "ATENÇÃO: Banco Inexistente ou não informado!"},
        {"banco vazio", [](AdiantamentosOrdemCompra& t) { t.adt("Banco").Clear(); }, "ATENÇÃO: Banco Inexistente ou não informado!"},
        {"sem favorecido", [](AdiantamentosOrdemCompra& t) { t.adt("Favorecido").SetAsString(QStringLiteral("   ")); },
         "ATENÇÃO: Nome do Favorecido não informado!"},
        {"sem agência", [](AdiantamentosOrdemCompra& t) { t.adt("Agência").Clear(); }, "ATENÇÃO: Agência do Favorecido não informada!"},
        {"sem conta", [](AdiantamentosOrdemCompra& t) { t.adt("Conta Corrente").Clear(); },
         "ATENÇÃO: Conta Corrente do Favorecido não informada!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        novo(100);
        c.altera(*this);
        EXPECT_EQ(grava(), QString::fromUtf8(c.mensagem));
        lista_().Cancel();
    }
    EXPECT_EQ(advances(), 0);

    // A settlement with no advance value lets advances in; one carrying an advance,
    // not cancelled, refuses any.
    seam.AnswerMessage(ui::mrNo);
    novo(100);
    EXPECT_EQ(grava(), QString());
    base.exec(QStringLiteral("update orbex_pec.acerto set valor_adiantamento = 100 where id_ordem_compra_gado = %1").arg(ordem));
    novo(200);
    EXPECT_EQ(grava(), QStringLiteral("ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou "
                                      "modificar Adiantamento(s)!"));
    lista_().Cancel();
    base.exec(QStringLiteral("update orbex_pec.acerto set cancelado = 1 where id_ordem_compra_gado = %1").arg(ordem));
    seam.AnswerMessage(ui::mrNo);
    novo(200);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(advances(), 2);
}

TEST_F(AdiantamentosOrdemCompra, ContaContabilDoPlanoUnificado) {
    editor(OrdemCompraBuilder(base).cria());
    F_OrdemCompraAdiantamento->plano_contas_unificado = 1;
    // 96101: a leaf of company 1's chart; 96102 has children; 96103 is not financial.
    base.exec(QStringLiteral(
        "insert into orbex_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) values"
        " (96101, 'FOLHA', 1, 1), (96102, 'GRUPO', 1, 1), (96103, 'NAO FINANCEIRA', 1, 0);"
        "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, id_conta_pai) values"
        " (96101, 1, 96101, 'FOLHA', null), (96102, 1, 96102, 'GRUPO', null), (96104, 1, 96101, 'FILHA', 96102),"
        " (96103, 1, 96103, 'NAO FINANCEIRA', null)"));
    const QString recusa = QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                                          "necessário configurá-la no cadastro de Plano de Contas!");
    const struct {
        int codigo;
        bool aceita;
    } casos[] = {{96101, true}, {96102, false}, {96103, false}, {4242, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        seam.AnswerMessage(ui::mrNo);
        novo(10);
        adt("CODIGO_EMPENHO").SetAsInteger(c.codigo);
        EXPECT_EQ(grava(), c.aceita ? QString() : recusa);
        if (!c.aceita) lista_().Cancel();
    }
}

TEST_F(AdiantamentosOrdemCompra, ContaRegistradaOuPerguntaUmaVezPorGravacao) {
    editor(OrdemCompraBuilder(base).cria());
    // Unregistered: one question per save; No registers nothing, Yes registers it.
    seam.AnswerMessage(ui::mrNo);
    novo(100);
    const size_t antes = seam.messages.size();
    ASSERT_EQ(grava(), QString());
    ASSERT_EQ(seam.messages.size(), antes + 1);
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Deseja incluir no cadastro de contas correntes?"));
    EXPECT_EQ(conta(QStringLiteral("true")), 0);
    seam.AnswerMessage(ui::mrYes);
    novo(150, QStringLiteral("FRETE"));
    adt("TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
    ASSERT_EQ(grava(), QString());
    EXPECT_EQ(valor(QStringLiteral("select codigo_banco || '|' || agencia || '|' || conta || '|' || nome || '|' || ativa || '|' || tipo"
                                   " || '|' || cnpj_cpf_favorecido || '|' || tipo_pessoa_favorecido || '|' || digito_agencia || '|' ||"
                                   " digito_conta from orbex_fin.conta_corrente_entidade where id_entidade = %1").arg(entidade_)).toString(),
              campo("Pecuarista").AsString().prepend(QStringLiteral("237|4321|55667|")) +
                  QStringLiteral("|1|FRETE|123.456.789-09|F|0|8"));

    // Registered: no question, only the tax number is refreshed.
    const size_t depois = seam.messages.size();
    novo(200);
    adt("CNPJ_CPF_FAVORECIDO").SetAsString(QStringLiteral("98.765.432/0001-98"));
    adt("TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("J"));
    ASSERT_EQ(grava(), QString());
    EXPECT_EQ(seam.messages.size(), depois);
    EXPECT_EQ(conta(QStringLiteral("cnpj_cpf_favorecido = '98.765.432/0001-98' and tipo_pessoa_favorecido = 'F' and tipo = 'FRETE'")), 1);
    EXPECT_EQ(conta(QStringLiteral("true")), 1);
}

TEST_F(AdiantamentosOrdemCompra, TituloBaixadoImpedeAExclusao) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    base.exec(QStringLiteral("insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, data_baixa) values"
                             " (97701, 1, 100, current_date), (97702, 1, 100, null)"));
    seam.AnswerMessage(ui::mrNo);
    novo(100);
    ASSERT_EQ(grava(), QString());
    seam.AnswerMessage(ui::mrNo);
    novo(101);
    ASSERT_EQ(grava(), QString());
    // The title operation links them; an insert never does.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = %1"
                                   " and sequencial_titulo_pagar is null").arg(ordem)).toInt(), 2);
    base.exec(QStringLiteral("update orbex_pec.adiantamento_compra_gado set sequencial_titulo_pagar = case when valor = 100 then 97701"
                             " else 97702 end where id_ordem_compra_gado = %1").arg(ordem));
    d.Ativa_Adiantamento();
    ASSERT_EQ(lista_().RecordCount(), 2);

    ASSERT_TRUE(lista_().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 97701));
    seam.AnswerMessage(ui::mrYes);
    // The click is the handler itself: the refusal's silent abort reaches the test.
    EXPECT_THROW(d.SpeedButton20->Click(), db::EAbort);
    EXPECT_EQ(seam.messages.back().caption, QStringLiteral("Atenção"));
    EXPECT_EQ(seam.messages.back().text,
              QStringLiteral("Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).\r\n"
                             "Titulo a Pagar Chave: 97701"));
    EXPECT_EQ(advances(), 2);

    ASSERT_TRUE(lista_().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 97702));
    seam.AnswerMessage(ui::mrYes);
    d.SpeedButton20->Click();
    EXPECT_EQ(advances(), 1);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 97702")).toInt(), 1);
}

// Drives the advance dialog that `botao` opens; `age` fills and saves it.
void noDialogo(AdiantamentosOrdemCompra& t, ui::TSpeedButton* botao, const std::function<void(TF_OrdemCompraAdiantamento&)>& age) {
    t.seam.OnShowModal([&](QWidget& janela) {
        auto& dialogo = dynamic_cast<TF_OrdemCompraAdiantamento&>(janela);
        age(dialogo);
        return static_cast<int>(ui::mrOk);
    });
    botao->Click();
}

// The dialog's save; the refusal's message, empty when it closed saved.
QString salva(AdiantamentosOrdemCompra& t, TF_OrdemCompraAdiantamento& dialogo) {
    const size_t antes = t.seam.messages.size();
    try {
        dialogo.B_Grava->Click();
    } catch (const db::EAbort&) {
        return t.seam.messages.size() > antes ? t.seam.messages.back().text : QStringLiteral("<abort sem mensagem>");
    }
    return {};
}

TEST_F(AdiantamentosOrdemCompra, DialogoDoICMSDaContaDoTipoEDaContaInativa) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    base.exec(QStringLiteral("update orbex_pec.parametros set empenho_adiantamento_icms = 3101 where codigo_empresa = 1;"
                             "insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, valor_icms)"
                             " values (97701, %1, 1234.56), (97702, %1, 100)").arg(ordem));
    // The farmer's register: an ICMS account of a third party, deactivated.
    base.exec(QStringLiteral("insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
                             " agencia, conta, nome, ativa, tipo) values (97701, %1, 1, '0001', '777', 'FISCO AGENTE', 0, 'ICMS COMPRA')")
                  .arg(entidade_));
    noDialogo(*this, d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& dialogo) {
        EXPECT_FALSE(dialogo.B_Imprimir->Enabled());
        EXPECT_TRUE(dialogo.DBEdit7->Enabled());
        EXPECT_EQ(dialogo.Label1->Caption(), QStringLiteral("Empenho"));
        // The farmer's name is proposed: the kind does not replace a payee.
        adt("Tipo").SetAsString(QStringLiteral("ICMS COMPRA"));
        dialogo.DBComboBox1Exit(nullptr);
        EXPECT_EQ(adt("Favorecido").AsString(), campo("Pecuarista").AsString());
        // Without any payee data the kind's registered account comes in, and the ICMS
        // still to advance with the company's ICMS account.
        adt("Favorecido").Clear();
        adt("Valor").Clear();
        dialogo.DBComboBox1Exit(nullptr);
        EXPECT_EQ(adt("Favorecido").AsString(), QStringLiteral("FISCO AGENTE"));
        EXPECT_EQ(adt("Banco").AsInteger(), 1);
        EXPECT_EQ(adt("Agência").AsString(), QStringLiteral("0001"));
        EXPECT_EQ(adt("Conta Corrente").AsString(), QStringLiteral("777"));
        EXPECT_DOUBLE_EQ(adt("Valor").AsFloat(), 1334.56);
        EXPECT_EQ(adt("CODIGO_EMPENHO").AsInteger(), 3101);
        EXPECT_EQ(salva(*this, dialogo),
                  QStringLiteral("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, "
                                 "por favor verifique."));
        EXPECT_EQ(seam.messages.back().caption, QStringLiteral("Atenção"));
        // "Novo" saves first and is refused alike.
        const size_t antes = seam.messages.size();
        EXPECT_THROW(dialogo.B_Novo->Click(), db::EAbort);
        ASSERT_GT(seam.messages.size(), antes);
        EXPECT_TRUE(seam.messages.back().text.startsWith(QStringLiteral("Atenção! Conta Corrente do Favorecido esta Inativa")));
        // The same account with an empty ATIVA counts as active.
        base.exec(QStringLiteral("update orbex_fin.conta_corrente_entidade set ativa = null where id_conta_corrente_entidade = 97701"));
        EXPECT_EQ(salva(*this, dialogo), QString());
    });
    EXPECT_EQ(valor(QStringLiteral("select favorecido || '|' || valor || '|' || codigo_empenho from orbex_pec.adiantamento_compra_gado"
                                   " where id_ordem_compra_gado = %1").arg(ordem)).toString(),
              QStringLiteral("FISCO AGENTE|1334.56|3101"));
    // The ICMS advanced is no longer to advance.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select orbex_pec.pkg_adiantamento_compra_gado__valor_adiantamento_icms(%1)").arg(ordem)).toDouble(), 0);
}

TEST_F(AdiantamentosOrdemCompra, BancoZeroOuVazioAoSairDoBanco) {
    TF_OrdemCompraDetalhe& d = editor(OrdemCompraBuilder(base).cria());
    noDialogo(*this, d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& dialogo) {
        for (const QVariant& banco : {QVariant(), QVariant(0)}) {
            adt("Banco").SetValue(banco);
            EXPECT_THROW(dialogo.DBEdit3Exit(nullptr), db::EAbort);
            EXPECT_EQ(seam.messages.back().text, QStringLiteral("Este Banco não existe!"));
        }
        adt("Banco").SetAsInteger(237);
        dialogo.DBEdit3Exit(nullptr);
        EXPECT_EQ(adt("Nome Banco").AsString(), valor(QStringLiteral("select nome from orbex_fin.banco where codigo_banco = 237")).toString());
        lista_().Cancel();
    });
}

TEST_F(AdiantamentosOrdemCompra, EscolhaDeContaDeTerceiroEContaDoFornecedor) {
    if (F_PesquisaGlobal5 == nullptr) F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    TF_OrdemCompraDetalhe& d = editor(OrdemCompraBuilder(base).cria());
    registra(97701, QStringLiteral("1"), QStringLiteral("TERCEIRO LTDA"), QStringLiteral("11222333000181"), QStringLiteral("J"));
    base.exec(QStringLiteral("insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
                             " agencia, conta, nome, ativa, tipo_conta, tipo_pessoa_favorecido, cnpj_cpf_favorecido) values"
                             " (97702, %1, 1, '9', '10', 'DESATIVADA', 0, 1, 'F', '1')").arg(entidade_));
    // The farmer is a supplier whose own account is not registered.
    base.exec(QStringLiteral("insert into orbex_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, cgc, codigo_banco,"
                             " codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, tipo_conta)"
                             " values (97701, 'PECUARISTA FORNECEDOR', %1, '12345678909', 1, '1111', '1', '2222', '2', '2')").arg(entidade_));
    QStringList favorecidos;
    auto escolhe = [&](const QString& nome) {
        seam.OnShowModal([&favorecidos, nome](QWidget& janela) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(janela);
            favorecidos.clear();
            for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                favorecidos << pesquisa.Query.FieldByName(QStringLiteral("Favorecido")).AsString();
            return static_cast<int>(pesquisa.Query.Locate(QStringLiteral("Favorecido"), nome) ? ui::mrOk : ui::mrCancel);
        });
    };
    noDialogo(*this, d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& dialogo) {
        escolhe(QStringLiteral("TERCEIRO LTDA"));
        dialogo.SpeedButton3->Click();
        EXPECT_EQ(favorecidos, (QStringList{QStringLiteral("TERCEIRO LTDA"), QStringLiteral("PECUARISTA FORNECEDOR")}));
        EXPECT_EQ(adt("CNPJ_CPF_FAVORECIDO").AsString(), QStringLiteral("11222333000181"));
        EXPECT_EQ(adt("TIPO_PESSOA_FAVORECIDO").AsString(), QStringLiteral("J"));
        EXPECT_EQ(adt("Nome Banco").AsString(), valor(QStringLiteral("select nome from orbex_fin.banco where codigo_banco = 237")).toString());
        EXPECT_EQ(adt("Conta Corrente").AsString(), QStringLiteral("55667"));
        EXPECT_EQ(dialogo.Label14->Caption(), QStringLiteral("CNPJ"));
        escolhe(QStringLiteral("PECUARISTA FORNECEDOR"));
        dialogo.SpeedButton3->Click();
        EXPECT_EQ(adt("Agência").AsString(), QStringLiteral("1111"));
        EXPECT_EQ(adt("TIPO_CONTA").AsInteger(), 2);
        lista_().Cancel();
    });
    // Once registered with the same digits, the supplier's own account is not offered twice.
    base.exec(QStringLiteral("insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
                             " agencia, digito_agencia, conta, digito_conta, nome, ativa) values"
                             " (97703, %1, 1, '1111', '1', '2222', '2', 'PROPRIA', 1)").arg(entidade_));
    noDialogo(*this, d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& dialogo) {
        escolhe(QStringLiteral("PROPRIA"));
        dialogo.SpeedButton3->Click();
        EXPECT_EQ(favorecidos, (QStringList{QStringLiteral("TERCEIRO LTDA"), QStringLiteral("PROPRIA")}));
        lista_().Cancel();
    });
}

TEST_F(AdiantamentosOrdemCompra, AtualizarContaDoFornecedorAuditaETocaSoAContaDaMao) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    base.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = 0"));
    const bool auditoria = AuditoriaHabilitada();
    SetAuditoriaHabilitada(true);
    registra(97701, QStringLiteral("1"));
    // Another account of the farmer, a third party's, natural person.
    base.exec(QStringLiteral("insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
                             " agencia, conta, nome, ativa, tipo_pessoa_favorecido) values (97702, %1, 1, '9', '10', 'OUTRO', 1, 'F')")
                  .arg(entidade_));
    base.exec(QStringLiteral("insert into orbex_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, codigo_banco, codigo_agencia,"
                             " conta_corrente_fornecedor) values (97701, 'PECUARISTA FORNECEDOR', %1, 1, '1111', '2222')").arg(entidade_));
    noDialogo(*this, d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& dialogo) {
        adt("Valor").SetAsFloat(300);
        adt("Tipo").SetAsString(QStringLiteral("COMPRA"));
        adt("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(2);
        dialogo.ChkBxIncluirContaCorrenteEntidade->SetChecked(true);
        EXPECT_EQ(salva(*this, dialogo), QStringLiteral("Atenção! Banco do Favorecido não informado!"));
        adt("Banco").SetAsInteger(237);
        adt("Agência").SetAsString(QStringLiteral("4321"));
        adt("DIGITO_AGENCIA").SetAsString(QStringLiteral("0"));
        adt("Conta Corrente").SetAsString(QStringLiteral("55667"));
        adt("DIGITO_CONTA_CORRENTE").SetAsString(QStringLiteral("8"));
        adt("TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
        EXPECT_EQ(salva(*this, dialogo), QString());
    });
    EXPECT_EQ(valor(QStringLiteral("select codigo_banco || '|' || codigo_agencia || '-' || digito_agencia || '|' ||"
                                   " conta_corrente_fornecedor || '-' || digito_conta_corrente || '|' || tipo_conta"
                                   " from orbex_mat.fornecedor where codigo_fornecedor = 97701")).toString(),
              QStringLiteral("237|4321-0|55667-8|1"));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(id_conta_corrente_entidade || ':' || tipo_pessoa_favorecido, ','"
                                   " order by id_conta_corrente_entidade) from orbex_fin.conta_corrente_entidade where id_entidade = %1")
                        .arg(entidade_)).toString(),
              QStringLiteral("97701:F,97702:F"));
    EXPECT_EQ(valor(QStringLiteral("select observacao from orbex.log_orbex where form = 'F_OrdemCompraAdiantamento'")).toString(),
              QStringLiteral("Conta do fornecedor (entidade %1) de Banco: 1 Agência: 1111- Conta: 2222- para Banco: 237 Agência: 4321-0 "
                             "Conta: 55667-8").arg(entidade_));
    EXPECT_EQ(advances(), 1);
    SetAuditoriaHabilitada(auditoria);
}

TEST_F(AdiantamentosOrdemCompra, ReciboEmDuasViasIguais) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    seam.AnswerMessage(ui::mrNo);
    novo(1100);
    ASSERT_EQ(grava(), QString());
    d.Ativa_Adiantamento();
    QStringList textos;
    seam.OnShowModal([&](QWidget& janela) {
        EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
        report::PreparedReport r = report::prepareReport(F_RAdiantamentoRecibo->Relatorio);
        EXPECT_EQ(r.pageCount(), 1);
        textos = r.pageTexts(0);
        return static_cast<int>(ui::mrNone);
    });
    d.SpeedButton8->Click();
    EXPECT_EQ(textos.count(QStringLiteral("1ª Via")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("2ª Via")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("Cópia")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("(MIL E CEM REAIS)")), 2);
    EXPECT_EQ(textos.count(QStringLiteral("1.100,00")), 4);
    EXPECT_EQ(textos.count(QStringLiteral("adiantamento para compras futuras")), 2);
    EXPECT_EQ(textos.count(campo("Pecuarista").AsString()), 4);
    EXPECT_EQ(textos.count(QStringLiteral("Frigorífico Modelo Ltda")), 4);
    // The lower copy repeats the upper one's texts, its label and "Cópia" aside.
    // The lower copy starts at its title, the second "Recibo".
    const qsizetype meio = textos.lastIndexOf(QStringLiteral("Recibo"));
    ASSERT_GT(meio, 0);
    QStringList superior = textos.mid(0, meio);
    QStringList inferior = textos.mid(meio);
    superior.removeAll(QStringLiteral("1ª Via"));
    inferior.removeAll(QStringLiteral("2ª Via"));
    inferior.removeAll(QStringLiteral("Cópia"));
    superior.sort();
    inferior.sort();
    EXPECT_EQ(superior.join(QLatin1Char('|')).toStdString(), inferior.join(QLatin1Char('|')).toStdString());
}

TEST_F(AdiantamentosOrdemCompra, ContaFavorecidoValidaPeloAtivaDoCadastro) {
    TF_OrdemCompraDetalhe& d = editor(OrdemCompraBuilder(base).cria());
    const qint64 outra = OrdemCompraBuilder(base).cria();
    const qint64 outraEntidade = testsupport::entidadeDaOrdem(base, outra);
    const struct {
        const char* nome;
        qint64 entidade;
        const char* ativa;
        const char* conta;
        bool valida;
    } casos[] = {{"desativada", entidade_, "0", "55667", false},   {"ATIVA vazio conta como ativa", entidade_, "null", "55667", true},
                 {"ativa", entidade_, "1", "55667", true},          {"desativada de outra entidade", outraEntidade, "0", "55667", true},
                 {"outra conta desativada", entidade_, "0", "99999", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QStringLiteral("delete from orbex_fin.conta_corrente_entidade where id_conta_corrente_entidade = 97701;"
                                 "insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
                                 " agencia, conta, ativa) values (97701, %1, 237, '4321', '%2', %3)")
                      .arg(c.entidade)
                      .arg(QString::fromLatin1(c.conta), QString::fromLatin1(c.ativa)));
        EXPECT_EQ(d.ValidaContaFavorecido(entidade_, 237, QStringLiteral("4321"), QStringLiteral("55667")), c.valida);
    }
}

// Drives the payee-account dialog that the add button opens.
void naConta(AdiantamentosOrdemCompra& t, const std::function<void(TF_OrdemCompraContaFavorecido&, db::Query&)>& age) {
    t.seam.OnShowModal([&](QWidget& janela) {
        auto& dialogo = dynamic_cast<TF_OrdemCompraContaFavorecido&>(janela);
        age(dialogo, t.detalhe->Q_AcertoContasBancarias);
        return static_cast<int>(ui::mrNone);
    });
    t.detalhe->btn_NovoContaBancaria->Click();
}

TEST_F(AdiantamentosOrdemCompra, ContasBancariasRegistramVinculamEAtualizamOFornecedor) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.HabilitaContasBancarias();
    // A third party's account of the farmer, natural person, stays so.
    base.exec(QStringLiteral("insert into orbex_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
                             " agencia, conta, nome, ativa, tipo_pessoa_favorecido) values (97702, %1, 1, '9', '10', 'OUTRO', 1, 'F')")
                  .arg(entidade_));
    base.exec(QStringLiteral("insert into orbex_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, codigo_banco, codigo_agencia,"
                             " conta_corrente_fornecedor) values (97701, 'PECUARISTA FORNECEDOR', %1, 1, '1111', '2222')").arg(entidade_));
    auto link = [&](db::Query& l, const char* nome) -> db::Field& { return l.FieldByName(QString::fromLatin1(nome)); };
    auto digita = [&](db::Query& l) {
        link(l, "CODIGO_BANCO").SetAsInteger(237);
        link(l, "AGENCIA").SetAsString(QStringLiteral("4321"));
        link(l, "DIGITO_AGENCIA").SetAsString(QStringLiteral("0"));
        link(l, "CONTA").SetAsString(QStringLiteral("55667"));
        link(l, "DIGITO_CONTA").SetAsString(QStringLiteral("8"));
    };
    // Closing without saving leaves no link.
    naConta(*this, [&](TF_OrdemCompraContaFavorecido& dialogo, db::Query& l) {
        digita(l);
        dialogo.B_Sair->Click();
    });
    auto links = [&] {
        return valor(QStringLiteral("select count(*) from orbex_pec.acerto_conta_bancaria where id_ordem_compra_gado = %1").arg(ordem)).toInt();
    };
    EXPECT_EQ(links(), 0);
    // A typed account: registered (active, no kind nor account type) and linked.
    naConta(*this, [&](TF_OrdemCompraContaFavorecido& dialogo, db::Query& l) {
        EXPECT_EQ(link(l, "FAVORECIDO").AsString(), campo("Pecuarista").AsString());
        EXPECT_EQ(link(l, "TIPO_PESSOA_FAVORECIDO").AsString(), QStringLiteral("J"));
        link(l, "CODIGO_BANCO").SetAsInteger(0);
        EXPECT_THROW(dialogo.DBEdit3Exit(nullptr), db::EAbort);
        EXPECT_EQ(seam.messages.back().text, QStringLiteral("Este Banco não existe!"));
        digita(l);
        link(l, "FAVORECIDO").Clear();
        EXPECT_THROW(dialogo.B_Grava->Click(), db::EAbort);
        EXPECT_EQ(seam.messages.back().text, QStringLiteral("ATENÇÃO: Nome do Favorecido não informado!"));
        link(l, "FAVORECIDO").SetAsString(QStringLiteral("PECUARISTA"));
        dialogo.B_Grava->Click();
    });
    const qint64 registrada = valor(QStringLiteral("select id_conta_corrente_entidade from orbex_fin.conta_corrente_entidade"
                                                   " where id_entidade = %1 and conta = '55667'").arg(entidade_)).toLongLong();
    ASSERT_GT(registrada, 0);
    EXPECT_EQ(valor(QStringLiteral("select nome || '|' || ativa || '|' || coalesce(tipo, '-') || '|' || coalesce(tipo_conta::text, '-') || '|'"
                                   " || tipo_pessoa_favorecido || '|' || cnpj_cpf_favorecido from orbex_fin.conta_corrente_entidade"
                                   " where id_conta_corrente_entidade = %1").arg(registrada)).toString(),
              QStringLiteral("PECUARISTA|1|-|-|J|123.456.789-09"));
    EXPECT_EQ(valor(QStringLiteral("select id_conta_corrente_entidade from orbex_pec.acerto_conta_bancaria where id_ordem_compra_gado = %1")
                        .arg(ordem)).toLongLong(),
              registrada);
    EXPECT_EQ(valor(QStringLiteral("select codigo_banco || '|' || codigo_agencia || '-' || digito_agencia || '|' ||"
                                   " conta_corrente_fornecedor || '-' || digito_conta_corrente || '|' || tipo_conta"
                                   " from orbex_mat.fornecedor where codigo_fornecedor = 97701")).toString(),
              QStringLiteral("237|4321-0|55667-8|1"));
    EXPECT_EQ(valor(QStringLiteral("select tipo_pessoa_favorecido from orbex_fin.conta_corrente_entidade where id_conta_corrente_entidade = 97702"))
                  .toString(),
              QStringLiteral("F"));
    // The same account again: its key reused, its tax number refreshed.
    naConta(*this, [&](TF_OrdemCompraContaFavorecido& dialogo, db::Query& l) {
        digita(l);
        link(l, "CNPJ_CPF_FAVORECIDO").SetAsString(QStringLiteral("98.765.432/0001-98"));
        dialogo.B_Grava->Click();
    });
    EXPECT_EQ(valor(QStringLiteral("select count(distinct id_conta_corrente_entidade) || '|' || count(*) from orbex_pec.acerto_conta_bancaria"
                                   " where id_ordem_compra_gado = %1").arg(ordem)).toString(),
              QStringLiteral("1|2"));
    EXPECT_EQ(valor(QStringLiteral("select cnpj_cpf_favorecido from orbex_fin.conta_corrente_entidade where id_conta_corrente_entidade = %1")
                        .arg(registrada)).toString(),
              QStringLiteral("98.765.432/0001-98"));
    // A deactivated account is refused and the dialog stays.
    base.exec(QStringLiteral("update orbex_fin.conta_corrente_entidade set ativa = 0 where id_conta_corrente_entidade = %1").arg(registrada));
    naConta(*this, [&](TF_OrdemCompraContaFavorecido& dialogo, db::Query& l) {
        digita(l);
        EXPECT_THROW(dialogo.B_Grava->Click(), db::EAbort);
        EXPECT_EQ(seam.messages.back().text, QStringLiteral("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! "
                                                            "Não pode ser utilizada, por favor verifique."));
        dialogo.B_Sair->Click();
    });
    EXPECT_EQ(links(), 2);
    // Deleting a link keeps the register row.
    d.AbreContasBancarias();
    seam.AnswerMessage(ui::mrYes);
    d.btn_ExcluiContaBancaria->Click();
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Deseja reamlmente excluir a conta bancária do favorecido selecionada?"));
    EXPECT_EQ(links(), 1);
    EXPECT_EQ(conta(QStringLiteral("true")), 2);
}

// The title editor shown by the advance's title button.
void noTitulo(AdiantamentosOrdemCompra& t, const std::function<int(TF_Titulo_Pagar_Detalhe&, db::Query&)>& age) {
    t.seam.OnShowModal([&](QWidget& janela) {
        auto& editor = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela);
        return age(editor, *editor.MainTable);
    });
    t.detalhe->SpeedButton7->Click();
}

TEST_F(AdiantamentosOrdemCompra, TituloDoAdiantamentoPeloProtocoloDosTitulos) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    base.exec(QStringLiteral("update orbex_pec.parametros set aprovacao_ordem_compra = 0 where codigo_empresa = 1"));
    lista->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    lista->Q_Parametros.Open();
    base.exec(QStringLiteral("insert into orbex_fin.especie_titulo_usuario (id_especie_titulo, usuario) values (2, 'OPERADOR')"
                             " on conflict do nothing"));
    base.exec(QStringLiteral("insert into orbex_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) values"
                             " (97701, 'PECUARISTA FORNECEDOR', %1)").arg(entidade_));
    seam.AnswerMessage(ui::mrNo);
    novo(2500);
    adt("Data Pagamento").SetAsDateTime(QDateTime(QDate::currentDate().addDays(5), QTime(0, 0)));
    ASSERT_EQ(grava(), QString());
    d.Ativa_Adiantamento();

    // Left without saving: nothing on the advance.
    noTitulo(*this, [](TF_Titulo_Pagar_Detalhe&, db::Query& t) {
        t.Cancel();
        return static_cast<int>(ui::mrCancel);
    });
    EXPECT_TRUE(adt("SEQUENCIAL_TITULO_PAGAR").IsNull());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where numero_titulo = '%1'").arg(ordem)).toInt(), 0);

    qint64 chave = 0;
    noTitulo(*this, [&](TF_Titulo_Pagar_Detalhe& e, db::Query& t) {
        auto f = [&t](const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
        EXPECT_EQ(t.State(), db::DataSetState::Insert);
        EXPECT_EQ(f("ORIGEM").AsString(), QStringLiteral("A"));
        EXPECT_EQ(f("NUMERO_TITULO").AsString(), QString::number(ordem));
        EXPECT_EQ(f("NUMERO_TITULO_BANCO").AsString(), QStringLiteral("."));
        EXPECT_EQ(f("DATA_VENCIMENTO").AsDateTime().date(), QDate::currentDate().addDays(5));
        EXPECT_EQ(f("DATA_VENCIMENTO_ORIGINAL").AsDateTime().date(), QDate::currentDate().addDays(5));
        EXPECT_DOUBLE_EQ(f("VALOR").AsFloat(), 2500);
        EXPECT_EQ(f("CODIGO_FORNECEDOR").AsInteger(), 97701);
        EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("PECUARISTA FORNECEDOR"));
        EXPECT_EQ(f("COMPRA_GADO_APROVADA").AsInteger(), 1);
        EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), QStringLiteral("AD"));
        EXPECT_EQ(f("CODIGO_INDICE").AsInteger(), 1);
        EXPECT_TRUE(e.RG_Origem->ReadOnly());
        EXPECT_FALSE(e.DBEdit2->Enabled());
        EXPECT_TRUE(e.DBEdit7->ReadOnly());
        chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        base.exec(QStringLiteral("insert into orbex_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa,"
                                 " codigo_fornecedor, sequencial_titulo_pagar, valor) values (97701, 1, 97701, %1, 2500)").arg(chave));
        e.B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    ASSERT_GT(chave, 0);
    EXPECT_EQ(adt("SEQUENCIAL_TITULO_PAGAR").AsInteger(), chave);
    EXPECT_EQ(d.SpeedButton7->Hint(), QStringLiteral("Modifica Título"));
    EXPECT_EQ(valor(QStringLiteral("select origem || '|' || id_adiantamento_fornecedor || '|' || compra_gado_aprovada || '|' ||"
                                   " to_char(data_vencimento, 'YYYY-MM-DD') from orbex_fin.titulo_pagar where sequencial_titulo_pagar = %1")
                        .arg(chave)).toString(),
              QStringLiteral("A|97701|1|") + QDate::currentDate().addDays(5).toString(Qt::ISODate));
    EXPECT_EQ(valor(QStringLiteral("select sequencial_titulo_pagar from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = %1")
                        .arg(ordem)).toLongLong(),
              chave);

    // The linked title opens for alteration; hidden by the user's species rights, it does not.
    bool aberto = false;
    noTitulo(*this, [&](TF_Titulo_Pagar_Detalhe&, db::Query& t) {
        aberto = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger() == chave;
        t.Cancel();
        return static_cast<int>(ui::mrCancel);
    });
    EXPECT_TRUE(aberto);
    base.exec(QStringLiteral("update orbex_fin.titulo_pagar set sequencial_especie_titulo = 3 where sequencial_titulo_pagar = %1").arg(chave));
    d.SpeedButton7->Click();
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Usuário não possui direitos para alterar este vencimento !"));
}

TEST_F(AdiantamentosOrdemCompra, TituloRecusadoPelaEspecieEAprovacaoDaEmpresa) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    base.exec(QStringLiteral("update orbex_pec.parametros set aprovacao_ordem_compra = 1 where codigo_empresa = 1"));
    lista->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    lista->Q_Parametros.Open();
    base.exec(QStringLiteral("insert into orbex_fin.especie_titulo_usuario (id_especie_titulo, usuario) values (2, 'OPERADOR')"
                             " on conflict do nothing"));
    seam.AnswerMessage(ui::mrNo);
    novo(700);
    adt("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(3);
    ASSERT_EQ(grava(), QString());
    d.Ativa_Adiantamento();
    const size_t telas = seam.shownForms.size();
    d.SpeedButton7->Click();
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
    EXPECT_EQ(seam.shownForms.size(), telas);
    // A company whose orders are approved creates the title not yet approved; a farmer
    // who is no supplier gets a title without supplier.
    base.exec(QStringLiteral("update orbex_pec.adiantamento_compra_gado set sequencial_especie_titulo = 2 where id_ordem_compra_gado = %1")
                  .arg(ordem));
    d.Ativa_Adiantamento();
    noTitulo(*this, [&](TF_Titulo_Pagar_Detalhe&, db::Query& t) {
        EXPECT_EQ(t.FieldByName(QStringLiteral("COMPRA_GADO_APROVADA")).AsInteger(), 0);
        EXPECT_TRUE(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).IsNull());
        EXPECT_TRUE(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).IsNull());
        t.Cancel();
        return static_cast<int>(ui::mrCancel);
    });
    EXPECT_TRUE(adt("SEQUENCIAL_TITULO_PAGAR").IsNull());
}

TEST_F(AdiantamentosOrdemCompra, OrdemNovaEGravadaAntesDoDialogo) {
    TF_OrdemCompraDetalhe& d = editor(OrdemCompraBuilder(base).cria());
    std::vector<std::pair<QString, QVariant>> partes;
    for (const char* nome : {"Código Pecuarista", "Pecuarista", "ID_PECUARISTA", "ID_ENTIDADE_PROPRIETARIO", "ID_PROPRIEDADE_RURAL",
                             "Código Funcionário", "ID_DESTINO_ABATE", "SIGLA"})
        partes.emplace_back(QString::fromUtf8(nome), campo(nome).Value());
    lista->MainTable.Insert();
    for (const auto& [nome, v] : partes) lista->MainTable.FieldByName(nome).SetValue(v);
    QVariant ordemNoDialogo;
    db::DataSetState estado = db::DataSetState::Inactive;
    noDialogo(*this, d.SpeedButton18, [&](TF_OrdemCompraAdiantamento&) {
        estado = lista->MainTable.State();
        ordemNoDialogo = adt("ID_ORDEM_COMPRA_GADO").Value();
        lista_().Cancel();
    });
    EXPECT_EQ(estado, db::DataSetState::Edit) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    ASSERT_FALSE(ordemNoDialogo.isNull());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                        .arg(ordemNoDialogo.toLongLong())).toInt(),
              1);
}

TEST_F(AdiantamentosOrdemCompra, FichaDoAdiantamento) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    seam.AnswerMessage(ui::mrNo);
    novo(987.5);
    ASSERT_EQ(grava(), QString());
    d.Ativa_Adiantamento();
    QStringList textos;
    noDialogo(*this, d.SpeedButton19, [&](TF_OrdemCompraAdiantamento& dialogo) {
        EXPECT_TRUE(dialogo.B_Imprimir->Enabled());
        EXPECT_FALSE(dialogo.DBEdit7->Enabled());
        seam.OnShowModal([&](QWidget& janela) {
            EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
            textos = report::prepareReport(dialogo.ppReport1).pageTexts(0);
            return static_cast<int>(ui::mrNone);
        });
        dialogo.B_Imprimir->Click();
        EXPECT_EQ(lista_().State(), db::DataSetState::Edit);
        lista_().Cancel();
    });
    for (const QString& t : {QStringLiteral("Adiantamento Ordem Compra Matéria-Prima"),
                             QStringLiteral("Adiantamento da Ordem de Compra: %1").arg(ordem), QStringLiteral("Data Pagamentoto:"),
                             QStringLiteral("1 - Frigorífico Modelo Ltda"), QStringLiteral("COMPRA"), QStringLiteral("55667"),
                             QStringLiteral("Conta Corrente"), QStringLiteral("ORBEX - Sistemas Corporativos")})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString() << "\n" << textos.join(QLatin1Char('|')).toStdString();
}

TEST_F(AdiantamentosOrdemCompra, GuiasDeRecolhimentoComSomas) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.AbreGuiasRecolhimento();
    EXPECT_TRUE(d.Qr_OrdemComprasGuia.IsEmpty());
    EXPECT_EQ(d.grdGuiaRecolhimento->ColumnByField(QStringLiteral("VALOR_PAGAMENTO"))->FooterText(), QStringLiteral("0,00"));
    base.exec(QStringLiteral(
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota) values (97701, 1, 11), (97702, 1, 12);"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, uf, valor_icms, id_nota_fiscal,"
        " id_ordem_compra_gado) values (97701, 1, 5002, 'MS', 1200.50, 97701, %1), (97702, 1, 5001, 'GO', 300, 97702, %1);"
        "insert into orbex_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado, sequencial_nota_entrada,"
        " codigo_natureza_operacao, numero_guia, valor_pagamento, frete, icms_pauta, taxa, aproveitamento) values"
        " (97701, %1, 97701, 1101.5, 'G-1', 1000.25, 10, 20, 1.5, 0), (97702, %1, 97702, 2101, 'G-2', 250, 5, 0, 0.5, 12)")
                  .arg(ordem));
    d.AbreGuiasRecolhimento();
    ASSERT_EQ(d.Qr_OrdemComprasGuia.RecordCount(), 2);
    EXPECT_EQ(d.Qr_OrdemComprasGuia.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger(), 5001);
    EXPECT_EQ(d.Qr_OrdemComprasGuia.FieldByName(QStringLiteral("CFOP")).AsInteger(), 2101);
    d.Qr_OrdemComprasGuia.Last();
    EXPECT_EQ(d.Qr_OrdemComprasGuia.FieldByName(QStringLiteral("CFOP")).AsInteger(), 1101);
    const struct {
        const char* campo;
        const char* soma;
    } somas[] = {{"VALOR_ICMS", "1.500,50"}, {"VALOR_PAGAMENTO", "1.250,25"}, {"FRETE", "15,00"},
                 {"ICMS_PAUTA", "20,00"},    {"TAXA", "2,00"},                {"APROVEITAMENTO", "12,00"}};
    for (const auto& c : somas)
        EXPECT_EQ(d.grdGuiaRecolhimento->ColumnByField(QString::fromLatin1(c.campo))->FooterText(), QString::fromLatin1(c.soma)) << c.campo;
}

TEST_F(AdiantamentosOrdemCompra, PrazoExcluidoRecarregaOsAdiantamentos) {
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    ASSERT_TRUE(lista_().IsEmpty());
    // Written meanwhile by another screen: the list shows it after the term's change.
    base.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data,"
                             " valor, tipo, deduz_acerto, codigo_banco, agencia, conta_corrente) values"
                             " (97701, %1, current_date, 50, 'TAXA', 1, 237, '1', '2');"
                             "insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra, id_ordem_compra_gado,"
                             " codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo, dias, forma_pagamento)"
                             " values (97701, %1, 3, 100, current_date + 30, 1, 30, 'PR')").arg(ordem));
    d.Q_Forma_Pagamento.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
    d.Q_Forma_Pagamento.Open();
    ASSERT_TRUE(d.SpeedButton16->Enabled());
    d.SpeedButton16->Click();
    EXPECT_EQ(lista_().RecordCount(), 1);
    EXPECT_TRUE(d.SpeedButton7->Enabled());
}

TEST_F(AdiantamentosOrdemCompra, PesquisasDeContaBancoEEmpresaDoDialogo) {
    if (F_PesquisaGlobal5 == nullptr) F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    TF_OrdemCompraDetalhe& d = editor(OrdemCompraBuilder(base).cria());
    // 97701 reaches OPERADOR through a cost centre of company 1; 97702 is another
    // company's; 97703 is a leaf of company 1's chart only.
    base.exec(QStringLiteral(
        "insert into orbex_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) values (97701, 'COMPRAS', 'D');"
        "insert into orbex_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) values"
        " (97701, 'FRETE DE GADO', 1, 1, 97701), (97702, 'FRETE DE OUTRA', 1, 1, 97701), (97703, 'ICMS A RECUPERAR', 1, 1, 97701);"
        "insert into orbex_ger.empenho_conta (codigo_empresa, codigo_empenho, codigo_objeto_custo) values (1, 97701, 97701),"
        " (2, 97702, 97701);"
        "insert into orbex_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo)"
        " select codigo_funcionario, 97701 from orbex_rh.funcionario where username = 'OPERADOR';"
        "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao) values (97703, 1, 97703, 'ICMS')"));
    QStringList linhas;
    auto escolhe = [&](const char* coluna, const QVariant& valor) {
        seam.OnShowModal([&linhas, coluna, valor](QWidget& janela) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(janela);
            linhas.clear();
            for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                linhas << pesquisa.Query.FieldByName(QString::fromUtf8(coluna)).AsString();
            return static_cast<int>(pesquisa.Query.Locate(QString::fromUtf8(coluna), valor) ? ui::mrOk : ui::mrCancel);
        });
    };
    noDialogo(*this, d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& dialogo) {
        escolhe("Código Empenho", 97701);
        dialogo.SpeedButton1->Click();
        EXPECT_TRUE(linhas.contains(QStringLiteral("97701")));
        EXPECT_FALSE(linhas.contains(QStringLiteral("97702")));
        EXPECT_FALSE(linhas.contains(QStringLiteral("97703")));
        EXPECT_EQ(adt("DESCRICAO_EMPENHO").AsString(), QStringLiteral("FRETE DE GADO"));
        dialogo.plano_contas_unificado = 1;
        escolhe("Código Conta Contábil", 97703);
        dialogo.SpeedButton1->Click();
        EXPECT_TRUE(linhas.contains(QStringLiteral("97703")));
        EXPECT_FALSE(linhas.contains(QStringLiteral("97701")));
        EXPECT_EQ(adt("DESCRICAO_EMPENHO").AsString(), QStringLiteral("ICMS A RECUPERAR"));
        escolhe("Banco", 1);
        int f3 = ui::VK_F3;
        dialogo.DBEdit3->OnKeyDown(nullptr, f3, 0);
        EXPECT_EQ(adt("Banco").AsInteger(), 1);
        EXPECT_EQ(adt("Nome Banco").AsString(), valor(QStringLiteral("select nome from orbex_fin.banco where codigo_banco = 1")).toString());
        escolhe("Código", 2);
        dialogo.SpeedButton2->Click();
        EXPECT_EQ(adt("CODIGO_EMPRESA_LOCAL").AsInteger(), 2);
        EXPECT_EQ(adt("RAZAO_SOCIAL_EMPRESA").AsString(), QStringLiteral("Frigorífico Modelo Ltda - Filial Rio Verde"));
        lista_().Cancel();
    });
}

TEST_F(AdiantamentosOrdemCompra, ContaDoFornecedorEscolhidaERegistradaAoGravar) {
    if (F_PesquisaGlobal5 == nullptr) F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    const qint64 ordem = OrdemCompraBuilder(base).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.HabilitaContasBancarias();
    registra(97701, QStringLiteral("1"));
    base.exec(QStringLiteral("insert into orbex_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, cgc, codigo_banco,"
                             " codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, tipo_conta)"
                             " values (97701, 'PECUARISTA FORNECEDOR', %1, '12345678909', 1, '1111', '1', '2222', '2', '2')").arg(entidade_));
    QStringList chaves;
    seam.OnShowModal([&](QWidget& janela) {
        auto& conta = dynamic_cast<TF_OrdemCompraContaFavorecido&>(janela);
        seam.OnShowModal([&](QWidget& pesquisaJanela) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(pesquisaJanela);
            for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                chaves << pesquisa.Query.FieldByName(QStringLiteral("ID Conta Corrente")).AsString();
            return static_cast<int>(pesquisa.Query.Locate(QStringLiteral("Favorecido"), QStringLiteral("PECUARISTA FORNECEDOR"))
                                        ? ui::mrOk
                                        : ui::mrCancel);
        });
        conta.SpeedButton3->Click();
        conta.B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    d.btn_NovoContaBancaria->Click();
    // The register's account with its key, the supplier's own without one.
    EXPECT_EQ(chaves, (QStringList{QStringLiteral("97701"), QString()}));
    const qint64 nova = valor(QStringLiteral("select id_conta_corrente_entidade from orbex_fin.conta_corrente_entidade"
                                             " where id_entidade = %1 and conta = '2222'").arg(entidade_)).toLongLong();
    ASSERT_GT(nova, 0);
    EXPECT_EQ(valor(QStringLiteral("select nome || '|' || agencia || '-' || digito_agencia || '|' || digito_conta || '|' ||"
                                   " cnpj_cpf_favorecido || '|' || ativa from orbex_fin.conta_corrente_entidade"
                                   " where id_conta_corrente_entidade = %1").arg(nova)).toString(),
              QStringLiteral("PECUARISTA FORNECEDOR|1111-1|2|12345678909|1"));
    EXPECT_EQ(valor(QStringLiteral("select id_conta_corrente_entidade from orbex_pec.acerto_conta_bancaria where id_ordem_compra_gado = %1")
                        .arg(ordem)).toLongLong(),
              nova);
}

}  // namespace
