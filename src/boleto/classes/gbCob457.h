#pragma once

// UY3, on the Bradesco rules.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco457 : public TgbBancoBase {
public:
    TgbBanco457();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
