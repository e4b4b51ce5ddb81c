#pragma once

// "Impressão de Documentos": prints a document model that the user's document groups
// reach. The user types or searches the model's code; one labelled control per
// visible parameter of the model is built in "Parâmetros" at run time, and the model
// is previewed or printed: a report model through the report layer, a word-processor
// model merged by the module (MesclaDocumento.h). Callers print without the window
// through VisualizaDocumentoSemTela and ImprimeDocumentoSemTela.

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/data/DataSet.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/edoc/documentos/ModeloDocumento.h"
#include "src/forms/C_Print_Form5.h"

class TF_ImprimeDocumento : public TF_Print_Form5 {
public:
    explicit TF_ImprimeDocumento(QWidget* owner = nullptr);
    ~TF_ImprimeDocumento() override;

    ui::TLabel* Label1;
    ui::TEdit* edtDocumento;
    ui::TSpeedButton* btnDocumento;
    ui::TLabel* lblDocumento;
    ui::TGroupBox* gbParametros;
    db::Query qryParametros;
    db::Query Q_Reports;
    db::DataSource ppDS_Reports;

    void btnDocumentoClick(ui::TObject* Sender);
    void edtDocumentoEnter(ui::TObject* Sender);
    void edtDocumentoChange(ui::TObject* Sender);
    void edtDocumentoKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void edtDocumentoExit(ui::TObject* Sender);
    void gbParametrosEnter(ui::TObject* Sender);
    void B_VisualizaClick(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender) override;
    void FormCreate(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

    void VisualizaDocumentoSemTela(double ID, const db::Params& Params, ui::TObject* Sender);
    void ImprimeDocumentoSemTela(double ID, const db::Params& Params, ui::TObject* Sender);

    // The run-time parameter controls and the model's datasets (tests read them).
    ui::TControl* controleParametro(const QString& nome) const;
    documentos::ConsultasModelo& consultasModelo() { return consultas_; }

    // The datasets of one model and the report output.
    void criarConsultasModelo(const QString& tipo, double idModelo);
    void atribuirParametrosConsultas(const QString& tipo, double idModelo);
    void liberarConsultasModelo(double idModelo);
    void criarRelatorio();
    void visualizarRelatorio(double idModelo);
    void imprimirRelatorio(double idModelo);
    QString buscarComandoPesquisa(int idModelo, const QString& nomeParametro);

    // Word-processor output.
    void visualizarDocumento(ui::TObject* Sender, double idModelo);
    void imprimirDocumento(ui::TObject* Sender, double idModelo);
    void finalizarAplicativos();
    // The documents of the last word-processor output, one per slot.
    QStringList DocOpenOffice;
    QString DiretorioTemp;

private:
    void criarParametros(double idModelo);
    void limparParametros();
    void pesquisarDescricao(ui::TObject* Sender);
    void pesquisarLista(ui::TObject* Sender);
    void exibirDescricao(ui::TObject* Sender);
    void teclaParametro(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void teclaLista(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void cresce(int pixels);
    bool gerarDocumentoOpenOffice(ui::TObject* Sender, double idModelo);
    void executaSaida(bool imprime, ui::TObject* Sender);
    void semTela(bool imprime, double ID, const db::Params& Params, ui::TObject* Sender);
    void preparaRelatorio(double idModelo);
    bool temSoftware();
    void preencheParametros(const db::Params& Params);
    double codigoDocumento() const;
    void gravaListasClausulaIn();

    QString NovoDocumento;
    QString AntigoDocumento;
    std::unique_ptr<report::ReportLayout> CurrentReport;
    documentos::ConsultasModelo consultas_;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;
