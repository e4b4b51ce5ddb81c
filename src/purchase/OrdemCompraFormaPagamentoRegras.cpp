/*
 * Judges one payment line of an order from values handed in by the caller: whether its share still
 * fits, whether its due date must be recomputed, which account it is charged to, and what text
 * refuses a term that is too short. The functions share no state and impose no call order. The
 * "VI" and "PR" codes tie them together: the text conversion yields them and the account choice
 * compares against "VI".
 */
#include "src/purchase/OrdemCompraFormaPagamentoRegras.h"

#include <cmath>

namespace ordem_compra {

namespace {

// Percentages as the table keeps them (four decimals), so a sum is compared as stored.
qint64 emDezMilesimos(double percentual) { return std::llround(percentual * 10000); }

// Rounds to the nearest whole number for a message; a null value prints as "0".
QString inteiro(const QVariant& valor) { return QString::number(std::llround(valor.toDouble())); }

}  // namespace

QString DescricaoFormaPagamento(const QString& tipo) {
    if (tipo == QLatin1String("VI")) return QStringLiteral("A Vista");
    if (tipo == QLatin1String("PR")) return QStringLiteral("A Prazo");
    return {};
}

QString TipoFormaPagamento(const QString& descricao, const QString& atual) {
    if (descricao == QLatin1String("A Vista")) return QStringLiteral("VI");
    if (descricao == QLatin1String("A Prazo")) return QStringLiteral("PR");
    return atual;
}

bool SomaPercentualUltrapassa(double somaGravada, double percentual, bool novaLinha, double anterior) {
    // With 70 saved and a line altered from 20 to 50, this gives 700000 + 500000 - 200000 =
    // 1000000, exactly the limit, so the line passes.
    const qint64 soma = emDezMilesimos(somaGravada) + emDezMilesimos(percentual) - (novaLinha ? 0 : emDezMilesimos(anterior));
    return soma > emDezMilesimos(100);
}

bool RecalculaVencimento(const QVariant& data, const QVariant& diasAnteriores, const QVariant& diasNovos) {
    if (data.isNull()) return true;
    if (diasAnteriores.isNull() != diasNovos.isNull()) return true;
    // Both null means no change; 30 against 30.4 is also no change, because the days are compared
    // as whole numbers.
    return !diasNovos.isNull() && std::llround(diasAnteriores.toDouble()) != std::llround(diasNovos.toDouble());
}

QDate VencimentoPorDias(const QDate& dataAbate, int dias) { return dataAbate.addDays(dias); }

QVariant ContaEmpenhoLinha(bool compraTransferencia, const QVariant& empenhoTransferencia, const QString& formaPagamento,
                           const QVariant& empenhoAVista, const QVariant& empenhoAPrazo) {
    if (compraTransferencia) return empenhoTransferencia;
    return formaPagamento == QLatin1String("VI") ? empenhoAVista : empenhoAPrazo;
}

QString MensagemPrazoMinimo(const QVariant& conta, const QVariant& diasPadrao, const QVariant& diasConta, double diasLinha) {
    if (diasConta.isNull()) {
        // The minimum itself is accepted: a default of 30 passes a line of 30 days and refuses one
        // of 29.
        if (diasPadrao.isNull() || diasPadrao.toDouble() <= diasLinha) return {};
        return QStringLiteral("A data informada deverá ser maior que ") + inteiro(diasPadrao) +
               QStringLiteral(" dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! ");
    }
    if (diasConta.toDouble() <= diasLinha) return {};
    return QStringLiteral("Para a conta contabil ") + inteiro(conta) + QStringLiteral(" a data informada deverá ser maior que ") +
           inteiro(diasConta) +
           QStringLiteral(" dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!");
}

}  // namespace ordem_compra
