#pragma once

// Plumbing shared by the base forms of this folder: the white tool strip and its
// buttons, the user's rights, the title-click sorting of the rewritable statements,
// the save and delete transactions of the record editors, the saved control states
// of a read-only showing, and the hook through which a browse list opens its printed
// listing. Screens never call these directly; they inherit them through the bases.

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace db {
class DataSet;
class Field;
class Query;
}  // namespace db

namespace ui {
class TColumn;
class TDBGrid;
class TForm;
}  // namespace ui

namespace forms {

// ---- Tool strip ------------------------------------------------------------------

// The pictures of the tool buttons.
enum class Glifo {
    Nenhum, Sair, Novo, Grava, Altera, Exclui, Localiza, Pesquisa, Filtro, Imprime,
    Detalhe, Grafico, Legenda, OK, Cancela,
};

// The white strip at the top of every base form: Panel_ToolBar (37 pixels, no bevel)
// holding Panel_TopToolBar (5 pixels) above ToolBar1 (buttons 70 × 30) and Bevel_Panel
// as the line under it. The pointers receive the new components, in that order of
// creation unless `bevelAntes` creates Bevel_Panel before the tool bar.
struct BarraFerramentas {
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
};
void CriaPainelBarra(ui::TForm& form, BarraFerramentas& barra);
void CriaTopoBarra(BarraFerramentas& barra);
void CriaToolBar(BarraFerramentas& barra);
void CriaBevelBarra(BarraFerramentas& barra);
// The four in the usual order.
BarraFerramentas CriaBarraFerramentas(ui::TForm& form);

// A flat tool button: navy bold caption under its glyph. `ordem` places it on the
// strip (lower first); buttons of descendants placed without an order come before
// the ones the bases put at the end (Sair).
ui::TSpeedButton* CriaBotaoBarra(ui::TToolBar* barra, const QString& nome, const QString& caption,
                                 const QString& hint, Glifo glifo, int ordem);
// A divider between groups of tool buttons (a line), or only a gap.
ui::TToolButton* CriaSeparadorBarra(ui::TToolBar* barra, const QString& nome, int ordem, bool linha = true);
// The order of the exit button: after anything a descendant adds.
inline constexpr int OrdemSair = 9000;

// The control may take the focus once its form shows: enabled and not hidden inside
// the form (the form itself may still be hidden, as it is while OnShow runs).
bool PodeReceberFoco(const ui::TForm& form, const ui::TControl* controle);

// A menu item with its caption, shortcut and handler.
ui::TMenuItem* CriaItemMenu(ui::TPopupMenu* menu, const QString& nome, const QString& caption,
                            const ui::TShortCut& atalho, ui::TNotifyEvent aoClicar);
ui::TMenuItem* CriaSeparadorMenu(ui::TPopupMenu* menu, const QString& nome);

// ---- Rights ----------------------------------------------------------------------

// The rights of the session's login in the record editors and browse lists. A right
// is missing when its column is 1.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// The statement that reads them (the package functions of the database).
const QStringList& SqlDireitos();
// Runs it on "Data_Base" with a query of its own; a failure propagates.
Direitos LeDireitos();

// ---- Title-click sorting ---------------------------------------------------------

// Where the "/* Clausula WHERE */" line is appended when the statement is re-sorted:
// the dialog and record-editor bases append it when no ORDER BY marker line was found
// after the first line; the newer browse list only when the text has no WHERE marker.
enum class RegraWhereOrdenacao { SemMarcadorOrderBy, SemMarcadorWhere };

// The statement's lines sorted ascending by `coluna` (already quoted): everything from
// the last ORDER BY marker line on is replaced, nothing before it is touched.
QStringList SqlOrdenadoPorColuna(const QStringList& sql, const QString& coluna, RegraWhereOrdenacao regra);

// The older browse list's sorting over the whole text: cut before the ORDER BY marker
// (or the text wrapped as "SELECT * FROM (" ... ") X" when it has none), then the marker
// line and the ORDER BY line, ascending unless the text is already sorted ascending by
// the same column. `descendente` tells which direction was chosen. With `alterna`
// false (CliqueTituloSimples) no direction is written.
QString SqlOrdenadoAlternado(const QString& sql, const QString& coluna, bool alterna, bool* descendente);

// The column of the result that a grid column shows: only the dataset's own columns
// read from the server can be sorted or filtered on. Anything else (a calculated
// field, a name the result does not have) is a mistake of the screen (ELogicError).
db::Field& ColunaDoResultadoExigida(const db::DataSet& dataSet, const QString& nomeCampo);

// The query behind a grid column, or ELogicError when the grid shows something else.
db::Query& QueryDaColuna(const ui::TColumn& coluna);

// Re-sorts the query behind a clicked grid column (the hourglass meanwhile), reopens it
// and shows the sort arrow.
void OrdenaPorTitulo(ui::TColumn& coluna, RegraWhereOrdenacao regra);

// ---- Record editors ---------------------------------------------------------------

// The save of a record editor: in the session's transaction (started unless one is
// open) post the row, apply the cached updates, run `onCommit`, commit when a
// transaction is still open; then clear the update cache. On failure roll back, run
// `aoFalhar` (the editor puts the row back in edit) and re-raise.
void GravaEmTransacao(db::Query& tabela, const std::function<void()>& onCommit,
                      const std::function<void()>& aoFalhar);
// The delete: the same around deleting the current row; on failure the cached updates
// are dropped (`aoFalhar`).
void ExcluiEmTransacao(db::Query& tabela, const std::function<void()>& onCommit,
                       const std::function<void()>& aoFalhar);

// The dataset is in insert or edit state.
bool EmEdicao(const db::DataSet& dataSet);

// One saved control state of a read-only showing.
struct TSavedObject {
    ui::TComponent* SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
    ui::TNotifyEvent OnShow;
    ui::TNotifyEvent OnEnter;
    ui::TNotifyEvent OnExit;
    ui::TKeyEvent OnKeyDown;
};

// Saves the states of the form's speed buttons (all but `exceto`), menu items (all
// but `exceto`) and grids, by exact class, then disables them or makes them read-only.
// The form's OnShow handler goes into the first entry and is detached.
void SalvaEDesabilita(ui::TForm& form, std::vector<TSavedObject>& salvos, const std::vector<const ui::TComponent*>& exceto);
// Gives every saved component its state back and empties the list. Components that
// were destroyed meanwhile are skipped.
void RestauraSalvos(ui::TForm& form, std::vector<TSavedObject>& salvos);

// ---- Messages of the refused operations ----------------------------------------------

// The refusal of an operation the user has no right to: the message through the seam,
// then the silent abort.
[[noreturn]] void RecusaSemDireito(const QString& mensagem);

// ---- Filter criteria ------------------------------------------------------------------

// Copies the criteria rows of a filter: the target is closed and opened again (empty),
// then each source row is appended with every field copied by position.
void CopiaCriterios(db::DataSet& origem, db::DataSet& destino);

// ---- Printed listing of a browse list ------------------------------------------------

// What the listing of a grid needs: the grid, the title, and which generation of
// listing the list asks for (the older browse list prints a TDBGrid with the older one).
using AbreListagemGrid = std::function<void(ui::TDBGrid& grid, const QString& titulo, bool listagemAntiga)>;
// The listing unit registers itself here; until it does, printing reports that no
// listing is available.
void RegistraListagem(AbreListagemGrid abre);
AbreListagemGrid ListagemRegistrada();
void AbreListagem(ui::TDBGrid& grid, const QString& titulo, bool listagemAntiga);

}  // namespace forms
