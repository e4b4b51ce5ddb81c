#pragma once

// Statements on a session: Query (rows and commands), UpdateSQL (the update object of
// cached updates) and StoredProc (database routines with in, out and in-out arguments).
//
// SQL text is kept as lines, as the screens write it. Before sending, the layer
//  - turns ":name" into positional parameters (never inside '...' literals, "..."
//    names, -- or /* */ comments, nor the "::" of a cast or ":=" of an assignment);
//  - gives an alias to a sub-query in FROM that has none (the plant's server allows it);
// and binds every value. Rows are read in one result (a listing is never one query
// per row) and converted to values on demand.
//
// Binding: integers go as int8, doubles as numeric (shortest exact text), dates as
// date, date-times as timestamp, booleans as bool, QByteArray as bytea; text goes
// untyped, so the server converts it where the statement needs another type, as the
// plant's server does. An empty text and an invalid date are NULL; a NULL carries
// the parameter's DataType when set.

#include "platform/data/DataSet.h"
#include "platform/data/Params.h"

#include <QString>
#include <QStringList>

namespace db {

class Database;

class Query : public DataSet {
public:
    explicit Query(Database& database);
    ~Query() override;

    Database& GetDatabase() const { return database_; }

    // The statement's lines. Changing them closes nothing by itself; parameters are
    // parsed again at the next use, keeping the values of names that remain.
    QStringList SQL;
    QString SQLText() const { return SQL.join(QLatin1Char('\n')); }

    Params& GetParams();
    Param& ParamByName(const QString& name);  // ELogicError when the text has no such parameter

    // Master/detail: parameters named like a field of the master's dataset take that
    // field's value, and the detail reopens whenever those values change (the master
    // scrolled, was refreshed or posted a new key). The detail closes when the master
    // closes and opens again when the master opens.
    DataSource* MasterSource = nullptr;  // not owned

    // Runs one statement that returns no rows (or whose rows are ignored). Open of a
    // statement that returns no rows raises ELogicError (after running it).
    // Parameters never given a value raise ELogicError naming them, before anything runs.
    void ExecSQL();
    int RowsAffected() const;

    // Rewritable statements: the lines after the marker "/* Clausula WHERE */" (up to the
    // marker "/* Clausula ORDER BY */" or the end) and after "/* Clausula ORDER BY */"
    // are replaced. ELogicError when the statement has no such marker.
    void SetWhereClause(const QStringList& lines);
    void SetOrderByClause(const QStringList& lines);
    QStringList WhereClause() const;
    QStringList OrderByClause() const;

protected:
    void internalOpen() override;
    void internalClose() override;
    bool internalRefreshRecord() override;

private:
    struct QueryImpl;
    Database& database_;
    std::unique_ptr<QueryImpl> q;
};

// The update object of a dataset with cached updates. Its statements name the new
// values ":FIELD" and the values as read ":OLD_FIELD" (field names, case-insensitive).
class UpdateSQL {
public:
    explicit UpdateSQL(Database& database);
    ~UpdateSQL();

    QStringList ModifySQL;
    QStringList InsertSQL;
    QStringList DeleteSQL;
    // Optional: reads one row again (":FIELD" / ":OLD_FIELD" as above) for RefreshRecord.
    QStringList RefreshSQL;

    // Runs the statement of that kind for the dataset's current row. A statement that
    // is empty does nothing. An UPDATE, DELETE or INSERT that reaches no row raises
    // EDatabaseError: the row was changed or removed meanwhile, and the change would
    // otherwise be lost without a word.
    void Apply(DataSet& dataSet, UpdateKind kind);
    // Rows the last Apply changed.
    int RowsAffected() const;

    Database& GetDatabase() const { return database_; }

private:
    Database& database_;
    int rowsAffected_ = 0;
};

// A database routine ("schema.pkg__routine" of the stand-in database; the plant's
// "SCHEMA.PKG.ROUTINE" is read as that), called with bound arguments. Parameters are
// declared in the routine's order; Output and InputOutput ones receive the routine's
// results, a Result parameter the function's value. A routine without
// Output/InputOutput parameters that is a procedure runs with CALL.
// The routine's argument modes and types are read from pg_proc once per session and
// name; each argument is cast to its declared type, so an integer value reaches an
// integer or numeric argument alike. When every parameter's name is an argument's
// name they pair by name, else by position. An unknown routine raises EDatabaseError
// 42883.
class StoredProc {
public:
    StoredProc(Database& database, const QString& routineName);
    ~StoredProc();

    QString RoutineName;
    Params& GetParams() { return params_; }
    Param& ParamByName(const QString& name) { return params_.ParamByName(name); }
    Param& AddParam(const QString& name, ParamDirection direction = ParamDirection::Input) {
        return params_.Add(name, direction);
    }
    void ExecProc();

private:
    Database& database_;
    Params params_;
};

}  // namespace db
