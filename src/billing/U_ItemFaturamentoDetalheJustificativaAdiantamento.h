#pragma once

// Why a settlement is left with advances of the farmer not deducted: the settlement
// detail asks for it when it closes and records the text in ORBEX_PEC.LOG_ADIANTAMENTO.

#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_ItemFaturamentoDetalhe;

class TF_ItemFaturamentoDetalheJustificativaAdiantamento : public TF_Single_Form5 {
public:
    explicit TF_ItemFaturamentoDetalheJustificativaAdiantamento(TF_ItemFaturamentoDetalhe* owner);

    ui::TMemo* edtJustificativa;
    ui::TSpeedButton* b_Confirmar;

    void FormShow(ui::TObject* Sender) override;
    void b_ConfirmarClick(ui::TObject* Sender);

private:
    TF_ItemFaturamentoDetalhe& detalhe_;
};
