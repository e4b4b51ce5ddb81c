/*
 * Turns the payment lines of one settlement into the sentences printed on the two copies of its
 * receipts. ReferentesImpressao walks the receipts in print order, keeps a running sum and asks
 * ReferenteRecibo twice per receipt, once for each copy. That function compares the sum with the
 * net value, picks total, partial or balance, and builds the text in Spanish or Portuguese.
 * Nothing is kept between calls.
 */
#include "src/billing/RFaturamentoEntradaRegras.h"

#include <cmath>

namespace rfaturamento {

namespace {
// Comparing rounded integers keeps a running double sum from missing an equality: 0.1 + 0.2 and
// 0.3 both give 30.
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
    // Lines of 60.00 and 40.00 on a net of 100.00 read partial, then balance, on both copies. Past
    // the net they differ: at 110.00 copy 1 still says balance, copy 2 partial.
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

std::vector<std::pair<QString, QString>> ReferentesImpressao(const std::vector<ReciboImpresso>& recibos,
                                                             int quantidadeLinhas, double valorLiquido,
                                                             const QString& documento, bool espanhol) {
    std::vector<std::pair<QString, QString>> textos;
    textos.reserve(recibos.size());
    QString via1;
    QString via2;
    double soma = 0;
    for (const ReciboImpresso& r : recibos) {
        soma += r.valor;
        // The count is the settlement's, not recibos.size(): printing one receipt of three still
        // takes the n > 1 branches.
        const ReciboLinha linha{quantidadeLinhas, valorLiquido, soma, r.valorNotaEntrada, documento,
                                r.numeroNota, r.emissaoNota, espanhol};
        if (auto t = ReferenteRecibo(1, linha)) via1 = *t;
        if (auto t = ReferenteRecibo(2, linha)) via2 = *t;
        textos.emplace_back(via1, via2);
    }
    return textos;
}

}  // namespace rfaturamento
