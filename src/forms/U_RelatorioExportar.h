#pragma once

// The export dialog of the report screens ("Exportar"): the user picks the format
// (Excel or PDF) and the file, and "Salvar" writes the report's data as a workbook or
// the report as a PDF through the export routines of the report base. The dialog
// stays open after a save, so the same report can go out in both formats.

#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Consult_Form5.h"

namespace db {
class DataSet;
}
namespace report {
class ReportLayout;
}

class TF_RelatorioExportar : public TF_Consult_Form5 {
public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_RelatorioExportar"));

    ui::TLabel* Label1 = nullptr;  // "Formato"
    ui::TComboBox* cxComboFormaExportar = nullptr;
    ui::TLabel* Label2 = nullptr;  // "Caminho"
    ui::TEdit* caminho = nullptr;
    ui::TButton* b_arquivo = nullptr;

    // Handed over by exportar_relatorio (not owned); the Excel path does not use
    // NumeroTotalColunas.
    db::DataSet* Q_Registro = nullptr;
    report::ReportLayout* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_LocalizaClick(ui::TObject* Sender) override;
    virtual void b_arquivoClick(ui::TObject* Sender);
};

extern TF_RelatorioExportar* F_RelatorioExportar;
