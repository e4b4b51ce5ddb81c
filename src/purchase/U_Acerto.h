#pragma once

// The closed farmer settlements of one purchase order ("Acerto"), opened from the lot
// panel's "Acerto" button. The settlements belong to the billing: the list only
// reads them and opens each one's payment lines through TF_AcertoDetalhe.

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"

#include "src/forms/C_EntryGrid5.h"

class TF_Acerto : public TF_EntryGrid5 {
public:
    explicit TF_Acerto(QWidget* owner = nullptr);

    // The company's purchase parameters of the listed order (the line editor reads
    // empenho_transferencia).
    db::Query Q_Parametros;
    ui::TDBGrid* DBGrid1;

    double FIdOrdemCompraGado = 0;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_AlteraClick(ui::TObject* Sender) override;
    void MainTableBeforeOpen(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet) override;
};

// The list of the current "Acerto" click; freed by the click.
extern TF_Acerto* F_Acerto;
