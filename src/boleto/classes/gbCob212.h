#pragma once

// By agreement code: Banco Original S/A (and ABC do Brasil, bank 246, on the same rules).

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco212 : public TgbBancoConvenio {
public:
    TgbBanco212();
    QString GetNomeBanco() const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;

protected:
    // Bank 246 prints its boletos by the same rules, under its own code and name.
    TgbBanco212(const QString& codigoArquivos, const QString& nomeArquivos);
};
