#pragma once

// The database session ("Data_Base" and second sessions of the module's own).
//
// A session either connects by its parameter list (and then runs its after-connect
// hook) or adopts a connection that the host opened (a PGconn* handed over as an
// integer of pointer size); an adopted connection is never closed by the layer.
// Outside an explicit transaction every statement commits by itself.
//
// On every connect and every adoption the layer gives the server session a fresh
// identity (the setting "app.session_id", see SessionId), makes the client encoding
// UTF-8 and the date output ISO, and passes the server's warnings to the module's log
// (qWarning); an adopted handle gets its notice receiver back when it is let go.
// A connection that drops raises EConnectionLost from the statement that found it
// dropped. Outside a transaction the next use of a
// session that holds parameters connects again (after-connect hook included); when it
// dropped inside a transaction, the session stays in that transaction, lost: every
// statement and Commit raise EConnectionLost until Rollback, so no later step of the
// work runs in autocommit as if the first part had been stored. A session is used
// from one thread at a time.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>
#include <memory>

struct pg_conn;
using PGconn = pg_conn;

namespace db {

class Database {
public:
    explicit Database(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The name by which datasets and Find() reach this session; "Data_Base" is the
    // module's shared session. Sessions register under their name while they live.
    const QString& DatabaseName() const { return databaseName_; }

    // Connection parameters, one "NAME=value" line each. The layer reads
    // "SERVER NAME" (a database name, or a libpq conninfo when it holds '='),
    // "HOST", "PORT", "USER NAME" and "PASSWORD"; other lines are kept for callers.
    // "STATEMENT CACHE" bounds the statements prepared on the connection (256 when
    // missing, 0 for none): a statement text run a second time is prepared and runs as
    // such from then on; the least recently used beyond the bound are deallocated.
    // What is missing comes from libpq's environment (PGHOST, PGPORT, PGUSER...).
    QStringList Params;
    // Value of the parameter NAME (case-insensitive), empty when missing.
    QString ParamValue(const QString& name) const;

    // Runs after every connection that the layer opens itself (never after adopting).
    // A failure raised here fails the connect and propagates.
    std::function<void(Database&)> AfterConnect;

    // A statement as the session sends it: the text with its $n markers and each
    // bound value as sent (type oid, bytes, null flag, text or binary format).
    struct SentStatement {
        QByteArray sql;
        std::vector<unsigned int> types;
        std::vector<QByteArray> values;
        std::vector<bool> nulls;
        std::vector<int> formats;
    };
    // Sees every statement before it is sent, when set: benchmarks replay what a
    // screen ran over a bare connection to tell the layer's share from the server's.
    std::function<void(const SentStatement&)> OnStatementSent;

    // Connects by Params. No effect when already connected or holding a handle.
    // Throws EDatabaseError (SQLSTATE 08001) when the server refuses.
    void Open();
    // Closes an own connection; forgets (does not close) an adopted handle.
    void Close();
    bool Connected() const;

    // Adopts the host's open connection (a PGconn* as an integer); 0 releases it.
    // The after-connect hook does not run. The layer never closes this handle; when
    // it drops, the session forgets it and reconnects only by Params, if it has any
    // (else every use raises EConnectionLost).
    void SetHandle(std::intptr_t handle);
    std::intptr_t Handle() const;

    // The live connection, connecting by Params first when there is none.
    PGconn* Connection();

    // The login of the connection, the server's session_user (SET ROLE changes
    // current_user, never it): libpq knows it, so no statement is sent. Connects first
    // when there is no connection.
    QString SessionUser();

    // Explicit transactions. InTransaction asks the server's connection state, so a
    // transaction opened or ended by a statement ("COMMIT;" in a block) is seen too.
    // StartTransaction inside an open one is a logic error. A statement that fails
    // inside a transaction dooms it (the server's rule): Commit then rolls back and
    // raises EDatabaseError 25P02 rather than report a save that stored nothing.
    // When a transaction ends without commit (Rollback, a doomed Commit, a statement
    // "ROLLBACK", a failure inside it outside any Savepoint, a lost connection),
    // datasets that applied cached updates inside it mark those changes as not
    // applied again.
    // Rollback never raises for a lost connection (the server ended the transaction),
    // and it is the only way out of a transaction whose connection was lost; until then
    // InTransaction stays true and statements and Commit raise EConnectionLost.
    // A statement that fails inside a Savepoint of this session does not end the
    // transaction: rolling back to the savepoint leaves it usable, and only a real end
    // (Rollback, Commit, a statement that ends it, a lost connection) counts.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction();
    // Changes whenever a transaction starts on this session (StartTransaction or a
    // statement that begins one): work of several steps compares it to know that the
    // transaction it opened is still the one open, not ended and begun again meanwhile.
    quint64 TransactionNumber() const;

    // Closes every dataset whose statements run on this session (queries, with their
    // before- and after-close events), as before the session adopts another handle:
    // no dataset keeps rows read through a connection that is going away. Pending
    // cached changes are dropped, as Close drops them. A close event that raises stops
    // here and propagates; the datasets not yet reached stay open.
    void CloseDataSets();

    // The session's identity, set in the server as the setting "app.session_id"
    // whenever the layer connects or adopts a handle; scratch tables key their rows on it.
    const QString& SessionId() const { return sessionId_; }

    // The registered session of that name (case-insensitive), or nullptr.
    static Database* Find(const QString& name);

private:
    friend struct SessionAccess;  // the layer's statements and transaction bookkeeping
    friend class Savepoint;
    struct Private;

    void connectOwn();
    void initSession();
    void connectionLost(bool inTransaction);

    QString databaseName_;
    QString sessionId_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    std::unique_ptr<Private> p_;
};

// The module's shared session "Data_Base". Throws ELogicError when none exists.
Database& Data_Base();

// An undo point inside the session's open transaction, for multi-step work that must
// survive one failed step. On the plant's server a failed statement undid only
// itself; here it dooms the whole transaction unless a savepoint around it is rolled
// back.
//
//     db::Savepoint savepoint(database);
//     ... statements ...
//     savepoint.Release();        // keep the work
//
// Destroyed unreleased (an error passed through), the guard rolls back to where it
// was made and the transaction goes on. A statement failing inside it does not tell
// the datasets that the transaction ended: cached changes applied earlier in the
// transaction stay applied, since the transaction is still there to commit them.
//
// Outside a transaction the guard does nothing (Active() is false): each statement
// commits by itself, so there is nothing to go back to. Guards nest. When the
// transaction ends while a guard lives (Rollback, Commit, a lost connection), the
// guard has nothing left to do. Not copyable; lives on one thread with its session.
class Savepoint {
public:
    // Sets the savepoint when the session is in a transaction; raises the server's
    // error (EDatabaseError) when it cannot, e.g. inside a transaction already failed.
    explicit Savepoint(Database& database);
    // Rolls back to the savepoint when neither released nor rolled back; never raises.
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    // Keeps the work done since the savepoint. When a statement inside failed and was
    // not rolled back, the server refuses (EDatabaseError 25P02) and the guard stays
    // armed, so its destructor still rolls back.
    void Release();
    // Undoes the work done since the savepoint now; the transaction goes on.
    void Rollback();
    // True while the savepoint is set and neither released nor rolled back.
    bool Active() const;

private:
    Database& database_;
    quint64 id_ = 0;  // 0: nothing set
};

}  // namespace db
