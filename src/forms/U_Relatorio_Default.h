#pragma once

// The older banded base report: the same page header and footer as the newer one
// (logo, title, product's caption, issue date, page number), its lines named as the
// older report forms name them.

#include "src/forms/RelatorioPadrao.h"

class TF_Relatorio_Default : public forms::TRelatorioBase {
public:
    TF_Relatorio_Default();

    report::Item& QRShape1();  // the line under the title
    report::Item& QRShape2();  // the line over the footer

    // Loads the company's logo.
    virtual void F_Relatorio_DefaultBeforePrint(report::ReportLayout& Sender, bool& PrintReport);

protected:
    bool AntesDeImprimir() override;
};

extern TF_Relatorio_Default* F_Relatorio_Default;
