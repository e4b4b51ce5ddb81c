#pragma once

// The components of the settlement detail: the header (date, owner, property), the
// group "Faturamento" with its totals, the farmer's and own invoices with the older
// invoice-number controls kept hidden, the tabs of payment lines, advances,
// occurrences and returns, the ICMS statement, and the tabs of referenced producer
// invoices and slaughtered batches. The behaviour is TF_ItemFaturamentoDetalhe's.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_ItemFaturamentoDetalhe : public TF_DetailGrid5 {
public:
    explicit TCF_ItemFaturamentoDetalhe(QWidget* owner = nullptr,
                                        const QString& name = QStringLiteral("F_ItemFaturamentoDetalhe"));

    // Header.
    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* SpeedButton12;
    ui::TDBText* DBText8;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* SpeedButton9;
    ui::TDBText* DBText9;
    // "Faturamento".
    ui::TGroupBox* GroupBox2;
    ui::TPanel* Panel10;
    ui::TDBText* txtValorNegociado;
    ui::TDBText* txtIcmOrigem;
    ui::TDBText* txtBonusQualidade;
    ui::TDBText* txtBonusFidelidade;
    ui::TDBText* txtIncentivoPrecoce;
    ui::TDBText* txtCustoTotal;
    ui::TDBText* txtFunrural;
    ui::TDBText* txtAliquotaFunrural;
    ui::TDBText* txtFundeIndra;
    ui::TDBText* txtAliqFundeindra;
    ui::TDBText* txtFundesa;
    ui::TDBText* txtTotalLiquido;
    ui::TDBText* txtAdiantamento;
    ui::TDBText* txtTotalPagar;
    ui::TButton* B_CalcularTFSA;
    ui::TButton* btnFundepec;
    ui::TLabel* Label4;
    ui::TLabel* Label6;
    // The farmer's and own invoices.
    ui::TPanel* Panel5;
    ui::TGroupBox* GroupBox4;
    ui::TDBGrid* cxGrid1;
    ui::TSpeedButton* SpeedButton17;
    ui::TSpeedButton* SpeedButton19;
    ui::TCheckBox* CheckBox2;
    ui::TLabel* Label19;
    ui::TEdit* Edit1;
    ui::TLabel* Label20;
    ui::TEdit* Edit2;
    ui::TLabel* Label21;
    ui::TEdit* Edit3;
    ui::TLabel* Label22;
    ui::TNumEdit* NumEdit1;
    ui::TLabel* Label23;
    ui::TEdit* Edit4;
    ui::TLabel* Label24;
    ui::TEdit* Edit5;
    ui::TLabel* Label25;
    ui::TEdit* Edit6;
    ui::TLabel* Label26;
    ui::TNumEdit* NumEdit2;
    // Payment lines, advances, occurrences, returns.
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;
    ui::TDBGrid* DBGrid2;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton5;
    ui::TSpeedButton* SpeedButton2;
    ui::TTabSheet* TabSheet2;
    ui::TDBGrid* DBGrid3;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton8;
    ui::TTabSheet* TabSheet3;
    ui::TDBGrid* DBGrid4;
    ui::TSpeedButton* SpeedButton7;
    ui::TSpeedButton* SpeedButton10;
    ui::TSpeedButton* SpeedButton11;
    ui::TTabSheet* TabSheet4;
    ui::TDBGrid* DBGrid5;
    ui::TSpeedButton* SpeedButton13;
    ui::TSpeedButton* SpeedButton14;
    ui::TSpeedButton* SpeedButton15;
    ui::TPanel* pnlDevolucaoFinanceira;
    ui::TLabel* Label27;
    ui::TDBLookupComboBox* cmbDevolucaoFinanceiraDefault;
    ui::TPanel* pnlDesabilitaFinanceiro;
    // The ICMS statement.
    ui::TGroupBox* GroupBox5;
    ui::TDBDateEdit* AdrockDBDateTimeEdit2;
    ui::TDBEdit* DBEdit3;
    ui::TDBEdit* DBEdit4;
    ui::TDBEdit* DBEdit5;
    ui::TDBEdit* DBEdit6;
    // Referenced producer invoices and slaughtered batches.
    ui::TPageControl* PageControl2;
    ui::TTabSheet* TabSheet6;
    ui::TDBGrid* cxGrid2;
    ui::TSpeedButton* SpeedButton18;
    ui::TSpeedButton* SpeedButton20;
    ui::TTabSheet* TabSheet5;
    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* SpeedButton4;
    ui::TSpeedButton* SpeedButton6;
    // Pop-up menus of the batches.
    ui::TPopupMenu* PopupMenu3;
    ui::TMenuItem* Adiciona2;
    ui::TMenuItem* MenuItem2;
    ui::TMenuItem* Exclui2;

private:
    void CriaCabecalho();
    void CriaTotais(QWidget* pai);
    void CriaNotas(QWidget* pai);
    void CriaAbasFinanceiras(QWidget* pai);
    void CriaDemonstrativoIcms(QWidget* pai);
    void CriaDocumentosELotes();
};
