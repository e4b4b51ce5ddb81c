#pragma once

// Bradesco, with the rules of the banks that charge through it (correspondents 229, 320, 422, 707).

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco237 : public TgbBancoBase {
public:
    TgbBanco237();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
