#include "src/forms/C_Pesquisa5.h"

#include "src/forms/BaseForms.h"

TF_Pesquisa5::TF_Pesquisa5(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetBorderStyle(ui::bsToolWindow);
    SetBorderIcons(0);
    SetFormStyle(ui::fsStayOnTop);
    SetPosition(ui::poScreenCenter);
    SetClientSize(420, 300);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Sair1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                ui::ShortCut(ui::VK_ESCAPE, 0), {});
    Localizar1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Localizar1"), QStringLiteral("&Localizar"),
                                     ui::ShortCut(ui::VK_F9, 0), {});
    SetPopupMenu(PopupMenu1);
}
