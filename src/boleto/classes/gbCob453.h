#pragma once

// Banco Rural: the contract data enter the digit and the free field.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco453 : public TgbBancoBase {
public:
    TgbBanco453();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
