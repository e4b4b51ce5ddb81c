#include "src/payables/U_Titulo_Pagar_Ocorrencia.h"

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* owner) : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Pagar_Ocorrencia")) {
    SetCaption(QStringLiteral("Observação"));
    SetClientSize(520, 300);
    mObservacao = new ui::TMemo(this, QStringLiteral("mObservacao"));
    mObservacao->SetAlign(ui::alClient);
    mObservacao->SetReadOnly(true);
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(ui::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    mObservacao->Clear();
}
