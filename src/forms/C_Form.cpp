#include "src/forms/C_Form.h"

#include "platform/ui/Application.h"

#include "src/forms/BaseForms.h"

TF_Single_Form::TF_Single_Form(QWidget* owner, const QString& name) : TF_Global_Form(owner, name) {
    SetBorderStyle(ui::bsSizeable);
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    KeyPreview = true;
    Enter.enabled = true;
    Enter.memoKeepsEnter = false;

    PopupMenu3 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Salir"),
                                ui::ShortCut(ui::VK_ESCAPE, 0), [this](ui::TObject* s) { Sair1Click(s); });
    SetPopupMenu(PopupMenu3);
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Cerra la pantalla"), forms::Glifo::Sair, forms::OrdemSair);

    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject* s) { FormCreate(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
}

void TF_Single_Form::B_SairClick(ui::TObject* Sender) {
    // The inherited handler has already closed the form; closing again is harmless.
    TF_Global_Form::B_SairClick(Sender);
    Close();
}

void TF_Single_Form::FormCreate(ui::TObject*) { ui::ProcessMessages(); }

void TF_Single_Form::FormKeyPress(ui::TObject*, QChar&) {}

void TF_Single_Form::Sair1Click(ui::TObject*) { B_Sair->Click(); }

void TF_Single_Form::FormShow(ui::TObject*) {}

void TF_Single_Form::FormDestroy(ui::TObject*) {}
