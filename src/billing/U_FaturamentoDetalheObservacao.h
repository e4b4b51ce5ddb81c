#pragma once

// The observations of a settlement's incoming invoice ("Faturamento Detalhe
// Observações"): the text of interest to the tax authority and the additional text,
// edited on the billing detail's Q_NotaEntrada. An empty one starts from the
// observations the plant wrote last.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_FaturamentoDetalhe;

class TF_FaturamentoDetalheObservacao : public TF_DetailGrid5 {
public:
    // The billing detail that owns it and whose invoice it edits.
    explicit TF_FaturamentoDetalheObservacao(TF_FaturamentoDetalhe* owner);

    ui::TLabel* Label1;
    ui::TDBMemo* DBMemo1;
    ui::TLabel* Label2;
    ui::TDBMemo* DBMemo2;

    void FormShow(ui::TObject* Sender) override;

private:
    TF_FaturamentoDetalhe& detalhe_;
};

// Created and freed by the billing detail.
extern TF_FaturamentoDetalheObservacao* F_FaturamentoDetalheObservacao;
