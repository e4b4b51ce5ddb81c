#pragma once

// By agreement code: DAYCOVAL.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco707 : public TgbBancoConvenio {
public:
    TgbBanco707();
    QString GetNomeBanco() const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
