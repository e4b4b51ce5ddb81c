#pragma once

// "Formulário de Confirmação": before a layout print run the user types the number
// printed on the first sheet of the pre-printed form; OK closes only when it is the
// number the first selected note will take.

#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter5.h"

class TF_eDocValidaNumeroNota : public TFilter5 {
public:
    explicit TF_eDocValidaNumeroNota(QWidget* owner = nullptr);

    ui::TGroupBox* GroupBox1;
    ui::TLabel* Label1;
    ui::TEdit* edtNumero;
    // The number the first selected note takes.
    double v_numero_nota = 0;

    void SpeedButton2Click(ui::TObject* Sender) override;
};

extern TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota;
