#pragma once

// The older titled form: white tool strip at the top, single border, centred.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

class TF_Global_Form : public ui::TForm {
public:
    explicit TF_Global_Form(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Global_Form"));

    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    virtual void B_SairClick(ui::TObject* Sender);
};
