#pragma once

// "Gerar Parcelas Contas Receber": inserts copies of the receivable title on screen as
// its next installments, each with the next installment number and its own due date
// and the title's full value, each committed on its own.

#include "platform/data/Query.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form.h"

class TF_GerarParcelasContasReceber : public TF_Single_Form {
public:
    explicit TF_GerarParcelasContasReceber(QWidget* owner = nullptr);
    ~TF_GerarParcelasContasReceber() override;

    ui::TLabel* Label1;
    ui::TEdit* Edit1;
    ui::TRadioGroup* AdrockRadioGroup1;
    ui::TLabel* Label2;
    ui::TEdit* Edit2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label7;
    ui::TLabel* Label5;
    ui::TLabel* Label8;
    ui::TLabel* Label6;
    ui::TLabel* DBText1;
    ui::TSpeedButton* B_OK;

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    void FormShow(ui::TObject* Sender) override;
    void AdrockRadioGroup1Click(ui::TObject* Sender);
    void Edit1Exit(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender);

private:
    db::Query Q_Existe;
    db::Query Q_Insere;
};

extern TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber;
