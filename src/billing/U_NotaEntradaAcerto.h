#pragma once

// The settlement data behind one incoming invoice, edited as a row of the invoice
// detail's settlement list: order, farm, values typed as they stand, the producer
// invoices it covers, the ICMS-credit statement of the cattle, and its slaughter
// batches, linked and unlinked one by one. Nothing is calculated here.

#include <QString>

#include "platform/data/Query.h"

#include "src/billing/C_NotaEntradaAcerto.h"

class TF_NotaEntradaAcerto : public TCF_NotaEntradaAcerto {
public:
    // The controls follow the opener's source of the settlement row it hands over.
    TF_NotaEntradaAcerto(QWidget* owner, db::DataSource& DS_Acerto);

    db::Query Q_AcertoLote;
    db::DataSource DS_AcertoLote{&Q_AcertoLote};

    // The name under which the plant shows the Funrural discount (the invoice list's
    // parameters), given by the opener.
    QString descricao_funrural;

    void FormShow(ui::TObject* Sender) override;
    void SpeedButton27Click(ui::TObject* Sender);
    void SpeedButton29Click(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton31Click(ui::TObject* Sender);
    void SpeedButton30Click(ui::TObject* Sender);

private:
    void GravaAcertoPendente();
    void ReabreLotes();
};

extern TF_NotaEntradaAcerto* F_NotaEntradaAcerto;
