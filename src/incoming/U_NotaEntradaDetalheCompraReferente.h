#pragma once

// Asks the purchase text that the rural promissory note prints after the quantity.

#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter5.h"

class TF_NotaEntradaDetalheCompraReferente : public TFilter5 {
public:
    explicit TF_NotaEntradaDetalheCompraReferente(QWidget* owner = nullptr);

    ui::TLabel* Label1;
    ui::TEdit* Edit1;

    void FormShow(ui::TObject* Sender);
    void Edit1Exit(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender) override;
    void FormKeyPress(ui::TObject* Sender, QChar& Key) override;
};
