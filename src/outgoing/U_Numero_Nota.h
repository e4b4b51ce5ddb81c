#pragma once

// "Formulário Inicial": the number of the first pre-printed form the shipping list's
// invoices print on. It opens on the number the print proposes; OK confirms the typed
// one, Cancel gives it back unconfirmed.

#include <QString>

#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Filter.h"

class TF_Numero_Nota : public TFilter {
public:
    explicit TF_Numero_Nota(QWidget* owner = nullptr);

    ui::TLabel* Label1 = nullptr;     // "Número do formulário Inicial:"
    ui::TNumEdit* NumEdit1 = nullptr;

    // The list's fields the dialog reads and writes: the proposed number (v_numero_aux)
    // and the typed one as text (v_aux).
    double v_numero_aux = 0;
    QString v_aux;
    // Set by OK, cleared on show and by Cancel.
    bool confirma = false;

    void FormShow(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender) override;

private:
    QString TextoNumero() const;
};

extern TF_Numero_Nota* F_Numero_Nota;
