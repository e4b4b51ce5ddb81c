#pragma once

// The password of a plant login of the test server, from the cluster's password file
// (PGPASSFILE, exported by scripts/pg.sh env); empty when the login has none there.
// The server checks the plant logins' passwords; tests that build a session by hand
// or type a password in a dialog read it here.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace testsupport {

inline QString senhaDoLogin(const QString& usuario) {
    QFile arquivo(qEnvironmentVariable("PGPASSFILE"));
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    QTextStream linhas(&arquivo);
    while (!linhas.atEnd()) {
        const QStringList partes = linhas.readLine().split(QLatin1Char(':'));
        if (partes.size() == 5 && partes[3] == usuario) return partes[4];
    }
    return {};
}

}  // namespace testsupport
