#include "src/forms/U_Relatorio_Default.h"

TF_Relatorio_Default* F_Relatorio_Default = nullptr;

TF_Relatorio_Default::TF_Relatorio_Default()
    : forms::TRelatorioBase({QStringLiteral("QRShape1"), QStringLiteral("QRShape2")}) {}

report::Item& TF_Relatorio_Default::QRShape1() { return Printable(QStringLiteral("QRShape1")); }

report::Item& TF_Relatorio_Default::QRShape2() { return Printable(QStringLiteral("QRShape2")); }

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(report::ReportLayout&, bool&) { CarregaLogotipo(); }

bool TF_Relatorio_Default::AntesDeImprimir() {
    bool imprime = true;
    F_Relatorio_DefaultBeforePrint(QuickRep, imprime);
    return imprime;
}
