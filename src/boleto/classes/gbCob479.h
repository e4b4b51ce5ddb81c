#pragma once

// BankBoston.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco479 : public TgbBancoBase {
public:
    TgbBanco479();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
