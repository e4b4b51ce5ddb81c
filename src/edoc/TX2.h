#pragma once

// The TX2 text of the e-doc manager: a list of lines, record commands ("INCLUIR",
// "INCLUIRITEM", "INCLUIRPARTE=DI" ...) and field lines (name, "=", value) whose names
// are the columns of the tag queries. One row writer serves every document kind.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {
class DataSet;
}

namespace edoc {

// Appends one field line per column of the dataset's current row, in column order,
// except the last column (the row's key: id_nota, id_item_nota or a constant chave),
// which is never written. A NULL column writes nothing; any other writes the column's
// name exactly as the server reports it, "=" and its text with its lines joined by
// TextoEmLinha and trimmed (a blank text writes "name="). A dataset of one column
// writes nothing. Reads only the current row; does not move the dataset.
void escreverTags(QStringList& TX2, const db::DataSet& Query);

// The rules the NF-e and the coupon texts share about technical notes and payments.
// The environment letter of the technical-note dates: the first letter of the
// console's environment label, "P" (production) when it shows none.
QString tagsLetraAmbiente(const QString& rotulo);
// A technical note is in force once the plant scheduled it (after 01/01/2021, the date
// meaning "never") and its date has come.
extern const QDateTime tagsNuncaVigente;
// The line of the intermediary indicator (its name in any case), -1 without one.
int tagsIndiceIntermediador(const QStringList& TX2);
// The payment means that exist only from technical note 2020.006 on (16 to 19).
bool tagsCodigoMeioPagamentoNovo(const QString& tpag);

// The technical responsible's hash of a document: Base64 of the SHA-1 of the company's
// CSRT code followed by the document's access key. The code is a secret of the
// installation (ORBEX_CSRT_<company>, else [csrt] empresa_<company> of
// faturamento.conf) and never leaves this function but as the digest; empty when the
// installation has no code for the company or the key is empty.
QString hashResponsavelTecnico(qint64 empresa, const QString& chave);

}  // namespace edoc
