#pragma once

// The database session ("Data_Base" and second sessions of the module's own).
//
// A session either connects by its parameter list (and then runs its after-connect
// hook) or adopts a connection that the host opened (a PGconn* handed over as an
// integer of pointer size); an adopted connection is never closed by the layer.
// Outside an explicit transaction every statement commits by itself.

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
    QStringList Params;
    // Value of the parameter NAME (case-insensitive), empty when missing.
    QString ParamValue(const QString& name) const;

    // Runs after every connection that the layer opens itself (never after adopting).
    // A failure raised here fails the connect and propagates.
    std::function<void(Database&)> AfterConnect;

    // Connects by Params. No effect when already connected or holding a handle.
    // Throws EDatabaseError when the server refuses.
    void Open();
    // Closes an own connection; forgets (does not close) an adopted handle.
    void Close();
    bool Connected() const;

    // Adopts the host's open connection (a PGconn* as an integer); 0 releases it.
    // The after-connect hook does not run. The layer never closes this handle.
    void SetHandle(std::intptr_t handle);
    std::intptr_t Handle() const;

    // The live connection, connecting by Params first when there is none.
    PGconn* Connection();

    // Explicit transactions. InTransaction asks the server's connection state, so a
    // transaction opened or ended by a statement ("COMMIT;" in a block) is seen too.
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

    QString databaseName_;
    QString sessionId_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
};

// The module's shared session "Data_Base". Throws ELogicError when none exists.
Database& Data_Base();

}  // namespace db
