#pragma once

// The conversion of one client's open receivable titles into new titles for the same
// total (promissory notes, species "NPR" by default). The origin titles are the write-off
// screen's staged rows (F_Recebimento_Titulo->Q_Recebimento_Titulo); each new title is
// stored when its editor saves it, so that its note can be printed before the conversion
// is confirmed, and cancelling deletes them again.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter.h"

class TF_Recebimento_Titulo_Conversao : public TFilter {
public:
    explicit TF_Recebimento_Titulo_Conversao(QWidget* owner = nullptr);
    ~TF_Recebimento_Titulo_Conversao() override;

    ui::TLabel* Label1 = nullptr;  // "Cliente"
    ui::TLabel* L_Cliente = nullptr;
    ui::TGroupBox* GroupBox1 = nullptr;  // "Origem"
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TButton* b_exclui_origem = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TLabel* L_Total = nullptr;
    ui::TGroupBox* GroupBox2 = nullptr;  // "Destino"
    ui::TDBGrid* DBGrid2 = nullptr;
    ui::TButton* b_adiciona = nullptr;
    ui::TButton* b_modifica = nullptr;
    ui::TButton* b_exclui = nullptr;
    ui::TButton* B_Imprime = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TLabel* L_TotalDestino = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;  // the origin grid
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TPopupMenu* PopupMenu2 = nullptr;  // the destination grid
    ui::TMenuItem* Adiciona2 = nullptr;
    ui::TMenuItem* Modifica2 = nullptr;
    ui::TMenuItem* Exclui2 = nullptr;

    db::Query Q_Total;  // sum of VALOR_BRUTO of the staged rows
    // The new titles: cached updates over ORBEX_FIN.TITULO_RECEBER, opened empty.
    db::Query Q_Titulo_Destino;
    db::UpdateSQL Upd_Titulo_Destino;
    db::DataSource DS_Titulo_Destino;

    // What the new titles still have to cover, computed before each insert.
    double valor_novo_titulo = 0;

    virtual void FormShow(ui::TObject* Sender);
    virtual void b_exclui_origemClick(ui::TObject* Sender);
    virtual void b_adicionaClick(ui::TObject* Sender);
    virtual void b_modificaClick(ui::TObject* Sender);
    virtual void b_excluiClick(ui::TObject* Sender);
    virtual void B_ImprimeClick(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender) override;
    void Total_Titulo();
    void Cancelar_Operacao();

    void Q_Titulo_DestinoBeforeInsert(db::DataSet& DataSet);
    void Q_Titulo_DestinoAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_DestinoBeforePost(db::DataSet& DataSet);
};

// The write-off screen's conversion road: the dialog over the staged rows, its new
// titles opened empty, shown and released.
class TF_Recebimento_Titulo;
void AbreDialogoRecebimentoConversao(TF_Recebimento_Titulo& tela);

extern TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao;
