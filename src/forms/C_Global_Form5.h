#pragma once

// The newer titled form: white tool strip at the top, single border, centred.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

class TF_Global_Form5 : public ui::TForm {
public:
    explicit TF_Global_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Global_Form5"));

    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TPanel* Panel_Separator_1 = nullptr;
};
