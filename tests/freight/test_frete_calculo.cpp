#include "src/freight/FreteCalculo.h"

#include <gtest/gtest.h>

// The freight bill's money rules on plain values, worked by hand.

using namespace freight;

namespace {

TEST(FreteCalculo, FreightValueFromTheWeightAndThePricePerTon) {
    EXPECT_DOUBLE_EQ(*ValorFrete(1500, 80), 120.00);
    // 101,251 kg at 0.10 a ton is 10.1251: 10.125 at three places, then 10.12 (even);
    // one rounding to cents would give 10.13.
    EXPECT_DOUBLE_EQ(*ValorFrete(101251, 0.1), 10.12);
    EXPECT_DOUBLE_EQ(ArredondaFrete(0.1351), 0.14);
    EXPECT_FALSE(ValorFrete(0, 80).has_value());
    EXPECT_FALSE(ValorFrete(1500, 0).has_value());
}

TEST(FreteCalculo, IcmsOnlyWithBaseAndRate) {
    EXPECT_DOUBLE_EQ(*ValorIcmsFrete(140, 12), 16.8);
    EXPECT_NEAR(*ValorIcmsFrete(100.01, 12), 12.0012, 1e-12);  // unrounded
    EXPECT_FALSE(ValorIcmsFrete(0, 12).has_value());
    EXPECT_FALSE(ValorIcmsFrete(140, 0).has_value());
}

TEST(FreteCalculo, TotalAddsTheIcmsOnlyWhenTheTakerPaysIt) {
    ComposicaoFrete f;
    f.valorSubtotal = 120;
    f.valorSecCat = 10;
    f.valorDespesas = 5;
    f.valorPedagio = 3.5;
    f.valorOutros = 1.5;
    f.valorIcms = 16.8;
    TotaisFrete t = Calcula_Total(f);
    EXPECT_DOUBLE_EQ(t.baseCalculo, 140);
    EXPECT_DOUBLE_EQ(t.valorTotal, 140);
    f.icmsPagoTomador = true;
    t = Calcula_Total(f);
    EXPECT_DOUBLE_EQ(t.baseCalculo, 140);
    EXPECT_DOUBLE_EQ(t.valorTotal, 156.8);
}

}  // namespace
