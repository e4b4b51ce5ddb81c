#pragma once

// The data of the documents a freight bill generates ("Informações para o Título"):
// cost object, remark, due date and account of the payable title (or of the incoming
// invoice) and cost object, collection kind, due date, remark and account of the
// receivable title. The freight-bill list opens it before it generates a bill's
// documents and copies `Titulo` into its own title fields when it closes with OK.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Filter.h"

// What OK hands to the list; codes stay as typed (checked numeric by OK).
struct TituloFrete {
    QString objeto_custo;
    QString observacao;
    QDateTime vencimento_pagar;
    QString empenho_pagar;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    QDateTime vencimento_receber;
    QString observacao_receber;
    QString empenho_receber;
};

class TF_Fretes_CTRC_Titulo : public TFilter {
public:
    explicit TF_Fretes_CTRC_Titulo(QWidget* owner = nullptr);

    // Set by the list before showing: its company and current bill, the bill's
    // classification and the list's due dates.
    QVariant Empresa;
    QVariant IdFreteCtrc;
    bool Coligada = false;
    bool Terceiros = false;
    QDateTime VencimentoPagar;
    QDateTime VencimentoReceber;
    // Filled by OK.
    TituloFrete Titulo;

    db::Query Q_Parametro_Receber;
    db::Query Q_FreteCTRC;
    db::Query Q_NaturezaCarga;
    db::Query Q_ContaContabil;

    ui::TPanel* Panel1 = nullptr;
    ui::TGroupBox* GroupBox1 = nullptr;
    ui::TEdit* Edit1 = nullptr;
    ui::TSpeedButton* B_Edit1 = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TMemo* Memo1 = nullptr;
    ui::TLabel* LabelVencimentoPagar = nullptr;
    ui::TDateEdit* Vencimento_Pagar = nullptr;
    ui::TEdit* Edit5 = nullptr;
    ui::TSpeedButton* B_Edit5 = nullptr;
    ui::TLabel* Label13 = nullptr;

    ui::TPanel* Panel2 = nullptr;
    ui::TGroupBox* GroupBox2 = nullptr;
    ui::TEdit* Edit2 = nullptr;
    ui::TSpeedButton* B_Edit2 = nullptr;
    ui::TLabel* Label4 = nullptr;
    ui::TEdit* Edit3 = nullptr;
    ui::TSpeedButton* B_Edit3 = nullptr;
    ui::TLabel* Label6 = nullptr;
    ui::TDateEdit* Vencimento_Receber = nullptr;
    ui::TMemo* Memo2 = nullptr;
    ui::TLabel* Label11 = nullptr;
    ui::TEdit* Edit4 = nullptr;
    ui::TSpeedButton* B_Edit4 = nullptr;
    ui::TLabel* Label10 = nullptr;

    void FormShow(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender) override;

    // Under the unified chart, the side's cost object follows the account `codigo_empenho`
    // of side `tipo` ("P" payable, "R" receivable).
    void verifica_conta_contabil(const QString& codigo_empenho, const QString& tipo);

    void Edit1Exit(ui::TObject* Sender);
    void Edit2Exit(ui::TObject* Sender);
    void Edit3Exit(ui::TObject* Sender);
    void Edit4Exit(ui::TObject* Sender);
    void Edit5Exit(ui::TObject* Sender);
    void VencimentoExit(ui::TDateEdit* data);
    void PesquisaObjetoCusto(const QString& tipo);
    void PesquisaEspecie();
    void PesquisaConta(const QString& tipo);

private:
    bool unificado() const;
    void trava(ui::TEdit* campo, ui::TSpeedButton* botao, bool travado);
    void descricaoObjetoCusto(ui::TEdit* campo, ui::TLabel* rotulo);
    void saidaConta(ui::TEdit* campo, ui::TLabel* rotulo, const QString& tipo);
    bool conferido(ui::TEdit* campo, const QString& nome, bool obrigatorio);

    // The nature of cargo fixes the side's cost object.
    bool objetoFixoPagar_ = false;
    bool objetoFixoReceber_ = false;
};

extern TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo;
