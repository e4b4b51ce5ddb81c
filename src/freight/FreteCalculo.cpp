/*
 * Plain arithmetic on the values handed in; an empty optional tells the caller there is nothing to
 * write back.
 */
#include "src/freight/FreteCalculo.h"

#include "src/frame/Rotinas.h"

namespace freight {

double ArredondaFrete(double valor) {
    // Two steps can differ from one: 2.3349 becomes 2.335 and then 2.34, where rounding straight
    // to 2 decimals gives 2.33.
    return roundDecimal(roundDecimal(valor, 3, RoundingMode::HalfEven), 2, RoundingMode::HalfEven);
}

std::optional<double> ValorFrete(double pesoFrete, double valorTonelada) {
    if (valorTonelada > 0 && pesoFrete > 0)
        return ArredondaFrete(pesoFrete / 1000.0 * valorTonelada);
    return std::nullopt;
}

std::optional<double> ValorIcmsFrete(double baseCalculo, double aliquota) {
    if (baseCalculo != 0 && aliquota != 0)
        return baseCalculo * aliquota / 100.0;
    return std::nullopt;
}

TotaisFrete Calcula_Total(const ComposicaoFrete& f) {
    TotaisFrete t;
    t.baseCalculo = f.valorSubtotal + f.valorSecCat + f.valorDespesas + f.valorPedagio + f.valorOutros;
    t.valorTotal = f.icmsPagoTomador ? t.baseCalculo + f.valorIcms : t.baseCalculo;
    return t;
}

}  // namespace freight
