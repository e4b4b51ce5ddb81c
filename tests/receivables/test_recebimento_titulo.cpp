// The write-off screen of receivable titles on the demo plant (db/demo/74_baixas_receber.sql,
// 89_liquidacoes_receber.sql), driven headless through the scripted seam.
//
// Company 1, local 1, base date today. Write-off types: 10 cash ("D"), 13 Banco do Brasil
// ("B", account 45871, history 301 with species DEP), 16 conversion ("V"); company 1's
// parameters put the fine in surcharge 1 (account 3402), the interest in surcharge 2
// (3401), the early-payment discount in discount 1 (3501) and the rebate in discount 2
// (3502). Open titles: 74109 (2,000.00, 20 days late, fine 2 %, 1.50 a day), 74110
// (1,500.00, 5 % off up to 10 days ahead, rebate 25.00), 74111 (820.00) and 74112
// (640.00) of client 26501 with 74001 (12,500.00) and 74005. Settled in the last three
// days: 74101 in cash, 74102 and 74103 by movement 74101 (5,000.00), 74104 and 74105 by
// cheque 74101 (150.00), 74106 and 74107 converted (conversion 74102) into 74108.

#include <QDate>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "tests/receivables/TituloReceberTeste.h"
#include "tests/support/InjecaoFalha.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Drives the write-off screen by calling its event handlers as a user's actions would, then checks
// the outcome with direct queries on the database. First-tab tests open the screen, gather titles
// by key or client, choose a type and click write-off; a callback registered beforehand plays the
// user in the detail form that the click shows. Second-tab tests load the settlements, move to one
// row and cancel, trim or modify it. The helpers share one screen pointer, so the screen must
// exist before they are called.
class RecebimentoTitulo : public testsupport::TituloReceberTeste {
protected:
    // The screen is released before the base fixture's teardown, because it was built on what that
    // fixture set up. The null test covers a test that ends before a screen exists.
    void TearDown() override {
        if (tela != nullptr) tela->Free();
        TituloReceberTeste::TearDown();
    }

    // The screen is created without an owner, so its release falls to TearDown or to the test
    // itself. Whatever the screen reads as it opens, such as the operator's rights, has to be in
    // the database before this call.
    void abre() {
        tela = ui::Create<TF_Recebimento_Titulo>(nullptr);
        tela->Show();
    }
    // Setting the value does not search; the exit handler does, so it is called by hand. Repeated
    // calls add titles to the list, and a key that is settled or unknown in this company lets
    // EAbort through to the test.
    void chave(qint64 titulo) {
        tela->Edit_Chave->SetValue(static_cast<double>(titulo));
        tela->Edit_ChaveExit(nullptr);
    }
    // The exit handler looks the code up and decides whether the write-off button is enabled. An
    // unknown code raises EAbort, which the helper leaves to the caller.
    void tipo(const QString& codigo) {
        tela->Edit3->SetText(codigo);
        tela->Edit3Exit(nullptr);
    }
    // Criterion "Cliente", every month.
    void cliente(qint64 codigo) {
        // The criterion comes first because its change handler drops the list gathered under the
        // previous one. The client code is then checked by its exit handler, and the execute click
        // opens the list.
        tela->ComboBox1->SetItemIndex(2);
        tela->ComboBox1Change(nullptr);
        tela->Edit_Codigo->SetValue(static_cast<double>(codigo));
        tela->Edit_CodigoExit(nullptr);
        tela->B_ExecutaClick(nullptr);
    }
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves just this helper, not
    // the calling test, so the streamed key is what tells which title was not in the list.
    void seleciona(std::initializer_list<qint64> titulos) {
        for (qint64 t : titulos) {
            ASSERT_TRUE(tela->Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), t)) << t;
            // The grid marks its current row, so each title has to be located before it can be
            // selected; the marks add up to a multiple selection.
            tela->DBGrid3->SetCurrentRowSelected(true);
        }
    }
    // Turns a refused post, which arrives as EAbort after its message, into false so that a
    // callback can go on and correct the data. Other exceptions, a database error among them, pass
    // through.
    static bool grava(TF_Recebimento_Titulo_Banco_Detalhe& d) {
        try {
            d.B_Grava->Click();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    // The second tab over the last five days, every type.
    void liquidados() {
        tela->PageControl1->SetActivePage(tela->TabSheet2);
        tela->PageControl1Change(nullptr);
        // The demo settlements are at most three days old, so a range from five days ago to today
        // holds them whatever the day of the run.
        tela->DataInicial2->SetDate(QDate::currentDate().addDays(-5));
        tela->DataFinal2->SetDate(QDate::currentDate());
        tela->B_Executa2Click(nullptr);
    }
    // Moves the current row of the settlement list. The detail queries and the buttons follow that
    // row, which is why the tests read them straight after this call.
    bool localiza(const char* coluna, qint64 chaveLinha) {
        return tela->Q_Baixa.Locate(QString::fromLatin1(coluna), chaveLinha);
    }

    // Null while no screen is open. A test that frees the screen itself must set this back to
    // null, or TearDown would free it a second time.
    TF_Recebimento_Titulo* tela = nullptr;
};

// ---------------------------------------------------------------------------------
// First tab: finding titles and the type.

TEST_F(RecebimentoTitulo, ChaveAcumulaTitulosEChaveLiquidadaRecusa) {
    abre();
    EXPECT_EQ(tela->DBLookupComboBox_Local->KeyValue().toInt(), 1);
    // No type has been chosen yet, and gathering titles alone does not enable the button; the type
    // entered further down does.
    EXPECT_FALSE(tela->B_Baixar->Enabled());
    chave(74109);
    chave(74110);
    EXPECT_EQ(tela->Q_Titulo_Aberto.RecordCount(), 2);
    // A settled title is not found by its key.
    EXPECT_THROW(chave(74101), db::EAbort);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"));
    EXPECT_EQ(tela->Q_Titulo_Aberto.RecordCount(), 2);
    // Changing the criterion forgets the gathered titles.
    tela->ComboBox1->SetItemIndex(1);
    tela->ComboBox1Change(nullptr);
    EXPECT_TRUE(tela->clausula_in_titulo.empty());
    EXPECT_FALSE(tela->Q_Titulo_Aberto.Active());
    // A number with quotes and a comment is only a value.
    tela->Edit_Texto->SetText(QStringLiteral("LQ-4109' OR '1'='1' --"));
    // The whole text is compared as one title number and matches none, so the handler aborts as
    // for any unknown number. Were it spliced into the statement, the OR would match other titles
    // and nothing would be thrown.
    EXPECT_THROW(tela->Edit_TextoExit(nullptr), db::EAbort);
    tela->Edit_Texto->SetText(QStringLiteral("LQ-4110"));
    tela->Edit_TextoExit(nullptr);
    ASSERT_EQ(tela->Q_Titulo_Aberto.RecordCount(), 1);
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger(), 74110);

    tipo(QStringLiteral("13"));
    EXPECT_TRUE(tela->B_Baixar->Enabled());
    // The letter of the type selects the path of the write-off: the tests with B go through the
    // bank movement form, those with D through the receipt detail.
    EXPECT_EQ(tela->v_tipo_baixa, QStringLiteral("B"));
    // An unknown type code disables the write-off without a word.
    const int mensagens = static_cast<int>(seam.messages.size());
    EXPECT_THROW(tipo(QStringLiteral("99")), db::EAbort);
    EXPECT_FALSE(tela->B_Baixar->Enabled());
    EXPECT_EQ(static_cast<int>(seam.messages.size()), mensagens);
}

TEST_F(RecebimentoTitulo, PeriodoInvertidoEClienteComMes) {
    abre();
    tela->ComboBox1->SetItemIndex(3);
    tela->ComboBox1Change(nullptr);
    // Today to yesterday is the smallest inverted range. The handler answers with a message
    // instead of an exception and leaves the query closed.
    tela->DataInicial->SetDate(QDate::currentDate());
    tela->DataFinal->SetDate(QDate::currentDate().addDays(-1));
    tela->B_ExecutaClick(nullptr);
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
    EXPECT_FALSE(tela->Q_Titulo_Aberto.Active());

    cliente(26501);
    // The expected number is counted in the database rather than fixed, with the screen's own
    // limits: this client, company 1, not yet settled.
    const qint64 todos = conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where codigo_cliente = 26501 and codigo_empresa_local = 1"
                                              " and data_baixa is null"));
    EXPECT_EQ(tela->Q_Titulo_Aberto.RecordCount(), todos);
    // One month: only the titles due in it.
    const QDate vencimento = valor(QStringLiteral("select data_vencimento from orbex_fin.titulo_receber where sequencial_titulo_receber = 74111"))
                                 .toDateTime()
                                 .date();
    // The month comes from title 74111's own due date, so the test does not depend on the calendar
    // day on which it runs.
    tela->Edit_Mes->SetValue(vencimento.month());
    tela->B_ExecutaClick(nullptr);
    for (tela->Q_Titulo_Aberto.First(); !tela->Q_Titulo_Aberto.Eof(); tela->Q_Titulo_Aberto.Next())
        EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date().month(), vencimento.month());
}

// ---------------------------------------------------------------------------------
// Letter "D": one title through the receipt detail.

TEST_F(RecebimentoTitulo, BaixaAVistaGravaUmRecebimentoComValoresEditados) {
    abre();
    chave(74109);
    tipo(QStringLiteral("10"));
    // The callback must be registered before the write-off click, because the form is shown inside
    // that click. It runs while the form is up, and its return value is the result the screen gets
    // from the form.
    quandoMostrar<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        db::Query& w = *d.MainTable;
        // Staged at today: 20 days late, fine 2 % of 2,000.00 in surcharge 1 and 20 days
        // of 1.50 in surcharge 2; the net is the updated value.
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 2000.00);
        // 2 % of 2,000.00 is 40.00 and 20 days of 1.50 are 30.00, so the net staged is 2,000.00 +
        // 40.00 + 30.00 = 2,070.00.
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("ACRESCIMO1")).AsFloat(), 40.00);
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("ACRESCIMO2")).AsFloat(), 30.00);
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat(), 2070.00);
        EXPECT_EQ(w.FieldByName(QStringLiteral("CONTA_CA1")).AsInteger(), 3402);
        EXPECT_EQ(w.FieldByName(QStringLiteral("CONTA_CA2")).AsInteger(), 3401);
        // A discount with no amount staged has no account.
        EXPECT_TRUE(w.FieldByName(QStringLiteral("CONTA_CD1")).IsNull());
        EXPECT_TRUE(d.DBDateEdit1->Enabled());
        // An amount without an account is refused: the discount's account is still null, so the
        // post stops with the message until 3501 is filled in. The refusal keeps the row open with
        // its edits, so the same post can be tried again.
        w.FieldByName(QStringLiteral("DESCONTO1")).SetAsFloat(10.00);
        EXPECT_FALSE(grava(d));
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Falta Conta Desconto 1 !"));
        w.FieldByName(QStringLiteral("CONTA_CD1")).SetAsInteger(3501);
        w.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Pago no balcão"));
        EXPECT_TRUE(grava(d));
        // Tag is 1 once the post has gone through.
        EXPECT_EQ(d.Tag, 1);
        return static_cast<int>(ui::mrOk);
    });
    tela->B_BaixarClick(nullptr);
    ASSERT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_fatura where sequencial_titulo_receber = 74109")), 1);
    // Reads one column of the receipt. The text goes straight into the select list, so an
    // expression such as trunc(data) works as well as a column name. The count above has already
    // ensured there is exactly one row.
    auto campo = [&](const char* c) {
        return valor(QStringLiteral("select %1 from orbex_fin.recebimento_fatura where sequencial_titulo_receber = 74109").arg(QString::fromLatin1(c)));
    };
    EXPECT_EQ(campo("codigo_tipo_baixa").toString(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(campo("valor_bruto").toDouble(), 2000.00);
    // The test never sets the net; it follows the discount typed in the detail: 2,070.00 - 10.00 =
    // 2,060.00.
    EXPECT_DOUBLE_EQ(campo("valor_liquido").toDouble(), 2060.00);
    EXPECT_DOUBLE_EQ(campo("acrescimo1").toDouble(), 40.00);
    EXPECT_DOUBLE_EQ(campo("acrescimo2").toDouble(), 30.00);
    EXPECT_DOUBLE_EQ(campo("desconto1").toDouble(), 10.00);
    // The receipt does not store the account codes seen in the detail but the keys behind them:
    // 3402 becomes 74102, 3401 becomes 74101 and 3501 becomes 74103. A discount without an account
    // is stored as 0, not as null.
    EXPECT_EQ(campo("conta_acrescimo1").toInt(), 74102);
    EXPECT_EQ(campo("conta_acrescimo2").toInt(), 74101);
    EXPECT_EQ(campo("conta_desconto1").toInt(), 74103);
    EXPECT_EQ(campo("conta_desconto2").toInt(), 0);
    EXPECT_EQ(campo("trunc(data)").toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(campo("observacao").toString(), QStringLiteral("Pago no balcão"));
    // The database settled the title from its receipt; the list no longer shows it.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_recebido from orbex_fin.titulo_receber where sequencial_titulo_receber = 74109")).toDouble(),
                     2060.00);
    EXPECT_FALSE(valor(QStringLiteral("select data_baixa from orbex_fin.titulo_receber where sequencial_titulo_receber = 74109")).isNull());
    EXPECT_FALSE(tela->Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 74109));
}

TEST_F(RecebimentoTitulo, DetalheFechadoSemConfirmarNaoGravaEDescontoAtePrazo) {
    abre();
    chave(74110);
    tipo(QStringLiteral("10"));
    quandoMostrar<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        db::Query& w = *d.MainTable;
        // Before the discount date: 5 % of 1,500.00 in discount 1, the rebate in discount 2.
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("DESCONTO1")).AsFloat(), 75.00);
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("DESCONTO2")).AsFloat(), 25.00);
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("ACRESCIMO1")).AsFloat(), 0.00);
        // Cancelling the staged row and returning mrCancel is what closing without confirming
        // amounts to. The rows staged for the detail must then not become a receipt, and the title
        // must stay open.
        w.Cancel();
        return static_cast<int>(ui::mrCancel);
    });
    tela->B_BaixarClick(nullptr);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_fatura where sequencial_titulo_receber = 74110")), 0);
    EXPECT_TRUE(valor(QStringLiteral("select data_baixa from orbex_fin.titulo_receber where sequencial_titulo_receber = 74110")).isNull());
}

TEST_F(RecebimentoTitulo, EspecieDeCobrancaProibidaParaOTipo) {
    // Type 10 is forbidden for the Caixa collection species (74001) of title 74006.
    abre();
    chave(74006);
    tipo(QStringLiteral("10"));
    // The refusal message names the titles concerned, here just the selected one, by their numbers
    // and not by their keys.
    tela->DBGrid3->SetCurrentRowSelected(true);
    tela->B_BaixarClick(nullptr);
    EXPECT_EQ(seam.Texts().last(),
              QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): RC-1006-1!"));
    // The species is checked before the detail is created, so a forbidden type never gets as far
    // as a form.
    EXPECT_TRUE(seam.shownForms.empty());
}

TEST_F(RecebimentoTitulo, AcrescimoDeUmMilhaoFalhaNoBanco) {
    // The title is ten days overdue with a 2 % fine, so its surcharge is 2 % of 60,000,000 =
    // 1,200,000. The daily interest is 0, which leaves the fine as the one surcharge amount in
    // play.
    banco.exec(QStringLiteral(
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,"
        " codigo_empenho, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento, valor, multa, mora_diaria)"
        " values (74190, 1, 1, 'GRANDE', 74001, 4152, 1, 1, current_date - 40, current_date - 10, 60000000, 2, 0)"));
    abre();
    chave(74190);
    tipo(QStringLiteral("13"));
    // The database refuses the surcharge while the row is being staged, before any form is shown.
    // The error reaches the caller, and no staged row of this title may remain behind.
    EXPECT_THROW(tela->B_BaixarClick(nullptr), db::EDatabaseError);
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.work_recebimento_sessao where sequencial_titulo_receber = 74190")), 0);
}

// The goods-return mode: the goods-return flow supplies the statement (0 in LOCAL and
// EMPRESA matching every company), presets and locks the filters on the return's
// client; a full return stages a row of zeros, which the detail confirms without
// posting it.
TEST_F(RecebimentoTitulo, DevolucaoIntegralListaOClienteEGravaZeros) {
    // The screen is built here and not through abre, because the goods-return settings have to be
    // in place before Show, which then opens the list without a click.
    tela = ui::Create<TF_Recebimento_Titulo>(nullptr);
    QStringList sql = tela->sql_anterior_titulo;
    // The replacement looks for the exact text of the condition. If the screen's statement is
    // reworded, nothing is replaced and no error is raised; the list would then keep to one
    // company and the count below would show it.
    sql.replaceInStrings(QStringLiteral("V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC)"),
                         QStringLiteral("(CAST(:LOCAL AS NUMERIC) = 0 OR V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC))"));
    tela->PreparaDevolucao(74001, QStringLiteral("Cliente da devolução"), sql, true);
    tela->Show();
    EXPECT_FALSE(tela->ComboBox1->Enabled());
    EXPECT_FALSE(tela->Edit_Codigo->Enabled());
    ASSERT_TRUE(tela->Q_Titulo_Aberto.Active());
    // The client's open titles of both companies.
    EXPECT_EQ(tela->Q_Titulo_Aberto.RecordCount(),
              conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where codigo_cliente = 74001 and data_baixa is null")));
    // Nothing is marked in the grid, so the row located here is the one the write-off takes,
    // although the list holds other titles of the client.
    ASSERT_TRUE(tela->Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 74109));
    EXPECT_EQ(tela->EmpresaLocal().toInt(), 1);
    tipo(QStringLiteral("10"));
    quandoMostrar<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        db::Query& w = *d.MainTable;
        // Title 74109 is 20 days late and would normally stage 40.00 and 30.00 of surcharges. In a
        // full return these are zero too, and with no amounts no account is staged or demanded.
        for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
            EXPECT_DOUBLE_EQ(w.FieldByName(QString::fromLatin1(c)).AsFloat(), 0.0) << c;
        EXPECT_TRUE(w.FieldByName(QStringLiteral("CONTA_CA1")).IsNull());
        EXPECT_TRUE(grava(d));
        EXPECT_EQ(d.Tag, 1);
        return static_cast<int>(ui::mrOk);
    });
    tela->B_BaixarClick(nullptr);
    // The receipt is still written, as a single row of zeros, and the account that was null in the
    // detail is stored as 0.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_fatura where sequencial_titulo_receber = 74109"
                                   " and valor_bruto = 0 and valor_liquido = 0 and conta_acrescimo1 = 0")),
              1);
}

// ---------------------------------------------------------------------------------
// Letter "B": one bank movement for several titles.

TEST_F(RecebimentoTitulo, TresTitulosPorMovimentoEFalhaNoSegundoNaoDeixaNada) {
    abre();
    cliente(26501);
    tipo(QStringLiteral("13"));
    // Spliced into the queries of both rounds, so that the failed and the successful write-off are
    // checked on the same three titles.
    const QString titulos = QStringLiteral("(74001, 74111, 74112)");

    // First a failure on the second receipt: neither the movement nor any receipt stays.
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.recebimento_titulo"), QStringLiteral("before insert"),
                             testsupport::Falha::Erro, QStringLiteral("NEW.sequencial_titulo_receber = 74111"));
    // The list is opened for the whole client, so the three titles have to be marked; the client's
    // other open titles stay out of the movement.
    seleciona({74001, 74111, 74112});
    quandoMostrar<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& d) {
        EXPECT_EQ(d.Edit_Conta->Text(), QStringLiteral("45871"));
        EXPECT_EQ(d.Edit_Historico->Text(), QStringLiteral("301"));
        EXPECT_EQ(d.Edit_Especie->Text(), QStringLiteral("DEP"));
        // The document number defaults to the movement's own key, which the form already holds
        // before anything is saved; the successful round finds the same number in the stored
        // movement.
        EXPECT_EQ(d.Edit_Documento->Text(), QString::number(static_cast<qint64>(d.seq_movimento_bancario)));
        // The sum of the marked titles, 12,500.00 + 820.00 + 640.00 = 13,960.00, shown with the
        // Brazilian separators.
        EXPECT_EQ(d.Label_Total->Caption(), QStringLiteral("13.960,00"));
        // The database error comes out of the OK click itself, so it is caught inside the
        // callback; the form then has to be closed as cancelled.
        EXPECT_THROW(d.B_OK->Click(), db::EDatabaseError);
        return static_cast<int>(ui::mrCancel);
    });
    tela->B_BaixarClick(nullptr);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo where sequencial_titulo_receber in ") + titulos), 0);
    // No key was kept from the failed round, so a leftover movement is looked for by its origin
    // and total.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.movimento_bancario where origem = 'R' and valor = 13960")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where data_baixa is not null and sequencial_titulo_receber in ") +
                    titulos),
              0);

    // Then without it: one movement of the total and three receipts dated by it.
    testsupport::RetiraFalhas(banco);
    seleciona({74001, 74111, 74112});
    // The key is copied out while the form is still up, for use after the click. Staying at 0
    // would mean that the callback never ran, which the ASSERT_GT below catches.
    qint64 movimento = 0;
    quandoMostrar<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& d) {
        movimento = static_cast<qint64>(d.seq_movimento_bancario);
        // Yesterday instead of today, so that the dates checked below can have come from the
        // movement form and not from the current date.
        d.Data->SetDate(QDate::currentDate().addDays(-1));
        d.B_OK->Click();
        return static_cast<int>(ui::mrOk);
    });
    tela->B_BaixarClick(nullptr);
    ASSERT_GT(movimento, 0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor from orbex_fin.movimento_bancario where sequencial_movimento_bancario = %1").arg(movimento))
                         .toDouble(),
                     13960.00);
    EXPECT_EQ(valor(QStringLiteral("select documento from orbex_fin.movimento_bancario where sequencial_movimento_bancario = %1").arg(movimento))
                  .toString(),
              QString::number(movimento));
    EXPECT_EQ(valor(QStringLiteral("select codigo_empresa from orbex_fin.movimento_bancario where sequencial_movimento_bancario = %1").arg(movimento))
                  .toInt(),
              1);
    // All three receipts must hang on this one movement and carry its date, and an unused discount
    // account is again stored as 0.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo where sequencial_movimento_bancario = %1"
                                   " and trunc(data) = current_date - 1 and conta_desconto1 = 0")
                        .arg(movimento)),
              3);
    // The titles themselves must show the movement's date and the type code, not just the
    // receipts.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where data_baixa = current_date - 1 and codigo_tipo_baixa = '13'"
                                   " and sequencial_titulo_receber in ") +
                    titulos),
              3);
}

TEST_F(RecebimentoTitulo, ContaSemPermissaoRecusaEFaltaDados) {
    // Type 14 (Caixa collection) may use only the Caixa account.
    abre();
    chave(74111);
    tipo(QStringLiteral("14"));
    quandoMostrar<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& d) {
        EXPECT_EQ(d.Edit_Conta->Text(), QStringLiteral("3107"));
        EXPECT_TRUE(d.Edit_Conta->ReadOnly());
        EXPECT_FALSE(d.b_historico->Enabled());
        // ReadOnly stops typing but not an assignment from code, so this gets another account past
        // the field and shows that the OK click checks the account again.
        d.Edit_Conta->SetText(QStringLiteral("45871"));
        d.B_OK->Click();
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Número de Conta Corrente Inválido !"));
        // The permitted account is put back first, so that the empty date is the one thing left to
        // refuse. Both refusals are messages and not exceptions, and the form stays open after
        // each.
        d.Edit_Conta->SetText(QStringLiteral("3107"));
        d.Data->SetText({});
        d.B_OK->Click();
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Falta Dados !"));
        return static_cast<int>(ui::mrCancel);
    });
    tela->B_BaixarClick(nullptr);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo where sequencial_titulo_receber = 74111")), 0);
}

// ---------------------------------------------------------------------------------
// Two workstations under the same login stage side by side.

TEST_F(RecebimentoTitulo, DuasSessoesMantemSuasLinhas) {
    // A second session on the same database stages a row before the screen exists, so that both
    // the screen's initial clearing and its own staging have a foreign row to leave alone.
    std::unique_ptr<db::Database> outra = banco.openSession(QStringLiteral("Estacao2"));
    db::Query insere(*outra);
    insere.SQL = {QStringLiteral("INSERT INTO ORBEX_FIN.WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE,"
                                 " SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 1, 74110, 1500, 1500)")};
    insere.ExecSQL();

    abre();  // the screen's creation empties only its own session's rows
    chave(74111);
    tipo(QStringLiteral("13"));
    quandoMostrar<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& d) {
        // One title was gathered, so a second row here could only be the one staged by the other
        // session.
        EXPECT_EQ(d.DBGrid1->RowCount(), 1);
        return static_cast<int>(ui::mrCancel);
    });
    tela->B_BaixarClick(nullptr);

    // The query has no session filter, so what it returns is what the given session sees of the
    // staging relation. STRING_AGG over no rows gives null, which reads as an empty string.
    auto titulos = [](db::Database& s) {
        db::Query q(s);
        q.SQL = {QStringLiteral("SELECT STRING_AGG(CAST(SEQUENCIAL_TITULO_RECEBER AS VARCHAR), ',') FROM ORBEX_FIN.WORK_RECEBIMENTO")};
        q.Open();
        return q.Fields(0).AsString();
    };
    // Cancelling the form leaves its staged row in place; the rows go when the next screen is
    // created, as the last part of this test shows.
    EXPECT_EQ(titulos(*sessao), QStringLiteral("74111"));
    EXPECT_EQ(titulos(*outra), QStringLiteral("74110"));
    // A second screen on the first workstation starts empty and leaves the other's row.
    tela->Free();
    tela = nullptr;
    abre();
    EXPECT_EQ(titulos(*sessao), QString());
    EXPECT_EQ(titulos(*outra), QStringLiteral("74110"));
}

// ---------------------------------------------------------------------------------
// Second tab: settled write-offs.

TEST_F(RecebimentoTitulo, LiquidadosListaCadaTipoEFiltraPeloTipo) {
    abre();
    liquidados();
    db::Query& b = tela->Q_Baixa;
    // Seven settled titles make four rows: one cash receipt, one movement with two titles, one
    // cheque with two and one conversion with two.
    ASSERT_EQ(b.RecordCount(), 4);
    EXPECT_DOUBLE_EQ(b.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 6900.00);
    ASSERT_TRUE(localiza("SEQUENCIAL_RECEBIMENTO_FATURA", 74101));
    EXPECT_EQ(b.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("T I T"));
    EXPECT_EQ(tela->TipoAtual(), TF_Recebimento_Titulo::TipoLiquidacao::Fatura);
    EXPECT_EQ(tela->Q_Recebimento_Fatura.RecordCount(), 1);
    EXPECT_TRUE(tela->B_Modifica->Enabled());
    // A cash receipt covers a single title, so there is nothing to take out of it; the button
    // comes on for the movement, which has a detail of several titles.
    EXPECT_FALSE(tela->B_Cancelar_Detalhe->Enabled());
    ASSERT_TRUE(localiza("MOVIMENTO_BANCARIO", 74101));
    EXPECT_EQ(b.FieldByName(QStringLiteral("DESCRICAO_HISTORICO")).AsString(), QStringLiteral("RECEBIMENTO DE CLIENTES"));
    EXPECT_EQ(tela->Q_Recebimento.RecordCount(), 2);
    EXPECT_TRUE(tela->B_Cancelar_Detalhe->Enabled());
    ASSERT_TRUE(localiza("CHEQUE_PRE", 74101));
    EXPECT_EQ(b.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("P R E"));
    EXPECT_EQ(tela->Q_Recebimento_Titulo_Cheque.RecordCount(), 2);
    ASSERT_TRUE(tela->Q_Baixa.Locate(QStringLiteral("ESPECIE"), QStringLiteral("CONV.")));
    EXPECT_DOUBLE_EQ(b.FieldByName(QStringLiteral("VALOR")).AsFloat(), 500.00);
    EXPECT_EQ(tela->Q_Recebimento_Conversao.RecordCount(), 2);
    EXPECT_TRUE(tela->B_Imprime_Conversao->Visible());
    EXPECT_FALSE(tela->B_Modifica->Enabled());
    // The detail grid has one data source, which is pointed at the query of the current row's
    // kind. The query of the kind shown before is closed, so it cannot keep stale rows.
    EXPECT_EQ(tela->DS_Detalhe.GetDataSet(), &tela->Q_Recebimento_Conversao);
    EXPECT_FALSE(tela->Q_Recebimento.Active());

    // A conversion type lists only conversions.
    tela->DBLookupComboBox_Tipo->SetKeyValue(QStringLiteral("16"));
    tela->B_Executa2Click(nullptr);
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("CONV."));
}

TEST_F(RecebimentoTitulo, ImprimeAsPromissoriasDaConversao) {
    abre();
    liquidados();
    ASSERT_TRUE(tela->Q_Baixa.Locate(QStringLiteral("ESPECIE"), QStringLiteral("CONV.")));
    ASSERT_TRUE(tela->B_Imprime_Conversao->Visible());
    tela->B_Imprime_ConversaoClick(nullptr);
    // The conversion's new title under key 0, and its note previewed.
    db::Query chaves(*sessao);
    chaves.SQL = {QStringLiteral("SELECT STRING_AGG(CAST(NUMERO AS VARCHAR), ',') FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0")};
    chaves.Open();
    EXPECT_EQ(chaves.Fields(0).AsString(), QStringLiteral("74108"));
    // Exactly one form is shown, the preview; the print click opens nothing else.
    EXPECT_EQ(seam.shownForms.size(), 1u);
}

TEST_F(RecebimentoTitulo, CancelaCadaTipoDeLiquidacao) {
    abre();
    liquidados();
    EXPECT_EQ(tela->permite_cancelar, 1);
    ASSERT_TRUE(tela->B_Cancelar->Enabled());
    // Each case gives the column and key that find the row, a count of the records that make up
    // the settlement, and the titles it had settled. A conversion is found through
    // SEQUENCIAL_RECEBIMENTO_FATURA too, so that column holds the conversion's key in its row.
    struct Caso {
        const char* coluna;
        qint64 chave;
        const char* restante;  // rows that must be gone
        const char* titulos;
    } casos[] = {
        {"SEQUENCIAL_RECEBIMENTO_FATURA", 74101, "select count(*) from orbex_fin.recebimento_fatura where sequencial_recebimento_fatura = 74101",
         "(74101)"},
        {"MOVIMENTO_BANCARIO", 74101,
         "select (select count(*) from orbex_fin.recebimento_titulo where sequencial_movimento_bancario = 74101)"
         " + (select count(*) from orbex_fin.movimento_bancario where sequencial_movimento_bancario = 74101)",
         "(74102, 74103)"},
        {"CHEQUE_PRE", 74101,
         "select (select count(*) from orbex_fin.cheque_pre where sequencial_cheque_pre = 74101)"
         " + (select count(*) from orbex_fin.link_recebimento_cheque where sequencial_cheque_pre = 74101)"
         " + (select count(*) from orbex_fin.recebimento_titulo_cheque where id_recebimento_titulo_cheque in (74101, 74102))",
         "(74104, 74105)"},
        {"SEQUENCIAL_RECEBIMENTO_FATURA", 74102,
         "select (select count(*) from orbex_fin.item_conversao_receber where sequencial_conversao = 74102)"
         " + (select count(*) from orbex_fin.conversao_titulo_receber where sequencial_conversao = 74102)",
         "(74106, 74107)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.restante);
        ASSERT_TRUE(localiza(c.coluna, c.chave));
        // The answer has to be queued before the click that asks the question. After a No the
        // count must still be above zero, which also proves that the query finds the records
        // before they are expected gone.
        seam.AnswerMessage(ui::mrNo);
        tela->B_CancelarClick(nullptr);
        EXPECT_GT(conta(QString::fromLatin1(c.restante)), 0);
        // The row is located again, so that the second click does not depend on where the refused
        // one left the list.
        ASSERT_TRUE(localiza(c.coluna, c.chave));
        seam.AnswerMessage(ui::mrYes);
        tela->B_CancelarClick(nullptr);
        EXPECT_EQ(seam.Texts().last(), QStringLiteral("Deseja Realmente Cancelar a Baixa ?"));
        EXPECT_EQ(conta(QString::fromLatin1(c.restante)), 0);
        // The titles are open again (the database reopens them with their receipts).
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where data_baixa is not null and sequencial_titulo_receber in ") +
                        QString::fromLatin1(c.titulos)),
                  0);
    }
    // The four cases are all the rows of the list, so it ends up empty, and with no current row
    // there is nothing to cancel even for a user who has the right.
    EXPECT_TRUE(tela->Q_Baixa.IsEmpty());
    EXPECT_FALSE(tela->B_Cancelar->Enabled());
    // The conversion's new title stays.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = 74108")), 1);
}

// A failing cancellation leaves the settlement whole and no transaction open (the
// cheque package's failure too).
TEST_F(RecebimentoTitulo, CancelamentoQueFalhaDesfazTudo) {
    abre();
    liquidados();
    // The fault is on deleting the cheque itself. The receipts and links are counted afterwards at
    // their full number, two of each, so that anything removed earlier in the same cancellation
    // must have come back.
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.cheque_pre"), QStringLiteral("before delete"));
    ASSERT_TRUE(localiza("CHEQUE_PRE", 74101));
    seam.AnswerMessage(ui::mrYes);
    EXPECT_THROW(tela->B_CancelarClick(nullptr), db::EDatabaseError);
    // The handler has to roll back before it lets the error out; a transaction left open would
    // carry over into the next operation of this session.
    EXPECT_FALSE(db::Data_Base().InTransaction());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo_cheque where id_recebimento_titulo_cheque in (74101, 74102)")), 2);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.link_recebimento_cheque where sequencial_cheque_pre = 74101")), 2);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where data_baixa is not null and sequencial_titulo_receber in (74104, 74105)")), 2);

    // The earlier fault is still in place but sits on another table, so the movement's
    // cancellation meets this one alone.
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.movimento_bancario"), QStringLiteral("before delete"));
    ASSERT_TRUE(localiza("MOVIMENTO_BANCARIO", 74101));
    seam.AnswerMessage(ui::mrYes);
    EXPECT_THROW(tela->B_CancelarClick(nullptr), db::EDatabaseError);
    EXPECT_FALSE(db::Data_Base().InTransaction());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo where sequencial_movimento_bancario = 74101")), 2);
}

TEST_F(RecebimentoTitulo, SemDireitoNaoCancela) {
    // The right is changed before the screen is opened, since the screen reads it then and keeps
    // it in permite_cancelar.
    banco.exec(QStringLiteral("update orbex_rh.funcionario set cancelar_liquidacao = 0 where username = 'OPERADOR'"));
    abre();
    liquidados();
    EXPECT_EQ(tela->permite_cancelar, 0);
    EXPECT_FALSE(tela->B_Cancelar->Enabled());
    ASSERT_TRUE(localiza("MOVIMENTO_BANCARIO", 74101));
    // The right covers taking a single title out as well as cancelling the whole settlement.
    // Modifying stays allowed, since it changes accounts and not the settlement.
    EXPECT_FALSE(tela->B_Cancelar_Detalhe->Enabled());
    EXPECT_TRUE(tela->B_Modifica->Enabled());
    // Without an employee row at all, the same.
    tela->Free();
    tela = nullptr;
    banco.exec(QStringLiteral("delete from orbex_rh.funcionario where username = 'OPERADOR'"));
    abre();
    EXPECT_EQ(tela->permite_cancelar, 0);
}

TEST_F(RecebimentoTitulo, RetiraTitulosDoMovimentoAteOUltimo) {
    abre();
    liquidados();
    ASSERT_TRUE(localiza("MOVIMENTO_BANCARIO", 74101));
    // The title taken out is the current row of the detail list, not the whole of the row selected
    // above.
    ASSERT_TRUE(tela->Q_Recebimento.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 74102));
    tela->B_Cancelar_DetalheClick(nullptr);
    // One of two out: the movement keeps the other's net value; the title is open.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor from orbex_fin.movimento_bancario where sequencial_movimento_bancario = 74101")).toDouble(),
                     1900.00);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = 74102 and data_baixa is null"
                                   " and valor_recebido = 0 and codigo_tipo_baixa is null and usuario_baixa is null")),
              1);
    // The detail list was reloaded by the removal and its one remaining row is current, so the
    // next click needs no new search.
    ASSERT_EQ(tela->Q_Recebimento.RecordCount(), 1);
    tela->B_Cancelar_DetalheClick(nullptr);
    // The last one out: the movement goes.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.movimento_bancario where sequencial_movimento_bancario = 74101")), 0);
    EXPECT_FALSE(localiza("MOVIMENTO_BANCARIO", 74101));
    // Taking titles out asks for no confirmation, even when it removes the movement, unlike
    // cancelling the whole settlement.
    EXPECT_TRUE(seam.messages.empty());
}

// Two workstations each take one of the movement's two titles out at the same time:
// the second waits for the first and then finds itself taking out the last one, so the
// movement goes instead of staying with the value of a receipt that is gone.
TEST_F(RecebimentoTitulo, DuasEstacoesRetiramOsDoisTitulosDoMovimento) {
    abre();
    liquidados();
    ASSERT_TRUE(localiza("MOVIMENTO_BANCARIO", 74101));
    ASSERT_EQ(tela->Q_Recebimento.RecordCount(), 2);
    // The screen is on 74103 while the other station takes out 74102. Its list was loaded earlier
    // and still shows both titles, so the rows on screen cannot tell it that 74103 will be the
    // last.
    ASSERT_TRUE(tela->Q_Recebimento.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 74103));
    // The other station locks the movement first, then removes its receipt, reopens the title and
    // lowers the value to 1,900.00. The lock is what makes the screen wait: both removals have to
    // take the movement's row before they look at the receipts.
    testsupport::SegundaEstacao outra(
        banco, {QStringLiteral("SELECT 1 FROM orbex_fin.movimento_bancario WHERE sequencial_movimento_bancario = 74101 FOR UPDATE"),
                QStringLiteral("DELETE FROM orbex_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 74101 AND sequencial_titulo_receber = 74102"),
                QStringLiteral("UPDATE orbex_fin.titulo_receber SET valor_recebido = 0, codigo_tipo_baixa = NULL, data_baixa = NULL,"
                               " usuario_baixa = NULL WHERE sequencial_titulo_receber = 74102"),
                QStringLiteral("UPDATE orbex_fin.movimento_bancario SET valor = 1900 WHERE sequencial_movimento_bancario = 74101")});
    tela->B_Cancelar_DetalheClick(nullptr);
    EXPECT_EQ(outra.Termina(), std::string());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo where sequencial_movimento_bancario = 74101")), 0);
    // Had the screen counted the receipts before waiting, it would have seen two and kept the
    // movement; that it is gone shows the count was made after the other station had finished.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.movimento_bancario where sequencial_movimento_bancario = 74101")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber in (74102, 74103)"
                                   " and data_baixa is null")),
              2);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(RecebimentoTitulo, ModificaGravaSoAsContas) {
    abre();
    liquidados();
    ASSERT_TRUE(localiza("MOVIMENTO_BANCARIO", 74101));
    ASSERT_TRUE(tela->Q_Recebimento.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 74103));
    quandoMostrar<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        // On a settled receipt the amounts are locked in the detail and the accounts are what can
        // be changed.
        EXPECT_TRUE(d.DBEdit_Bruto->ReadOnly());
        EXPECT_TRUE(d.DBEdit_Acrescimo1->ReadOnly());
        db::Query& w = *d.MainTable;
        EXPECT_DOUBLE_EQ(w.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 1900.00);
        w.FieldByName(QStringLiteral("CONTA_CA1")).SetAsInteger(3401);
        // Set on the dataset directly, which the read-only fields do not prevent, so the stored
        // net below shows that saving leaves amounts alone.
        w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(1.00);  // not written
        EXPECT_TRUE(grava(d));
        return static_cast<int>(ui::mrOk);
    });
    tela->B_ModificaClick(nullptr);
    // As in the cash receipt, account code 3401 is stored as its key, 74101; that it equals the
    // movement's number is a coincidence of the demo data.
    EXPECT_EQ(valor(QStringLiteral("select conta_acrescimo1 from orbex_fin.recebimento_titulo where sequencial_movimento_bancario = 74101"
                                   " and sequencial_titulo_receber = 74103"))
                  .toInt(),
              74101);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_liquido from orbex_fin.recebimento_titulo where sequencial_movimento_bancario = 74101"
                                          " and sequencial_titulo_receber = 74103"))
                         .toDouble(),
                     1900.00);
}

}  // namespace
