#pragma once

// The goods-return wizard as the receivable title detail needs it: created hidden by
// the detail and never shown there; `titulo_devolucao` tells the detail that the title
// being edited comes from a goods return.

#include "platform/ui/Forms.h"

class TF_DevolucaoMercadoriaAssistente : public ui::TForm {
public:
    explicit TF_DevolucaoMercadoriaAssistente(QWidget* owner = nullptr);

    bool titulo_devolucao = false;
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;
