#pragma once

// The older OK/Cancel dialog. Both buttons only close it: a descendant that needs to
// know which one was pressed sets its own result before closing.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

class TFilter : public ui::TForm {
public:
    explicit TFilter(QWidget* owner = nullptr, const QString& name = QStringLiteral("Filter"));

    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    virtual void B_OKClick(ui::TObject* Sender);
    virtual void B_CancelaClick(ui::TObject* Sender);
    // The Enter rule of the form (Enter) runs after this handler.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
};
