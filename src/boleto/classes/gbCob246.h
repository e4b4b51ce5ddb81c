#pragma once

// By agreement code: ABC do Brasil, on the rules of bank 212.

#include "src/boleto/classes/gbCob212.h"

class TgbBanco246 : public TgbBanco212 {
public:
    TgbBanco246();
    QString GetNomeBanco() const override;
};
