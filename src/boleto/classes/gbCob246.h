#pragma once

// By agreement code: ABC do Brasil.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco246 : public TgbBancoConvenio {
public:
    TgbBanco246();
    QString GetNomeBanco() const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
