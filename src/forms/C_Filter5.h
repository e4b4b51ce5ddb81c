#pragma once

// The newer OK/Cancel dialog: each button leaves the focused control (running its exit
// handler) and closes with its own modal result.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

class TFilter5 : public ui::TForm {
public:
    explicit TFilter5(QWidget* owner = nullptr, const QString& name = QStringLiteral("Filter5"));

    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TSpeedButton* SpeedButton2 = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;

    virtual void SpeedButton2Click(ui::TObject* Sender);
    virtual void SpeedButton1Click(ui::TObject* Sender);
    // The Enter rule of the form (Enter) runs after this handler.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
};
