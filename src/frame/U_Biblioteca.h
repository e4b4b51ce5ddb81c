#pragma once

// The life of the module inside the host: start-up, the three calls the host makes
// (exported by Faturamento.cpp with C linkage) and the unload.
//
//   start-up   the global search dialogs, the error window and the data module;
//   DBSync     closes the session's datasets and connection, adopts the host's open
//              connection, rebuilds the session's parameter list from the "*BDE*"
//              rows the host left in orbex.orbex_session (and deletes them), switches
//              the language, installs the error window;
//   Ex_F_Faturamento  opens the incoming-billing main window, modal after the clock
//              check, or not modal;
//   LibExit    frees what the start-up created, except the report search dialog.
//
// Everything runs on the host's user-interface thread.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace db {
class Database;
}

namespace faturamento {

// Creates the shared objects, once. Widgets need the application object: when the
// host has none, DBSync creates one first (and it is destroyed at unload).
//
// The exports run it on their first call rather than while the library is being
// loaded: during loading the layers linked into the library are initialised in link
// order, after this unit, so nothing may be created before the loader is done.
void InicializaModulo();

void DBSync(std::intptr_t handle);
void Ex_F_Faturamento(bool modal);
void LibExit();

// The edge of the host's calls: the host is built with another toolchain, so a C++
// exception that left the library would end the plant's program. Runs `corpo`; a
// failure rolls back what it left open and reaches the error window (or a plain
// message before the window exists), or, when the process has no application
// object or `comJanela` is false (at unload), standard error with `rotina`'s name.
// The silent abort is not reported. Never raises.
void Fronteira(const char* rotina, const std::function<void()>& corpo, bool comJanela = true) noexcept;

// At unload: frees what is left with the application object (the report search dialog,
// main windows left open) and the application object when the module created it.
void FinalizaModulo();

// The connection parameters the host left for the module: the rows of
// orbex.orbex_session named "*BDE*..." in N_VALUE order, each as "NAME=value" with
// every "*BDE*" taken out of the name, joined with line feeds; the rows are deleted.
// The session table shows each connection only the rows it wrote itself, so
// `database` must be on the host's own connection (the adopted handle).
// The text may hold a password: it is kept only in the session's parameter list,
// which reconnecting and the webhook connection need, and never logged or shown.
QString LeParametrosSessaoBDE(db::Database& database);

// The language number of a parameter list: "LANGUAGE" as an integer, 1 when missing
// or not a number.
int IdiomaDosParametros(const QStringList& parametros);

// True when the server's and the workstation's clocks differ by at most 0.125 day
// (three hours, compared as wall-clock times).
bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& estacao);

// The workstation's clock; tests fix it. An empty function restores the real clock.
void setRelogioEstacao(std::function<QDateTime()> relogio);

}  // namespace faturamento
