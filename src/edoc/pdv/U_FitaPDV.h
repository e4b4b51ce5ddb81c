#pragma once

// The tape of a point of sale: the lines the console's coupon routines write while they
// send or cancel a coupon, in their colours, shown to the cashier when the operation ends.

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_FitaPDV : public ui::TForm {
public:
    explicit TF_FitaPDV(QWidget* owner = nullptr);

    ui::TRichEdit* mmFita;
    ui::TButton* B_Fecha;
};
