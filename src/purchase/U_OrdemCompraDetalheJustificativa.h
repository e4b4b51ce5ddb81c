#pragma once

// The reason for a changed unit price of a lot's price row: the user picks one of
// the reclassification reasons and OK writes it into the row; Cancel leaves the row
// as it was. The order editor shows it modally while it saves the row.

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter5.h"

class TF_OrdemCompraDetalheJustificativa : public TFilter5 {
public:
    explicit TF_OrdemCompraDetalheJustificativa(QWidget* owner = nullptr);

    db::Query Q_Motivo;
    db::DataSource DS_Motivo{&Q_Motivo};
    ui::TLabel* Label1;
    ui::TDBLookupComboBox* cmbMotivo;
    // The price row the reason is written into.
    QVariant id_lote_abate_preco;

    void FormShow(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender) override;
};
