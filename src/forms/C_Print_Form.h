#pragma once

// The older report-parameter base: preview and print buttons that run the
// descendant's handlers behind the same guard against a second click as the newer
// base, enabled by the print permission of the form; no export.

#include <QString>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

#include "src/forms/PrintForms.h"

class TF_Print_Form : public ui::TForm {
public:
    explicit TF_Print_Form(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Print_Form"));
    ~TF_Print_Form() override;

    forms::TPrintDialog PrintDialog1;
    // The menu's items carry the keys; the base binds no handler to them.
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Visualiza1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TSpeedButton* B_Visualiza = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    ui::TToolButton* ToolButton7 = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;

    virtual void B_ConfiguraClick(ui::TObject* Sender);
    virtual void B_SairClick(ui::TObject* Sender);
    virtual void FormCreate(ui::TObject* Sender);
    // The Enter rule (Enter always moves on) runs after this handler.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
    // Enables preview and print by the form's print permission.
    virtual void FormShow(ui::TObject* Sender);
    virtual void B_VisualizaClick(ui::TObject* Sender);
    virtual void B_ImprimeClick(ui::TObject* Sender);

private:
    void VisualizaProtegido(ui::TObject* Sender);
    void ImprimeProtegido(ui::TObject* Sender);

    bool BotaoClicado = false;
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;
};
