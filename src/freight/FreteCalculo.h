#pragma once

// The money rules of a road freight bill without a window or the database: the
// freight value from the weight and the price per ton, the bill's ICMS, and its
// calculation base and total. The freight-bill editor reads its fields, hands them in
// here and writes back what comes out.

#include <optional>

namespace freight {

// The freight value's rounding: to 3 decimals, then to 2, both halves to the even
// neighbour.
double ArredondaFrete(double valor);

// VALOR_SUBTOTAL from PESO_FRETE (kg) and the price's value per ton; nothing (the
// field keeps its value) unless both are above 0. 1500 kg at 80.00 a ton is 120.00.
std::optional<double> ValorFrete(double pesoFrete, double valorTonelada);

// VALOR_ICMS when base and rate are both filled (not 0): base x rate / 100,
// unrounded; nothing otherwise.
std::optional<double> ValorIcmsFrete(double baseCalculo, double aliquota);

struct ComposicaoFrete {
    double valorSubtotal = 0;   // VALOR_SUBTOTAL
    double valorSecCat = 0;     // VALOR_SEC_CAT
    double valorDespesas = 0;   // VALOR_DESPESAS
    double valorPedagio = 0;    // VALOR_PEDAGIO
    double valorOutros = 0;     // VALOR_OUTROS
    double valorIcms = 0;       // VALOR_ICMS
    bool icmsPagoTomador = false;  // the company's ICMS_PAGO_TOMADOR is not 0
};

struct TotaisFrete {
    double baseCalculo = 0;  // BASE_CALCULO
    double valorTotal = 0;   // VALOR_TOTAL
};

// Calcula_Total: the base is the freight and its charges; the total adds the ICMS
// only when the taker pays it.
TotaisFrete Calcula_Total(const ComposicaoFrete& frete);

}  // namespace freight
