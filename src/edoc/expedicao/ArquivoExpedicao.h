#pragma once

// The shipping data file of an invoice ("Expedição") in the client's layout: the three
// value formatters that every format shares and the writers of the five kinds of file
// ('F' fixed width, 'T' comma- and 'P' semicolon-separated text, 'J' JSON, 'E' CSV).
//
// The formatters follow the database's TO_CHAR and RPAD rules to the letter, but run
// here: a file of two thousand boxes and twenty fields would otherwise ask the server
// for forty thousand values, one statement each.
//
// A writer walks the dataset from its current row to its end. Its columns are the
// layout's fields in order, each named by the field's title, whose beginning ("Texto
// Fixo", "Zeros", "Data") or a "HORA" inside it choose the rule of the value; `mascaras`
// holds the FORMATO of each field, by position. While it writes, `campo` names the
// field under way (position, " - ", title) for the caller's failure message. A value
// that cannot be formatted raises ErroFormatoLayout.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace db {
class DataSet;
}

namespace expedicao {

class ErroFormatoLayout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number through the mask as TO_CHAR(valor, 'FM' + mask) writes it, the mask's
// commas read as decimal points and any "FM" of it dropped; padded on the left to the
// mask's length (a longer result keeps its first characters) and trimmed; with a comma
// in the mask the result's points become commas.
QString formatarNumeroLayout(const QString& mascara, double valor);
// The text read as "DD/MM/YYYY HH24:MI:SS" (the time may be left out) and written
// through the date mask (DD, MM, YYYY, YY, HH24, HH, MI, SS, ...; commas as points).
QString formatarDataLayout(const QString& valor, const QString& mascara);
// The value's text (one blank when empty) padded with blanks, or cut, to the mask's
// length.
QString completarTextoLayout(const QString& mascara, const QVariant& valor);

// The text file of the kind 'F', 'T' or 'P' (any other writes nothing): one line per
// row, CR LF, Windows-1252.
QByteArray arquivoTexto(db::DataSet& dados, QChar formato, const QStringList& mascaras, QString& campo);
// The JSON file: one array of one object per row, on one line, UTF-8.
QByteArray arquivoJson(db::DataSet& dados, const QStringList& mascaras, QString& campo);
// The CSV file: the titles, then one line per row, ";" between fields, CR LF,
// Windows-1252.
QByteArray arquivoCsv(db::DataSet& dados, const QStringList& mascaras, QString& campo);

}  // namespace expedicao
