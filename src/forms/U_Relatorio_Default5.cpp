#include "src/forms/U_Relatorio_Default5.h"

TF_Relatorio_Default5* F_Relatorio_Default5 = nullptr;

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : forms::TRelatorioBase({QStringLiteral("QRShape2"), QStringLiteral("ShapeRodape")}) {
    QRBand2.beforePrint = [this](report::Band::Event& evento) {
        bool imprime = true;
        QRBand2BeforePrint(evento, imprime);
        evento.print = imprime;
    };
}

report::Item& TF_Relatorio_Default5::QRShape2() { return Printable(QStringLiteral("QRShape2")); }

report::Item& TF_Relatorio_Default5::ShapeRodape() { return Printable(QStringLiteral("ShapeRodape")); }

void TF_Relatorio_Default5::QuickRepBeforePrint(report::ReportLayout&, bool&) { CarregaLogotipo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint(report::Band::Event& Sender, bool&) {
    CarregaLogotipo();
    // The band prints a copy of its printables: it takes the picture loaded just now.
    Sender.item(QStringLiteral("QRImage1")).image = QRImage1().image;
}

bool TF_Relatorio_Default5::AntesDeImprimir() {
    bool imprime = true;
    QuickRepBeforePrint(QuickRep, imprime);
    return imprime;
}
