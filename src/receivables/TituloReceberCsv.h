#pragma once

// The CSV export of the receivable titles listed: one header line and one line per
// title, fifteen fields, lines ended by CR LF, in Windows-1252 as the plant's
// spreadsheets read it.

#include <QByteArray>
#include <QString>

namespace db {
class DataSet;
}

namespace receivables {

// A field as the file carries it: as it stands, or between double quotes (its own
// quotes doubled) when it holds a comma, a double quote or a line break, so a client
// named "Frigorífico Boi Bom, Ltda" stays one field.
QString CampoCsv(const QString& valor);
// The header line, the fifteen texts one after the other as the plant's file has them.
QString CabecalhoCsvTitulos();
// The line of the dataset's current row (without the line end).
QString LinhaCsvTitulo(const db::DataSet& titulo);
// An amount as the file writes it: two decimals with "." ("1234.50").
QString ValorCsv(double valor);

}  // namespace receivables
