/*
 * Declares a form whose controls edit the current row of the owner's destination query. Most codes
 * follow one pattern: an edit for the code, a button that searches for it and a text that shows
 * its description. A search method hands over to the exit method of the same edit, which refreshes
 * that description. The remaining handlers tie the due dates together and the discount to its
 * date. The owner dialog has to exist first, because the constructor binds the controls to its
 * data source.
 */
#pragma once

// The record editor of one new title of a conversion, on the conversion dialog's
// Q_Titulo_Destino; its base save stores and commits the title.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Recebimento_Titulo_Conversao;

// Takes the row from MainTable of the base class, so that table must be set before FormShow or a
// handler runs.
class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
public:
    // Takes the dialog and not a general widget, because its data source is needed during
    // construction.
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* owner);
    ~TF_Recebimento_Titulo_Conversao_Detalhe() override;

    ui::TLabel* Label1 = nullptr;  // "Local"
    ui::TDBEdit* DBEdit1 = nullptr;
    ui::TSpeedButton* b_local = nullptr;
    // The DBText controls show fields of the row and change along with it.
    ui::TDBText* DBText1 = nullptr;  // RAZAO_SOCIAL_EMPRESA_ORIGEM
    ui::TLabel* Label2 = nullptr;  // "Empresa"
    ui::TDBEdit* DBEdit2 = nullptr;
    ui::TSpeedButton* b_empresa = nullptr;
    // A plain label: DBEdit2Exit sets its caption, and the row holds no copy of the name.
    ui::TLabel* L_Empresa = nullptr;
    ui::TLabel* Label3 = nullptr;  // "Chave"
    ui::TDBText* DBText3 = nullptr;
    ui::TLabel* Label4 = nullptr;  // "Número"
    ui::TDBEdit* DBEdit4 = nullptr;
    ui::TLabel* Label5 = nullptr;  // "Espécie"
    ui::TDBEdit* DBEdit5 = nullptr;
    ui::TSpeedButton* b_especie = nullptr;
    ui::TDBText* DBText5 = nullptr;
    ui::TLabel* Label6 = nullptr;  // "Cliente"
    ui::TDBEdit* DBEdit6 = nullptr;
    ui::TLabel* L_Cliente = nullptr;
    ui::TLabel* Label7 = nullptr;  // "Empenho" or "Conta Contábil"
    ui::TDBEdit* DBEdit7 = nullptr;
    ui::TSpeedButton* b_empenho = nullptr;
    ui::TDBText* DBText7 = nullptr;
    ui::TLabel* Label8 = nullptr;  // "Agente"
    ui::TDBEdit* DBEdit8 = nullptr;
    ui::TSpeedButton* b_representante = nullptr;
    ui::TDBText* DBText8 = nullptr;
    ui::TLabel* Label9 = nullptr;  // "Espécie Cobrança"
    ui::TDBEdit* DBEdit9 = nullptr;
    ui::TSpeedButton* b_especie_cobranca = nullptr;
    ui::TDBText* DBText9 = nullptr;
    ui::TLabel* Label10 = nullptr;  // "Banco"
    ui::TDBEdit* DBEdit10 = nullptr;
    ui::TSpeedButton* b_banco = nullptr;
    ui::TLabel* L_Banco = nullptr;
    ui::TLabel* Label11 = nullptr;  // "Moeda"
    ui::TDBEdit* DBEdit11 = nullptr;
    ui::TSpeedButton* b_indice = nullptr;
    ui::TDBText* DBText11 = nullptr;
    ui::TLabel* Label12 = nullptr;  // "Emissão"
    ui::TDBDateEdit* DBDateEdit1 = nullptr;
    ui::TLabel* Label13 = nullptr;  // "Vencimento Original"
    ui::TDBDateEdit* DBDateEdit2 = nullptr;
    ui::TLabel* Label14 = nullptr;  // "Vencimento"
    // Disabled on a new title once the original due date has been left, as that date is then
    // copied here.
    ui::TDBDateEdit* DBDateEdit3 = nullptr;
    ui::TLabel* Label15 = nullptr;  // "Valor"
    ui::TDBEdit* DBEdit15 = nullptr;
    ui::TLabel* Label16 = nullptr;  // "Multa"
    ui::TDBEdit* DBEdit16 = nullptr;
    ui::TLabel* Label17 = nullptr;  // "Mora Diária"
    ui::TDBEdit* DBEdit17 = nullptr;
    ui::TLabel* Label18 = nullptr;  // "Desconto"
    ui::TDBEdit* DBEdit18 = nullptr;
    ui::TLabel* Label19 = nullptr;  // "%  até"
    ui::TDBDateEdit* DBDateEdit4 = nullptr;
    ui::TLabel* Label20 = nullptr;  // "Despesas"
    ui::TDBEdit* DBEdit20 = nullptr;
    ui::TLabel* Label21 = nullptr;  // "Nº Título Banco"
    ui::TDBEdit* DBEdit21 = nullptr;
    ui::TLabel* Label22 = nullptr;  // "Observação"
    ui::TDBMemo* DBMemo1 = nullptr;

    // Read from the configuration on each FormShow. Any value but 0 changes the caption of Label7,
    // but the account filter in the empenho search applies only to 1.
    int plano_contas_unificado = 0;

    void FormShow(ui::TObject* Sender) override;
    void b_localClick(ui::TObject* Sender);
    void b_empresaClick(ui::TObject* Sender);
    void b_especieClick(ui::TObject* Sender);
    void b_empenhoClick(ui::TObject* Sender);
    void b_representanteClick(ui::TObject* Sender);
    void b_especie_cobrancaClick(ui::TObject* Sender);
    void b_bancoClick(ui::TObject* Sender);
    void b_indiceClick(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit5Exit(ui::TObject* Sender);
    void DBEdit7Exit(ui::TObject* Sender);
    void DBEdit8Exit(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void DBEdit10Exit(ui::TObject* Sender);
    void DBEdit11Exit(ui::TObject* Sender);
    void DBDateEdit2Exit(ui::TObject* Sender);
    void DBEdit18Enter(ui::TObject* Sender);
    void DBDateEdit4Enter(ui::TObject* Sender);

private:
    TF_Recebimento_Titulo_Conversao* conversao_;
};

// Null while no editor exists.
extern TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe;
