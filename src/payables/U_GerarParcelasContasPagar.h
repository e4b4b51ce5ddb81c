#pragma once

// "Gerar Parcelas Contas Pagar": creates further installments of the payable title open
// in the title editor, each a copy of the title with its own number, due date and value
// and a copy of its cost rows, committed one by one; in the contract-registration list
// the installments complete the contract's value.

#include <QDate>

#include "platform/data/Query.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form.h"
#include "src/payables/TituloPagarRegras.h"

class TF_GerarParcelasContasPagar : public TF_Single_Form {
public:
    explicit TF_GerarParcelasContasPagar(QWidget* owner = nullptr);
    ~TF_GerarParcelasContasPagar() override;

    ui::TLabel* Label1;
    ui::TEdit* Edit1;
    ui::TLabel* Label4;
    ui::TLabel* Label7;
    ui::TLabel* Label6;
    ui::TLabel* DBText1;
    ui::TLabel* Label5;
    ui::TLabel* Label8;
    ui::TLabel* Label2;
    ui::TRadioGroup* AdrockRadioGroup1;
    ui::TDateEdit* cxDateEdit1;
    ui::TEdit* edtDiaFixo;
    ui::TEdit* Edit2;
    ui::TLabel* Label3;
    ui::TRadioGroup* cxRadioGroup1;
    ui::TPanel* Panel2;
    ui::TEdit* EditEmpresaLocal;
    ui::TSpeedButton* B_Local;
    ui::TLabel* Label10;
    ui::TDateEdit* cxDateEdit2;
    ui::TSpeedButton* B_OK;

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    void FormShow(ui::TObject* Sender) override;
    void Edit1Exit(ui::TObject* Sender);
    void AdrockRadioGroup1Click(ui::TObject* Sender);
    void cxRadioGroup1Click(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender);
    void B_LocalClick(ui::TObject* Sender);
    void EditEmpresaLocalExit(ui::TObject* Sender);

    // ADD_MONTHS of the database, which keeps a month's last day on the last day.
    static QDate DiaFixo(const QDate& base, int meses);

private:
    // Statements run once per installment, parsed once per dialog.
    db::Query Q_Existe;
    db::Query Q_Insere;
    db::Query Q_ContaCusto;
    db::Query Q_LinhasCusto;
    db::Query Q_CopiaCusto;
    payables::PrazoParcela Prazo() const;
    void CopiaRateioCusto(double valor, double novo, double origem);
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;
