#pragma once

// By agreement code: Banco Pine S/A.

#include "src/boleto/classes/gbCobRegras.h"

class TgbBanco643 : public TgbBancoConvenio {
public:
    TgbBanco643();
    QString GetNomeBanco() const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const override;
};
