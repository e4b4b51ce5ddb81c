#pragma once

// Indusval (Voiter).

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco653 : public TgbBancoBase {
public:
    TgbBanco653();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};
