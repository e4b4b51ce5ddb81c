#pragma once

// The record editor of the bank registry. It edits the list's current bank and keeps
// the bank's boleto layouts: the rows that cut a payable boleto's barcode or typeable
// line into payment-data columns, edited one by one in the layout-row editor and
// copied from bank to bank. The cheque positions and the boleto print routine are
// typed in dialogs that write straight into the bank record being edited.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_Banco;

class TF_BancoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_BancoDetalhe(TF_Banco* owner);

    db::Query Q_Config_Boleto;
    db::DataSource DS_Config_Boleto{&Q_Config_Boleto};
    db::UpdateSQL Upd_Config_Boleto;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit4;
    ui::TSpeedButton* b_conta;
    ui::TDBText* DBText1;
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;
    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton4;
    ui::TSpeedButton* SpeedButton6;
    ui::TTabSheet* TabSheet2;
    ui::TButton* B_Cheque;
    ui::TButton* B_Boleto;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender) override;
    void b_contaClick(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void DBEdit4KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void SpeedButton6Click(ui::TObject* Sender);
    void B_ChequeClick(ui::TObject* Sender);
    void B_BoletoClick(ui::TObject* Sender);
    void Q_Config_BoletoAfterInsert(db::DataSet& DataSet);

    // Reads the layout rows of the bank being edited (its code as it stands now, so
    // that a bank typed and saved in this showing sees the rows added to it).
    void AbreConfigBoleto();

    // The list whose current bank is edited.
    TF_Banco& Lista() const { return *lista_; }

private:
    // The layout and model dialogs work on a bank that exists: a bank being typed is
    // saved first and stays in edit.
    void GravaAntes();
    TF_Banco* lista_;
};

extern TF_BancoDetalhe* F_BancoDetalhe;
