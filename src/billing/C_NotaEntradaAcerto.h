#pragma once

// The component form of the settlement data behind an incoming invoice: header texts,
// the page of the settlement's order, farm, values, producer invoices and ICMS-credit
// statement, and the page of its slaughter batches. No behaviour.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_NotaEntradaAcerto : public TF_DetailGrid5 {
public:
    explicit TCF_NotaEntradaAcerto(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_NotaEntradaAcerto"));

    ui::TPanel* Panel1;
    ui::TDBText* DBText1;
    ui::TDBText* DBText2;
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;
    ui::TDBEdit* DBEdit29;
    ui::TSpeedButton* SpeedButton27;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* SpeedButton28;
    ui::TDBText* DBText3;
    ui::TDBEdit* DBEdit32;
    ui::TDBEdit* DBEdit33;
    ui::TLabel* Label40;
    ui::TDBEdit* DBEdit36;
    ui::TDBEdit* DBEdit37;
    ui::TDBEdit* DBEdit38;
    ui::TDBEdit* DBEdit39;
    ui::TSpeedButton* SpeedButton29;
    ui::TSpeedButton* SpeedButton1;
    ui::TLabel* Label44;
    ui::TDBEdit* DBEdit40;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit2;
    ui::TGroupBox* GroupBox1;
    ui::TDBDateEdit* DBDateEdit1;
    ui::TDBEdit* DBEdit3;
    ui::TDBEdit* DBEdit4;
    ui::TTabSheet* TabSheet2;
    ui::TDBGrid* DBGrid6;
    ui::TSpeedButton* SpeedButton31;
    ui::TSpeedButton* SpeedButton30;

    // Every data-aware control of the settlement row, on its owner's source.
    void LigaFonte(db::DataSource* fonte);
};
