#pragma once

// The component form of the incoming invoice list: the company chooser and the four
// list modes on top, the cancel button, and the grid of invoices. No behaviour.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid5.h"

class TCF_NotaEntrada : public TF_EntryGrid5 {
public:
    explicit TCF_NotaEntrada(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_NotaEntrada"));

    ui::TPanel* Panel2;
    ui::TLabel* Label1;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TRadioButton* RadioButton1;
    ui::TRadioButton* RadioButton2;
    ui::TRadioButton* RadioButton3;
    ui::TRadioButton* RbDenegadas;
    ui::TSpeedButton* SpeedButton2;
    ui::TPanel* Panel3;
    ui::TDBGrid* DBGrid1;
};
