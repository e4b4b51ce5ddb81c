// The shipping-list invoice editors' rules that need no window: an item's line total
// and its base, the discount kinds both ways, the weighing check's verdict and text, and
// the method-C title number. Expected figures worked by hand.

#include <gtest/gtest.h>

#include "src/outgoing/FaturamentoNotaSaidaRegras.h"

namespace {

// One row of the line-total table. The discount is a percentage taken off the unit price: base 10
// at 3.33 is 33.30, and 10 percent off leaves 29.97.
struct CasoTotal {
    const char* nome;
    double base;
    double unitario;
    double desconto;
    double esperado;
};

// Carries no state of its own; it exists so that each row of the table runs as a separate test
// with its own name.
class ValorTotalItem : public ::testing::TestWithParam<CasoTotal> {};

TEST_P(ValorTotalItem, ToTheCentHalvesToEven) {
    const CasoTotal& c = GetParam();
    // The comparison allows a few units in the last place of a double, so an expected value may be
    // written as plain decimal text, while a total one cent away still fails.
    EXPECT_DOUBLE_EQ(outgoing::ValorTotalItem(c.base, c.unitario, c.desconto), c.esperado);
}

// The lambda turns nome into the suffix of the test's name, so a new row needs a unique name made
// of letters, digits or underscores, without spaces or accents.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorTotalItem,
    ::testing::Values(CasoTotal{"meioParaPar", 1, 0.125, 0, 0.12},          // 0,125 -> 0,12
                      CasoTotal{"meioParaImpar", 3, 0.125, 0, 0.38},        // 0,375 -> 0,38
                      CasoTotal{"decimalExato", 1, 2.675, 0, 2.68},         // 2,675 is a half, not 2,67499...
                      CasoTotal{"pesoComDesconto", 12.345, 10, 10, 111.1},  // 12,345 x 9 = 111,105 -> 111,10
                      CasoTotal{"descontoDezPorCento", 10, 3.33, 10, 29.97},
                      CasoTotal{"semBase", 0, 15, 0, 0}),
    [](const ::testing::TestParamInfo<CasoTotal>& caso) { return std::string(caso.param.nome); });

// Quantity is 3 and weight 12.5 in each row, so the result tells which one was picked. For a
// packing company "P" gives the weight even without escolhaPeso, and "U" gives it when escolhaPeso
// is set. For other companies the quantity stands, even with "P" and escolhaPeso both set.
TEST(BaseValorTotalItem, WeightOnlyForAPackingCompanySellingByWeight) {
    struct Caso {
        bool frigorifico;
        const char* tipo;
        bool escolhaPeso;
        double esperado;
    } casos[] = {{true, "P", false, 12.5}, {true, "U", true, 12.5}, {true, "U", false, 3}, {false, "P", true, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_DOUBLE_EQ(outgoing::BaseValorTotalItem(c.frigorifico, QString::fromLatin1(c.tipo), c.escolhaPeso, 3, 12.5), c.esperado);
    }
}

// The same table is read in both directions, so a kind whose description changes in one function
// alone fails here.
TEST(TipoDesconto, DescriptionsAndKindsBothWays) {
    const struct {
        const char* descricao;
        const char* tipo;
    } casos[] = {{"Promocional", "PR"}, {"Especial", "ES"}, {"Concedido", "CO"}, {"Troca", "TR"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(outgoing::TipoDesconto(QString::fromUtf8(c.descricao)), QString::fromLatin1(c.tipo));
        EXPECT_EQ(outgoing::DescricaoTipoDesconto(QString::fromLatin1(c.tipo)), QString::fromUtf8(c.descricao));
    }
    // Anything the grid does not offer is an exchange; the two kinds it does not offer keep their names.
    EXPECT_EQ(outgoing::TipoDesconto(QStringLiteral("promocional")), QStringLiteral("TR"));
    EXPECT_EQ(outgoing::DescricaoTipoDesconto(QStringLiteral("SF")), QStringLiteral("Suframa"));
    EXPECT_EQ(outgoing::DescricaoTipoDesconto(QStringLiteral("IC")), QStringLiteral("ICMS Dispensado"));
    // The fallback works in one direction: an unknown description becomes TR, but an unknown code
    // gets an empty text and not "Troca".
    EXPECT_TRUE(outgoing::DescricaoTipoDesconto(QStringLiteral("XX")).isEmpty());
}

// Counting by unit drops the fraction of the quantity before comparing: 3.7 agrees with 3
// weighings, and 3.5 is refused against 4, where rounding would turn both verdicts round. The
// message still prints the quantity unshortened, as 3,5. By weight both figures are printed with
// three places, a decimal comma and a point for thousands.
TEST(RecusaPesagens, CountByUnitWeightToThreePlaces) {
    const struct {
        const char* nome;
        bool porUnidade;
        double pesagens;
        double quantidade;
        const char* recusa;  // nullptr: they agree
    } casos[] = {
        {"unidadesConferem", true, 3, 3.7, nullptr},
        {"unidadesFaltam", true, 2, 3, "O total de pesagens ( 2 ), não confere com a quantidade do item ( 3 ) !"},
        {"unidadeFracionada", true, 4, 3.5, "O total de pesagens ( 4 ), não confere com a quantidade do item ( 3,5 ) !"},
        {"pesoConfere", false, 10.5, 10.5, nullptr},
        {"pesoDifere", false, 10.25, 10.3, "O total de pesagens ( 10,250 ), não confere com a quantidade do item ( 10,300 ) !"},
        {"milhares", false, 1234.5, 1234, "O total de pesagens ( 1.234,500 ), não confere com a quantidade do item ( 1.234,000 ) !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<QString> r = outgoing::RecusaPesagens(c.porUnidade, c.pesagens, c.quantidade);
        if (c.recusa == nullptr) {
            EXPECT_FALSE(r.has_value());
        } else {
            // Must be an ASSERT, because the next line dereferences the optional.
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, QString::fromUtf8(c.recusa));
        }
    }
}

// Both numbers are printed plainly, with no padding and no thousands separator: 1501 and 3 give
// 1501-3.
TEST(NumeroTituloMetodoC, InvoiceNumberDashCounter) {
    EXPECT_EQ(outgoing::NumeroTituloMetodoC(1501, 3), QStringLiteral("1501-3"));
    EXPECT_EQ(outgoing::NumeroTituloMetodoC(7, 1), QStringLiteral("7-1"));
}

}  // namespace
