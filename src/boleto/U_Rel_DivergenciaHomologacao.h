#pragma once

// The report of the divergences that refused a boleto: every setting of the
// homologated pair that changed since it was homologated, with its old and its new
// value, previewed for the user (through the preview window) when the boleto
// generation refuses the title.

#include <QWidget>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"

#include "src/forms/C_Filter.h"

class TF_Rel_DivergenciaHomologacao : public TFilter {
public:
    explicit TF_Rel_DivergenciaHomologacao(QWidget* owner = nullptr);

    db::Query Q_DivergenciaHomologacaoBoleto;
    report::ReportLayout ppR_DivergenciaHomologacao;

    // Reopens the divergences and previews them; the query is closed afterwards, also
    // on failure.
    void Pr_ImprimeDivergenciaHomologacao();
    // Loads the company's logo once; a missing logo leaves the image empty.
    void ppR_DivergenciaHomologacaoBeforePrint();

private:
    void MontaRelatorio();
    bool logoCarregado_ = false;
};

extern TF_Rel_DivergenciaHomologacao* F_Rel_DivergenciaHomologacao;
