#pragma once

// By agreement code: BANCO INDUSTRIAL DO BRASIL.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco604 : public TgbBancoConvenio {
public:
    TgbBanco604();
    QString GetNomeBanco() const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
