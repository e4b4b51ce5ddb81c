#pragma once

// The base of the search panels that stay on top: a tool window without border icons
// whose menu carries Esc (Sair1) and F9 (Localizar1) for the descendant to bind.

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

class TF_Pesquisa5 : public ui::TForm {
public:
    explicit TF_Pesquisa5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Pesquisa5"));

    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TMenuItem* Localizar1 = nullptr;
};
