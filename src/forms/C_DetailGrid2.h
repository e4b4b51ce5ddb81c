#pragma once

// The older modal record editor, twin of TF_DetailGrid5: the same save in one
// transaction on the caller's cached-updates query, rights, read-only showing and
// closing question, with fixed Portuguese texts and Novo and Grava for descendants
// to override.

#include <functional>
#include <vector>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

#include "src/forms/BaseForms.h"

namespace db {
class Query;
}

class TF_DetailGrid2 : public ui::TForm {
public:
    explicit TF_DetailGrid2(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_DetailGrid2"));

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
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TTranslator siLang_F_DetailGrid2{QStringLiteral("siLang_F_DetailGrid2")};

    db::Query* MainTable = nullptr;
    int ButtonResult = ui::mrNone;
    // Set by the descendant in its creation handler.
    ui::TControl* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    std::function<void(bool)> OnCommit = [](bool) {};
    std::function<void()> OnCancel = [] {};

    virtual void NovoRegistro(db::Query& MTable);
    virtual void AlteraRegistro(db::Query& MTable);
    // Always asks "Deseja excluir registro?".
    virtual void ExcluiRegistro(db::Query& MTable);
    virtual void ConsultaRegistro(db::Query& MTable);
    virtual void Novo();
    virtual void Altera();
    // Runs ExecutaOnExit first.
    virtual void Grava();
    virtual void Cancela();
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
    virtual void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    virtual void FormActivate(ui::TObject* Sender);

    int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }

private:
    void LeDireitos();
    void VerificaDireitoGravar();

    QString LogOrbex;
    ui::TControl* CurrentComponent = nullptr;
    std::vector<forms::TSavedObject> SavedObjects;
    bool SaveObjectsNow = false;
    bool DireitosLidos = false;
};
