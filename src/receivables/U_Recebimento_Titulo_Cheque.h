#pragma once

// The receipt of receivable titles by post-dated cheques: the plant's account that
// receives the cheques, the staged titles of the write-off with their amounts, the
// cheques entered for this receipt, and, at confirmation, which cheques pay which
// titles. It works on the write-off screen's staged rows and cheques
// (F_Recebimento_Titulo: Q_Recebimento_Titulo, Q_Cheque_Pre) and calls its Reativa_Sql.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter.h"

class TF_Recebimento_Titulo_Cheque : public TFilter {
public:
    explicit TF_Recebimento_Titulo_Cheque(QWidget* owner = nullptr);
    ~TF_Recebimento_Titulo_Cheque() override;

    ui::TLabel* Label1 = nullptr;  // "Conta"
    ui::TEdit* Edit3 = nullptr;
    ui::TSpeedButton* b_conta = nullptr;
    ui::TLabel* L_NomeConta = nullptr;
    ui::TLabel* L_Banco = nullptr;
    ui::TLabel* L_Agencia = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;  // the staged titles
    ui::TButton* b_modifica = nullptr;
    ui::TButton* b_exclui = nullptr;
    ui::TLabel* Label2 = nullptr;  // "Total"
    ui::TLabel* L_Total = nullptr;
    ui::TLabel* Label3 = nullptr;  // "Cheques"
    ui::TDBGrid* DBGrid2 = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;  // "Adiciona"
    ui::TSpeedButton* SpeedButton2 = nullptr;  // "Modifica"
    ui::TSpeedButton* SpeedButton3 = nullptr;  // "Exclui"
    ui::TLabel* Label4 = nullptr;  // "Total Cheques"
    ui::TLabel* L_TotalCheque = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;  // the titles' grid
    ui::TMenuItem* Modifica1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TPopupMenu* PopupMenu2 = nullptr;  // the cheques' grid
    ui::TMenuItem* Adiciona2 = nullptr;
    ui::TMenuItem* Modifica2 = nullptr;
    ui::TMenuItem* Exclui2 = nullptr;

    db::Query Q_Total;     // sum of VALOR_LIQUIDO of the staged rows
    db::Query Q_Sequence;  // next value of orbex_fin.sq_recebimento_titulo_cheque

    // "N" while a new cheque is entered, "A" while one is changed (the cheque editor reads it).
    QString operacao;
    // "N" for a new receipt, the only value the write-off screen sets.
    QString operacao_cheque;

    virtual void FormShow(ui::TObject* Sender);
    virtual void b_modificaClick(ui::TObject* Sender);
    virtual void b_excluiClick(ui::TObject* Sender);
    virtual void SpeedButton1Click(ui::TObject* Sender);
    virtual void SpeedButton2Click(ui::TObject* Sender);
    virtual void SpeedButton3Click(ui::TObject* Sender);
    virtual void b_contaClick(ui::TObject* Sender);
    virtual void Edit3Exit(ui::TObject* Sender);
    virtual void Edit3KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void B_OKClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender) override;

    void Valor_Total_Cheque();
    // The one-cheque rule: a receipt of several titles takes a single cheque.
    void RegraUmCheque();
    void Cancelar_Operacao();
    // The account check; `mensagem` false runs it silently (at opening).
    bool VerificaConta(bool mensagem);
};

// The write-off screen's cheque road: the dialog for a new receipt, shown and released.
class TF_Recebimento_Titulo;
void AbreDialogoRecebimentoCheque(TF_Recebimento_Titulo& tela);

extern TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque;
