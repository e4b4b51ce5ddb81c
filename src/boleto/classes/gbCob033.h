#pragma once

// Santander: a nosso número of more than seven characters has 12 digits.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco033 : public TgbBancoBase {
public:
    TgbBanco033();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
