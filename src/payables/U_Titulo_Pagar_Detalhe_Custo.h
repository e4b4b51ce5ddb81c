#pragma once

// The editor of one cost row of a payable title ("Distribuição Financeira"): value,
// commitment (or account, under the unified chart), cost object, observation and
// accounting history. It edits the title editor's Q_Custo_Titulo_Pagar, whose checks
// before post decide what may be stored; Q_ContaContabil describes the account of
// the row so that those checks and the object field follow it.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    db::Query Q_ContaContabil;

    ui::TLabel* Label13;
    ui::TDBText* DBText13;
    ui::TLabel* Label12;
    ui::TDBText* DBText12;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TGroupBox* GroupBox1;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TSpeedButton* b_empenho;
    ui::TDBText* DBText2;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* b_objeto;
    ui::TDBText* DBText1;
    ui::TLabel* L_Conta_Contabil;
    ui::TLabel* Label4;
    ui::TDBMemo* DBMemo1;
    ui::TPanel* Panelhistorico;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit4;
    ui::TSpeedButton* btn_historico;
    ui::TDBText* DBText4;

    int plano_contas_unificado = 0;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void b_empenhoClick(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void b_objetoClick(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void btn_historicoClick(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);

    void verifica_conta_contabil(double codigo_empenho);
    // The account's linked objects (0 when the account is not known).
    int PossuiObjetoCusto() const;

private:
    db::Query& Custo() const { return *MainTable; }
    QVariant EmpresaTitulo() const;
    bool Editando() const;
    void EditaLinha();
    void ContaDoObjeto(bool porProcura);
    void TotalCusto();
    QString SqlEmpenho(bool restrito) const;
    QString SqlObjeto(bool restrito) const;
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;
