/*
 * Runs SQL text against the session, serves the rows to the dataset layer, and writes cached
 * changes back through an update object. Query text is parsed lazily: each run re-parses if the
 * lines changed, copies the master's values into the parameters, binds them in order and executes.
 * Opening then hands the libpq result to a row source that converts text when a field is read, and
 * rebuilds the column definitions when the result's shape differs from the last one. A link to the
 * master's data source closes, reopens or re-runs the detail as the master moves. UpdateSQL and
 * RefreshRecord take their parameters from the current row's fields instead of from the parameter
 * list.
 */
#include "platform/data/Query.h"

#include "platform/data/Database.h"
#include "platform/data/DataSetImpl.h"
#include "platform/data/PgValues.h"
#include "platform/data/Session.h"
#include "platform/data/SqlText.h"

#include <cstdlib>
#include <cstring>

namespace db {
namespace {

// Both markers are SQL comments, so a statement that still carries them runs the same on the
// server.
constexpr QStringView queryWhereMarker = u"/* Clausula WHERE */";
constexpr QStringView queryOrderByMarker = u"/* Clausula ORDER BY */";

// PQcmdTuples gives the count as text: an UPDATE of three rows yields "3" and so 3. Commands
// without a count yield an empty string, which reads as 0.
int queryRowsAffected(const PGresult* result) {
    const char* tuples = PQcmdTuples(const_cast<PGresult*>(result));
    return tuples && *tuples ? std::atoi(tuples) : 0;
}

// Parameters of an update object's statement: ":FIELD" is the field's value in the
// row being applied, ":OLD_FIELD" its value as read (or as last applied).
detail::BoundParams queryBindFromDataSet(const DataSet& dataSet, const detail::PreparedSql& prepared,
                                         const QString& owner) {
    detail::BoundParams bound;
    bound.reserve(static_cast<int>(prepared.paramNames.size()));
    for (const QString& name : prepared.paramNames) {
        Field* field = nullptr;
        bool old = false;
        // The prefix is tried first: "OLD_CODE" looks for a field CODE and takes its old value.
        // With no field CODE the whole name is looked up below, so a column really called OLD_CODE
        // still binds, with its current value.
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            field = dataSet.FindField(name.mid(4));
            old = field != nullptr;
        }
        if (!field) field = dataSet.FindField(name);
        if (!field) {
            throw ELogicError(QStringLiteral("%1: o parâmetro ':%2' não corresponde a um campo de %3.")
                                  .arg(owner, name, dataSet.Name.isEmpty() ? QStringLiteral("DataSet") : dataSet.Name));
        }
        // The field's type goes along so that a NULL value still reaches the server with a type.
        bound.add(old ? field->OldValue() : field->Value(), field->DataType());
    }
    bound.finish();
    return bound;
}

}  // namespace

struct Query::QueryImpl {
    // The rows of one libpq result, converted to values when a field is read.
    struct PgRows final : DataSet::RowSource {
        detail::ResultPtr result;
        // One entry per result column, indexed by column number; valueAt and text() index it
        // without a range check, so it must be filled before the rows are served.
        std::vector<detail::ValueKind> kinds;
        int rowCount() const override { return PQntuples(result.get()); }
        QVariant value(int row, int column) const override {
            return detail::valueAt(result.get(), kinds.data(), row, column);
        }
        bool isNull(int row, int column) const override { return PQgetisnull(result.get(), row, column) != 0; }

        // The text of a value of the given kind; nullptr when the column is of
        // another kind, `length` -1 for NULL.
        const char* text(int row, int column, detail::ValueKind kind, int& length) const {
            // A mismatch ends as Unsupported in the typed readers below, which is different from
            // NULL: the caller must then read the field through value().
            if (kinds[static_cast<size_t>(column)] != kind) return nullptr;
            PGresult* r = result.get();
            const char* s = PQgetvalue(r, row, column);
            if (s == nullptr) return nullptr;  // out of the result's range: the field reads value()
            if (*s == '\0') {
                // PQgetvalue returns an empty string for NULL, so an empty text needs a decision:
                // in a String column it counts as NULL (-1) without asking libpq, in other kinds
                // PQgetisnull decides between -1 and 0.
                length = kind == detail::ValueKind::String || PQgetisnull(r, row, column) ? -1 : 0;
            } else {
                length = static_cast<int>(std::strlen(s));
            }
            return s;
        }
        TypedRead integerAt(int row, int column, qint64& value) const override {
            int length = 0;
            const char* s = text(row, column, detail::ValueKind::Integer, length);
            if (!s) return TypedRead::Unsupported;
            if (length < 0) return TypedRead::Null;
            // Text that does not parse as a qint64 reports Unsupported, not NULL, so a value that
            // exists is not mistaken for a missing one.
            return detail::integerFromText(s, length, value) ? TypedRead::Value : TypedRead::Unsupported;
        }
        TypedRead floatAt(int row, int column, double& value) const override {
            int length = 0;
            const char* s = text(row, column, detail::ValueKind::Float, length);
            if (!s) return TypedRead::Unsupported;
            if (length < 0) return TypedRead::Null;
            value = detail::floatFromText(s, length);
            return TypedRead::Value;
        }
        TypedRead stringAt(int row, int column, QString& value) const override {
            int length = 0;
            const char* s = text(row, column, detail::ValueKind::String, length);
            if (!s) return TypedRead::Unsupported;
            if (length < 0) return TypedRead::Null;
            value = detail::stringFromText(s, length);
            return TypedRead::Value;
        }
        TypedRead boolAt(int row, int column, bool& value) const override {
            int length = 0;
            const char* s = text(row, column, detail::ValueKind::Boolean, length);
            if (!s) return TypedRead::Unsupported;
            if (length < 0) return TypedRead::Null;
            // The server writes booleans in text form as "t" or "f", so the first character is
            // enough.
            value = s[0] == 't';
            return TypedRead::Value;
        }
        TypedRead dateAt(int row, int column, QDate& value) const override {
            int length = 0;
            const char* s = text(row, column, detail::ValueKind::Date, length);
            if (!s) return TypedRead::Unsupported;
            if (length < 0) return TypedRead::Null;
            value = detail::dateFromText(s, length);
            // A text that yields no valid date reads as NULL, not Unsupported, matching what
            // nullAt expects of dates.
            return value.isValid() ? TypedRead::Value : TypedRead::Null;
        }
        TypedRead dateTimeAt(int row, int column, QDateTime& value) const override {
            int length = 0;
            // Just the DateTime kind is served here; Time and DateTimeTz columns come back
            // Unsupported and go through value().
            const char* s = text(row, column, detail::ValueKind::DateTime, length);
            if (!s) return TypedRead::Unsupported;
            if (length < 0) return TypedRead::Null;
            value = detail::dateTimeFromText(detail::ValueKind::DateTime, s, length);
            return value.isValid() ? TypedRead::Value : TypedRead::Null;
        }
    };

    // Follows the master's data source: its parameters take the master's values.
    struct MasterLink final : DataLink {
        explicit MasterLink(QueryImpl& owner) : impl(owner) {}
        void ActiveChanged() override { impl.masterActiveChanged(); }
        void DataSetChanged() override { impl.masterRowChanged(); }
        void DataSetScrolled() override { impl.masterRowChanged(); }
        void RecordChanged(Field* field) override {
            // A null field means the record as a whole changed. A change to one named field is
            // ignored, so editing the master does not re-run the detail at each field.
            if (!field) impl.masterRowChanged();
        }
        QueryImpl& impl;
    };

    explicit QueryImpl(Query& owner) : query(owner), masterLink(*this) {}

    Query& query;
    // Copy of the lines last parsed; SQL is a public member, so comparing with it is how a change
    // is noticed.
    QStringList parsedLines;
    bool parsed = false;
    bool blank = true;  // the parsed text holds nothing but blanks
    std::shared_ptr<const detail::PreparedSql> prepared;
    Params params;
    int rowsAffected = 0;
    MasterLink masterLink;
    // Master values used by the latest run, for the parameters that matched a master field, in
    // parameter order.
    QVariantList masterValues;
    // Set when the master's closing closed this query; without it, a query the user closed would
    // reopen with the master.
    bool closedByMaster = false;
    // How the session reaches this query for CloseDataSets.
    std::shared_ptr<SessionDataSet> sessionEntry;

    // The result columns the dataset's columns were last built from, as libpq gave
    // them (type, modifier, name), and that building's number: a reopening whose result
    // has the same columns keeps the fields, names and kinds instead of building again.
    struct BuiltColumns {
        std::vector<Oid> types;
        std::vector<int> mods;
        QByteArray names;  // each name followed by its NUL
        std::vector<detail::ValueKind> kinds;
        quint64 edition = 0;
        bool valid = false;

        // Compares count, type, modifier and name in column order. A varchar(20) that became
        // varchar(30) differs in its modifier alone and still forces a rebuild, since the field
        // size comes from it.
        bool same(const PGresult* r) const {
            if (!valid || PQnfields(r) != static_cast<int>(types.size())) return false;
            const char* name = names.constData();
            for (int c = 0; c < static_cast<int>(types.size()); ++c) {
                if (PQftype(r, c) != types[static_cast<size_t>(c)] || PQfmod(r, c) != mods[static_cast<size_t>(c)]) return false;
                if (std::strcmp(PQfname(r, c), name) != 0) return false;
                // Steps over the name and its NUL: in "id\0name\0" the first step is 2 + 1 = 3,
                // landing on "name".
                name += std::strlen(name) + 1;
            }
            return true;
        }
    };
    BuiltColumns built;

    QString owner() const { return query.Name.isEmpty() ? QStringLiteral("Query") : query.Name; }

    void ensureParsed() {
        // The flag is needed besides the comparison: a new query has empty SQL and empty
        // parsedLines, which would compare equal with nothing prepared.
        if (parsed && parsedLines == query.SQL) return;
        const QString text = query.SQLText();
        prepared = detail::prepareSql(text);
        params.Rebuild(prepared->paramNames);
        // Recorded after parsing, so if prepareSql throws, the old lines stay here and the next
        // use parses again.
        parsedLines = query.SQL;
        blank = text.trimmed().isEmpty();
        parsed = true;
    }

    DataSet* master() const { return query.MasterSource ? query.MasterSource->GetDataSet() : nullptr; }

    // Must visit parameters in the same order and with the same filter as applyMasterValues,
    // because masterRowChanged compares the two lists element by element.
    QVariantList currentMasterValues() const {
        QVariantList values;
        DataSet* m = master();
        if (!m) return values;
        for (int i = 0; i < params.Count(); ++i) {
            if (Field* field = m->FindField(params.Items(i).Name())) values.append(field->Value());
        }
        return values;
    }

    // Overwrites each parameter named like a master field, even one the caller has set; the others
    // keep their values. Also attaches the link, so a query starts following its master at its
    // first run.
    void applyMasterValues() {
        DataSet* m = master();
        if (!m) return;
        query.MasterSource->AddLink(&masterLink);
        masterValues.clear();
        for (int i = 0; i < params.Count(); ++i) {
            Param& param = params.Items(i);
            if (Field* field = m->FindField(param.Name())) {
                const QVariant value = field->Value();
                param.SetValue(value);
                // An invalid value says nothing of its type, so the field's type is taken for the
                // NULL that bind() sends.
                if (!value.isValid()) param.DataType = field->DataType();
                masterValues.append(value);
            }
        }
    }

    void masterActiveChanged() {
        DataSet* m = master();
        if (!m) return;
        if (!m->Active()) {
            if (query.Active()) {
                query.Close();
                // internalClose clears this flag, so it has to be set after Close, not before.
                closedByMaster = true;
            }
        } else if (closedByMaster) {
            // Cleared before Open, so a failed reopening is not repeated at the master's next
            // activation.
            closedByMaster = false;
            query.Open();
        } else {
            // The master became active without having closed this query; it re-runs just when the
            // values differ.
            masterRowChanged();
        }
    }

    void masterRowChanged() {
        DataSet* m = master();
        if (!m || !m->Active() || !query.Active()) return;
        ensureParsed();
        // Moving between two master rows that share the key, say both with 7, leaves the detail's
        // rows as they are and costs no statement.
        if (currentMasterValues() == masterValues) return;
        // Hides the closed state between Close and Open from the controls. Each path out, the
        // exception included, must call EnableControls once to keep the calls paired.
        query.DisableControls();
        try {
            query.Close();
            query.Open();
        } catch (...) {
            query.EnableControls();
            throw;
        }
        query.EnableControls();
    }

    // Position decides the placeholder: Items(0) is bound as $1, Items(1) as $2. An input
    // parameter without a value throws here, before anything is sent; other directions pass
    // without one.
    detail::BoundParams bind() const {
        detail::BoundParams bound;
        bound.reserve(params.Count());
        for (int i = 0; i < params.Count(); ++i) {
            const Param& param = params.Items(i);
            if (!param.Assigned() &&
                (param.Direction == ParamDirection::Input || param.Direction == ParamDirection::InputOutput)) {
                throw ELogicError(QStringLiteral("%1: o parâmetro '%2' não recebeu valor.").arg(owner(), param.Name()));
            }
            bound.add(param.Value(), param.DataType);
        }
        bound.finish();
        return bound;
    }

    // The order matters: parsing rebuilds the parameter list, the master then fills its share, and
    // bind() rejects what is still unassigned. Binding earlier would refuse parameters that the
    // master supplies.
    detail::ResultPtr run() {
        ensureParsed();
        if (blank) throw ELogicError(QStringLiteral("%1: comando SQL vazio.").arg(owner()));
        applyMasterValues();
        const detail::BoundParams bound = bind();
        return SessionAccess::exec(query.GetDatabase(), prepared->text, &bound);
    }
};

Query::Query(Database& database) : database_(database), q(std::make_unique<QueryImpl>(*this)) {
    // The entry carries a plain pointer to this query, and q holds a share of it for as long as
    // the query lives.
    q->sessionEntry = std::make_shared<SessionDataSet>(SessionDataSet{this});
    SessionAccess::addDataSet(database_, q->sessionEntry);
}

// Defined here because QueryImpl is incomplete in the header, and unique_ptr needs the full type
// to delete it.
Query::~Query() = default;

// Parses on demand, so SQL must be assigned before its parameters are asked for.
Params& Query::GetParams() {
    q->ensureParsed();
    return q->params;
}

Param& Query::ParamByName(const QString& name) {
    q->ensureParsed();
    if (Param* param = q->params.FindParam(name)) return *param;
    throw ELogicError(QStringLiteral("%1: o comando não tem o parâmetro '%2'.").arg(q->owner(), name));
}

void Query::ExecSQL() {
    const detail::ResultPtr result = q->run();
    // Reached just when run() succeeds; after an exception the previous count remains.
    q->rowsAffected = queryRowsAffected(result.get());
}

int Query::RowsAffected() const { return q->rowsAffected; }

void Query::internalOpen() {
    detail::ResultPtr result = q->run();
    PGresult* r = result.get();
    // The statement has already run at this point, so a command opened by mistake has taken effect
    // when the error is raised.
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        throw ELogicError(QStringLiteral("%1: o comando não retorna linhas; use ExecSQL.").arg(q->owner()));
    }
    const int columnCount = PQnfields(r);
    auto rows = std::make_unique<QueryImpl::PgRows>();
    QueryImpl::BuiltColumns& built = q->built;
    // keepColumns is asked with the edition saved at the last building, and just when the shape
    // matches; if it refuses, the columns are built again even for an identical result.
    if (built.same(r) && impl().keepColumns(built.edition)) {
        rows->kinds = built.kinds;
    } else {
        // Stays false until every part is stored, so an exception in defineColumns cannot leave
        // half-filled data that the next opening would accept as a match.
        built.valid = false;
        std::vector<ColumnDef> columns(static_cast<size_t>(columnCount));
        rows->kinds.resize(static_cast<size_t>(columnCount));
        built.types.resize(static_cast<size_t>(columnCount));
        built.mods.resize(static_cast<size_t>(columnCount));
        built.names.clear();
        for (int c = 0; c < columnCount; ++c) {
            ColumnDef& def = columns[static_cast<size_t>(c)];
            const Oid type = PQftype(r, c);
            const char* serverName = PQfname(r, c);
            def.serverName = QString::fromUtf8(serverName);
            def.name = detail::columnName(serverName);
            def.type = detail::fieldTypeForOid(type);
            detail::columnSizeForOid(type, PQfmod(r, c), def.size, def.scale);
            rows->kinds[static_cast<size_t>(c)] = detail::valueKindForOid(type);
            built.types[static_cast<size_t>(c)] = type;
            built.mods[static_cast<size_t>(c)] = PQfmod(r, c);
            built.names.append(serverName, static_cast<qsizetype>(std::strlen(serverName) + 1));
        }
        defineColumns(columns);
        built.kinds = rows->kinds;
        built.edition = impl().columnsEdition;
        built.valid = true;
    }
    q->rowsAffected = PQntuples(r);
    rows->result = std::move(result);
    // Raw pointers are taken before rows is moved from. They stay good afterwards because the move
    // passes on the PgRows object without relocating it, but they own nothing and must not outlive
    // the row source.
    const PGresult* pgResult = rows->result.get();
    const detail::ValueKind* pgKinds = rows->kinds.data();
    setRowSource(std::move(rows));
    impl().pgResult = pgResult;
    impl().pgKinds = pgKinds;
}

// An ordinary close drops the master's claim, so the query stays closed when the master opens
// again.
void Query::internalClose() { q->closedByMaster = false; }

// Returns false when there is no refresh statement. Otherwise reads the current row again and
// stores it, throwing if the row is gone.
bool Query::internalRefreshRecord() {
    if (!UpdateObject || UpdateObject->RefreshSQL.join(QString()).trimmed().isEmpty()) return false;
    Impl& d = impl();
    const int rowIndex = d.currentRow();
    DataSetRow& row = d.rows[static_cast<size_t>(rowIndex)];
    // The values read would replace the row's pending edits, so a row with changes is refused
    // before the statement runs.
    if (row.status != UpdateStatus::Unmodified) {
        throw ELogicError(QStringLiteral("%1: RefreshRecord em registro com alteração pendente.").arg(q->owner()));
    }
    // Lines are joined with a newline so that a "--" comment ends with its own line instead of
    // swallowing the next.
    const auto prepared = detail::prepareSql(UpdateObject->RefreshSQL.join(u'\n'));
    const detail::BoundParams bound = queryBindFromDataSet(*this, *prepared, q->owner());
    const detail::ResultPtr result = SessionAccess::exec(UpdateObject->GetDatabase(), prepared->text, &bound);
    PGresult* r = result.get();
    if (PQntuples(r) == 0) {
        throw EDatabaseError(QStringLiteral("Registro não encontrado; pode ter sido excluído por outro usuário."),
                             QString(), QString::fromUtf8(prepared->text));
    }
    // Starts from the current values, so fields the refresh statement does not return keep what
    // they had.
    RowValues values = d.curValues(row);
    for (int c = 0; c < PQnfields(r); ++c) {
        // Names go through the same folding as at opening: "id" becomes "ID" and then the key
        // "id". Columns with no matching field, or whose index lies past the data fields, are
        // skipped.
        const int index = d.byName.value(detail::nameKey(detail::columnName(PQfname(r, c))), -1);
        if (index < 0 || index >= d.dataCount()) continue;
        values[static_cast<size_t>(index)] =
            PQgetisnull(r, 0, c) ? QVariant()
                                 : detail::valueFromText(detail::valueKindForOid(PQftype(r, c)), PQgetvalue(r, 0, c),
                                                         PQgetlength(r, 0, c));
    }
    // The row is written after the whole conversion, so an exception in the loop leaves its stored
    // values unreplaced. Clearing the other layers leaves the fresh values as the sole ones in the
    // overlay.
    DataSetRow::Overlay& o = d.overlay(row);
    o.read = std::move(values);
    o.db.reset();
    o.cur.reset();
    row.src = -1;
    return true;
}

void Query::SetWhereClause(const QStringList& lines) {
    const int where = detail::findMarkerLine(SQL, queryWhereMarker);
    if (where < 0) throw ELogicError(QStringLiteral("%1: o comando não tem a marca /* Clausula WHERE */.").arg(q->owner()));
    const int order = detail::findMarkerLine(SQL, queryOrderByMarker);
    const int end = order > where ? order : static_cast<int>(SQL.size());
    SQL = SQL.mid(0, where + 1) + lines + SQL.mid(end);
}

void Query::SetOrderByClause(const QStringList& lines) {
    const int order = detail::findMarkerLine(SQL, queryOrderByMarker);
    if (order < 0) throw ELogicError(QStringLiteral("%1: o comando não tem a marca /* Clausula ORDER BY */.").arg(q->owner()));
    // Everything after the marker is dropped, so no text that must survive may follow the
    // ordering.
    SQL = SQL.mid(0, order + 1) + lines;
}

QStringList Query::WhereClause() const {
    const int where = detail::findMarkerLine(SQL, queryWhereMarker);
    if (where < 0) return {};
    const int order = detail::findMarkerLine(SQL, queryOrderByMarker);
    const int end = order > where ? order : static_cast<int>(SQL.size());
    return SQL.mid(where + 1, end - where - 1);
}

QStringList Query::OrderByClause() const {
    const int order = detail::findMarkerLine(SQL, queryOrderByMarker);
    return order < 0 ? QStringList() : SQL.mid(order + 1);
}

// ---------------------------------------------------------------- UpdateSQL

UpdateSQL::UpdateSQL(Database& database) : database_(database) {}

UpdateSQL::~UpdateSQL() = default;

// Kinds other than Modify and Insert run DeleteSQL.
void UpdateSQL::Apply(DataSet& dataSet, UpdateKind kind) {
    const QStringList& lines = kind == UpdateKind::Modify   ? ModifySQL
                               : kind == UpdateKind::Insert ? InsertSQL
                                                            : DeleteSQL;
    // Reset before the early return, so a kind with an empty statement reports 0 and not the count
    // of an earlier Apply.
    rowsAffected_ = 0;
    const QString text = lines.join(u'\n');
    if (text.trimmed().isEmpty()) return;
    const auto prepared = detail::prepareSql(text);
    const QString owner = QStringLiteral("UpdateSQL de %1").arg(dataSet.Name.isEmpty() ? QStringLiteral("DataSet") : dataSet.Name);
    const detail::BoundParams bound = queryBindFromDataSet(dataSet, *prepared, owner);
    const detail::ResultPtr result = SessionAccess::exec(database_, prepared->text, &bound);
    rowsAffected_ = queryRowsAffected(result.get());
    // A change that reached no row would be lost without a word: the row was changed
    // or removed meanwhile, or the statement's key does not find it.
    const char* tag = PQcmdStatus(result.get());
    // The command tag tells what ran: "UPDATE 0" is caught below, while a statement tagged
    // "SELECT" or "CALL", such as one that invokes a routine, has no row count to judge by and
    // passes.
    const bool dml = std::strncmp(tag, "UPDATE", 6) == 0 || std::strncmp(tag, "DELETE", 6) == 0 ||
                     std::strncmp(tag, "INSERT", 6) == 0;
    if (dml && rowsAffected_ == 0) {
        throw EDatabaseError(QStringLiteral("Nenhum registro foi gravado: o registro pode ter sido alterado ou excluído "
                                            "por outro usuário."),
                             QString(), QString::fromUtf8(prepared->text));
    }
}

int UpdateSQL::RowsAffected() const { return rowsAffected_; }

}  // namespace db
