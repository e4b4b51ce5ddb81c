#pragma once

// The layout-row editor of the bank registry: one row of a bank's boleto layout (which
// positions of the barcode or typeable line go into which payment-data column). It
// edits the record editor's Q_Config_Boleto, saved by its own save.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_BancoDetalhe;

class TF_BancoConfigBoleto : public TF_DetailGrid5 {
public:
    explicit TF_BancoConfigBoleto(TF_BancoDetalhe* owner);

    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* B_Campo;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit4;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit5;
    ui::TDBRadioGroup* DBRadioGroup1;

    void B_CampoClick(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;

private:
    TF_BancoDetalhe* detalhe_;
};

// Whether a layout row may name the column: the rows fill the payment data of a payable
// title, its modality record's columns or the title's own (name compared without
// regard to case, as the catalogue writes it).
bool CampoBoletoValido(const QString& nomeCampo);

extern TF_BancoConfigBoleto* F_BancoConfigBoleto;
