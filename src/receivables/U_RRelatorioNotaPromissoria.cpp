#include "src/receivables/U_RRelatorioNotaPromissoria.h"

#include <stdexcept>

#include "platform/data/Database.h"

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria() : Q_Relatorio(db::Data_Base()), Q_Titulos(db::Data_Base()), Notas(QuickRep.addSection(&Q_Relatorio, QStringLiteral("Notas"))) {}

void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(report::Band::Event&) {
    throw std::logic_error("TF_RRelatorioNotaPromissoria: em construção");
}

QStringList LinhasPreenchidas(const QString&, const report::FontSpec&, double) {
    throw std::logic_error("LinhasPreenchidas: em construção");
}

QString VencimentoPorExtenso(int, const QString&, int) { throw std::logic_error("VencimentoPorExtenso: em construção"); }
