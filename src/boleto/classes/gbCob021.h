#pragma once

// Banestes: a two-digit nosso-número digit, and the ASBACE key as the free field.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco021 : public TgbBancoBase {
public:
    TgbBanco021();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
