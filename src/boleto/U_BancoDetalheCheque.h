#pragma once

// The cheque of a bank as a picture whose parts open the dialogs of their print
// positions, with the form's number of lines and width.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

namespace db {
class DataSource;
}

class TF_BancoDetalheCheque : public TF_Single_Form5 {
public:
    TF_BancoDetalheCheque(QWidget* owner, db::DataSource* banco);

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TButton* B_Valor;
    ui::TButton* B_Extenso1;
    ui::TButton* B_Extenso2;
    ui::TLabel* Label2;
    ui::TButton* B_Nominal;
    ui::TButton* B_Data;
    ui::TButton* B_Ano;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit2;

    void B_SairClick(ui::TObject* Sender) override;
    void B_ValorClick(ui::TObject* Sender);
    void B_Extenso1Click(ui::TObject* Sender);
    void B_Extenso2Click(ui::TObject* Sender);
    void B_NominalClick(ui::TObject* Sender);
    void B_DataClick(ui::TObject* Sender);
    void B_AnoClick(ui::TObject* Sender);

private:
    template <class Dialogo>
    void MostraPosicao();
    db::DataSource* banco_;
};
