#pragma once

// The rules of taking back the invoices of a shipping list: which companies cancel
// through the sales package, when a cancelled invoice may be generated again for a new
// print, and the undo of the billing of an order, each in one transaction of its
// session.

#include <QString>

namespace db {
class Database;
}

namespace outgoing {

// The package cancels the invoices of packing companies ("FRIG", "SOAP"), of "AGRI"
// companies and of every company under "METODO_B"; the others' invoices are cancelled
// by the module itself.
bool CancelamentoPeloPacote(const QString& ramoAtividade, const QString& calculoFaturamento);

// A new invoice for re-impression is offered for a printed invoice ('I') outside the
// billing methods "METODO_B" and "METODO_H".
bool ReimpressaoPermitida(const QString& situacao, const QString& calculoFaturamento);

// The undo of the billing of an order of the shipping list through
// ORBEX_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO, in one transaction of `sessao`
// (joined when one is open). The shipping list's invoices are locked first and the
// invoice the user chose is checked again: still there, not printed and still the
// highest number of the list. Otherwise the user is told and EAbort raised, nothing
// done. A database failure rolls back and passes on.
void DesfazFaturamentoPedido(db::Database& sessao, double sequencialRomaneio, double sequencialPedido, double sequencialNotaSaida);

}  // namespace outgoing
