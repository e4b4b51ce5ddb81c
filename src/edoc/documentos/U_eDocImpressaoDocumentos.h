#pragma once

// "Impressão de Documentos" of the CT-e selected on the console: the service contract
// of a subcontracted trip and the declarations the payer requires (document models,
// produced one CT-e at a time with the CT-e under key 17 of ORBEX.CLAUSULA_IN), the
// freight letters and the trip's fuelling orders (the console's reports). The console
// fills key 16 with the CT-e, creates the dialog into F_eDocImpressaoDocumentos, shows
// it and frees it (TF_eDoc::documentosCTe).

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/StdCtrls.h"

#include "src/edoc/documentos/ModeloDocumento.h"
#include "src/forms/C_Print_Form5.h"

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
public:
    explicit TF_eDocImpressaoDocumentos(QWidget* owner = nullptr);
    ~TF_eDocImpressaoDocumentos() override;

    ui::TGroupBox* gbDocumentos;
    ui::TCheckBox* chkCartaFrete;
    ui::TCheckBox* chkAbastecimento;
    ui::TCheckBox* chkContrato;
    ui::TCheckBox* chkDeclaracao;
    // The documents of the CT-e of key 16: one row per CT-e and kind ("AB", "CA", "CO",
    // "DE"), by CT-e and kind.
    db::Query ppQ_Reports;
    db::DataSource ppDS_Reports;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;

    // The datasets of one model ("RBspd_"; details follow their masters) and its output.
    void criarConsultasModelo(const QString& tipo, double idModelo);
    void liberarConsultasModelo(double idModelo);
    void criarRelatorio();
    void visualizarRelatorio(double idModelo);
    void imprimirRelatorio(double idModelo);
    void visualizarDocumento(ui::TObject* Sender, double idModelo);
    void imprimirDocumento(ui::TObject* Sender, double idModelo);
    void finalizarAplicativos();
    documentos::ConsultasModelo& consultasModelo() { return consultas_; }

    // The word processor found when the dialog was shown; the contracts and
    // declarations handled in the current click; the documents the click made.
    QString Software;
    int cont = 0;
    QString DiretorioTemp;
    QStringList DocOpenOffice;

private:
    // The merged documents of the current row's model for its CT-e (key 17).
    bool gerarDocumentoOpenOffice(double idModelo);
    void preparaRelatorio(double idModelo);
    // Runs the report (preview or print) with its model's SQL read-only.
    void executaRelatorio(bool imprime);
    // False, after telling the user, when no word processor was found.
    bool temSoftware();

    std::unique_ptr<report::ReportLayout> CurrentReport;
    documentos::ConsultasModelo consultas_;
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;
