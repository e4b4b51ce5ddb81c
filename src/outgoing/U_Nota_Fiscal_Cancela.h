#pragma once

// "Cancelamento de Nota Fiscal de Saída": cancels the current invoice of the list of a
// shipping list with the typed reason, optionally generating it again for a new print.
// The list fills the invoice's fields before showing the dialog. The cancellation is
// one unit of work: the reason, the package's (or, for the companies it does not
// serve, the module's own) cancellation, the freed lots and the order's situation are
// stored together or not at all, and it is reported only once the invoice is cancelled.

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Filter.h"

class TF_Nota_Fiscal_Cancela : public TFilter {
public:
    explicit TF_Nota_Fiscal_Cancela(QWidget* owner = nullptr);

    ui::TLabel* Label1 = nullptr;
    ui::TEdit* Edit_Motivo = nullptr;
    ui::TCheckBox* CheckBox1 = nullptr;

    // The order's invoices that are not cancelled.
    db::Query Q_Nota;
    // The order's distribution rows (the dialog's operations do not read them).
    db::Query Q_Distribuicao;

    // The list's current invoice and shipping list.
    double sequencial_nota_saida = 0;
    double sequencial_pedido = 0;
    double codigo_empresa = 0;
    QString nota_saida;  // the number, for the messages
    QString situacao;
    bool romaneio_marchant_distribuido = false;

    void FormShow(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;

    // The cancellation after the question.
    void CancelaNota();
};

extern TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela;
