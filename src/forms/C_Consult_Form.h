#pragma once

// The older consultation form: detail and print buttons, chart and legend hidden.

#include "platform/ui/ExtCtrls.h"

#include "src/forms/C_Form.h"
#include "src/forms/PrintForms.h"

class TF_Consult_Form : public TF_Single_Form {
public:
    explicit TF_Consult_Form(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Consult_Form"));

    forms::TPrintDialog PrintDialog1;
    ui::TSpeedButton* b_grafico = nullptr;
    ui::TSpeedButton* b_imprime = nullptr;
    ui::TSpeedButton* b_detalhe = nullptr;
    ui::TSpeedButton* b_legenda = nullptr;
    ui::TToolButton* ToolButton1 = nullptr;
};
