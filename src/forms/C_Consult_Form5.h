#pragma once

// The newer consultation form: search, detail, print and chart buttons over a grid
// whose title click re-sorts the query behind it.

#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/C_Form5.h"
#include "src/forms/PrintForms.h"

class TF_Consult_Form5 : public TF_Single_Form5 {
public:
    explicit TF_Consult_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Consult_Form5"));

    ui::TToolButton* ToolButton1 = nullptr;
    ui::TSpeedButton* b_detalhe = nullptr;
    ui::TSpeedButton* b_grafico = nullptr;
    ui::TSpeedButton* b_imprime = nullptr;
    forms::TPrintDialog PrintDialog1;
    ui::TSpeedButton* B_Localiza = nullptr;

    // Sorts the grid of the clicked column by it, ascending; descendants bind their
    // grid's OnTitleClick here.
    virtual void CliqueTitulo(ui::TColumn* Column);
    // Leaves the focused control first, so its exit handler runs before the search.
    virtual void B_LocalizaClick(ui::TObject* Sender);
};
