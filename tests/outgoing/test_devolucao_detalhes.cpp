// The return details (headless, demo plant): the header, instructions, returned items
// and agent's account of title 997401 opened by the financial approval list and by the
// history screen; an item listed once per commission debit of its order; an order
// without discounted items or account rows; the buttons by caller; a title linked to
// two orders refused.
//
// Fixture (db/demo/99_devolucao_detalhes.sql): title 997401 ("19741-1", agent 26501 "Ana
// Lima") linked to order 997401 with invoice 19741; its instructions 997401 (sent in
// remittance 41) and 997402; items 997401 (discount 517,80, reason 997401, 'D') and
// 997402 (120,35, no reason, 'Q'), 997403 without a discount; account rows 997401 (credit
// of species 75001, base 18.640,00, 466,00) and 997402 (debit 'D' of species 75002, 15,95).

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The surrounding system's screens as the details read them.
class AprovacaoTeste : public TelaAprovacaoTituloPagar {
public:
    QVariant titulo;
    int mostrou = 0;
    QVariant TituloSelecionado() const override { return titulo; }
    QVariant EmpresaSelecionada() const override { return 1; }
    void MostraTituloSelecionado() override { ++mostrou; }
};
class HistoricoTeste : public TelaHistoricoTitulo {
public:
    QVariant titulo;
    QVariant TituloSelecionado() const override { return titulo; }
};

class DevolucaoDetalhes : public ::testing::Test {
protected:
    void SetUp() override {
        F_AprovacaoTituloPagar = &aprovacao;
        F_HistoricoTitulo = &historico;
        detalhes = ui::Create<TF_AprovacaoTituloPagarDetalhe>(nullptr);
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        detalhes->Free();
        F_AprovacaoTituloPagar = nullptr;
        F_HistoricoTitulo = nullptr;
        TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta = nullptr;
    }

    static QStringList linhas(db::Query& q, std::initializer_list<const char*> campos) {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const char* c : campos) l << q.FieldByName(QString::fromLatin1(c)).DisplayText();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    AprovacaoTeste aprovacao;
    HistoricoTeste historico;
    TF_AprovacaoTituloPagarDetalhe* detalhes = nullptr;
};

TEST_F(DevolucaoDetalhes, FromTheApprovalListTheTitlesInstructionsItemsAndAccountAreShown) {
    EXPECT_EQ(detalhes->titulo_historico, 0);
    aprovacao.titulo = 997401;
    detalhes->Show();
    EXPECT_EQ(detalhes->DBTitulo->Caption(), QStringLiteral("19741-1"));
    EXPECT_EQ(detalhes->DBPedido->Caption(), QStringLiteral("997401"));
    EXPECT_EQ(detalhes->DBRepresentante->Caption(), QStringLiteral("00026501 - Ana Lima"));
    EXPECT_EQ(detalhes->DBNotaSaida->Caption(), QStringLiteral("19741"));
    EXPECT_EQ(detalhes->PageControl1->ActivePage(), detalhes->tsInstrucoes);

    EXPECT_EQ(linhas(detalhes->Q_Instrucao, {"USERNAME", "DESCRICAO", "COMPLEMENTO", "NUMERO_REMESSA"}),
              (QStringList{QStringLiteral("OPERADOR|DEVOLUÇÃO PARCIAL|517,80|41"),
                           QStringLiteral("SUPERVISOR|DEVOLUÇÃO PARCIAL|120,35|")}));
    // Only the debit of the order's account counts against each item; 997403 has no discount.
    EXPECT_EQ(linhas(detalhes->Q_Comissao,
                     {"PRODUTO", "QUANTIDADE_DEVOLVIDA", "Desconto", "Desconto_Total", "MOTIVO", "DESCONTO_COMISSAO", "TIPO_DEVOLUCAO"}),
              (QStringList{QStringLiteral("PICANHA BOVINA RESFRIADA|6,00|517,80|638,15|Produto avariado no transporte|15,95|Devolução"),
                           QStringLiteral("CONTRAFILE BOVINO RESFRIADO|2,50|120,35|638,15||15,95|Quebra de Peso")}));
    EXPECT_EQ(linhas(detalhes->Q_ContaCorrente, {"TIPO", "USUARIO_CRIACAO", "DOCUMENTO", "VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO"}),
              (QStringList{QStringLiteral("C|OPERADOR|19741-1|466,00|18.640,00|2,50"),
                           QStringLiteral("D|OPERADOR|DEV-19741|15,95|638,15|2,50")}));
    // The debit stays out of the base and the commission and makes the reversal.
    EXPECT_EQ(detalhes->DBValorPedido->Caption(), QStringLiteral("18.640,00"));
    EXPECT_EQ(detalhes->DBValorComissao->Caption(), QStringLiteral("466,00"));
    EXPECT_EQ(detalhes->DBExtornoComissao->Caption(), QStringLiteral("15,95"));
}

TEST_F(DevolucaoDetalhes, AnItemIsListedOnceForEachCommissionDebitOfItsOrder) {
    // A debit without a species counts; a credit of a 'C' species never does.
    base.exec(QStringLiteral(
        "insert into orbex_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, codigo_representante,"
        "  valor_base, aliquota, valor_comissao, sequencial_pedido, tipo_liberacao)"
        "  values (997420, 1, 26501, 200, 2.5, 5.00, 997401, 'D'), (997421, 1, 26501, 100, 1, 1.00, 997401, 'C');"
        "update orbex_fin.conta_corrente_agente set id_especie_comissao = 75001 where id_conta_corrente_agente = 997421;"));
    aprovacao.titulo = 997401;
    detalhes->Show();
    QStringList itens = linhas(detalhes->Q_Comissao, {"PRODUTO", "DESCONTO_COMISSAO", "Desconto_Total"});
    itens.sort();
    EXPECT_EQ(itens, (QStringList{QStringLiteral("CONTRAFILE BOVINO RESFRIADO|15,95|1.276,30"),
                                  QStringLiteral("CONTRAFILE BOVINO RESFRIADO|5,00|1.276,30"),
                                  QStringLiteral("PICANHA BOVINA RESFRIADA|15,95|1.276,30"),
                                  QStringLiteral("PICANHA BOVINA RESFRIADA|5,00|1.276,30")}));
    // The account's totals: base and commission of the credits, the reversal of the debits.
    EXPECT_EQ(detalhes->DBValorPedido->Caption(), QStringLiteral("18.740,00"));
    EXPECT_EQ(detalhes->DBValorComissao->Caption(), QStringLiteral("467,00"));
    EXPECT_EQ(detalhes->DBExtornoComissao->Caption(), QStringLiteral("20,95"));
}

TEST_F(DevolucaoDetalhes, FromTheHistoryScreenTheOrderBeingTypedIsShownAndPedidoIsOff) {
    // Another order of the same customer, without discounts or account rows.
    base.exec(QStringLiteral(
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)"
        "  values (997430, 19743, 1, 26501);"
        "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
        "  values (997430, 997430, 997401, 5);"));
    TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta = [](QWidget*, const QVariant&) {};
    historico.titulo = 997401;
    detalhes->titulo_historico = 1;
    detalhes->pedido_digitacao = 997430;
    detalhes->Show();
    EXPECT_EQ(detalhes->DBTitulo->Caption(), QStringLiteral("19741-1"));
    EXPECT_EQ(detalhes->Q_Instrucao.RecordCount(), 2);
    EXPECT_TRUE(detalhes->Q_Comissao.IsEmpty());
    EXPECT_TRUE(detalhes->Q_ContaCorrente.IsEmpty());
    EXPECT_EQ(detalhes->DBValorPedido->Caption(), QString());
    EXPECT_EQ(detalhes->DBExtornoComissao->Caption(), QString());
    EXPECT_FALSE(detalhes->b_imprime->Enabled());
}

TEST_F(DevolucaoDetalhes, TheButtonsFollowTheCaller) {
    aprovacao.titulo = 997401;
    QVariant pedidoAberto;
    const struct {
        const char* nome;
        bool comAbertura;
        bool pedidoHabilitado;
    } casos[] = {{"sem a entrada de pedidos", false, false}, {"com a entrada de pedidos", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta = nullptr;
        if (c.comAbertura)
            TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta = [&](QWidget*, const QVariant& p) { pedidoAberto = p; };
        detalhes->Hide();
        detalhes->Show();
        EXPECT_EQ(detalhes->b_imprime->Enabled(), c.pedidoHabilitado);
    }
    detalhes->b_imprime->Click();
    EXPECT_EQ(pedidoAberto.toInt(), 997401);
    // The approval list shows its own title.
    detalhes->b_detalhe->Click();
    EXPECT_EQ(aprovacao.mostrou, 1);
    EXPECT_EQ(detalhes->b_detalhe->Caption(), QStringLiteral("&Título Receber"));
    EXPECT_EQ(detalhes->b_imprime->Caption(), QStringLiteral("&Pedido"));
}

TEST_F(DevolucaoDetalhes, FromTheHistoryScreenTheTitleOpensReadOnly) {
    historico.titulo = 997401;
    detalhes->titulo_historico = 1;
    detalhes->Show();
    QVariant mostrado;
    bool somenteSair = false;
    seam.OnShowModal([&](QWidget& janela) {
        auto& editor = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
        mostrado = editor.DS_Titulo_Receber.GetDataSet()->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
        somenteSair = editor.B_Sair->Enabled() && !editor.Novo1->Visible() && !editor.Grava1->Visible();
        return int(ui::mrCancel);
    });
    detalhes->b_detalhe->Click();
    EXPECT_EQ(mostrado.toInt(), 997401);
    EXPECT_TRUE(somenteSair);
    EXPECT_EQ(aprovacao.mostrou, 0);
    EXPECT_TRUE(seam.Texts().isEmpty());
}

TEST_F(DevolucaoDetalhes, ATitleLinkedToTwoOrdersIsRefused) {
    base.exec(QStringLiteral(
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)"
        "  values (997431, 19744, 1, 26501);"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
        "  sequencial_pedido) values (997431, 997401, 997431);"));
    EXPECT_THROW(detalhes->AbreDetalhes(997401), db::EDatabaseError);
    // Two links of one order (two of its invoices) are one order.
    base.exec(QStringLiteral("update orbex_fin.relacionamento_titulo_receber set sequencial_pedido = 997401"
                             " where id_relacionamento_titulo_receb = 997431"));
    detalhes->AbreDetalhes(997401);
    EXPECT_EQ(detalhes->Q_Detalhes.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(), 997401);
}

}  // namespace
