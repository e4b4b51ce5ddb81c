// The goods-return wizard walked through the stand-in goods-return screen on the demo
// plant (db/demo/99_devolucao_mercadoria.sql), headless through the scripted seam.
//
// Scenario map: order 997651 of company 1 (customer 26501, supplier 997651, invoice
// 997651, open title 997651) has items of products 997651 (30) and 997652 (12); order
// 997652 of the same customer and representative has the open title 997652 (the rebate
// order of a return credited on another sale); order 997653 is of the bonus category
// 997651 (operation 'B'). Reason 997401 exists, 997499 does not. Company 1's return
// instructions: partial 11, integral 10, classification 15, other sale 13, bonus 4.

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "host/DevolucaoMercadoria.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/PedidoDevolucaoConsulta.h"
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"
#include "src/outgoing/U_DevolucaoExportacaoProdutosManual.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "src/outgoing/U_MotivoDevolucao.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/receivables/DevolucaoAssistenteRegras.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_Instrucao_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/receivables/TituloReceberTeste.h"
#include "tests/support/InjecaoFalha.h"

namespace {

// ---- Rules without a window ----------------------------------------------------------------

TEST(DevolucaoAssistenteRegras, TipoDaDevolucaoPorTipoEQuebraDePeso) {
    struct Caso {
        int tipo;
        bool quebra;
        const char* codigo;
    };
    const Caso casos[] = {{0, false, "D"}, {1, false, "R"}, {2, false, "D"}, {3, false, "B"}, {4, false, "B"}, {5, false, "D"},
                          {6, false, "D"}, {7, false, "D"}, {8, false, "O"}, {1, true, "Q"},  {8, true, "Q"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(receivables::TipoDevolucaoCodigo(c.tipo, c.quebra), QString::fromLatin1(c.codigo));
    }
}

TEST(DevolucaoAssistenteRegras, InstrucaoPresetadaPorTipo) {
    struct Caso {
        int tipo;
        int extensao;
        bool quebra;
        const char* abatimento;  // pages 1, 5, 9
        const char* integral;    // page 2
    };
    const Caso casos[] = {
        {0, 0, false, "CODIGO_INSTRUCAO_PARCIAL", "CODIGO_INSTRUCAO_PARCIAL"},
        {0, 1, false, "CODIGO_INSTRUCAO_INTEGRAL", "CODIGO_INSTRUCAO_INTEGRAL"},
        {0, 1, true, "CLASSIFICACAO_SEM_ENVIO", "CODIGO_INSTRUCAO_INTEGRAL"},
        {1, 0, false, "CODIGO_INSTRUCAO_PARCIAL", "CODIGO_INSTRUCAO_PARCIAL"},
        {1, 1, true, "CODIGO_INSTRUCAO_INTEGRAL", "CODIGO_INSTRUCAO_INTEGRAL"},
        {3, 0, false, "CODIGO_BONIFICACAO", ""},
        {4, 1, false, "CODIGO_BONIFICACAO", ""},
        {6, 0, false, "CLASSIFICACAO_SEM_ENVIO", ""},
        {8, 0, false, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO", ""},
        {2, 0, false, "", ""},
        {5, 1, false, "", ""},
        {7, 0, false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.tipo).arg(c.extensao).arg(c.quebra).toStdString());
        EXPECT_EQ(receivables::ColunaInstrucaoDevolucao(c.tipo, c.extensao, c.quebra), QString::fromLatin1(c.abatimento));
        EXPECT_EQ(receivables::ColunaInstrucaoIntegral(c.tipo, c.extensao), QString::fromLatin1(c.integral));
    }
}

// ---- The wizard on the demo plant ------------------------------------------------------------

const QString kPerguntaGravar = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// What the user completes on the return's payable title before saving it.
void preencheTituloPagar(TF_Titulo_Pagar_Detalhe& d) {
    db::Query& t = *d.MainTable;
    t.FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("DEV-19765"));
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDate(QDate::currentDate().addDays(10));
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(QDate::currentDate().addDays(10));
}

class DevolucaoAssistente : public testsupport::TituloReceberTeste {
protected:
    void SetUp() override {
        TituloReceberTeste::SetUp();
        devolucao = ui::Create<TF_DevolucaoMercadoria>(nullptr);
        ASSERT_TRUE(devolucao->CarregaPedido(997651));
    }
    void TearDown() override {
        if (assistente != nullptr) assistente->Free();
        devolucao->Free();
        TituloReceberTeste::TearDown();
    }

    // The wizard shown for the return of that kind, as the screen starts it.
    TF_DevolucaoMercadoriaAssistente& abre(int tipo, int extensao = 0, bool quebra = false) {
        devolucao->AdrockRadioGroup1->SetItemIndex(tipo);
        devolucao->AdrockRadioGroup2->SetItemIndex(extensao);
        devolucao->CheckBox1->SetChecked(quebra);
        devolucao->Q_ParametrosDevolucao.Close();
        devolucao->Q_ParametrosDevolucao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        devolucao->Q_ParametrosDevolucao.Open();
        assistente = ui::Create<TF_DevolucaoMercadoriaAssistente>(devolucao);
        F_DevolucaoMercadoriaAssistente = assistente;
        assistente->Show();
        return *assistente;
    }
    // The reason typed and left on page 6; false when the check refused it.
    bool motivo(double codigo) {
        assistente->Edit_Motivo->SetValue(codigo);
        try {
            assistente->Edit_MotivoExit(assistente->Edit_Motivo);
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    // Page 6 to page 0 with a valid reason, and the registration answered Yes.
    void registra() {
        ASSERT_TRUE(motivo(997401));
        assistente->B_Avancar[6]->Click();
        ASSERT_EQ(assistente->PaginaAtual(), 0);
        assistente->B_AtualizaPedido->Click();
    }
    QString item(qint64 item) const {
        return valor(QStringLiteral("select coalesce(quantidade_devolvida, 0)::numeric(15,3) || '|' || coalesce(desconto, 0)::numeric(15,2) || '|' ||"
                                    " coalesce(tipo_devolucao, '-') || '|' || coalesce(codigo_motivo_devolucao, 0)"
                                    " from orbex_ven.item_pedido where sequencial_item_pedido = %1")
                         .arg(item))
            .toString();
    }
    void descontos(double primeiro, double segundo) {
        db::MemTable& itens = devolucao->mtWorkItemPedido;
        itens.First();
        itens.Edit();
        itens.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(primeiro);
        itens.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(6);
        itens.Post();
        itens.Next();
        itens.Edit();
        itens.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(segundo);
        itens.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2.5);
        itens.Post();
    }

    TF_DevolucaoMercadoria* devolucao = nullptr;
    TF_DevolucaoMercadoriaAssistente* assistente = nullptr;
};

TEST_F(DevolucaoAssistente, AbreNaPaginaDoTipo) {
    struct Caso {
        int tipo;
        int pagina;
    };
    for (const Caso& c : {Caso{0, 6}, Caso{1, 6}, Caso{2, 5}, Caso{5, 6}, Caso{8, 6}}) {
        SCOPED_TRACE(c.tipo);
        TF_DevolucaoMercadoriaAssistente& a = abre(c.tipo);
        EXPECT_EQ(a.PaginaAtual(), c.pagina);
        EXPECT_EQ(devolucao->AssistenteExecutando(), 1);
        EXPECT_FALSE(a.B_Voltar[0]->Enabled());
        EXPECT_DOUBLE_EQ(a.sequencial_pedido_abatimento, 0);
        EXPECT_FALSE(a.atualiza_item);
        if (c.pagina == 5) {
            EXPECT_FALSE(a.B_Voltar[5]->Enabled());
            EXPECT_FALSE(a.B_Concluir[5]->Enabled());
        } else {
            EXPECT_FALSE(a.B_Avancar[6]->Enabled());
        }
        assistente->Free();
        assistente = nullptr;
    }
}

TEST_F(DevolucaoAssistente, MotivoZeroOuInexistenteSegueNaPaginaSeis) {
    TF_DevolucaoMercadoriaAssistente& a = abre(0);
    for (double codigo : {0.0, 997499.0}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(motivo(codigo));
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("É necessário informar o motivo da Devolução! "));
        EXPECT_FALSE(a.B_Avancar[6]->Enabled());
    }
    EXPECT_TRUE(motivo(997401));
    EXPECT_EQ(a.Lb_DescricaoMotivo->Caption(), QStringLiteral("Produto avariado no transporte"));
    EXPECT_TRUE(a.B_Avancar[6]->Enabled());
}

TEST_F(DevolucaoAssistente, AvancarDoMotivoPorTipo) {
    struct Caso {
        int tipo;
        int pagina;  // 6: nothing happens
    };
    for (const Caso& c : {Caso{0, 0}, Caso{1, 0}, Caso{4, 0}, Caso{7, 0}, Caso{8, 10}, Caso{5, 6}}) {
        SCOPED_TRACE(c.tipo);
        TF_DevolucaoMercadoriaAssistente& a = abre(c.tipo);
        ASSERT_TRUE(motivo(997401));
        a.B_Avancar[6]->Click();
        EXPECT_EQ(a.PaginaAtual(), c.pagina);
        if (c.pagina == 10) {
            EXPECT_FALSE(a.B_Avancar[10]->Enabled());
        }
        assistente->Free();
        assistente = nullptr;
    }
}

// A partial return of 6 and 2,5: one return row, both items updated, the screen told the
// return's id; the way forward opens and the registration closes.
TEST_F(DevolucaoAssistente, RegistroGravaDevolucaoEItensNumaTransacao) {
    descontos(155.40, 78.75);
    TF_DevolucaoMercadoriaAssistente& a = abre(0);
    registra();
    EXPECT_EQ(seam.Texts().mid(seam.Texts().size() - 2),
              (QStringList{QStringLiteral("Confirma atualização do pedido? "), QStringLiteral("Processamento Concluído!")}));
    const qint64 id = conta(QStringLiteral("select max(id_devolucao_pedido) from orbex_ven.devolucao_pedido where sequencial_pedido = 997651"));
    EXPECT_EQ(valor(QStringLiteral("select sequencial_pedido || '|' || sequencial_nota_saida || '|' || codigo_motivo_devolucao || '|' ||"
                                   " tipo_devolucao || '|' || coalesce(sequencial_pedido_abatimento::text, 'nulo')"
                                   " from orbex_ven.devolucao_pedido where id_devolucao_pedido = %1")
                      .arg(id))
                  .toString(),
              QStringLiteral("997651|997651|997401|D|nulo"));
    EXPECT_EQ(item(997651), QStringLiteral("6.000|155.40|D|997401"));
    EXPECT_EQ(item(997652), QStringLiteral("2.500|78.75|D|997401"));
    EXPECT_DOUBLE_EQ(devolucao->IdDevolucao(), static_cast<double>(id));
    EXPECT_TRUE(a.atualiza_item);
    EXPECT_EQ(a.tipo_devolucao, QStringLiteral("D"));
    EXPECT_TRUE(a.B_Avancar[0]->Enabled());
    EXPECT_FALSE(a.B_Voltar[0]->Enabled());
    EXPECT_FALSE(a.B_AtualizaPedido->Enabled());
}

// The second item's update fails in the database: neither the return nor the first
// item's update stays, the message is shown, and the buttons are those of a return not
// registered.
TEST_F(DevolucaoAssistente, FalhaNoSegundoItemDesfazTudo) {
    descontos(155.40, 78.75);
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_ven.item_pedido"), QStringLiteral("before update"), testsupport::Falha::Erro,
                             QStringLiteral("NEW.sequencial_item_pedido = 997652"));
    TF_DevolucaoMercadoriaAssistente& a = abre(0);
    registra();
    EXPECT_TRUE(seam.Texts().last().contains(QStringLiteral("falha injetada"))) << seam.Texts().last().toStdString();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido where sequencial_pedido = 997651")), 0);
    EXPECT_EQ(item(997651), QStringLiteral("0.000|0.00|-|0"));
    EXPECT_DOUBLE_EQ(devolucao->IdDevolucao(), 0);
    EXPECT_FALSE(a.atualiza_item);
    EXPECT_FALSE(a.B_Avancar[0]->Enabled());
    EXPECT_TRUE(a.B_Voltar[0]->Enabled());
    EXPECT_TRUE(a.B_AtualizaPedido->Enabled());

    // Once the fault is gone the same return registers.
    testsupport::RetiraFalhas(banco);
    a.B_AtualizaPedido->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido where sequencial_pedido = 997651")), 1);
    EXPECT_EQ(item(997652), QStringLiteral("2.500|78.75|D|997401"));
}

TEST_F(DevolucaoAssistente, RegistroRecusadoNaoGravaNada) {
    abre(0);
    ASSERT_TRUE(motivo(997401));
    assistente->B_Avancar[6]->Click();
    seam.AnswerMessage(ui::mrNo);
    assistente->B_AtualizaPedido->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido where sequencial_pedido = 997651")), 0);
    EXPECT_TRUE(assistente->B_AtualizaPedido->Enabled());
    EXPECT_FALSE(assistente->B_Avancar[0]->Enabled());
}

// Kind 8 takes the rebate order of page 10 (an order of the same customer and
// representative with an open title) into the return and into every item update.
TEST_F(DevolucaoAssistente, AbatimentoOutraVendaLevaOPedidoDaPaginaDez) {
    TF_DevolucaoMercadoriaAssistente& a = abre(8);
    ASSERT_TRUE(motivo(997401));
    a.B_Avancar[6]->Click();
    ASSERT_EQ(a.PaginaAtual(), 10);
    // Order 997653 has a title too, but the order typed must also pass the search's
    // conditions: a number of no order keeps the way closed.
    a.Edit_PedidoAbatimento->SetValue(997699);
    a.Edit_PedidoAbatimentoExit(a.Edit_PedidoAbatimento);
    EXPECT_FALSE(a.B_Avancar[10]->Enabled());
    a.Edit_PedidoAbatimento->SetValue(997652);
    a.Edit_PedidoAbatimentoExit(a.Edit_PedidoAbatimento);
    EXPECT_TRUE(a.B_Avancar[10]->Enabled());
    EXPECT_DOUBLE_EQ(a.sequencial_pedido_abatimento, 997652);
    a.B_Avancar[10]->Click();
    a.B_AtualizaPedido->Click();
    EXPECT_EQ(valor(QStringLiteral("select tipo_devolucao || '|' || sequencial_pedido_abatimento from orbex_ven.devolucao_pedido"
                                   " where sequencial_pedido = 997651"))
                  .toString(),
              QStringLiteral("O|997652"));
    a.B_Avancar[0]->Click();
    EXPECT_EQ(a.PaginaAtual(), 5);
    EXPECT_FALSE(a.B_Concluir[5]->Enabled());

    // The instruction lists the rebate order's titles with the other-sale code.
    quandoMostrar<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& t) {
        EXPECT_TRUE(t.devolucao);
        EXPECT_EQ(t.Q_Titulo.RecordCount(), 1);
        EXPECT_EQ(t.Q_Titulo.FieldByName(QStringLiteral("Chave")).AsInteger(), 997652);
        EXPECT_EQ(t.Edit_Instrucao->Text(), QStringLiteral("13"));
        EXPECT_EQ(t.Label_Instrucao->Caption(), QStringLiteral("DEVOLUÇÃO PARCIAL DEPÓSITO"));
        EXPECT_FALSE(t.B_SelecionarTodos->Enabled());
        EXPECT_DOUBLE_EQ(t.contextoDevolucao.idDevolucao, devolucao->IdDevolucao());
        return static_cast<int>(ui::mrCancel);
    });
    a.B_Instrucao[5]->Click();
    EXPECT_EQ(seam.shownForms.back(), QStringLiteral("F_Instrucao_Titulo"));
    EXPECT_TRUE(a.B_Concluir[5]->Enabled());
    a.B_Concluir[5]->Click();
    EXPECT_TRUE(devolucao->Concluido());
    EXPECT_FALSE(a.Visible());
}

TEST_F(DevolucaoAssistente, QuebraDePesoETipoSemAbatimentoPassamNulo) {
    abre(1, 0, true);
    registra();
    EXPECT_EQ(valor(QStringLiteral("select tipo_devolucao || '|' || coalesce(sequencial_pedido_abatimento::text, 'nulo')"
                                   " from orbex_ven.devolucao_pedido where sequencial_pedido = 997651"))
                  .toString(),
              QStringLiteral("Q|nulo"));
    EXPECT_EQ(item(997651).section(QLatin1Char('|'), 2, 2), QStringLiteral("Q"));
}

// The rebate instruction of a partial return and the full-return instruction of a weight
// break: the order's title, the preset code of each page, and the buttons afterwards.
TEST_F(DevolucaoAssistente, InstrucoesPresetamOCodigoDaPagina) {
    TF_DevolucaoMercadoriaAssistente& a = abre(0, 1, true);
    registra();
    a.B_Avancar[0]->Click();
    ASSERT_EQ(a.PaginaAtual(), 1);
    EXPECT_FALSE(a.B_Concluir[1]->Enabled());
    QString codigo;
    quandoMostrar<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& t) {
        codigo = t.Edit_Instrucao->Text() + QLatin1Char('|') + t.Label_Instrucao->Caption();
        EXPECT_TRUE(t.Q_Titulo.Locate(QStringLiteral("Chave"), 997651));
        EXPECT_FALSE(t.ComboBox_Campo->Enabled());
        EXPECT_FALSE(t.B_Pesquisar->Enabled());
        return static_cast<int>(ui::mrCancel);
    });
    a.B_Instrucao[1]->Click();
    EXPECT_EQ(codigo, QStringLiteral("15|CLASSIFICAÇÃO SEM ENVIO"));
    EXPECT_TRUE(a.B_Concluir[1]->Enabled());
    EXPECT_FALSE(a.B_Voltar[1]->Enabled());

    quandoMostrar<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& t) {
        codigo = t.Edit_Instrucao->Text() + QLatin1Char('|') + t.Label_Instrucao->Caption();
        EXPECT_TRUE(t.B_SelecionarTodos->Enabled());
        return static_cast<int>(ui::mrCancel);
    });
    a.B_Instrucao[2]->Click();
    EXPECT_EQ(codigo, QStringLiteral("10|DEVOLUÇÃO INTEGRAL"));
    EXPECT_FALSE(a.B_Voltar[2]->Enabled());
    EXPECT_TRUE(a.B_Avancar[2]->Enabled());
}

// The write-off of page 3 opens on the customer's titles, its filters locked.
TEST_F(DevolucaoAssistente, BaixaAbreNoClienteComFiltrosTravados) {
    TF_DevolucaoMercadoriaAssistente& a = abre(0, 1);
    a.MostraPagina(3);
    quandoMostrar<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& r) {
        EXPECT_TRUE(r.devolucao);
        EXPECT_TRUE(r.devolucao_integral);
        EXPECT_EQ(r.Edit_Codigo->Value(), 26501);
        EXPECT_EQ(r.Label_Nome->Caption(), QStringLiteral("Cláudio Roberto Lemes"));
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{r.DBLookupComboBox_Local, r.DBLookupComboBox_Empresa, r.DataBase,
                                                                    r.ComboBox1, r.Edit_Codigo, r.Edit_Mes, r.B_Codigo})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        r.B_ExecutaClick(nullptr);
        EXPECT_TRUE(r.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 997651));
        return static_cast<int>(ui::mrCancel);
    });
    a.B_BaixaTitulo->Click();
    EXPECT_EQ(seam.shownForms.back(), QStringLiteral("F_Recebimento_Titulo"));
    EXPECT_TRUE(a.B_Concluir[3]->Enabled());
    EXPECT_FALSE(a.B_Voltar[3]->Enabled());
}

// The bonus return of a bonus-category order ends at the registration; of another
// category it goes through the instruction to the receivable title, whose detail sees
// the wizard raising it.
TEST_F(DevolucaoAssistente, RetornoDeBonificacaoPorCategoria) {
    ASSERT_TRUE(devolucao->CarregaPedido(997653));
    TF_DevolucaoMercadoriaAssistente& bonus = abre(4);
    registra();
    bonus.B_Avancar[0]->Click();
    EXPECT_TRUE(devolucao->Concluido());
    EXPECT_FALSE(bonus.Visible());
    assistente->Free();
    assistente = nullptr;

    ASSERT_TRUE(devolucao->CarregaPedido(997651));
    devolucao->SetConcluido(false);
    TF_DevolucaoMercadoriaAssistente& a = abre(4);
    registra();
    a.B_Avancar[0]->Click();
    ASSERT_EQ(a.PaginaAtual(), 1);
    EXPECT_EQ(a.B_Concluir[1]->Caption(), QStringLiteral("&Avançar >"));
    quandoMostrar<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& t) {
        EXPECT_EQ(t.Edit_Instrucao->Text(), QStringLiteral("4"));
        return static_cast<int>(ui::mrCancel);
    });
    a.B_Instrucao[1]->Click();
    ASSERT_TRUE(a.B_Concluir[1]->Enabled());
    a.B_Concluir[1]->Click();
    ASSERT_EQ(a.PaginaAtual(), 7) << a.B_Concluir[1]->Caption().toStdString() << " " << seam.Texts().join('|').toStdString();
    EXPECT_FALSE(a.B_Concluir[7]->Enabled());
    bool vistoPeloDetalhe = false;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe&) {
        vistoPeloDetalhe = F_DevolucaoMercadoriaAssistente == &a && a.titulo_devolucao;
        seam.AnswerMessage(ui::mrNo);  // leaving the new title unsaved
        return static_cast<int>(ui::mrCancel);
    });
    a.B_TituloReceber->Click();
    EXPECT_TRUE(vistoPeloDetalhe);
    EXPECT_FALSE(a.titulo_devolucao);
    EXPECT_EQ(F_DevolucaoMercadoriaAssistente, &a);
    EXPECT_TRUE(a.B_Concluir[7]->Enabled());
    a.B_Concluir[7]->Click();
    EXPECT_TRUE(devolucao->Concluido());
}

// Kind 7: the payable title for the return value, presets in the detail; closed unsaved
// it leaves no link and the step stays repeatable; saved, the link row names it and the
// button concludes.
TEST_F(DevolucaoAssistente, TituloPagarDaDevolucaoELigacao) {
    TF_DevolucaoMercadoriaAssistente& a = abre(7);
    registra();
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& t = *d.MainTable;
        EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(), 997651);
        EXPECT_EQ(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString(), QStringLiteral("Cláudio Roberto Lemes"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR")).AsFloat(), devolucao->ValorDevolucao());
        EXPECT_FALSE(d.b_parcela->Enabled());
        seam.AnswerMessage(ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return static_cast<int>(ui::mrCancel);
    });
    a.B_Avancar[0]->Click();
    // The presets are unsaved changes: closing asks.
    EXPECT_EQ(seam.Texts().count(kPerguntaGravar), 1);
    EXPECT_DOUBLE_EQ(a.gerou_titulo, 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_pagar")), 0);
    EXPECT_EQ(a.B_Avancar[0]->Caption(), QStringLiteral("&Avançar"));
    EXPECT_TRUE(a.B_Cancelar[0]->Enabled());
    // Registered already: the registration stays closed.
    EXPECT_FALSE(a.B_AtualizaPedido->Enabled());

    const qint64 antes = conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar"));
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        preencheTituloPagar(d);
        d.B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    a.B_Avancar[0]->Click();
    // Saved, the detail closes without asking again.
    EXPECT_EQ(seam.Texts().count(kPerguntaGravar), 1) << seam.Texts().join('|').toStdString();
    EXPECT_EQ(seam.PendingAnswers(), 0);
    ASSERT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")), antes + 1);
    const qint64 titulo = conta(QStringLiteral("select max(sequencial_titulo_pagar) from orbex_fin.titulo_pagar"));
    EXPECT_DOUBLE_EQ(a.gerou_titulo, static_cast<double>(titulo));
    EXPECT_EQ(valor(QStringLiteral("select id_devolucao_pedido || '|' || sequencial_titulo_pagar from orbex_ven.devolucao_pedido_pagar")).toString(),
              QStringLiteral("%1|%2").arg(static_cast<qint64>(devolucao->IdDevolucao())).arg(titulo));
    EXPECT_EQ(a.B_Avancar[0]->Caption(), QStringLiteral("&Concluir"));
    EXPECT_FALSE(a.B_Cancelar[0]->Enabled());
    a.B_Avancar[0]->Click();
    EXPECT_TRUE(devolucao->Concluido());
}

// Kind 6 raises its payable title from page 9 (the instruction closes there first);
// kind 1 from page 11, whose button then concludes and tells the screen the wizard ended.
TEST_F(DevolucaoAssistente, TituloPagarDasPaginasNoveEOnze) {
    auto salva = [](TF_Titulo_Pagar_Detalhe& d) {
        preencheTituloPagar(d);
        d.B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    };
    TF_DevolucaoMercadoriaAssistente& classificacao = abre(6);
    registra();
    classificacao.B_Avancar[0]->Click();
    ASSERT_EQ(classificacao.PaginaAtual(), 9);
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe&) {
        seam.AnswerMessage(ui::mrNo);
        return static_cast<int>(ui::mrCancel);
    });
    classificacao.B_TituloPagar->Click();
    EXPECT_FALSE(classificacao.B_Instrucao[9]->Enabled());
    EXPECT_TRUE(classificacao.B_Voltar[9]->Enabled());
    EXPECT_TRUE(classificacao.B_Concluir[9]->Enabled());
    EXPECT_TRUE(classificacao.B_Cancelar[0]->Enabled());
    quandoMostrar<TF_Titulo_Pagar_Detalhe>(salva);
    classificacao.B_TituloPagar->Click();
    EXPECT_NE(classificacao.gerou_titulo, 0);
    EXPECT_FALSE(classificacao.B_Voltar[9]->Enabled());
    EXPECT_FALSE(classificacao.B_Cancelar[0]->Enabled());
    EXPECT_FALSE(classificacao.B_AtualizaPedido->Enabled());
    assistente->Free();
    assistente = nullptr;

    TF_DevolucaoMercadoriaAssistente& a = abre(1);
    a.MostraPagina(11);
    a.cxRadioGroup1->SetItemIndex(1);
    quandoMostrar<TF_Titulo_Pagar_Detalhe>(salva);
    a.B_Avancar[11]->Click();
    EXPECT_EQ(a.B_Avancar[11]->Caption(), QStringLiteral("&Concluir"));
    EXPECT_FALSE(a.B_Voltar[11]->Enabled());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_pagar")), 2);
    EXPECT_EQ(devolucao->AssistenteExecutando(), 1);
    a.B_Avancar[11]->Click();
    EXPECT_TRUE(devolucao->Concluido());
    EXPECT_EQ(devolucao->AssistenteExecutando(), 0);
    // Neither save asked again when its detail closed.
    EXPECT_EQ(seam.Texts().count(kPerguntaGravar), 1);
}

// Closing the return's payable detail asks only for what no save stored: after the
// closing save, or after the save a child row makes (the title stays in edit), nothing;
// after a change made since, the question, and No keeps the stored title as it was.
TEST_F(DevolucaoAssistente, TituloPagarFechadoDepoisDeGravadoNaoPergunta) {
    struct Caso {
        const char* nome;
        bool gravaAoFechar;     // "&Grava" (saves and closes) or the save of a child row
        bool alteraDepois;      // a field changed after the child row's save
        int perguntas;
    };
    const Caso casos[] = {
        {"grava e fecha", true, false, 0},
        {"gravado por um filho, fechado", false, false, 0},
        {"gravado por um filho, alterado, fechado", false, true, 1},
    };
    TF_DevolucaoMercadoriaAssistente& a = abre(6);
    registra();
    a.B_Avancar[0]->Click();
    ASSERT_EQ(a.PaginaAtual(), 9);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qsizetype antes = seam.Texts().count(kPerguntaGravar);
        quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            preencheTituloPagar(d);
            if (c.gravaAoFechar) {
                d.B_Grava->Click();
                return static_cast<int>(ui::mrNone);
            }
            d.Gravar(*d.MainTable);
            if (c.alteraDepois) {
                d.MainTable->FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("DEV-ALTERADO"));
                seam.AnswerMessage(ui::mrNo);
            }
            return static_cast<int>(ui::mrCancel);
        });
        a.B_TituloPagarClick(a.B_TituloPagar);
        EXPECT_EQ(seam.Texts().count(kPerguntaGravar) - antes, c.perguntas) << seam.Texts().join('|').toStdString();
        EXPECT_EQ(seam.PendingAnswers(), 0);
        EXPECT_FALSE(seam.Texts().join('|').contains(QStringLiteral("outro usuário")));
        // Stored by whichever save, the title is linked and keeps the number it was saved with.
        EXPECT_NE(a.gerou_titulo, 0);
        EXPECT_EQ(valor(QStringLiteral("select t.numero_titulo from orbex_fin.titulo_pagar t"
                                       " join orbex_ven.devolucao_pedido_pagar l on l.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
                                       " where t.sequencial_titulo_pagar = %1")
                            .arg(static_cast<qint64>(a.gerou_titulo)))
                      .toString(),
                  QStringLiteral("DEV-19765"));
    }
}

// The link row is written in the transaction of the title's save: refused, it takes the
// title with it and the refusal is shown; the detail stays open on the title, whose
// next save stores both.
TEST_F(DevolucaoAssistente, TituloPagarRecusadoNaLigacaoNaoGravaNemOTitulo) {
    TF_DevolucaoMercadoriaAssistente& a = abre(7);
    registra();
    const qint64 titulos = conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar"));
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_ven.devolucao_pedido_pagar"), QStringLiteral("before insert"));
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        preencheTituloPagar(d);
        const QString chave = d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
        EXPECT_FALSE(ui::Guard([&] { d.B_Grava->Click(); }));
        EXPECT_TRUE(seam.Texts().last().contains(QStringLiteral("falha injetada"))) << seam.Texts().join('|').toStdString();
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")), titulos);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_pagar")), 0);
        EXPECT_TRUE(forms::EmEdicao(*d.MainTable));
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString(), chave);
        testsupport::RetiraFalhas(banco);
        d.B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    a.B_Avancar[0]->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")), titulos + 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_pagar l"
                                   " join orbex_fin.titulo_pagar t on t.sequencial_titulo_pagar = l.sequencial_titulo_pagar"
                                   " where t.numero_titulo = 'DEV-19765'")),
              1);
    EXPECT_NE(a.gerou_titulo, 0);
    EXPECT_EQ(a.B_Avancar[0]->Caption(), QStringLiteral("&Concluir"));
}

// A refusal that nobody fixes: the detail closed unsaved leaves neither row, and the
// payable step stays repeatable.
TEST_F(DevolucaoAssistente, TituloPagarRecusadoEFechadoDeixaOPassoRepetivel) {
    TF_DevolucaoMercadoriaAssistente& a = abre(7);
    registra();
    const qint64 titulos = conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar"));
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_ven.devolucao_pedido_pagar"), QStringLiteral("before insert"));
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        preencheTituloPagar(d);
        EXPECT_FALSE(ui::Guard([&] { d.B_Grava->Click(); }));
        seam.AnswerMessage(ui::mrNo);  // the refused title is still an unsaved change
        return static_cast<int>(ui::mrCancel);
    });
    a.B_Avancar[0]->Click();
    EXPECT_TRUE(seam.Texts().join('|').contains(QStringLiteral("falha injetada")));
    EXPECT_EQ(seam.Texts().count(kPerguntaGravar), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")), titulos);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_pagar")), 0);
    EXPECT_DOUBLE_EQ(a.gerou_titulo, 0);
    EXPECT_EQ(a.B_Avancar[0]->Caption(), QStringLiteral("&Avançar"));
    EXPECT_TRUE(a.B_Cancelar[0]->Enabled());
}

// "Cancelar" on every page but 6 asks first; Yes (and page 6 without a question) takes
// the returned items off the screen and ends the wizard as not completed.
TEST_F(DevolucaoAssistente, CancelarDeCadaPagina) {
    for (int pagina = 0; pagina < TF_DevolucaoMercadoriaAssistente::kPaginas; ++pagina) {
        SCOPED_TRACE(pagina);
        ASSERT_TRUE(devolucao->CarregaPedido(997651));
        devolucao->SetConcluido(true);
        TF_DevolucaoMercadoriaAssistente& a = abre(0);
        a.MostraPagina(pagina);
        seam.messages.clear();
        if (pagina != 6) {
            seam.AnswerMessage(ui::mrNo);
            a.B_Cancelar[pagina]->Click();
            EXPECT_TRUE(a.Visible());
            EXPECT_EQ(devolucao->mtWorkItemPedido.RecordCount(), 2);
        }
        a.B_Cancelar[pagina]->Click();
        EXPECT_EQ(seam.Texts().size(), pagina != 6 ? 2 : 0);
        if (pagina != 6) {
            EXPECT_EQ(seam.Texts().last(), QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "));
        }
        EXPECT_FALSE(a.Visible());
        EXPECT_TRUE(devolucao->mtWorkItemPedido.IsEmpty());
        EXPECT_FALSE(devolucao->Concluido());
        assistente->Free();
        assistente = nullptr;
    }
}

// The shipped boxes of page 8: the transfer in goods-return mode for a partial return,
// the manual export only under "METODO_E".
TEST_F(DevolucaoAssistente, CaixasExpedidasEExportacaoManual) {
    TF_DevolucaoMercadoriaAssistente& a = abre(1);
    a.pedido = 997652;
    a.MostraPagina(4);
    a.B_Avancar[4]->Click();
    ASSERT_EQ(a.PaginaAtual(), 8);
    EXPECT_FALSE(a.B_ExportacaoManual->isVisibleTo(&a));
    bool modoDevolucao = false;
    quandoMostrar<TF_ExportacaoProdutosExpedidos>([&](TF_ExportacaoProdutosExpedidos& t) {
        modoDevolucao = t.executandoDevolucao && t.nedtPedOrigem->Value() == 997651 && t.nedtPedDestino->Value() == 997652;
        return static_cast<int>(ui::mrCancel);
    });
    a.B_ExportacaoExpedidos->Click();
    EXPECT_TRUE(modoDevolucao);

    banco.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = 'METODO_E'"));
    a.MostraPagina(4);
    a.B_Avancar[4]->Click();
    EXPECT_TRUE(a.B_ExportacaoManual->isVisibleTo(&a));
    quandoMostrar<TF_DevolucaoExportacaoProdutosManual>([](TF_DevolucaoExportacaoProdutosManual&) { return static_cast<int>(ui::mrCancel); });
    a.B_ExportacaoManual->Click();
    EXPECT_EQ(seam.shownForms.back(), QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    a.B_Avancar[8]->Click();
    EXPECT_EQ(a.PaginaAtual(), 11);

    // An integral re-billing moves every box after its question; "No" moves nothing.
    devolucao->AdrockRadioGroup2->SetItemIndex(1);
    const std::size_t mostradas = seam.shownForms.size();
    seam.AnswerMessage(ui::mrNo);
    a.B_ExportacaoExpedidos->Click();
    EXPECT_EQ(seam.Texts().last(),
              QStringLiteral("Deseja exportar todas as caixas do pedido origem (997651) para o pedido destino (997652) gerado?"));
    EXPECT_EQ(seam.shownForms.size(), mostradas);
}

// The order entry of "&Gerar Pedido" edits the wizard's order; whatever happened there,
// the way on opens afterwards.
TEST_F(DevolucaoAssistente, GerarPedidoAbreADigitacaoNoPedidoDoAssistente) {
    TF_DevolucaoMercadoriaAssistente& a = abre(1);
    a.MostraPagina(4);
    InsereClausulaIn(0, 997651);
    db::Query* editado = nullptr;
    quandoMostrar<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& d) {
        editado = d.MainTable;
        seam.AnswerMessage(ui::mrNo);  // leaving the new order unsaved
        return static_cast<int>(ui::mrCancel);
    });
    a.B_GerarPedido->Click();
    EXPECT_EQ(editado, &a.Q_Pedido);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex.clausula_in where chave = 0")), 0);
    EXPECT_TRUE(a.B_Avancar[4]->Enabled());
    EXPECT_FALSE(a.B_Voltar[4]->Enabled());
}

// The whole road from the goods-return screen: a partial return registered, its rebate
// instruction opened, concluded; the screen holds the return and the completion.
TEST_F(DevolucaoAssistente, RoteiroPelaTelaDeDevolucao) {
    devolucao->AdrockRadioGroup1->SetItemIndex(0);
    quandoMostrar<TF_DevolucaoMercadoriaAssistente>([&](TF_DevolucaoMercadoriaAssistente& a) {
        assistente = nullptr;
        EXPECT_EQ(F_DevolucaoMercadoriaAssistente, &a);
        a.Edit_Motivo->SetValue(997403);
        a.Edit_MotivoExit(a.Edit_Motivo);
        a.B_Avancar[6]->Click();
        a.B_AtualizaPedido->Click();
        a.B_Avancar[0]->Click();
        quandoMostrar<TF_Instrucao_Titulo>([](TF_Instrucao_Titulo& t) {
            EXPECT_EQ(t.Edit_Instrucao->Text(), QStringLiteral("11"));
            return static_cast<int>(ui::mrCancel);
        });
        a.B_Instrucao[1]->Click();
        a.B_Concluir[1]->Click();
        return static_cast<int>(ui::mrOk);
    });
    devolucao->B_Assistente->Click();
    EXPECT_TRUE(devolucao->Concluido());
    EXPECT_NE(devolucao->IdDevolucao(), 0);
    EXPECT_EQ(F_DevolucaoMercadoriaAssistente, nullptr);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido where codigo_motivo_devolucao = 997403")), 1);
}

// ---- The joined road: new order, its items and the boxes moved into it ----------------------

// The header of the demo's re-billing agent and client typed in the order entry, and the
// returned products added.
void cabecalhoEItens(TF_DevolucaoDigitacaoPedido& e) {
    for (const auto& [nome, v] : {std::pair{"CODIGO_REPRESENTANTE", 997701.0}, {"CODIGO_ENTIDADE_REPRESENTANTE", 997701.0},
                                  {"CODIGO_CLIENTE", 997702.0}, {"CODIGO_ENTIDADE_CLIENTE", 997702.0},
                                  {"SEQUENCIAL_CATEGORIA_PEDIDO", 997701.0}, {"NUMERO_TABELA", 7701.0},
                                  {"CODIGO_CONDICAO_PAGAMENTO", 997701.0}, {"ID_ESPECIE_COBRANCA", 997701.0}})
        e.MainTable->FieldByName(QString::fromLatin1(nome)).SetAsFloat(v);
    e.b_adicionaClick(e.b_adiciona);
}

// The returned products priced as the user types them (billed without a billing unit,
// they come in without a value), and the order saved.
void precificaEGrava(TF_DevolucaoDigitacaoPedido& e) {
    for (const auto& [produto, preco] : {std::pair{997651, 25.90}, {997652, 31.50}}) {
        EXPECT_TRUE(e.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)) << produto;
        if (!forms::EmEdicao(e.Q_Item_Pedido)) e.Q_Item_Pedido.Edit();
        e.Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(preco);
        e.Q_Item_Pedido.Post();
    }
    e.B_GravaClick(e.B_Grava);
}

const QString kCaixasNoNovo = QStringLiteral(
    "select string_agg(l.numero_caixa || ':' || i.sequencial_produto::bigint, ',' order by l.numero_caixa)"
    " from orbex_ven.item_pedido_lote l join orbex_ven.item_pedido i on i.sequencial_item_pedido = l.sequencial_item_pedido"
    " where i.sequencial_pedido = %1");
const QString kControlesDoNovo = QStringLiteral(
    "select string_agg(numero_caixa || ':' || sequencial_pedido_origem::bigint || '>' || (sequencial_pedido_destino = %1), ','"
    " order by numero_caixa) from orbex_ven.controle_etiqueta where numero_caixa like 'DV97651%'");

// A partial return of order 997651 from the goods-return screen: registered, "&Gerar
// Pedido" types and saves the new order with the returned products (its shipping list
// made at the close), the wizard takes the new order, and page 8's transfer moves the
// returned order's boxes into it with their control rows; the return details' "&Pedido"
// then shows that order for reading. The demo's boxes and prices of the returned order
// (db/demo/99_refaturamento_devolucao.sql).
TEST_F(DevolucaoAssistente, NovoPedidoRecebeOsProdutosEAsCaixasDaDevolucao) {
    TF_DevolucaoMercadoriaAssistente& a = abre(1);
    registra();
    ASSERT_NE(devolucao->IdDevolucao(), 0);
    a.B_Avancar[0]->Click();
    ASSERT_EQ(a.PaginaAtual(), 4);
    quandoMostrar<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& e) {
        cabecalhoEItens(e);
        precificaEGrava(e);
        return static_cast<int>(ui::mrNone);
    });
    a.B_GerarPedido->Click();
    ASSERT_NE(a.pedido, 0) << seam.Texts().join(QLatin1Char('|')).toStdString();
    const qint64 novo = static_cast<qint64>(a.pedido);
    // The returned products, once each, on a new order linked to the return and carried by
    // a shipping list of its own.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(sequencial_produto::bigint || ':' || quantidade::numeric(15,1), ','"
                                   " order by sequencial_produto) from orbex_ven.item_pedido where sequencial_pedido = %1")
                        .arg(novo))
                  .toString(),
              QStringLiteral("997651:30.0,997652:12.0"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_refaturado where sequencial_pedido = %1"
                                   " and id_devolucao_pedido = %2")
                        .arg(novo)
                        .arg(static_cast<qint64>(devolucao->IdDevolucao()))),
              1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido p join orbex_ven.romaneio r"
                                   " on r.sequencial_romaneio = p.sequencial_romaneio where p.sequencial_pedido = %1")
                        .arg(novo)),
              1);
    EXPECT_TRUE(a.B_Avancar[4]->Enabled());

    // Page 8: the transfer in goods-return mode with both orders locked; all boxes by ">>".
    a.B_Avancar[4]->Click();
    ASSERT_EQ(a.PaginaAtual(), 8);
    QStringList vistos;
    quandoMostrar<TF_ExportacaoProdutosExpedidos>([&](TF_ExportacaoProdutosExpedidos& t) {
        // The user leaves both product edits empty ("<Todos>"): both lists load.
        t.Edt_ItemOrigemExit(t.Edt_ItemOrigem);
        t.Edt_ItemDestinoExit(t.Edt_ItemDestino);
        vistos << QString::number(t.Q_Origem.RecordCount()) << QString::number(t.btnTransfereTodos->Enabled());
        seam.AnswerMessage(ui::mrYes);
        t.btnTransfereTodos->Click();
        vistos << QString::number(t.Q_Destino.RecordCount());
        return static_cast<int>(ui::mrOk);
    });
    a.B_ExportacaoExpedidos->Click();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(valor(kCaixasNoNovo.arg(novo)).toString(), QStringLiteral("DV976510001:997651,DV976510002:997651,DV976510003:997652"));
    EXPECT_EQ(valor(kControlesDoNovo.arg(novo)).toString(),
              QStringLiteral("DV976510001:997651>true,DV976510002:997651>true,DV976510003:997651>true"));

    // The return details' "&Pedido" on the new order: read-only, and its close keeps it.
    outgoing::InstalaConsultaPedidoDevolucao();
    QStringList lidos;
    quandoMostrar<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& e) {
        lidos << e.MainTable->FieldByName(QStringLiteral("NOME_FANTASIA_CLIENTE")).AsString()
              << QString::number(e.Q_Item_Pedido.RecordCount()) << QString::number(e.B_Grava->Enabled())
              << QString::number(e.B_Sair->Enabled());
        e.Close();
        return static_cast<int>(ui::mrCancel);
    });
    TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta(nullptr, a.pedido);
    TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta = nullptr;
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("Mercado Bom Preço"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.item_pedido where sequencial_pedido = %1").arg(novo)), 2);
}

// An integral return moves every box into the new order after the wizard's question and
// the transfer's, without showing the transfer.
TEST_F(DevolucaoAssistente, DevolucaoIntegralMoveTodasAsCaixasParaONovoPedido) {
    TF_DevolucaoMercadoriaAssistente& a = abre(1, 1);
    registra();
    a.MostraPagina(4);
    quandoMostrar<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& e) {
        cabecalhoEItens(e);
        precificaEGrava(e);
        return static_cast<int>(ui::mrNone);
    });
    a.B_GerarPedido->Click();
    ASSERT_NE(a.pedido, 0) << seam.Texts().join(QLatin1Char('|')).toStdString();
    a.B_Avancar[4]->Click();
    const std::size_t mostradas = seam.shownForms.size();
    seam.AnswerMessage(ui::mrYes);
    seam.AnswerMessage(ui::mrYes);
    a.B_ExportacaoExpedidos->Click();
    EXPECT_EQ(seam.shownForms.size(), mostradas);
    EXPECT_EQ(seam.Texts().mid(seam.Texts().size() - 2),
              (QStringList{QStringLiteral("Deseja exportar todas as caixas do pedido origem (997651) para o pedido destino (%1) gerado?")
                               .arg(static_cast<qint64>(a.pedido)),
                           QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")}));
    const qint64 novo = static_cast<qint64>(a.pedido);
    EXPECT_EQ(valor(kCaixasNoNovo.arg(novo)).toString(), QStringLiteral("DV976510001:997651,DV976510002:997651,DV976510003:997652"));
    EXPECT_EQ(valor(kControlesDoNovo.arg(novo)).toString(),
              QStringLiteral("DV976510001:997651>true,DV976510002:997651>true,DV976510003:997651>true"));
}

// A new order that the close removes (left with its returned products unpriced) is no
// new order for the wizard: page 8 then has no destination to move boxes to.
TEST_F(DevolucaoAssistente, PedidoExcluidoNoFechamentoNaoFicaComoNovoPedido) {
    TF_DevolucaoMercadoriaAssistente& a = abre(1);
    registra();
    a.MostraPagina(4);
    quandoMostrar<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& e) {
        cabecalhoEItens(e);
        seam.AnswerMessage(ui::mrNo);   // the header's change not saved
        seam.AnswerMessage(ui::mrYes);  // leave with the products unpriced: the order removed
        e.Close();
        return static_cast<int>(ui::mrNone);
    });
    a.B_GerarPedido->Click();
    EXPECT_EQ(a.pedido, 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido > 997730 and sequencial_pedido < 997750")), 0);
    EXPECT_TRUE(a.B_Avancar[4]->Enabled());
}

// ---- Manual export of shipped quantities -------------------------------------------------

class ExportacaoManual : public testsupport::TituloReceberTeste {
protected:
    void TearDown() override {
        if (tela != nullptr) tela->Free();
        TituloReceberTeste::TearDown();
    }
    TF_DevolucaoExportacaoProdutosManual* tela = nullptr;
};

TEST_F(ExportacaoManual, SemPedidoNaChaveZeroAbreVazia) {
    LimpaClausulaIn(0);
    tela = ui::Create<TF_DevolucaoExportacaoProdutosManual>(nullptr);
    tela->Show();
    EXPECT_EQ(tela->Edit_Pedido->Value(), 0);
    EXPECT_FALSE(tela->Q_Item_Pedido.Active());
}

// Editing "Quantidade" writes the same value into the quantity to bill; closing with the
// cell in edit saves that row; the grid adds no row.
TEST_F(ExportacaoManual, QuantidadeDigitadaVaiAoItemETambemAFaturar) {
    LimpaClausulaIn(0);
    InsereClausulaIn(0, 997651);
    tela = ui::Create<TF_DevolucaoExportacaoProdutosManual>(nullptr);
    tela->Show();
    ASSERT_EQ(tela->Edit_Pedido->Value(), 997651);
    EXPECT_EQ(tela->Lb_Cliente->Caption(), QStringLiteral("Cláudio Roberto Lemes"));
    db::Query& itens = tela->Q_Item_Pedido;
    ASSERT_EQ(itens.RecordCount(), 2);
    ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 997651));
    itens.Edit();
    itens.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).SetAsFloat(28);
    itens.FieldByName(QStringLiteral("QUANTIDADE_PESO")).SetAsFloat(331.25);
    itens.Post();
    EXPECT_EQ(valor(QStringLiteral("select quantidade_expedida || '|' || quantidade_peso || '|' || quantidade_faturar"
                                   " from orbex_ven.item_pedido where sequencial_item_pedido = 997651"))
                  .toString(),
              QStringLiteral("28.000|331.250|28.000"));
    itens.Append();
    EXPECT_EQ(itens.State(), db::DataSetState::Browse);
    EXPECT_EQ(itens.RecordCount(), 2);

    ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 997652));
    itens.Edit();
    itens.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).SetAsFloat(11);
    tela->Close();
    EXPECT_EQ(valor(QStringLiteral("select quantidade_expedida || '|' || quantidade_faturar from orbex_ven.item_pedido"
                                   " where sequencial_item_pedido = 997652"))
                  .toString(),
              QStringLiteral("11.000|11.000"));
}

}  // namespace
