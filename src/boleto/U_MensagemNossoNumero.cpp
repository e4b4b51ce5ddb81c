#include "src/boleto/U_MensagemNossoNumero.h"

#include <stdexcept>

TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QWidget* owner) : TF_Single_Form5(owner, QStringLiteral("F_MensagemNossoNumero")) {
    lblMensagem = new ui::TLabel(this, QStringLiteral("lblMensagem"));
    lblObservacao = new ui::TLabel(this, QStringLiteral("lblObservacao"));
}

TAvisoFaixaNossoNumero AvisoFaixaNN(const TFaixaNossoNumero&) { throw std::logic_error("AvisoFaixaNN: ainda não construído"); }

QString TextoContaFaixaNN(const QString&, const QString&, const QString&, const QString&) {
    throw std::logic_error("TextoContaFaixaNN: ainda não construído");
}

void ExibeMensagemFaixaNN(const QString&) { throw std::logic_error("ExibeMensagemFaixaNN: ainda não construído"); }

bool AcabouFaixaNN(const QVariant&, const QVariant&) { throw std::logic_error("AcabouFaixaNN: ainda não construído"); }
