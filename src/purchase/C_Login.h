#pragma once

// The component form of the re-authentication dialogs: a picture, the prompt, the
// user and the (masked) password, OK and Cancel on a tool bar and in the form's menu
// (Enter and Esc), and a database connection of the dialog's own. No behaviour.

#include "platform/data/Database.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

class TCF_Login : public ui::TForm {
public:
    explicit TCF_Login(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_Login"));

    ui::TImage* Image1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TLabel* Label3;
    ui::TEdit* Edit2;
    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_Ok;
    ui::TSpeedButton* B_Cancel;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Ok1;
    ui::TMenuItem* Cancel1;
    // Not registered as "Data_Base": a second session beside the module's.
    db::Database Database_Login{QStringLiteral("Database_Login")};
};
