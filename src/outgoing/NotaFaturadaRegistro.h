#pragma once

// The rules of a shipping list's invoices that act on stored rows, without a window:
// what the record's checks read, the packing companies' numbering, the delete's
// removal of the list's item rows, titles and distributed lots, the observation
// update and the release for a new print.

#include <QString>
#include <QVariant>

#include <vector>

namespace db {
class Database;
}

namespace outgoing {

// The type of the order's collection kind ('CO' boleto, 'CA' duplicate); empty
// without an order or a kind.
QString TipoCobrancaPedido(db::Database& base, const QVariant& sequencialPedido);
// Another invoice in situation 'I' already carries the fiscal stamp.
bool SeloFiscalImpresso(db::Database& base, const QString& seloFiscal, double sequencialNotaSaida);
// A meat-dealer order: its sales representative is the customer's own entity with a
// commission type of composition 'R'.
bool PedidoMarchant(db::Database& base, double sequencialPedido);
// The order belongs to the shipping list.
bool PedidoNoRomaneio(db::Database& base, double sequencialPedido, double sequencialRomaneio);

// A packing company's next number: the highest NOTA_SAIDA of the series plus one (1
// for a series without invoices).
double ProximoNumeroSerie(db::Database& base, const QString& serie);
// Inside the save's transaction: the range's lock (company, series, species) is taken
// and held until the transaction ends, and the number read again under it; a number
// another workstation stored meanwhile gives way to the next one.
double ConfirmaNumeroSerie(db::Database& base, double empresa, const QString& serie, const QString& especie,
                           double numeroCalculado, double sequencialNotaSaida);

// Inside the delete's transaction: the shipping list's item rows of the invoice and
// the receivable titles linked to it go.
void ExcluiItensETitulosNotaFaturada(db::Database& base, double sequencialRomaneio, double sequencialNotaSaida);
// Inside the delete's transaction: the distributed lots bound to the invoice's items
// are distributed no more and bound to no item.
void LiberaLotesDistribuidos(db::Database& base, double sequencialNotaSaida);

// The body observation of the invoices that are still generated ('G'), overwritten by
// `texto` or with a blank and `texto` appended, in one transaction of `base` (none
// open); invoices in any other situation are left as they are. Returns how many
// invoices changed.
int AtualizaObservacaoNotas(db::Database& base, const std::vector<double>& notas, const QString& texto, bool acrescenta);

// The release of printed invoices for a new print: number + 1000 and situation 'G',
// in one transaction of `base` (none open), every invoice's row locked first. Refused
// as a whole, with the reason, when the user may not alter records (GET_NO_UPDATE),
// an invoice is cancelled or denied, or its NF-e is authorised or cancelled at the tax
// service. Each invoice released leaves one row of ORBEX.LOG_ORBEX.
struct LiberacaoNotasFaturadas {
    int liberadas = 0;
    QString recusa;
};
LiberacaoNotasFaturadas LiberaNotasFaturadas(db::Database& base, const std::vector<double>& notas);

}  // namespace outgoing
