// The advances of an order through its editor: the buttons by situation, the new
// advance's defaults, the checks before a save in their order, the account register
// after a save, the paid-title check before a delete and the totals; the advance
// dialog's lookups and save; the receipt; the payee accounts; the advance's payable
// title through the payables' list and editor.
//
// Scenario map. Orders built per test on company 1 of the demo plant, as the login
// "operador"; banks 1 "BANCO OFICIAL S/A" and 237 "BANCO DO COMÉRCIO S/A"; title species
// 2 "AD" allowed to OPERADOR, species 96001 "RAT" allowed too and species 5 "TIT" not.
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
#include "tests/support/OrdemCompraBuilder.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;

class AdiantamentosOrdemCompra : public GravacaoOrdemCompra {
public:
    void TearDown() override {
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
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

}  // namespace
