#pragma once

// Banco do Brasil: with an agreement code of seven characters the nosso número has 17 digits.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco001 : public TgbBancoBase {
public:
    TgbBanco001();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
