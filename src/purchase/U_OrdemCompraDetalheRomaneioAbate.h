#pragma once

// "Romaneio Abate": the slaughter romaneio of a lot by slaughter register (layout N
// of the lot panel's print button): one line per register with its sex, age,
// typifications, quality, class, occurrence and chamber, then the lot's yields and
// losses, its occurrences, its slaughter summary and its negotiation with the levies.
// The form is never shown: the print button creates it, calls visualizarRomaneio and
// releases it.

#include <QString>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "src/forms/C_Print_Form5.h"

class TF_OrdemCompraDetalheRomaneioAbate : public TF_Print_Form5 {
public:
    explicit TF_OrdemCompraDetalheRomaneioAbate(QWidget* owner = nullptr,
                                                const QString& name = QStringLiteral("F_OrdemCompraDetalheRomaneioAbate"));

    db::Query QRelatorio;
    db::Query Q_Ocorrencias;
    db::Query Q_ResumoAbate;
    db::Query Q_Negociacao;
    report::ReportLayout ppReport1;

    // Reopens the four datasets on the lot and previews the report.
    void visualizarRomaneio(double id_lote_abate);
    // The first half of it: the datasets on the lot, nothing shown.
    void ReabreRomaneio(double id_lote_abate);

private:
    void MontaRelatorio();
};
