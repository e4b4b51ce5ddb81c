/*
 * Works out the figures and texts for outgoing invoice items from arguments alone, keeping no
 * state between calls. BaseValorTotalItem picks the quantity or weight that can serve as the base
 * of ValorTotalItem, which applies the discount and rounds. The other functions map discount types
 * to codes and back, compare weighings with an item's quantity and build a title number.
 */
#include "src/outgoing/FaturamentoNotaSaidaRegras.h"

#include <cmath>

#include "platform/data/Format.h"

#include "src/frame/Rotinas.h"

namespace outgoing {

double BaseValorTotalItem(bool frigorifico, const QString& tipoUnidade, bool escolhaPeso, double quantidade, double peso) {
    // Without frigorifico the weight is ignored, even when escolhaPeso is set.
    if (frigorifico && (tipoUnidade == QLatin1String("P") || escolhaPeso)) return peso;
    return quantidade;
}

double ValorTotalItem(double base, double valorUnitario, double descontoPercentual) {
    // The discounted price is taken to six places (the column's) before the product, so
    // that 10 % off 3,33 is 2,997 and not a binary neighbour of it.
    const double liquido = roundDecimal(valorUnitario * (1.0 - descontoPercentual / 100.0), 6, RoundingMode::HalfEven);
    // Base 3 at 2,997 gives 8,991, stored as 8,99.
    return roundDecimal(roundDecimal(base * liquido, 6, RoundingMode::HalfEven), 2, RoundingMode::HalfEven);
}

QString TipoDesconto(const QString& descricao) {
    if (descricao == QLatin1String("Promocional")) return QStringLiteral("PR");
    if (descricao == QLatin1String("Especial")) return QStringLiteral("ES");
    if (descricao == QLatin1String("Concedido")) return QStringLiteral("CO");
    // Any other text, including a different letter case, falls through to TR.
    return QStringLiteral("TR");
}

QString DescricaoTipoDesconto(const QString& tipo) {
    static const std::pair<const char*, const char*> tipos[] = {{"PR", "Promocional"}, {"ES", "Especial"}, {"CO", "Concedido"},
                                                                {"TR", "Troca"},       {"SF", "Suframa"},  {"IC", "ICMS Dispensado"}};
    // SF and IC are only known here; TipoDesconto never returns them. An unlisted code gives a
    // null string.
    for (const auto& [codigo, descricao] : tipos)
        if (tipo == QLatin1String(codigo)) return QString::fromUtf8(descricao);
    return {};
}

// An empty optional means the weighings are accepted; otherwise the result is the message to show.
std::optional<QString> RecusaPesagens(bool porUnidade, double pesagens, double quantidade) {
    QString figura;
    QString item;
    if (porUnidade) {
        // The item's fraction is dropped for the comparison, so 12,7 counts as 12, yet the message
        // shows the full quantity.
        const double inteira = std::trunc(quantidade);
        if (db::FormatFloat(QStringLiteral(",0"), pesagens) == db::FormatFloat(QStringLiteral(",0"), inteira)) return std::nullopt;
        figura = db::FloatToStr(pesagens);
        item = db::FloatToStr(quantidade);
    } else {
        figura = db::FormatFloat(QStringLiteral(",0.000"), pesagens);
        item = db::FormatFloat(QStringLiteral(",0.000"), quantidade);
        // Comparing the formatted texts ignores differences that vanish at three places.
        if (figura == item) return std::nullopt;
    }
    return QStringLiteral("O total de pesagens ( ") + figura + QStringLiteral(" ), não confere com a quantidade do item ( ") + item +
           QStringLiteral(" ) !");
}

// Note 1234 with counter 2 gives "1234-2".
QString NumeroTituloMetodoC(double notaSaida, double contador) {
    return db::FloatToStr(notaSaida) + QLatin1Char('-') + db::FloatToStr(contador);
}

}  // namespace outgoing
