#pragma once

// The newer report-parameter base: a small dialog where the user sets a report's
// parameters and previews or prints it, and where the report's data can be exported
// as an Excel workbook or the report as a PDF file. The base owns no report: a
// descendant binds its preview and print code to B_Visualiza and B_Imprime (or
// overrides B_VisualizaClick and B_ImprimeClick); the creation step wraps them so that
// a second click while a report is being produced does nothing.

#include <QString>

#include <functional>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Translation.h"

#include "src/forms/PrintForms.h"

namespace db {
class DataSet;
}
namespace report {
class ReportLayout;
}
namespace forms {
class TRelatorioBase;
}
class TF_Preview;

class TF_Print_Form5 : public ui::TForm {
public:
    explicit TF_Print_Form5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_Print_Form5"));
    ~TF_Print_Form5() override;

    forms::TPrintDialog PrintDialog1;
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TSpeedButton* B_Visualiza = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    ui::TSpeedButton* B_Exportar = nullptr;
    ui::TSpeedButton* B_Envia = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TToolButton* ToolButton1 = nullptr;
    ui::TTranslator siLang_F_Print_Form5{QStringLiteral("siLang_F_Print_Form5")};

    // For the descendants; the base does not use them (not owned).
    db::DataSet* MainTable = nullptr;
    report::ReportLayout* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    virtual void ToolButton6Click(ui::TObject* Sender);
    virtual void B_ConfiguraClick(ui::TObject* Sender);
    virtual void B_SairClick(ui::TObject* Sender);
    virtual void FormCreate(ui::TObject* Sender);
    // The Enter rule (a memo keeps its Enter) runs after this handler.
    virtual void FormKeyPress(ui::TObject* Sender, QChar& Key);
    virtual void FormShow(ui::TObject* Sender);
    virtual void B_VisualizaClick(ui::TObject* Sender);
    virtual void B_ImprimeClick(ui::TObject* Sender);
    // Shows the report in the preview window (F_Preview) and releases the window,
    // also when the report fails.
    void Preview(ui::TObject* Sender, report::ReportLayout& Report);
    void Preview(ui::TObject* Sender, forms::TRelatorioBase& Report);

    // Workbook of the query's rows through the spreadsheet writer: column titles from
    // the fields' display names, typed cells; asks whether to open it.
    void exportar_excel2(db::DataSet* Q_Registro, const QString& caminho);
    // The report's pages as a PDF file at `caminho` (asks before replacing a file).
    void exportar_pdf(report::ReportLayout* ppRelatorio, const QString& caminho);
    // The older workbook export: the first NumeroTotalColunas fields (all when 0),
    // column widths from the titles and values (asks before replacing a file).
    void exportar_excel(db::DataSet* Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // The export dialog (F_RelatorioExportar) over the query and the report.
    void exportar_relatorio(db::DataSet* Q_Registro, report::ReportLayout* ppRelatorio, int NumeroTotalColunas);

private:
    void VisualizaProtegido(ui::TObject* Sender);
    void ImprimeProtegido(ui::TObject* Sender);
    void AbrePlanilha(const QString& arquivo);
    void MostraPreview(const std::function<void(TF_Preview&)>& executa);

    bool BotaoClicado = false;
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;
};

extern TF_Print_Form5* F_Print_Form5;

// The name a workbook is written under: a name without an extension gets ".xlsx";
// ".xlsx" and ".xls" stay (".xls" needs the converter, else it is refused); any other
// extension gets ".xlsx" after it, so no file carries a format other than its name
// says.
QString NomePlanilhaExportacao(const QString& caminho);
// The name a PDF export is written under: ".pdf" is added only when missing.
QString NomePdfExportacao(const QString& caminho);
