#include "src/forms/C_Global_Form.h"

#include "src/forms/BaseForms.h"

TF_Global_Form::TF_Global_Form(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poScreenCenter);
    SetClientSize(480, 300);

    const forms::BarraFerramentas barra = forms::CriaBarraFerramentas(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;
}

void TF_Global_Form::B_SairClick(ui::TObject*) { Close(); }
