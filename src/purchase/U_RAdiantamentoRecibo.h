#pragma once

// The receipt of an advance of the purchase order: the order editor's current advance
// and company and the order row, printed twice on one page. The amount in words comes
// from the editor's component.

#include <QWidget>

#include "src/purchase/C_RFaturamentoEntradaReciboRelatorio.h"

class TF_RAdiantamentoRecibo : public TCF_RFaturamentoEntradaReciboRelatorio {
public:
    TF_RAdiantamentoRecibo();
    ~TF_RAdiantamentoRecibo() override;

    // Shows the receipt in the preview window.
    void Visualiza(QWidget* dono);
};

// The receipt being shown, while it is.
extern TF_RAdiantamentoRecibo* F_RAdiantamentoRecibo;
