#pragma once

// A fresh database per test, cloned from a template that the CTest fixture
// db_templates builds from db/ once per run (scripts/build-test-templates.sh):
// Template::Base is the stand-in plant with its reference rows, Template::Demo adds
// the demo plant. The clone is dropped when the object dies.
//
// The server is the project's own (scripts/pg.sh); PGHOST/PGPORT come from the
// environment or, when unset, from `scripts/pg.sh env`. Fixture work (exec, scalar,
// insert) runs as the superuser on a connection of its own; the module's session
// (openSession) logs in as the plant's user "operador" and enables the application
// role, as the module does after connecting.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

struct pg_conn;

namespace db {
class Database;
}

namespace testsupport {

class TestDatabase {
public:
    enum class Template { Base, Demo };

    explicit TestDatabase(Template which = Template::Base);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // "t_<pid>_<counter>".
    const QString& name() const { return name_; }

    // Parameter lines for db::Database::Params ("SERVER NAME=...", "USER NAME=...", host and port).
    QStringList connectionParams(const QString& user = QStringLiteral("operador")) const;
    // The same as a libpq connection string, for a bare connection beside the module's
    // (a host's own connection, a second workstation, a benchmark's baseline).
    QByteArray libpqConnInfo(const QString& user = QStringLiteral("operador")) const;

    // Runs SQL (one or more statements) as the superuser; throws std::runtime_error on failure.
    void exec(const QString& sql) const;
    // First column of the first row as the superuser, typed by the column (integers
    // qlonglong, numeric and floats double, date QDate, timestamp QDateTime, bool,
    // text QString); a null QVariant for NULL or no row.
    QVariant scalar(const QString& sql) const;
    // Two workstations racing: waits (polling, at most `timeoutMs`) until a session of
    // this database waits for a lock that another holds; false when none did. A second
    // workstation's commit, made after this, is known to reach the waiting one's lock.
    bool waitForLockWait(int timeoutMs = 10000) const;
    // One fixture row, values bound: insert("orbex.t", {{"CODIGO", 1}, {"NOME", "x"}}).
    void insert(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> columns) const;

    // Configures on this database the link `link` to the database `far` of the same
    // server (orbex.configura_link_banco over the far `schemas`), the far session
    // logging in as the plant's user "operador" with its password of the cluster's
    // password file. With `writable` the application role may also write the far
    // tables (a link configured for writing).
    void linkTo(const TestDatabase& far, const QString& link, const QStringList& schemas, bool writable = false) const;

    // A session on this database as `user`, registered under `name`, opened; its
    // after-connect hook enables the role orbex_user.
    std::unique_ptr<db::Database> openSession(const QString& name = QStringLiteral("Data_Base"),
                                              const QString& user = QStringLiteral("operador")) const;

private:
    QString name_;
    pg_conn* super_ = nullptr;
};

}  // namespace testsupport
