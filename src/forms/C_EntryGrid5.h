#pragma once

// The newer browse list: a grid over one query (MainTable) in cached-updates mode, the
// tool strip Novo, Altera, Exclui, Localiza, Filtro, Imprime and Sair, the user's
// rights read at each showing, the filter dialog with the criteria remembered while
// the list is open, the automatic listing of the grid and sorting by a title click.
// The base opens no record editor: a descendant binds B_Novo and overrides
// B_AlteraClick and B_ExcluiClick to call its editor on MainTable.

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public ui::TForm {
public:
    explicit TF_EntryGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_EntryGrid5"));

    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Altera1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Filtro1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N2 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    db::Query MainTable;
    db::DataSource DS_MainTable{&MainTable};
    db::UpdateSQL UPD_MainTable;
    // The criteria rows of the filter, kept in memory while the list is open.
    db::MemTable Q_Criterio_Filtro2;
    ui::TPanel* Template_Panel1 = nullptr;
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Altera = nullptr;
    ui::TSpeedButton* B_Exclui = nullptr;
    ui::TToolButton* Template_Separator1 = nullptr;
    ui::TSpeedButton* B_Localiza = nullptr;
    ui::TSpeedButton* B_Pesquisa_Principal = nullptr;
    ui::TSpeedButton* B_Filtro = nullptr;
    ui::TSpeedButton* B_Print = nullptr;
    ui::TToolButton* Template_Separator2 = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TToolButton* Template_Separator3 = nullptr;
    ui::TTranslator siLang_F_EntryGrid5{QStringLiteral("siLang_F_EntryGrid5")};

    // The grid the listing prints; set by the descendant in its creation handler.
    ui::TDBGrid* Grid = nullptr;
    // What a descendant composes for the audit log after a change.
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
    virtual void CliqueTitulo(ui::TColumn* Column);
    virtual void MainTableAfterDelete(db::DataSet& DataSet);
    virtual void MainTableAfterPost(db::DataSet& DataSet);
    virtual void MainTableAfterOpen(db::DataSet& DataSet);
    virtual void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    // The Enter rule (without the memo exception) runs after this handler where a
    // descendant switches KeyPreview on.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
    virtual void B_LocalizaClick(ui::TObject* Sender);

    // Enables the buttons by the rights and by whether the list has a row.
    void Ativa_Desativa_Botoes();

private:
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
