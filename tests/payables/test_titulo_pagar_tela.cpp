// The payable-title list shown as a screen, on the demo plant: the search bar with
// every field kind, hostile texts, the case buttons and the check boxes' rules.
// The demo login OPERADOR sees the titles of the species DUP, TIT, NP and FOL:
// 95001 "15820/1" (Posto Rodovia), 95002 "7731/1" (Embalagens Paulista), 95003
// "215/1" (Química Uruguaya, supplier 39003), 95004 "REC-0412" (paid, 850,00), 95005
// "DUP-5521" (4 200,00), 95006 "ADT-001", 95007 "ADT-002", 95008 "FOL-11" (12 500,00).

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "platform/report/ReportError.h"
#include "src/payables/TituloPagarRegras.h"
#include "src/payables/U_Relatorio_Solicitacao_Cheque.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testsupport::TestDatabase;

// Each test gets its own demo database, session and list window. The window is a raw pointer that
// TearDown must free while the session, a member, is still alive.
class TituloPagarTela : public ::testing::Test {
protected:
    // The Brazilian locale comes first because the tests type and read values such as "4.200,00".
    // The company is set on the session before any window is created, and the two search windows,
    // which are globals, exist before the list is shown.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_Titulo_Pagar>(nullptr);
        lista->Show();
    }
    // The recorded messages are added to a failed test before anything is freed, since they often
    // tell why a search stopped. The globals go back to null so that no later test meets a freed
    // window, and the default locale, which is process-wide, is set to C.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
        QLocale::setDefault(QLocale::c());
    }
    // The listed titles among the demo's titles 95001-95008, whose expected lists were
    // worked out by hand (the demo's other titles belong to other screens' walks).
    std::vector<qint64> chaves() const {
        // Reads the rows by index and sorts the keys, so the expected lists do not depend on the
        // order in which the query returns them.
        std::vector<qint64> lidas;
        db::Query& q = lista->Q_TituloPagar;
        const int coluna = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Index();
        for (int linha = 0; linha < q.RecordCount(); ++linha) {
            const qint64 chave = q.RowValue(linha, coluna).toLongLong();
            if (chave >= 95001 && chave <= 95008) lidas.push_back(chave);
        }
        std::sort(lidas.begin(), lidas.end());
        return lidas;
    }
    // Checks the three status boxes so that the status rule hides none of the demo titles, not
    // even the paid 95004. Tests about the search text call this first, or a missing title could
    // be blamed on the wrong filter.
    void todosOsEstados() {
        lista->CheckBox1->SetChecked(true);
        lista->CheckBox2->SetChecked(true);
        lista->CheckBox3->SetChecked(true);
    }

    // Declared before the session opened from it: members are built in this order and destroyed in
    // reverse, so the session closes before its database goes away.
    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    // Stands in for the user: it keeps the messages shown and answers modal dialogs with whatever
    // OnShowModal was given.
    ui::ScriptedSeam seam;
    TF_Titulo_Pagar* lista = nullptr;
};

TEST_F(TituloPagarTela, SearchByEveryFieldKindWithBoundValues) {
    // Taken from the server's clock rather than the local one, so that "before today" means the
    // same day as in the database.
    const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    struct Caso {
        const char* campo;
        const char* operador;
        QString texto;
        // Pointer to the radio button that decides the case of the typed text; it is applied to
        // the window inside the loop.
        ui::TRadioButton* TF_Titulo_Pagar::*caixa;
        std::vector<qint64> esperadas;
    };
    // The radio button changes the typed text, not the stored one. In upper case "rec" finds
    // REC-0412, but "posto" becomes "POSTO" and misses the mixed-case supplier name. Surrounding
    // spaces are dropped from " adt ". Numbers are read the Brazilian way: "1.500" is fifteen
    // hundred, so the title of 850,00 is below it, which would fail if the dot were a decimal
    // point. Texts with quotes are compared as plain values and match nothing.
    const Caso casos[] = {
        {"Numero_Titulo", "Contendo", QStringLiteral(" adt "), &TF_Titulo_Pagar::RadioMaiuscula, {95006, 95007}},
        {"Numero_Titulo", "Iniciado", QStringLiteral("rec"), &TF_Titulo_Pagar::RadioMaiuscula, {95004}},
        {"Numero_Titulo", "Finalizado", QStringLiteral("/1"), &TF_Titulo_Pagar::RadioMaiuscula, {95001, 95002, 95003}},
        {"Numero_Titulo", "=", QStringLiteral("x' OR '1'='1"), &TF_Titulo_Pagar::RadioMaiuscula, {}},
        {"Numero_Titulo", "Contendo", QStringLiteral("%' OR 1=1 --"), &TF_Titulo_Pagar::RadioIdentico, {}},
        {"Numero_Titulo", "<>", QStringLiteral("adt-001"), &TF_Titulo_Pagar::RadioMaiuscula,
         {95001, 95002, 95003, 95004, 95005, 95007, 95008}},
        {"Sequencial_Titulo_Pagar", "=", QStringLiteral("95003"), &TF_Titulo_Pagar::RadioMaiuscula, {95003}},
        {"Codigo_Especie", "=", QStringLiteral("fol"), &TF_Titulo_Pagar::RadioMaiuscula, {95008}},
        {"Favorecido", "Contendo", QStringLiteral("Paulista"), &TF_Titulo_Pagar::RadioIdentico, {95002, 95005, 95007}},
        {"Favorecido", "Contendo", QStringLiteral("paulista"), &TF_Titulo_Pagar::RadioIdentico, {}},
        {"Favorecido", "Contendo", QStringLiteral("PAULISTA"), &TF_Titulo_Pagar::RadioMinuscula, {}},
        {"Nome_Fantasia_Fornecedor", "Iniciado", QStringLiteral("posto"), &TF_Titulo_Pagar::RadioMaiuscula, {}},
        {"Nome_Fantasia_Fornecedor", "Iniciado", QStringLiteral("Posto"), &TF_Titulo_Pagar::RadioIdentico,
         {95001, 95004, 95006, 95008}},
        {"Valor", ">=", QStringLiteral("4.200,00"), &TF_Titulo_Pagar::RadioMaiuscula, {95001, 95002, 95005, 95008}},
        {"Valor", "<", QStringLiteral("1.500"), &TF_Titulo_Pagar::RadioMaiuscula, {95004}},
        {"Data_Vencimento", "<", hoje, &TF_Titulo_Pagar::RadioMaiuscula, {95004, 95006, 95007}},
        {"Código Fornecedor", "=", QStringLiteral("39003"), &TF_Titulo_Pagar::RadioMaiuscula, {95003}},
        {"Código Fornecedor", "Contendo", QStringLiteral("9003"), &TF_Titulo_Pagar::RadioMaiuscula, {95003}},
    };
    todosOsEstados();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.texto.toStdString());
        lista->ComboBox1->SetText(QString::fromUtf8(c.campo));
        // The operators on offer depend on the field, so the handler has to run after the field
        // changes and before an operator is chosen.
        lista->ComboBox1Change(lista->ComboBox1);
        lista->ComboBox2->SetText(QString::fromLatin1(c.operador));
        // Stops the test if the field does not offer this operator; otherwise the search would run
        // with another one and the key list would fail for a misleading reason.
        ASSERT_EQ(lista->ComboBox2->Text(), QString::fromLatin1(c.operador));
        (lista->*c.caixa)->SetChecked(true);
        lista->Word_Search->SetText(c.texto);
        lista->B_PesquisaClick(lista->B_Pesquisa);
        EXPECT_EQ(chaves(), c.esperadas);
    }
    // No search in the table may have shown a message, so an empty result means that nothing
    // matched and not that the text was refused.
    EXPECT_TRUE(seam.messages.empty());
    // Counts the titles in the table itself rather than in the list, to show that the texts
    // containing SQL left all eight rows in place.
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar between 95001 and 95008"))
                  .toInt(),
              8);
}

// The statement is kept between searches and its operator is rewritten each time. Both searches
// use the same field, so a leftover LIKE from the first would show in the second.
TEST_F(TituloPagarTela, TheOperatorOfAnEarlierSearchIsUndone) {
    todosOsEstados();
    // Position 0 is the title number, as the column in the statement checked below confirms.
    lista->ComboBox1->SetItemIndex(0);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->ComboBox2->SetText(QStringLiteral("Contendo"));
    lista->Word_Search->SetText(QStringLiteral("123"));
    lista->B_PesquisaClick(nullptr);
    EXPECT_TRUE(lista->Q_TituloPagar.SQLText().contains(QStringLiteral("T.NUMERO_TITULO LIKE :NUMERO_TITULO")));
    // The percent signs travel inside the bound value; the statement holds only the parameter's
    // name.
    EXPECT_EQ(lista->Q_TituloPagar.ParamByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("%123%"));
    lista->ComboBox2->SetText(QStringLiteral("="));
    lista->Word_Search->SetText(QStringLiteral("7731/1"));
    lista->B_PesquisaClick(nullptr);
    // Only the operator and the text changed, without running the field's handler again, so the
    // search itself must replace LIKE by =.
    EXPECT_TRUE(lista->Q_TituloPagar.SQLText().contains(QStringLiteral("T.NUMERO_TITULO = :NUMERO_TITULO")));
    EXPECT_EQ(chaves(), std::vector<qint64>{95002});
    // An empty text searches by the check boxes alone.
    lista->Word_Search->SetText(QString());
    lista->B_PesquisaClick(nullptr);
    EXPECT_EQ(chaves(), (std::vector<qint64>{95001, 95002, 95003, 95004, 95005, 95006, 95007, 95008}));
}

TEST_F(TituloPagarTela, BadNumbersAndDatesAreRefusedAndTheListStays) {
    todosOsEstados();
    lista->ComboBox1->SetText(QStringLiteral("Valor"));
    lista->ComboBox1Change(nullptr);
    // A numeric field offers comparisons only; the text operators such as "Contendo" are gone from
    // the list.
    EXPECT_EQ(lista->ComboBox2->Items(), (QStringList{"=", "<", "<=", ">", ">=", "<>"}));
    lista->Word_Search->SetText(QStringLiteral("1; DELETE"));
    // The refusal has two parts: a message naming the typed text, then EAbort, which ends the
    // search. The test therefore checks the exception first and the last recorded message after
    // it.
    EXPECT_THROW(lista->B_PesquisaClick(nullptr), db::EAbort);
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("\"1; DELETE\" não é um número válido."));
    lista->ComboBox1->SetText(QStringLiteral("Data_Baixa"));
    lista->ComboBox1Change(nullptr);
    // Well formed but not in the calendar, so checking the pattern alone would let it through.
    lista->Word_Search->SetText(QStringLiteral("31/02/2026"));
    EXPECT_THROW(lista->B_PesquisaClick(nullptr), db::EAbort);
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("\"31/02/2026\" não é uma data válida."));
}

TEST_F(TituloPagarTela, StatusCheckBoxesAndTheirRules) {
    // PagFor checks Abertos and Vencidos and unchecks Liquidados; Liquidados unchecks PagFor.
    lista->CheckBox2->SetChecked(true);
    // Settled on and overdue off is the opposite of what the fourth box sets, so both changes are
    // visible when it is checked.
    lista->CheckBox3->SetChecked(false);
    lista->CheckBox4->SetChecked(true);
    EXPECT_TRUE(lista->CheckBox1->Checked());
    EXPECT_FALSE(lista->CheckBox2->Checked());
    EXPECT_TRUE(lista->CheckBox3->Checked());
    // The rule also works the other way: the two boxes exclude each other, whichever is checked
    // last.
    lista->CheckBox2->SetChecked(true);
    EXPECT_FALSE(lista->CheckBox4->Checked());

    struct Caso {
        bool abertos, liquidados, vencidos;
        std::vector<qint64> esperadas;
    };
    // Open with overdue leaves out only the paid 95004. Overdue alone gives 95006 and 95007; 95004
    // has a past due date too, but being paid keeps it out. All three boxes and no box at all both
    // list the eight titles, in line with the empty section list that the status rule returns for
    // these combinations.
    const Caso casos[] = {
        {true, false, true, {95001, 95002, 95003, 95005, 95006, 95007, 95008}},
        {false, false, true, {95006, 95007}},
        {true, true, true, {95001, 95002, 95003, 95004, 95005, 95006, 95007, 95008}},
        {false, false, false, {95001, 95002, 95003, 95004, 95005, 95006, 95007, 95008}},
    };
    // An empty text adds no condition, which leaves the check boxes as the only filter.
    lista->Word_Search->SetText(QString());
    for (const Caso& c : casos) {
        // Prints the three flags as digits, for example 101 for open and overdue.
        SCOPED_TRACE(testing::Message() << c.abertos << c.liquidados << c.vencidos);
        lista->CheckBox1->SetChecked(c.abertos);
        lista->CheckBox2->SetChecked(c.liquidados);
        lista->CheckBox3->SetChecked(c.vencidos);
        lista->B_PesquisaClick(nullptr);
        EXPECT_EQ(chaves(), c.esperadas);
    }
}

// Plain functions, tested without a window or a database. An operator is accepted only if the
// field offers it, and any other text gives an empty result instead of reaching the SQL.
TEST(TituloPagarPesquisaRegras, OnlyTheChoosersOperatorsReachTheStatement) {
    struct Caso {
        int campo;
        QString item;
        QString sql;
    };
    // Field 0 is a text field and field 9 is the value, so "Contendo" works for the first and not
    // for the second. "LIKE" itself is refused because the list offers words such as "Contendo",
    // not the SQL behind them. Positions -1 and 11 lie outside the fields and give an empty text.
    const Caso casos[] = {
        {0, QStringLiteral("Contendo"), QStringLiteral("LIKE")}, {0, QStringLiteral("Finalizado"), QStringLiteral("LIKE")},
        {0, QStringLiteral("<>"), QStringLiteral("<>")},         {9, QStringLiteral(">="), QStringLiteral(">=")},
        {9, QStringLiteral("Contendo"), QString()},              {7, QStringLiteral("Iniciado"), QString()},
        {0, QStringLiteral("= 1 OR 1"), QString()},              {0, QStringLiteral("LIKE"), QString()},
        {11, QStringLiteral("="), QString()},                    {-1, QStringLiteral("="), QString()},
    };
    for (const Caso& c : casos) EXPECT_EQ(payables::OperadorSqlPesquisa(c.campo, c.item), c.sql) << c.campo << " " << c.item.toStdString();
    // The marker picks the line to change. The "1 = 1" line also holds an equals sign but no
    // marker, and must stay as it is. The markers survive the replacement, so a later search can
    // find the same line again.
    QStringList sql{QStringLiteral("WHERE 1 = 1"), QStringLiteral("  /*CRITERIO-09(I)*/ AND T.VALOR = :VALOR /*CRITERIO-09(F)*/")};
    payables::AplicaOperadorPesquisa(sql, QStringLiteral("/*CRITERIO-09(I)*/"), QStringLiteral("<="));
    EXPECT_EQ(sql, (QStringList{QStringLiteral("WHERE 1 = 1"), QStringLiteral("  /*CRITERIO-09(I)*/ AND T.VALOR <= :VALOR /*CRITERIO-09(F)*/")}));
}

// ---- Cheque request ----------------------------------------------------------------

class SolicitacaoCheque : public TituloPagarTela {
protected:
    // The print hook is static and outlives the fixture, so it is put back before the base class
    // frees the windows; otherwise the next test would print through this test's lambda.
    void TearDown() override {
        TF_Relatorio_Solicitacao_Cheque::Impressao = original;
        TituloPagarTela::TearDown();
    }
    // Runs the search with every status first, so that any demo title can be located. A failed
    // ASSERT leaves only this helper and not the calling test, which would go on with fewer titles
    // selected.
    void seleciona(std::initializer_list<qint64> chavesEscolhidas) {
        todosOsEstados();
        lista->B_PesquisaClick(nullptr);
        for (qint64 chave : chavesEscolhidas) {
            ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
            // Acts on the current row, so Locate must come first. Selected rows add up: moving on
            // to the next title keeps the earlier ones.
            lista->DBGrid1->SetCurrentRowSelected(true);
        }
    }
    // Reads the marks from the table, not from the list on screen. An aggregate over no rows is
    // null, and coalesce turns it into an empty text, which compares equal to QString().
    QString marcados() const {
        return banco.scalar(QStringLiteral("select coalesce(string_agg(sequencial_titulo_pagar::text, ',' order by 1), '')"
                                           " from orbex_fin.titulo_pagar where pedido_cheque = 1"))
            .toString();
    }
    // Copied when the fixture is built, before a test body can replace the hook.
    std::function<void(const report::PreparedReport&, QPrinter&)> original = TF_Relatorio_Solicitacao_Cheque::Impressao;
};

// Three attempts with one selection, in this order: the two that must leave no mark come first, so
// the marks found at the end can only come from the last.
TEST_F(SolicitacaoCheque, AVisibleButtonThatMarksOnlyAfterThePrinterTookTheJob) {
    EXPECT_TRUE(lista->b_solicitacao->Visible());
    EXPECT_EQ(lista->b_solicitacao->Caption(), QStringLiteral("Solicitação de C&heque"));
    // Chosen in descending key order, both from the same supplier.
    seleciona({95005, 95002});

    // A printer that refuses: the error reaches the user, nothing is marked.
    TF_Relatorio_Solicitacao_Cheque::Impressao = [](const report::PreparedReport&, QPrinter&) {
        throw report::EReportError(QStringLiteral("A impressora recusou o trabalho."));
    };
    // Confirms the print dialog; without this answer the refusing printer would never be reached.
    seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrOk); });
    EXPECT_THROW(lista->b_solicitacaoClick(nullptr), report::EReportError);
    EXPECT_EQ(marcados(), QString());

    // The print dialog cancelled: nothing printed, nothing marked.
    int impressos = 0;
    // Counts the calls instead of printing. This printer would accept the job, so a count of zero
    // proves that the cancelled dialog stopped it.
    TF_Relatorio_Solicitacao_Cheque::Impressao = [&impressos](const report::PreparedReport&, QPrinter&) { ++impressos; };
    seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrCancel); });
    lista->b_solicitacaoClick(nullptr);
    EXPECT_EQ(impressos, 0);
    EXPECT_EQ(marcados(), QString());

    // A printer that takes it: the page lists both titles, then both are marked.
    QStringList textos;
    // Gathers the texts of every page, so the checks below do not depend on where the page breaks
    // fall.
    TF_Relatorio_Solicitacao_Cheque::Impressao = [&textos](const report::PreparedReport& r, QPrinter&) {
        for (int p = 0; p < r.pageCount(); ++p) textos << r.pageTexts(p);
    };
    seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrOk); });
    lista->b_solicitacaoClick(nullptr);
    EXPECT_TRUE(textos.contains(QStringLiteral("Solicitação de Cheque")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Embalagens Paulista S/A")));
    EXPECT_TRUE(textos.contains(QStringLiteral("7731/1")));
    EXPECT_TRUE(textos.contains(QStringLiteral("DUP-5521")));
    EXPECT_TRUE(textos.contains(QStringLiteral("4.200,00")));
    // This title is in the list but was not selected, so the page follows the selection and not
    // the search result.
    EXPECT_FALSE(textos.contains(QStringLiteral("15820/1")));
    EXPECT_EQ(marcados(), QStringLiteral("95002,95005"));
}

// The search still leaves rows in the list, but none is selected, and the button must not fall
// back on the current row.
TEST_F(SolicitacaoCheque, NoSelectedTitleNothingPrintedNothingMarked) {
    seleciona({});
    int impressos = 0;
    TF_Relatorio_Solicitacao_Cheque::Impressao = [&impressos](const report::PreparedReport&, QPrinter&) { ++impressos; };
    // The dialog would be confirmed if it appeared, so a zero count cannot be the result of a
    // cancelled print.
    seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrOk); });
    lista->b_solicitacaoClick(nullptr);
    EXPECT_EQ(impressos, 0);
    EXPECT_EQ(marcados(), QString());
}

TEST_F(TituloPagarTela, AuditRowOnlyWhenTheLogIsSwitchedOnAndNeverCommittingTheCallersWork) {
    // Counts the audit rows of this form only; the count is taken again after each step.
    auto linhas = [this] {
        return banco.scalar(QStringLiteral("select count(*) from orbex.log_orbex where form = 'F_Titulo_Pagar'")).toInt();
    };
    // Mind the values of this column: with 1 the call writes no row and leaves the text untouched,
    // with 0 it writes the row.
    banco.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = 1"));
    QString texto = QStringLiteral("Chave: 95001; Emissao: 01/12/2026");
    lista->Registra_Log_Orbex(texto, QStringLiteral("Alteração"), QStringLiteral("F_Titulo_Pagar"));
    EXPECT_EQ(texto, QStringLiteral("Chave: 95001; Emissao: 01/12/2026"));
    EXPECT_EQ(linhas(), 0);

    banco.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = 0"));
    lista->Registra_Log_Orbex(texto, QStringLiteral("Alteração"), QStringLiteral("F_Titulo_Pagar"));
    // The text is passed by reference and is emptied once the row is written, so the caller can
    // start collecting the next one.
    EXPECT_EQ(texto, QString());
    // The user comes from the login and not from an argument; the action and the text are stored
    // as they were passed.
    EXPECT_EQ(banco.scalar(QStringLiteral("select usuario || '|' || action || '|' || observacao from orbex.log_orbex"
                                          " where form = 'F_Titulo_Pagar'"))
                  .toString(),
              QStringLiteral("OPERADOR|Alteração|Chave: 95001; Emissao: 01/12/2026"));

    // Inside the caller's transaction the row waits for the caller: a rollback takes
    // both away, nothing of the caller's was committed by the writer.
    db::Database& base = db::Data_Base();
    // From here on the update and the audit row share one open transaction.
    base.StartTransaction();
    db::Query pendente(base);
    pendente.SQL = {QStringLiteral("UPDATE ORBEX_FIN.TITULO_PAGAR SET OBSERVACAO = 'pendente' WHERE SEQUENCIAL_TITULO_PAGAR = 95001")};
    pendente.ExecSQL();
    // Filled again because the previous call emptied it.
    texto = QStringLiteral("Número: 15820/1");
    lista->Registra_Log_Orbex(texto, QStringLiteral("Exclusão"), QStringLiteral("F_Titulo_Pagar"));
    base.Rollback();
    // The one row left is from the earlier call made outside the transaction. Had the writer
    // committed on its own, there would be two.
    EXPECT_EQ(linhas(), 1);
    // A commit inside the writer would also have saved the pending update, and this note would
    // then read "pendente".
    EXPECT_NE(banco.scalar(QStringLiteral("select observacao from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001")).toString(),
              QStringLiteral("pendente"));
}

}  // namespace
