#pragma once

// The list of the inconsistencies of a failed online accounting posting, which the
// error window shows instead of the message, with its printout.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "src/forms/C_Form5.h"

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);

    ui::TSpeedButton* B_Imprime;
    db::Query Q_Inconsistencia;
    db::DataSource DS_Inconsistencia;
    ui::TDBGrid* cxGrid1;
    report::ReportLayout Relatorio;

    // The company and period printed in the report's header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender);
    void RelatorioBeforePrint();

    // The report's pages as they go to the printer.
    report::PreparedReport PreparaRelatorio();

private:
    void CriaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
