/*
 * Builds a fixed-border dialog with an OK and a Cancela button on a tool strip, where both clicks
 * simply close the form. The clicks go through virtual methods, so a descendant can add its own
 * work to either one.
 */
#include "src/forms/C_Filter.h"

#include "src/forms/BaseForms.h"

TFilter::TFilter(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("Filter"));
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poScreenCenter);
    SetClientSize(400, 240);
    KeyPreview = true;
    Enter.enabled = true;
    // Inside a memo, Enter keeps its own meaning instead of moving to the next control.
    Enter.memoKeepsEnter = true;

    forms::BarraFerramentas barra;
    forms::CriaPainelBarra(*this, barra);
    forms::CriaTopoBarra(barra);
    forms::CriaToolBar(barra);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), {}, forms::Glifo::OK, 0);
    B_Cancela = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {},
                                      forms::Glifo::Cancela, 0);
    forms::CriaBevelBarra(barra);
    Bevel_Panel = barra.Bevel_Panel;

    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](ui::TObject* s, QChar& k) { FormKeyPress(s, k); };
}

// No modal result is set here, so an override has to record the choice before calling this.
void TFilter::B_OKClick(ui::TObject*) { Close(); }

void TFilter::B_CancelaClick(ui::TObject*) { Close(); }

void TFilter::FormKeyPress(ui::TObject*, QChar&) {}
