#pragma once

// Caixa Econômica Federal: the free field carries the nosso número reordered, and the species its own codes.

#include "src/boleto/classes/gbCobRegras.h"

// The species code bank 104 prints; empty for a species it has none for.
QString EspecieDocumento104(TEspecieDocumento especie);

class TgbBanco104 : public TgbBancoBase {
public:
    TgbBanco104();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
