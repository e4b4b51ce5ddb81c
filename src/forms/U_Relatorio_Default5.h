#pragma once

// The newer banded base report: the company's logo and the report's title at the top
// of every page, the product's caption, the issue date and the page number at the
// bottom. A report unit derives from it, adds its sections over its own datasets and
// sets the title (QRLabel1).

#include "src/forms/RelatorioPadrao.h"

class TF_Relatorio_Default5 : public forms::TRelatorioBase {
public:
    TF_Relatorio_Default5();

    report::Item& QRShape2();     // the line under the title
    report::Item& ShapeRodape();  // the line over the footer

    // Both load the company's logo, whichever runs first.
    virtual void QuickRepBeforePrint(report::ReportLayout& Sender, bool& PrintReport);
    virtual void QRBand2BeforePrint(report::Band::Event& Sender, bool& PrintBand);

protected:
    bool AntesDeImprimir() override;
};

extern TF_Relatorio_Default5* F_Relatorio_Default5;
