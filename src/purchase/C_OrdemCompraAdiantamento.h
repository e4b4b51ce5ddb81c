#pragma once

// The component form of the advance dialog: the payment, the title's species, the
// account charged, the paying company and the payee with the bank account. Every
// control but the species list and the supplier box is bound to the advance list of
// the order editor, which the dialog edits as a record editor. No behaviour.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

namespace db {
class DataSource;
}

class TCF_OrdemCompraAdiantamento : public TF_DetailGrid5 {
public:
    explicit TCF_OrdemCompraAdiantamento(QWidget* owner = nullptr,
                                         const QString& name = QStringLiteral("CF_OrdemCompraAdiantamento"));

    ui::TPanel* Panel1;
    ui::TLabel* Label2;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label4;
    ui::TDBComboBox* DBComboBox1;
    ui::TDBCheckBox* DBCheckBox1;
    ui::TLabel* Label5;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit6;
    ui::TSpeedButton* SpeedButton1;
    ui::TDBText* DBText1;
    ui::TLabel* Label6;
    ui::TDBEdit* DBEdit7;
    ui::TSpeedButton* SpeedButton2;
    ui::TDBText* DBText3;
    ui::TGroupBox* GroupBox1;
    ui::TLabel* Label7;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label8;
    ui::TDBEdit* DBEdit3;
    ui::TSpeedButton* SpeedButton12;
    ui::TDBText* DBText2;
    ui::TSpeedButton* SpeedButton3;
    ui::TLabel* Label9;
    ui::TDBEdit* DBEdit4;
    ui::TLabel* Label10;
    ui::TDBEdit* DBEdit8;
    ui::TLabel* Label11;
    ui::TDBEdit* DBEdit5;
    ui::TLabel* Label12;
    ui::TDBEdit* DBEdit9;
    ui::TDBRadioGroup* DBRadioGroup1;
    ui::TDBRadioGroup* rdgTipoFavorecido;
    ui::TLabel* Label14;
    ui::TDBEdit* edtCnpjCpf;
    ui::TCheckBox* ChkBxIncluirContaCorrenteEntidade;
    ui::TSpeedButton* B_Imprimir;

protected:
    // Binds the advance controls to the editor's advance list.
    void LigaFonte(db::DataSource* fonte);
};
