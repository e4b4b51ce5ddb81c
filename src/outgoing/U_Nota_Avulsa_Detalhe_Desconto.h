#pragma once

// The editor of a discount line of a manual outgoing invoice ("Detalhes Desconto"):
// the kind, the percentage and the value the percentage gives over the invoice's
// products total. The invoice editor creates and frees it with its other editors; no
// command of it opens this one, so its controls stand on no dataset.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Nota_Avulsa_Detalhe_Desconto : public TF_DetailGrid2 {
public:
    explicit TF_Nota_Avulsa_Detalhe_Desconto(QWidget* owner = nullptr);

    ui::TDBRadioGroup* rgTipoDesconto = nullptr;
    ui::TDBEdit* txtPercentualDesconto = nullptr;
    ui::TDBEdit* txtValorDesconto = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void txtPercentualDescontoExit(ui::TObject* Sender);
    double CalculaValorDesconto() const;
};

extern TF_Nota_Avulsa_Detalhe_Desconto* F_Nota_Avulsa_Detalhe_Desconto;
