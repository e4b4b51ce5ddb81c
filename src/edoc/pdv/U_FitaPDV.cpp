/*
 * Builds a fixed-size, centred dialog with a read-only rich text box and a button that closes it.
 */
#include "src/edoc/pdv/U_FitaPDV.h"

TF_FitaPDV::TF_FitaPDV(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_FitaPDV")) {
    SetCaption(QStringLiteral("Fita do PDV"));
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsDialog);
    SetClientSize(520, 380);
    mmFita = new ui::TRichEdit(this, QStringLiteral("mmFita"));
    mmFita->SetBounds(8, 8, 504, 324);
    mmFita->SetReadOnly(true);
    B_Fecha = new ui::TButton(this, QStringLiteral("B_Fecha"));
    // The button ends at 428 + 84 = 512, level with the text box's right edge.
    B_Fecha->SetBounds(428, 342, 84, 28);
    B_Fecha->SetCaption(QStringLiteral("&Fecha"));
    B_Fecha->OnClick = [this](ui::TObject*) { Close(); };
}
