/*
 * Builds the password prompt and records in Autenticou how it was left. Confirming a non-blank
 * password raises the flag and closes the form, while cancelling lowers it before the inherited
 * exit handling runs. The password stays in its edit for whoever opened the prompt.
 */
#include "src/integration/U_AutenticaSenha.h"

#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"

TF_AutenticaSenha* F_AutenticaSenha = nullptr;

TF_AutenticaSenha::TF_AutenticaSenha(QWidget* owner) : TF_Single_Form5(owner, QStringLiteral("F_AutenticaSenha")) {
    SetCaption(QStringLiteral("Autenticação da Senha de Email"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(360, 150);
    B_Sair->SetCaption(QStringLiteral("C&ancelar"));
    B_Sair->SetHint(QStringLiteral("Fechar a tela cancelando o processo"));
    B_Confirma = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Confirma"), QStringLiteral("&Confirmar"),
                                       QStringLiteral("Confirmar a Senha"), forms::Glifo::OK, 0);

    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Email"));
    Label1->SetBounds(16, 56, 60, 13);
    edtEmail = new ui::TEdit(this, QStringLiteral("edtEmail"));
    edtEmail->SetBounds(76, 52, 264, 21);
    // The address is shown but cannot be edited, and it is kept out of the tab order so that the
    // keyboard goes to the password.
    edtEmail->SetEnabled(false);
    edtEmail->SetTabStop(false);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral("Senha"));
    Label2->SetBounds(16, 84, 60, 13);
    edtSenha = new ui::TEdit(this, QStringLiteral("edtSenha"));
    edtSenha->SetBounds(76, 80, 264, 21);
    edtSenha->SetPasswordChar(QLatin1Char('*'));
    cbGravaSenha = new ui::TCheckBox(this, QStringLiteral("cbGravaSenha"));
    cbGravaSenha->SetCaption(QStringLiteral("Lembrar Senha"));
    cbGravaSenha->SetBounds(76, 110, 160, 17);

    edtSenha->SetTabOrder(0);
    cbGravaSenha->SetTabOrder(1);
    B_Confirma->OnClick = [this](ui::TObject* s) { B_ConfirmaClick(s); };
}

TF_AutenticaSenha::~TF_AutenticaSenha() {
    // Clears the global only when it points to this instance, so destroying a second prompt leaves
    // the first reachable.
    if (F_AutenticaSenha == this) F_AutenticaSenha = nullptr;
}

void TF_AutenticaSenha::B_ConfirmaClick(ui::TObject*) {
    // Trimming serves the test alone: a password of blanks is refused, but surrounding spaces in
    // an accepted one remain in edtSenha as typed.
    if (!edtSenha->Text().trimmed().isEmpty()) {
        Autenticou = true;
        Close();
        return;
    }
    ui::MessageDlg(QStringLiteral("Informe a senha e confirme!"), ui::MsgDlgType::Information, ui::mbOK);
    edtSenha->SetFocus();
}

void TF_AutenticaSenha::B_SairClick(ui::TObject* Sender) {
    // Lowered explicitly because an instance confirmed earlier and shown again would still hold
    // true.
    Autenticou = false;
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_AutenticaSenha::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    B_Sair->SetLeft(70);
}
