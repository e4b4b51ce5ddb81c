#include "platform/data/SqlText.h"

#include "platform/data/PgValues.h"

#include <QHash>

#include <mutex>
#include <vector>

namespace db::detail {
namespace {

bool sqlTextIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool sqlTextIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
// The plant's parameter names are identifiers of its server, where '#' and '$' are letters.
bool sqlTextParamPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

QString sqlTextUpper(QStringView word) {
    QString up;
    up.reserve(word.size());
    for (QChar c : word) up += (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    return up;
}

// End of a block comment starting at i ("/*"); PostgreSQL nests them.
qsizetype sqlTextSkipBlockComment(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    int depth = 0;
    while (i < n) {
        if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            ++depth;
            i += 2;
        } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
            i += 2;
            if (--depth == 0) return i;
        } else {
            ++i;
        }
    }
    return n;
}

qsizetype sqlTextSkipSpaceAndComments(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    while (i < n) {
        if (s[i].isSpace()) {
            ++i;
        } else if (s[i] == u'-' && i + 1 < n && s[i + 1] == u'-') {
            const qsizetype eol = s.indexOf(u'\n', i);
            i = eol < 0 ? n : eol + 1;
        } else if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            i = sqlTextSkipBlockComment(s, i);
        } else {
            break;
        }
    }
    return i;
}

// End of a quoted run starting at i (a quote character); a doubled quote is part of
// the text, and in E'...' strings a backslash escapes the next character.
qsizetype sqlTextSkipQuoted(const QString& s, qsizetype i, QChar quote, bool backslashEscapes) {
    const qsizetype n = s.size();
    ++i;
    while (i < n) {
        if (backslashEscapes && s[i] == u'\\') {
            i += 2;
        } else if (s[i] == quote) {
            if (i + 1 < n && s[i + 1] == quote) {
                i += 2;
            } else {
                return i + 1;
            }
        } else {
            ++i;
        }
    }
    return n;
}

bool sqlTextEndsFromList(const QString& w) {
    static const QStringList words = {"WHERE", "GROUP",   "HAVING",  "ORDER",     "UNION", "INTERSECT",
                                      "EXCEPT", "MINUS",  "LIMIT",   "OFFSET",    "FETCH", "WINDOW",
                                      "FOR",    "CONNECT", "START",  "RETURNING", "INTO",  "SET",
                                      "VALUES"};
    return words.contains(w);
}

// Words that may follow a derived table and are not its alias.
bool sqlTextIsClauseWord(const QString& w) {
    static const QStringList words = {
        "WHERE", "JOIN",   "INNER",     "LEFT",    "RIGHT", "FULL",  "CROSS", "NATURAL",   "ON",
        "USING", "GROUP",  "ORDER",     "HAVING",  "UNION", "INTERSECT", "EXCEPT", "MINUS", "LIMIT",
        "OFFSET", "FETCH", "WINDOW",    "FOR",     "CONNECT", "START", "RETURNING", "WHEN", "THEN",
        "ELSE",  "END",    "AND",       "OR",      "INTO",  "SET",   "FROM",  "SELECT",    "TABLESAMPLE",
        "OUTER", "LATERAL", "IS",       "IN",      "NOT",   "LIKE",  "BETWEEN"};
    return words.contains(w);
}

enum class SqlTextPrev { Other, Opener };  // Opener: FROM, JOIN or a comma of a FROM list

struct SqlTextFrame {
    bool query = false;    // a SELECT, UPDATE or DELETE began at this level
    bool inFrom = false;   // inside its FROM list
    bool derived = false;  // this parenthesis is a derived table
    SqlTextPrev prev = SqlTextPrev::Other;
};

}  // namespace

PreparedSql rewriteSql(const QString& s) {
    PreparedSql result;
    QString out;
    out.reserve(s.size() + 16);
    QHash<QString, int> numbers;  // case-folded name → n
    std::vector<SqlTextFrame> frames(1);
    bool aliasPending = false;
    qsizetype aliasPos = 0;
    int aliasCount = 0;

    enum class Kind { Word, QuotedName, Literal, Open, Close, Comma, Semicolon, Other };

    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            out += c;
            ++i;
            continue;
        }
        if ((c == u'-' && i + 1 < n && s[i + 1] == u'-') || (c == u'/' && i + 1 < n && s[i + 1] == u'*')) {
            const qsizetype end = sqlTextSkipSpaceAndComments(s, i);
            out += QStringView(s).mid(i, end - i);
            i = end;
            continue;
        }

        Kind kind = Kind::Other;
        QString upper;
        const qsizetype start = i;
        if (c == u'\'') {
            i = sqlTextSkipQuoted(s, i, u'\'', false);
            kind = Kind::Literal;
        } else if (c == u'"') {
            i = sqlTextSkipQuoted(s, i, u'"', false);
            kind = Kind::QuotedName;
        } else if (sqlTextIdentStart(c)) {
            qsizetype j = i + 1;
            while (j < n && sqlTextIdentPart(s[j])) ++j;
            if (j - i == 1 && j < n && s[j] == u'\'' && QStringLiteral("EeBbXxNn").contains(c)) {
                i = sqlTextSkipQuoted(s, j, u'\'', c == u'E' || c == u'e');
                kind = Kind::Literal;
            } else {
                upper = sqlTextUpper(QStringView(s).mid(i, j - i));
                i = j;
                kind = Kind::Word;
            }
        } else if (c == u'$') {
            qsizetype j = i + 1;
            if (j < n && s[j].isDigit()) {
                while (j < n && s[j].isDigit()) ++j;
                i = j;
            } else {
                while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
                if (j < n && s[j] == u'$') {
                    const QString delimiter = s.mid(i, j - i + 1);
                    const qsizetype end = s.indexOf(delimiter, j + 1);
                    i = end < 0 ? n : end + delimiter.size();
                    kind = Kind::Literal;
                } else {
                    i = i + 1;
                }
            }
        } else if (c == u':') {
            if (i + 1 < n && (s[i + 1] == u':' || s[i + 1] == u'=')) {
                i += 2;
            } else if ((i + 1 < n && sqlTextParamPart(s[i + 1])) ||
                       (i + 2 < n && s[i + 1] == u'"' && s.indexOf(u'"', i + 2) > i + 2)) {
                // :NAME, or :"Name with spaces" for a field whose name is a quoted alias.
                const bool quoted = s[i + 1] == u'"';
                qsizetype j = i + 1;
                QString name;
                if (quoted) {
                    const qsizetype end = s.indexOf(u'"', i + 2);
                    name = s.mid(i + 2, end - i - 2);
                    j = end + 1;
                } else {
                    while (j < n && sqlTextParamPart(s[j])) ++j;
                    name = s.mid(i + 1, j - i - 1);
                }
                const QString key = nameKey(name);
                auto it = numbers.constFind(key);
                int number;
                if (it == numbers.constEnd()) {
                    result.paramNames.append(name);
                    number = static_cast<int>(result.paramNames.size());
                    numbers.insert(key, number);
                } else {
                    number = *it;
                }
                i = j;
                kind = Kind::Literal;
                if (aliasPending) {
                    out.insert(aliasPos, QStringLiteral(" orbex_sq%1").arg(++aliasCount));
                    aliasPending = false;
                }
                out += u'$';
                out += QString::number(number);
                frames.back().prev = SqlTextPrev::Other;
                continue;
            } else {
                ++i;
            }
        } else if (c.isDigit()) {
            qsizetype j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'.')) ++j;
            i = j;
            kind = Kind::Literal;
        } else if (c == u'(') {
            kind = Kind::Open;
            ++i;
        } else if (c == u')') {
            kind = Kind::Close;
            ++i;
        } else if (c == u',') {
            kind = Kind::Comma;
            ++i;
        } else if (c == u';') {
            kind = Kind::Semicolon;
            ++i;
        } else {
            ++i;
        }

        if (aliasPending) {
            const bool hasAlias = kind == Kind::QuotedName ||
                                  (kind == Kind::Word && (upper == u"AS" || !sqlTextIsClauseWord(upper)));
            if (!hasAlias) out.insert(aliasPos, QStringLiteral(" orbex_sq%1").arg(++aliasCount));
            aliasPending = false;
        }
        out += QStringView(s).mid(start, i - start);

        SqlTextFrame& frame = frames.back();
        switch (kind) {
        case Kind::Word:
            if (upper == u"SELECT" || upper == u"UPDATE" || upper == u"DELETE") {
                frame.query = true;
                frame.inFrom = false;
                frame.prev = SqlTextPrev::Other;
            } else if (upper == u"FROM") {
                frame.inFrom = frame.query;
                frame.prev = frame.query ? SqlTextPrev::Opener : SqlTextPrev::Other;
            } else if (upper == u"JOIN") {
                frame.prev = frame.inFrom ? SqlTextPrev::Opener : SqlTextPrev::Other;
            } else if (upper == u"LATERAL") {
                // keeps what came before: "JOIN LATERAL (select ...)" is still a derived table
            } else {
                if (sqlTextEndsFromList(upper)) frame.inFrom = false;
                frame.prev = SqlTextPrev::Other;
            }
            break;
        case Kind::Open: {
            bool derived = false;
            if (frame.inFrom && frame.prev == SqlTextPrev::Opener) {
                const qsizetype w = sqlTextSkipSpaceAndComments(s, i);
                qsizetype e = w;
                while (e < n && sqlTextIdentPart(s[e])) ++e;
                const QString first = sqlTextUpper(QStringView(s).mid(w, e - w));
                derived = first == u"SELECT" || first == u"WITH" || first == u"VALUES";
            }
            frame.prev = SqlTextPrev::Other;
            frames.push_back(SqlTextFrame{false, false, derived, SqlTextPrev::Other});
            break;
        }
        case Kind::Close:
            if (frames.size() > 1) {
                const bool derived = frames.back().derived;
                frames.pop_back();
                if (derived) {
                    aliasPending = true;
                    aliasPos = out.size();
                }
            }
            frames.back().prev = SqlTextPrev::Other;
            break;
        case Kind::Comma:
            frame.prev = frame.inFrom ? SqlTextPrev::Opener : SqlTextPrev::Other;
            break;
        case Kind::Semicolon:
            frames.assign(1, SqlTextFrame{});
            break;
        default:
            frame.prev = SqlTextPrev::Other;
            break;
        }
    }
    if (aliasPending) out.insert(aliasPos, QStringLiteral(" orbex_sq%1").arg(++aliasCount));
    result.text = out.toUtf8();
    return result;
}

std::shared_ptr<const PreparedSql> prepareSql(const QString& sql) {
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const PreparedSql>> cache;
    {
        std::lock_guard lock(mutex);
        auto it = cache.constFind(sql);
        if (it != cache.constEnd()) return *it;
    }
    auto prepared = std::make_shared<const PreparedSql>(rewriteSql(sql));
    std::lock_guard lock(mutex);
    // Statements are a fixed set written in the screens, plus filters the users
    // build; a bound that is never reached in practice keeps memory finite anyway.
    if (cache.size() >= 4096) cache.clear();
    cache.insert(sql, prepared);
    return prepared;
}

int findMarkerLine(const QStringList& lines, QStringView marker) {
    QString wanted = marker.toString();
    wanted.remove(u' ');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        line.remove(u' ');
        line.remove(u'\t');
        if (line.contains(wanted, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

}  // namespace db::detail
