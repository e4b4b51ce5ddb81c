// The global search dialogs, the report search dialog and the two filter builders,
// driven headless on a small table of a fresh database. Modal showings are answered by
// the scripted seam, whose handlers fill the dialogs' controls and press their buttons
// and keys as the user would.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QTableView>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Style.h"

#include "src/forms/C_FiltroGlobal.h"
#include "src/forms/C_FiltroGlobal2.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/C_PesquisaGlobal5Report.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testsupport::TestDatabase;

// Deleter for the unique_ptr alias below. A form is given back through its own Free() and not by
// delete, so a plain unique_ptr would release it the wrong way. unique_ptr skips its deleter for a
// null pointer, so the null test matters only if this is called directly.
template <class F>
struct Libera {
    void operator()(F* form) const {
        if (form != nullptr) form->Free();
    }
};
// Sole owner of one form. Assigning a new form or calling reset() frees the one held before; the
// tests that build a new form for each case rely on that.
template <class F>
using FormPtr = std::unique_ptr<F, Libera<F>>;

// The raw pointer from ui::Create goes straight into the owner, so a form is freed even when an
// ASSERT leaves the test body early.
template <class F>
FormPtr<F> cria() {
    return FormPtr<F>(ui::Create<F>());
}

// The expected lists in the tests below are worked out from these six rows, so changing one row
// changes many of them. Row 3 is the only inactive one, row 5 has no date, row 6 has no city and a
// quote in its name (D'ÁVILA once stored), and row 4 is the only one with a time of day. Rows 1
// and 3 share a date. The grant is part of the script because a new table gives no rights to other
// roles.
const char* const kTabela = R"(
create table public.pesquisa_teste (
  codigo numeric(6) not null primary key,
  nome varchar(60),
  cidade varchar(40),
  ativo numeric(1) not null,
  sel numeric(1) default 0 not null,
  data_cadastro timestamp(0));
insert into public.pesquisa_teste values
  (1, 'ALFA LTDA', 'CURITIBA', 1, 0, '2024-01-05'),
  (2, 'BETA S/A', 'LONDRINA', 1, 0, '2024-02-10'),
  (3, 'GAMA ALFA', 'MARINGÁ', 0, 0, '2024-01-05'),
  (4, 'DELTA', 'CURITIBA', 1, 0, '2024-03-15 10:30:00'),
  (5, 'Épsilon Ações', 'SÃO PAULO', 1, 0, null),
  (6, 'D''ÁVILA', null, 1, 0, '2023-12-31');
grant select, insert, update, delete on public.pesquisa_teste to orbex_user;
)";

// The tests name columns by their position here, counted from 1: codigo 1, nome 2, cidade 3, ativo
// 4, data_cadastro 5. There is no ORDER BY, so a test that compares rows in order has to ask for
// one.
const QString kSqlPesquisa = QStringLiteral("select codigo, nome, cidade, ativo, data_cadastro from pesquisa_teste");

// The hostile texts that every typed search and filter value must survive.
struct TextoHostil {
    // Label for SCOPED_TRACE, so a failure inside the loop tells which text caused it.
    const char* nome;
    // UTF-8 bytes, turned into a QString by fromUtf8 at each use; the accented entry depends on
    // that.
    const char* texto;
};
// Each entry carries characters that mean something in SQL: quotes, a statement separator, a
// comment opener or the backslash that LIKE uses as its escape. None of the six rows contains any
// of these texts, so a search that takes them as plain values finds nothing, while one row too
// many shows that a text was read as part of the command.
const TextoHostil kHostis[] = {
    {"aspas", "x' OR '1'='1"},
    {"ponto_e_virgula", "'; DELETE FROM pesquisa_teste; --"},
    {"comentario", "-- "},
    {"barra_invertida", "\\' OR 1=1 --"},
    {"barras", "\\\\"},
    {"acentos_e_aspas", "ÁÉÍ' OR 'Ç'='Ç"},
};

// Reads CODIGO from the first row to the last, in the order of the data set, so callers can check
// sorting as well as content. It leaves the cursor past the last row: a caller that then needs a
// current row has to call First or Locate again. A closed data set gives an empty list, just like
// a search without hits.
std::vector<qint64> codigos(db::DataSet& dados) {
    std::vector<qint64> lista;
    if (!dados.Active()) return lista;
    dados.First();
    while (!dados.Eof()) {
        lista.push_back(dados.FieldByName(QStringLiteral("CODIGO")).AsInteger());
        dados.Next();
    }
    return lista;
}

// Sends press and release directly to the widget. The key handlers have run by the time it
// returns, so the next statement can already read their effect.
void tecla(QWidget* alvo, Qt::Key key) { QTest::keyClick(alvo, key); }

// Base of the fixtures in this program. googletest builds a new object for each test, so no test
// sees rows or messages left by another. Members are destroyed in reverse order, which ends the
// session before its database; forms held by a test or a derived fixture go earlier still.
class Pesquisa : public testing::Test {
protected:
    // Derived fixtures call this first and create their forms and lists afterwards, when the table
    // and the session exist.
    void SetUp() override {
        banco.exec(QString::fromUtf8(kTabela));
        sessao = banco.openSession();
    }
    // Counts through the test database itself and not through a form's query, so the answer does
    // not depend on any filter a dialog has left. A result other than 6 means that a typed text
    // changed the table.
    qint64 linhasNaTabela() const { return banco.scalar(QStringLiteral("select count(*) from pesquisa_teste")).toLongLong(); }

    TestDatabase banco;
    // No test reads this handle. It is held only to keep the session open until the test ends.
    std::unique_ptr<db::Database> sessao;
    // Answers the modal showings. A test sets the handler before the call that opens the dialog,
    // and the handler runs while the dialog is up. It returns mrNone when a button or key has
    // already closed the dialog, and mrCancel to leave it from outside.
    ui::ScriptedSeam seam;
};

// ---- TF_PesquisaGlobal5 ---------------------------------------------------------------

struct CasoOperador {
    const char* nome;
    // Column name in upper case, as the dialog's field list shows it, although the server keeps it
    // in lower case.
    const char* campo;
    const char* operador;
    // Which of the three case options is ticked. Maiusculas and Minusculas ignore the case of the
    // typed text, so "ALFA" under Minusculas still finds rows 1 and 3; Identico compares as typed,
    // so "Alfa" finds nothing.
    forms::Caixa caixa;
    const char* texto;
    // Compared element by element, order included. That works because the test opens the dialog
    // with CODIGO as its order column.
    std::vector<qint64> esperado;
};

// Expected rows worked out by hand from the six rows above (the database compares text
// by code point, so accented capitals sort after Z).
const CasoOperador kOperadores[] = {
    {"iniciado", "NOME", "Iniciado", forms::Caixa::Maiusculas, "alfa", {1}},
    {"finalizado", "NOME", "Finalizado", forms::Caixa::Maiusculas, "alfa", {3}},
    {"contendo", "NOME", "Contendo", forms::Caixa::Maiusculas, "alfa", {1, 3}},
    {"igual", "NOME", "=", forms::Caixa::Maiusculas, " delta ", {4}},
    {"menor", "NOME", "<", forms::Caixa::Maiusculas, "BETA S/A", {1}},
    {"menor_igual", "NOME", "<=", forms::Caixa::Maiusculas, "BETA S/A", {1, 2}},
    {"maior", "NOME", ">", forms::Caixa::Maiusculas, "GAMA", {3, 5}},
    {"maior_igual", "NOME", ">=", forms::Caixa::Maiusculas, "GAMA ALFA", {3, 5}},
    {"diferente", "NOME", "<>", forms::Caixa::Maiusculas, "DELTA", {1, 2, 3, 5, 6}},
    {"minusculas", "NOME", "Contendo", forms::Caixa::Minusculas, "ALFA", {1, 3}},
    {"identico_nao_acha_outra_caixa", "NOME", "Contendo", forms::Caixa::Identico, "Alfa", {}},
    {"identico_acentos", "NOME", "Contendo", forms::Caixa::Identico, "Ações", {5}},
    {"maiusculas_acentos", "NOME", "Contendo", forms::Caixa::Maiusculas, "ações", {5}},
    {"aspas_literal", "NOME", "=", forms::Caixa::Identico, "D'ÁVILA", {6}},
    {"numero_como_texto", "CODIGO", "=", forms::Caixa::Maiusculas, "3", {3}},
    {"numero_identico", "CODIGO", ">", forms::Caixa::Identico, "10", {}},
    {"numero_contendo", "CODIGO", "Contendo", forms::Caixa::Identico, "5", {5}},
    {"data_como_texto", "DATA_CADASTRO", "Iniciado", forms::Caixa::Maiusculas, "05/01", {1, 3}},
    {"texto_vazio_contendo", "CIDADE", "Contendo", forms::Caixa::Maiusculas, "", {1, 2, 3, 4, 5}},
};

// Ticks one button and leaves the other two alone. A value that is neither Maiusculas nor
// Minusculas falls through to the identical option.
void escolheCaixa(ui::TRadioButton* maiuscula, ui::TRadioButton* minuscula, ui::TRadioButton* identico,
                  forms::Caixa caixa) {
    (caixa == forms::Caixa::Maiusculas ? maiuscula : caixa == forms::Caixa::Minusculas ? minuscula : identico)
        ->SetChecked(true);
}

// One form serves all the cases, so a search that carried over into the next Open would show up as
// a wrong list. Some cases pin down how values are compared. " delta " with "=" finds row 4, so
// blanks are trimmed and case is folded. CODIGO > "10" finds nothing, so numbers compare as
// numbers: as text, "2" to "6" would all come after "10". "05/01" finds rows 1 and 3, so a date is
// matched as day/month text.
TEST_F(Pesquisa, Pesquisa5AchaPorCadaOperador) {
    auto f = cria<TF_PesquisaGlobal5>();
    for (const CasoOperador& caso : kOperadores) {
        SCOPED_TRACE(caso.nome);
        std::vector<qint64> achados;
        // Everything of interest is copied out inside the handler, because the dialog closes its
        // query when it ends. A search with a single hit closes this dialog by itself, but the
        // query can still be read until the handler returns.
        seam.OnShowModal([&](QWidget&) {
            f->ComboBox1->SetItemIndex(f->ComboBox1->findText(QString::fromUtf8(caso.campo)));
            f->ComboBox2->SetItemIndex(f->ComboBox2->findText(QString::fromUtf8(caso.operador)));
            escolheCaixa(f->RadioMaiuscula, f->RadioMinuscula, f->RadioIdentico, caso.caixa);
            f->Word_Search->SetText(QString::fromUtf8(caso.texto));
            f->B_Localiza->Click();
            achados = codigos(f->Query);
            return ui::mrCancel;
        });
        // The numbers are positions counted from 1: the column whose value is returned, the column
        // first chosen for searching, and the operator first chosen. In this dialog operator 3 is
        // Contendo. The last argument is the column that orders the rows.
        f->Open(kSqlPesquisa, 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO"));
        EXPECT_EQ(achados, caso.esperado);
    }
}

// Runs each text through both a LIKE search and an equality search, since the two build their
// values differently.
TEST_F(Pesquisa, Pesquisa5TextoHostilNaoAchaNadaENadaMuda) {
    auto f = cria<TF_PesquisaGlobal5>();
    for (const TextoHostil& hostil : kHostis) {
        SCOPED_TRACE(hostil.nome);
        for (const char* operador : {"Contendo", "="}) {
            // Starts with a value no search can give. If the handler never ran, the list would
            // still hold -1 and the IsEmpty check below would fail instead of passing by accident.
            std::vector<qint64> achados{-1};
            seam.OnShowModal([&](QWidget&) {
                f->ComboBox1->SetItemIndex(f->ComboBox1->findText(QStringLiteral("NOME")));
                f->ComboBox2->SetItemIndex(f->ComboBox2->findText(QString::fromUtf8(operador)));
                f->Word_Search->SetText(QString::fromUtf8(hostil.texto));
                f->B_Localiza->Click();
                achados = codigos(f->Query);
                return ui::mrCancel;
            });
            // A cancelled dialog returns an invalid QVariant, not the value of the row that
            // happens to be current.
            EXPECT_FALSE(f->Open(kSqlPesquisa, 1, 2, 3, pgWordSearch).isValid());
            EXPECT_THAT(achados, IsEmpty());
        }
    }
    EXPECT_EQ(linhasNaTabela(), 6);
    // No message box either: the texts are ordinary searches without hits, not errors reported to
    // the user.
    EXPECT_THAT(seam.Texts(), IsEmpty());
}

// Three ways out that must all count as cancelling. The result column here is nome, which is
// filled in all six rows, so a null result can only mean that no row was taken.
TEST_F(Pesquisa, Pesquisa5CancelaEscEFecharDevolvemNull) {
    auto f = cria<TF_PesquisaGlobal5>();
    // Each entry closes the dialog through its own control and then answers mrNone, so the outcome
    // comes from the dialog and not from the scripted answer.
    const std::vector<std::pair<const char*, std::function<int()>>> saidas = {
        {"cancela", [&] { f->B_Cancela->Click(); return ui::mrNone; }},
        {"esc", [&] { tecla(f->DBGrid1->View(), Qt::Key_Escape); return ui::mrNone; }},
        {"fechar", [&] { f->Close(); return ui::mrNone; }},
    };
    for (const auto& [nome, sai] : saidas) {
        SCOPED_TRACE(nome);
        seam.OnShowModal([&](QWidget&) { return sai(); });
        EXPECT_TRUE(f->Open(kSqlPesquisa, 2, 2, 3, pgWordSearch).isNull());
        // The query is closed on the way out, so a form kept for later use holds no open result.
        EXPECT_FALSE(f->Query.Active());
    }
}

// Accepting from the grid returns the current row's value at the result position. With row 4
// current and position 2, that is "DELTA"; with row 2 and position 1, it is 2.
TEST_F(Pesquisa, Pesquisa5EnterEDuploCliqueNaGradeAceitam) {
    auto f = cria<TF_PesquisaGlobal5>();
    seam.OnShowModal([&](QWidget&) {
        f->Query.Locate(QStringLiteral("CODIGO"), 4);
        tecla(f->DBGrid1->View(), Qt::Key_Return);
        return ui::mrNone;
    });
    EXPECT_EQ(f->Open(kSqlPesquisa, 2, 2, 3, pgSingle).toString(), QStringLiteral("DELTA"));

    seam.OnShowModal([&](QWidget&) {
        f->Query.Locate(QStringLiteral("CODIGO"), 2);
        QTableView* grade = f->DBGrid1->View();
        // Model row 1 is the second line, and it is codigo 2 because Open is asked to order by
        // CODIGO. Without that order the click could land on another record.
        const QRect celula = grade->visualRect(grade->model()->index(1, 0));
        // The click goes to the viewport, since an item view takes its mouse events there and
        // visualRect gives viewport coordinates. Sent to the view itself, it would miss the cell.
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        return ui::mrNone;
    });
    EXPECT_EQ(f->Open(kSqlPesquisa, 1, 2, 3, pgSingle, QStringLiteral("CODIGO")).toLongLong(), 2);
}

// "delt" matches only DELTA. Enter in the search field runs the search, the single hit is accepted
// at once, and Open returns its codigo, 4, even though the handler goes on to answer mrCancel.
TEST_F(Pesquisa, Pesquisa5EnterNoCampoPesquisaEUmaLinhaFechaComEla) {
    auto f = cria<TF_PesquisaGlobal5>();
    seam.OnShowModal([&](QWidget&) {
        f->Word_Search->SetText(QStringLiteral("delt"));
        tecla(f->Word_Search, Qt::Key_Return);
        return ui::mrCancel;  // not reached as an answer: the single row already closed the dialog
    });
    EXPECT_EQ(f->Open(kSqlPesquisa, 1, 2, 1, pgWordSearch).toLongLong(), 4);
}

// The counterpart of the single hit: "alfa" matches rows 1 and 3, so the dialog has to stay open
// and let the user choose. F3 starts the search here, as Enter does in the test above.
TEST_F(Pesquisa, Pesquisa5DuasLinhasFicamAbertasNaPrimeira) {
    auto f = cria<TF_PesquisaGlobal5>();
    int resultadoAposBusca = -1;
    qint64 linhaAtual = 0;
    seam.OnShowModal([&](QWidget&) {
        f->Word_Search->SetText(QStringLiteral("alfa"));
        tecla(f->Word_Search, Qt::Key_F3);
        resultadoAposBusca = f->ModalResult();
        // Reads the current row directly. Calling codigos first would move the cursor to the end
        // and hide where the search had left it.
        linhaAtual = f->Query.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        return ui::mrCancel;
    });
    EXPECT_TRUE(f->Open(kSqlPesquisa, 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO")).isNull());
    EXPECT_EQ(resultadoAposBusca, ui::mrNone);
    EXPECT_EQ(linhaAtual, 1);
}

// The button follows the text in the search field, while Enter does not look at it. An empty
// Contendo search is still a search: it drops row 6, whose city is null, because LIKE is not true
// for null.
TEST_F(Pesquisa, Pesquisa5BotaoSoComTextoMasEnterVazioPesquisa) {
    auto f = cria<TF_PesquisaGlobal5>();
    // Both flags start at the opposite of what is expected, so a handler that never ran cannot
    // pass.
    bool habilitadoVazio = true, habilitadoComTexto = false;
    std::vector<qint64> achados;
    seam.OnShowModal([&](QWidget&) {
        habilitadoVazio = f->B_Localiza->Enabled();
        f->Word_Search->SetText(QStringLiteral("x"));
        habilitadoComTexto = f->B_Localiza->Enabled();
        f->Word_Search->SetText({});
        f->ComboBox1->SetItemIndex(f->ComboBox1->findText(QStringLiteral("CIDADE")));
        tecla(f->Word_Search, Qt::Key_Return);
        achados = codigos(f->Query);
        return ui::mrCancel;
    });
    f->Open(kSqlPesquisa, 1, 2, 3, pgWordSearch);
    EXPECT_FALSE(habilitadoVazio);
    EXPECT_TRUE(habilitadoComTexto);
    EXPECT_THAT(achados, ElementsAre(1, 2, 3, 4, 5));  // "%%": every city that is not null
}

// The second search must replace the condition of the first and not add to it: with both in force,
// only the two CURITIBA rows would remain. The title click then changes the order and leaves the
// condition alone.
TEST_F(Pesquisa, Pesquisa5PesquisarDuasVezesSubstituiEOrdenarMantem) {
    auto f = cria<TF_PesquisaGlobal5>();
    QStringList sql;
    std::vector<qint64> achados;
    seam.OnShowModal([&](QWidget&) {
        f->ComboBox1->SetItemIndex(f->ComboBox1->findText(QStringLiteral("CIDADE")));
        f->Word_Search->SetText(QStringLiteral("curitiba"));
        f->B_Localiza->Click();
        f->ComboBox1->SetItemIndex(f->ComboBox1->findText(QStringLiteral("NOME")));
        f->Word_Search->SetText(QStringLiteral("a"));
        f->B_Localiza->Click();
        f->DBGrid1->OnTitleClick(f->DBGrid1->ColumnByField(QStringLiteral("NOME")));
        // Copied while the dialog is still up, for the same reason as the rows.
        sql = f->Query.SQL;
        achados = codigos(f->Query);
        return ui::mrCancel;
    });
    f->Open(kSqlPesquisa, 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO"));
    // The caller's statement sits untouched inside a SELECT * FROM ( ), and the comment lines mark
    // where each clause begins. The typed word appears only as the parameter PESQUISA_PALAVRA. The
    // title's ORDER BY has taken the place of the CODIGO order that Open was given.
    EXPECT_THAT(sql, ElementsAre(QStringLiteral("SELECT * FROM ("), kSqlPesquisa, QStringLiteral(")"),
                                 QStringLiteral("/* Clausula WHERE */"),
                                 QStringLiteral("WHERE Upper(\"nome\") LIKE :PESQUISA_PALAVRA"),
                                 QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"nome\"")));
    // Names with an A, sorted by name (capitals with accents after Z).
    EXPECT_THAT(achados, ElementsAre(1, 2, 6, 4, 3, 5));
}

// PostgreSQL folds unquoted names to lower case and keeps quoted ones as written. The wrapped
// result therefore has a column "NOME" and none called "nome", and a clause that simply lowered
// the displayed name would be refused.
TEST_F(Pesquisa, Pesquisa5AliasMaiusculoEntreAspasPesquisaEOrdena) {
    // "NOME" quoted and codigo unquoted both read in upper case; each goes back into
    // the statement as the server named it.
    const QString sqlComAlias = QStringLiteral("select codigo, nome as \"NOME\", cidade from pesquisa_teste");
    auto f = cria<TF_PesquisaGlobal5>();
    QStringList sql;
    std::vector<qint64> achados;
    seam.OnShowModal([&](QWidget&) {
        f->ComboBox1->SetItemIndex(f->ComboBox1->findText(QStringLiteral("NOME")));
        f->ComboBox2->SetItemIndex(f->ComboBox2->findText(QStringLiteral("Contendo")));
        f->Word_Search->SetText(QStringLiteral("a"));
        f->B_Localiza->Click();
        f->DBGrid1->OnTitleClick(f->DBGrid1->ColumnByField(QStringLiteral("NOME")));
        sql = f->Query.SQL;
        achados = codigos(f->Query);
        return ui::mrCancel;
    });
    f->Open(sqlComAlias, 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO"));
    // Compare with the test above: the same field label leads to "nome" there and to "NOME" here.
    EXPECT_THAT(sql, ElementsAre(QStringLiteral("SELECT * FROM ("), sqlComAlias, QStringLiteral(")"),
                                 QStringLiteral("/* Clausula WHERE */"),
                                 QStringLiteral("WHERE Upper(\"NOME\") LIKE :PESQUISA_PALAVRA"),
                                 QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"NOME\"")));
    // Names with an A, sorted by name (capitals with accents after Z).
    EXPECT_THAT(achados, ElementsAre(1, 2, 6, 4, 3, 5));
}

// A result column named rowid is kept from the user but still counts in the positions. In this
// statement rowid is 1, codigo 2 and nome 3, so the call returns rowid and searches nome. Skipping
// the hidden column when counting would shift both.
TEST_F(Pesquisa, Pesquisa5RowidNaoApareceMasContaNasPosicoes) {
    auto f = cria<TF_PesquisaGlobal5>();
    QStringList campos;
    QString campoEscolhido;
    bool colunaVisivel = true;
    seam.OnShowModal([&](QWidget&) {
        campos = f->ComboBox1->Items();
        campoEscolhido = f->ComboBox1->Text();
        // A grid with no ROWID column and a grid with an invisible one are equally good here. The
        // null test comes first so that Visible() is not called on a missing column.
        colunaVisivel = f->DBGrid1->ColumnByField(QStringLiteral("ROWID")) != nullptr &&
                        f->DBGrid1->ColumnByField(QStringLiteral("ROWID"))->Visible();
        f->Query.Locate(QStringLiteral("CODIGO"), 5);
        f->B_OK->Click();
        return ui::mrNone;
    });
    const QVariant valor = f->Open(QStringLiteral("select 'r' || codigo as rowid, codigo, nome from pesquisa_teste"), 1, 3, 3,
                                   pgWordSearch);
    EXPECT_THAT(campos, ElementsAre(QStringLiteral("CODIGO"), QStringLiteral("NOME")));
    EXPECT_EQ(campoEscolhido, QStringLiteral("NOME"));
    EXPECT_FALSE(colunaVisivel);
    EXPECT_EQ(valor.toString(), QStringLiteral("r5"));
}

// This dialog lets the database error out of Open and leaves it to the caller. The report dialog
// further down behaves differently: it reports the error itself and returns no value.
TEST_F(Pesquisa, Pesquisa5ComandoRecusadoPropagaAntesDeMostrar) {
    auto f = cria<TF_PesquisaGlobal5>();
    EXPECT_THROW(f->Open(QStringLiteral("select * from tabela_que_nao_existe"), 1, 1, 1, pgSingle), db::EDatabaseError);
    // The statement is run before the dialog appears, so the user is not left facing an empty
    // window.
    EXPECT_THAT(seam.shownForms, IsEmpty());
    // An order column that is not a column of the result is refused by the server too.
    EXPECT_THROW(f->Open(kSqlPesquisa, 1, 1, 1, pgSingle, QStringLiteral("codigo\" desc, (select 1) \"x")),
                 db::EDatabaseError);
}

// ---- TF_PesquisaGlobal2 -----------------------------------------------------------------

TEST_F(Pesquisa, Pesquisa2ListaPropriaENuncaFechaSozinha) {
    // This dialog has an operator list of its own: operator 1 is Contendo here, while in the
    // dialog above Contendo is operator 3. It also differs after a single hit, staying open until
    // the user accepts the row.
    auto f = cria<TF_PesquisaGlobal2>();
    QString operadorInicial;
    std::vector<qint64> achados;
    int resultado = -1;
    seam.OnShowModal([&](QWidget&) {
        operadorInicial = f->ComboBox2->Text();
        f->Word_Search->SetText(QStringLiteral("delta"));
        tecla(f->Word_Search, Qt::Key_Return);
        achados = codigos(f->Query);
        resultado = f->ModalResult();
        // codigos has left the cursor past the end, so the row has to be made current again before
        // Enter can accept it.
        f->Query.First();
        tecla(f->DBGrid1->View(), Qt::Key_Return);
        return ui::mrNone;
    });
    const QVariant valor = f->Open(kSqlPesquisa, 1, 2, 1, pgWordSearch);
    EXPECT_EQ(operadorInicial, QStringLiteral("Contendo"));
    EXPECT_THAT(achados, ElementsAre(4));
    // Taken after the search found exactly one row, the very case in which the other dialog closes
    // by itself.
    EXPECT_EQ(resultado, ui::mrNone);
    EXPECT_EQ(valor.toLongLong(), 4);
}

// No operator is chosen in the handler, so the texts go through the Contendo that the third
// argument selects.
TEST_F(Pesquisa, Pesquisa2TextoHostilNaoAchaNada) {
    auto f = cria<TF_PesquisaGlobal2>();
    for (const TextoHostil& hostil : kHostis) {
        SCOPED_TRACE(hostil.nome);
        std::vector<qint64> achados{-1};
        seam.OnShowModal([&](QWidget&) {
            f->Word_Search->SetText(QString::fromUtf8(hostil.texto));
            f->B_Pesquisa->Click();
            achados = codigos(f->Query);
            return ui::mrCancel;
        });
        EXPECT_TRUE(f->Open(kSqlPesquisa, 1, 2, 1, pgWordSearch).isNull());
        EXPECT_THAT(achados, IsEmpty());
    }
    EXPECT_EQ(linhasNaTabela(), 6);
}

// ---- TF_PesquisaGlobal -------------------------------------------------------------------

class PesquisaAntiga : public Pesquisa {
protected:
    // This dialog takes its statement from the caller, written into its own query line by line,
    // with :WordSearch where the searched text goes. The statement already applies upper() to the
    // name, so a typed "alfa" can match only if the dialog puts the text in upper case too.
    void SetUp() override {
        Pesquisa::SetUp();
        f = cria<TF_PesquisaGlobal>();
        f->Query.SQL = {QStringLiteral("select codigo, nome, cidade from pesquisa_teste"),
                        QStringLiteral("where upper(nome) like :WordSearch"), QStringLiteral("order by codigo")};
        // A position counted from 1, so a plain Open returns nome.
        f->ResultField = 2;
        f->WordSearch = true;
    }
    // Belongs to the derived fixture and is therefore destroyed before the session and the
    // database of the base.
    FormPtr<TF_PesquisaGlobal> f;
};

// The form is shared by all the cases. The list read before typing must be complete each time,
// which also shows that the word of one case does not linger in the next Open.
TEST_F(PesquisaAntiga, ModosDePesquisaEPrimeiraListaCompleta) {
    struct Caso {
        const char* nome;
        // Pointer to member: the table can name a radio button without a form at hand, and the
        // loop applies it to the current form.
        ui::TRadioButton* TF_PesquisaGlobal::*modo;
        const char* texto;
        std::vector<qint64> esperado;
    };
    // RadioButton1 searches anywhere in the name, RadioButton2 at its start and RadioButton3 at
    // its end. " alfa " still finds rows 1 and 3, so blanks around the word are dropped. "d'á"
    // finds D'ÁVILA, so a quote is searched for like any other character.
    const Caso casos[] = {
        {"conteudo", &TF_PesquisaGlobal::RadioButton1, " alfa ", {1, 3}},
        {"iniciado", &TF_PesquisaGlobal::RadioButton2, "alfa", {1}},
        {"finalizado", &TF_PesquisaGlobal::RadioButton3, "alfa", {3}},
        {"aspas", &TF_PesquisaGlobal::RadioButton1, "x' OR '1'='1", {}},
        {"ponto_e_virgula", &TF_PesquisaGlobal::RadioButton1, "'; DELETE FROM pesquisa_teste; --", {}},
        {"aspas_literal", &TF_PesquisaGlobal::RadioButton1, "d'á", {6}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<qint64> inicial, achados;
        seam.OnShowModal([&](QWidget&) {
            inicial = codigos(f->Query);
            (f.get()->*caso.modo)->SetChecked(true);
            f->Word_Search->SetText(QString::fromUtf8(caso.texto));
            tecla(f->Word_Search, Qt::Key_Return);
            achados = codigos(f->Query);
            return ui::mrCancel;
        });
        EXPECT_TRUE(f->Open().isNull());
        EXPECT_THAT(inicial, ElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_EQ(achados, caso.esperado);
    }
    EXPECT_EQ(linhasNaTabela(), 6);
}

// After an accepted row, GetResults still gives its other columns, by position from 1, although
// the query is already closed. The values must therefore have been stored before the query was
// closed.
TEST_F(PesquisaAntiga, OkDevolveOCampoEGuardaALinha) {
    seam.OnShowModal([&](QWidget&) {
        f->Query.Locate(QStringLiteral("CODIGO"), 2);
        tecla(f->DBGrid1->View(), Qt::Key_Return);
        return ui::mrNone;
    });
    EXPECT_EQ(f->Open().toString(), QStringLiteral("BETA S/A"));
    EXPECT_EQ(f->GetResults(1).toLongLong(), 2);
    EXPECT_EQ(f->GetResults(3).toString(), QStringLiteral("LONDRINA"));
    EXPECT_FALSE(f->Query.Active());
}

// Clicking the same title twice turns the order round, so the second list is the first one
// reversed. Reading the rows between the clicks moves only the cursor, not the sort.
TEST_F(PesquisaAntiga, TituloOrdenaAscendenteDepoisDescendente) {
    std::vector<qint64> primeira, segunda;
    seam.OnShowModal([&](QWidget&) {
        f->DBGrid1->OnTitleClick(f->DBGrid1->ColumnByField(QStringLiteral("NOME")));
        primeira = codigos(f->Query);
        f->DBGrid1->OnTitleClick(f->DBGrid1->ColumnByField(QStringLiteral("NOME")));
        segunda = codigos(f->Query);
        return ui::mrCancel;
    });
    f->Open();
    EXPECT_THAT(primeira, ElementsAre(1, 2, 6, 4, 3, 5));
    EXPECT_THAT(segunda, ElementsAre(5, 3, 4, 6, 2, 1));
}

// Here the sorted statement fails, and the dialog has to go back to the one that worked: one
// message, the old text line by line, and a query that is open again.
TEST_F(PesquisaAntiga, OrdenacaoRecusadaVoltaAoTextoAnterior) {
    f->Query.SQL = {QStringLiteral("select codigo, 'somewhere' as onde from pesquisa_teste"),
                    QStringLiteral("where codigo < :WordSearch_nao_usado or 1 = 1")};
    f->WordSearch = false;
    // WordSearch is off for this statement, so the test gives the parameter a value itself. The
    // value does not matter for the rows, because "or 1 = 1" lets all of them through.
    f->Query.ParamByName(QStringLiteral("WordSearch_nao_usado")).SetAsInteger(0);
    QStringList depois;
    seam.OnShowModal([&](QWidget&) {
        f->DBGrid1->OnTitleClick(f->DBGrid1->ColumnByField(QStringLiteral("CODIGO")));
        depois = f->Query.SQL;
        // Checked inside the handler, since the query is closed once the dialog ends and the
        // answer would then mean nothing.
        EXPECT_TRUE(f->Query.Active());
        return ui::mrCancel;
    });
    f->Open();
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Erro no filtro!")));
    EXPECT_THAT(depois, ElementsAre(QStringLiteral("select codigo, 'somewhere' as onde from pesquisa_teste"),
                                    QStringLiteral("where codigo < :WordSearch_nao_usado or 1 = 1")));
}

// A lost connection is not a bad sort: it reaches the user as what it is, and the
// dialog keeps its statement.
TEST_F(PesquisaAntiga, ConexaoPerdidaNaOrdenacaoNaoViraErroNoFiltro) {
    // A plain statement whose sort would normally work, so the broken connection is the only
    // reason for a failure.
    f->Query.SQL = {QStringLiteral("select codigo, nome from pesquisa_teste")};
    f->WordSearch = false;
    bool propagou = false;
    QStringList depois;
    seam.OnShowModal([&](QWidget&) {
        // Ends the sessions of the user 'operador' in this database but not the one running the
        // command. The dialog loses its connection while the fixture can still work with the
        // database.
        banco.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                                  "where datname = current_database() and pid <> pg_backend_pid() and usename = 'operador'"));
        // Caught here so that the handler can finish and close the dialog. Only EConnectionLost is
        // accepted; a failure of another kind would pass on and fail the test.
        try {
            f->DBGrid1->OnTitleClick(f->DBGrid1->ColumnByField(QStringLiteral("CODIGO")));
        } catch (const db::EConnectionLost&) {
            propagou = true;
        }
        depois = f->Query.SQL;
        return ui::mrCancel;
    });
    f->Open();
    EXPECT_TRUE(propagou);
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_THAT(depois, ElementsAre(QStringLiteral("select codigo, nome from pesquisa_teste")));
}

// ---- TF_PesquisaGlobal5Report -----------------------------------------------------------

class PesquisaRelatorio : public Pesquisa {
protected:
    // The report dialog reports its failures through the application's exception handler instead
    // of throwing them, so the fixture puts in a handler that collects the texts. A test that
    // expects a clean run checks that erros is empty.
    void SetUp() override {
        Pesquisa::SetUp();
        f = cria<TF_PesquisaGlobal5Report>();
        ui::SetOnException([this](const std::exception& erro) { erros << ui::ExceptionMessage(erro); });
    }
    // The handler captures this fixture. It has to be taken out before the object goes away, or a
    // later error would be written into a destroyed list.
    void TearDown() override { ui::SetOnException(nullptr); }

    FormPtr<TF_PesquisaGlobal5Report> f;
    QStringList erros;
};

// With an ATIVO column in the result, the dialog shows the situation panel and starts with the
// active rows only, which leaves out row 3.
TEST_F(PesquisaRelatorio, AbreNosAtivosEDevolveALinhaEscolhida) {
    std::vector<qint64> abertos;
    bool painelAtivo = false;
    seam.OnShowModal([&](QWidget&) {
        abertos = codigos(f->Query);
        painelAtivo = f->pnlAtivo->Visible();
        f->Query.Locate(QStringLiteral("CODIGO"), 4);
        f->B_OK->Click();
        return ui::mrNone;
    });
    f->parametrosPesquisa.Sql = QStringLiteral("select codigo, nome, ativo from pesquisa_teste order by codigo");
    // Open gives a list of texts, or no value when the user cancels or the command fails. The
    // returned column is the first one unless ResultField says otherwise, hence "4".
    const auto valores = f->Open();
    ASSERT_TRUE(valores.has_value());
    EXPECT_THAT(*valores, ElementsAre(QStringLiteral("4")));
    EXPECT_TRUE(painelAtivo);
    EXPECT_THAT(abertos, ElementsAre(1, 2, 4, 5, 6));
    // The parameters are emptied by each run, so a caller that opens the same form again has to
    // fill them again.
    EXPECT_TRUE(f->parametrosPesquisa.Sql.isEmpty());
    EXPECT_THAT(erros, IsEmpty());
}

// Each change of a box filters the list at once. Unticking both is refused with a message and
// leaves the five active rows in place. Both ticked show all six. The inactive rows alone are just
// row 3, and that single hit is accepted although the handler answers mrCancel.
TEST_F(PesquisaRelatorio, SituacoesFiltramENenhumaERecusada) {
    std::vector<qint64> depoisDaRecusa, soAtivos, ambos;
    seam.OnShowModal([&](QWidget&) {
        f->chkAtivos->SetChecked(false);  // neither ticked: refused, the list stays
        depoisDaRecusa = codigos(f->Query);
        f->chkAtivos->SetChecked(true);
        soAtivos = codigos(f->Query);
        f->chkInativos->SetChecked(true);
        ambos = codigos(f->Query);
        f->chkAtivos->SetChecked(false);  // the inactive rows only: one row, which closes the dialog
        return ui::mrCancel;
    });
    f->parametrosPesquisa.Sql = QStringLiteral("select codigo, nome, ativo from pesquisa_teste order by codigo");
    const auto valores = f->Open();
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")));
    EXPECT_THAT(depoisDaRecusa, ElementsAre(1, 2, 4, 5, 6));
    EXPECT_THAT(soAtivos, ElementsAre(1, 2, 4, 5, 6));
    EXPECT_THAT(ambos, ElementsAre(1, 2, 3, 4, 5, 6));
    ASSERT_TRUE(valores.has_value());
    EXPECT_THAT(*valores, ElementsAre(QStringLiteral("3")));
}

// The word ATIVO occurs in the text of this statement only inside a literal, and the result has no
// such column. The decision must therefore rest on the columns of the result: no panel and no
// filter, so all six rows appear, row 3 included.
TEST_F(PesquisaRelatorio, AtivoNoTextoSemColunaNaoFiltra) {
    std::vector<qint64> abertos;
    bool painelAtivo = true;
    seam.OnShowModal([&](QWidget&) {
        abertos = codigos(f->Query);
        painelAtivo = f->pnlAtivo->Visible();
        return ui::mrCancel;
    });
    f->parametrosPesquisa.Sql =
        QStringLiteral("select codigo, nome from pesquisa_teste where nome not like '%INATIVO%' order by codigo");
    EXPECT_FALSE(f->Open().has_value());
    EXPECT_FALSE(painelAtivo);
    EXPECT_THAT(abertos, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(erros, IsEmpty());
}

// A failure and a cancel both give no value, so the caller can tell them apart only by the error
// that was reported. The dialog is not shown, and the parameters go back to their defaults as
// after a normal run: ResultField is 1 again, not 4.
TEST_F(PesquisaRelatorio, FalhaVaiAoCaminhoDeErroENaoEhCancelamento) {
    f->parametrosPesquisa.Sql = QStringLiteral("select codigo from tabela_que_nao_existe");
    f->parametrosPesquisa.ResultField = 4;
    EXPECT_FALSE(f->Open().has_value());
    // ASSERT and not EXPECT, because the next line reads the first element and must not run on an
    // empty list.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_THAT(erros[0].toStdString(), HasSubstr("tabela_que_nao_existe"));
    EXPECT_THAT(seam.shownForms, IsEmpty());
    EXPECT_EQ(f->parametrosPesquisa.ResultField, 1);

    // A flag column the caller names but the result lacks is reported the same way.
    erros.clear();
    f->parametrosPesquisa.Sql = QStringLiteral("select codigo, nome from pesquisa_teste");
    f->parametrosPesquisa.nomeCampoAtivo = QStringLiteral("SITUACAO");
    EXPECT_FALSE(f->Open().has_value());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_THAT(erros[0].toStdString(), HasSubstr("SITUACAO"));
    EXPECT_TRUE(f->parametrosPesquisa.nomeCampoAtivo.isEmpty());
}

// The marks are followed step by step: all six rows are ticked, 2 is unticked, the inversion
// leaves only 2 ticked, and then 5 is ticked by hand. The result is the names of rows 2 and 5, in
// the order of the statement.
TEST_F(PesquisaRelatorio, MultiplaSelecaoDevolveOsMarcados) {
    QString tituloMarca = QStringLiteral("x");
    seam.OnShowModal([&](QWidget&) {
        tituloMarca = f->grdColunSelecionado->TitleCaption().trimmed();
        f->chkInativos->SetChecked(true);
        f->b_SelecionarTodos->Click();
        f->Query.Locate(QStringLiteral("CODIGO"), 2);
        // A field can be written only between Edit and Post. Post also settles the change before
        // the inversion or the next Locate moves through the rows.
        f->Query.Edit();
        f->Query.FieldByName(QStringLiteral("SEL")).SetAsInteger(0);
        f->Query.Post();
        f->b_InverterSelecao->Click();  // now only 2 is ticked
        f->Query.Locate(QStringLiteral("CODIGO"), 5);
        f->Query.Edit();
        f->Query.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        f->Query.Post();
        f->B_OK->Click();
        return ui::mrNone;
    });
    f->parametrosPesquisa.Sql = QStringLiteral("select sel, codigo, nome, ativo from pesquisa_teste order by codigo");
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // Position 2 gives nome although sel, codigo and nome are columns 1, 2 and 3 of the statement:
    // the mark column is left out of the count in this mode.
    f->parametrosPesquisa.ResultField = 2;
    const auto valores = f->Open();
    ASSERT_TRUE(valores.has_value());
    EXPECT_THAT(*valores, ElementsAre(QStringLiteral("BETA S/A"), QStringLiteral("Épsilon Ações")));
    EXPECT_TRUE(tituloMarca.isEmpty());
    // The marks live in the dialog only. The table's own SEL column is still 0 in every row.
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from pesquisa_teste where sel = 1")).toLongLong(), 0);
}

// A search with one hit returns that row without any tick. The mark column is skipped in both
// positions: DefaultField 2 searches nome, and the default ResultField returns codigo, "4", not
// the value of sel.
TEST_F(PesquisaRelatorio, MultiplaSelecaoUmaLinhaVoltaMesmoSemMarca) {
    seam.OnShowModal([&](QWidget&) {
        f->Word_Search->SetText(QStringLiteral("delta"));
        tecla(f->Word_Search, Qt::Key_Return);
        return ui::mrCancel;
    });
    f->parametrosPesquisa.Sql = QStringLiteral("select sel, codigo, nome, ativo from pesquisa_teste");
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    f->parametrosPesquisa.DefaultField = 2;
    const auto valores = f->Open();
    ASSERT_TRUE(valores.has_value());
    EXPECT_THAT(*valores, ElementsAre(QStringLiteral("4")));
}

TEST_F(PesquisaRelatorio, TextoHostilNaoAchaNada) {
    for (const TextoHostil& hostil : kHostis) {
        SCOPED_TRACE(hostil.nome);
        std::vector<qint64> achados{-1};
        seam.OnShowModal([&](QWidget&) {
            f->Word_Search->SetText(QString::fromUtf8(hostil.texto));
            f->B_Localiza->Click();
            achados = codigos(f->Query);
            return ui::mrCancel;
        });
        // Set again on every pass, because the run before has emptied it.
        f->parametrosPesquisa.Sql = QStringLiteral("select codigo, nome, ativo from pesquisa_teste");
        EXPECT_FALSE(f->Open().has_value());
        EXPECT_THAT(achados, IsEmpty());
    }
    EXPECT_EQ(linhasNaTabela(), 6);
    EXPECT_THAT(erros, IsEmpty());
}

// The colour goes by the row's ATIVO value. The inactive rows must be shown first, otherwise row 3
// would not be in the grid at all.
TEST_F(PesquisaRelatorio, LinhasInativasEmVermelho) {
    ui::TColor corAtiva = 0, corInativa = 0;
    seam.OnShowModal([&](QWidget&) {
        f->chkInativos->SetChecked(true);
        f->Query.Locate(QStringLiteral("CODIGO"), 1);  // the current row paints as selected
        const int coluna = f->cxGrid1DBTableView1Column3->Index();
        // View rows count from 0, so 1 is codigo 2, active, and 2 is codigo 3, inactive. Row 0 is
        // the current one and is avoided for its selection colours.
        corAtiva = f->cxGrid1DBTableView1->CellStyle(1, coluna).FontColor;
        corInativa = f->cxGrid1DBTableView1->CellStyle(2, coluna).FontColor;
        return ui::mrCancel;
    });
    f->parametrosPesquisa.Sql = QStringLiteral("select codigo, nome, ativo from pesquisa_teste order by codigo");
    f->Open();
    EXPECT_EQ(corAtiva, ui::clBlack);
    EXPECT_EQ(corInativa, ui::clRed);
}

// ---- TF_FiltroGlobal2 ---------------------------------------------------------------------

class Filtro2 : public Pesquisa {
protected:
    // The list to be filtered is a query of its own, opened before the form is created, much as a
    // browse window would hold it. The filter dialog gets it as an argument and rewrites its
    // statement.
    void SetUp() override {
        Pesquisa::SetUp();
        lista = std::make_unique<db::Query>(db::Data_Base());
        lista->SQL = kSqlLista;
        lista->Open();
        f = cria<TF_FiltroGlobal2>();
    }
    // The form goes first, then the list it has worked on, while the session of the base fixture
    // is still open.
    void TearDown() override {
        f.reset();
        lista.reset();
    }
    // Adds one row to the criteria grid, written straight into its data set as if typed. Values
    // are always text here, numbers and dates included; the dialog converts them to the type of
    // the field. The connector of the first row has nothing to connect and does not reach the
    // statement.
    void criterio(const char* conector, const char* campo, const char* operador, const QString& valor1,
                  const QString& valor2 = {}) {
        f->Q_Criterio.Append();
        f->Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QString::fromUtf8(conector));
        f->Q_Criterio.FieldByName(QStringLiteral("CAMPO")).SetAsString(QString::fromUtf8(campo));
        f->Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QString::fromUtf8(operador));
        f->Q_Criterio.FieldByName(QStringLiteral("VALOR1")).SetAsString(valor1);
        f->Q_Criterio.FieldByName(QStringLiteral("VALOR2")).SetAsString(valor2);
        f->Q_Criterio.Post();
    }
    // Sets up an OK press for the next showing. It has to be called before each Filtro, once the
    // criteria are in place.
    void confirma() {
        seam.OnShowModal([this](QWidget&) {
            f->B_OK->Click();
            return ui::mrNone;
        });
    }

    // The two comment lines are the markers the dialog looks for. It may rewrite what stands
    // between them, while the lines before the first and from the second on have to stay as they
    // are.
    const QStringList kSqlLista{QStringLiteral("select * from pesquisa_teste"), QStringLiteral("/* Clausula WHERE */"),
                                QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY codigo")};
    std::unique_ptr<db::Query> lista;
    FormPtr<TF_FiltroGlobal2> f;
};

// Checks the text and the values apart. CONTENDO puts its percent signs into the bound value and
// not into the SQL, and the value for the numeric codigo is bound as a number.
TEST_F(Filtro2, TresCriteriosReescrevemSoOWhereELigamOsValores) {
    criterio("E", "NOME", "CONTENDO", QStringLiteral("ALFA"));
    criterio("OU", "CIDADE", "IGUAL", QStringLiteral("LONDRINA"));
    criterio("E", "CODIGO", "MAIOR", QStringLiteral("1"));
    confirma();
    f->Filtro(*lista);
    EXPECT_TRUE(f->OK);
    EXPECT_THAT(lista->SQL, ElementsAre(QStringLiteral("select * from pesquisa_teste"),
                                        QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE "),
                                        QStringLiteral("  \"nome\" LIKE :FILTRO_1"),
                                        QStringLiteral("OR  \"cidade\" = :FILTRO_2"),
                                        QStringLiteral("AND  \"codigo\" > :FILTRO_3"),
                                        QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY codigo")));
    EXPECT_EQ(lista->ParamByName(QStringLiteral("FILTRO_1")).Value(), QVariant(QStringLiteral("%ALFA%")));
    EXPECT_EQ(lista->ParamByName(QStringLiteral("FILTRO_2")).Value(), QVariant(QStringLiteral("LONDRINA")));
    EXPECT_EQ(lista->ParamByName(QStringLiteral("FILTRO_3")).AsFloat(), 1.0);
    // nome like ALFA, or (Londrina and codigo > 1), as SQL reads AND before OR.
    EXPECT_THAT(codigos(*lista), ElementsAre(1, 2, 3));
}

// Before the list is touched, the new condition is tried in a separate query that cannot return
// rows: the server checks the whole command without fetching anything. A refused filter can
// therefore be dropped without harm to the list.
TEST_F(Filtro2, OTesteAbreAntesComCondicaoSempreFalsa) {
    criterio("E", "NOME", "IGUAL", QStringLiteral("DELTA"));
    criterio("OU", "CODIGO", "IGUAL", QStringLiteral("1"));
    confirma();
    f->Filtro(*lista);
    ASSERT_TRUE(f->OK);
    // The rows' OR stays inside the parentheses: the test can never return a row.
    EXPECT_THAT(f->QryTeste.SQL, ElementsAre(QStringLiteral("select * from pesquisa_teste"),
                                             QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE "),
                                             QStringLiteral("("), QStringLiteral("  \"nome\" = :FILTRO_1"),
                                             QStringLiteral("OR  \"codigo\" = :FILTRO_2"), QStringLiteral(") AND 1 = 0")));
    EXPECT_THAT(codigos(*lista), ElementsAre(1, 4));

    // Closing and opening the criteria empties them, so this round runs with no criteria, and the
    // filter of the first round must disappear from the list.
    f->Q_Criterio.Close();
    f->Q_Criterio.Open();
    confirma();
    f->Filtro(*lista);
    EXPECT_THAT(f->QryTeste.SQL.last(), QStringLiteral("WHERE 1 = 0"));
    // No rows: the WHERE section goes, marker included; the ORDER BY section stays.
    EXPECT_THAT(lista->SQL, ElementsAre(QStringLiteral("select * from pesquisa_teste"),
                                        QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY codigo")));
    EXPECT_THAT(codigos(*lista), ElementsAre(1, 2, 3, 4, 5, 6));
}

// Uses the texts with equality and with LIKE at once, joined by OR, so one condition that came
// loose would be enough to bring rows back.
TEST_F(Filtro2, ValoresHostisSaoDados) {
    for (const TextoHostil& hostil : kHostis) {
        SCOPED_TRACE(hostil.nome);
        f->Q_Criterio.Close();
        f->Q_Criterio.Open();
        criterio("E", "NOME", "IGUAL", QString::fromUtf8(hostil.texto));
        criterio("OU", "CIDADE", "CONTENDO", QString::fromUtf8(hostil.texto));
        confirma();
        f->Filtro(*lista);
        ASSERT_TRUE(f->OK);
        EXPECT_THAT(codigos(*lista), IsEmpty());
    }
    EXPECT_EQ(linhasNaTabela(), 6);
}

// The list keeps the filter of the previous case when the next begins. Going from {1, 3} to {4, 6}
// works only if the WHERE section is replaced each time and not narrowed further.
TEST_F(Filtro2, OperadoresDentroEntreNuloEDatas) {
    struct Caso {
        const char* nome;
        const char* campo;
        const char* operador;
        const char* valor1;
        // Used by ENTRE alone, as the upper bound; both bounds count, so 2 and 4 give rows 2, 3
        // and 4.
        const char* valor2;
        std::vector<qint64> esperado;
    };
    // DENTRO takes its values separated by commas, and "1, 3" shows that a blank after the comma
    // does no harm. Unlike the search dialogs, this filter respects case: "ções" finds row 5 and
    // "ÇÕES" finds nothing. Dates read as day/month/year, so 05/01/2024 is 5 January, and row 5,
    // without a date, matches neither date case.
    const Caso casos[] = {
        {"dentro_numeros", "CODIGO", "DENTRO", "1, 3", "", {1, 3}},
        {"dentro_textos_com_aspas", "NOME", "DENTRO", "DELTA,D'ÁVILA", "", {4, 6}},
        {"entre", "CODIGO", "ENTRE", "2", "4", {2, 3, 4}},
        {"nulo", "CIDADE", "NULO", "", "", {6}},
        {"iniciado", "NOME", "INICIADO", "GAMA", "", {3}},
        {"finalizado_caixa_exata", "NOME", "FINALIZADO", "ções", "", {5}},
        {"finalizado_outra_caixa", "NOME", "FINALIZADO", "ÇÕES", "", {}},
        {"diferente", "CODIGO", "DIFERENTE", "1", "", {2, 3, 4, 5, 6}},
        {"menor_igual", "CODIGO", "MENOR IGUAL", "2", "", {1, 2}},
        {"maior_igual", "CODIGO", "MAIOR IGUAL", "5", "", {5, 6}},
        {"menor_data", "DATA_CADASTRO", "MENOR", "05/01/2024", "", {6}},
        {"igual_data", "DATA_CADASTRO", "IGUAL", "05/01/2024", "", {1, 3}},
        {"contendo_numero", "CODIGO", "CONTENDO", "5", "", {5}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        f->Q_Criterio.Close();
        f->Q_Criterio.Open();
        criterio("E", caso.campo, caso.operador, QString::fromUtf8(caso.valor1), QString::fromUtf8(caso.valor2));
        confirma();
        f->Filtro(*lista);
        ASSERT_TRUE(f->OK);
        EXPECT_EQ(codigos(*lista), caso.esperado);
    }
}

// These criteria are turned down by the dialog itself: it shows one message and throws EAbort. The
// field and the operator are checked against known ones, and a value must fit the type of its
// field, so "1 OR 1=1" is not a number and 31/02/2024 is not a date.
TEST_F(Filtro2, RecusasDeixamAListaComoEstava) {
    struct Caso {
        const char* nome;
        const char* campo;
        const char* operador;
        const char* valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"data_invalida", "DATA_CADASTRO", "IGUAL", "31/02/2024", "Data Inválida!\n\rFormato válido : DD/MM/AAAA"},
        {"numero_invalido", "CODIGO", "IGUAL", "1 OR 1=1", "Erro no Critério de Seleção!\rValor inválido para o campo CODIGO: 1 OR 1=1"},
        {"campo_estranho", "CODIGO\" OR 1=1 --", "IGUAL", "1", "Erro no Critério de Seleção!\rCampo desconhecido: CODIGO\" OR 1=1 --"},
        {"operador_estranho", "CODIGO", "= 1 OR", "1", "Erro no Critério de Seleção!\rOperador desconhecido: = 1 OR"},
    };
    lista->Close();
    lista->SQL = kSqlLista;
    lista->Open();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The seam collects messages over the whole test. Without clearing, the second case would
        // also see the message of the first.
        seam.messages.clear();
        f->Q_Criterio.Close();
        f->Q_Criterio.Open();
        criterio("E", caso.campo, caso.operador, QString::fromUtf8(caso.valor));
        confirma();
        EXPECT_THROW(f->Filtro(*lista), db::EAbort);
        EXPECT_FALSE(f->OK);
        EXPECT_THAT(seam.Texts(), ElementsAre(QString::fromUtf8(caso.mensagem)));
        EXPECT_EQ(lista->SQL, kSqlLista);
        // The list was not only left with its old text but is still open with all its rows.
        EXPECT_EQ(codigos(*lista).size(), 6u);
    }
}

TEST_F(Filtro2, ComandoRecusadoPeloBancoDeixaALista) {
    lista->Close();
    // The statement already has a WHERE before the marker, so the one added by the dialog makes a
    // second and the server refuses it. This criterion is well formed, so only the trial run can
    // find the problem. Unlike the refusals above, Filtro returns normally here, with OK false.
    lista->SQL = {QStringLiteral("select * from pesquisa_teste where codigo > 0"), QStringLiteral("/* Clausula WHERE */"),
                  QStringLiteral("/* Clausula ORDER BY */")};
    lista->Open();
    const QStringList antes = lista->SQL;
    criterio("E", "NOME", "IGUAL", QStringLiteral("DELTA"));
    confirma();
    f->Filtro(*lista);
    EXPECT_FALSE(f->OK);
    // The server's reason comes with it, as in the older filter's message.
    EXPECT_THAT(seam.Texts(),
                ElementsAre(QStringLiteral("Erro no Critério de Seleção!\rsyntax error at or near \"WHERE\"")));
    EXPECT_EQ(lista->SQL, antes);
    EXPECT_TRUE(lista->Active());
}

TEST_F(Filtro2, ConexaoPerdidaNoTesteNaoViraErroNoCriterio) {
    criterio("E", "NOME", "IGUAL", QStringLiteral("DELTA"));
    confirma();
    // The connection is cut after the list was opened and before Filtro runs, so the trial query
    // is the first to notice it. The loss must come out as EConnectionLost and not be shown as a
    // mistake in the user's criteria.
    banco.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                              "where datname = current_database() and pid <> pg_backend_pid() and usename = 'operador'"));
    EXPECT_THROW(f->Filtro(*lista), db::EConnectionLost);
    EXPECT_FALSE(f->OK);
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lista->SQL, kSqlLista);
}

// A criterion is filled in on purpose, so the test shows that cancelling discards it and not
// merely that there was nothing to apply.
TEST_F(Filtro2, CancelarNaoMexeNaLista) {
    criterio("E", "NOME", "IGUAL", QStringLiteral("DELTA"));
    seam.OnShowModal([this](QWidget&) {
        f->B_Cancela->Click();
        return ui::mrNone;
    });
    f->Filtro(*lista);
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(lista->SQL, kSqlLista);
    EXPECT_EQ(codigos(*lista).size(), 6u);
}

// A new row starts as E, CODIGO, IGUAL. Choosing an operator with one operand, such as MAIOR,
// clears the second value, so a bound left from ENTRE cannot stay behind unseen. NULO takes no
// operand, and both edits turn read-only when clicked.
TEST_F(Filtro2, NovaLinhaEOperadoresAjustamOsValores) {
    bool valor1SoLeitura = false, valor2SoLeitura = false;
    QString conector, operador, campo, valor2;
    seam.OnShowModal([&](QWidget&) {
        f->DBNavigator1->BtnClick(forms::nbInsert);
        conector = f->Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).AsString();
        operador = f->Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString();
        campo = f->Q_Criterio.FieldByName(QStringLiteral("CAMPO")).AsString();
        f->Q_Criterio.FieldByName(QStringLiteral("VALOR2")).SetAsString(QStringLiteral("x"));
        f->DBComboBox2->setCurrentIndex(f->DBComboBox2->findText(QStringLiteral("MAIOR")));
        // Qt emits activated only when the user picks an entry, not for setCurrentIndex, so the
        // test emits it to make the dialog react.
        f->DBComboBox2->activated(f->DBComboBox2->currentIndex());
        valor2 = f->Q_Criterio.FieldByName(QStringLiteral("VALOR2")).AsString();
        f->Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("NULO"));
        f->DBEdit1Click();
        valor1SoLeitura = f->DBEdit1->ReadOnly();
        f->DBEdit2Click();
        valor2SoLeitura = f->DBEdit2->ReadOnly();
        return ui::mrCancel;
    });
    f->Filtro(*lista);
    EXPECT_EQ(conector, QStringLiteral("E"));
    EXPECT_EQ(operador, QStringLiteral("IGUAL"));
    EXPECT_EQ(campo, QStringLiteral("CODIGO"));
    EXPECT_TRUE(valor2.isEmpty());
    EXPECT_TRUE(valor1SoLeitura);
    EXPECT_TRUE(valor2SoLeitura);
}

// ---- TF_FiltroGlobal ----------------------------------------------------------------------

class Filtro1 : public Pesquisa {
protected:
    // The older filter does not rewrite the list. It wraps the statement given in SQL_MAINTABLE in
    // an outer SELECT and returns the new text, with the values apart in ParametersValues.
    void SetUp() override {
        Pesquisa::SetUp();
        lista = std::make_unique<db::Query>(db::Data_Base());
        lista->SQL = {kSqlBase};
        lista->Open();
        f = cria<TF_FiltroGlobal>();
        f->SQL_MAINTABLE = kSqlBase;
    }
    void TearDown() override {
        f.reset();
        lista.reset();
    }
    // What the older browse list does with the result: the new text, then the
    // parameters by name, then open.
    void aplica(const QString& sql) {
        // The new text has to be in place before the parameters are looked up, since they exist
        // only through the names in it, and the values must be set before the query opens.
        lista->Close();
        lista->SQL = {sql};
        for (const TParametroFiltro& p : f->ParametersValues) {
            db::Param& param = lista->ParamByName(p.Nome);
            param.DataType = p.Tipo;
            param.SetValue(p.Valor);
        }
        lista->Open();
    }
    // Looks the field up by the upper-case name shown in the list.
    void escolheCampo(const char* campo) {
        f->ListFieldWhere->SetItemIndex(f->ListFieldWhere->IndexOf(QString::fromUtf8(campo)));
    }

    const QString kSqlBase = QStringLiteral("select codigo, nome, cidade, data_cadastro from pesquisa_teste");
    std::unique_ptr<db::Query> lista;
    FormPtr<TF_FiltroGlobal> f;
};

// The buttons build the criteria piece by piece: 3 is "=", 8 is OR, 12 is BETWEEN, 9 is AND and 7
// is "starts with". Input answers are used in the order given, and BETWEEN asks for two, which is
// why four parameters come out of three conditions.
TEST_F(Filtro1, BotoesGuardamOsValoresComoParametros) {
    seam.OnShowModal([&](QWidget&) {
        escolheCampo("NOME");
        seam.AnswerInput(QStringLiteral("x' OR '1'='1"));
        f->SpeedButton3->Click();
        f->SpeedButton8->Click();
        escolheCampo("CODIGO");
        seam.AnswerInput(QStringLiteral("2"));
        seam.AnswerInput(QStringLiteral("4"));
        f->SpeedButton12->Click();
        f->SpeedButton9->Click();
        escolheCampo("CIDADE");
        seam.AnswerInput(QStringLiteral("CURI"));
        f->SpeedButton7->Click();
        f->B_OK->Click();
        return ui::mrNone;
    });
    // With false the dialog is shown and waits for the user. With true, as in later tests, the
    // criteria already in the form are used without a showing.
    const QString sql = f->Filtro(*lista, false);
    // The memo keeps the names as the user sees them, in upper case. Only the returned statement
    // has the names as the server knows them.
    EXPECT_EQ(f->MemoWhere->Text(), QStringLiteral(" \"NOME\" = :FILTRO_1 OR  \"CODIGO\" BETWEEN :FILTRO_2 AND :FILTRO_3 AND  "
                                                   "\"CIDADE\" like :FILTRO_4"));
    EXPECT_EQ(sql, QStringLiteral("SELECT * FROM ( ") + kSqlBase +
                       QStringLiteral(") X where (\"nome\" = :FILTRO_1 OR \"codigo\" BETWEEN :FILTRO_2 AND :FILTRO_3 AND "
                                      "\"cidade\" LIKE :FILTRO_4)"));
    ASSERT_EQ(f->ParametersCount, 4);
    EXPECT_EQ(f->ParametersValues[0].Valor, QVariant(QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(f->ParametersValues[1].Valor, QVariant(2.0));
    // The percent sign of "starts with" belongs to the value; the text holds nothing but the
    // parameter.
    EXPECT_EQ(f->ParametersValues[3].Valor, QVariant(QStringLiteral("CURI%")));
    EXPECT_EQ(f->ParametersValues[3].Tipo, db::FieldType::String);
    EXPECT_THAT(f->Query1.SQL.join(u'\n').toStdString(), HasSubstr(") and 1 = 0"));
    aplica(sql);
    // Codes 2 to 4 in CURI...: only 4 (Curitiba); the quoted text finds nothing.
    EXPECT_THAT(codigos(*lista), ElementsAre(4));
    EXPECT_EQ(linhasNaTabela(), 6);
}

TEST_F(Filtro1, CadaBotaoDeOperador) {
    struct Caso {
        const char* nome;
        ui::TSpeedButton* TF_FiltroGlobal::*botao;
        const char* campo;
        const char* valor;
        const char* texto;
        std::vector<qint64> esperado;
    };
    const Caso casos[] = {
        {"igual", &TF_FiltroGlobal::SpeedButton3, "CODIGO", "2", " \"CODIGO\" = :FILTRO_1", {2}},
        {"diferente", &TF_FiltroGlobal::SpeedButton6, "CODIGO", "2", " \"CODIGO\" <> :FILTRO_1", {1, 3, 4, 5, 6}},
        {"menor", &TF_FiltroGlobal::SpeedButton14, "CODIGO", "2", " \"CODIGO\" < :FILTRO_1", {1}},
        {"maior", &TF_FiltroGlobal::SpeedButton16, "CODIGO", "5", " \"CODIGO\" > :FILTRO_1", {6}},
        {"menor_igual", &TF_FiltroGlobal::SpeedButton13, "CODIGO", "2", " \"CODIGO\" <= :FILTRO_1", {1, 2}},
        {"maior_igual", &TF_FiltroGlobal::SpeedButton15, "CODIGO", "5", " \"CODIGO\" >= :FILTRO_1", {5, 6}},
        {"data", &TF_FiltroGlobal::SpeedButton3, "DATA_CADASTRO", "05/01/2024", " \"DATA_CADASTRO\" = :FILTRO_1", {1, 3}},
        {"iniciado", &TF_FiltroGlobal::SpeedButton7, "NOME", "GAMA", " \"NOME\" like :FILTRO_1", {3}},
        {"contendo", &TF_FiltroGlobal::SpeedButton11, "NOME", "ALFA", " \"NOME\" like :FILTRO_1", {1, 3}},
        {"finalizado", &TF_FiltroGlobal::SpeedButton10, "NOME", "ções", " \"NOME\" like :FILTRO_1", {5}},
        {"contendo_numero", &TF_FiltroGlobal::SpeedButton11, "CODIGO", "4", " \"CODIGO\" like :FILTRO_1", {4}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh form per case empties the memo and starts the numbering again, so each expected
        // text can say FILTRO_1.
        f = cria<TF_FiltroGlobal>();
        f->SQL_MAINTABLE = kSqlBase;
        lista->Close();
        lista->SQL = {kSqlBase};
        lista->Open();
        QString texto;
        seam.OnShowModal([&](QWidget&) {
            escolheCampo(caso.campo);
            seam.AnswerInput(QString::fromUtf8(caso.valor));
            (f.get()->*caso.botao)->Click();
            texto = f->MemoWhere->Text();
            f->B_OK->Click();
            return ui::mrNone;
        });
        aplica(f->Filtro(*lista, false));
        EXPECT_EQ(texto, QString::fromUtf8(caso.texto));
        EXPECT_EQ(codigos(*lista), caso.esperado);
    }
}

// The button pieces are added to a condition that was typed by hand. The parentheses decide the
// result: CURITIBA AND (1 OR 2) gives row 1, while without them AND would bind first and row 2
// would come back as well.
TEST_F(Filtro1, ParentesesAgrupamOsCriterios) {
    f->MemoWhere->SetText(QStringLiteral("CIDADE = 'CURITIBA'"));
    seam.OnShowModal([&](QWidget&) {
        f->SpeedButton9->Click();
        f->SpeedButton4->Click();
        escolheCampo("CODIGO");
        seam.AnswerInput(QStringLiteral("1"));
        f->SpeedButton3->Click();
        f->SpeedButton8->Click();
        seam.AnswerInput(QStringLiteral("2"));
        f->SpeedButton3->Click();
        f->SpeedButton5->Click();
        f->B_OK->Click();
        return ui::mrNone;
    });
    aplica(f->Filtro(*lista, false));
    EXPECT_EQ(f->MemoWhere->Text(),
              QStringLiteral("CIDADE = 'CURITIBA' AND  (  \"CODIGO\" = :FILTRO_1 OR  \"CODIGO\" = :FILTRO_2 ) "));
    EXPECT_THAT(codigos(*lista), ElementsAre(1));
}

TEST_F(Filtro1, ValoresHostisDosBotoesSaoDados) {
    for (const TextoHostil& hostil : kHostis) {
        SCOPED_TRACE(hostil.nome);
        // A new form for each text, as the memo would otherwise still hold the criteria of the
        // text before.
        f = cria<TF_FiltroGlobal>();
        f->SQL_MAINTABLE = kSqlBase;
        const QString texto = QString::fromUtf8(hostil.texto);
        seam.OnShowModal([&](QWidget&) {
            escolheCampo("NOME");
            seam.AnswerInput(texto);
            f->SpeedButton3->Click();
            f->SpeedButton8->Click();
            escolheCampo("CIDADE");
            seam.AnswerInput(texto);
            f->SpeedButton11->Click();
            f->B_OK->Click();
            return ui::mrNone;
        });
        aplica(f->Filtro(*lista, false));
        EXPECT_THAT(codigos(*lista), IsEmpty());
    }
    EXPECT_EQ(linhasNaTabela(), 6);
}

// Typed criteria are read and written anew, not passed through: each literal becomes a parameter,
// and names and connectors come out in one form. The quotes in the third literal are doubled and
// so stay inside its value. CONDICAO_EXTRA is added as written, in parentheses of its own, so the
// typed ORs cannot get round it. Rows 4 and 1 remain, DELTA before ALFA LTDA by descending name.
TEST_F(Filtro1, LiteraisDigitadosViramParametrosEOrdemSoDeCampos) {
    f->MemoWhere->SetText(QStringLiteral("nome = 'DELTA' or CODIGO = 1 or NOME = 'x'' OR ''1''=''1'"));
    f->ListFieldOrderSelect->SetItems({QStringLiteral("NOME desc"), QStringLiteral("\"CODIGO\"")});
    f->CONDICAO_EXTRA = QStringLiteral("codigo < 5");
    const QString sql = f->Filtro(*lista, true);
    EXPECT_EQ(sql, QStringLiteral("SELECT * FROM ( ") + kSqlBase +
                       QStringLiteral(") X where (\"nome\" = :FILTRO_1 OR \"codigo\" = :FILTRO_2 OR \"nome\" = :FILTRO_3) AND "
                                      "(codigo < 5)/* Clausula ORDER BY */ order by \"nome\" desc,\"codigo\""));
    EXPECT_THAT(sql.toStdString(), testing::Not(HasSubstr("DELTA")));
    aplica(sql);
    EXPECT_THAT(codigos(*lista), ElementsAre(4, 1));
}

// The criteria allow known fields, operators and literals only. A subquery needs no rule of its
// own: "select" stands where a field or value is expected and is refused as an unknown field.
TEST_F(Filtro1, CriterioForaDaGramaticaERecusadoComAMensagem) {
    struct Caso {
        const char* nome;
        const char* criterio;
        const char* motivo;
    };
    const Caso casos[] = {
        {"ponto_e_virgula", "codigo = 1; delete from pesquisa_teste", "Caractere não permitido: ;"},
        {"comentario", "codigo = 1 --", "Comentários não são permitidos."},
        {"subconsulta", "codigo in (select codigo from pesquisa_teste)", "Campo desconhecido: select"},
        {"campo_estranho", "senha = 1", "Campo desconhecido: senha"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        seam.messages.clear();
        f->MemoWhere->SetText(QString::fromUtf8(caso.criterio));
        EXPECT_THROW(f->Filtro(*lista, true), db::EAbort);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui "
                                                             "erros.\r") +
                                              QString::fromUtf8(caso.motivo)));
    }
    // Emptied so that the refusal below can come only from the order list.
    f->MemoWhere->Clear();
    f->ListFieldOrderSelect->SetItems({QStringLiteral("codigo; drop table x")});
    EXPECT_THROW(f->Filtro(*lista, true), db::EAbort);
    EXPECT_EQ(linhasNaTabela(), 6);
}

// "codigo = nome" names two known fields and passes the dialog's own reading, but the server will
// not compare a number with text. The user must be able to correct the criteria, so the failed OK
// leaves the window open; cancelling then returns the base statement.
TEST_F(Filtro1, ComandoRecusadoMantemODialogoAberto) {
    f->MemoWhere->SetText(QStringLiteral("codigo = nome"));
    bool aberto = false;
    seam.OnShowModal([&](QWidget& janela) {
        ui::Guard([&] { f->B_OK->Click(); });  // as the user's click runs, behind the edge
        aberto = janela.isVisible();
        f->B_Cancela->Click();
        return ui::mrNone;
    });
    EXPECT_EQ(f->Filtro(*lista, false), kSqlBase);
    EXPECT_TRUE(aberto);
    ASSERT_EQ(seam.Texts().size(), 1);
    EXPECT_THAT(seam.Texts()[0].toStdString(), HasSubstr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"));
}

// Nothing may reach the memo when a value or the field is missing or wrong. The bad date shows a
// message and throws EAbort. Without a chosen field, button 3 shows a message, while button 11
// throws and shows none, which is why only two texts are expected.
TEST_F(Filtro1, DataInvalidaECampoNaoEscolhido) {
    seam.OnShowModal([&](QWidget&) {
        escolheCampo("DATA_CADASTRO");
        seam.AnswerInput(QStringLiteral("31/02/2024"));
        EXPECT_THROW(f->SpeedButton3->Click(), db::EAbort);
        f->ListFieldWhere->SetItemIndex(-1);
        seam.AnswerInput(QStringLiteral("1"));
        f->SpeedButton3->Click();
        EXPECT_THROW(f->SpeedButton11->Click(), std::runtime_error);
        return ui::mrCancel;
    });
    EXPECT_EQ(f->Filtro(*lista, false), kSqlBase);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"),
                                          QStringLiteral("Selecione um campo disponível!")));
    EXPECT_TRUE(f->MemoWhere->Text().isEmpty());
}

// The memo text carried over says only :FILTRO_1, and the new form was never told its value. It
// can come only from the list passed to Filtro, which still has the parameter bound from the first
// round. The typed "codigo > 1" then becomes FILTRO_2, and of the CURITIBA rows 1 and 4 only 4 is
// left.
TEST_F(Filtro1, SegundaRodadaGuardaOsParametrosAindaUsados) {
    seam.OnShowModal([&](QWidget&) {
        escolheCampo("CIDADE");
        seam.AnswerInput(QStringLiteral("CURITIBA"));
        f->SpeedButton3->Click();
        f->B_OK->Click();
        return ui::mrNone;
    });
    aplica(f->Filtro(*lista, false));
    EXPECT_THAT(codigos(*lista), ElementsAre(1, 4));

    // The next run starts from the base statement; the criteria text carries on.
    const QString criterio = f->MemoWhere->Text();
    f = cria<TF_FiltroGlobal>();
    f->SQL_MAINTABLE = kSqlBase;
    f->MemoWhere->SetText(criterio + QStringLiteral(" AND codigo > 1"));
    const QString sql = f->Filtro(*lista, true);
    EXPECT_EQ(sql, QStringLiteral("SELECT * FROM ( ") + kSqlBase +
                       QStringLiteral(") X where (\"cidade\" = :FILTRO_1 AND \"codigo\" > :FILTRO_2)"));
    ASSERT_EQ(f->ParametersCount, 2);
    EXPECT_EQ(f->ParametersValues[0].Valor, QVariant(QStringLiteral("CURITIBA")));
    aplica(sql);
    EXPECT_THAT(codigos(*lista), ElementsAre(4));
}

// A field stands in one of the two lists at a time. "NOME desc" in the chosen list keeps NOME out
// of the available one, and removing it brings back the bare name, without the direction. CIDADE
// goes in with "desc" because the box is ticked when it is added.
TEST_F(Filtro1, ClassificacaoMoveCamposEntreAsListas) {
    f->ListFieldOrderSelect->SetItems({QStringLiteral("NOME desc")});
    seam.OnShowModal([&](QWidget&) {
        EXPECT_THAT(f->ListFieldOrder->Items(), ElementsAre(QStringLiteral("CIDADE"), QStringLiteral("CODIGO"),
                                                             QStringLiteral("DATA_CADASTRO")));
        f->ListFieldOrder->SetItemIndex(f->ListFieldOrder->IndexOf(QStringLiteral("CIDADE")));
        f->ckDesc->SetChecked(true);
        f->B_adiciona->Click();
        // CIDADE was added after NOME, so index 0 is still the "NOME desc" entry.
        f->ListFieldOrderSelect->SetItemIndex(0);
        f->B_Remove->Click();
        f->B_OK->Click();
        return ui::mrNone;
    });
    const QString sql = f->Filtro(*lista, false);
    EXPECT_THAT(f->ListFieldOrderSelect->Items(), ElementsAre(QStringLiteral("CIDADE desc")));
    EXPECT_THAT(f->ListFieldOrder->Items(), ElementsAre(QStringLiteral("CODIGO"), QStringLiteral("DATA_CADASTRO"),
                                                         QStringLiteral("NOME")));
    EXPECT_THAT(sql.toStdString(), HasSubstr("/* Clausula ORDER BY */ order by \"cidade\" desc"));
}

}  // namespace

// The program has its own main because widgets need a QApplication that exists before the first
// form is created and outlives the last one.
int main(int argc, char** argv) {
    // Has to happen before QApplication is built, which is when Qt chooses its platform plugin. A
    // value already set in the environment is kept, so the dialogs can be run on a real display
    // when needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ApplyStyle(app);
    // Also initialises googletest and takes its flags out of the arguments. Qt has already taken
    // out its own while building the application.
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
