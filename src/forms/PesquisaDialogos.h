#pragma once

// Plumbing shared by the search and filter dialogs (TF_PesquisaGlobal,
// TF_PesquisaGlobal2, TF_PesquisaGlobal5, TF_PesquisaGlobal5Report, TF_FiltroGlobal,
// TF_FiltroGlobal2): their plain tool strip and buttons, the pop-up menus and the
// result grid of the search dialogs, the word search over one column of the result,
// the title-click sort, and reading the row the user picks. The SQL they build comes
// from PesquisaSql.

#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "src/forms/PesquisaSql.h"

namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db

namespace ui {
class TColumn;
class TComboBox;
class TDBGrid;
class TEdit;
class TForm;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRadioButton;
class TSpeedButton;
class TToolBar;
}  // namespace ui

class QWidget;

namespace forms {

// ---- Tool strip --------------------------------------------------------------------

// The dialogs' strip: Panel_ToolBar (37 pixels, white, no bevel) holding ToolBar1
// (buttons 70 × 26). Unlike the base forms' strip it has no top margin, no bevel line
// and no glyphs.
struct BarraDialogo {
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
};
BarraDialogo CriaBarraDialogo(ui::TForm& form);

// A flat button of these dialogs: navy bold caption; `left` places it on the strip.
ui::TSpeedButton* CriaBotaoDialogo(QWidget* pai, const QString& nome, const QString& caption, int left);

// ---- Search dialogs ----------------------------------------------------------------

// The pop-up menus of a search dialog: PopupMenu1 (the form's and the grid's) with
// Pesquisar1 (F3, runs the search), OK1 "OK" (Enter) and Cancela1 "Cancela" (Esc);
// PopupMenu2 with one item (Enter) that searches and goes to the grid. The captions
// of the two searching items, and the second one's name, differ between the dialogs;
// the dialogs bind the handlers.
struct MenusPesquisa {
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Pesquisar1 = nullptr;
    ui::TMenuItem* OK1 = nullptr;
    ui::TMenuItem* Cancela1 = nullptr;
    ui::TPopupMenu* PopupMenu2 = nullptr;
    ui::TMenuItem* Localizar = nullptr;
};
MenusPesquisa CriaMenusPesquisa(ui::TForm& form, const QString& captionPesquisar, const QString& nomeLocalizar,
                                const QString& captionLocalizar);

// The search panel Panel1 of the newer search dialogs (TF_PesquisaGlobal5,
// TF_PesquisaGlobal2): Word_Search, the field list ComboBox1 and the operator list
// ComboBox2 (`operadores`, `larguraOperadores` wide), in that order. Each dialog adds
// its letter-case buttons in its own order.
struct PainelPesquisa {
    ui::TPanel* Panel1 = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
};
PainelPesquisa CriaPainelPesquisa(ui::TForm& form, const QStringList& operadores, int larguraOperadores);

// The result grid DBGrid1 of a search dialog over `fonte`: the client area, read-only.
ui::TDBGrid* CriaGradePesquisa(ui::TForm& form, db::DataSource& fonte);

// The word search's own parameter; callers' statements take no parameters of theirs.
inline const QString ParametroPesquisaPalavra = QStringLiteral("PESQUISA_PALAVRA");

// The letter case chosen by the search panel's radio buttons (Idêntico when neither).
Caixa CaixaEscolhida(const ui::TRadioButton& maiuscula, const ui::TRadioButton& minuscula);

// The WHERE line of a word search ("WHERE " + the column's expression + the
// comparison on ParametroPesquisaPalavra) on `campo`, a column of the result, and the
// value to bind. Without a chosen field the user reads "Selecione o campo da
// pesquisa." and the search stops silently.
struct PesquisaPalavra {
    QString condicao;
    QString valor;
};
PesquisaPalavra MontaPesquisaPalavra(const std::vector<Coluna>& colunas, const QString& campo, const QString& operador,
                                     const QString& texto, Caixa caixa);

// Reopens the dialog's query on `linhas` (the statement under its new WHERE section)
// with the typed value bound as text to ParametroPesquisaPalavra.
void ReabrePesquisa(db::Query& consulta, const QStringList& linhas, const QString& valor);

// After a search: exactly one row found is the row the user wanted (`ok` is clicked);
// with more, the first row stays current and the dialog stays open.
void AceitaLinhaUnica(db::DataSet& consulta, ui::TSpeedButton& ok);

// The title click of the newer search dialogs: the query sorted ascending by the
// clicked column of its result, reopened, with the sort arrow.
void OrdenaPesquisa(db::Query& consulta, ui::TDBGrid& grade, const std::vector<Coluna>& colunas, ui::TColumn* coluna);

// A caller's statement may carry ROWID: its field and its grid column are hidden.
void OcultaRowid(db::DataSet& consulta, ui::TDBGrid& grade);

// Shows the dialog modally and reads the row picked with OK: the value of column
// `resultField` (from 1), Null when the user cancelled or nothing was listed; with
// `linha`, every value of that row too. The query is closed afterwards, also when
// showing fails.
QVariant EscolheLinha(ui::TForm& dialogo, db::Query& consulta, int resultField, std::vector<QVariant>* linha = nullptr);

}  // namespace forms
