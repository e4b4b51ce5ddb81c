#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_DevolucaoMercadoriaAssistente")) {
    SetCaption(QStringLiteral("Assistente de Devolução de Mercadoria"));
}
