#pragma once

// The visual base of the settlement's financial documents: the issuer of a promissory
// note and the kind of document, over the report-parameter base. The windows on it
// bind the kinds' handlers and the issuer's search and exit.

#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Print_Form5.h"

class TCF_RFaturamentoEntrada : public TF_Print_Form5 {
public:
    explicit TCF_RFaturamentoEntrada(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_RFaturamentoEntrada"));

    ui::TGroupBox* GroupBox1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TNumEdit* NumEdit1 = nullptr;
    ui::TSpeedButton* SpeedButton2 = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TGroupBox* GroupBox2 = nullptr;
    ui::TRadioButton* RadioButton1 = nullptr;
    ui::TRadioButton* RadioButton2 = nullptr;
    ui::TRadioButton* RadioButton3 = nullptr;
    ui::TCheckBox* cbContrato = nullptr;
};
