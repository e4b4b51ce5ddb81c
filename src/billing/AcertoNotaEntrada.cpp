/*
 * Derives the numbering choice and the header amounts of a settlement's incoming invoice. Both
 * functions work only from their arguments and keep no state, so neither needs the other to run
 * first.
 */
#include "src/billing/AcertoNotaEntrada.h"

NumeracaoNotaAcerto EscolheNumeracaoNotaAcerto(const EntradaNumeracaoNotaAcerto& e) {
    const bool foraDaProducao = e.utilizaNfe == 0 || (e.utilizaNfe == 1 && e.tipoAmbiente == 2);
    // Tested first, so METODO_C outside production skips the raw-material rule even when
    // controlaNumeracaoNota is 1.
    if (e.calculoFaturamento == QLatin1String("METODO_C") && foraDaProducao)
        return {e.serieParametros != QLatin1String("3"), false};
    if ((e.controlaNumeracaoNota == 1 || (e.utilizaNfe == 1 && e.tipoAmbiente == 1)) && e.contabilizaCategoria == 1)
        return {true, true};
    return {false, false};
}

CabecalhoNotaAcerto CalculaCabecalhoNotaAcerto(const EntradaCabecalhoNotaAcerto& e, bool alterada) {
    const double d = alterada ? e.debitoComplemento : 0;
    const bool destaca = e.destacaFunrural == 1 || e.destacaFunrural == 2;
    const double icms = e.icmsOrigem + e.icmsOrigemFrete;
    CabecalhoNotaAcerto c;
    // One positive bonus brings in both: 10 and -4 add 6, while -4 and 0 add nothing.
    c.valorTotal = (e.bonusFidelidade <= 0 && e.bonusQualidade <= 0) ? e.valorBruto
                                                                      : e.valorBruto + e.bonusFidelidade + e.bonusQualidade;
    c.valorTotal -= d;
    if (e.destacaFunrural == 2) c.valorTotal += e.funrural;
    if (e.deduzAdiantamento != 0) {
        c.totalProdutos = e.valorLiquido - d;
        // A new invoice that deducts the advances keeps the ICMS of origin in its products.
        if (alterada && e.rateiaDespesas) c.totalProdutos -= icms;
    } else {
        c.totalProdutos = (destaca ? e.valorBruto + e.funrural : e.valorBruto) - d;
        if (e.rateiaDespesas) c.totalProdutos -= icms;
    }
    c.despesasAcessorias = e.rateiaDespesas ? icms : 0;
    // Offsets the Funrural added to the products: gross 1000 and Funrural 15, with nothing else,
    // give products 1015, discount 15, total 1000.
    c.descontos = (e.deduzAdiantamento == 0 && e.destacaFunrural == 1) ? e.funrural : 0;
    c.valorIcms = e.icmsOrigem;
    return c;
}
