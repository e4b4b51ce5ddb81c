// The base forms driven headless: record editors saving, refusing and closing on a
// real table of a fresh database, the rights read from the database, the read-only
// showing, the keyboard rules, title-click sorting and the browse lists' buttons.
// Modal showings and messages go through the scripted seam.

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Translation.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_Consult_Form5.h"
#include "src/forms/C_DetailGrid2.h"
#include "src/forms/C_DetailGrid5.h"
#include "src/forms/C_EntryGrid2.h"
#include "src/forms/C_EntryGrid5.h"
#include "src/forms/C_Filter.h"
#include "src/forms/C_Filter5.h"
#include "src/forms/C_FiltroGlobal.h"
#include "src/forms/C_FiltroGlobal2.h"
#include "src/forms/C_Form.h"
#include "src/forms/C_Form5.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/TestDatabase.h"

// Readable QStrings in failure messages.
static void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testsupport::TestDatabase;

// Deleter for forms held by smart pointer: it ends a form through its own Free() instead of a
// plain delete, so teardown takes the route the form classes provide. The null test matters only
// for a direct call, since unique_ptr does not run its deleter on an empty pointer.
template <class F>
struct Libera {
    void operator()(F* form) const {
        if (form != nullptr) form->Free();
    }
};
// Tests declare the Cadastro first and the FormPtr after it. Locals die in reverse order, so the
// form and its data-bound edits go while the query and data source they point to still exist.
// Swapping the two declarations would leave the controls bound to dead objects during teardown.
template <class F>
using FormPtr = std::unique_ptr<F, Libera<F>>;

// F appears only in the return type, so the caller must name it, as in cria<Editor5>(&fonte); the
// argument types are deduced and forwarded unchanged to ui::Create.
template <class F, class... A>
FormPtr<F> cria(A&&... args) {
    return FormPtr<F>(ui::Create<F>(std::forward<A>(args)...));
}

// A key as the user presses it, on the control that has the focus (else the window).
void tecla(QWidget& janela, Qt::Key key, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* alvo = QApplication::focusWidget();
    // The focus may be nowhere or in another top-level window. A key sent there would never reach
    // the form under test, so the form itself becomes the target.
    if (alvo == nullptr || alvo->window() != &janela) alvo = &janela;
    QTest::keyClick(alvo, key, modificadores);
}

// One string per line, because the sorting and filtering code works on whole lines and finds its
// place by the two marker comments. What follows the ORDER BY marker is replaced by a title click,
// so a changed marker here would alter what the list tests exercise.
const QStringList kSqlExemplo{
    QStringLiteral("select codigo, nome, valor, data, observacao"),
    QStringLiteral("  from orbex.exemplo_cadastro"),
    QStringLiteral("/* Clausula WHERE */"),
    QStringLiteral("/* Clausula ORDER BY */"),
    QStringLiteral("order by codigo"),
};

// Fills the three statements the cached rows are written with. Parameters carry the field names,
// so a column added to kSqlExemplo must be added here as well to be saved.
void configuraAtualizacao(db::UpdateSQL& atualizacao) {
    atualizacao.InsertSQL = {QStringLiteral("insert into orbex.exemplo_cadastro (codigo, nome, valor, data, observacao)"),
                             QStringLiteral("values (:CODIGO, :NOME, :VALOR, :DATA, :OBSERVACAO)")};
    // The key is itself among the columns set, so the row is looked up by OLD_CODIGO, apart from
    // the new CODIGO. Comparing with :CODIGO would miss the row whenever the user changed its key.
    atualizacao.ModifySQL = {QStringLiteral("update orbex.exemplo_cadastro"),
                             QStringLiteral("   set codigo = :CODIGO, nome = :NOME, valor = :VALOR,"),
                             QStringLiteral("       data = :DATA, observacao = :OBSERVACAO"),
                             QStringLiteral(" where codigo = :OLD_CODIGO")};
    atualizacao.DeleteSQL = {QStringLiteral("delete from orbex.exemplo_cadastro where codigo = :OLD_CODIGO")};
}

// The caller's side of a record editor: the register's query in cached-updates mode
// with its update object, as a browse list owns it.
struct Cadastro {
    // Declaration order is part of the contract: consulta keeps a pointer to atualizacao, and
    // fonte one to consulta, so the reverse destruction order drops each user before what it uses.
    // Data_Base() is read while these members are built, which works because the fixture's session
    // is open before a test body starts.
    db::UpdateSQL atualizacao{db::Data_Base()};
    db::Query consulta{db::Data_Base()};
    db::DataSource fonte{&consulta};

    // Open() comes last, when statement, cached mode and update object are all in place. The rows
    // are read at this point, so tests that need an existing record insert it before they
    // construct a Cadastro.
    Cadastro() {
        configuraAtualizacao(atualizacao);
        consulta.Name = QStringLiteral("Q_Exemplo");
        consulta.SQL = kSqlExemplo;
        consulta.CachedUpdates = true;
        consulta.UpdateObject = &atualizacao;
        consulta.Open();
    }
    // Field names are plain ASCII, hence fromLatin1. The tests ask in upper case although the
    // statement writes the columns in lower case, so they rely on a lookup that ignores case.
    db::Field& campo(const char* nome) { return consulta.FieldByName(QString::fromLatin1(nome)); }
};

// Builds one data-bound edit with the form as its owner, which is why the raw pointer is returned
// and never deleted here. Left, width and height are fixed and only top varies: 52, 80 and 108
// give rows 28 pixels apart.
ui::TDBEdit* campoDados(ui::TForm* form, const QString& nome, db::DataSource* fonte, const QString& campo, int top) {
    auto* edit = new ui::TDBEdit(form, nome);
    edit->SetBounds(12, top, 200, 21);
    edit->SetDataSource(fonte);
    edit->SetDataField(campo);
    return edit;
}

// A record editor of the register on either generation of the base: three edits, a
// detail grid with the base's detail menu, one tool button of its own and one that it
// keeps disabled.
template <class Base>
class EditorExemplo : public Base {
public:
    // Inherited members are written with this-> because Base is a template parameter, and
    // unqualified names would not be looked up in it. The body runs after the base constructor, so
    // PopupMenu2 and ToolBar1 can already be used as menu and parent.
    explicit EditorExemplo(db::DataSource* fonte) : Base(nullptr, QStringLiteral("F_EditorExemplo")) {
        this->SetCaption(QStringLiteral("Cadastro de Exemplo"));
        E_Codigo = campoDados(this, QStringLiteral("E_Codigo"), fonte, QStringLiteral("CODIGO"), 52);
        E_Nome = campoDados(this, QStringLiteral("E_Nome"), fonte, QStringLiteral("NOME"), 80);
        E_Valor = campoDados(this, QStringLiteral("E_Valor"), fonte, QStringLiteral("VALOR"), 108);
        DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetBounds(12, 140, 400, 120);
        DBGrid1->SetDataSource(fonte);
        DBGrid1->SetPopupMenu(this->PopupMenu2);
        // Created on the base's toolbar, not on the form. The base knows nothing of this button by
        // name, so the read-only tests can show that it also switches the buttons a descendant
        // adds.
        B_Extra = new ui::TSpeedButton(this->ToolBar1, QStringLiteral("B_Extra"));
        B_Extra->SetCaption(QStringLiteral("&Extra"));
        B_Desligado = new ui::TSpeedButton(this->ToolBar1, QStringLiteral("B_Desligado"));
        B_Desligado->SetCaption(QStringLiteral("&Desligado"));
        // Disabled from the start so that the tests can tell "give back the earlier state" from
        // "enable everything": after a read-only showing this button must still be off.
        B_Desligado->SetEnabled(false);
        this->FirstTabField = E_Codigo;
    }

    // Counts before calling the base, so a showing is counted even if the base handler raises. The
    // count rises for the modal showing and once more when B_Novo prepares the next record, which
    // is how a test sees 2 within one modal run.
    void FormShow(ui::TObject* Sender) override {
        ++mostras;
        Base::FormShow(Sender);
    }

    ui::TDBEdit* E_Codigo = nullptr;
    ui::TDBEdit* E_Nome = nullptr;
    ui::TDBEdit* E_Valor = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* B_Extra = nullptr;
    ui::TSpeedButton* B_Desligado = nullptr;
    int mostras = 0;
};
using Editor5 = EditorExemplo<TF_DetailGrid5>;
using Editor2 = EditorExemplo<TF_DetailGrid2>;

// The two generations take different arguments, so this overload pair lets the typed tests delete
// through one name. For the newer editor, true asks the question first, and the trailing 0 is then
// not the deciding answer.
void exclui(TF_DetailGrid5& editor, db::Query& consulta) { editor.ExcluiRegistro(consulta, true, 0); }
void exclui(TF_DetailGrid2& editor, db::Query& consulta) { editor.ExcluiRegistro(consulta); }

// Every test starts from a fresh database, a session "Data_Base" logged in as the
// plant's user, the scripted seam and a handler that keeps what reached the error edge.
class FormsBase : public ::testing::Test {
protected:
    // The listing in force is remembered before a test can replace it. The exception handler
    // stands where the program would show an error box: it records the text, and the tests compare
    // the list afterwards.
    void SetUp() override {
        listagem = forms::ListagemRegistrada();
        ui::SetOnException([this](const std::exception& erro) {
            erros.push_back(ui::ExceptionMessage(erro));
            // Only database errors carry an SQL state, so estados can be shorter than erros and
            // the two lists must not be matched by index.
            if (const auto* banco = dynamic_cast<const db::EDatabaseError*>(&erro)) estados.push_back(banco->SqlState());
        });
    }
    // Both registrations outlive the test unless undone here. The handler captures this fixture,
    // and listings registered by tests capture locals of the test body, so leaving either in place
    // would let a later test call into destroyed objects.
    void TearDown() override {
        ui::SetOnException(nullptr);
        forms::RegistraListagem(listagem);
    }

    // Takes a right away from the plant's user in the table the rights functions read.
    void negaDireito(const QString& coluna) {
        // A column name cannot be a bound parameter, so arg() puts it into the text, filling both
        // %1. The upsert lets calls add up on one row: denying no_delete and then no_insert leaves
        // both columns at 1 instead of failing on the second insert.
        banco.exec(QStringLiteral("insert into orbex.usuario_permissao (usuario, %1) values ('OPERADOR', 1) "
                                  "on conflict (usuario) do update set %1 = 1")
                       .arg(coluna));
    }
    // Goes through banco rather than the forms' session, so the row exists independently of
    // anything the session later commits or rolls back. The columns left out, data and observacao,
    // are not given a value.
    void insereExemplo(int codigo, const QString& nome, double valor) {
        banco.insert(QStringLiteral("orbex.exemplo_cadastro"),
                     {{"codigo", codigo}, {"nome", nome}, {"valor", valor}});
    }
    // Reads over banco's own connection, not the session the forms use. It therefore sees
    // committed work only, and finding a value here proves that the save's transaction really
    // ended in a commit.
    QVariant nomeGravado(int codigo) {
        return banco.scalar(QStringLiteral("select nome from orbex.exemplo_cadastro where codigo = %1").arg(codigo));
    }
    // Counts over the same separate connection, so rows still inside the session's open
    // transaction are not included.
    qlonglong linhas() { return banco.scalar(QStringLiteral("select count(*) from orbex.exemplo_cadastro")).toLongLong(); }

    // banco comes before sessao, so the session is closed before the database helper it was opened
    // from is destroyed. The seam stands after both.
    TestDatabase banco;
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    forms::AbreListagemGrid listagem;  // the listing the program registered
    QStringList erros;
    QStringList estados;
};

// ---- Record editors: saving ------------------------------------------------------

TEST_F(FormsBase, RecordEditorInsertsEditsAndDeletesEachInOneTransaction) {
    Cadastro cadastro;
    auto editor = cria<Editor5>(&cadastro.fonte);
    // Inside the editor's transaction the other connection must not see the change yet.
    std::vector<bool> chamadas;
    QStringList vistoDeFora;
    // The hook runs inside the save's or delete's transaction, and its argument is true for a
    // delete. Reading through banco at this moment shows the state before the change; coalesce
    // turns the null of string_agg over an empty table into "-".
    editor->OnCommit = [&](bool exclusao) {
        chamadas.push_back(exclusao);
        EXPECT_TRUE(db::Data_Base().InTransaction());
        vistoDeFora << banco.scalar(QStringLiteral("select coalesce(string_agg(nome, ','), '-') from orbex.exemplo_cadastro"))
                           .toString();
    };

    // The script plays the user while the form is shown modally. It returns mrNone so that the
    // outcome is the one the clicked button set on the form, not one imposed by the script.
    seam.OnShowModal([&](QWidget&) {
        cadastro.campo("CODIGO").SetAsInteger(7);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Fazenda Boa Esperança"));
        cadastro.campo("VALOR").SetAsFloat(1500.25);
        editor->B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    editor->NovoRegistro(cadastro.consulta);
    EXPECT_EQ(nomeGravado(7).toString(), QStringLiteral("Fazenda Boa Esperança"));
    EXPECT_FALSE(cadastro.consulta.UpdatesPending());

    seam.OnShowModal([&](QWidget&) {
        cadastro.campo("NOME").SetAsString(QStringLiteral("Fazenda Nova Esperança"));
        editor->B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    editor->AlteraRegistro(cadastro.consulta);
    EXPECT_EQ(nomeGravado(7).toString(), QStringLiteral("Fazenda Nova Esperança"));

    // The answer is queued before the call, because the question is asked and answered inside
    // ExcluiRegistro.
    seam.AnswerMessage(ui::mrYes);
    editor->ExcluiRegistro(cadastro.consulta, true, 0);
    EXPECT_EQ(linhas(), 0);

    EXPECT_THAT(chamadas, ElementsAre(false, false, true));
    // Each entry is what the outside saw during one step: nothing while the insert was pending,
    // the inserted name while the edit was pending, and the edited name while the delete was
    // pending. A change committed before the hook would shift the list by one.
    EXPECT_THAT(vistoDeFora, ElementsAre(QStringLiteral("-"), QStringLiteral("Fazenda Boa Esperança"),
                                         QStringLiteral("Fazenda Nova Esperança")));
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Deseja excluir registro?")));
    EXPECT_FALSE(db::Data_Base().InTransaction());
    EXPECT_TRUE(erros.isEmpty());
}

// With pergunta true the user's answer decides. With false nothing is shown and retorno takes the
// place of the answer: mrYes deletes, while another positive code such as mrOk leaves the row
// alone.
TEST_F(FormsBase, DeleteAnswersDecideWhetherTheRowGoes) {
    struct Caso {
        const char* nome;
        bool pergunta;
        int retorno;
        std::optional<int> resposta;
        bool exclui;
    };
    const Caso casos[] = {
        {"pergunta respondida Sim", true, 0, ui::mrYes, true},
        {"pergunta respondida Não", true, 0, ui::mrNo, false},
        {"sem pergunta com o código Sim", false, ui::mrYes, std::nullopt, true},
        {"sem pergunta com outro código", false, ui::mrOk, std::nullopt, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Every case starts again from exactly one row and an empty message list, since table and
        // seam live as long as the whole test. Without this reset the counts would carry over from
        // the case before.
        banco.exec(QStringLiteral("delete from orbex.exemplo_cadastro"));
        insereExemplo(1, QStringLiteral("Sítio São José"), 10);
        seam.messages.clear();
        Cadastro cadastro;
        auto editor = cria<Editor5>(&cadastro.fonte);
        if (caso.resposta) seam.AnswerMessage(*caso.resposta);
        editor->ExcluiRegistro(cadastro.consulta, caso.pergunta, caso.retorno);
        EXPECT_EQ(linhas(), caso.exclui ? 0 : 1);
        EXPECT_EQ(seam.messages.size(), caso.pergunta ? 1u : 0u);
    }
}

// A value of -10 breaks the table's check constraint, so the refusal comes from the server and not
// from the form. The test then corrects the value in the same showing to prove that the first
// failure left the editor usable.
TEST_F(FormsBase, ServerRefusalRollsBackKeepsTheRowInEditAndReportsTheServerMessage) {
    Cadastro cadastro;
    auto editor = cria<Editor5>(&cadastro.fonte);
    bool abertaDepoisDaFalha = false;
    seam.OnShowModal([&](QWidget& janela) {
        cadastro.campo("CODIGO").SetAsInteger(8);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Criação Três Irmãos"));
        cadastro.campo("VALOR").SetAsFloat(-10);
        // The save is sent as a key press on purpose. An error raised while a key is handled ends
        // in the exception handler and lands in erros, whereas a direct Click() lets it propagate
        // to the caller, as the save-then-new test expects.
        tecla(janela, Qt::Key_S, Qt::ControlModifier);

        abertaDepoisDaFalha = janela.isVisible();
        // The state is Edit and no longer Insert: the row had been posted to the cache before the
        // server refused it, and was reopened afterwards. It still reaches the table as a new row
        // on the second save.
        EXPECT_EQ(cadastro.consulta.State(), db::DataSetState::Edit);
        EXPECT_FALSE(db::Data_Base().InTransaction());
        EXPECT_EQ(linhas(), 0);

        // The cache still holds the row: correcting it and saving again writes it.
        cadastro.campo("VALOR").SetAsFloat(10);
        tecla(janela, Qt::Key_S, Qt::ControlModifier);
        return static_cast<int>(ui::mrNone);
    });
    editor->NovoRegistro(cadastro.consulta);

    EXPECT_TRUE(abertaDepoisDaFalha);
    // Exactly one error: the refused save reported once and the corrected one added nothing. 23514
    // is PostgreSQL's state for a check violation.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_THAT(erros.front().toStdString(), HasSubstr("exemplo_cadastro_valor_ck"));
    EXPECT_THAT(estados, ElementsAre(QStringLiteral("23514")));
    EXPECT_EQ(banco.scalar(QStringLiteral("select valor from orbex.exemplo_cadastro where codigo = 8")).toDouble(), 10.0);
}

// B_Novo chains three steps: save the current row, insert an empty one, run FormShow again. The
// showing count separates the outcomes: 2 after a successful round, and still 2 after the refused
// one, because the failure stops the chain before the last two steps.
TEST_F(FormsBase, SaveThenNewInsertsTheNextRowAndPreparesItAgain) {
    Cadastro cadastro;
    auto editor = cria<Editor5>(&cadastro.fonte);
    seam.OnShowModal([&](QWidget&) {
        cadastro.campo("CODIGO").SetAsInteger(1);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Primeiro"));
        cadastro.campo("VALOR").SetAsFloat(1);
        editor->B_Novo->Click();
        EXPECT_EQ(cadastro.consulta.State(), db::DataSetState::Insert);
        EXPECT_EQ(editor->mostras, 2);

        // A failing save stops before the insert: the refused row stays in edit.
        cadastro.campo("CODIGO").SetAsInteger(2);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Segundo"));
        cadastro.campo("VALOR").SetAsFloat(-1);
        // Clicked directly, so the database error comes back through the call. The refused row 2
        // stays in edit, and only its value needs correcting before B_Grava stores it.
        EXPECT_THROW(editor->B_Novo->Click(), db::EDatabaseError);
        EXPECT_EQ(cadastro.consulta.State(), db::DataSetState::Edit);
        EXPECT_EQ(editor->mostras, 2);

        cadastro.campo("VALOR").SetAsFloat(2);
        editor->B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    editor->NovoRegistro(cadastro.consulta);
    EXPECT_EQ(nomeGravado(1).toString(), QStringLiteral("Primeiro"));
    EXPECT_EQ(nomeGravado(2).toString(), QStringLiteral("Segundo"));
}

// The click is made in code while the focus is still in E_Nome, so the save itself has to bring
// the typed text into the field and run the exit handler. The handler must see "Digitado" already
// in the field, and must not run a second time when the form closes.
TEST_F(FormsBase, SavingRunsTheFocusedEditsExitHandlerExactlyOnce) {
    Cadastro cadastro;
    auto editor = cria<Editor5>(&cadastro.fonte);
    int saidas = 0;
    QString vistoNaSaida;
    editor->E_Nome->OnExit = [&](ui::TObject*) {
        ++saidas;
        vistoNaSaida = cadastro.campo("NOME").AsString();
    };
    seam.OnShowModal([&](QWidget&) {
        cadastro.campo("CODIGO").SetAsInteger(3);
        cadastro.campo("VALOR").SetAsFloat(3);
        editor->E_Nome->SetFocus();
        QTest::keyClicks(editor->E_Nome, QStringLiteral("Digitado"));
        editor->B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    editor->NovoRegistro(cadastro.consulta);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(vistoNaSaida, QStringLiteral("Digitado"));
    EXPECT_EQ(nomeGravado(3).toString(), QStringLiteral("Digitado"));
    // The handler must still be assigned after the save. Dropping it to achieve the single run
    // would leave later showings of the same editor without it.
    ASSERT_TRUE(editor->E_Nome->OnExit);
}

// ---- Record editors: rights, closing and read-only showing, both generations --------

template <class E>
class RecordEditors : public FormsBase {};
using Geracoes = ::testing::Types<Editor5, Editor2>;
// Each test below runs once per editor generation. Members of FormsBase need this-> there, because
// the generated test class derives from a template that depends on TypeParam.
TYPED_TEST_SUITE(RecordEditors, Geracoes);

// The refusal shows its message and then raises EAbort, so the caller's code stops too. Nothing
// may have happened before it: no form was shown, and the query is still browsing rather than
// holding an empty inserted row.
TYPED_TEST(RecordEditors, InsertIsRefusedWithoutTheInsertRight) {
    this->negaDireito(QStringLiteral("no_insert"));
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    EXPECT_THROW(editor->NovoRegistro(cadastro.consulta), db::EAbort);
    EXPECT_THAT(this->seam.Texts(), ElementsAre(QStringLiteral("Usuário sem permissão para incluir registros.")));
    EXPECT_TRUE(this->seam.shownForms.empty());
    EXPECT_EQ(cadastro.consulta.State(), db::DataSetState::Browse);
    EXPECT_EQ(this->linhas(), 0);
}

// No answer is queued, as the right is checked before the question. Only the refusal text may
// appear.
TYPED_TEST(RecordEditors, DeleteIsRefusedWithoutTheDeleteRightBeforeAnyQuestion) {
    this->insereExemplo(1, QStringLiteral("Agropecuária Boa Vista"), 5);
    this->negaDireito(QStringLiteral("no_delete"));
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    EXPECT_THROW(exclui(*editor, cadastro.consulta), db::EAbort);
    EXPECT_THAT(this->seam.Texts(), ElementsAre(QStringLiteral("Usuário sem permissão para excluir registros.")));
    EXPECT_EQ(this->linhas(), 1);
}

// Without the update right the editor opens read-only and its save button is off. The script goes
// around the controls by setting the field and calling Grava() itself, which shows that the method
// checks the right on its own and does not rely on the disabled button.
TYPED_TEST(RecordEditors, SaveIsRefusedWithoutTheUpdateRightEvenWhenCalledDirectly) {
    this->insereExemplo(1, QStringLiteral("Agropecuária Boa Vista"), 5);
    this->negaDireito(QStringLiteral("no_update"));
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    this->seam.OnShowModal([&](QWidget&) {
        cadastro.campo("NOME").SetAsString(QStringLiteral("Outro nome"));
        EXPECT_THROW(editor->Grava(), db::EAbort);
        return static_cast<int>(ui::mrCancel);
    });
    editor->AlteraRegistro(cadastro.consulta);
    EXPECT_THAT(this->seam.Texts(), ElementsAre(QStringLiteral("Usuário sem permissão para alterar registros.")));
    EXPECT_EQ(this->nomeGravado(1).toString(), QStringLiteral("Agropecuária Boa Vista"));
}

// A commit hook that ends the transaction without raising: the save must not go on
// and report success with the hook's writes gone (or only half of them stored).
TYPED_TEST(RecordEditors, AHookThatEndsTheTransactionFailsTheSaveAndKeepsTheRowPending) {
    struct Caso {
        const char* nome;
        QStringList encerra;  // what the hook runs after its own write
        qlonglong gravadas;   // rows in the table afterwards
    };
    // The hook's insert and the editor's row share one transaction. A rollback removes both,
    // leaving 0 rows; a commit stores both, leaving 2. In the second case a new transaction is
    // open when the hook returns, so asking merely whether some transaction is open would not
    // reveal that the save's own had ended.
    const Caso casos[] = {
        {"desfaz a transação", {QStringLiteral("rollback")}, 0},
        // The hook's commit stored the rows already; the save still says it did not finish.
        {"confirma e abre outra", {QStringLiteral("commit"), QStringLiteral("begin")}, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        this->banco.exec(QStringLiteral("delete from orbex.exemplo_cadastro"));
        this->erros.clear();
        Cadastro cadastro;
        auto editor = cria<TypeParam>(&cadastro.fonte);
        // The hook ends the transaction with plain SQL through a query, not through the Database
        // object's methods. The save therefore has to notice an end that was never announced by a
        // Commit() or Rollback() call.
        editor->OnCommit = [&caso](bool) {
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("insert into orbex.exemplo_cadastro (codigo, nome, valor) values (90, 'Dependente', 1)")};
            q.ExecSQL();
            for (const QString& comando : caso.encerra) {
                q.SQL = {comando};
                q.ExecSQL();
            }
        };
        bool abertaEmEdicao = false;
        bool pendente = false;
        // After the failed save the form must still be open, with the row in edit and pending in
        // the cache, so the user can try again. No transaction may remain open, not even the one
        // the hook began.
        this->seam.OnShowModal([&](QWidget& janela) {
            cadastro.campo("CODIGO").SetAsInteger(5);
            cadastro.campo("NOME").SetAsString(QStringLiteral("Estância Santa Clara"));
            cadastro.campo("VALOR").SetAsFloat(12);
            tecla(janela, Qt::Key_S, Qt::ControlModifier);
            abertaEmEdicao = janela.isVisible() && cadastro.consulta.State() == db::DataSetState::Edit;
            pendente = cadastro.consulta.UpdatesPending();
            EXPECT_FALSE(db::Data_Base().InTransaction());
            return static_cast<int>(ui::mrNone);
        });
        this->seam.AnswerMessage(ui::mrNo);  // closing: "Dados alterados. Deseja gravar o registro?"
        editor->NovoRegistro(cadastro.consulta);

        EXPECT_THAT(this->erros, ElementsAre(QStringLiteral("A gravação não foi concluída: a transação foi encerrada antes "
                                                            "do fim da gravação. Verifique o registro e grave novamente.")));
        EXPECT_TRUE(abertaEmEdicao);
        EXPECT_TRUE(pendente);  // the cache is cleared only after the save's own commit
        EXPECT_EQ(this->linhas(), caso.gravadas);
    }
}

// An after-post handler that commits (the settlement writes its invoice so): the rest of
// the save runs in a transaction of its own, never statement by statement.
TYPED_TEST(RecordEditors, AfterAnAfterPostCommitTheRestOfTheSaveHasItsOwnTransaction) {
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    // The handler runs when the editor's row is posted and commits its own row 91 in the middle of
    // the save. The hook later checks what this left behind.
    cadastro.consulta.AfterPost = [](db::DataSet&) {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("insert into orbex.exemplo_cadastro (codigo, nome, valor) values (91, 'Nota', 1)")};
        q.ExecSQL();
        db::Data_Base().Commit();
    };
    // The hook adds two entries per call: a transaction is open, and row 6 is not yet visible from
    // outside. Expecting exactly (true, true) thus also proves that the hook ran only once.
    std::vector<bool> emTransacao;
    editor->OnCommit = [&](bool) {
        emTransacao.push_back(db::Data_Base().InTransaction());
        // The editor's own row is applied, not yet visible outside.
        emTransacao.push_back(
            this->banco.scalar(QStringLiteral("select count(*) from orbex.exemplo_cadastro where codigo = 6")).toLongLong() == 0);
    };
    this->seam.OnShowModal([&](QWidget&) {
        cadastro.campo("CODIGO").SetAsInteger(6);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Fazenda Recreio"));
        cadastro.campo("VALOR").SetAsFloat(3);
        editor->B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    editor->NovoRegistro(cadastro.consulta);

    EXPECT_TRUE(this->erros.isEmpty());
    EXPECT_THAT(emTransacao, ElementsAre(true, true));
    EXPECT_EQ(this->nomeGravado(6).toString(), QStringLiteral("Fazenda Recreio"));
    EXPECT_EQ(this->nomeGravado(91).toString(), QStringLiteral("Nota"));
    EXPECT_FALSE(cadastro.consulta.UpdatesPending());
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

// A transaction the caller opened is joined and committed with the save.
TYPED_TEST(RecordEditors, ASaveCommitsTheCallersOpenTransactionWithIt) {
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    // Row 92 is written before the editor opens and is left uncommitted. Finding it through the
    // other connection at the end shows that the save's commit covered the caller's work as well,
    // and that no transaction was left for the caller to close.
    db::Data_Base().StartTransaction();
    db::Query anterior(db::Data_Base());
    anterior.SQL = {QStringLiteral("insert into orbex.exemplo_cadastro (codigo, nome, valor) values (92, 'Do chamador', 1)")};
    anterior.ExecSQL();
    this->seam.OnShowModal([&](QWidget&) {
        cadastro.campo("CODIGO").SetAsInteger(7);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Sítio Alegre"));
        cadastro.campo("VALOR").SetAsFloat(4);
        editor->B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    editor->NovoRegistro(cadastro.consulta);

    EXPECT_TRUE(this->erros.isEmpty());
    EXPECT_FALSE(db::Data_Base().InTransaction());
    EXPECT_EQ(this->nomeGravado(92).toString(), QStringLiteral("Do chamador"));
    EXPECT_EQ(this->nomeGravado(7).toString(), QStringLiteral("Sítio Alegre"));
}

TYPED_TEST(RecordEditors, EscOnAChangedRecordAsksFirst) {
    struct Caso {
        const char* nome;
        std::vector<int> respostas;
        bool abertaAposPrimeiraResposta;
        const char* nomeFinal;
    };
    // The third case needs two answers. Cancel keeps the form open with the typed name; the script
    // then ends, closing asks again, and No discards the change. The first two cases use up one
    // answer each.
    const Caso casos[] = {
        {"Sim grava e fecha", {ui::mrYes}, false, "Nome novo"},
        {"Não descarta e fecha", {ui::mrNo}, false, "Nome antigo"},
        {"Cancelar continua editando", {ui::mrCancel, ui::mrNo}, true, "Nome antigo"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        this->banco.exec(QStringLiteral("delete from orbex.exemplo_cadastro"));
        this->insereExemplo(1, QStringLiteral("Nome antigo"), 5);
        this->seam.messages.clear();
        Cadastro cadastro;
        auto editor = cria<TypeParam>(&cadastro.fonte);
        for (int resposta : caso.respostas) this->seam.AnswerMessage(resposta);
        bool aberta = false;
        QString nomeNaTela;
        // The state is captured inside the script, right after Esc, because once the editor method
        // returns the form is closed in every case.
        this->seam.OnShowModal([&](QWidget& janela) {
            cadastro.campo("NOME").SetAsString(QStringLiteral("Nome novo"));
            tecla(janela, Qt::Key_Escape);
            aberta = janela.isVisible();
            nomeNaTela = cadastro.campo("NOME").AsString();
            return static_cast<int>(ui::mrNone);
        });
        editor->AlteraRegistro(cadastro.consulta);
        EXPECT_EQ(aberta, caso.abertaAposPrimeiraResposta);
        if (aberta) {
            EXPECT_EQ(nomeNaTela, QStringLiteral("Nome novo"));
        }
        // ASSERT, not EXPECT: front() on an empty vector is undefined. Only the first message is
        // compared, since the Cancel case asks twice.
        ASSERT_FALSE(this->seam.messages.empty());
        EXPECT_EQ(this->seam.messages.front().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(this->seam.messages.front().buttons, ui::mbYesNoCancel);
        EXPECT_EQ(this->nomeGravado(1).toString(), QString::fromUtf8(caso.nomeFinal));
        // Pending changes are gone for every final answer: Yes empties the cache by saving it, No
        // by discarding it. A leftover would be written with the next record saved through the
        // same query.
        EXPECT_FALSE(cadastro.consulta.UpdatesPending());
    }
}

TYPED_TEST(RecordEditors, EscOnAnUnchangedRecordClosesWithoutAsking) {
    this->insereExemplo(1, QStringLiteral("Nome antigo"), 5);
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    // Starts as true, the opposite of what is expected, so the test also fails if the script never
    // runs.
    bool aberta = true;
    this->seam.OnShowModal([&](QWidget& janela) {
        tecla(janela, Qt::Key_Escape);
        aberta = janela.isVisible();
        return static_cast<int>(ui::mrNone);
    });
    editor->AlteraRegistro(cadastro.consulta);
    EXPECT_FALSE(aberta);
    EXPECT_TRUE(this->seam.messages.empty());
}

TYPED_TEST(RecordEditors, MenuKeysRunTheEditorsButtons) {
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    // Both flags start at the wrong value, so a showing that never reached the key presses cannot
    // pass. The keys go to the form, which shows that the menu shortcuts work as the toolbar
    // buttons do.
    bool abertaAposNovo = false;
    bool abertaAposGravar = true;
    this->seam.OnShowModal([&](QWidget& janela) {
        cadastro.campo("CODIGO").SetAsInteger(1);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Primeiro"));
        cadastro.campo("VALOR").SetAsFloat(1);
        tecla(janela, Qt::Key_Insert);  // Novo1: save, then a new row
        abertaAposNovo = janela.isVisible();
        EXPECT_EQ(cadastro.consulta.State(), db::DataSetState::Insert);

        cadastro.campo("CODIGO").SetAsInteger(2);
        cadastro.campo("NOME").SetAsString(QStringLiteral("Segundo"));
        cadastro.campo("VALOR").SetAsFloat(2);
        tecla(janela, Qt::Key_S, Qt::ControlModifier);  // Grava1: save and close
        abertaAposGravar = janela.isVisible();
        return static_cast<int>(ui::mrNone);
    });
    editor->NovoRegistro(cadastro.consulta);
    EXPECT_TRUE(abertaAposNovo);
    EXPECT_FALSE(abertaAposGravar);
    EXPECT_EQ(this->nomeGravado(1).toString(), QStringLiteral("Primeiro"));
    EXPECT_EQ(this->nomeGravado(2).toString(), QStringLiteral("Segundo"));
    EXPECT_TRUE(this->erros.isEmpty());
}

// The same editor object is shown twice without the update right and once with it. The second pass
// matters: if the first did not restore the controls, their disabled state would be taken as the
// original one and kept for good.
TYPED_TEST(RecordEditors, ReadOnlyShowingsGiveEveryControlItsStateBack) {
    this->insereExemplo(1, QStringLiteral("Nome antigo"), 5);
    this->negaDireito(QStringLiteral("no_update"));
    Cadastro cadastro;
    auto editor = cria<TypeParam>(&cadastro.fonte);
    // Checks both sides with one flag. Everything that writes, including the descendant's B_Extra
    // and the detail menu, follows it; the exit button and menu item stay enabled in both modes,
    // since the user must be able to leave; B_Desligado stays off in both.
    auto confere = [&](bool leitura) {
        EXPECT_EQ(editor->B_Grava->Enabled(), !leitura);
        EXPECT_EQ(editor->B_Novo->Enabled(), !leitura);
        EXPECT_EQ(editor->B_Extra->Enabled(), !leitura);
        EXPECT_EQ(editor->Grava1->Enabled(), !leitura);
        EXPECT_EQ(editor->Novo1->Enabled(), !leitura);
        EXPECT_EQ(editor->Adiciona1->Enabled(), !leitura);
        EXPECT_EQ(editor->DBGrid1->ReadOnly(), leitura);
        EXPECT_TRUE(editor->B_Sair->Enabled());
        EXPECT_TRUE(editor->Sair1->Enabled());
        EXPECT_FALSE(editor->B_Desligado->Enabled());
    };
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        this->seam.OnShowModal([&](QWidget& janela) {
            confere(true);
            // Nothing can be saved, so closing a changed row asks nothing.
            cadastro.campo("NOME").SetAsString(QStringLiteral("Nome novo"));
            tecla(janela, Qt::Key_Escape);
            EXPECT_FALSE(janela.isVisible());
            return static_cast<int>(ui::mrNone);
        });
        editor->AlteraRegistro(cadastro.consulta);
        confere(false);
        EXPECT_EQ(editor->mostras, vez);
    }
    EXPECT_TRUE(this->seam.messages.empty());
    EXPECT_EQ(this->nomeGravado(1).toString(), QStringLiteral("Nome antigo"));

    // Removing the row gives all rights back. The editor already exists, so the next showing can
    // only be writable if the rights are read again at each showing instead of once at creation.
    this->banco.exec(QStringLiteral("delete from orbex.usuario_permissao"));
    this->seam.OnShowModal([&](QWidget&) {
        confere(false);
        return static_cast<int>(ui::mrCancel);
    });
    editor->NovoRegistro(cadastro.consulta);
    EXPECT_EQ(editor->mostras, 3);
}

TEST_F(FormsBase, ConsultationKeepsTheDescendantsOwnStatesOnlyInTheNewerEditor) {
    insereExemplo(1, QStringLiteral("Nome"), 5);
    Cadastro cadastro;
    // A generic lambda, because the two editors are unrelated instantiations. B_Novo is switched
    // off by the caller before the consultation: the newer editor leaves it off afterwards, the
    // older one turns it on. B_Grava, which was on before, comes back on in both.
    auto confere = [&](auto& editor, bool novoDepois) {
        editor.B_Novo->SetEnabled(false);
        seam.OnShowModal([&](QWidget&) {
            EXPECT_FALSE(editor.B_Grava->Enabled());
            EXPECT_FALSE(editor.Grava1->Enabled());
            EXPECT_FALSE(editor.Novo1->Enabled());
            return static_cast<int>(ui::mrCancel);
        });
        editor.ConsultaRegistro(cadastro.consulta);
        EXPECT_TRUE(editor.B_Grava->Enabled());
        EXPECT_EQ(editor.B_Novo->Enabled(), novoDepois);
    };
    auto novo = cria<Editor5>(&cadastro.fonte);
    confere(*novo, false);
    auto antigo = cria<Editor2>(&cadastro.fonte);
    confere(*antigo, true);
}

class ListaExemplo5 : public TF_EntryGrid5 {
public:
    // The statement and update object are filled into MainTable and UPD_MainTable, which belong to
    // the base, as does DS_MainTable. They outlive the members of this class, so no destructor is
    // needed here to detach the grid.
    ListaExemplo5() : TF_EntryGrid5(nullptr, QStringLiteral("F_ListaExemplo5")) {
        SetCaption(QStringLiteral("Cadastros de Exemplo"));
        MainTable.SQL = kSqlExemplo;
        configuraAtualizacao(UPD_MainTable);
        DBGrid1 = new ui::TDBGrid(Template_Panel1, QStringLiteral("DBGrid1"));
        DBGrid1->SetAlign(ui::alClient);
        DBGrid1->SetDataSource(&DS_MainTable);
        DBGrid1->SetReadOnly(true);
        // The base supplies the sorting method, but each list has to connect its own grid to it.
        DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
        // The base prints whatever Grid points to; while it is null, the print button hands
        // nothing to the listing.
        Grid = DBGrid1;
    }
    // Replaces the base's reaction with a counter and deletes nothing, so a test can tell whether
    // the delete command got through at all.
    void B_ExcluiClick(ui::TObject*) override { ++exclusoes; }
    ui::TDBGrid* DBGrid1;
    int exclusoes = 0;
};

TEST_F(FormsBase, NewerBasesSpeakTheHostsLanguage) {
    struct Caso {
        const char* nome;
        int idioma;
        const char* pergunta;
        const char* titulo;
    };
    const Caso casos[] = {
        {"português", ui::langPortuguese, "Deseja excluir registro?", "Listagem Cadastros de Exemplo"},
        {"espanhol", ui::langSpanish, "Desea borrar el registro?", "ListadoCadastros de Exemplo"},
        {"inglês", ui::langEnglish, "Do you delete record?", "ReportCadastros de Exemplo"},
    };
    // The active language is global and the fixture does not reset it. A destructor does so
    // however the test body is left, so later tests still find the Portuguese texts they compare.
    struct VoltaAoPortugues {
        ~VoltaAoPortugues() { ui::SetActiveLanguage(ui::langPortuguese); }
    } voltaAoPortugues;
    QString titulo;
    forms::RegistraListagem([&](ui::TDBGrid&, const QString& t, bool) { titulo = t; });
    insereExemplo(1, QStringLiteral("Primeiro"), 1);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The language is set before the editor and the list of the round are created, so it is in
        // force both for texts chosen at creation and for those chosen at the moment of use.
        ui::SetActiveLanguage(caso.idioma);
        seam.messages.clear();
        Cadastro cadastro;
        auto editor = cria<Editor5>(&cadastro.fonte);
        // Answering No keeps the row, so every language round starts with the same record and the
        // list has something to print.
        seam.AnswerMessage(ui::mrNo);
        editor->ExcluiRegistro(cadastro.consulta, true, 0);
        EXPECT_THAT(seam.Texts(), ElementsAre(QString::fromUtf8(caso.pergunta)));
        auto lista = cria<ListaExemplo5>();
        lista->Show();
        lista->B_PrintClick(nullptr);
        EXPECT_EQ(titulo, QString::fromUtf8(caso.titulo));
    }
}

// ---- Dialog bases --------------------------------------------------------------------

class SingleForm5Exemplo : public TF_Single_Form5 {
public:
    SingleForm5Exemplo() : TF_Single_Form5(nullptr, QStringLiteral("F_SingleExemplo")) {}
    // Counts and then lets the base close the form. The test presses Esc and expects the count to
    // be 1, which holds only if the key goes through this virtual method; closing the form
    // directly would skip whatever a descendant does on leaving.
    void B_SairClick(ui::TObject* Sender) override {
        ++saidas;
        TF_Single_Form5::B_SairClick(Sender);
    }
    int saidas = 0;
};

TEST_F(FormsBase, EscTakesTheDescendantsExitPath) {
    auto form = cria<SingleForm5Exemplo>();
    bool aberta = true;
    seam.OnShowModal([&](QWidget& janela) {
        tecla(janela, Qt::Key_Escape);
        aberta = janela.isVisible();
        return static_cast<int>(ui::mrNone);
    });
    form->ShowModal();
    EXPECT_EQ(form->saidas, 1);
    EXPECT_FALSE(aberta);
}

TEST_F(FormsBase, OkCancelDialogsReturnTheirModalResults) {
    struct Caso {
        const char* nome;
        // The dialogs share only TForm, so each case carries its own factory and its own click.
        // The static_cast in a click is valid because the same case's factory created that very
        // type.
        std::function<ui::TForm*()> cria;
        std::function<void(ui::TForm&)> clica;
        int esperado;
    };
    // In the older TFilter both buttons return mrCancel, so its callers cannot tell OK from cancel
    // by the modal result. TFilter5 separates them: SpeedButton2 gives mrOk and SpeedButton1
    // mrCancel.
    const Caso casos[] = {
        {"TFilter OK fecha como Cancel", [] { return ui::Create<TFilter>(); },
         [](ui::TForm& f) { static_cast<TFilter&>(f).B_OK->Click(); }, ui::mrCancel},
        {"TFilter Cancela", [] { return ui::Create<TFilter>(); },
         [](ui::TForm& f) { static_cast<TFilter&>(f).B_Cancela->Click(); }, ui::mrCancel},
        {"TFilter5 OK", [] { return ui::Create<TFilter5>(); },
         [](ui::TForm& f) { static_cast<TFilter5&>(f).SpeedButton2->Click(); }, ui::mrOk},
        {"TFilter5 Cancela", [] { return ui::Create<TFilter5>(); },
         [](ui::TForm& f) { static_cast<TFilter5&>(f).SpeedButton1->Click(); }, ui::mrCancel},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        FormPtr<ui::TForm> form(caso.cria());
        seam.OnShowModal([&](QWidget&) {
            caso.clica(*form);
            return static_cast<int>(ui::mrNone);
        });
        EXPECT_EQ(form->ShowModal(), caso.esperado);
    }
}

TEST_F(FormsBase, PrintingReachesTheRegisteredListingPreview) {
    // SetUp saved the listing that was registered before the test. The test registers none of its
    // own, so the print button must reach that one, and its preview appears in the seam under its
    // form name.
    ASSERT_TRUE(listagem);
    insereExemplo(1, QStringLiteral("Primeiro"), 1);
    auto lista = cria<ListaExemplo5>();
    lista->Show();
    lista->B_PrintClick(nullptr);
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("PreviewWindow")));
    EXPECT_TRUE(erros.isEmpty());
}

// An older browse list over the register, on a query of its own.
class ListaExemplo2 : public TF_EntryGrid2 {
public:
    // In the older base MainTable is a pointer, so the list owns the query and hands over its
    // address. The members below are already constructed when this body runs, even though they are
    // declared after it.
    ListaExemplo2() : TF_EntryGrid2(nullptr, QStringLiteral("F_ListaExemplo2")) {
        SetCaption(QStringLiteral("Cadastros de Exemplo"));
        configuraAtualizacao(atualizacao);
        Q_Lista.Name = QStringLiteral("Q_Lista");
        Q_Lista.SQL = kSqlExemplo;
        Q_Lista.CachedUpdates = true;
        Q_Lista.UpdateObject = &atualizacao;
        MainTable = &Q_Lista;
        DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetAlign(ui::alClient);
        DBGrid1->SetDataSource(&DS_Lista);
        DBGrid1->OnTitleClick = [this](ui::TColumn* c) { OnCliqueTitulo(c); };
        Grid = DBGrid1;
    }
    // The query and data source are members of this class and die before the base destructor
    // removes the controls. Without detaching, the grid would outlive the source it is bound to.
    ~ListaExemplo2() override { DBGrid1->SetDataSource(nullptr); }
    db::UpdateSQL atualizacao{db::Data_Base()};
    db::Query Q_Lista{db::Data_Base()};
    db::DataSource DS_Lista{&Q_Lista};
    ui::TDBGrid* DBGrid1;
};

// ---- The Enter rule ------------------------------------------------------------------

// Controls in tab order on any base form: an edit, a memo, another edit and a grid of
// three columns over two rows.
struct Controles {
    ui::TEdit* E1;
    ui::TMemo* M1;
    ui::TEdit* E2;
    ui::TDBGrid* G1;
    // The table is declared before the source, which holds a pointer to it, so the source is
    // destroyed first.
    std::unique_ptr<db::MemTable> tabela = std::make_unique<db::MemTable>();
    std::unique_ptr<db::DataSource> fonte = std::make_unique<db::DataSource>(tabela.get());

    explicit Controles(ui::TForm& form) {
        tabela->AddFieldDef(QStringLiteral("A"), db::FieldType::String, 10);
        tabela->AddFieldDef(QStringLiteral("B"), db::FieldType::String, 10);
        tabela->AddFieldDef(QStringLiteral("C"), db::FieldType::String, 10);
        tabela->CreateDataSet();
        // Two rows with only column A filled are enough, as the tests look at columns and focus.
        // Appending leaves the cursor on the last row, hence the First() afterwards.
        for (const char* valor : {"um", "dois"}) {
            tabela->Append();
            tabela->Fields(0).SetAsString(QString::fromLatin1(valor));
            tabela->Post();
        }
        tabela->First();
        E1 = new ui::TEdit(&form, QStringLiteral("E1"));
        E1->SetBounds(10, 50, 100, 21);
        M1 = new ui::TMemo(&form, QStringLiteral("M1"));
        M1->SetBounds(10, 80, 100, 40);
        E2 = new ui::TEdit(&form, QStringLiteral("E2"));
        E2->SetBounds(10, 130, 100, 21);
        G1 = new ui::TDBGrid(&form, QStringLiteral("G1"));
        G1->SetBounds(10, 160, 300, 100);
        G1->SetDataSource(fonte.get());
        // The order is set once all four exist, so they take positions 0 to 3 on every base form,
        // whatever controls the form brings along.
        E1->SetTabOrder(0);
        M1->SetTabOrder(1);
        E2->SetTabOrder(2);
        G1->SetTabOrder(3);
    }
    // A Controles is declared after its form and therefore destroyed first, while G1 still exists.
    // The grid has to let go of fonte here, because the form frees it later, when fonte is already
    // gone.
    ~Controles() { G1->SetDataSource(nullptr); }
};

TEST_F(FormsBase, EnterMovesAsEachBaseSays) {
    // Fora means "some other control": the focus must have left the starting control and must not
    // be empty. It is an expected result only, never a starting point.
    enum class Onde { E1, M1, E2, G1, Fora };
    struct Caso {
        const char* nome;
        std::function<ui::TForm*()> cria;
        Onde inicio;
        int colunaInicial;
        Onde esperado;
        int colunaEsperada;
        bool memoQuebraLinha;
    };
    auto single5 = [] { return ui::Create<TF_Single_Form5>(); };
    auto single = [] { return ui::Create<TF_Single_Form>(); };
    auto filter5 = [] { return ui::Create<TFilter5>(); };
    auto detail5 = [] { return ui::Create<TF_DetailGrid5>(); };
    auto entry2 = [] { return ui::Create<ListaExemplo2>(); };
    // The grid has three columns, so Enter goes from 0 to 1 and wraps from 2 back to 0 without
    // leaving it. The older browse list passes the focus on instead. For memos the base decides:
    // Single_Form5 and DetailGrid5 leave Enter to the memo, the other two move on.
    const Caso casos[] = {
        {"edit passa ao próximo controle", single5, Onde::E1, 0, Onde::M1, 0, false},
        {"memo fica com o Enter (Single_Form5)", single5, Onde::M1, 0, Onde::M1, 0, true},
        {"memo fica com o Enter (DetailGrid5)", detail5, Onde::M1, 0, Onde::M1, 0, true},
        {"memo passa adiante (Single_Form)", single, Onde::M1, 0, Onde::E2, 0, false},
        {"memo passa adiante (Filter5)", filter5, Onde::M1, 0, Onde::E2, 0, false},
        {"grade vai à próxima coluna", single5, Onde::G1, 0, Onde::G1, 1, false},
        {"grade volta da última à primeira", single5, Onde::G1, 2, Onde::G1, 0, false},
        {"grade da lista antiga passa adiante", entry2, Onde::G1, 0, Onde::Fora, 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        FormPtr<ui::TForm> form(caso.cria());
        Controles c(*form);
        form->Show();
        auto controle = [&](Onde onde) -> ui::TControl* {
            switch (onde) {
            case Onde::E1: return c.E1;
            case Onde::M1: return c.M1;
            case Onde::E2: return c.E2;
            case Onde::G1: return c.G1;
            case Onde::Fora: break;
            }
            return nullptr;
        };
        controle(caso.inicio)->SetFocus();
        if (caso.inicio == Onde::G1) c.G1->SetSelectedIndex(caso.colunaInicial);
        tecla(*form, Qt::Key_Return);
        if (caso.esperado == Onde::Fora) {
            EXPECT_NE(form->ActiveControl(), controle(caso.inicio));
            EXPECT_NE(form->ActiveControl(), nullptr);
        } else {
            EXPECT_EQ(form->ActiveControl(), controle(caso.esperado));
        }
        if (caso.esperado == Onde::G1) {
            EXPECT_EQ(c.G1->SelectedIndex(), caso.colunaEsperada);
        }
        // The line break is checked in every case, so an Enter that both moved the focus and
        // reached the memo would be caught.
        EXPECT_EQ(c.M1->Text().contains(QLatin1Char('\n')), caso.memoQuebraLinha);
    }
}

// The filter dialog swallows what fails while Enter moves the focus, but a lost
// connection is no focus failure: the user must learn that nothing reached the database.
TEST_F(FormsBase, EnterInTheFilterDialogSwallowsAFailureButNotALostConnection) {
    struct Caso {
        const char* nome;
        std::function<void()> falha;
        QStringList erros;
    };
    // The ordinary failure expects an empty list, the lost connection exactly one message. The
    // distinction is made by exception type, so a connection error turned into a general one on
    // the way would be swallowed too.
    const Caso casos[] = {
        {"falha comum", [] { throw std::runtime_error("campo recusado"); }, {}},
        {"conexão perdida", [] { throw db::EConnectionLost(QStringLiteral("conexão perdida"), QStringLiteral("08006")); },
         {QStringLiteral("conexão perdida")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        erros.clear();
        FormPtr<ui::TForm> form(ui::Create<TFilter5>());
        Controles c(*form);
        // The failure is raised from the exit handler, so it happens in the middle of the focus
        // change that Enter starts.
        c.E1->OnExit = [&caso](ui::TObject*) { caso.falha(); };
        form->Show();
        c.E1->SetFocus();
        tecla(*form, Qt::Key_Return);
        EXPECT_EQ(erros, caso.erros);
    }
}

// ---- Title-click sorting ---------------------------------------------------------------

struct CasoOrdenacao {
    const char* nome;
    QStringList sql;
    // The rule says when a WHERE marker line is added ahead of the new ORDER BY section:
    // SemMarcadorOrderBy when the statement has no usable ORDER BY marker, SemMarcadorWhere when
    // it has no WHERE marker.
    forms::RegraWhereOrdenacao regra;
    QStringList esperado;
};

class SortRewrite : public ::testing::TestWithParam<CasoOrdenacao> {};

// The column arrives already quoted. The function takes and returns lines, so the comparison also
// covers their order and number.
TEST_P(SortRewrite, ReplacesOnlyTheOrderBySection) {
    EXPECT_EQ(forms::SqlOrdenadoPorColuna(GetParam().sql, QStringLiteral("\"nome\""), GetParam().regra),
              GetParam().esperado);
}

const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");
const QString OrdemNome = QStringLiteral("ORDER BY \"nome\"");
using R = forms::RegraWhereOrdenacao;

// The cut is made at the last ORDER BY marker: with two of them, "order by 1" stays and only
// "order by 2" is replaced. A marker in the first line does not count, as cutting there would
// remove the select itself. With a WHERE marker alone, SemMarcadorOrderBy adds a second one and
// SemMarcadorWhere does not. The case names become part of the test names, so they must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, SortRewrite,
    ::testing::Values(
        CasoOrdenacao{"sem_marcadores", {"select * from t"}, R::SemMarcadorOrderBy, {"select * from t", W, O, OrdemNome}},
        CasoOrdenacao{"sem_marcadores_lista", {"select * from t"}, R::SemMarcadorWhere, {"select * from t", W, O, OrdemNome}},
        CasoOrdenacao{"segundo_clique", {"select * from t", W, "where a = :a", O, "ORDER BY \"valor\""},
                      R::SemMarcadorOrderBy, {"select * from t", W, "where a = :a", O, OrdemNome}},
        CasoOrdenacao{"marcador_duas_vezes", {"select * from t", O, "order by 1", O, "order by 2"},
                      R::SemMarcadorOrderBy, {"select * from t", O, "order by 1", O, OrdemNome}},
        CasoOrdenacao{"marcador_duas_vezes_lista", {"select * from t", O, "order by 1", O, "order by 2"},
                      R::SemMarcadorWhere, {"select * from t", O, "order by 1", W, O, OrdemNome}},
        CasoOrdenacao{"so_where_dialogo", {"select * from t", W, "where a = 1"}, R::SemMarcadorOrderBy,
                      {"select * from t", W, "where a = 1", W, O, OrdemNome}},
        CasoOrdenacao{"so_where_lista", {"select * from t", W, "where a = 1"}, R::SemMarcadorWhere,
                      {"select * from t", W, "where a = 1", O, OrdemNome}},
        CasoOrdenacao{"marcador_na_primeira_linha", {O + " select * from t"}, R::SemMarcadorOrderBy,
                      {O + " select * from t", W, O, OrdemNome}}),
    [](const ::testing::TestParamInfo<CasoOrdenacao>& caso) { return std::string(caso.param.nome); });

// What follows a modal showing runs once whichever way the showing ends, and a
// failure still reaches the handler's edge unchanged.
TEST(ExecutaEDepois, RunsTheFollowUpOnceAndLetsTheFailureThrough) {
    // The list records the order of events. "fecha" comes after the code that may throw, so its
    // absence shows that the showing was cut short, while "depois" must appear once in every run.
    QStringList passos;
    auto mostra = [&](const std::function<void()>& durante) {
        forms::ExecutaEDepois(
            [&] {
                passos << QStringLiteral("mostra");
                durante();
                passos << QStringLiteral("fecha");
            },
            [&] { passos << QStringLiteral("depois"); });
    };

    mostra([] {});
    EXPECT_THAT(passos, ElementsAre(QStringLiteral("mostra"), QStringLiteral("fecha"), QStringLiteral("depois")));

    passos.clear();
    EXPECT_THROW(mostra([] { throw db::ELogicError(QStringLiteral("coluna desconhecida")); }), db::ELogicError);
    EXPECT_THAT(passos, ElementsAre(QStringLiteral("mostra"), QStringLiteral("depois")));

    passos.clear();
    // Abort() raises the silent EAbort used for refusals. It is treated like a real failure: the
    // follow-up runs and the exception goes on to the caller.
    EXPECT_THROW(mostra([] { db::Abort(); }), db::EAbort);
    EXPECT_THAT(passos, ElementsAre(QStringLiteral("mostra"), QStringLiteral("depois")));
}

TEST(SortRewriteOlder, AlternatesAscendingAndDescendingAndWrapsAStatementWithoutMarker) {
    struct Caso {
        const char* nome;
        QString sql;
        bool alterna;
        QString esperado;
        bool descendente;
    };
    const QString ordem = QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"nome\"");
    const Caso casos[] = {
        {"sem marcador", QStringLiteral("select nome from t"), true,
         QStringLiteral("SELECT * FROM (select nome from t\n) X\n") + ordem + QStringLiteral(" ASC /* ORDER ASC */"), false},
        {"já ascendente", QStringLiteral("select nome from t\n") + ordem + QStringLiteral(" ASC /* ORDER ASC */"), true,
         QStringLiteral("select nome from t\n") + ordem + QStringLiteral(" DESC /* ORDER DESC */"), true},
        {"já descendente", QStringLiteral("select nome from t\n") + ordem + QStringLiteral(" DESC /* ORDER DESC */"), true,
         QStringLiteral("select nome from t\n") + ordem + QStringLiteral(" ASC /* ORDER ASC */"), false},
        {"outra coluna", QStringLiteral("select nome from t\n/* Clausula ORDER BY */\nORDER BY \"valor\" ASC /* ORDER ASC */"),
         true, QStringLiteral("select nome from t\n") + ordem + QStringLiteral(" ASC /* ORDER ASC */"), false},
        {"simples, sem direção", QStringLiteral("select nome from t\n") + ordem + QStringLiteral(" ASC /* ORDER ASC */"),
         false, QStringLiteral("select nome from t\n") + ordem, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Starts at the opposite of the expected value, so the test fails if the function does not
        // write its output argument.
        bool descendente = !caso.descendente;
        EXPECT_EQ(forms::SqlOrdenadoAlternado(caso.sql, QStringLiteral("\"nome\""), caso.alterna, &descendente),
                  caso.esperado);
        EXPECT_EQ(descendente, caso.descendente);
    }
}

class ConsultaExemplo : public TF_Consult_Form5 {
public:
    // The query is prepared but not opened, because a caller with parameters has to give them
    // values first.
    explicit ConsultaExemplo(const QStringList& sql) : TF_Consult_Form5(nullptr, QStringLiteral("F_ConsultaExemplo")) {
        Q_Consulta.Name = QStringLiteral("Q_Consulta");
        Q_Consulta.SQL = sql;
        DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetBounds(8, 48, 400, 200);
        DBGrid1->SetDataSource(&DS_Consulta);
        DBGrid1->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    }
    // The query and source belong to this class and go before the base frees the grid, so the grid
    // is detached here.
    ~ConsultaExemplo() override { DBGrid1->SetDataSource(nullptr); }
    db::Query Q_Consulta{db::Data_Base()};
    db::DataSource DS_Consulta{&Q_Consulta};
    ui::TDBGrid* DBGrid1;
};

// Reads a column in the query's current order, from the first row to the end. It moves the cursor
// and leaves it past the last row, so code needing a current row must position again. No rows
// gives an empty list.
QStringList nomes(db::DataSet& dados, const char* campo) {
    QStringList lista;
    for (dados.First(); !dados.Eof(); dados.Next()) lista << dados.FieldByName(QString::fromLatin1(campo)).AsString();
    return lista;
}

TEST_F(FormsBase, TitleClickSortsByTheResultsOwnColumnAndKeepsTheFilter) {
    insereExemplo(1, QStringLiteral("Carlos"), 30);
    insereExemplo(2, QStringLiteral("Ana"), 10);
    insereExemplo(3, QStringLiteral("Bruno"), 20);
    // The alias doubles its quotes as SQL requires, so the result column is called Valor "Bruto".
    // The lines up to the filter are kept in corpo because they must come out of each sort
    // unchanged.
    const QStringList corpo{QStringLiteral("select codigo, nome, valor as \"Valor \"\"Bruto\"\"\""),
                            QStringLiteral("  from orbex.exemplo_cadastro"), W, QStringLiteral("where valor >= :MINIMO")};
    auto form = cria<ConsultaExemplo>(corpo + QStringList({O, QStringLiteral("order by codigo")}));
    // A minimum of 15 drops Ana with 10 and leaves Carlos with 30 and Bruno with 20. The value is
    // set only once, so the later results show that it survives each rewrite and reopening.
    form->Q_Consulta.ParamByName(QStringLiteral("MINIMO")).SetAsFloat(15);
    form->Q_Consulta.Open();
    ASSERT_THAT(nomes(form->Q_Consulta, "NOME"), ElementsAre("Carlos", "Bruno"));

    form->DBGrid1->OnTitleClick(form->DBGrid1->ColumnByField(QStringLiteral("NOME")));
    // Sorting uses the quoted lower-case "nome", although the grid column was looked up as NOME: a
    // quoted name must match the server's spelling exactly.
    EXPECT_EQ(form->Q_Consulta.SQL, corpo + QStringList({O, OrdemNome}));
    EXPECT_THAT(nomes(form->Q_Consulta, "NOME"), ElementsAre("Bruno", "Carlos"));

    // A column whose name carries quotes is quoted as the server knows it.
    form->DBGrid1->OnTitleClick(form->DBGrid1->ColumnByField(QStringLiteral("Valor \"Bruto\"")));
    EXPECT_EQ(form->Q_Consulta.SQL, corpo + QStringList({O, QStringLiteral("ORDER BY \"Valor \"\"Bruto\"\"\"")}));
    // By value the order is Bruno 20, Carlos 30, the same as by name. The statement compared just
    // above is therefore what shows that the sort really changed.
    EXPECT_THAT(nomes(form->Q_Consulta, "NOME"), ElementsAre("Bruno", "Carlos"));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(FormsBase, TitleClickRefusesAColumnTheResultDoesNotHave) {
    auto form = cria<ConsultaExemplo>(kSqlExemplo);
    form->Q_Consulta.Open();
    const QStringList antes = form->Q_Consulta.SQL;
    // The grid accepts a column for which the result has no field. The title click has to compare
    // the name with the result's columns before it touches the statement, so it raises ELogicError
    // and the SQL stays as it was.
    ui::TColumn* estranha = form->DBGrid1->AddColumn(QStringLiteral("nome; drop table orbex.exemplo_cadastro"));
    EXPECT_THROW(form->CliqueTitulo(estranha), db::ELogicError);
    EXPECT_EQ(form->Q_Consulta.SQL, antes);
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(banco.scalar(QStringLiteral("select to_regclass('orbex.exemplo_cadastro') is not null")).toBool());
}

// ---- Browse lists --------------------------------------------------------------------

TEST_F(FormsBase, BrowseListButtonsFollowTheRowsAndTheRights) {
    {
        auto lista = cria<ListaExemplo5>();
        EXPECT_TRUE(AuditoriaHabilitada());
        lista->Show();
        EXPECT_TRUE(lista->B_Novo->Enabled());
        for (ui::TSpeedButton* b : {lista->B_Altera, lista->B_Exclui, lista->B_Print}) EXPECT_FALSE(b->Enabled());
        for (ui::TMenuItem* m : {lista->Altera1, lista->Exclui1, lista->Imprime1}) EXPECT_FALSE(m->Enabled());

        // Posting into the cache is enough to enable the buttons, as they follow the rows of the
        // list and not those of the table. The row is never applied, so it vanishes with this
        // block, and the same code 1 can be inserted below without a conflict.
        lista->MainTable.Append();
        lista->MainTable.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(1);
        lista->MainTable.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Primeiro"));
        lista->MainTable.Post();
        for (ui::TSpeedButton* b : {lista->B_Altera, lista->B_Exclui, lista->B_Print}) EXPECT_TRUE(b->Enabled());
        for (ui::TMenuItem* m : {lista->Altera1, lista->Exclui1, lista->Imprime1}) EXPECT_TRUE(m->Enabled());
    }
    insereExemplo(1, QStringLiteral("Primeiro"), 1);
    // Both rights are taken away before the list is created. B_Altera stays enabled, which shows
    // that each button follows its own right.
    negaDireito(QStringLiteral("no_delete"));
    negaDireito(QStringLiteral("no_insert"));
    auto lista = cria<ListaExemplo5>();
    lista->Show();
    EXPECT_FALSE(lista->B_Novo->Enabled());
    EXPECT_FALSE(lista->Novo1->Enabled());
    EXPECT_TRUE(lista->B_Altera->Enabled());
    EXPECT_FALSE(lista->B_Exclui->Enabled());
    EXPECT_FALSE(lista->Exclui1->Enabled());
    lista->DBGrid1->SetFocus();
    // The shortcut belongs to the disabled menu item and must do nothing. The overridden click
    // handler would have counted the attempt even without deleting anything.
    tecla(*lista, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(lista->exclusoes, 0);
    EXPECT_EQ(linhas(), 1);
}

TEST_F(FormsBase, BrowseListFilterRemembersItsCriteriaWhileTheListIsOpen) {
    insereExemplo(1, QStringLiteral("Carlos"), 30);
    insereExemplo(2, QStringLiteral("O'Brien; --"), 10);
    auto lista = cria<ListaExemplo5>();
    lista->Show();

    seam.OnShowModal([&](QWidget& janela) {
        // The cast relies on this list opening exactly this dialog class, which the filter key
        // test checks by form name.
        auto& filtro = static_cast<TF_FiltroGlobal2&>(janela);
        EXPECT_EQ(filtro.Q_Criterio.RecordCount(), 0);
        filtro.Q_Criterio.Append();
        filtro.Q_Criterio.FieldByName(QStringLiteral("CAMPO")).SetAsString(QStringLiteral("NOME"));
        filtro.Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
        // The value holds a quote, a semicolon and a comment sign. The filter must match it as
        // plain data: the list then shows that one row, and both rows are still in the table at
        // the end.
        filtro.Q_Criterio.FieldByName(QStringLiteral("VALOR1")).SetAsString(QStringLiteral("O'Brien; --"));
        // The criterion has to be posted before OK is clicked, so that it is a finished row of the
        // criteria table and not one still being typed.
        filtro.Q_Criterio.Post();
        filtro.B_OK->Click();
        return static_cast<int>(ui::mrNone);
    });
    lista->B_FiltroClick(nullptr);
    EXPECT_THAT(nomes(lista->MainTable, "NOME"), ElementsAre("O'Brien; --"));
    ASSERT_EQ(lista->Q_Criterio_Filtro2.RecordCount(), 1);
    EXPECT_EQ(lista->Q_Criterio_Filtro2.FieldByName(QStringLiteral("VALOR1")).AsString(), QStringLiteral("O'Brien; --"));

    // The next run starts from the remembered row; cancelling changes nothing.
    const QStringList filtrado = lista->MainTable.SQL;
    seam.OnShowModal([&](QWidget& janela) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(janela);
        EXPECT_EQ(filtro.Q_Criterio.RecordCount(), 1);
        EXPECT_EQ(filtro.Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString(), QStringLiteral("IGUAL"));
        filtro.B_Cancela->Click();
        return static_cast<int>(ui::mrNone);
    });
    lista->B_FiltroClick(nullptr);
    EXPECT_EQ(lista->MainTable.SQL, filtrado);
    EXPECT_EQ(lista->Q_Criterio_Filtro2.RecordCount(), 1);

    // Closing the list forgets them.
    lista->Close();
    EXPECT_FALSE(lista->Q_Criterio_Filtro2.Active());
    EXPECT_EQ(linhas(), 2);
}

TEST_F(FormsBase, OlderBrowseListFilterKeepsItsStateAndIgnoresAnUnchangedStatement) {
    insereExemplo(1, QStringLiteral("Carlos"), 30);
    insereExemplo(2, QStringLiteral("Ana"), 10);
    insereExemplo(3, QStringLiteral("Bruno"), 20);
    auto lista = cria<ListaExemplo2>();
    lista->Show();

    // A fixed condition of the screen, without the dialog.
    lista->AplicaFiltro(QStringLiteral("VALOR > 15"));
    EXPECT_THAT(nomes(lista->Q_Lista, "NOME"), testing::UnorderedElementsAre("Carlos", "Bruno"));
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, QStringLiteral("VALOR > 15"));

    // The same statement in other letters changes nothing, not even the kept condition.
    lista->AplicaFiltro(QStringLiteral("valor > 15"));
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, QStringLiteral("VALOR > 15"));

    // The user's criteria join the kept condition; the typed literal is bound.
    seam.OnShowModal([&](QWidget& janela) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(janela);
        EXPECT_EQ(filtro.CONDICAO_EXTRA, QStringLiteral("VALOR > 15"));
        // The dialog already holds the kept condition when it opens. The typed text comes back
        // unchanged from GetCriterioFiltro, while the statement that runs no longer contains
        // 'Bruno'. GetSQLPrincipal still returns the unfiltered statement, so a later filter
        // starts from the original and not from the filtered one.
        filtro.MemoWhere->SetText(QStringLiteral("NOME = 'Bruno' OR VALOR >= 30"));
        filtro.B_OK->Click();
        return static_cast<int>(ui::mrNone);
    });
    lista->B_FiltroClick(nullptr);
    EXPECT_THAT(nomes(lista->Q_Lista, "NOME"), testing::UnorderedElementsAre("Bruno", "Carlos"));
    EXPECT_EQ(lista->GetCriterioFiltro(), QStringLiteral("NOME = 'Bruno' OR VALOR >= 30"));
    EXPECT_FALSE(lista->Q_Lista.SQLText().contains(QStringLiteral("'Bruno'")));
    EXPECT_EQ(lista->GetSQLPrincipal(), kSqlExemplo.join(QLatin1Char('\n')));
}

TEST_F(FormsBase, PrintingHandsTheGridAndTitleToTheListing) {
    // Keeps the grid's address rather than a copy, so the test can check that the list's own grid
    // was passed on.
    struct Pedido {
        ui::TDBGrid* grid;
        QString titulo;
        bool antiga;
    };
    std::vector<Pedido> pedidos;
    forms::RegistraListagem([&](ui::TDBGrid& grid, const QString& titulo, bool antiga) {
        pedidos.push_back({&grid, titulo, antiga});
    });
    insereExemplo(1, QStringLiteral("Primeiro"), 1);
    auto lista = cria<ListaExemplo5>();
    lista->Show();
    lista->DBGrid1->SetFocus();
    tecla(*lista, Qt::Key_P, Qt::ControlModifier);
    // ASSERT, because the next lines index the first element.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].grid, lista->DBGrid1);
    EXPECT_EQ(pedidos[0].titulo, QStringLiteral("Listagem Cadastros de Exemplo"));
    EXPECT_FALSE(pedidos[0].antiga);

    // Without a grid the print command ends quietly: the number of requests stays at 1.
    lista->Grid = nullptr;
    lista->B_PrintClick(nullptr);
    EXPECT_EQ(pedidos.size(), 1u);
}

TEST_F(FormsBase, FilterKeyOpensEachBrowseListsOwnDialog) {
    // One script serves both showings; it remains in force until another replaces it. The lists
    // run in separate blocks, so the first is gone before the second opens.
    seam.OnShowModal([](QWidget&) { return static_cast<int>(ui::mrCancel); });
    {
        auto lista = cria<ListaExemplo5>();
        lista->Show();
        lista->DBGrid1->SetFocus();
        tecla(*lista, Qt::Key_F, Qt::ControlModifier);
    }
    {
        auto lista = cria<ListaExemplo2>();
        lista->Show();
        lista->DBGrid1->SetFocus();
        tecla(*lista, Qt::Key_F, Qt::ControlModifier);
    }
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("F_FiltroGlobal2"), QStringLiteral("F_FiltroGlobal")));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(FormsBase, OlderBrowseListOffersViewingWithoutTheUpdateRight) {
    struct Caso {
        const char* nome;
        bool semAlteracao;
        const char* legenda;
    };
    // The order of the cases matters: the right denied in the second is not given back, so the
    // case with the right must come first.
    for (const Caso& caso : {Caso{"com direito", false, "&Altera"}, Caso{"sem direito", true, "&Visualiza"}}) {
        SCOPED_TRACE(caso.nome);
        if (caso.semAlteracao) negaDireito(QStringLiteral("no_update"));
        auto lista = cria<ListaExemplo2>();
        lista->Show();
        EXPECT_EQ(lista->B_Altera->Caption(), QString::fromUtf8(caso.legenda));
        EXPECT_EQ(lista->SQL_INICIAL_Filtro, kSqlExemplo.join(QLatin1Char('\n')));
    }
}

// The first click sorts ascending, the second descending. The filter's memory uses its own
// spelling, "NOME" and then "NOME desc", while the statement carries the quoted name and the note
// that the next click reads to flip the direction.
TEST_F(FormsBase, OlderTitleClickAlternatesAndTellsTheFilterTheSort) {
    insereExemplo(1, QStringLiteral("Carlos"), 30);
    insereExemplo(2, QStringLiteral("Ana"), 10);
    insereExemplo(3, QStringLiteral("Bruno"), 20);
    auto lista = cria<ListaExemplo2>();
    lista->Show();
    ui::TDBGrid* grid = lista->DBGrid1;
    grid->OnTitleClick(grid->ColumnByField(QStringLiteral("NOME")));
    EXPECT_THAT(nomes(lista->Q_Lista, "NOME"), ElementsAre("Ana", "Bruno", "Carlos"));
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, QStringLiteral("NOME"));
    grid->OnTitleClick(grid->ColumnByField(QStringLiteral("NOME")));
    EXPECT_THAT(nomes(lista->Q_Lista, "NOME"), ElementsAre("Carlos", "Bruno", "Ana"));
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, QStringLiteral("NOME desc"));
    EXPECT_TRUE(lista->Q_Lista.SQLText().endsWith(QStringLiteral("ORDER BY \"nome\" DESC /* ORDER DESC */")));
}

// The database row is changed behind the list's back, and one call has to bring the new name into
// the current row. Three checks show that nothing was written: no pending update, observacao still
// null although the planted statement would have filled it, and ModifySQL the same as before the
// call.
TEST_F(FormsBase, RefreshingOneRowShowsTheDatabaseValuesWithoutWritingIt) {
    insereExemplo(1, QStringLiteral("Antes"), 1);
    auto lista = cria<ListaExemplo2>();
    lista->Show();
    // A modify statement that would leave a mark if it ran.
    lista->atualizacao.ModifySQL = {QStringLiteral("update orbex.exemplo_cadastro set observacao = 'escrito'"),
                                    QStringLiteral(" where codigo = :OLD_CODIGO")};
    const QStringList modificacao = lista->atualizacao.ModifySQL;
    banco.exec(QStringLiteral("update orbex.exemplo_cadastro set nome = 'Depois' where codigo = 1"));

    lista->AtualizaValueFields(QStringLiteral("CODIGO"));
    EXPECT_EQ(lista->Q_Lista.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Depois"));
    EXPECT_FALSE(lista->Q_Lista.UpdatesPending());
    EXPECT_TRUE(banco.scalar(QStringLiteral("select observacao from orbex.exemplo_cadastro")).isNull());
    EXPECT_EQ(lista->atualizacao.ModifySQL, modificacao);

    // The argument must name a column of the result. Anything else is refused with ELogicError
    // instead of becoming part of a condition.
    EXPECT_THROW(lista->AtualizaValueFields(QStringLiteral("codigo = 1 or 1")), db::ELogicError);
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the program outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is read while QApplication is constructed, so it has to be set before
    // this line. The application object must in turn exist before any test creates a widget.
    QApplication aplicacao(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
