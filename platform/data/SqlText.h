#pragma once

// Private to the data layer: the statement text as it goes to the server.
//
// The screens write statements as the plant's server reads them: ":name"
// parameters, sub-queries in FROM without an alias. One pass of a small
// tokenizer turns them into what PostgreSQL reads: positional "$n" parameters
// (the same name, in any case, is the same $n) and an alias after every derived
// table that has none. Literals, quoted names, comments, dollar-quoted bodies,
// the "::" of a cast and the ":=" of an assignment are copied untouched.
// Results are cached per text, since the same statements run over and over.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace db::detail {

struct PreparedSql {
    QByteArray text;         // UTF-8, as sent
    QStringList paramNames;  // paramNames[n-1] is the name sent as $n, as first written
};

// The prepared form of a statement text; thread-safe, cached.
std::shared_ptr<const PreparedSql> prepareSql(const QString& sql);

// The uncached work of prepareSql, for tests of the tokenizer.
PreparedSql rewriteSql(const QString& sql);

// Index of the line holding the marker (case-insensitive), or -1.
int findMarkerLine(const QStringList& lines, QStringView marker);

}  // namespace db::detail
