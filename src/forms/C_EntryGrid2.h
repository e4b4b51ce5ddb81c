#pragma once

// The older browse list: the descendant's own query (MainTable), the older filter
// dialog with its state kept in public strings, the rights, the listing and sorting
// by a title click that alternates ascending and descending.

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

class TF_EntryGrid2 : public ui::TForm {
public:
    explicit TF_EntryGrid2(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_EntryGrid2"));

    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Altera1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Filtro1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N2 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TMenuItem* N3 = nullptr;
    ui::TMenuItem* Permisses1 = nullptr;
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Altera = nullptr;
    ui::TSpeedButton* B_Exclui = nullptr;
    ui::TToolButton* ToolButton5 = nullptr;
    ui::TSpeedButton* B_Filtro = nullptr;
    ui::TSpeedButton* B_Print = nullptr;
    ui::TToolButton* ToolButton6 = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    // The filtered query's SQL when the list was shown, the last criteria text, the
    // last sort list (comma text of field names, " desc" after a descending one) and
    // the last extra condition of AplicaFiltro.
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The query the filter rewrites (MainTable unless the descendant says otherwise).
    db::Query* MainTableFiltro = nullptr;
    ui::TDBGrid* Grid = nullptr;
    // The descendant's browse query, assigned before the list is shown (not owned).
    db::Query* MainTable = nullptr;
    QString Log_Orbex;

    virtual void B_SairClick(ui::TObject* Sender);
    virtual void B_PrintClick(ui::TObject* Sender);
    virtual void FormCreate(ui::TObject* Sender);
    virtual void Novo1Click(ui::TObject* Sender);
    virtual void Altera1Click(ui::TObject* Sender);
    virtual void Exclui1Click(ui::TObject* Sender);
    virtual void Filtro1Click(ui::TObject* Sender);
    virtual void Imprime1Click(ui::TObject* Sender);
    virtual void Sair1Click(ui::TObject* Sender);
    virtual void B_FiltroClick(ui::TObject* Sender);
    virtual void FormShow(ui::TObject* Sender);
    virtual void FormDestroy(ui::TObject* Sender);
    virtual void B_AlteraClick(ui::TObject* Sender);
    virtual void B_ExcluiClick(ui::TObject* Sender);
    virtual void OnCliqueTitulo(ui::TColumn* Column);
    // The Enter rule runs after this handler: Enter always moves to the next control.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);

    void SetMaintableFiltro(db::Query* Query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Shows the database's values of the current row again (pChaveUnica: the key column).
    void AtualizaValueFields(const QString& pChaveUnica);
    // The filter with a fixed condition of the descendant, without showing the dialog.
    void AplicaFiltro(const QString& Condicao);

private:
    void ExecutaFiltro(const QString& condicaoExtra, bool oculto);
};

// Title-click sorting of a grid without a direction, for the detail grids of record
// editors.
void CliqueTituloSimples(ui::TDBGrid& Grid, ui::TColumn* Column);
