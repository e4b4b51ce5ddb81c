#pragma once

// The TX2 text of the e-doc manager: a list of lines, record commands ("INCLUIR",
// "INCLUIRITEM", "INCLUIRPARTE=DI" ...) and field lines (name, "=", value) whose names
// are the columns of the tag queries. One row writer serves every document kind.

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

}  // namespace edoc
