#pragma once

// The newer single form: the titled form with the Sair button, Esc through the menu
// item Sair1 to B_Sair (so a descendant's own B_SairClick runs for both), and the
// Enter rule in which a memo keeps its Enter.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

#include "src/forms/C_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Single_Form5"));

    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    virtual void B_SairClick(ui::TObject* Sender);
    virtual void FormCreate(ui::TObject* Sender);
    // The Enter rule of the form (Enter) runs after this handler.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
    virtual void Sair1Click(ui::TObject* Sender);
    virtual void FormShow(ui::TObject* Sender);
    virtual void FormDestroy(ui::TObject* Sender);
};
