#include "src/boleto/classes/gbCob246.h"

TgbBanco246::TgbBanco246()
    : TgbBanco212(QStringLiteral("246"), QStringLiteral("ABC do Brasil"))
{
}

QString TgbBanco246::GetNomeBanco() const { return QStringLiteral("ABC do Brasil"); }
