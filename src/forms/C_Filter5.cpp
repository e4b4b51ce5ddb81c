/*
 * Builds an OK and Cancela dialog that reports the choice through its modal result: SpeedButton2
 * gives mrOk and SpeedButton1 gives mrCancel. Both handlers are virtual, so a descendant can check
 * its input before the result is set.
 */
#include "src/forms/C_Filter5.h"

#include "src/forms/BaseForms.h"

TFilter5::TFilter5(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("Filter5"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(400, 240);
    KeyPreview = true;
    Enter.enabled = true;
    Enter.memoKeepsEnter = false;
    Enter.ignoreFocusFailure = true;

    forms::BarraFerramentas barra;
    forms::CriaPainelBarra(*this, barra);
    forms::CriaBevelBarra(barra);
    forms::CriaTopoBarra(barra);
    forms::CriaToolBar(barra);
    Panel_ToolBar = barra.Panel_ToolBar;
    Bevel_Panel = barra.Bevel_Panel;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    SpeedButton2 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), {},
                                         forms::Glifo::OK, 0);
    SpeedButton1 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), {},
                                         forms::Glifo::Cancela, 0);

    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
}

// The active control is released before the result is set, so what it does on losing focus happens
// first. An override that wants to keep the dialog open must return without calling this.
void TFilter5::SpeedButton2Click(ui::TObject*) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click(ui::TObject*) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrCancel);
}

void TFilter5::FormKeyPress(ui::TObject*, QChar&) {}
