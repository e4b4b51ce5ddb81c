#pragma once

// The stand-in ERP's menu of the plant's screens that the incoming-billing module
// provides beside its main window: each opened as its caller in the ERP opens it, on
// the session the host handed over (the module's layers linked into the host, as the
// tests link them, adopt the same connection). The library itself keeps its three
// exports; this menu is the host's.
//
// A new screen joins the menu by one line of the list in MenuModulo.cpp.

#include <QWidget>

#include <cstdint>

namespace host {

class MenuModulo : public QWidget {
public:
    // Adopts the host's open connection (a PGconn* as an integer) for the screens of
    // the menu; the session rows the module reads must have been written again on it.
    explicit MenuModulo(std::intptr_t conexao);
    ~MenuModulo() override;
    MenuModulo(const MenuModulo&) = delete;
    MenuModulo& operator=(const MenuModulo&) = delete;

    // Opens the entry of that title, as its button does; false when there is none.
    bool Abre(const QString& titulo);
};

}  // namespace host
