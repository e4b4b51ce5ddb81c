// The gallery of the base forms: opens each base form, dressed as a small screen over
// the register orbex.exemplo_cadastro, and saves a picture of it. Used to look at the
// tool strips, captions and layouts without a display; every picture is also the layout
// check's (breaches on standard error fail the program; CTest runs it as layout_forms_gallery).
//
//   forms_gallery <database> <folder>
//
// The connection comes from PGHOST, PGPORT and PGUSER (scripts/pg.sh env); a login
// other than the server's superuser enables the application role as the module does.

#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Style.h"

#include "src/forms/C_Consult_Form.h"
#include "src/forms/C_Consult_Form5.h"
#include "src/forms/C_DetailGrid2.h"
#include "src/forms/C_DetailGrid5.h"
#include "src/forms/C_EntryGrid2.h"
#include "src/forms/C_EntryGrid5.h"
#include "src/forms/C_Filter.h"
#include "src/forms/C_Filter5.h"
#include "src/forms/C_Form.h"
#include "src/forms/C_Form5.h"
#include "src/forms/C_Global_Form.h"
#include "src/forms/C_Global_Form5.h"
#include "src/forms/C_Pesquisa5.h"

namespace {

// The select behind the shared query and behind both browse lists. The two marker lines are SQL
// comments, so sent as it stands the statement is a plain select. The fixed order by codigo keeps
// the rows in the same order from run to run, and makes the first row the one with the lowest
// code.
const QStringList kSqlExemplo{
    QStringLiteral("select codigo, nome, valor, data, observacao"),
    QStringLiteral("  from orbex.exemplo_cadastro"),
    QStringLiteral("/* Clausula WHERE */"),
    QStringLiteral("/* Clausula ORDER BY */"),
    QStringLiteral("order by codigo"),
};

// Leaves the query open and ready to bind. The field is fetched after Open, when the result's
// columns are known. The select spells the column valor and the lookup asks for VALOR, so the name
// match has to bridge the case.
void configuraConsulta(db::Query& consulta, db::UpdateSQL* atualizacao) {
    consulta.SQL = kSqlExemplo;
    consulta.CachedUpdates = true;
    // Only the pointer is handed over here; the caller keeps the update object and has to keep it
    // alive as long as the query.
    consulta.UpdateObject = atualizacao;
    consulta.Open();
    consulta.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("#,##0.00");
}

// Columns for a grid over kSqlExemplo; observacao is selected but gets no column. The widths add
// up to 60 + 220 + 90 + 80 = 450, which fits the 464 that grade gives its grid.
void colunas(ui::TDBGrid* grid) {
    grid->AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"), 60);
    grid->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 220);
    // The format is repeated on the column because the browse lists run their own queries, which
    // never pass through configuraConsulta.
    grid->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 90)->SetDisplayFormat(QStringLiteral("#,##0.00"));
    grid->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
}

// A label over a data-aware edit, at the given position of the form's client area.
ui::TDBEdit* campo(ui::TForm& form, const QString& nome, const QString& rotulo, const QString& campoDados,
                   db::DataSource* fonte, int left, int top, int width) {
    auto* label = new ui::TLabel(&form, QStringLiteral("L_") + nome);
    label->SetCaption(rotulo);
    label->SetBounds(left, top, width, 14);
    auto* edit = new ui::TDBEdit(&form, nome);
    // The label is 14 high and the edit starts 16 below its top, so 2 pixels separate them and the
    // pair takes 37 in all. With top 52 the edit spans 68 to 89, which leaves 9 before a second
    // row at 98; that row ends at 135, inside a client area of 150.
    edit->SetBounds(left, top + 16, width, 21);
    edit->SetDataSource(fonte);
    edit->SetDataField(campoDados);
    label->SetFocusControl(edit);
    return edit;
}

// Same geometry as campo, but the edit has no data source, so it serves the forms where the user
// types a criterion instead of viewing a record.
ui::TEdit* campoLivre(ui::TForm& form, const QString& nome, const QString& rotulo, int left, int top, int width) {
    auto* label = new ui::TLabel(&form, QStringLiteral("L_") + nome);
    label->SetCaption(rotulo);
    label->SetBounds(left, top, width, 14);
    auto* edit = new ui::TEdit(&form, nome);
    edit->SetBounds(left, top + 16, width, 21);
    label->SetFocusControl(edit);
    return edit;
}

// The position is fixed: the text runs from 12 to 452 across and from 56 to 70 down, so the form
// has to be larger than that. The name is fixed too, which is why each form gets a single note.
void nota(ui::TForm& form, const QString& texto) {
    auto* label = new ui::TLabel(&form, QStringLiteral("L_Nota"));
    label->SetCaption(texto);
    label->SetBounds(12, 56, 440, 14);
}

// Expects a form 480 wide: 8 on the left plus 464 leaves 8 on the right. The caller picks top and
// height to leave the same margin below, as in 48 + 224 = 272 of 280, or 54 + 198 = 252 of 260.
ui::TDBGrid* grade(QWidget* pai, db::DataSource* fonte, int top, int height) {
    auto* grid = new ui::TDBGrid(pai, QStringLiteral("DBGrid1"));
    grid->SetBounds(8, top, 464, height);
    grid->SetDataSource(fonte);
    colunas(grid);
    return grid;
}

// Collects the outcome of the whole run. Problems are counted instead of thrown, so one bad form
// does not keep the following ones from being pictured; main turns the count into the exit status.
class Galeria {
public:
    explicit Galeria(QString pasta) : pasta_(std::move(pasta)) {}

    // The window has to be on screen with its pending events handled before this call. The two
    // checks are independent: a picture that cannot be written does not skip the layout check, so
    // that failure plus two breaches adds 3 to the count.
    void salva(QWidget& janela, const QString& nome) {
        const QString arquivo = QDir(pasta_).filePath(nome + QStringLiteral(".png"));
        if (!ui::SaveScreenshot(janela, arquivo)) {
            std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(arquivo));
            falhas_++;
        }
        for (const ui::LayoutBreach& falha : ui::LayoutBreaches(janela)) {
            std::fprintf(stderr, "layout %s: %s\n", qPrintable(nome), qPrintable(ui::Describe(falha)));
            falhas_++;
        }
    }
    int falhas() const { return falhas_; }

private:
    QString pasta_;
    int falhas_ = 0;
};

// For forms that are shown without blocking. It takes the form over: after the call the pointer is
// dead and the caller must not touch it.
template <class F>
void mostraESalva(Galeria& galeria, F* form, const QString& nome) {
    form->Show();
    // Showing a window only queues part of its layout and painting; without this pass the picture
    // and the measured positions could be those of a half-built form.
    ui::ProcessMessages();
    galeria.salva(*form, nome);
    form->Free();
}

// Record editors show modally: the scripted seam takes the picture while the form is up.
template <class F>
void salvaEditor(Galeria& galeria, ui::ScriptedSeam& seam, F* editor, db::Query& consulta, const QString& nome) {
    // Has to be registered before AlteraRegistro, which does not return until the modal form is
    // done. The name is captured by value, so the handler does not depend on the caller's
    // temporary string. Returning mrCancel answers the dialog as a cancel, with no user there to
    // press a button.
    seam.OnShowModal([&galeria, nome](QWidget& janela) {
        ui::ProcessMessages();
        galeria.salva(janela, nome);
        return static_cast<int>(ui::mrCancel);
    });
    // Works on the row the query currently stands on, so the caller positions the query first.
    editor->AlteraRegistro(consulta);
    editor->Free();
}

}  // namespace

// Exit status: 2 for missing arguments, 1 for an exception or for at least one counted failure, 0
// otherwise.
int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is being constructed, so this has to come
    // first. A value already in the environment wins, which lets the forms be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    ui::ApplyStyle(aplicacao);
    // Checked after QApplication is built because Qt takes argc by reference and removes the
    // options it recognises, leaving the program's own arguments.
    if (argc < 3) {
        std::fprintf(stderr, "uso: forms_gallery BANCO PASTA\n");
        return 2;
    }
    const QString nomeBanco = QString::fromLocal8Bit(argv[1]);
    Galeria galeria(QString::fromLocal8Bit(argv[2]));
    // Creates missing parent folders as well, and an existing folder is fine.
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));

    db::Database dataBase;
    // The fallback operador applies only when PGUSER is unset. Host and port have no fallback, so
    // an unset variable leaves the text after the equals sign empty.
    dataBase.Params = QStringList{QStringLiteral("SERVER NAME=") + nomeBanco,
                                  QStringLiteral("HOST=") + qEnvironmentVariable("PGHOST"),
                                  QStringLiteral("PORT=") + qEnvironmentVariable("PGPORT"),
                                  QStringLiteral("USER NAME=") + qEnvironmentVariable("PGUSER", QStringLiteral("operador"))};
    // Set before Open so that the role is in force before the register is first read. SET ROLE
    // lasts for the session, so it covers the later statements on this connection too.
    dataBase.AfterConnect = [](db::Database& base) {
        db::Query papel(base);
        papel.SQL = QStringList{QStringLiteral("SET ROLE orbex_user")};
        papel.ExecSQL();
    };
    try {
        dataBase.Open();

        // Declared before the query that points to it: locals are destroyed in reverse order, so
        // the query goes first and never holds a dangling update object.
        db::UpdateSQL atualizacao(dataBase);
        // Only nome and valor are written back, and the row is found through the OLD_ parameter,
        // not the current CODIGO field.
        atualizacao.ModifySQL = {QStringLiteral("update orbex.exemplo_cadastro set nome = :NOME, valor = :VALOR"),
                                 QStringLiteral(" where codigo = :OLD_CODIGO")};
        db::Query consulta(dataBase);
        consulta.Name = QStringLiteral("Q_Exemplo");
        configuraConsulta(consulta, &atualizacao);
        // Shared by the dialog bases and the editors below. It outlives them because each form is
        // freed inside its own block.
        db::DataSource fonte(&consulta);

        // Dialog bases.
        {
            auto* form = ui::Create<TF_Global_Form5>();
            form->SetCaption(QStringLiteral("Formulário Global"));
            form->SetClientSize(480, 120);
            nota(*form, QStringLiteral("Formulário base: a faixa de ferramentas, ainda sem botões."));
            mostraESalva(galeria, form, QStringLiteral("TF_Global_Form5"));
        }
        {
            auto* form = ui::Create<TF_Single_Form5>();
            form->SetCaption(QStringLiteral("Cadastro de Exemplo"));
            form->SetClientSize(480, 190);
            // Codigo spans 12 to 92 and Nome 104 to 464, so the first row has a gap of 12 and a
            // right margin of 16 in a form 480 wide.
            campo(*form, QStringLiteral("E_Codigo"), QStringLiteral("Código"), QStringLiteral("CODIGO"), &fonte, 12, 52, 80);
            campo(*form, QStringLiteral("E_Nome"), QStringLiteral("Nome"), QStringLiteral("NOME"), &fonte, 104, 52, 360);
            campo(*form, QStringLiteral("E_Valor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), &fonte, 12, 98, 120);
            campo(*form, QStringLiteral("E_Data"), QStringLiteral("Data"), QStringLiteral("DATA"), &fonte, 144, 98, 100);
            mostraESalva(galeria, form, QStringLiteral("TF_Single_Form5"));
        }
        {
            auto* form = ui::Create<TF_Consult_Form5>();
            form->SetCaption(QStringLiteral("Consulta de Exemplo"));
            form->SetClientSize(480, 280);
            auto* grid = grade(form, &fonte, 48, 224);
            // The lambda holds the bare form pointer, which stays good only while the form lives;
            // the grid is created on that same form.
            grid->OnTitleClick = [form](ui::TColumn* c) { form->CliqueTitulo(c); };
            mostraESalva(galeria, form, QStringLiteral("TF_Consult_Form5"));
        }
        {
            auto* form = ui::Create<TF_Global_Form>();
            form->SetCaption(QStringLiteral("Formulário Global (antigo)"));
            form->SetClientSize(480, 120);
            nota(*form, QStringLiteral("Formulário base antigo: a faixa de ferramentas, ainda sem botões."));
            mostraESalva(galeria, form, QStringLiteral("TF_Global_Form"));
        }
        {
            auto* form = ui::Create<TF_Single_Form>();
            form->SetCaption(QStringLiteral("Cadastro de Exemplo (antigo)"));
            form->SetClientSize(480, 150);
            campo(*form, QStringLiteral("E_Codigo"), QStringLiteral("Código"), QStringLiteral("CODIGO"), &fonte, 12, 52, 80);
            campo(*form, QStringLiteral("E_Nome"), QStringLiteral("Nome"), QStringLiteral("NOME"), &fonte, 104, 52, 360);
            mostraESalva(galeria, form, QStringLiteral("TF_Single_Form"));
        }
        {
            auto* form = ui::Create<TF_Consult_Form>();
            form->SetCaption(QStringLiteral("Consulta de Exemplo (antiga)"));
            form->SetClientSize(480, 280);
            grade(form, &fonte, 48, 224);
            mostraESalva(galeria, form, QStringLiteral("TF_Consult_Form"));
        }
        {
            auto* form = ui::Create<TFilter>();
            form->SetCaption(QStringLiteral("Filtro de Exemplo"));
            form->SetClientSize(320, 150);
            campoLivre(*form, QStringLiteral("E_De"), QStringLiteral("Código inicial"), 12, 52, 120);
            campoLivre(*form, QStringLiteral("E_Ate"), QStringLiteral("Código final"), 144, 52, 120);
            mostraESalva(galeria, form, QStringLiteral("TFilter"));
        }
        {
            auto* form = ui::Create<TFilter5>();
            form->SetCaption(QStringLiteral("Filtro de Exemplo"));
            form->SetClientSize(320, 150);
            campoLivre(*form, QStringLiteral("E_De"), QStringLiteral("Data inicial"), 12, 52, 120);
            campoLivre(*form, QStringLiteral("E_Ate"), QStringLiteral("Data final"), 144, 52, 120);
            mostraESalva(galeria, form, QStringLiteral("TFilter5"));
        }
        {
            auto* form = ui::Create<TF_Pesquisa5>();
            form->SetCaption(QStringLiteral("Pesquisa de Exemplo"));
            form->SetClientSize(480, 260);
            // This field sits at the top, at 8, not below a strip at 52 as in the other forms. It
            // ends at 8 + 37 = 45, clear of the grid that starts at 54.
            campoLivre(*form, QStringLiteral("E_Palavra"), QStringLiteral("Nome"), 8, 8, 300);
            grade(form, &fonte, 54, 198);
            mostraESalva(galeria, form, QStringLiteral("TF_Pesquisa5"));
        }

        // Record editors, shown on the first row of the register.
        ui::ScriptedSeam seam;
        // The forms above were bound to this same query, so the row is set explicitly instead of
        // relying on where they left it.
        consulta.First();
        {
            auto* editor = ui::Create<TF_DetailGrid5>();
            editor->SetCaption(QStringLiteral("Cadastro de Exemplo"));
            editor->SetClientSize(480, 150);
            // Assigned before salvaEditor, since the editor is shown and freed inside that call.
            editor->FirstTabField =
                campo(*editor, QStringLiteral("E_Codigo"), QStringLiteral("Código"), QStringLiteral("CODIGO"), &fonte, 12, 52, 80);
            campo(*editor, QStringLiteral("E_Nome"), QStringLiteral("Nome"), QStringLiteral("NOME"), &fonte, 104, 52, 360);
            campo(*editor, QStringLiteral("E_Valor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), &fonte, 12, 98, 120);
            salvaEditor(galeria, seam, editor, consulta, QStringLiteral("TF_DetailGrid5"));
        }
        {
            auto* editor = ui::Create<TF_DetailGrid2>();
            editor->SetCaption(QStringLiteral("Cadastro de Exemplo (antigo)"));
            editor->SetClientSize(480, 150);
            editor->FirstTabField =
                campo(*editor, QStringLiteral("E_Codigo"), QStringLiteral("Código"), QStringLiteral("CODIGO"), &fonte, 12, 52, 80);
            campo(*editor, QStringLiteral("E_Nome"), QStringLiteral("Nome"), QStringLiteral("NOME"), &fonte, 104, 52, 360);
            campo(*editor, QStringLiteral("E_Valor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), &fonte, 12, 98, 120);
            // The first editor was answered with a cancel, so this one is opened on the same query
            // without positioning it again.
            salvaEditor(galeria, seam, editor, consulta, QStringLiteral("TF_DetailGrid2"));
        }

        // Browse lists.
        {
            auto* lista = ui::Create<TF_EntryGrid5>();
            lista->SetCaption(QStringLiteral("Cadastros de Exemplo"));
            // Here the query and its data source are members of the form. Nothing in this block
            // opens the query; the SQL, the grid and the Grid pointer are all in place before the
            // form is shown.
            lista->MainTable.SQL = kSqlExemplo;
            auto* grid = new ui::TDBGrid(lista->Template_Panel1, QStringLiteral("DBGrid1"));
            // The grid fills its parent panel, so it needs no bounds and follows whatever size the
            // form comes up with.
            grid->SetAlign(ui::alClient);
            grid->SetDataSource(&lista->DS_MainTable);
            colunas(grid);
            grid->OnTitleClick = [lista](ui::TColumn* c) { lista->CliqueTitulo(c); };
            lista->Grid = grid;
            mostraESalva(galeria, lista, QStringLiteral("TF_EntryGrid5"));
        }
        {
            // In contrast to TF_EntryGrid5, this form is given a pointer to a query held outside
            // it. Query and source are locals of the block, and mostraESalva frees the form before
            // the block ends, so the form never outlives them.
            db::Query principal(dataBase);
            principal.Name = QStringLiteral("MainTable");
            principal.SQL = kSqlExemplo;
            db::DataSource fontePrincipal(&principal);
            auto* lista = ui::Create<TF_EntryGrid2>();
            lista->SetCaption(QStringLiteral("Cadastros de Exemplo (antiga)"));
            lista->MainTable = &principal;
            auto* grid = new ui::TDBGrid(lista, QStringLiteral("DBGrid1"));
            grid->SetAlign(ui::alClient);
            grid->SetDataSource(&fontePrincipal);
            colunas(grid);
            grid->OnTitleClick = [lista](ui::TColumn* c) { lista->OnCliqueTitulo(c); };
            lista->Grid = grid;
            // Enabled by hand so that the picture shows the button in its active look.
            lista->B_Print->SetEnabled(true);
            mostraESalva(galeria, lista, QStringLiteral("TF_EntryGrid2"));
        }
    } catch (const db::EDatabaseError& erro) {
        // An exception ends the run at once: pictures already saved stay in the folder, and the
        // remaining forms are not shown.
        std::fprintf(stderr, "erro do banco: %s\n", qPrintable(erro.Message()));
        return 1;
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "erro: %s\n", erro.what());
        return 1;
    }
    return galeria.falhas() == 0 ? 0 : 1;
}
