/*
 * Keeps the point-of-sale session in one global object, which ConexaoPDV replaces when the shared
 * parameters differ and opens before handing it out.
 */
#include "src/edoc/pdv/U_Global_Library.h"

#include "src/frame/U_Conexao.h"

TGlobal_Library* Global_Library = nullptr;

TGlobal_Library::TGlobal_Library(db::Database& compartilhada) : origem(compartilhada.Params) {
    AbreSegundaSessao(compartilhada, DBXConnection);
}

db::Database& ConexaoPDV(db::Database& compartilhada) {
    if (Global_Library != nullptr && Global_Library->origem != compartilhada.Params) LiberaGlobalLibrary();
    if (Global_Library == nullptr) Global_Library = new TGlobal_Library(compartilhada);
    Global_Library->DBXConnection.Open();
    return Global_Library->DBXConnection;
}

void LiberaGlobalLibrary() {
    delete Global_Library;
    // Null again, so the next ConexaoPDV builds a new session.
    Global_Library = nullptr;
}
