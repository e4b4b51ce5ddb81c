#pragma once

// The substitute ("S") or complementary ("C") title of the receivable title on the
// detail: the dialog proposes the new title's number, accounts, species, bank, due date
// and value basis; "Gravar" has the database create the title and its conversion link
// (ORIGEM "B"), and then reads "Desfazer", which undoes it while no boleto of the new
// title is stored. "Detalhes" shows the new title, "Imprime" produces or reprints its
// boleto (through the web service for an account of remittance type "PM" or "PA").

#include <QDate>
#include <QString>

#include <functional>

#include "platform/data/Query.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Consult_Form5.h"
#include "src/forms/C_Form5.h"

class TF_Titulo_Receber_Novo_Detalhe;

// The next installment number of a title number (123 gives 124; 123-1 and 123/1 give
// 123-2; 123-2-A gives 123-3/A). `emUso` tells whether a number is taken by a title of
// the same company, client and species, and returns that title's number; a taken
// candidate is recomputed from it until a free one comes.
QString ProximoNumeroTitulo(const QString& numero, const std::function<QString(const QString&)>& emUso);

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget* owner = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() override;

    QString v_origem_processo = QStringLiteral("C");
    QString v_numero_titulo;
    double v_sequencial_conta_corrente = 0;
    double OldCodBanco = 0;
    double NewCodBanco = 0;

    ui::TSpeedButton* B_Gravar = nullptr;
    ui::TLabel* lblCliente = nullptr;
    ui::TEdit* edtTitulo = nullptr;
    ui::TEdit* edtContaContabil = nullptr;
    ui::TLabel* lblContaContabil = nullptr;
    ui::TEdit* edtEspecieCobranca = nullptr;
    ui::TLabel* lblEspecieCobranca = nullptr;
    ui::TEdit* edtBanco = nullptr;
    ui::TLabel* lblBanco = nullptr;
    ui::TEdit* edtContaCorrente = nullptr;
    ui::TLabel* lblContaCorrente = nullptr;
    ui::TSpeedButton* b_conta_contabil = nullptr;
    ui::TSpeedButton* b_especie_cobranca = nullptr;
    ui::TSpeedButton* b_banco = nullptr;
    ui::TSpeedButton* b_conta_corrente = nullptr;
    ui::TDateEdit* edtDataVencimento = nullptr;
    ui::TRadioGroup* cxRadioGroupValor = nullptr;
    ui::TLabel* txtValor = nullptr;

    db::Query Q_NumeroTitulo;
    db::Query Q_LocalizaTitulo;
    db::Query Q_TituloReceberGerado;
    db::DataSource DS_TituloReceberGerado{&Q_TituloReceberGerado};
    db::Query Q_VerificaBoleto;
    db::Query Q_ParametrosPlugBoleto;
    db::Query Q_Obs_Banco;
    db::Query Q_SolicitaPlugBoleto;

    void FormShow(ui::TObject* Sender) override;
    void B_GravarClick(ui::TObject* Sender);
    void b_detalheClick(ui::TObject* Sender);
    void b_imprimeClick(ui::TObject* Sender);
    void cxRadioGroupValorClick(ui::TObject* Sender);
    void edtEspecieCobrancaExit(ui::TObject* Sender);
    void edtBancoEnter(ui::TObject* Sender);
    void edtBancoExit(ui::TObject* Sender);
    void edtContaCorrenteExit(ui::TObject* Sender);
    void edtContaContabilExit(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

    // TIPO_REMESSA of the current account of the title (empty without one).
    QString TipoParametrizacao(double ATituloReceber);
    // The account search of the bank in the bank edit; the chosen row's column.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    void b_conta_contabilClick(ui::TObject* Sender);
    void b_especie_cobrancaClick(ui::TObject* Sender);
    void b_bancoClick(ui::TObject* Sender);
    void b_conta_correnteClick(ui::TObject* Sender);
    // The next free number of the detail's title.
    QString ProximoNumeroTitulo();
    void LimpaContaCorrente();
    void fechaQueriesPlugBoleto();

private:
    db::Query& Titulo() const;
    TF_Titulo_Receber_Novo_Detalhe* Detalhe() const;
    void AbreGerados();
    void EstadoGravar(bool desfazer);
    double ChaveNovoTitulo() const;
};

// "Detalhes Título Receber": the new title read-only.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Single_Form5 {
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget* owner, db::DataSet& titulo);
};
