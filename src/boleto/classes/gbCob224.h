#pragma once

// By agreement code: BANCO FIBRA.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco224 : public TgbBancoConvenio {
public:
    TgbBanco224();
    QString GetNomeBanco() const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
