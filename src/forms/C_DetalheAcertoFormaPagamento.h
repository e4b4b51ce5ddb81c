#pragma once

// The component form of the settlement's payment-line editors: payment term with its
// search and description, due date, title species, percentage, value and budget item
// with its search and description. No behaviour; the editors bind it to their host's
// payment lines.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5 {
public:
    explicit TCF_DetalheAcertoFormaPagamento(QWidget* owner = nullptr,
                                             const QString& name = QStringLiteral("CF_DetalheAcertoFormaPagamento"));

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* SpeedButton12;
    ui::TDBText* DBText1;
    ui::TLabel* Label4;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;
    ui::TLabel* Label2;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TLabel* Label7;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit4;
    ui::TLabel* Label6;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* SpeedButton1;
    ui::TDBText* DBText2;

    // Every data-aware control bound to a field of the line, on one source.
    void LigaFonte(db::DataSource* fonte);
};
