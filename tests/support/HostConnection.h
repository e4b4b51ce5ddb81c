#pragma once

// The host's own libpq connection, opened as the host opens it before handing it to
// the module with DBSync: the plant's login, the application role, the session's
// language settings and the company. The tests keep it beside the module's session
// (the module works on it after DBSync) and write on it what a host would write.

#include <QString>

#include <memory>

#include <libpq-fe.h>

namespace testsupport {

class TestDatabase;

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// Runs one statement on the connection; throws std::runtime_error with the server's
// message when it fails.
void hostExec(PGconn* conn, const char* sql);

// Logs in to `base` as `login`, enables the role orbex_user, sets the session's
// language settings and `empresa` as the session's company; throws on failure.
PgConn conectaComoHost(const TestDatabase& base, const QString& login = QStringLiteral("operador"), int empresa = 1);

}  // namespace testsupport
