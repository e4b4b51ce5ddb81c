/*
 * Asks the session's user to confirm their identity by opening a second database connection with
 * the typed password. A successful login sets conectou, current_user and codigo_user and closes
 * the dialog with mrOk; a failed one keeps it open for another try. Database_Login serves only for
 * this proof, while queries still run on the main connection.
 */
#include "src/purchase/U_LoginOrdemCompra.h"

#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"

TF_LoginOrdemCompra* F_LoginOrdemCompra = nullptr;

TF_LoginOrdemCompra::TF_LoginOrdemCompra(QWidget* owner) : TCF_Login(owner, QStringLiteral("F_LoginOrdemCompra")) {
    // The form must see keys before the focused edit does, or FormKeyDown would miss Enter and
    // Escape typed in the password field.
    KeyPreview = true;
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };
    OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { FormKeyDown(s, k, sh); };
    B_Ok->OnClick = [this](ui::TObject* s) { B_OkClick(s); };
    B_Cancel->OnClick = [this](ui::TObject* s) { B_CancelClick(s); };
    Ok1->OnClick = [this](ui::TObject* s) { B_OkClick(s); };
    Cancel1->OnClick = [this](ui::TObject* s) { B_CancelClick(s); };
}

TF_LoginOrdemCompra::~TF_LoginOrdemCompra() {
    Database_Login.Close();
    if (F_LoginOrdemCompra == this) F_LoginOrdemCompra = nullptr;
}

void TF_LoginOrdemCompra::FormActivate(ui::TObject*) {
    // The user name is filled in again at each activation, so only the password is left to type.
    Edit1->SetText(UsuarioBanco());
    Edit2->SetFocus();
}

void TF_LoginOrdemCompra::FormKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_RETURN || Key == Qt::Key_Enter) {
        // The key is set to zero so the focused control doesn't handle it as well. Return and the
        // keypad's Enter are separate codes, hence the double test.
        Key = 0;
        B_Ok->Click();
    } else if (Key == ui::VK_ESCAPE) {
        Key = 0;
        B_Cancel->Click();
    }
}

void TF_LoginOrdemCompra::B_OkClick(ui::TObject*) {
    const QString usuario = Edit1->Text().trimmed();
    const QString senha = Edit2->Text();
    Database_Login.Close();
    Database_Login.Params.clear();
    // Only the session's own user confirms: a colleague's valid login proves nothing
    // about the person at this session. An empty password would let the client
    // library answer from the workstation's password file instead of the user.
    bool abriu = false;
    // Only the typed name is upper-cased, so UsuarioBanco must return upper case: "user1" matches
    // "USER1" here and goes to the server as "user1".
    if (!usuario.isEmpty() && !senha.isEmpty() && usuario.toUpper() == UsuarioBanco()) {
        PGconn* principal = db::Data_Base().Connection();
        // The server's logins are its lower-case role names, as an unquoted name
        // folds; the password goes as typed (passwords are case-sensitive).
        Database_Login.Params = {
            QStringLiteral("SERVER NAME=") + QString::fromUtf8(PQdb(principal)),
            QStringLiteral("HOST=") + QString::fromUtf8(PQhost(principal)),
            QStringLiteral("PORT=") + QString::fromUtf8(PQport(principal)),
            QStringLiteral("USER NAME=") + usuario.toLower(),
            QStringLiteral("PASSWORD=") + senha,
        };
        try {
            Database_Login.Open();
            abriu = Database_Login.Connected();
        } catch (const std::exception&) {
            abriu = false;
        }
        // Drops the password from the parameters as soon as the attempt is over, whether or not it
        // succeeded.
        Database_Login.Params.clear();
    }
    if (!abriu) {
        // No modal result is set on this path, so the dialog stays open with the focus back on the
        // password.
        conectou = false;
        ui::MessageDlg(QStringLiteral("Senha e usuário não combinam !"), ui::MsgDlgType::Error, ui::mbOK);
        current_user.clear();
        Edit2->SetFocus();
        return;
    }
    conectou = true;
    current_user = Edit1->Text();
    db::Query usuarios(db::Data_Base());
    usuarios.SQL = {QStringLiteral("SELECT USER_ID FROM ALL_USERS WHERE USERNAME = :usuario")};
    usuarios.ParamByName(QStringLiteral("usuario")).SetAsString(current_user);
    usuarios.Open();
    // A name not listed in ALL_USERS gives code 0, and the confirmation still succeeds.
    codigo_user = usuarios.IsEmpty() ? 0 : usuarios.FieldByName(QStringLiteral("USER_ID")).AsInteger();
    SetModalResult(ui::mrOk);
}

void TF_LoginOrdemCompra::B_CancelClick(ui::TObject*) {
    Database_Login.Close();
    SetModalResult(ui::mrCancel);
    Close();
}
