// The cheque and conversion roads of the write-off screen on the demo plant
// (db/demo/74_baixas_receber.sql), driven headless through the scripted seam, and the
// cheque editor's reader over a pseudo-terminal pair.
//
// Company 1, local 1, base date today. Type 15 is the post-dated cheque ("C", account 1,
// number 45871, may be changed); type 16 the conversion ("V"). Open titles of client
// 74001 added here, none due yet (no fine, interest or discount): 74921 (100.00) and
// 74922 (50.00) for the cheques, 74931 (300.00) and 74932 (200.00) for the conversion.
// Bank 237 is Bradesco.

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
#include "src/frame/U_ORBEX_Texto.h"
#include "src/receivables/RecebimentoTituloRegras.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "tests/receivables/TituloReceberTeste.h"
#include "tests/support/InjecaoFalha.h"
#include "tests/support/ParTerminal.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The magnetic line of bank 237, agency 0456, clearing 018, cheque 001234 and an account
// field ending in 123456, with its separators, and its 30 digits once cleaned.
const QString kCmc7 = QStringLiteral("<23704567<0180012345>300001234568:");
// Cleaning strips the two "<", the ">" and the ":" from kCmc7, leaving 8 + 10 + 12 = 30 digits.
// The last 8 is still part of the line but lies after the 123456 that is taken as the account.
const QString kCmc7Limpo = QStringLiteral("237045670180012345300001234568");

// Checks where the fields sit in the cleaned digits. Counting from 0 in
// 237045670180012345300001234568, the bank is 0 to 2 (237), the agency 3 to 6 (0456), the cheque
// 11 to 16 (001234) and the account 23 to 28 (123456). Positions 7, 8 to 10, 17, 18 to 22 and 29
// go into none of the four fields.
TEST(LeituraDoCheque, CamposDaLinhaMagnetica) {
    struct Caso {
        const char* nome;
        QString lida;
        const char* banco;
        const char* agencia;
        const char* cheque;
        const char* conta;
    };
    // The first form lacks the opening "<" and the closing ":", as a line does once its packet
    // marks are gone, so the fields can't be counted from the raw text. The third uses different
    // digits throughout: its last block 900000654329 gives account 065432, which shows that the
    // leading zero is kept.
    const Caso casos[] = {
        {"pela porta, sem início e fim do pacote", QStringLiteral("23704567<0180012345>300001234568"), "237", "0456", "001234", "123456"},
        {"digitada com os separadores", kCmc7, "237", "0456", "001234", "123456"},
        {"outro banco", QStringLiteral("<34112345<0180054321>900000654329:"), "341", "1234", "005432", "065432"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const LeituraCheque l = CamposLeituraCheque(c.lida);
        EXPECT_EQ(l.banco, QLatin1String(c.banco));
        EXPECT_EQ(l.agencia, QLatin1String(c.agencia));
        EXPECT_EQ(l.cheque, QLatin1String(c.cheque));
        EXPECT_EQ(l.conta, QLatin1String(c.conta));
        // The size is checked for the three forms because the separators differ between them while
        // the digit count must not.
        EXPECT_EQ(l.codigoBarra.size(), 30);
    }
    EXPECT_EQ(CamposLeituraCheque(kCmc7).codigoBarra, kCmc7Limpo);
}

// Amounts are doubles, so an exact comparison would refuse sums that look the same on screen.
// 150.004 reads as 150,00 and passes as equal to it, while 499.99 against 500.00 is one whole cent
// apart and must be told as different.
TEST(LeituraDoCheque, TotaisComparadosComoOUsuarioLe) {
    EXPECT_TRUE(receivables::TotaisIguais(150.004, 150.00));
    EXPECT_TRUE(receivables::TotaisIguais(100.0 + 50.0, 60.0 + 40.0 + 50.0));
    EXPECT_FALSE(receivables::TotaisIguais(499.99, 500.00));
    EXPECT_FALSE(receivables::TotaisIguais(150.00, 140.00));
}

// Drives the write-off screen without a user. baixa opens the screen and hands the receipt dialog
// to the test's lambda; inside that lambda, cheque or novoTitulo scripts the editor that opens on
// top of the dialog. The database, the seam, the session and the counting helper conta come from
// the base fixture.
class RecebimentoChequeConversao : public testsupport::TituloReceberTeste {
protected:
    // The base class runs first because the insert below relies on the banco and the demo rows it
    // refers to, such as client 74001.
    void SetUp() override {
        TituloReceberTeste::SetUp();
        // Dates are relative to current_date so that the titles stay 20 days short of due on
        // whatever day the tests run. A fixed date would one day pass, and the totals expected
        // below would no longer be the plain amounts.
        banco.exec(QStringLiteral(
            "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,"
            " codigo_cliente, codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao,"
            " data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, abatimento, origem, manual) values"
            " (74921, 1, 1, 'CH-4921', 74001, 4152, 1, 74002, 1, current_date - 10, current_date + 20, current_date + 20, 100.00, 0, 0, 0, 0, 'D', 1),"
            " (74922, 1, 1, 'CH-4922', 74001, 4152, 1, 74002, 1, current_date - 10, current_date + 20, current_date + 20, 50.00, 0, 0, 0, 0, 'D', 1),"
            " (74931, 1, 1, 'CV-4931', 74001, 4152, 1, 74002, 1, current_date - 10, current_date + 20, current_date + 20, 300.00, 0, 0, 0, 0, 'D', 1),"
            " (74932, 1, 1, 'CV-4932', 74001, 4152, 1, 74002, 1, current_date - 10, current_date + 20, current_date + 20, 200.00, 0, 0, 0, 0, 'D', 1)"));
    }
    // The pointer is still null when a test stops before it reaches baixa. The screen is freed
    // ahead of the base TearDown, so that it is gone before the surroundings it works on are taken
    // down.
    void TearDown() override {
        if (tela != nullptr) tela->Free();
        TituloReceberTeste::TearDown();
    }

    // The titles by key, the type, the write-off; `dialogo` drives the receipt dialog.
    template <class Dialogo>
    void baixa(std::initializer_list<qint64> titulos, const QString& tipo, std::function<void(Dialogo&)> dialogo) {
        // The screen is kept in the member, not in a local, so that a dialog lambda can reach its
        // queries and TearDown can free it. Call baixa once per test: a second call would
        // overwrite the pointer and the first screen would not be freed.
        tela = ui::Create<TF_Recebimento_Titulo>(nullptr);
        tela->Show();
        for (qint64 t : titulos) {
            tela->Edit_Chave->SetValue(static_cast<double>(t));
            // The test sets the text from code and no focus moves, so it calls the exit handler
            // itself. That handler is what takes the key typed into Edit_Chave; without the call
            // the title would not be on the list when Locate looks for it below.
            tela->Edit_ChaveExit(nullptr);
        }
        tela->Edit3->SetText(tipo);
        tela->Edit3Exit(nullptr);
        for (qint64 t : titulos) {
            // Locate moves the query's cursor and the grid then marks the current row, so the two
            // calls must stay in this order for each title. A failed ASSERT returns from baixa
            // alone; the calling test still goes on to its own checks.
            ASSERT_TRUE(tela->Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), t)) << t;
            tela->DBGrid3->SetCurrentRowSelected(true);
        }
        // Guards against a write-off that opens no dialog: the lambda would then not run, and
        // expectations written inside it would be skipped without a failure.
        bool mostrado = false;
        // The handler has to be installed before B_BaixarClick, since the dialog opens during that
        // click. The cast to a reference throws std::bad_cast if a window of another type comes
        // up, so a wrong dialog can't be driven by mistake. The lambda presses the dialog's own
        // buttons, so the handler returns mrNone.
        seam.OnShowModal([&](QWidget& janela) {
            mostrado = true;
            dialogo(dynamic_cast<Dialogo&>(janela));
            return static_cast<int>(ui::mrNone);
        });
        tela->B_BaixarClick(nullptr);
        EXPECT_TRUE(mostrado);
    }

    // The cheque editor on a new cheque: `passos` fill it, then it saves.
    void cheque(TF_Recebimento_Titulo_Cheque& d, const std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe&, db::Query&)>& passos) {
        // The seam stores the handler, so passos is captured by value and doesn't depend on the
        // caller's reference staying alive. The handler must be set before SpeedButton1 is
        // clicked.
        seam.OnShowModal([passos](QWidget& janela) {
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(janela);
            // MainTable is the record the editor has open. Steps write to its fields directly, and
            // B_Grava then saves that same record through the editor's own checks.
            db::Query& c = *e.MainTable;
            passos(e, c);
            e.B_Grava->Click();
            return static_cast<int>(ui::mrOk);
        });
        d.SpeedButton1->Click();
    }
    // Fills a valid cheque of bank 237. A valor of 0 means "leave the amount alone", so a test can
    // save exactly what the editor proposed: for titles 74921 and 74922 that is 150.00.
    static void dadosCheque(db::Query& c, const char* numero, double valor) {
        c.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(237);
        c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(QStringLiteral("0456"));
        c.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("123456"));
        c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).SetAsString(QString::fromLatin1(numero));
        c.FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).SetAsDate(QDate::currentDate().addDays(30));
        c.FieldByName(QStringLiteral("VENCIMENTO")).SetAsDate(QDate::currentDate().addDays(30));
        if (valor > 0) c.FieldByName(QStringLiteral("VALOR")).SetAsFloat(valor);
    }

    // The conversion editor on a new title: `passos` read and fill it, then it saves.
    void novoTitulo(TF_Recebimento_Titulo_Conversao& d, const std::function<void(TF_Recebimento_Titulo_Conversao_Detalhe&, db::Query&)>& passos) {
        // The due dates are written before passos runs, so a test may still replace them. The
        // amount is left as the editor proposed it unless passos changes it.
        seam.OnShowModal([passos](QWidget& janela) {
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(janela);
            db::Query& t = *e.MainTable;
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDate(QDate::currentDate().addDays(40));
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(QDate::currentDate().addDays(40));
            passos(e, t);
            e.B_Grava->Click();
            return static_cast<int>(ui::mrOk);
        });
        d.b_adiciona->Click();
    }

    // Owned by the fixture from baixa until TearDown frees it.
    TF_Recebimento_Titulo* tela = nullptr;
};

// Compared with the seam's texts character by character, including the \r between the two
// sentences.
const QString kTotaisCheque =
    QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.");
// Differs from the cheque text in its noun alone, so a test that expects one of them also shows
// which dialog refused.
const QString kTotaisTitulos =
    QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado.");

// ---------------------------------------------------------------------------------
// Post-dated cheques.

TEST_F(RecebimentoChequeConversao, DoisTitulosPagosPorUmCheque) {
    // Stops before a screen exists if the hook for the cheque dialog is not set, which gives a
    // clearer failure than a dialog that doesn't appear.
    ASSERT_TRUE(TF_Recebimento_Titulo::AbreRecebimentoCheque);
    // Holds what the lambda sees at each moment, to be compared once the write-off is over. The
    // flags start at the opposite of the expected value (adicionaDepois true, segundoFechou
    // false), so a step that doesn't run makes its check fail.
    struct Visto {
        QString conta, nomeConta, total, totalCheque;
        double valorProposto = 0;
        QVariant cliente;
        bool adicionaDepois = true;
        bool segundoFechou = false;
        int chequesDepois = 0;
    } v;
    baixa<TF_Recebimento_Titulo_Cheque>({74921, 74922}, QStringLiteral("15"), [&](TF_Recebimento_Titulo_Cheque& d) {
        v.conta = d.Edit3->Text();
        v.nomeConta = d.L_Banco->Caption();
        v.total = d.L_Total->Caption();
        cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe&, db::Query& c) {
            // The proposal is read before dadosCheque touches the record. It equals both titles
            // together, 100.00 + 50.00, and the 0 passed below keeps it.
            v.valorProposto = c.FieldByName(QStringLiteral("VALOR")).AsFloat();
            v.cliente = c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
            dadosCheque(c, "001234", 0);
        });
        v.totalCheque = d.L_TotalCheque->Caption();
        // With two titles in the receipt one cheque is the limit, so the button goes off after the
        // first save. A receipt of one title keeps it on, as the next test shows.
        v.adicionaDepois = d.SpeedButton1->Enabled();
        // Asked for another cheque all the same, the editor closes at once.
        d.operacao = QStringLiteral("N");
        // Calls the editor directly because the disabled button would not open it. This exercises
        // the editor's own refusal, and the record count afterwards shows that no blank second
        // cheque was left in the query.
        F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(tela->Q_Cheque_Pre);
        v.segundoFechou = !F_Recebimento_Titulo_Cheque_Detalhe->Visible();
        v.chequesDepois = tela->Q_Cheque_Pre.RecordCount();
        d.B_OK->Click();
    });
    EXPECT_EQ(v.conta, QStringLiteral("45871"));
    EXPECT_TRUE(v.nomeConta.startsWith(QStringLiteral("1 - BANCO DO BRASIL"))) << v.nomeConta.toStdString();
    EXPECT_EQ(v.total, QStringLiteral("150,00"));
    EXPECT_DOUBLE_EQ(v.valorProposto, 150.00);
    EXPECT_EQ(v.cliente.toInt(), 74001);
    EXPECT_EQ(v.totalCheque, QStringLiteral("150,00"));
    EXPECT_FALSE(v.adicionaDepois);
    EXPECT_TRUE(v.segundoFechou);
    EXPECT_EQ(v.chequesDepois, 1);
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('|')).toStdString();

    // One receipt per title, although a single cheque pays for both.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo_cheque where sequencial_titulo_receber in (74921, 74922)")), 2);
    // Amounts are multiplied by 100 to compare whole cents: 10000 + 5000 = 15000.
    EXPECT_EQ(conta(QStringLiteral("select sum(valor_liquido * 100) from orbex_fin.recebimento_titulo_cheque"
                                   " where sequencial_titulo_receber in (74921, 74922)")),
              15000);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.link_recebimento_cheque l join orbex_fin.recebimento_titulo_cheque r"
                                   " using (id_recebimento_titulo_cheque) where r.sequencial_titulo_receber in (74921, 74922)")),
              2);
    // The two links must lead to the same cheque. Counting links alone would also accept one
    // cheque per title.
    EXPECT_EQ(conta(QStringLiteral("select count(distinct l.sequencial_cheque_pre) from orbex_fin.link_recebimento_cheque l"
                                   " join orbex_fin.recebimento_titulo_cheque r using (id_recebimento_titulo_cheque)"
                                   " where r.sequencial_titulo_receber in (74921, 74922)")),
              1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cheque_pre c join orbex_fin.conta_corrente cc using (sequencial_conta_corrente)"
                                   " where c.codigo_cliente = 74001 and c.valor = 150 and cc.numero_conta = '45871' and c.data = current_date")),
              1);
    // The database settled both titles from their receipts.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber in (74921, 74922)"
                                   " and data_baixa is not null and codigo_tipo_baixa = '15'")),
              2);
    // The write-off must close the transaction it worked in; one left open would leave the session
    // holding unfinished work.
    EXPECT_FALSE(sessao->InTransaction());
}

// The reverse of the case above: one receipt of 100.00 paid by cheques of 60.00 and 40.00.
// Confirming after the first compares 60.00 with 100.00 and is refused, and the dialog must stay
// usable so that the second cheque can complete the total.
TEST_F(RecebimentoChequeConversao, UmTituloPagoPorDoisChequesDepoisDeTotaisDiferentes) {
    struct Visto {
        bool recusou = false;
        QStringList mensagens;
        // Starts at -1 because the expected proposal is 0, so a default of 0 would pass even if
        // the editor had not opened.
        double segundoProposto = -1;
        bool adicionaComUmTitulo = false;
    } v;
    baixa<TF_Recebimento_Titulo_Cheque>({74921}, QStringLiteral("15"), [&](TF_Recebimento_Titulo_Cheque& d) {
        cheque(d, [](TF_Recebimento_Titulo_Cheque_Detalhe&, db::Query& c) { dadosCheque(c, "000060", 60.00); });
        v.adicionaComUmTitulo = d.SpeedButton1->Enabled();
        // The refusal shows its message and then raises EAbort. It is caught here so that the
        // lambda can go on with the same dialog.
        try {
            d.B_OK->Click();
        } catch (const db::EAbort&) {
            v.recusou = true;
        }
        // Taken right after the refusal, so that the comparison covers the refusal's message and
        // nothing shown later.
        v.mensagens = seam.Texts();
        cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe&, db::Query& c) {
            v.segundoProposto = c.FieldByName(QStringLiteral("VALOR")).AsFloat();
            dadosCheque(c, "000040", 40.00);
        });
        d.B_OK->Click();
    });
    EXPECT_TRUE(v.adicionaComUmTitulo);
    EXPECT_TRUE(v.recusou);
    EXPECT_EQ(v.mensagens, QStringList{kTotaisCheque});
    // Only the receipt's first cheque is proposed its whole amount.
    EXPECT_DOUBLE_EQ(v.segundoProposto, 0.0);
    // The refused attempt must leave no receipt behind: there is one row for the title, not two.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo_cheque where sequencial_titulo_receber = 74921")), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.link_recebimento_cheque l join orbex_fin.recebimento_titulo_cheque r"
                                   " using (id_recebimento_titulo_cheque) where r.sequencial_titulo_receber = 74921")),
              2);
    // Follows the links to the cheques themselves: 6000 + 4000 = 10000 cents, the title's whole
    // amount.
    EXPECT_EQ(conta(QStringLiteral("select sum(c.valor * 100) from orbex_fin.link_recebimento_cheque l join orbex_fin.recebimento_titulo_cheque r"
                                   " using (id_recebimento_titulo_cheque) join orbex_fin.cheque_pre c using (sequencial_cheque_pre)"
                                   " where r.sequencial_titulo_receber = 74921")),
              10000);
}

// Cheques are written to the database as their editor saves, before the receipt is confirmed, so
// cancelling has to delete them. 70.00 + 30.00 matches the title's 100.00, which means that the
// totals are not what keeps the receipt from being made.
TEST_F(RecebimentoChequeConversao, CancelarRemoveOsChequesGravados) {
    const qint64 antes = conta(QStringLiteral("select count(*) from orbex_fin.cheque_pre"));
    qint64 gravados = 0;
    baixa<TF_Recebimento_Titulo_Cheque>({74921}, QStringLiteral("15"), [&](TF_Recebimento_Titulo_Cheque& d) {
        cheque(d, [](TF_Recebimento_Titulo_Cheque_Detalhe&, db::Query& c) { dadosCheque(c, "000070", 70.00); });
        cheque(d, [](TF_Recebimento_Titulo_Cheque_Detalhe&, db::Query& c) { dadosCheque(c, "000030", 30.00); });
        // Counted while the dialog is still open and relative to antes, since the table may
        // already hold other cheques. The 2 shows that there was something to remove; without it
        // the final count could match simply because nothing had been saved.
        gravados = conta(QStringLiteral("select count(*) from orbex_fin.cheque_pre")) - antes;
        d.B_Cancela->Click();
    });
    EXPECT_EQ(gravados, 2);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cheque_pre")), antes);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.recebimento_titulo_cheque where sequencial_titulo_receber = 74921")), 0);
    // A null data_baixa means that the title is still open.
    EXPECT_TRUE(banco.scalar(QStringLiteral("select data_baixa from orbex_fin.titulo_receber where sequencial_titulo_receber = 74921")).isNull());
    EXPECT_FALSE(sessao->InTransaction());
}

// A type with permite_alterar_conta = 0 would normally hold the user to its account. Here that
// account is inactive, so locking the field would leave no way to enter a usable one; the field
// and its search button must stay available.
TEST_F(RecebimentoChequeConversao, ContaDoTipoRecusadaFicaEditavelEContaInvalidaAvisa) {
    // The type's account belongs to no active account the type may use any more.
    banco.exec(QStringLiteral("update orbex_fin.conta_corrente set ativa = 'N' where sequencial_conta_corrente = 1;"
                              "update orbex_fin.tipo_baixa set permite_alterar_conta = 0 where codigo_tipo_baixa = '15'"));
    struct Visto {
        bool editavel = false, pesquisa = false, recusou = false;
        QStringList aoAbrir, mensagens;
        QString banco;
    } v;
    baixa<TF_Recebimento_Titulo_Cheque>({74921}, QStringLiteral("15"), [&](TF_Recebimento_Titulo_Cheque& d) {
        // Read on entry, before the test types anything: dropping the type's account must happen
        // without a message.
        v.aoAbrir = seam.Texts();
        v.editavel = !d.Edit3->ReadOnly();
        v.pesquisa = d.b_conta->Enabled();
        // The quotes are part of the typed text. If they took effect in the lookup's condition,
        // '1'='1' would match rows and the number would be accepted; the refusal shows that the
        // text is compared as a whole.
        d.Edit3->SetText(QStringLiteral("45871' OR '1'='1"));
        try {
            d.Edit3Exit(nullptr);
        } catch (const db::EAbort&) {
            v.recusou = true;
        }
        v.mensagens = seam.Texts();
        // A valid account after the refused one fills the bank caption, so the refusal doesn't
        // leave the dialog stuck.
        d.Edit3->SetText(QStringLiteral("120334"));
        d.Edit3Exit(nullptr);
        v.banco = d.L_Banco->Caption();
        d.B_Cancela->Click();
    });
    EXPECT_TRUE(v.aoAbrir.isEmpty());
    EXPECT_TRUE(v.editavel);
    EXPECT_TRUE(v.pesquisa);
    EXPECT_TRUE(v.recusou);
    EXPECT_EQ(v.mensagens, QStringList{QStringLiteral("Número de Conta Corrente Inválido !")});
    EXPECT_FALSE(v.banco.isEmpty());
}

// ---------------------------------------------------------------------------------
// The cheque reader.

TEST_F(RecebimentoChequeConversao, LeitorSerialPreencheOChequeEBarraDigitadaTemTrintaDigitos) {
    testsupport::ParTerminal terminal;
    // The path goes into the reader's settings below, so an empty one would make the rest of the
    // test meaningless.
    ASSERT_FALSE(terminal.Caminho().isEmpty());
    // The row must exist before the cheque editor opens, because the editor is expected to be
    // connected already on its first look. It is tied to this machine by its name in upper case.
    // Both values go in through a single arg call, so a "%2" inside the first would not be
    // replaced.
    banco.exec(QStringLiteral("insert into orbex_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor,"
                              " bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) values"
                              " (1, '%1', 'S', '%2', 9600, 8, 1, 'Nenhum', 'Nenhum')")
                   .arg(NomeComputador().toUpper(), terminal.Caminho()));
    struct Visto {
        bool ligado = false, camposSoLeitura = false, botaoBarra = false;
        QString hint, banco, nomeBanco, agencia, chequeLido, contaLida, barra;
        QString digitadoBanco, digitadoBarra;
        bool recusou29 = false, aceitou29 = false;
        QStringList mensagens;
    } v;
    baixa<TF_Recebimento_Titulo_Cheque>({74921}, QStringLiteral("15"), [&](TF_Recebimento_Titulo_Cheque& d) {
        cheque(d, [&](TF_Recebimento_Titulo_Cheque_Detalhe& e, db::Query& c) {
            v.ligado = e.ComPort->Connected();
            v.hint = e.ComLed1->Hint();
            // With a reader connected, the fields it fills can't be typed into. Typing a barcode
            // stays possible, but DBEdit4 is read-only until B_CodigoBarra is clicked.
            v.camposSoLeitura = e.DBEdit1->ReadOnly() && e.DBEdit2->ReadOnly() && e.DBEdit3->ReadOnly() && e.DBEdit7->ReadOnly();
            v.botaoBarra = e.B_CodigoBarra->Enabled() && e.DBEdit4->ReadOnly();
            // The reader frames the line with STX "<" and ":" ETX; noise before it is dropped.
            terminal.Escreve(QByteArray("xx\x02") + kCmc7.mid(0).toLatin1() + QByteArray("\x03"));
            // The bytes arrive through the terminal some time after they are written. The barcode
            // field is the sign that the line was taken in, so the fields below are read after
            // this wait.
            testsupport::espera([&] { return !c.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString().isEmpty(); });
            v.banco = c.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString();
            v.nomeBanco = c.FieldByName(QStringLiteral("BANCO")).AsString();
            v.agencia = c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString();
            v.chequeLido = c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).AsString();
            v.contaLida = c.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString();
            v.barra = c.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString();
            // The same line typed through the barcode button, another bank's first; the
            // field's exit reads it.
            auto digita = [&e](const QString& linha) {
                // The click comes first because it opens the read-only field for typing; the exit
                // handler is then called by hand, as no focus moves.
                e.B_CodigoBarra->Click();
                e.DBEdit4->SetText(linha);
                e.DBEdit4Exit(e.DBEdit4);
            };
            // Changes the bank to 341 between two readings of the same cheque. Without it, the
            // check on digitadoBarra would also pass on the value left by the serial reader.
            digita(QStringLiteral("<34112345<0180054321>900000654329:"));
            v.digitadoBanco = c.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString();
            digita(kCmc7);
            v.digitadoBarra = c.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString();
            // 29 digits are refused on a new cheque, and the focus stays.
            try {
                // Drops the last digit of the clean line, giving the nearest length that must be
                // refused.
                digita(kCmc7Limpo.left(29));
            } catch (const db::EAbort&) {
                v.recusou29 = true;
            }
            v.mensagens = seam.Texts();
            // Puts a full 30-digit line back after the refused one, since the editor saves this
            // record when the steps end.
            digita(kCmc7);
            dadosCheque(c, "001234", 0);
            c.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(237);
        });
        // On the saved cheque the same 29 digits pass.
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(janela);
            e.B_CodigoBarra->Click();
            e.DBEdit4->SetText(kCmc7Limpo.left(29));
            e.DBEdit4Exit(e.DBEdit4);
            v.aceitou29 = e.MainTable->FieldByName(QStringLiteral("CODIGO_BARRA")).AsString() == kCmc7Limpo.left(29);
            // The edit is dropped before the editor closes, so the 29 digits accepted on screen
            // are not saved to the cheque.
            e.MainTable->Cancel();
            e.B_Sair->Click();
            return static_cast<int>(ui::mrCancel);
        });
        // Opens the editor on the cheque already in the list, which is what separates this case
        // from SpeedButton1 and its new record. The handler above has to be in place by then.
        d.SpeedButton2->Click();
        d.B_Cancela->Click();
    });
    EXPECT_TRUE(v.ligado);
    EXPECT_EQ(v.hint, QStringLiteral("Leitor Ativado"));
    EXPECT_TRUE(v.camposSoLeitura);
    EXPECT_TRUE(v.botaoBarra);
    EXPECT_EQ(v.banco, QStringLiteral("237"));
    EXPECT_EQ(v.nomeBanco, QStringLiteral("BANCO BRADESCO S.A."));
    EXPECT_EQ(v.agencia, QStringLiteral("0456"));
    EXPECT_EQ(v.chequeLido, QStringLiteral("001234"));
    EXPECT_EQ(v.contaLida, QStringLiteral("123456"));
    EXPECT_EQ(v.barra, kCmc7Limpo);
    EXPECT_EQ(v.digitadoBanco, QStringLiteral("341"));
    EXPECT_EQ(v.digitadoBarra, kCmc7Limpo);
    EXPECT_TRUE(v.recusou29);
    EXPECT_EQ(v.mensagens, QStringList{QStringLiteral("Quantidade de caracteres inválida para o código de barras !")});
    EXPECT_TRUE(v.aceitou29);
}

// ---------------------------------------------------------------------------------
// Conversion into new titles.

TEST_F(RecebimentoChequeConversao, ConversaoPropoeORestanteERecusaTotalDiferente) {
    // As with cheques, stops early if the hook for the conversion dialog is not set.
    ASSERT_TRUE(TF_Recebimento_Titulo::AbreRecebimentoConversao);
    struct Visto {
        QString cliente, total;
        double proposto1 = 0, proposto2 = 0;
        QString especie;
        QStringList recusa;
    } v;
    // The origins add up to 300.00 + 200.00 = 500.00, which is proposed first. The test lowers it
    // to 200.00, so confirming is refused; the next title is proposed the remainder, 500.00 -
    // 200.00 = 300.00, and is saved unchanged. Cheques differ here: their second proposal is 0.
    baixa<TF_Recebimento_Titulo_Conversao>({74931, 74932}, QStringLiteral("16"), [&](TF_Recebimento_Titulo_Conversao& d) {
        v.cliente = d.L_Cliente->Caption();
        v.total = d.L_Total->Caption();
        novoTitulo(d, [&](TF_Recebimento_Titulo_Conversao_Detalhe&, db::Query& t) {
            v.proposto1 = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
            // The editor fills in the title kind NPR by itself; the test doesn't set it, and the
            // saved titles are checked for it below.
            v.especie = t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString();
            t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(200.00);
        });
        EXPECT_THROW(d.B_OK->Click(), db::EAbort);
        v.recusa = seam.Texts();
        novoTitulo(d, [&](TF_Recebimento_Titulo_Conversao_Detalhe&, db::Query& t) { v.proposto2 = t.FieldByName(QStringLiteral("VALOR")).AsFloat(); });
        d.B_OK->Click();
    });
    EXPECT_EQ(v.cliente, QStringLiteral("74001 - ") + banco.scalar(QStringLiteral("select razao_social from orbex_fin.cliente where codigo_cliente = 74001")).toString());
    EXPECT_EQ(v.total, QStringLiteral("500,00"));
    EXPECT_DOUBLE_EQ(v.proposto1, 500.00);
    EXPECT_EQ(v.especie, QStringLiteral("NPR"));
    EXPECT_EQ(v.recusa, QStringList{kTotaisTitulos});
    EXPECT_DOUBLE_EQ(v.proposto2, 300.00);

    // The highest number among the conversions that contain title 74931 is the one just made. The
    // later queries are narrowed to it, so other conversions can't affect their counts.
    const qint64 conversao = conta(QStringLiteral("select max(sequencial_conversao) from orbex_fin.item_conversao_receber"
                                                  " where sequencial_titulo_origem = 74931"));
    ASSERT_GT(conversao, 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.conversao_titulo_receber where sequencial_conversao = %1"
                                   " and codigo_cliente = 74001 and data = current_date").arg(conversao)),
              1);
    // An item names either an origin or a destination, with the other side null. Two titles turned
    // into two therefore make four items under one conversion: two of this kind and two of the
    // next.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.item_conversao_receber where sequencial_conversao = %1"
                                   " and sequencial_titulo_origem in (74931, 74932) and sequencial_titulo_destino is null").arg(conversao)),
              2);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.item_conversao_receber i join orbex_fin.titulo_receber t"
                                   " on t.sequencial_titulo_receber = i.sequencial_titulo_destino join orbex_fin.especie_titulo e"
                                   " using (sequencial_especie_titulo) where i.sequencial_conversao = %1 and i.sequencial_titulo_origem is null"
                                   " and e.codigo_especie = 'NPR' and t.origem = 'D' and t.codigo_cliente = 74001 and t.numero_titulo_banco = '.'")
                        .arg(conversao)),
              2);
    // The join on the destination leaves out the origin items, whose destination is null, so the
    // new titles alone are summed: 20000 + 30000 = 50000 cents.
    EXPECT_EQ(conta(QStringLiteral("select sum(t.valor * 100) from orbex_fin.item_conversao_receber i join orbex_fin.titulo_receber t"
                                   " on t.sequencial_titulo_receber = i.sequencial_titulo_destino where i.sequencial_conversao = %1")
                        .arg(conversao)),
              50000);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber in (74931, 74932)"
                                   " and data_baixa is not null")),
              2);
}

// The injected condition picks items with a destination, so items that name an origin can be
// inserted normally. The failure thus comes from within the confirmation, and the rollback has to
// cover more than the row that failed.
TEST_F(RecebimentoChequeConversao, ConfirmacaoQueFalhaDesfazTudoECancelarApagaOsNovosTitulos) {
    // The second destination item fails: nothing of the conversion stays.
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.item_conversao_receber"), QStringLiteral("before insert"),
                             testsupport::Falha::Erro, QStringLiteral("NEW.sequencial_titulo_destino IS NOT NULL"));
    const qint64 conversoes = conta(QStringLiteral("select count(*) from orbex_fin.conversao_titulo_receber"));
    struct Visto {
        // emTransacao starts true and conversoesDepoisDaFalha at -1, values that fail their checks
        // if the lambda stops before it reads them.
        bool falhou = false, emTransacao = true, abertoDepois = false;
        qint64 novosGravados = 0, conversoesDepoisDaFalha = -1;
    } v;
    baixa<TF_Recebimento_Titulo_Conversao>({74931, 74932}, QStringLiteral("16"), [&](TF_Recebimento_Titulo_Conversao& d) {
        // 499.99 leaves 0.01 for the second title, whose proposal is kept. The totals agree, so
        // confirming passes that check and gets as far as the database. These unusual amounts also
        // pick out the new titles in the queries.
        novoTitulo(d, [](TF_Recebimento_Titulo_Conversao_Detalhe&, db::Query& t) { t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(499.99); });
        novoTitulo(d, [](TF_Recebimento_Titulo_Conversao_Detalhe&, db::Query&) {});
        // Both titles are in the table before B_OK, so undoing the confirmation doesn't remove
        // them; that is left to cancelling. 500 - 499.99 is not exactly 0.01 as a double, so
        // finding the value 0.01 also shows that whole cents were stored.
        v.novosGravados = conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where codigo_cliente = 74001 and valor in (499.99, 0.01)"));
        // Expects a database error, not the EAbort raised when the dialog itself refuses.
        try {
            d.B_OK->Click();
        } catch (const db::EDatabaseError&) {
            v.falhou = true;
        }
        // Read as soon as the exception arrives, with the dialog still open: the rollback must
        // already be done by then, not wait for the dialog to close.
        v.emTransacao = sessao->InTransaction();
        v.conversoesDepoisDaFalha = conta(QStringLiteral("select count(*) from orbex_fin.conversao_titulo_receber"));
        // The dialog stays up after the failure so that the user can still cancel, which is the
        // step that deletes the new titles.
        v.abertoDepois = d.Visible();
        d.B_Cancela->Click();
    });
    EXPECT_EQ(v.novosGravados, 2);
    EXPECT_TRUE(v.falhou);
    EXPECT_FALSE(v.emTransacao);
    EXPECT_EQ(v.conversoesDepoisDaFalha, conversoes);
    EXPECT_TRUE(v.abertoDepois);
    // Cancelling deleted both new titles; the origins are still open.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where codigo_cliente = 74001 and valor in (499.99, 0.01)")), 0);
    // Searches by origin, so it would also find origin items that went in before the failing one
    // and were not undone.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.item_conversao_receber where sequencial_titulo_origem in (74931, 74932)")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber in (74931, 74932)"
                                   " and data_baixa is null")),
              2);
}

// Renaming the kind takes away the NPR that the editor would fill in, and the new title must then
// open with an empty kind, without an error. The same title is used to try a commitment that is
// not allowed.
TEST_F(RecebimentoChequeConversao, SemEspecieNprEEmpenhoQueNaoEDeReceita) {
    banco.exec(QStringLiteral("update orbex_fin.especie_titulo set codigo_especie = 'NPX' where codigo_especie = 'NPR'"));
    struct Visto {
        QString especie;
        bool recusou = false;
        QStringList mensagens;
    } v;
    baixa<TF_Recebimento_Titulo_Conversao>({74931}, QStringLiteral("16"), [&](TF_Recebimento_Titulo_Conversao& d) {
        // novoTitulo is not used here because it saves and returns mrOk, while this save is to be
        // refused and the editor has to be left by hand.
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(janela);
            db::Query& t = *e.MainTable;
            v.especie = t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString();
            // The kind and both due dates are filled with usable values, so that the commitment is
            // the one reason left for the refusal.
            t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(QStringLiteral("NPX"));
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDate(QDate::currentDate().addDays(40));
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(QDate::currentDate().addDays(40));
            // A commitment of an expense group.
            t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(3101);
            try {
                e.B_Grava->Click();
            } catch (const db::EAbort&) {
                v.recusou = true;
            }
            v.mensagens = seam.Texts();
            // After the refusal the record is still being edited; it is cancelled before B_Sair so
            // that the editor closes with nothing pending.
            e.MainTable->Cancel();
            e.B_Sair->Click();
            return static_cast<int>(ui::mrCancel);
        });
        d.b_adiciona->Click();
        d.B_Cancela->Click();
    });
    EXPECT_EQ(v.especie, QString());
    EXPECT_TRUE(v.recusou);
    EXPECT_EQ(v.mensagens,
              QStringList{QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !")});
    // Looks for the refused title by its commitment, which confirms that the message came in place
    // of the save and not after it.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where codigo_cliente = 74001 and codigo_empenho = 3101")), 0);
}

}  // namespace
