#pragma once

// The components of the billing detail of one purchase order: the order's header
// (read from the main window's current row), the values a new settlement takes, the
// order's settlements with their legend, and the invoices of the settlement chosen
// with theirs. The behaviour is TF_FaturamentoDetalhe's.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_FaturamentoDetalhe : public TF_DetailGrid5 {
public:
    explicit TCF_FaturamentoDetalhe(QWidget* owner = nullptr,
                                    const QString& name = QStringLiteral("F_FaturamentoDetalhe"));

    ui::TToolButton* ToolButton1;
    ui::TSpeedButton* B_Encerrar;
    ui::TSpeedButton* SpeedButton15;
    ui::TSpeedButton* B_Bonus;
    ui::TPanel* Panel1;
    // The order's header.
    ui::TPanel* Panel25;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
    ui::TSpeedButton* SpeedButton12;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit4;
    ui::TDBEdit* DBEdit5;
    ui::TSpeedButton* SpeedButton9;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit6;
    ui::TDBEdit* DBEdit7;
    ui::TSpeedButton* SpeedButton10;
    ui::TLabel* Label6;
    ui::TDBEdit* DBEdit8;
    ui::TLabel* Label9;
    ui::TDBEdit* DBEdit9;
    ui::TLabel* Label10;
    ui::TDBEdit* DBEdit10;
    ui::TLabel* Label11;
    ui::TDBEdit* DBEdit11;
    ui::TLabel* Label12;
    ui::TDBEdit* DBEdit12;
    ui::TGroupBox* GroupBox3;
    ui::TLabel* Label13;
    ui::TDBText* DBText1;
    ui::TLabel* Label14;
    ui::TDBEdit* DBEdit13;
    ui::TDBEdit* DBEdit14;
    ui::TLabel* Label15;
    ui::TDBEdit* DBEdit15;
    ui::TDBEdit* DBEdit16;
    ui::TLabel* Label16;
    ui::TDBEdit* DBEdit17;
    ui::TDBEdit* DBEdit18;
    // What a new settlement takes before its detail opens.
    ui::TPanel* Panel4;
    ui::TLabel* Label17;
    ui::TNumEdit* edtCategoriaEntrada;
    ui::TSpeedButton* spbCategoriaEntrada;
    ui::TLabel* lblDescricaoCategoria;
    ui::TLabel* Label18;
    ui::TDBLookupComboBox* DBLKPgtoSEFAZ;
    ui::TLabel* Label19;
    ui::TDBEdit* dbeDescricaoMeioPagamento;
    ui::TLabel* Label21;
    ui::TDateEdit* cxDateEdit1;
    ui::TLabel* Label22;
    ui::TDateEdit* cxDateEdit2;
    ui::TCheckBox* CheckBox1;
    ui::TLabel* Label23;
    ui::TDBEdit* DBEdit19;
    // The order's settlements.
    ui::TGroupBox* GroupBox1;
    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel5;
    ui::TSpeedButton* SpeedButton4;
    ui::TSpeedButton* SpeedButton5;
    ui::TSpeedButton* SpeedButton6;
    ui::TSpeedButton* SpeedButton8;
    ui::TSpeedButton* btnEnviaEmailPecuarista;
    ui::TGroupBox* GroupBox2;
    ui::TLabel* Label24;
    ui::TLabel* Label25;
    ui::TLabel* Label26;
    // The invoices of the settlement chosen.
    ui::TGroupBox* GroupBox4;
    ui::TDBGrid* DBGridDevolucoes;
    ui::TLabel* Label4;
    ui::TLabel* Label7;
    ui::TLabel* Label8;
    ui::TLabel* Label20;

private:
    void CriaCabecalho();
    void CriaEntrada();
    void CriaAcertos();
    void CriaNotas();
};
