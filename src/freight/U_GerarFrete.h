#pragma once

// The road freight bills of a shipping list's invoices. TF_Nota_Faturada_CTRC
// ("Opções") chooses between editing the bills the shipping list already has and
// generating new ones; TF_GerarFrete ("Gerar Frete") collects the freight terms for the
// invoices chosen on the shipping list's invoice list and asks the database package to
// create their bills, then shows them in the freight-bill list. Both take the shipping
// list and the chosen invoices from their caller (the invoice list), so this folder
// does not depend on the outgoing invoices.

#include <functional>
#include <vector>

#include <QString>
#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter5.h"
#include "src/forms/C_Form.h"

// One invoice chosen on the shipping list's invoice list.
struct NotaFreteSelecionada {
    QVariant SEQUENCIAL_NOTA_SAIDA;
    QVariant codigo_empresa;
    QVariant SEQUENCIAL_PEDIDO;
};

// What both dialogs work on: the shipping list, its freight terms ('E' paid by the
// sender) and the invoices chosen, the current invoice's company first.
struct RomaneioFrete {
    QVariant SEQUENCIAL_ROMANEIO;
    QString frete;
    QVariant Empresa;  // the company of the current invoice of the list
    std::vector<NotaFreteSelecionada> Notas;
};

// The integer part of `Valor` plus its fraction rounded to `Decimal` places, halves to
// the even neighbour.
double Truncar(double Valor, int Decimal);

class TF_GerarFrete : public TF_Single_Form {
public:
    explicit TF_GerarFrete(QWidget* owner = nullptr);

    // Set by the caller before showing.
    RomaneioFrete Romaneio;

    db::Query Q_Parametros;
    db::Query Q_Peso;
    db::Query Q_FretePedidoAutomatico;
    db::Query Q_Remetente;

    ui::TGroupBox* GroupBox1 = nullptr;  // "Remetente"
    ui::TNumEdit* NumEdit1 = nullptr;
    ui::TSpeedButton* b_Entidade_Remetente = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TLabel* Label11 = nullptr;

    ui::TGroupBox* GroupBox3 = nullptr;  // manual mode
    ui::TNumEdit* NumEdit2 = nullptr;
    ui::TSpeedButton* B_Cidade_Destino = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TLabel* Label9 = nullptr;
    ui::TNumEdit* NumEdit6 = nullptr;
    ui::TNumEdit* NumEdit3 = nullptr;
    ui::TSpeedButton* B_NaturezaCarga = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TNumEdit* NumEdit4 = nullptr;
    ui::TNumEdit* NumEdit5 = nullptr;
    ui::TNumEdit* NumEdit7 = nullptr;
    ui::TEdit* Edit1 = nullptr;
    ui::TSpeedButton* b_transportadora = nullptr;
    ui::TLabel* Label16 = nullptr;
    ui::TRadioGroup* AdrockRadioGroup1 = nullptr;

    ui::TGroupBox* GroupBox4 = nullptr;  // automatic mode
    ui::TRadioGroup* cxRadioGroup1 = nullptr;
    ui::TNumEdit* NumEdit9 = nullptr;
    ui::TSpeedButton* SpeedButton4 = nullptr;
    ui::TLabel* Label22 = nullptr;

    ui::TGroupBox* GroupBox5 = nullptr;  // "Observações"
    ui::TMemo* Memo1 = nullptr;
    ui::TSpeedButton* B_InsereObservacao = nullptr;
    ui::TSpeedButton* SpeedButton2 = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;  // "Gerar Frete"

    // The company's calcula_frete_automatico is not 0.
    bool Automatico = false;
    // aceita_obs_subcontrato of the carrier last looked up.
    int aceita_obs_subcontrato = 0;

    void FormShow(ui::TObject* Sender) override;
    // Generates the bills, then shows them and closes.
    void SpeedButton1Click(ui::TObject* Sender);
    // The scratch list of the chosen invoices and the package call, in one transaction;
    // false when the carrier was refused (message shown, nothing written).
    bool GeraFrete();
    void SpeedButton2Click(ui::TObject* Sender);
    void B_InsereObservacaoClick(ui::TObject* Sender);
    void NumEdit1Exit(ui::TObject* Sender);
    // False when the price is not one of the company's (message shown, focus back).
    bool NumEdit2Exit(ui::TObject* Sender);
    void NaturezaExit(ui::TNumEdit* campo, ui::TLabel* rotulo);
    void Edit1Exit(ui::TObject* Sender);
    void PesquisaRemetente();
    void PesquisaPreco();
    void PesquisaNatureza(ui::TNumEdit* campo, ui::TLabel* rotulo);
    void PesquisaTransportadora();
};

class TF_Nota_Faturada_CTRC : public TFilter5 {
public:
    explicit TF_Nota_Faturada_CTRC(QWidget* owner = nullptr);

    RomaneioFrete Romaneio;

    db::Query Q_FreteCTRC;
    ui::TRadioGroup* cxRadioGroup1 = nullptr;

    void SpeedButton2Click(ui::TObject* Sender) override;
    // "Editar CTRC": the bills of the shipping list in the freight-bill list.
    void EditarCTRC();
};

extern TF_GerarFrete* F_GerarFrete;
