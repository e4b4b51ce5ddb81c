#pragma once

// The newer modal record editor. It never owns the record it edits: the caller hands
// it a query in cached-updates mode with an update object, and the editor inserts or
// edits that query's current row, shows itself modally and saves by posting the row
// and applying the cached updates in one transaction. Users without the update right
// see the row read-only; every entry point checks the right it needs.

#include <functional>
#include <vector>

#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

#include "src/forms/BaseForms.h"

namespace db {
class Query;
}

class TF_DetailGrid5 : public ui::TForm {
public:
    explicit TF_DetailGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_DetailGrid5"));

    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Grava1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TPopupMenu* PopupMenu2 = nullptr;
    ui::TMenuItem* Adiciona1 = nullptr;
    ui::TMenuItem* Modifica1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Grava = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TToolButton* Template_Separator2 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TToolButton* Template_Separator1 = nullptr;
    ui::TTranslator siLang_F_DetailGrid5{QStringLiteral("siLang_F_DetailGrid5")};

    // The caller's query being edited (set by each operation; not owned).
    db::Query* MainTable = nullptr;
    int ButtonResult = ui::mrNone;
    // The control that receives the focus when the form shows.
    ui::TControl* FirstTabField = nullptr;
    // Runs inside the save (false) and delete (true) transactions, after the cached
    // updates were applied.
    std::function<void(bool)> OnCommit = [](bool) {};
    std::function<void()> OnCancel = [] {};
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Edits the current row; without the update right the form shows read-only.
    virtual void AlteraRegistro(db::Query& MTable);
    // Deletes the current row after the question (Pergunta) or with the caller's answer
    // (Retorno, the Yes code to delete).
    virtual void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno);
    // Shows the current row for viewing, with save and new disabled.
    virtual void ConsultaRegistro(db::Query& MTable);
    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    // Runs the focused data-aware edit's exit handler exactly once before a save.
    virtual void ExecutaOnExit();
    virtual void B_NovoClick(ui::TObject* Sender);
    virtual void B_GravaClick(ui::TObject* Sender);
    virtual void B_SairClick(ui::TObject* Sender);
    virtual void FormShow(ui::TObject* Sender);
    virtual void Sair1Click(ui::TObject* Sender);
    virtual void Grava1Click(ui::TObject* Sender);
    virtual void Novo1Click(ui::TObject* Sender);
    // The Enter rule of the form (Enter) runs after this handler.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
    virtual void FormCreate(ui::TObject* Sender);
    virtual void CliqueTitulo(ui::TColumn* Column);
    virtual void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    virtual void FormActivate(ui::TObject* Sender);
    // Inserts a row and shows the form; refused without the insert right.
    virtual void NovoRegistro(db::Query& MTable);

    // Entries of the saved control states, the form's own entry included.
    int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }

private:
    void LeDireitos();
    void VerificaDireitoGravar();

    QString LogOrbex;
    std::vector<forms::TSavedObject> SavedObjects;
    bool SaveObjectsNow = false;
    bool DireitosLidos = false;
};
