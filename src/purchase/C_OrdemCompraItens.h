#pragma once

// The component form of one item of a cattle purchase order: breed, species, head
// count, average weight, unit price with the purchase unit, payment form, the broker's
// commission rate and the justification of an item added to an approved order.
// No behaviour.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_OrdemCompraItens : public TF_DetailGrid5 {
public:
    explicit TCF_OrdemCompraItens(QWidget* owner = nullptr, const QString& name = QStringLiteral("CF_OrdemCompraItens"));

    ui::TPanel* Panel1;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit5;
    ui::TSpeedButton* b_raca;
    ui::TDBText* DBTextRaca;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* SpeedButton12;
    ui::TDBText* DBTextEspecie;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit4;
    ui::TLabel* lblUnidade;
    ui::TDBRadioGroup* rdgFormaPagamento;
    ui::TLabel* lblComissao;
    ui::TDBEdit* DBEdit6;
    ui::TLabel* lblJustificativa;
    ui::TDBMemo* mmJustificativa;

    // Every data-aware control of the form on one source.
    void LigaFonte(db::DataSource* fonte);
};
