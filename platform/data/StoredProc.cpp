#include "platform/data/Query.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/PgValues.h"
#include "platform/data/Session.h"

#include <map>

namespace db {
namespace {

struct ProcName {
    QString schema;  // empty: the session's search path
    QString routine;
};

// "schema.pkg__routine", or the plant's "SCHEMA.PKG.ROUTINE", which the stand-in
// database keeps as schema.pkg__routine; unquoted names are lower case there.
ProcName procSplitName(const QString& name) {
    const QStringList parts = name.trimmed().toLower().split(u'.');
    if (parts.size() == 3) return {parts[0], parts[1] + QStringLiteral("__") + parts[2]};
    if (parts.size() == 2) return {parts[0], parts[1]};
    return {QString(), parts.value(0)};
}

QString procQuote(const QString& identifier) {
    QString quoted = identifier;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool procIsInput(const QString& mode) { return mode == u"i" || mode == u"b" || mode == u"v"; }
bool procIsOutput(const QString& mode) { return mode == u"o" || mode == u"b" || mode == u"t"; }

int procInputCount(const RoutineInfo& info) {
    int n = 0;
    for (const QString& mode : info.argModes) n += procIsInput(mode) ? 1 : 0;
    return n;
}

QString procText(const PGresult* result, int row, int column) {
    return QString::fromUtf8(PQgetvalue(const_cast<PGresult*>(result), row, column));
}

// Every overload of the routine, read from pg_proc in one statement.
std::vector<std::shared_ptr<RoutineInfo>> procReadCatalog(Database& db, const ProcName& name) {
    static const QByteArray sql = QByteArrayLiteral(
        "select p.oid, p.prokind, p.proretset, format_type(p.prorettype, null), a.n,"
        "       coalesce(p.proargmodes[a.n]::text, 'i'), coalesce(p.proargnames[a.n], ''), format_type(a.t, null)"
        "  from pg_proc p join pg_namespace s on s.oid = p.pronamespace"
        "  left join lateral unnest(coalesce(p.proallargtypes, p.proargtypes::oid[])) with ordinality a(t, n) on true"
        " where p.proname = $2 and (s.nspname = $1 or ($1 is null and pg_function_is_visible(p.oid)))"
        " order by p.oid, a.n");
    detail::BoundParams params;
    params.add(name.schema);  // empty: NULL, the search path decides
    params.add(name.routine);
    params.finish();
    const detail::ResultPtr result = SessionAccess::exec(db, sql, &params);
    std::map<QString, std::shared_ptr<RoutineInfo>> byOid;
    std::vector<std::shared_ptr<RoutineInfo>> list;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        const QString oid = procText(result.get(), row, 0);
        auto& info = byOid[oid];
        if (!info) {
            info = std::make_shared<RoutineInfo>();
            info->procedure = procText(result.get(), row, 1) == u"p";
            info->returnsSet = procText(result.get(), row, 2) == u"t";
            info->returnType = procText(result.get(), row, 3);
            list.push_back(info);
        }
        if (PQgetisnull(result.get(), row, 4)) continue;
        info->argModes << procText(result.get(), row, 5);
        info->argNames << procText(result.get(), row, 6);
        info->argTypes << procText(result.get(), row, 7);
    }
    return list;
}

}  // namespace

StoredProc::StoredProc(Database& database, const QString& routineName) : RoutineName(routineName), database_(database) {}

StoredProc::~StoredProc() = default;

void StoredProc::ExecProc() {
    const ProcName name = procSplitName(RoutineName);
    std::vector<Param*> args;
    Param* resultParam = nullptr;
    int inputs = 0;
    for (int i = 0; i < params_.Count(); ++i) {
        Param& param = params_.Items(i);
        if (param.Direction == ParamDirection::Result) {
            resultParam = &param;
            continue;
        }
        args.push_back(&param);
        if (param.Direction == ParamDirection::Input || param.Direction == ParamDirection::InputOutput) ++inputs;
    }

    const QString key = name.schema + u'.' + name.routine + u'/' + QString::number(inputs);
    std::shared_ptr<const RoutineInfo> info = SessionAccess::cachedRoutine(database_, key);
    if (!info) {
        const auto candidates = procReadCatalog(database_, name);
        for (const auto& candidate : candidates) {
            if (procInputCount(*candidate) == inputs) info = candidate;
        }
        if (!info && candidates.size() == 1) info = candidates.front();
        if (!info) {
            throw EDatabaseError(QStringLiteral("A rotina %1 não existe no banco de dados (com %2 argumentos de entrada).")
                                     .arg(RoutineName)
                                     .arg(inputs),
                                 QStringLiteral("42883"));
        }
        SessionAccess::cacheRoutine(database_, key, info);
    }

    // Arguments by name when every declared parameter names one of the routine's,
    // else by position over all of them, as the routine declares them.
    const int argCount = static_cast<int>(info->argModes.size());
    std::vector<Param*> byArg(static_cast<size_t>(argCount), nullptr);
    bool byName = !args.empty();
    for (Param* param : args) {
        bool found = false;
        for (int a = 0; a < argCount; ++a) {
            if (info->argNames[a].compare(param->Name(), Qt::CaseInsensitive) == 0) {
                byArg[static_cast<size_t>(a)] = param;
                found = true;
            }
        }
        byName = byName && found;
    }
    if (!byName) {
        std::fill(byArg.begin(), byArg.end(), nullptr);
        if (static_cast<int>(args.size()) > argCount) {
            throw ELogicError(QStringLiteral("%1: %2 parâmetros declarados para uma rotina de %3 argumentos.")
                                  .arg(RoutineName)
                                  .arg(args.size())
                                  .arg(argCount));
        }
        for (size_t a = 0; a < args.size(); ++a) byArg[a] = args[a];
    }

    detail::BoundParams bound;
    QStringList callArgs;
    for (int a = 0; a < argCount; ++a) {
        const QString& mode = info->argModes[a];
        const QString& type = info->argTypes[a];
        Param* param = byArg[static_cast<size_t>(a)];
        if (procIsInput(mode)) {
            if (!param) {
                throw ELogicError(QStringLiteral("%1: falta o parâmetro do argumento %2 (%3).")
                                      .arg(RoutineName)
                                      .arg(a + 1)
                                      .arg(info->argNames[a]));
            }
            if (!param->Assigned() && param->Direction != ParamDirection::Output) {
                throw ELogicError(QStringLiteral("%1: o parâmetro '%2' não recebeu valor.").arg(RoutineName, param->Name()));
            }
            bound.add(param->Value(), param->DataType);
            callArgs << QStringLiteral("%1$%2::%3").arg(mode == u"v" ? QStringLiteral("VARIADIC ") : QString()).arg(bound.count()).arg(type);
        } else if (mode == u"o" && info->procedure) {
            callArgs << QStringLiteral("NULL::%1").arg(type);
        }
    }
    bound.finish();

    const QString qualified = (name.schema.isEmpty() ? QString() : procQuote(name.schema) + u'.') + procQuote(name.routine);
    const bool hasOutputs = std::any_of(info->argModes.begin(), info->argModes.end(), procIsOutput);
    QString sql;
    if (info->procedure) {
        sql = QStringLiteral("call %1(%2)").arg(qualified, callArgs.join(QStringLiteral(", ")));
    } else if (hasOutputs || info->returnsSet) {
        sql = QStringLiteral("select * from %1(%2)").arg(qualified, callArgs.join(QStringLiteral(", ")));
    } else {
        sql = QStringLiteral("select %1(%2)").arg(qualified, callArgs.join(QStringLiteral(", ")));
    }
    const detail::ResultPtr result = SessionAccess::exec(database_, sql.toUtf8(), &bound);
    PGresult* r = result.get();
    if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) == 0) return;

    const auto fill = [r](Param& param, int column) {
        const Oid type = PQftype(r, column);
        if (PQgetisnull(r, 0, column)) {
            param.SetValue(QVariant());
        } else {
            param.SetValue(detail::valueFromText(detail::valueKindForOid(type), PQgetvalue(r, 0, column),
                                                 PQgetlength(r, 0, column)));
        }
        param.DataType = detail::fieldTypeForOid(type);
    };
    if (!hasOutputs) {
        if (resultParam && PQnfields(r) > 0) fill(*resultParam, 0);
        return;
    }
    int column = 0;
    for (int a = 0; a < argCount && column < PQnfields(r); ++a) {
        if (!procIsOutput(info->argModes[a])) continue;
        if (Param* param = byArg[static_cast<size_t>(a)]) {
            if (param->Direction != ParamDirection::Input) fill(*param, column);
        }
        ++column;
    }
}

}  // namespace db
