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
    // CNAB 240 or CNAB 400 by the collection's LayoutArquivo (laOutro writes nothing).
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    // Either kind of return, by the length of the first line.
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;

private:
    bool GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool LerRetornoCNAB240(TgbCobranca& ACobranca, const QStringList& Retorno) const;
    bool LerRetornoCNAB400(TgbCobranca& ACobranca, const QStringList& Retorno) const;
};
