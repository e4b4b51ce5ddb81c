#pragma once

// Sicredi: the agency post and the assignor (or the account) enter the digit.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco748 : public TgbBancoBase {
public:
    TgbBanco748();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
