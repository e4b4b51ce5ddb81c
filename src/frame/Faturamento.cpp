// The module's shared library: the three routines the host calls, with C linkage.
// Nothing else is exported (the library is built with hidden visibility and a version
// script that keeps only these names).
//
// The host calls them on its user-interface thread in this order: DBSync once, then
// Ex_F_Faturamento any number of times, then LibExit before it unloads the library.
// The host is built with another toolchain: no exception leaves these routines. A
// failure inside a call is shown in the error window (on standard error when the
// process has no application object) and the call returns.

#include <cstdint>

#include "src/frame/U_Biblioteca.h"

#define FATURAMENTO_EXPORT extern "C" __attribute__((visibility("default")))

// Adopts the host's open database connection (a PGconn* as an integer) and its
// session parameters and language. The first and third arguments are not used.
FATURAMENTO_EXPORT void DBSync(std::int32_t, std::intptr_t handle, std::int32_t) noexcept
{
    faturamento::Fronteira("DBSync", [handle] { faturamento::DBSync(handle); });
}

// Opens the incoming-billing main window; nonzero `modal` waits until it is closed
// (after checking the server's clock against the workstation's). The first argument
// is not used.
FATURAMENTO_EXPORT void Ex_F_Faturamento(std::int32_t, std::uint8_t modal) noexcept
{
    faturamento::Fronteira("Ex_F_Faturamento", [modal] { faturamento::Ex_F_Faturamento(modal != 0); });
}

// Frees the module's shared objects before the host unloads the library.
FATURAMENTO_EXPORT void LibExit() noexcept
{
    faturamento::Fronteira("LibExit", [] { faturamento::LibExit(); });
}

// Runs when the library is unloaded, before the static objects of the layers linked
// into it go away: what is left with the application object (windows left open, the
// report search dialog) goes now, while its code is still mapped. The layers' own
// helpers that hang on the application (the forms' key filter) are statics of this
// library and leave with it.
__attribute__((destructor)) static void faturamentoDescarga() noexcept
{
    // No window at unload: a failure goes to standard error.
    faturamento::Fronteira("descarga", [] { faturamento::FinalizaModulo(); }, false);
}
