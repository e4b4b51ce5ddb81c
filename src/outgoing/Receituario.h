#pragma once

// The agronomic prescriptions of the invoices of a shipping list: their emission per
// invoice and agronomist, the statements that list and print them, and the printed
// page of the pre-printed form (66 lines of 166 columns).

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace report {
class TRDprint;
}

namespace outgoing {

// The prescription rows of the dialog (with the product, the invoice key and the
// emission key; the invoices under key 1 of ORBEX.CLAUSULA_IN) or of the print (the
// emissions under key 0), by invoice number and prescription number.
QStringList SqlReceituario(bool dialogo);

// The codes, joined with ",", of the products of the invoice whose single-unit product
// stands on an item of the invoice's order without a culture; empty when none.
QString ProdutosSemCultura(double sequencialNotaSaida);

// An invoice chosen in the list, with its situation's description.
struct NotaReceituario {
    double sequencialNotaSaida = 0;
    QString descricaoSituacao;  // "Cancelada" and "Denegada" get no prescription
};

// Puts under key 1 of ORBEX.CLAUSULA_IN (cleared first) the invoices whose
// prescriptions are to be listed: those emitted earlier as they are; for the others
// the agronomist is asked once (`escolheAgronomo`, Null when the user cancels, and
// then asked again at the next invoice that needs one) and the package emits the
// invoice's prescriptions for that agronomist, committing them. Cancelled and denied
// invoices are left out without a question. Gives the agronomist chosen, if any.
QVariant EmiteReceituarios(const std::vector<NotaReceituario>& notas, const std::function<QVariant()>& escolheAgronomo);

// The agronomists with an open ART, for the word search ("Nome", "Código", "CPF";
// the result is the second column).
QStringList SqlAgronomos();

// The lines a text area prints: the text's lines with accents removed; a line of 126
// characters or more prints as its first 125 characters and its next 125 on the line
// below. The area holds `linhas` printed lines; what does not fit is cut.
QStringList LinhasArea(const QString& texto, int linhas);

// One prescription on the current page of an open text printer, from the current row
// of the print statement.
void ImprimeReceituarioPagina(report::TRDprint& RDReceituario, db::DataSet& Q_Receituario);

// The print of the rows of `Q_Receituario` (opened here and closed afterwards), one
// page each: the printer is set to 66 lines of 166 columns, opened and its setup shown;
// cancelling the setup abandons the document and aborts silently.
void Imprime_Receituario(report::TRDprint& RDReceituario, db::Query& Q_Receituario);

}  // namespace outgoing
