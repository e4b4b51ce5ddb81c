#pragma once

// The component form of the day's slaughter schedule: the production line and the
// slaughter date above, the day's lots in their sequence, the two buttons that move
// the selected lot earlier or later, and the day's head totals below. No behaviour.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid5.h"

class TCF_AlteraEscalaAbate : public TF_EntryGrid5 {
public:
    explicit TCF_AlteraEscalaAbate(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_AlteraEscalaAbate"));

    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    db::Query Q_Total;
    db::DataSource DS_Total{&Q_Total};

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBLookupComboBox* DBLookupComboBox1;  // "Linha Produção"
    ui::TLabel* Label2;
    ui::TDateEdit* AdrockDateTimeEdit1;        // "Data do Abate"
    ui::TSpeedButton* SpeedButton3;            // earlier
    ui::TSpeedButton* SpeedButton1;            // later
    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel2;
    ui::TDBText* DBText1;  // "Bois"
    ui::TDBText* DBText2;  // "Vacas"
    ui::TDBText* DBText3;  // "Total de Gado"
    ui::TDBText* DBText4;  // "Total Previsto"
};
