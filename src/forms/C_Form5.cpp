#include "src/forms/C_Form5.h"

#include "platform/ui/Application.h"

#include "src/forms/BaseForms.h"

TF_Single_Form5::TF_Single_Form5(QWidget* owner, const QString& name) : TF_Global_Form5(owner, name) {
    SetBorderStyle(ui::bsSizeable);
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    KeyPreview = true;
    Enter.enabled = true;
    Enter.memoKeepsEnter = true;

    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fechar a tela"), forms::Glifo::Sair, forms::OrdemSair);
    PopupMenu3 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                ui::ShortCut(ui::VK_ESCAPE, 0), [this](ui::TObject* s) { Sair1Click(s); });
    SetPopupMenu(PopupMenu3);

    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
}

void TF_Single_Form5::B_SairClick(ui::TObject*) { Close(); }

void TF_Single_Form5::FormCreate(ui::TObject*) { ui::ProcessMessages(); }

void TF_Single_Form5::FormKeyPress(ui::TObject*, QChar&) {}

void TF_Single_Form5::Sair1Click(ui::TObject*) { B_Sair->Click(); }

void TF_Single_Form5::FormShow(ui::TObject*) {}

void TF_Single_Form5::FormDestroy(ui::TObject*) {}
