#pragma once

// Private to the data layer: how queries, update objects and routines run their
// statements on a session, and how the session tells datasets that the
// transaction in which they applied changes has ended.

#include "platform/data/Database.h"
#include "platform/data/PgValues.h"
#include "platform/data/StatementCache.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {

// Told once when the open transaction ends: committed, or rolled back (by Rollback,
// by a statement that failed inside it outside any savepoint, by a lost connection).
struct TxWatch {
    virtual ~TxWatch() = default;
    virtual void transactionEnded(bool committed) = 0;
    // A savepoint of the open transaction (and those set after it) was released, its
    // work now belonging to `parent` (0: the transaction itself), or rolled back.
    virtual void savepointEnded(quint64 savepoint, bool rolledBack, quint64 parent) = 0;
};

class DataSet;

// A dataset of the session, as CloseDataSets reaches it; owned by the dataset.
struct SessionDataSet {
    DataSet* dataSet = nullptr;
};

// What pg_proc says about a routine, read once per session and name.
struct RoutineInfo {
    bool procedure = false;
    QStringList argModes;  // per argument: i, o, b (in-out), v (variadic), t (table column)
    QStringList argTypes;  // per argument, as format_type gives it
    QStringList argNames;
    bool returnsSet = false;
    QString returnType;
};

struct SessionAccess {
    // Runs one statement; rows (TUPLES_OK) or a command result (COMMAND_OK) come back,
    // anything else raises the matching EDatabaseError.
    static detail::ResultPtr exec(Database& db, const QByteArray& sql, const detail::BoundParams* params = nullptr);

    // PQtransactionStatus of the live connection says a transaction is open (no connect).
    static bool inTransaction(const Database& db);

    // Registers a dataset to be told when the open transaction ends.
    static void watch(Database& db, const std::shared_ptr<TxWatch>& watch);

    // The innermost savepoint that a Savepoint guard holds in the open transaction, 0
    // when none. Savepoints set later have larger numbers.
    static quint64 innermostSavepoint(const Database& db);

    // Registers a dataset that runs its statements on the session, for CloseDataSets;
    // it drops out when the entry goes (the session may go first).
    static void addDataSet(Database& db, const std::shared_ptr<SessionDataSet>& entry);

    // What the session's statement cache did on its connection so far (benchmarks tell
    // names evicted before they ran again, the sign of texts that embed their values).
    static detail::StatementCache::Counters statementCache(const Database& db);

    static std::shared_ptr<const RoutineInfo> cachedRoutine(const Database& db, const QString& key);
    static void cacheRoutine(Database& db, const QString& key, std::shared_ptr<const RoutineInfo> info);
};

struct Database::Private {
    std::vector<std::weak_ptr<TxWatch>> watches;
    std::vector<std::weak_ptr<SessionDataSet>> dataSets;
    // The savepoints that Savepoint guards set in the open transaction, innermost last.
    std::vector<quint64> savepoints;
    quint64 lastSavepoint = 0;
    bool adoptedLost = false;  // an adopted handle died; only parameters can reconnect
    // The connection dropped while a transaction was open: what it wrote is gone with
    // the server process, so until Rollback every statement and Commit raise instead of
    // reconnecting into autocommit and letting later steps commit half of the work.
    bool lostInTransaction = false;
    // Changes whenever a transaction starts (see Database::TransactionNumber).
    quint64 transactionNumber = 0;
    // The notice receiver the connection had before (libpq's own, which ignores its
    // argument): less than warnings still go there, and an adopted handle gets it back
    // when it is let go.
    PQnoticeReceiver previousReceiver = nullptr;
    void receiveNotices(PGconn* conn);
    static void noticeReceiver(void* arg, const PGresult* notice);
    QHash<QString, std::shared_ptr<const RoutineInfo>> routines;
    // The prepared statements of the connection (see StatementCache.h), and their limit
    // as the parameter "STATEMENT CACHE" gave it when Params were last looked at.
    detail::StatementCache statements;
    QStringList limitParams;
    int statementLimit = detail::StatementCache::DefaultLimit;
    int statementLimitFor(const Database& db);
    // A Savepoint guard set just now: the next statement is the first of its savepoint,
    // so when it fails for a name the server lost, rolling back to it and running it
    // again changes nothing else of the transaction.
    quint64 freshSavepoint = 0;

    // The transaction is over: datasets are told, and its savepoints are gone with it.
    void transactionEnded(bool committed);
    void savepointEnded(quint64 savepoint, bool rolledBack);
    // `before`: the connection's transaction state before the statement ran.
    void afterCommand(PGconn* conn, const PGresult* result, PGTransactionStatusType before);
};

}  // namespace db
