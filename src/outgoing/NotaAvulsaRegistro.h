#pragma once

// The manual invoice list's rules that act on stored invoices, without a window: the
// release for a new print, the deletion's checks and title removal, and the tax lines
// generated when the list closes.
//
// Release for a new print: the invoice goes back to 'G' (in emission) so that the
// printing routine takes it again. The release is refused when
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

// Why the invoice cannot be deleted (its items, then its receivable titles must go
// first), or an empty text when it can.
QString ImpedimentoExclusaoNotaAvulsa(db::Database& base, double sequencialNotaSaida);

// Inside the deletion's transaction, before the invoice's row goes: the receivable
// titles linked to the invoice are deleted.
void ExcluiTitulosNotaAvulsa(db::Database& base, double sequencialNotaSaida);

// Closing the list: the tax lines of the current invoice are generated
// (GERA_TRIBUTACAO_NOTA_AVULSA) when its company's country code is "55" and it has
// none, and committed at once; true when they were generated. Needs no transaction
// open on `base`; a failure rolls back and propagates.
bool GeraTributacaoAoFecharLista(db::Database& base, double sequencialNotaSaida);

}  // namespace outgoing
