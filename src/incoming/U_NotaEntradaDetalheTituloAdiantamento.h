#pragma once

// The open advance and contract titles of the invoice's supplier (and of the
// suppliers of its group), offered before a new title is made; the chosen ones are
// linked to the invoice at once.

#include "platform/data/Query.h"

#include "src/purchase/C_OrdemCompraTituloAdiantamento.h"

class TF_NotaEntradaDetalheTituloAdiantamento : public TCF_OrdemCompraTituloAdiantamento {
public:
    explicit TF_NotaEntradaDetalheTituloAdiantamento(QWidget* owner = nullptr);

    db::Query Q_Titulo_Adiantamento;
    db::DataSource DS_Titulo_Adiantamento{&Q_Titulo_Adiantamento};

    void SpeedButton1Click(ui::TObject* Sender);
    void Q_Titulo_AdiantamentoAfterOpen(db::DataSet& DataSet);
};
