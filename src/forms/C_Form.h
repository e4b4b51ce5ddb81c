#pragma once

// The older single form: the Sair button, Esc through Sair1, and the Enter rule in
// which a memo does not keep its Enter.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

#include "src/forms/C_Global_Form.h"

class TF_Single_Form : public TF_Global_Form {
public:
    explicit TF_Single_Form(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Single_Form"));

    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;

    void B_SairClick(ui::TObject* Sender) override;
    virtual void FormCreate(ui::TObject* Sender);
    // The Enter rule of the form (Enter) runs after this handler.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
    virtual void Sair1Click(ui::TObject* Sender);
    virtual void FormShow(ui::TObject* Sender);
    virtual void FormDestroy(ui::TObject* Sender);
};
