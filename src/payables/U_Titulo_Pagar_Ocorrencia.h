#pragma once

// The whole observation of one occurrence, read-only (the list shows its beginning).

#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* owner = nullptr);

    ui::TMemo* mObservacao;

    void FormCreate(ui::TObject* Sender) override;
};
