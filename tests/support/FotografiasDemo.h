// What every picture program of the demo plant shares: the connection the host would
// hand to the module, and saving a window as a PNG file after checking its layout.
// Header-only, so each picture program keeps linking only the subsystem it photographs.
//
// Every window a picture program saves is also the layout check's: its breaches (a
// caption cut, controls on one another, a grid without rows) are written on standard
// error and make the program fail. CTest runs each picture program on a clone of the
// demo plant (orbex_add_layout_check in tests/CMakeLists.txt), so a new window joins
// the check by the line that saves its picture.
#pragma once

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QWidget>

#include <libpq-fe.h>

#include "platform/ui/Application.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screenshot.h"

namespace fotografias {

using Conexao = std::unique_ptr<PGconn, decltype(&PQfinish)>;

inline bool executa(PGconn* conexao, const char* sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> resultado(PQexec(conexao, sql), &PQclear);
    const auto status = PQresultStatus(resultado.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return true;
    std::fprintf(stderr, "%s", PQerrorMessage(conexao));
    return false;
}

// Logs in to the database as the plant's user "operador" (PGHOST and PGPORT from
// scripts/pg.sh env) with the application role and company 1, as the host does; a
// null connection after telling why on standard error.
inline Conexao conectaComoHost(const char* banco) {
    const QByteArray conninfo = QByteArrayLiteral("user=operador dbname=") + QByteArray(banco);
    Conexao host(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(host.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(host.get()));
        return Conexao(nullptr, &PQfinish);
    }
    if (!executa(host.get(), "SET ROLE orbex_user") || !executa(host.get(), "call orbex.set_nls_parameters()") ||
        !executa(host.get(), "call orbex.pkg_orbex__set_empresa(1)"))
        return Conexao(nullptr, &PQfinish);
    return host;
}

// Activates the window, lets it paint and writes it into the folder; prints the file's
// path, or why it could not be written; then checks the window's layout as painted
// and writes each breach, named by the picture. False on either failure.
inline bool salva(QWidget& janela, const QDir& pasta, const QString& nome) {
    const QString arquivo = pasta.filePath(nome);
    QApplication::setActiveWindow(&janela);
    ui::ProcessMessages();
    if (!ui::SaveScreenshot(janela, arquivo)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(arquivo));
        return false;
    }
    std::printf("%s\n", qPrintable(arquivo));
    const auto falhas = ui::LayoutBreaches(janela);
    for (const ui::LayoutBreach& falha : falhas)
        std::fprintf(stderr, "layout %s: %s\n", qPrintable(nome), qPrintable(ui::Describe(falha)));
    return falhas.empty();
}

}  // namespace fotografias
