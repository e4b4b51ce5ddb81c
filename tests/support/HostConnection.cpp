#include "tests/support/HostConnection.h"

#include <stdexcept>

#include "tests/support/TestDatabase.h"

namespace testsupport {

void hostExec(PGconn* conn, const char* sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn, sql), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conn));
}

PgConn conectaComoHost(const TestDatabase& base, const QString& login, int empresa) {
    const QByteArray conninfo = base.libpqConnInfo(login);
    PgConn conn(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
    hostExec(conn.get(), "SET ROLE orbex_user");
    hostExec(conn.get(), "call orbex.set_nls_parameters()");
    const QByteArray empresaSql = QByteArrayLiteral("call orbex.pkg_orbex__set_empresa(") + QByteArray::number(empresa) + ')';
    hostExec(conn.get(), empresaSql.constData());
    return conn;
}

}  // namespace testsupport
