/*
 * Checks link names and the far names written against them, and turns those names into quoted
 * local ones for SQL text. Find does the catalogue lookup and Resolve turns its empty result into
 * a refusal; the object they return carries the name and schema list that Table works from.
 * Rewrite, Call and NextValueSql build their far names through Table, so its schema check applies
 * to them too.
 */
#include "platform/data/DatabaseLink.h"

#include <QRegularExpression>

#include "platform/data/Query.h"

namespace db {

namespace {

const QRegularExpression& identifier() {
    // An underscore must be followed by a letter or digit: "A_B1" passes, "A__B" and "A_" do not.
    // The first "__" in a local schema name therefore ends the link name.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z](?:_?[A-Za-z0-9])*$"));
    return re;
}

bool isSqlName(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return s.size() <= 63 && re.match(s).hasMatch();
}

// Does not double a quote inside the text, so callers must pass names already matched by the
// patterns above.
QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

}  // namespace

ELinkRefused::ELinkRefused(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

bool IsLinkIdentifier(const QString& name) { return name.size() <= 30 && identifier().match(name).hasMatch(); }

DatabaseLink DatabaseLink::Resolve(Database& database, const QString& name) {
    std::optional<DatabaseLink> link = Find(database, name);
    if (!link)
        throw ELinkRefused(
            QStringLiteral("O link de banco de dados \"%1\" não está configurado neste banco de dados.").arg(name.trimmed()));
    return *std::move(link);
}

std::optional<DatabaseLink> DatabaseLink::Find(Database& database, const QString& name) {
    const QString nome = name.trimmed();
    if (!IsLinkIdentifier(nome))
        throw ELinkRefused(QStringLiteral("O link de banco de dados \"%1\" não é um nome válido de link.").arg(nome));
    DatabaseLink link;
    // The catalogue comparison is exact, so a server is found only when its stored name is lower
    // case.
    link.name_ = nome.toLower();
    Query servidor(database);
    servidor.SQL = {QStringLiteral("SELECT s.srvname FROM pg_foreign_server s"),
                    QStringLiteral("  JOIN pg_foreign_data_wrapper w ON w.oid = s.srvfdw"),
                    QStringLiteral(" WHERE w.fdwname = 'postgres_fdw' AND s.srvname = :NOME")};
    servidor.ParamByName(QStringLiteral("NOME")).SetAsString(link.name_);
    servidor.Open();
    // A server without matching schemas still gives a link; its schema list is empty and Table
    // then refuses every name.
    if (servidor.IsEmpty()) return std::nullopt;
    Query esquemas(database);
    // For link "abc" the first 5 characters must be "abc__" and the rest starts at 6, so
    // "abc__orbex" yields "orbex". left() compares literally, whereas LIKE would take the
    // underscores as wildcards.
    esquemas.SQL = {QStringLiteral("SELECT substr(nspname, length(:NOME) + 3) ESQUEMA FROM pg_namespace"),
                    QStringLiteral(" WHERE left(nspname, length(:NOME) + 2) = :NOME || '__' ORDER BY 1")};
    esquemas.ParamByName(QStringLiteral("NOME")).SetAsString(link.name_);
    esquemas.Open();
    for (; !esquemas.Eof(); esquemas.Next()) link.schemas_ << esquemas.FieldByName(QStringLiteral("ESQUEMA")).AsString();
    return link;
}

QString DatabaseLink::Table(const QString& farTable) const {
    // Lower case matters because PostgreSQL compares quoted names exactly. With link "abc",
    // "ORBEX.ITEM" becomes "abc__orbex"."item".
    const QStringList partes = farTable.trimmed().toLower().split(QLatin1Char('.'));
    if (partes.size() != 2 || !isSqlName(partes[0]) || !isSqlName(partes[1]))
        throw ELinkRefused(QStringLiteral("A tabela \"%1\" não é um nome válido de tabela remota.").arg(farTable));
    if (!schemas_.contains(partes[0]))
        throw ELinkRefused(QStringLiteral("O link de banco de dados \"%1\" não alcança o esquema \"%2\".").arg(name_, partes[0]));
    return quoted(name_ + QStringLiteral("__") + partes[0]) + QLatin1Char('.') + quoted(partes[1]);
}

QString DatabaseLink::Rewrite(const QString& sql, const QString& marker) const {
    if (!isSqlName(marker)) throw ELinkRefused(QStringLiteral("Marcador de link inválido: \"%1\".").arg(marker));
    // The marker was checked as a plain name, so it adds no pattern characters. The closing \b
    // keeps marker "LK" from matching inside "@LK2".
    const QRegularExpression re(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*)@") + marker +
                                    QStringLiteral("\\b"),
                                QRegularExpression::CaseInsensitiveOption);
    QString saida;
    // End of the last match; the text between matches is copied unchanged.
    qsizetype desde = 0;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        saida += sql.mid(desde, m.capturedStart() - desde);
        saida += Table(m.captured(1));
        desde = m.capturedEnd();
    }
    return saida + sql.mid(desde);
}

void DatabaseLink::Call(Database& database, const QString& routine, const QVariant& argument) const {
    static const QRegularExpression rotina(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*){1,2}$"));
    if (!rotina.match(routine.trimmed()).hasMatch())
        throw ELinkRefused(QStringLiteral("A rotina \"%1\" não é um nome válido de rotina remota.").arg(routine));
    Query chamada(database);
    // Table throws here, before anything runs, when the link does not reach orbex.
    chamada.SQL = {QStringLiteral("INSERT INTO ") + Table(QStringLiteral("orbex.chamada_link")) +
                   QStringLiteral(" (rotina, parametro) VALUES (:ROTINA, :PARAMETRO)")};
    chamada.ParamByName(QStringLiteral("ROTINA")).SetAsString(routine.trimmed().toUpper());
    if (argument.isNull())
        chamada.ParamByName(QStringLiteral("PARAMETRO")).Clear();
    else
        chamada.ParamByName(QStringLiteral("PARAMETRO")).SetAsFloat(argument.toDouble());
    chamada.ExecSQL();
}

QString DatabaseLink::NextValueSql(const QString& farSequence) const {
    const QStringList partes = farSequence.trimmed().toLower().split(QLatin1Char('.'));
    // Table checks the schema part. Its 63-character limit includes the "v_" prefix, which leaves
    // 61 for the sequence name.
    if (partes.size() != 2 || !isSqlName(partes[1]))
        throw ELinkRefused(QStringLiteral("A sequência \"%1\" não é um nome válido de sequência remota.").arg(farSequence));
    return QStringLiteral("(SELECT proximo FROM ") + Table(partes[0] + QStringLiteral(".v_") + partes[1]) +
           QLatin1Char(')');
}

}  // namespace db
