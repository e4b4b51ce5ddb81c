/*
 * Pins down the rounding, tax, discount and total rules of a manually typed invoice by calling
 * free functions on plain structs and comparing the results with figures worked by hand. Small
 * builders make an item and a context, a test changes the few fields its rule depends on, and the
 * call hands back a result holding a recalculated item, so cases share no state. Item
 * recalculation runs in two directions, from unit price to total and from typed total to unit
 * price, and both also set expense shares and taxes. The interstate difference, relief, ISS,
 * header totals and minimum price checks are then exercised separately. Many inputs are exact
 * halves or leftover values, because the rounding rules differ from function to function and some
 * paths must leave fields untouched.
 */
#include "src/outgoing/NotaAvulsaCalculo.h"
#include "src/frame/Rotinas.h"

#include <gtest/gtest.h>

#include <string>

// The manual invoice's money rules on plain values. Every expected value is worked by
// hand from the rule (the working is in the case's comment where it is not obvious).

using namespace outgoing;

namespace {

// Tolerance for expected values that are unrounded products, such as 18.918. Amounts already
// rounded to the currency use EXPECT_DOUBLE_EQ, which only forgives a few units in the last binary
// place.
constexpr double kEps = 1e-9;

MoedaNota moedaReal() { return MoedaNota{55, 1, 1}; }
// With country 5860 these numbers give rounding to whole units. Changing the middle one to 2
// brings cents back, so the country alone does not decide it.
MoedaNota moedaGuarani() { return MoedaNota{5860, 7, 7}; }

// The total is left unset because Valor_Total derives it. Tests of the opposite direction pass a
// price of 0 and fill valorTotal themselves.
ItemNotaAvulsa itemUnidades(double quantidade, double unitario) {
    ItemNotaAvulsa it;
    it.codigoUnidadeMedida = QStringLiteral("UN");
    it.quantidade = quantidade;
    it.valorUnitario = unitario;
    return it;
}

ContextoItemNota contextoSimples() {
    ContextoItemNota c;
    // Any value other than AGRI would do for the kilogram tests: under AGRI a KG item is priced by
    // quantity, here by weight.
    c.ramoAtividade = QStringLiteral("FRIG");
    c.moeda = moedaReal();
    return c;
}

// Roundings -------------------------------------------------------------------------

struct CasoArredondamento {
    const char* nome;
    double valor;
    double esperado;
};

TEST(NotaAvulsaArredondamento, TruncarDecidesOnTheThirdDecimalAfterTheNudge) {
    const CasoArredondamento casos[] = {
        {"half goes up", 0.125, 0.13},
        {"a binary 1.005 still reaches the half through the nudge", 1.005, 1.01},
        {"carries into the units", 7.999, 8.00},
        {"below the half stays", 2.344, 2.34},
        {"the nudge lifts 0.1249995 to a half", 0.1249995, 0.13},
        {"whole value unchanged", 10.0, 10.0},
        {"negative: the third digit is negative and never adds", -1.236, -1.23},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(Truncar(c.valor), c.esperado);
    }
}

// Ties are judged on the scaled value: 0.125 becomes 12.5 and goes to the even 12, 0.135 becomes
// 13.5 and goes to the even 14. Anything past the tie, like 123.51, rounds up normally.
TEST(NotaAvulsaArredondamento, RedondaValoresTiesToEvenAndAlwaysDividesByAHundred) {
    EXPECT_DOUBLE_EQ(RedondaValores(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RedondaValores(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(RedondaValores(1.2351, 2), 1.24);
    EXPECT_DOUBLE_EQ(RedondaValores(-0.125, 2), -0.12);
    // Round(12.5) / 100: the divisor does not follow the places.
    EXPECT_DOUBLE_EQ(RedondaValores(12.5, 0), 0.12);
}

// Unlike RedondaValores, a half moves away from zero, so 0.125 gives 0.13 rather than 0.12. Unlike
// Truncar, negative values round outwards too. Swapping these functions for one another shifts
// cents on exact halves.
TEST(NotaAvulsaArredondamento, ArredondaMoedaHalvesAwayToTheCurrencysPlaces) {
    EXPECT_DOUBLE_EQ(ArredondaMoeda(0.125, moedaReal()), 0.13);
    EXPECT_DOUBLE_EQ(ArredondaMoeda(-0.125, moedaReal()), -0.13);
    EXPECT_DOUBLE_EQ(ArredondaMoeda(2.5, moedaGuarani()), 3.0);
    EXPECT_DOUBLE_EQ(ArredondaMoeda(-2.5, moedaGuarani()), -3.0);
    EXPECT_DOUBLE_EQ(ArredondaMoeda(1234.4, moedaGuarani()), 1234.0);
    // Country 5860 billing in another currency keeps cents.
    EXPECT_DOUBLE_EQ(ArredondaMoeda(10.125, MoedaNota{5860, 2, 7}), 10.13);
}

TEST(NotaAvulsaArredondamento, DifalAndPriceChecksTieToEven) {
    EXPECT_DOUBLE_EQ(ArredondaDifal(0.125), 0.12);
    EXPECT_DOUBLE_EQ(ArredondaDifal(0.135), 0.14);
    // The nearest double to 2.675 lies slightly below it, so rounding the raw binary value would
    // give 2.67. The tie has to be recognised on the decimal reading.
    EXPECT_DOUBLE_EQ(ArredondaDifal(2.675), 2.68);  // the decimal 2.675, odd 7 goes up
    EXPECT_DOUBLE_EQ(R2(7.125), 7.12);
    EXPECT_DOUBLE_EQ(R2(7.135), 7.14);
    // Just above the tie, so it goes up although the 2 before it is even.
    EXPECT_DOUBLE_EQ(R2(7.1251), 7.13);
}

// Item recalculation from the unit price -------------------------------------------------

// Products total 1,000, expenses 50, two units at 100 with a value discount of 20,
// IPI 10 %, ICMS 12 %, PIS 1.65 %, COFINS 7.6 %:
// G = 200, D = 20 (10 %), P = 980, E = 50 x 180 / 980 = 9.18367... -> 9.18 (the
// share is money split among the items: whole cents), V = 0.1 x 189.18 = 18.918,
// W = 180 + E + V = 208.098
ItemNotaAvulsa itemComDespesas() {
    ItemNotaAvulsa it = itemUnidades(2, 100);
    it.descontoValor = 20;
    it.ipi = 10;
    it.icms = 12;
    it.aliquotaPercentualPis = 1.65;
    it.aliquotaPercentualCofins = 7.6;
    return it;
}

ContextoItemNota contextoComDespesas() {
    ContextoItemNota c = contextoSimples();
    c.totalProdutosNota = 1000;
    c.despesasNota = 50;
    // Makes the typed value of 20 the source and the percentage the derived field. Under
    // ModoDesconto::Percentual the value would be recomputed from the percentage instead.
    c.modoDesconto = ModoDesconto::Valor;
    return c;
}

TEST(NotaAvulsaValorTotal, SharesTheExpensesAndBuildsEveryBase) {
    const ResultadoItem r = Valor_Total(itemComDespesas(), contextoComDespesas());
    // The rounded share, not 9.18367, feeds the IPI base and the full base. Using the raw quotient
    // here would miss the tolerance in the checks below.
    const double e = 9.18;
    const double v = 0.1 * (180.0 + e);
    const double w = 180.0 + e + v;
    ASSERT_TRUE(r.recusa.isEmpty());
    EXPECT_DOUBLE_EQ(r.item.valorTotal, 180);
    EXPECT_DOUBLE_EQ(r.item.descontoPercentual, 10);
    EXPECT_DOUBLE_EQ(r.item.despesasAcessorias, 9.18);
    EXPECT_NEAR(r.item.baseCalculoIpi, 180 + e, kEps);
    EXPECT_NEAR(r.item.ipiValor, v, kEps);
    // The full base stays unrounded at 208.098, while the item's own ICMS base on the next line is
    // the same figure rounded to 208.10.
    EXPECT_NEAR(r.baseCheia, w, kEps);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcms, 208.10);
    EXPECT_DOUBLE_EQ(r.item.valorIcmsNfe, 24.97);  // 208.098 x 12 % = 24.97176
    // PIS and COFINS are charged on the discounted goods alone, without expenses or IPI: 180 x
    // 1.65 % = 2.97 and 180 x 7.6 % = 13.68.
    EXPECT_DOUBLE_EQ(r.item.baseCalculoPis, 180);
    EXPECT_NEAR(r.item.valorPisNfe, 2.97, kEps);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoCofins, 180);
    EXPECT_NEAR(r.item.valorCofinsNfe, 13.68, kEps);
    // The 980 used to share the expenses is 1,000 less this item's discount. It is a working
    // figure only, and the products total comes back unchanged.
    EXPECT_DOUBLE_EQ(r.totalProdutosNota, 1000);
}

TEST(NotaAvulsaValorTotal, ExpenseSharesAddUpToTheInvoicesExpenses) {
    // Expenses 10.00 over three items of 100: 3.333... each would lose a cent; each
    // share is what the items so far take less what those before took.
    ContextoItemNota ctx = contextoSimples();
    ctx.totalProdutosNota = 300;
    ctx.despesasNota = 10;
    const double esperadas[] = {3.33, 3.34, 3.33};
    double soma = 0;
    for (int i = 0; i < 3; ++i) {
        // Items 1 to 3 see 0, 100 and 200 before them. The running shares round to 3.33, 6.67 and
        // 10.00, and the differences are 3.33, 3.34 and 3.33. Passing 0 for each item would give
        // 3.33 three times and lose a cent.
        ctx.baseDespesasAnteriores = 100.0 * i;
        const ResultadoItem r = Valor_Total(itemUnidades(1, 100), ctx);
        EXPECT_DOUBLE_EQ(r.item.despesasAcessorias, esperadas[i]) << "item " << i + 1;
        soma += r.item.despesasAcessorias;
    }
    // Compared in whole cents, so the binary error of adding three doubles cannot decide the
    // outcome.
    EXPECT_EQ(Centavos(soma), 1000);
    // The same split from the typed totals; 0.10 over three odd parts.
    ctx.baseDespesasAnteriores = 0;
    ItemNotaAvulsa it = itemUnidades(1, 0);
    it.valorTotal = 100;
    EXPECT_DOUBLE_EQ(Valor_Unitario(it, ctx).item.despesasAcessorias, 3.33);
    // Works in integer cents by the same running method: 10 over three equal weights reaches 3, 7
    // and 10, hence parts of 3, 4 and 3.
    EXPECT_EQ(RateiaCentavos(10, {1, 1, 1}), (std::vector<qint64>{3, 4, 3}));
}

TEST(NotaAvulsaValorTotal, ReductionAndDeferralOfTheIcms) {
    ItemNotaAvulsa it = itemComDespesas();
    it.reducaoBaseIcms = 10;
    it.icmsDiferido = 50;
    const ResultadoItem r = Valor_Total(it, contextoComDespesas());
    // W x 10 % = 20.8098 -> 20.81; B = 187.288 -> 187.29; B x 12 % = 22.47456 -> 22.47, half deferred.
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcms, 187.29);
    // The tax is rounded to 22.47 before the deferral halves it, and the half is not rounded
    // again. That is why a third decimal is expected here.
    EXPECT_NEAR(r.item.valorIcmsNfe, 11.235, kEps);
}

TEST(NotaAvulsaValorTotal, DiscountModes) {
    struct Caso {
        const char* nome;
        // Names the field that is authoritative; the other one is overwritten from it. With Nenhum
        // both are overwritten, even if values were typed, as the first case shows with 5 and 10.
        ModoDesconto modo;
        double percentual, valor;          // typed on the item
        double bruto;                      // quantity 1 at this price
        double esperadoPercentual, esperadoValor;
    };
    const Caso casos[] = {
        {"no discount field left yet: both written 0", ModoDesconto::Nenhum, 5, 10, 200, 0, 0},
        {"percentage left: the value follows", ModoDesconto::Percentual, 10, 0, 200, 10, 20},
        {"value left: the percentage follows", ModoDesconto::Valor, 0, 30, 200, 15, 30},
        {"negative percentage counts as none", ModoDesconto::Percentual, -5, 7, 200, -5, 0},
        {"value on a gross of 0 is no percentage", ModoDesconto::Valor, 0, 30, 0, 0, 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ItemNotaAvulsa it = itemUnidades(1, c.bruto);
        it.descontoPercentual = c.percentual;
        it.descontoValor = c.valor;
        ContextoItemNota ctx = contextoSimples();
        ctx.modoDesconto = c.modo;
        const ResultadoItem r = Valor_Total(it, ctx);
        EXPECT_DOUBLE_EQ(r.item.descontoPercentual, c.esperadoPercentual);
        EXPECT_DOUBLE_EQ(r.item.descontoValor, c.esperadoValor);
        // Holds for a gross of 0 as well: a value discount of 30 gives an item total of -30. The
        // item total is not floored at zero, whereas Calcula_Valores floors the invoice total.
        EXPECT_DOUBLE_EQ(r.item.valorTotal, c.bruto - c.esperadoValor);
    }
}

TEST(NotaAvulsaValorTotal, KilogramItemsByWeightUnlessTheCompanyIsAgricultural) {
    ItemNotaAvulsa it = itemUnidades(3, 1);
    it.codigoUnidadeMedida = QStringLiteral("kg");  // the editor compares in upper case
    // Weight and quantity differ on purpose, so the total reveals which one was multiplied: 1.005
    // x 1 rounds to 1.01, against 3 x 1 = 3 for the agricultural company.
    it.peso = 1.005;
    ContextoItemNota ctx = contextoSimples();
    EXPECT_DOUBLE_EQ(Valor_Total(it, ctx).item.valorTotal, 1.01);
    ctx.ramoAtividade = QStringLiteral("AGRI");
    EXPECT_DOUBLE_EQ(Valor_Total(it, ctx).item.valorTotal, 3);
}

TEST(NotaAvulsaValorTotal, CouponItemsKeepTheirGrossWhileTheBasesAreNet) {
    ItemNotaAvulsa it = itemUnidades(2, 100);
    it.descontoValor = 20;
    it.aliquotaPercentualPis = 1;
    ContextoItemNota ctx = contextoSimples();
    ctx.modoDesconto = ModoDesconto::Valor;
    // Only the stored total changes with this flag. The discount of 20 still comes off the PIS and
    // ICMS bases, giving 180 beside a total of 200.
    ctx.cupomVinculado = true;
    const ResultadoItem r = Valor_Total(it, ctx);
    EXPECT_DOUBLE_EQ(r.item.valorTotal, 200);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoPis, 180);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcms, 180);
}

TEST(NotaAvulsaValorTotal, ZeroIcmsRateClearsTheValueAndStillRoundsTheBase) {
    ItemNotaAvulsa it = itemUnidades(1, 100.125);
    // A leftover value that must not survive, since the item's ICMS rate is unset and therefore 0.
    it.valorIcmsNfe = 9;
    const ResultadoItem r = Valor_Total(it, contextoSimples());
    EXPECT_DOUBLE_EQ(r.item.valorIcmsNfe, 0);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcms, 100.13);  // the database's ROUND: half away
}

TEST(NotaAvulsaValorTotal, IvaLayoutTakesTheTaxOutOfTheBaseInWholeGuaranies) {
    ContextoItemNota ctx = contextoSimples();
    // The tax is the rate applied to the whole price, and the base is the price less that rounded
    // tax, so the two add up to the price: 994 + 111 = 1105. Rounding 994.5 separately would give
    // 995 and break the sum.
    ctx.layoutIva = true;
    ctx.moeda = moedaGuarani();
    ItemNotaAvulsa it = itemUnidades(1, 1100);
    it.icms = 10;
    ResultadoItem r = Valor_Total(it, ctx);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcms, 990);
    EXPECT_DOUBLE_EQ(r.item.valorIcmsNfe, 110);
    it.valorUnitario = 1105;  // 110.5 rounds away to 111
    r = Valor_Total(it, ctx);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcms, 994);
    EXPECT_DOUBLE_EQ(r.item.valorIcmsNfe, 111);
}

TEST(NotaAvulsaValorTotal, ComplementaryInvoiceWithoutGoodsKeepsTypedTaxes) {
    ItemNotaAvulsa it = itemUnidades(0, 0);
    it.icms = 12;
    it.baseCalculoIcms = 77;
    it.valorIcmsNfe = 9.24;
    it.baseCalculoIpi = 5;
    it.baseCalculoPis = 66;
    ContextoItemNota ctx = contextoSimples();
    // Quantity and price are both 0, so a normal recalculation would replace the typed bases with
    // zeros. The flag keeps the figures entered for a complement that moves no goods.
    ctx.notaComplementar = true;
    const ResultadoItem r = Valor_Total(it, ctx);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcms, 77);
    EXPECT_DOUBLE_EQ(r.item.valorIcmsNfe, 9.24);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIpi, 5);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoPis, 66);
}

TEST(NotaAvulsaValorTotal, PisCofinsDeductionFlags) {
    ItemNotaAvulsa it = itemComDespesas();
    it.valorCombatePobreza = 4;
    ContextoItemNota ctx = contextoComDespesas();
    // With only the second flag off, PIS loses the ICMS alone, 180 - 24.97 = 155.03, while COFINS
    // loses the ICMS and the poverty fund, 180 - 24.97 - 4 = 151.03. The ICMS taken off is the
    // rounded value, and the resulting taxes keep their extra decimals.
    ctx.deducoes = DeducoesPisCofins{true, false, true, true};
    const ResultadoItem r = Valor_Total(it, ctx);
    EXPECT_NEAR(r.item.baseCalculoPis, 180 - 24.97, kEps);
    EXPECT_NEAR(r.item.valorPisNfe, 1.65 * (180 - 24.97) / 100, kEps);
    EXPECT_NEAR(r.item.baseCalculoCofins, 180 - 24.97 - 4, kEps);
    EXPECT_NEAR(r.item.valorCofinsNfe, 7.6 * (180 - 28.97) / 100, kEps);
}

// Ten units at 100, ICMS 12 %: base 1,000, value 120; the destination's rate 18 and
// poverty fund 2 (R = 0.20) for an ICMS contributor buying as final consumer.
ItemNotaAvulsa itemDifal() {
    ItemNotaAvulsa it = itemUnidades(10, 100);
    it.icms = 12;
    it.aliqIcmsInternaUfDestino = 18;
    it.percentualCombatePobreza = 2;
    // Matches none of the bases the cases compute, so finding 555 afterwards proves that the field
    // was not recalculated.
    it.baseCalculoIcmsUfDestino = 555;
    return it;
}

TEST(NotaAvulsaValorTotal, InterstateBaseFollowsAChangedQuantityOnly) {
    ContextoItemNota ctx = contextoSimples();
    ctx.cliente = ClienteDifal{1, 0, 1};
    EXPECT_DOUBLE_EQ(Valor_Total(itemDifal(), ctx).item.baseCalculoIcmsUfDestino, 555);
    // Until this is set the stored interstate base is kept, even though the rest of the item is
    // recalculated.
    ctx.valoresAlterados = true;
    EXPECT_DOUBLE_EQ(Valor_Total(itemDifal(), ctx).item.baseCalculoIcmsUfDestino, 1100);  // (1000 - 120) / 0.8
    ctx.cliente = ClienteDifal{2, 0, 1};  // not a contributor: the full value
    EXPECT_DOUBLE_EQ(Valor_Total(itemDifal(), ctx).item.baseCalculoIcmsUfDestino, 1000);
}

TEST(NotaAvulsaValorTotal, InterstateRateAtAHundredPercentIsRefused) {
    ContextoItemNota ctx = contextoSimples();
    ctx.cliente = ClienteDifal{1, 0, 1};
    ctx.valoresAlterados = true;
    // A marker: the refused call must return the context's full base of 42 instead of the newly
    // computed one.
    ctx.baseCheia = 42;
    ItemNotaAvulsa it = itemDifal();
    it.aliqIcmsInternaUfDestino = 95;  // 95 + 10 falls back to 95 alone: 880 / 0.05
    it.percentualCombatePobreza = 10;
    // Wider tolerance because 1 - 0.95 is inexact in binary and dividing by so small a number
    // magnifies the error.
    EXPECT_NEAR(Valor_Total(it, ctx).item.baseCalculoIcmsUfDestino, 17600, 1e-6);
    it.aliqIcmsInternaUfDestino = 100;
    // At 100 % the divisor 1 - R is 0, so there is no base to compute. The refusal hands back the
    // item as it was given, without even the new total, so a caller can detect it through recusa
    // and lose nothing.
    const ResultadoItem r = Valor_Total(it, ctx);
    EXPECT_FALSE(r.recusa.isEmpty());
    EXPECT_DOUBLE_EQ(r.item.valorTotal, it.valorTotal);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcmsUfDestino, 555);
    EXPECT_DOUBLE_EQ(r.baseCheia, 42);
}

// Unit price from the total ------------------------------------------------------------

TEST(NotaAvulsaValorUnitario, DerivesThePriceFromTheTypedTotal) {
    // T = 180, value discount 20, products 1,000, expenses 50: S = 18 %, E = 9,
    // X = 180 + 20 - 9 = 191 over 2 units; IPI 10 % of X.
    ItemNotaAvulsa it = itemUnidades(2, 0);
    // The typed total is the input here, and the share is 180 / 1,000 with no discount taken from
    // the products. That gives 9.00, where Valor_Total reaches 9.18 for the same item by dividing
    // by 980.
    it.valorTotal = 180;
    it.descontoValor = 20;
    it.ipi = 10;
    ContextoItemNota ctx = contextoComDespesas();
    const ResultadoItem r = Valor_Unitario(it, ctx);
    EXPECT_DOUBLE_EQ(r.item.valorUnitario, 95.5);
    EXPECT_NEAR(r.item.ipiValor, 19.1, kEps);
    EXPECT_DOUBLE_EQ(r.item.despesasAcessorias, 9);
    // The percentage is measured on the typed total of 180, about 11.11 %. Valor_Total measures
    // the same 20 on the gross of 200 and gets 10 %, so the two directions do not reproduce each
    // other's percentage.
    EXPECT_NEAR(r.item.descontoPercentual, 100.0 * 20 / 180, kEps);
}

TEST(NotaAvulsaValorUnitario, WeightItemsAndZeroDivisors) {
    ItemNotaAvulsa it;
    it.codigoUnidadeMedida = QStringLiteral("KG");
    it.peso = 3;
    it.valorTotal = 100;
    it.valorUnitario = 7;
    ContextoItemNota ctx = contextoSimples();  // products 0: the share is the whole item
    // 100 / 3 is rounded to the cent.
    EXPECT_DOUBLE_EQ(Valor_Unitario(it, ctx).item.valorUnitario, 33.33);
    // Without a weight there is nothing to divide by, and the price already on the item stays.
    it.peso = 0;
    EXPECT_DOUBLE_EQ(Valor_Unitario(it, ctx).item.valorUnitario, 7);
    // Switches the divisor from the weight to the quantity: 100 / 4 = 25.
    ctx.ramoAtividade = QStringLiteral("AGRI");
    it.peso = 3;
    it.quantidade = 4;
    EXPECT_DOUBLE_EQ(Valor_Unitario(it, ctx).item.valorUnitario, 25);
}

TEST(NotaAvulsaValorUnitario, TransferInvoiceIsLeftAlone) {
    ItemNotaAvulsa it = itemUnidades(2, 7);
    it.valorTotal = 180;
    it.descontoValor = 20;
    ContextoItemNota ctx = contextoComDespesas();
    // Without this flag the price would be worked out again and the item would take 9.00 of the
    // expenses. With it, neither field is touched.
    ctx.transferenciaIcms = true;
    const ResultadoItem r = Valor_Unitario(it, ctx);
    EXPECT_DOUBLE_EQ(r.item.valorUnitario, 7);
    EXPECT_DOUBLE_EQ(r.item.despesasAcessorias, 0);
}

TEST(NotaAvulsaValorUnitario, ServiceIssAndTheInterstateDifference) {
    ItemNotaAvulsa it = itemUnidades(1, 0);
    it.valorTotal = 200;
    it.iss = 5;
    ContextoItemNota ctx = contextoSimples();
    ctx.notaServicoEletronica = true;
    ResultadoItem r = Valor_Unitario(it, ctx);
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIss, 200);
    EXPECT_DOUBLE_EQ(r.item.valorIss, 10);

    // A changed item with a computed difference: the base takes the full value and
    // the DIFAL runs again (single base for a non-contributor).
    ItemNotaAvulsa d = itemDifal();
    d.valorTotal = 1000;
    d.baseCalculoIcms = 1000;
    d.valorIcmsNfe = 120;
    // Any non-zero amount marks the difference as already computed, which together with
    // valoresAlterados triggers the new calculation. The 1 itself is replaced by 1,000 x 18 % -
    // 120 = 60.
    d.valorIcmsInterUfDestino = 1;
    ContextoItemNota cd = contextoSimples();
    cd.valoresAlterados = true;
    cd.baseCheia = 1000;
    cd.cliente = ClienteDifal{9, 1, 0};
    r = Valor_Unitario(d, cd);
    EXPECT_EQ(r.item.formaCalculoDifal, QStringLiteral("U"));
    EXPECT_DOUBLE_EQ(r.item.valorIcmsInterUfDestino, 60);
}

// Interstate difference --------------------------------------------------------------------

ItemNotaAvulsa itemCalculaDifal() {
    // No quantity or price is needed, because the difference is computed from the finished total,
    // ICMS base and ICMS value.
    ItemNotaAvulsa it;
    it.valorTotal = 1000;
    it.baseCalculoIcms = 1000;
    it.valorIcmsNfe = 120;
    it.icms = 12;
    it.aliqIcmsInternaUfDestino = 18;
    it.percentualCombatePobreza = 2;
    it.percentualIcmsInterPart = 100;
    return it;
}

ContextoItemNota contextoDifal(char forma, ClienteDifal cliente) {
    ContextoItemNota c = contextoSimples();
    c.formaDifalGrupo = forma;
    c.cliente = cliente;
    return c;
}

TEST(NotaAvulsaDifal, DoubleBaseForAContributorFinalConsumer) {
    const ResultadoItem r = CalculaDifal(itemCalculaDifal(), contextoDifal('D', {1, 0, 1}));
    // X = 880, R = 0.20, base 1,100; Q = 220 - 120 = 100; FCP 20; destination 80.
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcmsUfDestino, 1100);
    // The poverty fund is 2 % of the item's 1,000, not of the grossed-up 1,100. It is then taken
    // out of the difference of 100, which leaves 80 for the destination.
    EXPECT_DOUBLE_EQ(r.item.valorCombatePobreza, 20);
    EXPECT_DOUBLE_EQ(r.item.valorIcmsInterUfDestino, 80);
    EXPECT_DOUBLE_EQ(r.item.valorIcmsInterUfRem, 0);
    EXPECT_DOUBLE_EQ(r.item.aliquotaIcmsInter, 12);
    EXPECT_EQ(r.item.formaCalculoDifal, QStringLiteral("D"));
    EXPECT_TRUE(r.informacao.isEmpty());
}

TEST(NotaAvulsaDifal, SingleBaseWithReductionAndSharing) {
    struct Caso {
        const char* nome;
        char forma;
        ClienteDifal cliente;
        double reducao, partilha;
        double destino, remetente, fcp;
    };
    // Here the fund stands beside the difference and is not deducted from it: Q = 1,000 x 18 % -
    // 120 = 60, with 20 of fund on top. Sharing splits only Q, so 60 % gives 36 to the destination
    // and 24 to the sender. A base reduction lowers Q but not the fund, which stays at 2 % of
    // 1,000.
    const Caso casos[] = {
        {"non-contributor: Q = 180 - 120", 'N', {9, 1, 0}, 0, 100, 60, 0, 20},
        {"group form U for a contributor final consumer", 'U', {1, 0, 1}, 0, 100, 60, 0, 20},
        {"reduced base 900: Q = 162 - 120", 'N', {9, 1, 0}, 10, 100, 42, 0, 20},
        {"sharing 60 %", 'N', {9, 1, 0}, 0, 60, 36, 24, 20},
        {"no sharing counts as 100 %", 'N', {9, 1, 0}, 0, 0, 60, 0, 20},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ItemNotaAvulsa it = itemCalculaDifal();
        it.aliqIntReducaoDestDifal = c.reducao;
        it.percentualIcmsInterPart = c.partilha;
        const ResultadoItem r = CalculaDifal(it, contextoDifal(c.forma, c.cliente));
        EXPECT_DOUBLE_EQ(r.item.baseCalculoIcmsUfDestino, 1000);  // the stored base is unreduced
        EXPECT_DOUBLE_EQ(r.item.valorIcmsInterUfDestino, c.destino);
        EXPECT_DOUBLE_EQ(r.item.valorIcmsInterUfRem, c.remetente);
        EXPECT_DOUBLE_EQ(r.item.valorCombatePobreza, c.fcp);
        EXPECT_EQ(r.item.formaCalculoDifal, QStringLiteral("U"));
    }
}

TEST(NotaAvulsaDifal, TheNoDifalPaths) {
    struct Caso {
        const char* nome;
        char forma;
        ClienteDifal cliente;
        double interna, icms;
        bool informa;
    };
    // The last case does run the calculation, but 1,000 x 12 % equals the 120 already charged. A
    // difference of zero is therefore marked "N", just like a calculation that was skipped.
    const Caso casos[] = {
        {"internal rate 0", 'D', {1, 0, 1}, 0, 12, false},
        {"ICMS rate 0", 'D', {1, 0, 1}, 18, 0, false},
        {"contributor whose group does not compute it", 'N', {1, 0, 1}, 18, 12, true},
        {"contributor not buying as final consumer, group U", 'U', {1, 0, 0}, 18, 12, false},
        {"single base that nets to nothing", 'N', {9, 1, 0}, 12, 12, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ItemNotaAvulsa it = itemCalculaDifal();
        it.aliqIcmsInternaUfDestino = c.interna;
        it.icms = c.icms;
        // Amounts left from an earlier calculation; the destination and sender parts must come
        // back as 0 once no difference applies.
        it.valorIcmsInterUfRem = 5;
        it.valorIcmsInterUfDestino = 5;
        it.valorCombatePobreza = 5;
        const ResultadoItem r = CalculaDifal(it, contextoDifal(c.forma, c.cliente));
        EXPECT_DOUBLE_EQ(r.item.valorIcmsInterUfDestino, 0);
        EXPECT_DOUBLE_EQ(r.item.valorIcmsInterUfRem, 0);
        EXPECT_EQ(r.item.formaCalculoDifal, QStringLiteral("N"));
        EXPECT_EQ(r.informacao.isEmpty(), !c.informa);
        // This is information, not a refusal: the amounts are still cleared and the form is still
        // set to "N". The text is compared literally, so a change of wording must be made here
        // too.
        if (c.informa) {
            EXPECT_EQ(r.informacao,
                      QStringLiteral("Não é possível realizar esta operação porque o Grupo de ICMS está configurado "
                                     "para não calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!"));
        }
    }
}

TEST(NotaAvulsaDifal, DoubleBaseAtAHundredPercentIsRefusedAndChangesNothing) {
    ItemNotaAvulsa it = itemCalculaDifal();
    it.aliqIcmsInternaUfDestino = 100;
    it.percentualCombatePobreza = 0;
    it.baseCalculoIcmsUfDestino = 3;
    const ResultadoItem r = CalculaDifal(it, contextoDifal('D', {1, 0, 1}));
    EXPECT_FALSE(r.recusa.isEmpty());
    EXPECT_DOUBLE_EQ(r.item.baseCalculoIcmsUfDestino, 3);
    // An empty form sets a refusal apart from the "N" of an item that simply has no difference.
    EXPECT_TRUE(r.item.formaCalculoDifal.isEmpty());
}

// Relief, ISS, complementary base ---------------------------------------------------

TEST(NotaAvulsaItem, ReliefFromTheVisiblePage) {
    ItemNotaAvulsa it = itemUnidades(1, 10);
    it.valorTotal = 10;
    it.baseCalculoIcms = 8;
    it.aliquotaDesoneracao = 1.25;
    // The first flag selects the item's total, 10 x 1.25 % = 0.125, and the second the ICMS base,
    // 8 x 1.25 % = 0.10. With both set, a total of 0 falls through to the ICMS base.
    EXPECT_DOUBLE_EQ(*CalculaDesoneracao(it, {true, false}), 0.12);  // 0.125 to even
    EXPECT_DOUBLE_EQ(*CalculaDesoneracao(it, {false, true}), 0.10);
    it.valorTotal = 0;
    EXPECT_DOUBLE_EQ(*CalculaDesoneracao(it, {true, true}), 0.10);
    // An empty optional, not a relief of 0, when the selected amount is 0 and no other page is
    // visible. Callers must test it before dereferencing.
    EXPECT_FALSE(CalculaDesoneracao(it, {true, false}).has_value());
}

TEST(NotaAvulsaItem, IssOnlyForServiceInvoices) {
    ItemNotaAvulsa it;
    it.valorTotal = 200;
    it.iss = 5;
    it.valorIss = 3;
    // Works on the item in place. For an invoice that is not for services it returns without
    // clearing the 3 already stored, while a rate of 0 on a service invoice does clear the value.
    CalculaIss(it, false);
    EXPECT_DOUBLE_EQ(it.valorIss, 3);
    CalculaIss(it, true);
    EXPECT_DOUBLE_EQ(it.baseCalculoIss, 200);
    EXPECT_DOUBLE_EQ(it.valorIss, 10);
    it.iss = 0;
    CalculaIss(it, true);
    EXPECT_DOUBLE_EQ(it.valorIss, 0);
    EXPECT_DOUBLE_EQ(BaseIcmsComplementar(100, 12.5), 87.5);
    EXPECT_DOUBLE_EQ(BaseIcmsComplementar(1, 12.5), 0.88);  // 0.125 to even is 0.12
}

// Header totals ----------------------------------------------------------------------

ItemTotais totalItem(const char* unidade, double quantidade, double peso, double unitario, double total) {
    ItemTotais it;
    it.codigoUnidadeMedida = QString::fromLatin1(unidade);
    it.quantidade = quantidade;
    it.peso = peso;
    it.valorUnitario = unitario;
    // Given separately from price and amount, because the header rules read the typed total in
    // some cases and multiply in others.
    it.valorTotal = total;
    return it;
}

TEST(NotaAvulsaTotais, ProductsWeightsAndTheIrrfThreshold) {
    NotaTotais nota;
    std::vector<ItemTotais> itens{totalItem("KG", 2, 1.005, 1, 1.01), totalItem("UN", 4, 0, 2.5, 10)};
    // The field is a rate, so 100 on an item of 10.00 means exactly 10.00 of tax, which is still
    // within the limit.
    itens[1].irrf = 100;  // 10.00 of IRRF is not deducted
    TotaisCalculados t = Calcula_Valores(nota, itens);
    EXPECT_DOUBLE_EQ(t.totalProdutos, 11.01);
    EXPECT_DOUBLE_EQ(t.valorTotal, 11.01);
    EXPECT_DOUBLE_EQ(t.pesoBruto, 1.005);
    EXPECT_DOUBLE_EQ(t.pesoLiquido, 1.005);
    // Adds up the quantities of both items, 2 + 4, even though the KG item is priced by its
    // weight.
    EXPECT_DOUBLE_EQ(t.quantidadeVolumes, 6);
    // Once the limit is passed the whole 10.01 is deducted, not just the cent above it: 11.01 -
    // 10.01 = 1.00.
    itens[1].irrf = 100.1;  // 10.01 is
    t = Calcula_Valores(nota, itens);
    EXPECT_NEAR(t.valorTotal, 1.00, kEps);
}

TEST(NotaAvulsaTotais, Cases) {
    struct Caso {
        const char* nome;
        NotaTotais nota;
        std::vector<ItemTotais> itens;
        double produtos, ipi, total, desconto;
    };
    // Takes the item by value, so each case adjusts its own copy and none affects another.
    auto com = [](ItemTotais it, auto ajuste) { ajuste(it); return it; };
    NotaTotais iss;
    iss.incideIss = true;
    NotaTotais digitada;
    digitada.totalProdutos = 500;
    NotaTotais ipiGuardado;
    // A stored IPI that a negative item sum must not replace. With little IRRF the total uses it,
    // 100 + 3 = 103. Above 10 of IRRF the total uses the negative sum, 100 - 5 - 20 = 75, although
    // the stored 3 is still reported.
    ipiGuardado.valorIpi = 3;
    NotaTotais descontos;
    // Larger than the products of 100, so the total stops at 0. The full 500 is still reported and
    // replaces the earlier 1.
    descontos.descontosCabecalho = 500;
    descontos.descontoValor = 1;
    NotaTotais complemento;
    // Together with notaComplementar this makes the header add up the typed item totals, since
    // quantity and price are 0 and multiplying them would give nothing.
    complemento.lancarItemValorTotal = true;
    complemento.notaComplementar = true;
    NotaTotais despesas;
    despesas.despesasAcessorias = 7;
    // Kept in the result when no item or header discount applies, but not subtracted: 100 + 5 of
    // ICMS ST + 7 of expenses = 112.
    despesas.descontoValor = 2;
    const auto comIss = com(totalItem("UN", 1, 0, 200, 200), [](ItemTotais& i) { i.iss = 5; });
    // The percentage cases use amounts that expose a wrong factor: 2 units at 50 give a discount
    // of 10, while the weight of 20 would give 100. For the KG item 20 x 5 x 10 % is also 10, and
    // the quantity would give 1.
    const Caso casos[] = {
        {"ISS deducted when the company's flag says so", iss, {comIss}, 200, 0, 190, 0},
        {"ISS never deducted without the flag", NotaTotais{}, {comIss}, 200, 0, 200, 0},
        {"no products keeps the typed total", digitada, {totalItem("UN", 0, 0, 10, 0)}, 500, 0, 500, 0},
        {"negative IPI keeps the stored one (IRRF at most 10)", ipiGuardado,
         {com(totalItem("UN", 1, 0, 100, 100), [](ItemTotais& i) { i.ipiValor = -5; })}, 100, 3, 103, 0},
        {"negative IPI enters the sum above 10 of IRRF", ipiGuardado,
         {com(totalItem("UN", 1, 0, 100, 100), [](ItemTotais& i) { i.ipiValor = -5; i.irrf = 20; })}, 100, 3, 75, 0},
        {"negative total is 0, the discount still written", descontos, {totalItem("UN", 1, 0, 100, 100)}, 100, 0, 0, 500},
        {"lower-case kg is priced by weight, as the item is", NotaTotais{}, {totalItem("kg", 2, 3, 10, 30)}, 30, 0, 30, 0},
        {"IPI rate on the weight of a lower-case kg item", NotaTotais{},
         {com(totalItem("kg", 2, 3, 10, 30), [](ItemTotais& i) { i.ipi = 10; })}, 30, 3, 33, 0},
        {"IPI rate on the weight of a KG item", NotaTotais{},
         {com(totalItem("KG", 2, 3, 10, 30), [](ItemTotais& i) { i.ipi = 10; })}, 30, 3, 33, 0},
        {"typed totals of a complement", complemento, {totalItem("UN", 0, 0, 0, 77)}, 77, 0, 77, 0},
        {"a percentage discount of a unit item is taken on its quantity", NotaTotais{},
         {com(totalItem("UN", 2, 20, 50, 100), [](ItemTotais& i) { i.descontoPercentual = 10; })}, 100, 0, 90, 10},
        {"a percentage discount of a KG item is taken on its weight", NotaTotais{},
         {com(totalItem("KG", 2, 20, 5, 100), [](ItemTotais& i) { i.descontoPercentual = 10; })}, 100, 0, 90, 10},
        {"ICMS ST and expenses added; no discount leaves the stored one", despesas,
         {com(totalItem("UN", 1, 0, 100, 100), [](ItemTotais& i) { i.valorIcmsSt = 5; })}, 100, 0, 112, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TotaisCalculados t = Calcula_Valores(c.nota, c.itens);
        EXPECT_NEAR(t.totalProdutos, c.produtos, kEps);
        EXPECT_NEAR(t.valorIpi, c.ipi, kEps);
        EXPECT_NEAR(t.valorTotal, c.total, kEps);
        EXPECT_NEAR(t.descontoValor, c.desconto, kEps);
    }
}

// Tax line and header discount --------------------------------------------------------

TEST(NotaAvulsaTributacao, DebitedTaxToTheCentHalvesToEven) {
    // The product of value and rate is rounded while still in hundredths and divided afterwards,
    // so the tie falls on whole cents: 12.5 goes to 12 and 13.5 to 14.
    EXPECT_DOUBLE_EQ(ImpostoDebitado(1234.56, 7, 0), 86.42);  // 8641.92 -> 8642
    EXPECT_DOUBLE_EQ(ImpostoDebitado(12.5, 1, 0), 0.12);
    EXPECT_DOUBLE_EQ(ImpostoDebitado(13.5, 1, 0), 0.14);
    // With no value to tax, the third argument is returned as it stands.
    EXPECT_DOUBLE_EQ(ImpostoDebitado(0, 7, 5.55), 5.55);
    EXPECT_DOUBLE_EQ(CalculaValorDesconto(1234.5, 10), 123.45);
}

// Re-billing order prices ------------------------------------------------------------------

TEST(RefaturamentoPreco, MinimumBaseReleasedAndPromotionPrices) {
    struct Caso {
        const char* nome;
        double valor;
        PrecoTabela preco;
        // Empty when the price is accepted, otherwise the minimum to show to the user.
        std::optional<double> mostrado;
    };
    // The initialisers run: base table in use, minimum, base, released and promotion price, with 0
    // meaning that there is none. With a base table, a price under the base is judged against the
    // released or promotion price if one exists. So 9 passes with 8 released, and fails with 9.5,
    // which is the figure shown instead of the base of 10.
    const Caso casos[] = {
        {"7.125 counts as 7.12: passes a minimum of 7.12", 7.125, {false, 7.12, 0, 0, 0}, std::nullopt},
        {"and fails a minimum of 7.13", 7.125, {false, 7.13, 0, 0, 0}, 7.13},
        {"at or above the base price", 10, {true, 0, 10, 0, 0}, std::nullopt},
        {"below the base, covered by the released price", 9, {true, 0, 10, 8, 0}, std::nullopt},
        {"below the released price", 9, {true, 0, 10, 9.5, 0}, 9.5},
        {"no released price and no promotion: the base price", 9, {true, 0, 10, 0, 0}, 10},
        {"below the promotion", 9, {true, 0, 10, 0, 9.5}, 9.5},
        {"covered by the promotion", 9, {true, 0, 10, 0, 8}, std::nullopt},
        {"the table's minimum is not read with a base table", 9, {true, 99, 10, 0, 8}, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PrecoMinimoNaoAtendido(c.valor, c.preco), c.mostrado);
    }
    // The price is written with a decimal comma, and the whole sentence is compared literally.
    EXPECT_EQ(MensagemPrecoMinimo(7.13), QStringLiteral("Valor unitário não pode ser menor que 7,13 !"));
}

}  // namespace
