#pragma once

// "Impressão Boleto": a new boleto for one receivable title, shown, printed or announced
// by e-mail. The user gives a base date, a justification and the value the boleto
// carries; a title whose current account registers its boletos at the web service
// (remittance type "PM" or "PA") goes through the service client, every other one
// through the boleto generation, which this dialog owns for its whole life. A boleto
// generated in an opening is reused by the later clicks of the same opening.
//
// Caller protocol: create, setSequencialTitulo, habilitaOpcaoValorDocumento, ShowModal,
// getNovoBoletoGerado, Release.

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/data/Query.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/boleto/U_PlugBoleto.h"
#include "src/forms/C_Print_Form5.h"

class TF_eDocImpressaoBoleto;

// The remittance type of a title's own current account (empty without one).
QString TipoRemessaTitulo(double sequencialTitulo);
class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* owner = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    double SequencialTitulo = 0;
    bool NovoBoletoGerado = false;
    QStringList FSQLPlugBoleto;

    ui::TLabel* Label1 = nullptr;
    ui::TDateEdit* edtDataBase = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TMemo* mmJustificativa = nullptr;
    ui::TRadioGroup* rdgValorDocumento = nullptr;

    db::Query qryParametrosFinanceiro;
    db::Query Q_SolicitaPlugBoleto;
    db::Query Q_Obs_Banco;
    db::Query Q_ParametrosPlugBoleto;

    // The generation form of this dialog (also the global F_eDocImpressaoBoleto).
    TF_eDocImpressaoBoleto* geracao = nullptr;

    void setSequencialTitulo(double vSequencialTitulo);
    void habilitaOpcaoValorDocumento(bool habilitar);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }

    void FormShow(ui::TObject* Sender) override;
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;
    void B_EnviaClick(ui::TObject* Sender);
    void rdgValorDocumentoClick(ui::TObject* Sender);

    // Draws the title's nosso número in a transaction of its own; a failure is told
    // and stops the road before anything is sent.
    void GeraNossoNumero(double titulo);

    // The detail's stored-boleto list, reopened after the web-service road (none when
    // the dialog is opened by another screen).
    db::Query* ListaBoletosDetalhe = nullptr;

private:
    void VisualizaImprime(bool imprime);
    bool DataBaseInformada();
    bool ValidaDataBase();
    QDate VencimentoOriginal() const;
    void ReabrePlugBoleto();
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto;
