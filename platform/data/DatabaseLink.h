#pragma once

// Database links: the plant's other databases, reached from statements of this one.
//
// A link is configured by the administrator (orbex.configura_link_banco): a
// postgres_fdw server named after the link, and for every far schema a local schema
// "<link>__<schema>" holding its foreign tables. A statement names a far table only
// through a resolved link (Table, Rewrite), never by pasting a name read from data:
// a link named by data (a company's DBLINK, say) is used only when it is an
// identifier and names a configured link of the session's database; anything else is
// refused with ELinkRefused before any statement is built from it.
//
// The far side of one transaction: postgres_fdw holds one remote session per link and
// session, opens a remote transaction with the first far statement of a local one and
// commits or rolls it back with it. Everything a move does over there therefore runs
// through that session: far tables through their foreign tables, a far routine
// through the far call table ORBEX.CHAMADA_LINK (Call), whose trigger runs a routine
// of its fixed list, and a far sequence through the far view "V_<sequence>"
// (NextValueSql). A second connection to the far database is never opened for this:
// it would not see the transaction's uncommitted rows, nor roll back with it.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace db {

class Database;

// A link name refused; what() and Message() hold the user's Portuguese text.
class ELinkRefused : public std::runtime_error {
public:
    explicit ELinkRefused(const QString& message);
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A name a link may have: a letter, then letters, digits or single underscores, at
// most 30 characters (the names the plant's links were given).
bool IsLinkIdentifier(const QString& name);

class DatabaseLink {
public:
    // The configured link `name` (any case) of the session's database; ELinkRefused
    // when the name is no identifier or names no configured link.
    static DatabaseLink Resolve(Database& database, const QString& name);
    // The same, but nothing when the session's database has no link of that name (a
    // plant without that database); a name that is no identifier is still refused.
    static std::optional<DatabaseLink> Find(Database& database, const QString& name);

    // The link's server name (lower case).
    const QString& Name() const { return name_; }
    // The far schemas the link reaches (lower case).
    const QStringList& Schemas() const { return schemas_; }

    // The quoted local name of a far table that the program writes as
    // "SCHEMA.TABLE"; ELinkRefused when the link does not reach the schema.
    QString Table(const QString& farTable) const;
    // The statement text with every "SCHEMA.TABLE@<marker>" replaced by Table("SCHEMA.TABLE").
    QString Rewrite(const QString& sql, const QString& marker) const;

    // Runs the far routine `routine`, written as the plant names it
    // ("SCHEMA.PACKAGE.ROUTINE"), with one argument (none when null), in the link's
    // remote session: inside the session's transaction when one is open. The routine
    // name is bound, never pasted; the far database runs only the routines of its
    // call list and refuses any other with its message. The link must reach the far
    // schema ORBEX.
    void Call(Database& database, const QString& routine, const QVariant& argument = {}) const;
    // A scalar sub-query that draws the next value of the far sequence `farSequence`
    // ("SCHEMA.SQ_NAME") in the link's remote session, through the far view
    // SCHEMA.V_SQ_NAME; for statements that write a far key.
    QString NextValueSql(const QString& farSequence) const;

private:
    QString name_;
    QStringList schemas_;
};

}  // namespace db
