#pragma once

// "Detalhes Recebimento Título": edits one staged write-off row of the write-off
// screen (its DS_Recebimento_Titulo): the gross or net amount received, two surcharges
// and two discounts with the accounting account of each, the receipt date and a note.
// Opened through AlteraRegistro (or ExcluiRegistro) by the single-title write-off,
// the bank and cheque receipts and the second tab's account change; Tag tells the
// caller whether "&Grava" confirmed (1) or "&Sair" left (0).

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(QWidget* owner = nullptr);
    ~TF_Recebimento_Titulo_Banco_Detalhe() override;

    ui::TDBText* DBText_Especie = nullptr;
    ui::TDBText* DBText_Titulo = nullptr;
    ui::TDBText* DBText_Vencimento = nullptr;
    ui::TDBText* DBText_Valor = nullptr;
    ui::TDBText* DBText_Aberto = nullptr;
    ui::TDBDateEdit* DBDateEdit1 = nullptr;
    ui::TRadioButton* RadioBruto = nullptr;
    ui::TRadioButton* RadioLiquido = nullptr;
    ui::TDBEdit* DBEdit_Bruto = nullptr;
    ui::TDBEdit* DBEdit_Liquido = nullptr;
    ui::TDBEdit* DBEdit_Acrescimo1 = nullptr;
    ui::TDBEdit* DBEdit_Acrescimo2 = nullptr;
    ui::TDBEdit* DBEdit_Desconto1 = nullptr;
    ui::TDBEdit* DBEdit_Desconto2 = nullptr;
    ui::TDBEdit* DBEdit11 = nullptr;  // account of surcharge 1
    ui::TDBEdit* DBEdit12 = nullptr;  // account of surcharge 2
    ui::TDBEdit* DBEdit13 = nullptr;  // account of discount 1
    ui::TDBEdit* DBEdit14 = nullptr;  // account of discount 2
    ui::TSpeedButton* b_ca1 = nullptr;
    ui::TSpeedButton* b_ca2 = nullptr;
    ui::TSpeedButton* b_cd1 = nullptr;
    ui::TSpeedButton* b_cd2 = nullptr;
    ui::TLabel* Label_ca1 = nullptr;
    ui::TLabel* Label_ca2 = nullptr;
    ui::TLabel* Label_cd1 = nullptr;
    ui::TLabel* Label_cd2 = nullptr;
    ui::TDBMemo* DBMemo1 = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void Verifica_Opcao(ui::TObject* Sender);
    void Atualiza_Valor(ui::TObject* Sender);
    void B_GravaClick(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;
    void ContaClick(int indice);
    void ContaExit(int indice);
    // The four value edits read-only, so only the accounts and the note change (the
    // second tab's account change).
    void SomenteContas();

private:
    ui::TDBEdit* ContaEdit(int indice) const;
    ui::TSpeedButton* ContaBotao(int indice) const;
    ui::TLabel* ContaRotulo(int indice) const;
    bool somenteContas_ = false;
};

extern TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe;
