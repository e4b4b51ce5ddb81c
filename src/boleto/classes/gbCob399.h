#pragma once

// HSBC: registered charging, and the unregistered layout with the Julian due date (CobrancaRegistrada 0).

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco399 : public TgbBancoBase {
public:
    TgbBanco399();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
