#pragma once

// Why an order is closed with prices above the price table: the closing shows it
// when an item is above the table and stores the memo's text in the order.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_OrdemCompraJustificativaPreco : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraJustificativaPreco(QWidget* owner = nullptr);
    ~TF_OrdemCompraJustificativaPreco() override;

    ui::TMemo* MemoJustificativa;
    ui::TSpeedButton* bCancelar;

    // Caller data.
    int vcodigoEmpresa = 0;
    int vid_preco_copiar = 0;

    void bCancelarClick(ui::TObject* Sender);
};

extern TF_OrdemCompraJustificativaPreco* F_OrdemCompraJustificativaPreco;
