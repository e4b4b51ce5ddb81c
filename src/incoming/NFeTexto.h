#pragma once

// The text of one invoice in the NF-e emitter's TXT import layout, written from the
// rows that the generator's queries give: record A to record Z, each an identifier
// ending in "|" followed by its fields, every field ending in "|", one carriage
// return after each record. No window, no database: the driver opens the queries,
// composes the complementary text and chooses the number, then hands them here.

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One row of a query: field name to the column's text. Names are matched without
// regard to case (the server folds unquoted aliases to lower case). A missing field
// and an empty text are the same: a missing value.
using NFeRow = QHash<QString, QString>;

struct NFeInvoice {
    // "FE" incoming invoice, "A" manual outgoing invoice, "F" outgoing invoice of a
    // shipping list.
    QString mode;
    NFeRow header;             // the mode's header query (Q_NF)
    QList<NFeRow> items;       // the mode's item query (Q_NFItem), in its order
    QList<NFeRow> references;  // Q_NF_Referenciadas; written in mode "A" only
    QList<NFeRow> titles;      // Q_Titulo; written in modes "A" and "F" only
    // Composed by the driver; follows the header's infCpl in the same field of Z.
    QString complement;
    // The form number that mode "F" takes under homologation; unset, record B
    // carries the header's nNF as it stands.
    std::optional<qint64> number;
};

// An item whose ICMS, PIS or COFINS situation the layout has no record for (or a
// situation that is not a number). The whole invoice is then left without text:
// writing the identifier alone would run the next record into the same line.
//
// Separators: in free text (names, addresses, descriptions, units, additional
// information, the complement) a "|" and every control character (CR, LF, tab, ...)
// become a blank, so a value never shifts a field or starts a record. In any other
// column (keys, codes, numbers, amounts, dates) the same characters would change the
// value's meaning if replaced: the invoice is refused, `field` naming the column.
struct NFeRefusal {
    QString item;       // the item's nItem (empty outside the items)
    QString tax;        // "ICMS", "IPI", "PIS" or "COFINS"; empty for a refused column
    QString situation;  // the situation (or the refused column's value) as the query gave it
    QString field;      // the column holding a separator; empty for a tax situation
};

struct NFeText {
    bool written = false;
    QString text;  // the records, accents removed (RemoveAcentos); empty when refused
    NFeRefusal refusal;
};

// Throws std::invalid_argument for a mode other than "FE", "A" and "F".
NFeText writeNFeText(const NFeInvoice& invoice);
