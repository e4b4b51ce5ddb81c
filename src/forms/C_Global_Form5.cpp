#include "src/forms/C_Global_Form5.h"

#include "src/forms/BaseForms.h"

TF_Global_Form5::TF_Global_Form5(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poScreenCenter);
    SetClientSize(480, 300);

    const forms::BarraFerramentas barra = forms::CriaBarraFerramentas(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;

    // A thin strip under the tool bar keeps the form's own controls off its line.
    Panel_Separator_1 = new ui::TPanel(this, QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->SetAlign(ui::alTop);
    Panel_Separator_1->SetTop(Panel_ToolBar->Height());
    Panel_Separator_1->SetHeight(4);
    Panel_Separator_1->SetBevelOuter(ui::bvNone);
    Panel_Separator_1->SetCaption({});
}
