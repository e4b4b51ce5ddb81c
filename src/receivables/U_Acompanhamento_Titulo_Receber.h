#pragma once

// "Acompanhamento de Cobrança": the editor of one collection follow-up comment of a
// receivable title, over the detail's comment dataset.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
public:
    explicit TF_Acompanhamento_Titulo_Receber(QWidget* owner = nullptr);

    db::DataSource DS_Comentario;
    ui::TDBMemo* DBRichEdit1 = nullptr;
    ui::TCheckBox* cbProxAcompanhamento = nullptr;
    ui::TDBDateEdit* DBEDATA_PROX_OCORRENCIA = nullptr;

    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;
    void FormShow(ui::TObject* Sender) override;
    void cbProxAcompanhamentoClick(ui::TObject* Sender);
};
