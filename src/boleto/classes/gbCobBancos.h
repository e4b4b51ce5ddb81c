#pragma once

// The library's own bank classes, one unit gbCobNNN each, by the name they are
// registered under ("TgbBanco" + the three-digit code).

#include <QString>

#include <utility>
#include <vector>

#include "src/boleto/classes/gbCobranca.h"

std::vector<std::pair<QString, TgbFabricaBanco>> ClassesBancosNativos();
