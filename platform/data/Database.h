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
// UTF-8 and the date output ISO. A connection that drops raises EConnectionLost
// from the statement that found it dropped; the next use of a session that holds
// parameters connects again (after-connect hook included). A session is used from
// one thread at a time.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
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
    // What is missing comes from libpq's environment (PGHOST, PGPORT, PGUSER...).
    QStringList Params;
    // Value of the parameter NAME (case-insensitive), empty when missing.
    QString ParamValue(const QString& name) const;

    // Runs after every connection that the layer opens itself (never after adopting).
    // A failure raised here fails the connect and propagates.
    std::function<void(Database&)> AfterConnect;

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

    // Explicit transactions. InTransaction asks the server's connection state, so a
    // transaction opened or ended by a statement ("COMMIT;" in a block) is seen too.
    // StartTransaction inside an open one is a logic error. A statement that fails
    // inside a transaction dooms it (the server's rule): Commit then rolls back and
    // raises EDatabaseError 25P02 rather than report a save that stored nothing.
    // When a transaction ends without commit (Rollback, a doomed Commit, a statement
    // "ROLLBACK", a failure inside it, a lost connection), datasets that applied
    // cached updates inside it mark those changes as not applied again.
    // Rollback never raises for a lost connection (the server ended the transaction).
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction();

    // The session's identity, set in the server as the setting "app.session_id"
    // whenever the layer connects or adopts a handle; scratch tables key their rows on it.
    const QString& SessionId() const { return sessionId_; }

    // The registered session of that name (case-insensitive), or nullptr.
    static Database* Find(const QString& name);

private:
    friend struct SessionAccess;  // the layer's statements and transaction bookkeeping
    struct Private;

    void connectOwn();
    void initSession();
    void connectionLost();

    QString databaseName_;
    QString sessionId_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    std::unique_ptr<Private> p_;
};

// The module's shared session "Data_Base". Throws ELogicError when none exists.
Database& Data_Base();

}  // namespace db
