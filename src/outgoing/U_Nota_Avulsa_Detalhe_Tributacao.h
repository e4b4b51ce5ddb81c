#pragma once

// The editor of one tax line of a manual outgoing invoice ("Tributação Nota Avulsa"),
// opened by the invoice editor's tax-line commands on its Q_Tributacao: the nature of
// operation and the tax type with their searches and checks, the taxation with the
// fields it enables, and the tax value from base and rate. The checks made when the
// line is posted are the invoice editor's.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Nota_Avulsa_Detalhe_Tributacao : public TF_DetailGrid2 {
public:
    explicit TF_Nota_Avulsa_Detalhe_Tributacao(QWidget* owner = nullptr);

    ui::TDBEdit* DBEdit1 = nullptr;  // nature of operation
    ui::TSpeedButton* b_nop = nullptr;
    ui::TDBEdit* DBEdit2 = nullptr;  // its name
    ui::TDBEdit* DBEdit3 = nullptr;  // tax type
    ui::TSpeedButton* b_imposto = nullptr;
    ui::TDBEdit* DBEdit4 = nullptr;  // its description
    ui::TDBRadioGroup* AdrockDBRadioGroup2 = nullptr;
    ui::TLabel* LabelBase = nullptr;
    ui::TDBEdit* DBEdit7 = nullptr;  // base
    ui::TDBEdit* DBEdit5 = nullptr;  // rate
    ui::TDBEdit* DBEdit6 = nullptr;  // tax value
    ui::TDBEdit* DBEdit8 = nullptr;  // corresponding ICMS rate
    ui::TDBMemo* DBMemo1 = nullptr;  // notes

    void FormShow(ui::TObject* Sender) override;
    void b_nopClick(ui::TObject* Sender);
    void DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit1Exit(ui::TObject* Sender);
    void b_impostoClick(ui::TObject* Sender);
    void DBEdit3KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit3Exit(ui::TObject* Sender);
    void AdrockDBRadioGroup2Exit(ui::TObject* Sender);
    void AdrockDBRadioGroup2Click(ui::TObject* Sender);
    void DBEdit5Exit(ui::TObject* Sender);
    void HabilitaDesabilita();

private:
    void HabilitaSubstituicao(bool habilita);
};

extern TF_Nota_Avulsa_Detalhe_Tributacao* F_Nota_Avulsa_Detalhe_Tributacao;
