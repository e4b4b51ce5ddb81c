#pragma once

// The re-authentication of the purchase-order screens (also used by the incoming
// billing): before an operation that needs a second confirmation the user types the
// session's user and its password again, and the dialog proves them by opening a
// second database session with them. The caller reads `conectou` and then tests the
// session user's own rights.

#include <QString>

#include "src/purchase/C_Login.h"

class TF_LoginOrdemCompra : public TCF_Login {
public:
    explicit TF_LoginOrdemCompra(QWidget* owner = nullptr);
    ~TF_LoginOrdemCompra() override;

    // True when the typed user is the session's and the password opened a session.
    bool conectou = false;
    QString current_user;
    qint64 codigo_user = 0;

    void FormActivate(ui::TObject* Sender);
    void FormKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void B_OkClick(ui::TObject* Sender);
    void B_CancelClick(ui::TObject* Sender);
};

extern TF_LoginOrdemCompra* F_LoginOrdemCompra;
