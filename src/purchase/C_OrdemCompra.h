#pragma once

// The component form of the cattle purchase-order list: the layout that the list and
// the incoming-billing main window share. A browse list with the company picker on top,
// the grid of orders, the totals panel under it and the bottom tool bar of the
// order-level actions (all four disabled here; the list enables them by situation).
// No behaviour of its own: the forms built on it bind the picker, the grid and the
// totals to their datasets.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid5.h"

class TCF_OrdemCompra : public TF_EntryGrid5 {
public:
    explicit TCF_OrdemCompra(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_OrdemCompra"));

    ui::TPanel* Panel2;
    ui::TLabel* Label1;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TToolBar* ToolBar2;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton4;
    ui::TPanel* Panel4;
    ui::TPanel* Panel1;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label5;
    ui::TLabel* Label6;
    ui::TDBText* DBText1;
    ui::TDBText* DBText2;
    ui::TDBText* DBText3;
    ui::TDBText* DBText4;
    ui::TPanel* Panel3;
    ui::TDBGrid* DBGrid1;
};
