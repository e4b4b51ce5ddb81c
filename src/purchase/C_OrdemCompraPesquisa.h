#pragma once

// The component form of the purchase-order search panels: a stay-on-top tool window
// with the search button and three pages of criteria (the order, its advisor and farmer
// and the species; the period and which of the order's dates it applies to; the order
// situations). No behaviour of its own beyond running the search button from the F9
// item and closing from Esc: each search panel built on it binds the criteria to its
// list's queries.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Pesquisa5.h"

class TCF_OrdemCompraPesquisa : public TF_Pesquisa5 {
public:
    explicit TCF_OrdemCompraPesquisa(QWidget* owner = nullptr,
                                     const QString& name = QStringLiteral("CF_OrdemCompraPesquisa"));

    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* SpeedButton1;
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;
    ui::TLabel* Label1;
    ui::TNumEdit* NumEdit6;
    ui::TLabel* Label2;
    ui::TNumEdit* NumEdit4;
    ui::TSpeedButton* SpeedButton2;
    ui::TLabel* Label6;
    ui::TLabel* Label3;
    ui::TNumEdit* NumEdit5;
    ui::TSpeedButton* SpeedButton3;
    ui::TLabel* Label7;
    ui::TLabel* Label5;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TTabSheet* TabSheet2;
    ui::TRadioGroup* RadioGroup1;
    ui::TCheckBox* CheckBox7;
    ui::TLabel* Label4;
    ui::TDateEdit* AdrockDateTimeEdit1;
    ui::TLabel* Label8;
    ui::TDateEdit* AdrockDateTimeEdit2;
    ui::TTabSheet* TabSheet3;
    ui::TCheckBox* CheckBox1;
    ui::TCheckBox* CheckBox2;
    ui::TCheckBox* CheckBox3;
    ui::TCheckBox* CheckBox4;
    ui::TCheckBox* CheckBox5;
    ui::TCheckBox* CheckBox6;
};
