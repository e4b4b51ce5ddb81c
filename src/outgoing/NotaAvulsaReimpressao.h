#pragma once

// Release of a manual invoice for a new print: the invoice goes back to 'G' (in
// emission) so that the printing routine takes it again. The release is refused when
// the user may not alter records (GET_NO_UPDATE), when the invoice is cancelled or
// denied, or when its NF-e is already authorised or cancelled at the tax service;
// every release leaves one row of ORBEX.LOG_ORBEX, whatever the audit switch says.

#include <QString>

namespace db {
class Database;
}

namespace outgoing {

struct LiberacaoReimpressao {
    bool liberada = false;
    QString recusa;  // why nothing was changed, for the user
};

// The whole release in one transaction of `base` (which must have none open): the
// invoice's row is locked, checked, set to 'G' and the audit row written, then
// committed; any failure rolls back and propagates.
LiberacaoReimpressao LiberaNotaParaReimpressao(db::Database& base, double sequencialNotaSaida);

}  // namespace outgoing
