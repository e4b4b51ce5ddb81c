#pragma once

// "Parâmetros de Impressão do Certificado / Guia": the sanitary certificate or the
// transit guide of an issued manual outgoing invoice, printed on a dot-matrix printer by
// the printing routine the configuration names ("imprime_certificado_inspecao",
// "imprime_guia_transito"), which receives this dialog; the page of the job is chosen by
// that name. The invoice is the manual-invoice list's current one, else the console's
// selected note that opened the dialog.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Print_Form.h"

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget* owner = nullptr);

    ui::TRadioGroup* rgTipoDocumento;
    ui::TEdit* edSerie;
    ui::TEdit* edGrau1;
    ui::TEdit* edGrau2;
    ui::TEdit* edVias;
    ui::TEdit* AdrockDateTimeEdit3;
    ui::TEdit* edNumeroLacre;
    ui::TEdit* edMeioTransporte;
    ui::TEdit* edPlaca;
    ui::TLabel* LblSIF;
    ui::TEdit* EdtSif;
    ui::TEdit* edtEstabelecimentoOrigem;
    ui::TMemo* Memo1;
    db::Query Q_Parametro_Impressao;
    db::Query Q_Verifica_Imprime_Dados;
    db::Query Q_Relatorio;
    db::Query Q_RelatorioZelvora;
    report::TRDprint RDprint1;
    // The console's list of chosen NF-e on the note being printed (CIDADE, NOME_EMPRESA);
    // not owned.
    db::DataSet* notaSelecionada = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;
    void ImprimeGuiaTransito();
    void ImprimeCertificadoInspecao();

    // The invoice (SEQUENCIAL_NOTA_SAIDA) and the company the dialog prints for.
    QVariant notaSaida() const;
    QVariant empresa() const;

private:
    void imprime(bool visualiza);
    void configuraPagina(bool guia, const QString& rotina);
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;
