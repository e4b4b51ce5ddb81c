/*
 * Grades an item's unit price into a short situation code, either against the day's quota and its
 * release or against a base value plus margin, and turns codes into display text. Both gradings
 * compare through the same four-decimal helper, so a price equal to a limit is within it. Only the
 * quota grading can refuse, by filling the message and leaving the situation empty.
 */
#include "src/purchase/OrdemCompraItemRegras.h"

#include <cmath>

#include "platform/data/Format.h"

namespace ordem_compra {

namespace {

// Prices are kept to four decimals; comparing them there keeps a price typed equal to
// the allowed one from counting as above it through a binary remainder.
bool acima(double valor, double limite) { return std::llround(valor * 10000) > std::llround(limite * 10000); }

bool aVista(const QString& forma) { return forma == QLatin1String("VI"); }

}  // namespace

SituacaoPreco SituacaoPrecoCota(const QString& metodo, const CotaPreco& cota, const LiberacaoPreco& liberacao,
                                const QString& formaPagamento, double valorUnitario) {
    double permitidoVista = cota.avista;
    double permitidoPrazo = cota.aprazo;
    // A release replaces the allowed price of its own payment form only: with a quota of 200 cash
    // and 210 term, a "VI" release at 205 allows 205 and 210.
    if (liberacao.existe) {
        if (aVista(liberacao.formaPagamento))
            permitidoVista = liberacao.valor;
        else
            permitidoPrazo = liberacao.valor;
    }
    // The quota's own price is kept apart from the allowed one, because the gap between them is
    // what separates "L" from "O".
    const double precoCota = aVista(formaPagamento) ? cota.avista : cota.aprazo;
    const bool vista = aVista(formaPagamento);
    const bool acimaPermitido = vista ? acima(valorUnitario, permitidoVista) : acima(valorUnitario, permitidoPrazo);

    SituacaoPreco r;
    if (metodo == QLatin1String("G")) {
        if (!cota.existe) {
            r.mensagem = QStringLiteral("Não existe Cota para esta data! ");
            return r;
        }
        if (acimaPermitido) {
            r.mensagem = vista ? QStringLiteral("Valor ultrapassa a Cota! O Valor à Vista permitido é ") +
                                     db::FormatFloat(QStringLiteral("###,###0.00"), permitidoVista)
                               : QStringLiteral("Valor ultrapassa a Cota! O Valor à Prazo permitido é ") +
                                     db::FormatFloat(QStringLiteral("###,###0.00"), permitidoPrazo);
            return r;
        }
        // With a quota of 200 released up to 205, a price of 203 gives "L" and 200 gives "O".
        r.situacao = acima(valorUnitario, precoCota) ? QStringLiteral("L") : QStringLiteral("O");
        return r;
    }
    // Without a quota row the item waits even when a release exists.
    if (!cota.existe || acimaPermitido)
        r.situacao = QStringLiteral("A");
    else
        r.situacao = acima(valorUnitario, precoCota) ? QStringLiteral("L") : QStringLiteral("O");
    return r;
}

// With base 200 and margin 5, a price of 200 gives "PO", 205 gives "DM" and 205.01 gives "AM".
QString SituacaoPrecoOriginacao(double valorBase, double margem, double valorUnitario) {
    if (!acima(valorUnitario, valorBase)) return QStringLiteral("PO");
    if (!acima(valorUnitario, valorBase + margem)) return QStringLiteral("DM");
    return QStringLiteral("AM");
}

QString DescricaoSituacao(const QString& situacao) {
    if (situacao == QLatin1String("O")) return QStringLiteral("Ok");
    if (situacao == QLatin1String("L")) return QStringLiteral("Liberado");
    if (situacao == QLatin1String("PO")) return QStringLiteral("Preço Ok");
    if (situacao == QLatin1String("DM")) return QStringLiteral("Preço Dentro da Margem");
    if (situacao == QLatin1String("AM")) return QStringLiteral("Preço Acima da Margem");
    // Reached by "A", but also by an empty or unknown code.
    return QStringLiteral("Ag. Liberação");
}

}  // namespace ordem_compra
