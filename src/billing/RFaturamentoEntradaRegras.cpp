#include "src/billing/RFaturamentoEntradaRegras.h"

#include <cmath>

namespace rfaturamento {

namespace {
long long centavos(double valor) { return std::llround(valor * 100.0); }
}  // namespace

QString DocumentoRecibo(int utilizaNfe, int tipoAmbiente) {
    return utilizaNfe == 0 || tipoAmbiente == 2 ? QStringLiteral("NFF") : QStringLiteral("NFe");
}

std::optional<QString> ReferenteRecibo(int via, const ReciboLinha& linha) {
    const long long l = centavos(linha.valorLiquido);
    const long long s = centavos(linha.somaImpressa);
    const int n = linha.quantidadeLinhas;
    enum class Tipo { Total, Parcial, Saldo };
    std::optional<Tipo> tipo;
    if (via == 1) {
        if (n == 1 && (l == s || centavos(linha.valorNotaEntrada) == s))
            tipo = Tipo::Total;
        else if (n > 1)
            tipo = l > s ? Tipo::Parcial : Tipo::Saldo;
    } else {
        if (n == 1 && l == s)
            tipo = Tipo::Total;
        else if (n > 1)
            tipo = l != s ? Tipo::Parcial : Tipo::Saldo;
    }
    if (!tipo) return std::nullopt;
    const QString nota = linha.numeroNota + QStringLiteral(" de ") + linha.emissaoNota.toString(QStringLiteral("dd/MM/yyyy"));
    if (linha.espanhol) {
        switch (*tipo) {
        case Tipo::Total: return QStringLiteral("total liquido de la factura  ") + nota;
        case Tipo::Parcial: return QStringLiteral("parcial do total líquido de la factura   ") + nota;
        case Tipo::Saldo: return QStringLiteral("saldo do total líquido de la factura  ") + nota;
        }
    }
    const QString r = linha.documento + QLatin1Char(' ') + nota;
    switch (*tipo) {
    case Tipo::Total: return QStringLiteral("total líquido da ") + r;
    case Tipo::Parcial: return QStringLiteral("parcial do total líquido da ") + r;
    case Tipo::Saldo: return QStringLiteral("saldo do total líquido da ") + r;
    }
    return std::nullopt;
}

}  // namespace rfaturamento
