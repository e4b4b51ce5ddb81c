#pragma once

// By agreement code: Banco Original S/A.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco212 : public TgbBancoConvenio {
public:
    TgbBanco212();
    QString GetNomeBanco() const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
