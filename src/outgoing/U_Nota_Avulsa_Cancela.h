#pragma once

// "Cancelamento de Nota Fiscal de Saída Avulsa": cancels the current invoice of the
// manual-invoice list F_Nota_Avulsa with the typed reason. An invoice of a stock
// transfer whose destination company lives in another database (its DBLINK) is not
// cancelled while that database holds an incoming invoice of the same number from the
// invoice's customer. The cancellation is one unit of work: the package's cancellation, the
// invoice's status and reason, its assets put back where they stood and its titles
// written off are stored together or not at all.

#include "platform/data/Query.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Filter.h"

class TF_Nota_Avulsa_Cancela : public TFilter {
public:
    explicit TF_Nota_Avulsa_Cancela(QWidget* owner = nullptr);

    ui::TLabel* Label1 = nullptr;
    ui::TEdit* Edit_Motivo = nullptr;

    // The invoice's stock transfer: the DBLINK of the destination warehouse's company,
    // the invoice's number and issue date and the customer's supplier code.
    db::Query Q_Transferencia;
    // The incoming invoice at the destination; its text names the far table at the
    // marker "@MASTER", which the link layer replaces on every use.
    db::Query Q_Destino;
    QString sql_Destino;

    void FormShow(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;

    // The cancellation after the question, on the list's current invoice and company.
    void CancelaNota(double sequencialNotaSaida, double codigoEmpresa);
};

extern TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela;
