#pragma once

// Plumbing shared by the base forms of this folder: the white tool strip and its
// buttons, the pop-up menus the twin bases have alike, the user's rights, the
// title-click sorting of the rewritable statements, the modal showing, save, delete,
// rights check and closing question of the record editors, the saved control states
// of a read-only showing, and the hook through which a browse list opens its printed
// listing. Screens never call these directly; they inherit them through the bases.

#include <functional>
#include <vector>

#include <QIcon>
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
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBText;
class TForm;
class TLabel;
}  // namespace ui

namespace forms {

// ---- Tool strip ------------------------------------------------------------------

// The pictures of the tool buttons.
enum class Glifo {
    Nenhum, Sair, Novo, Grava, Altera, Exclui, Localiza, Pesquisa, Filtro, Imprime,
    Detalhe, Grafico, Legenda, OK, Cancela,
};

// The picture of a glyph as the tool strips show it (null for Nenhum): a screen that
// names an icon of the theme takes it when the theme lacks that icon.
QIcon IconeGlifo(Glifo glifo);

// The white strip at the top of every base form: Panel_ToolBar (37 pixels, no bevel)
// holding Panel_TopToolBar (5 pixels) above ToolBar1 (buttons 70 × 30) and Bevel_Panel
// as the line under it. The pointers receive the new components; a base that creates
// them in another order (its buttons before the bevel) calls the four steps itself.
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

// The visual bases' usual controls at their place: a caption; a data edit of the
// field (21 px high); the field's value shown in navy bold (16 px high, not sized to
// its text). The data source is the caller's to set.
ui::TLabel* CriaRotulo(QWidget* pai, const QString& nome, const QString& caption, int left, int top);
ui::TDBEdit* CriaDBEdit(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width);
ui::TDBText* CriaDBTexto(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width);
// A check box of a 0/1 column: ticked stores "1", unticked "0".
ui::TDBCheckBox* CriaDBCheckBox(QWidget* pai, const QString& nome, const QString& caption, const QString& campo, int left,
                                int top, int width, int height = 17);
// A data date edit of the field (21 px high), and the small "..." button beside a code
// field that opens its search (hint "Pesquisa (F3)", 23 × 22).
ui::TDBDateEdit* CriaDBDateEdit(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width = 110);
ui::TSpeedButton* CriaBotaoPesquisa(QWidget* pai, const QString& nome, int left, int top);

// A menu item with its caption, shortcut and handler.
ui::TMenuItem* CriaItemMenu(ui::TPopupMenu* menu, const QString& nome, const QString& caption,
                            const ui::TShortCut& atalho, ui::TNotifyEvent aoClicar);
ui::TMenuItem* CriaSeparadorMenu(ui::TPopupMenu* menu, const QString& nome);

// The pop-up menu PopupMenu1 of both browse lists (TF_EntryGrid5, TF_EntryGrid2):
// Novo1 "&Novo" (Ins), Altera1 "&Altera" (Alt+Enter), Exclui1 "&Exclui" (Ctrl+Del), N1,
// Filtro1 "&Filtro" (Ctrl+F), Imprime1 "&Imprime" (Ctrl+P), N2, Sair1 "&Sair" (Alt+F4),
// each item running the list's handler of its name. The list adds its own items after
// these and sets the menu.
template <class Lista>
void CriaMenuLista(Lista& lista) {
    auto* menu = new ui::TPopupMenu(&lista, QStringLiteral("PopupMenu1"));
    lista.PopupMenu1 = menu;
    lista.Novo1 = CriaItemMenu(menu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                               ui::ShortCut(ui::VK_INSERT, 0), [&lista](ui::TObject* s) { lista.Novo1Click(s); });
    lista.Altera1 = CriaItemMenu(menu, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                                 ui::ShortCut(ui::VK_RETURN, ui::ssAlt),
                                 [&lista](ui::TObject* s) { lista.Altera1Click(s); });
    lista.Exclui1 = CriaItemMenu(menu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                 ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                                 [&lista](ui::TObject* s) { lista.Exclui1Click(s); });
    lista.N1 = CriaSeparadorMenu(menu, QStringLiteral("N1"));
    lista.Filtro1 = CriaItemMenu(menu, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"),
                                 ui::ShortCut('F', ui::ssCtrl), [&lista](ui::TObject* s) { lista.Filtro1Click(s); });
    lista.Imprime1 = CriaItemMenu(menu, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                  ui::ShortCut('P', ui::ssCtrl), [&lista](ui::TObject* s) { lista.Imprime1Click(s); });
    lista.N2 = CriaSeparadorMenu(menu, QStringLiteral("N2"));
    lista.Sair1 = CriaItemMenu(menu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                               ui::ShortCut(ui::VK_F4, ui::ssAlt), [&lista](ui::TObject* s) { lista.Sair1Click(s); });
}

// The pop-up menus of both record editors (TF_DetailGrid5, TF_DetailGrid2): PopupMenu1,
// the form's, with Novo1 "&Novo" (Ins), Grava1 "&Grava" (Ctrl+S) and Sair1 "&Sair" (Esc)
// running the editor's handlers of their names, and N1; PopupMenu2, which a
// descendant's detail grids take, with Adiciona1 "&Adiciona" (Ins), Modifica1
// "&Modifica" (`atalhoModifica`) and Exclui1 "&Exclui" (Ctrl+Del), bound to nothing.
template <class Editor>
void CriaMenusEditor(Editor& editor, const ui::TShortCut& atalhoModifica) {
    auto* menu = new ui::TPopupMenu(&editor, QStringLiteral("PopupMenu1"));
    editor.PopupMenu1 = menu;
    editor.Novo1 = CriaItemMenu(menu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                ui::ShortCut(ui::VK_INSERT, 0), [&editor](ui::TObject* s) { editor.Novo1Click(s); });
    editor.Grava1 = CriaItemMenu(menu, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                                 ui::ShortCut('S', ui::ssCtrl), [&editor](ui::TObject* s) { editor.Grava1Click(s); });
    editor.Sair1 = CriaItemMenu(menu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                ui::ShortCut(ui::VK_ESCAPE, 0), [&editor](ui::TObject* s) { editor.Sair1Click(s); });
    editor.N1 = CriaSeparadorMenu(menu, QStringLiteral("N1"));

    auto* detalhe = new ui::TPopupMenu(&editor, QStringLiteral("PopupMenu2"));
    editor.PopupMenu2 = detalhe;
    editor.Adiciona1 = CriaItemMenu(detalhe, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                    ui::ShortCut(ui::VK_INSERT, 0), {});
    editor.Modifica1 =
        CriaItemMenu(detalhe, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), atalhoModifica, {});
    editor.Exclui1 = CriaItemMenu(detalhe, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                  ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
}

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
// The same, into the three flags that the record editors and browse lists keep.
void LeDireitos(bool& noInsert, bool& noUpdate, bool& noDelete);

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
// open, and then committed with the save) post the row, apply the cached updates in a
// transaction (a new one when an after-post handler committed), run `onCommit`, and
// commit; only then clear the update cache. When `onCommit` ends the transaction
// without raising, the save fails (ELogicError) instead of committing half of it. On
// failure roll back, run `aoFalhar` (the editor puts the row back in edit, its changes
// still waiting in the cache) and re-raise.
void GravaEmTransacao(db::Query& tabela, const std::function<void()>& onCommit,
                      const std::function<void()>& aoFalhar);
// The delete: the same around deleting the current row; on failure the cached updates
// are dropped (`aoFalhar`).
void ExcluiEmTransacao(db::Query& tabela, const std::function<void()>& onCommit,
                       const std::function<void()>& aoFalhar);

// The dataset is in insert or edit state.
bool EmEdicao(const db::DataSet& dataSet);
// Cancels the insert or edit that a showing of the editor left open.
void CancelaEdicao(db::DataSet& dataSet);

// Runs `executa`, then `depois`, also when `executa` fails (the failure then
// propagates): a modal showing and what must follow it whatever way it ended.
void ExecutaEDepois(const std::function<void()>& executa, const std::function<void()>& depois);

// The rights that saving the editor's row needs: a new row (in insert state, or posted
// into the cache as inserted) needs the insert right, a changed one the update right.
// Without it the user reads `semInclusao` or `semAlteracao` and the save stops silently.
void VerificaDireitoGravar(const db::DataSet& tabela, bool noInsert, bool noUpdate, const QString& semInclusao,
                           const QString& semAlteracao);

// Closing an editor whose cached-updates query holds unsaved changes asks `pergunta`:
// Yes saves (`grava`), No drops the changes (`cancela`). False when the user chose to
// stay, and the form must not close.
bool ConfirmaFechamento(db::Query& tabela, const QString& pergunta, const std::function<void()>& grava,
                        const std::function<void()>& cancela);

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
// The activation of a read-only showing (`salvaAgora` set): once, the form comes to the
// front and its controls but `exceto` are saved and disabled. The flag is cleared
// first, since bringing the form to the front activates it again.
void SalvaNaAtivacao(ui::TForm& form, bool& salvaAgora, std::vector<TSavedObject>& salvos,
                     const std::vector<const ui::TComponent*>& exceto);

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
