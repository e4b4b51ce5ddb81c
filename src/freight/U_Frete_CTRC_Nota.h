#pragma once

// The editor of one invoice whose goods a freight bill carries ("Frete CTRC - Notas
// Fiscais Transportadas"): the plant's own NF-e, chosen by its outgoing invoice,
// another issuer's NF-e by its access key, or a paper invoice of model 1A typed in
// full. It edits a row of the bill's transported invoices (FreteCTRCNotas), whose
// defaults and checks run on that dataset whichever screen posts it.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
public:
    explicit TF_Frete_CTRC_Nota(QWidget* owner = nullptr);

    // Follows the dataset the editor was opened on.
    db::DataSource DS_Nota;
    db::Query Q_ChaveAcesso;
    db::Query Q_NotaNumero;
    ui::TPanel* Panel1 = nullptr;
    ui::TDBRadioGroup* cxRadioEspecie = nullptr;
    ui::TPanel* PanelNFe = nullptr;
    ui::TDBCheckBox* checkNotaPropria = nullptr;
    ui::TPanel* PanelNotaPropria = nullptr;
    ui::TDBEdit* DBEdit1 = nullptr;
    ui::TSpeedButton* B_PesquisaNota = nullptr;
    ui::TLabel* LabelChaveAcesso = nullptr;
    ui::TPanel* PanelNotaTerceiros = nullptr;
    ui::TDBEdit* DBEditChaveAcessoNFe = nullptr;
    ui::TPanel* PanelModelo1A = nullptr;
    ui::TDBDateEdit* DBDateEmissao = nullptr;
    ui::TDBEdit* DBEditCFOP = nullptr;
    ui::TDBEdit* DBEditSerie = nullptr;
    ui::TDBEdit* DBEditDocumento = nullptr;
    ui::TDBEdit* DBEditBaseICMS = nullptr;
    ui::TDBEdit* DBEditICMS = nullptr;
    ui::TDBEdit* DBEditBaseICMSST = nullptr;
    ui::TDBEdit* DBEditICMSST = nullptr;
    ui::TDBEdit* DBEditTotalProdutos = nullptr;
    ui::TDBEdit* DBEditTotalNF = nullptr;

    void FormShow(ui::TObject* Sender) override;
    // Height and panels by the kind of invoice and whether it is the plant's own.
    void MostraPaineis();
    void cxRadioEspecieClick(ui::TObject* Sender);
    void checkNotaPropriaClick(ui::TObject* Sender);
    void B_PesquisaNotaClick(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);

private:
    void MostraChave(const QVariant& chave);
};

extern TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota;
