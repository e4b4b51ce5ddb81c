#pragma once

// "Contas Bancárias do Favorecido": links one bank account to the purchase order, on
// the order editor's payee-account list. An account typed for the first time enters
// the farmer's register, the farmer's supplier row takes its bank data, and an account
// the register holds deactivated is refused. The link is written at its save.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_OrdemCompraContaFavorecido : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraContaFavorecido(QWidget* owner = nullptr);
    ~TF_OrdemCompraContaFavorecido() override;

    ui::TSpeedButton* B_Grava;
    ui::TGroupBox* GroupBox1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit3;
    ui::TSpeedButton* SpeedButton12;
    ui::TDBText* DBText2;
    ui::TSpeedButton* SpeedButton3;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit4;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit8;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit5;
    ui::TLabel* Label6;
    ui::TDBEdit* DBEdit9;
    ui::TDBRadioGroup* DBRadioGroup1;
    ui::TDBRadioGroup* rdgTipoFavorecido;
    ui::TLabel* Label14;
    ui::TDBEdit* edtCnpjCpf;
    db::Query Q_Fornecedor;
    db::UpdateSQL UPD_Fornecedor;
    db::Query Q_Aux;

    void FormShow(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void SpeedButton12Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void rdgTipoFavorecidoClick(ui::TObject* Sender);

private:
    db::Query& Link() const;
    void AtualizaTipoFavorecido();
};

extern TF_OrdemCompraContaFavorecido* F_OrdemCompraContaFavorecido;
