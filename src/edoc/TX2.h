#pragma once

// The TX2 text of the e-doc manager: a list of lines, record commands ("INCLUIR",
// "INCLUIRITEM", "INCLUIRPARTE=DI" ...) and field lines (name, "=", value) whose names
// are the columns of the tag queries. One row writer serves every document kind.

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

// The technical responsible's hash of a document: Base64 of the SHA-1 of the company's
// CSRT code followed by the document's access key. The code is a secret of the
// installation (ORBEX_CSRT_<company>, else [csrt] empresa_<company> of
// faturamento.conf) and never leaves this function but as the digest; empty when the
// installation has no code for the company or the key is empty.
QString hashResponsavelTecnico(qint64 empresa, const QString& chave);

}  // namespace edoc
