#pragma once

// "Recebimento Título": settles the titles staged by the write-off screen for a type
// of letter "B" with one bank movement: the current account, history, movement
// species, document and date, and on OK one ORBEX_FIN.MOVIMENTO_BANCARIO row for the
// total and one ORBEX_FIN.RECEBIMENTO_TITULO row per staged title, in one transaction.

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter.h"

class TF_Recebimento_Titulo_Banco : public TFilter {
public:
    explicit TF_Recebimento_Titulo_Banco(QWidget* owner = nullptr);
    ~TF_Recebimento_Titulo_Banco() override;

    ui::TEdit* Edit_Conta = nullptr;
    ui::TSpeedButton* b_conta = nullptr;
    ui::TLabel* Label_Nome_Conta = nullptr;
    ui::TLabel* Label_Banco = nullptr;
    ui::TLabel* Label_Agencia = nullptr;
    ui::TEdit* Edit_Historico = nullptr;
    ui::TSpeedButton* b_historico = nullptr;
    ui::TLabel* Label_Historico = nullptr;
    ui::TEdit* Edit_Especie = nullptr;
    ui::TSpeedButton* b_especie = nullptr;
    ui::TEdit* Edit_Documento = nullptr;
    ui::TDateEdit* Data = nullptr;
    ui::TLabel* Label_Total = nullptr;
    ui::TLabel* Label_Indice = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* b_modifica = nullptr;
    ui::TSpeedButton* b_exclui = nullptr;
    ui::TPopupMenu* PopupMenu_Grid = nullptr;

    double seq_conta = 0;
    double seq_movimento_bancario = 0;
    QString operacao;
    int gera_doc_sequencial_bancario = 0;
    int utiliza_empresa_local = 0;

    void FormShow(ui::TObject* Sender);
    // The checks; false when they refused (the message was shown unless `silencioso`).
    bool Edit_ContaExit(ui::TObject* Sender);
    void Edit_HistoricoExit(ui::TObject* Sender);
    bool Edit_DocumentoExit(ui::TObject* Sender);
    void b_contaClick(ui::TObject* Sender);
    void b_historicoClick(ui::TObject* Sender);
    void b_especieClick(ui::TObject* Sender);
    void b_modificaClick(ui::TObject* Sender);
    void b_excluiClick(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender) override;
    void AtualizaTotal();

private:
    qint64 TotalLiquido() const;
    bool mostrando_ = false;
    QString contasPermitidas() const;
};

extern TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco;
