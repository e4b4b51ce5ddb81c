#pragma once

// "Motivo Devolução Detalhe": the record editor of one return reason, on the reasons
// list's dataset. A reason saved as a weight break stays one: its box is locked then.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
public:
    explicit TF_MotivoDevolucaoDetalhe(QWidget* owner = nullptr);

    db::Query qrySetorOcorrenciaDevolucao;
    db::DataSource dsSetorOcorrenciaDevolucao{&qrySetorOcorrenciaDevolucao};
    // Follows the list's reason (the list sets its dataset).
    db::DataSource DS_MotivoDevolucao;

    ui::TLabel* lblCodigo = nullptr;
    ui::TDBText* dbtCodigo = nullptr;
    ui::TLabel* lblDescricao = nullptr;
    ui::TDBEdit* edtDescricao = nullptr;
    ui::TDBCheckBox* chkQuebraPeso = nullptr;
    ui::TDBCheckBox* chkConfirmarMotivo = nullptr;
    ui::TLabel* lblSetorOcorrencia = nullptr;
    ui::TDBLookupComboBox* cbxSetorOcorrencia = nullptr;
    ui::TDBCheckBox* chkAtivo = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
};

extern TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe;
