#pragma once

// The carcass consultation of the main window's current order: its carcass weighings
// confirmed on the scale, with both half-carcass numbers and weights, their sum, the
// species, typing, quality and weight class.

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"

#include "src/forms/C_Form5.h"

class TF_FaturamentoEntrada;

class TF_ConsultaCarcacas : public TF_Single_Form5 {
public:
    // The main window whose current order is consulted; it owns the consultation.
    explicit TF_ConsultaCarcacas(TF_FaturamentoEntrada* owner);

    ui::TDBGrid* DBGrid1;
    db::Query Q_Carcacas;
    db::DataSource DS_Carcacas{&Q_Carcacas};

    void FormShow(ui::TObject* Sender) override;
    void Q_CarcacasAfterOpen(db::DataSet& DataSet);

private:
    TF_FaturamentoEntrada& principal_;
};

extern TF_ConsultaCarcacas* F_ConsultaCarcacas;
