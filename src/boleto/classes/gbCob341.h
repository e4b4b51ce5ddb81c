#pragma once

// Itaú.

#include "src/boleto/classes/gbCobRegras.h"

// The CNAB 400 remittance and return of Itaú, which bank 653 uses too: `codigo` is the
// bank a file and its titles must carry, `nome` the name its messages show.
bool GerarRemessaCNAB400Itau(TgbCobranca& ACobranca, QStringList& Remessa, const QString& codigo, const QString& nome);
bool LerRetornoCNAB400Itau(TgbCobranca& ACobranca, const QStringList& Retorno, const QString& codigo,
                           const QString& nome);

class TgbBanco341 : public TgbBancoBase {
public:
    TgbBanco341();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};
