#pragma once

// Asks, before a new monitoring request of the order's farms, its priority, an
// observation for the analyst and, when the order has a receiving farm of its own,
// which of the two farms the request is for. The detail creates one instance with
// itself and shows it modally for each new request.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner = nullptr);
    // The editor that owns the dialog frees it with itself.
    ~TF_OrdemCompraDetalhePrioridadeMonitoramento() override;

    // The farms of the request: the ids under key 26 of ORBEX.CLAUSULA_IN.
    db::Query Q_Propriedade;
    db::DataSource DS_Propriedade{&Q_Propriedade};

    ui::TRadioGroup* rdgPrioridade;
    ui::TGroupBox* GroupBoxObservacao;
    ui::TEdit* edtObservacao;
    ui::TPanel* pnlPropriedade;
    ui::TLabel* lblPropriedade;
    ui::TDBLookupComboBox* cmbPropriedade;
    ui::TSpeedButton* btnSolicitar;

    // True only when the dialog was closed through "&Solicitar".
    bool vConfirmaSolicitacao = false;
    bool vNovaSolicitacao = false;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void btnSolicitarClick(ui::TObject* Sender);
};

extern TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento;
