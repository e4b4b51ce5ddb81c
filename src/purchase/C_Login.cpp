#include "src/purchase/C_Login.h"

#include <QApplication>
#include <QStyle>

TCF_Login::TCF_Login(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("Login"));
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientSize(330, 150);

    Panel_ToolBar = new ui::TPanel(this, QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetBounds(0, 112, 330, 38);
    Panel_ToolBar->SetAlign(ui::alBottom);
    Panel_ToolBar->SetCaption({});
    ToolBar1 = new ui::TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    ToolBar1->SetBounds(150, 3, 176, 32);
    ToolBar1->SetButtonHeight(30);
    ToolBar1->SetButtonWidth(86);
    B_Ok = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Ok"));
    B_Ok->SetBounds(0, 0, 86, 30);
    B_Ok->SetCaption(QStringLiteral("&OK"));
    B_Ok->SetFlat(true);
    B_Ok->SetFontStyle(ui::fsBold);
    B_Cancel = new ui::TSpeedButton(ToolBar1, QStringLiteral("B_Cancel"));
    B_Cancel->SetBounds(88, 0, 86, 30);
    B_Cancel->SetCaption(QStringLiteral("&Cancel"));
    B_Cancel->SetFlat(true);
    B_Cancel->SetFontStyle(ui::fsBold);

    Image1 = new ui::TImage(this, QStringLiteral("Image1"));
    Image1->SetBounds(12, 14, 40, 40);
    Image1->SetPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Image1->SetCenter(true);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(64, 10, 250, 13);
    Label1->SetCaption(QStringLiteral("Digite o nome e a Senha do Usuário"));
    Label1->SetFontStyle(ui::fsBold);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetBounds(64, 40, 50, 13);
    Label2->SetCaption(QStringLiteral("Usuário"));
    Edit1 = new ui::TEdit(this, QStringLiteral("Edit1"));
    Edit1->SetBounds(120, 36, 190, 21);
    Label2->SetFocusControl(Edit1);
    Label3 = new ui::TLabel(this, QStringLiteral("Label3"));
    Label3->SetBounds(64, 72, 50, 13);
    Label3->SetCaption(QStringLiteral("Senha"));
    Edit2 = new ui::TEdit(this, QStringLiteral("Edit2"));
    Edit2->SetBounds(120, 68, 190, 21);
    Edit2->SetPasswordChar(QLatin1Char('*'));
    Label3->SetFocusControl(Edit2);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Ok1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Ok1"));
    Ok1->SetCaption(QStringLiteral("&Ok"));
    Ok1->SetShortCut(ui::ShortCut(ui::VK_RETURN, 0));
    Cancel1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Cancel1"));
    Cancel1->SetCaption(QStringLiteral("&Cancel"));
    Cancel1->SetShortCut(ui::ShortCut(ui::VK_ESCAPE, 0));
    SetPopupMenu(PopupMenu1);
}
