#pragma once

// The e-mail password prompt: asks for the password of the sending mailbox before a
// message goes out through a server that requires a login. It only collects the
// password; the caller fills it, reads `Autenticou`, the password and the choice to
// remember it, and keeps what it remembers.

#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_AutenticaSenha : public TF_Single_Form5 {
public:
    explicit TF_AutenticaSenha(QWidget* owner = nullptr);
    ~TF_AutenticaSenha() override;

    ui::TLabel* Label1;
    ui::TEdit* edtEmail;
    ui::TLabel* Label2;
    ui::TEdit* edtSenha;
    ui::TCheckBox* cbGravaSenha;
    ui::TSpeedButton* B_Confirma;

    // True once the user confirmed a password.
    bool Autenticou = false;

    void B_ConfirmaClick(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
};

extern TF_AutenticaSenha* F_AutenticaSenha;
