#pragma once

// Look-ups of the freight screens that want the first row of a statement as plain
// values: a description beside a typed code, a few fields copied into a bill.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <utility>
#include <vector>

namespace freight {

// The first row of the statement with its parameters bound by name, as a list of its
// values; empty when the statement yields no row.
QVariantList PrimeiraLinha(const QStringList& sql, const std::vector<std::pair<QString, QVariant>>& valores);

// The i-th value of such a row as text; empty when the row is shorter.
QString TextoDaLinha(const QVariantList& linha, int i);

}  // namespace freight
