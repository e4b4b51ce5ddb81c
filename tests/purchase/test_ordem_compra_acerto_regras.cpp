// The rules of the order's settlement payment lines and of the settlement button,
// with values worked out by hand.

#include <gtest/gtest.h>

#include "src/purchase/AcertoRegras.h"
#include "src/purchase/OrdemCompraLotesRegras.h"

namespace {

using namespace ordem_compra;

// Halves go to the even neighbour on the decimal value the user typed, also where the
// binary double lies just below or above the half (2.675 is 2.67499999... in binary).
TEST(Redonda, MetadesParaOParNoValorDecimal) {
    struct Caso {
        double valor;
        int casas;
        double esperado;
    };
    const Caso casos[] = {
        {0.125, 2, 0.12},   {0.135, 2, 0.14},    {2.675, 2, 2.68},   {2.665, 2, 2.66},  {1.005, 2, 1.00},
        {1.015, 2, 1.02},   {-0.125, 2, -0.12},  {-2.675, 2, -2.68}, {0.1251, 2, 0.13}, {0.1249, 2, 0.12},
        {26747.22, 2, 26747.22}, {53494.445, 2, 53494.44}, {53494.455, 2, 53494.46}, {2.5, 0, 2}, {3.5, 0, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " a " << c.casas);
        EXPECT_DOUBLE_EQ(Redonda(c.casas, c.valor), c.esperado);
    }
}

TEST(EmpenhoDaForma, TransferenciaPrazoEAVistaNaBordaDosDezDias) {
    EXPECT_EQ(EmpenhoDaForma(true, 30), EmpenhoAcerto::Transferencia);
    EXPECT_EQ(EmpenhoDaForma(true, std::nullopt), EmpenhoAcerto::Transferencia);
    EXPECT_EQ(EmpenhoDaForma(false, 10), EmpenhoAcerto::AVista);
    EXPECT_EQ(EmpenhoDaForma(false, 11), EmpenhoAcerto::APrazo);
    EXPECT_EQ(EmpenhoDaForma(false, 0), EmpenhoAcerto::AVista);
    EXPECT_EQ(EmpenhoDaForma(false, std::nullopt), EmpenhoAcerto::AVista);
}

TEST(ValorPelaPorcentagem, SoPreencheOValorVazioOuZero) {
    // 33,335 % of 1.000,00 is 333,35 exactly; 12,5 % of 0,20 is the half 0,025.
    EXPECT_EQ(ValorPelaPorcentagem(std::nullopt, 33.335, 1000), std::optional<double>(333.35));
    EXPECT_EQ(ValorPelaPorcentagem(0.0, 12.5, 0.20), std::optional<double>(0.02));
    EXPECT_EQ(ValorPelaPorcentagem(0.0, 50, 106988.88), std::optional<double>(53494.44));
    EXPECT_EQ(ValorPelaPorcentagem(500.0, 50, 106988.88), std::nullopt);
}

// Ties on the decimal values, whatever their binary product: the half goes to the even
// cent. Worked by hand: 27,24 x 0,375 = 10,215 (the double product is 10,21499...);
// 27,24 x 0,125 = 3,405; 27,24 x 0,625 = 17,025; 0,05 x 0,5 = 0,025; 10,30 x 0,175 =
// 1,8025 (no tie, down); 100,00 x 0,33333333 = 33,333333; 100,00 x 0,01005 = 1,005;
// 1,30 x 0,50 = 0,65 exactly; 0,90 x 0,025 = 0,0225.
TEST(ValorPelaPorcentagem, MetadeDoCentavoParaOParNosValoresDecimais) {
    struct Caso {
        double porcentagem, liquido, esperado;
    };
    const Caso casos[] = {
        {37.5, 27.24, 10.22},      {12.5, 27.24, 3.40},  {62.5, 27.24, 17.02},    {50, 0.05, 0.02},  {17.5, 10.30, 1.80},
        {100.0 / 3, 100.00, 33.33}, {1.005, 100.00, 1.00}, {50, 1.30, 0.65},       {2.5, 0.90, 0.02}, {87.5, 27.24, 23.84},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.porcentagem << " % de " << c.liquido);
        EXPECT_EQ(ValorPelaPorcentagem(std::nullopt, c.porcentagem, c.liquido), std::optional<double>(c.esperado));
    }
}

TEST(BotaoAcerto, PrecosAcertosESituacao) {
    struct Caso {
        const char* nome;
        bool precos;
        std::optional<AcertoDaOrdem> primeiro;
        const char* situacao;
        std::optional<bool> esperado;
    };
    const Caso casos[] = {
        {"sem preço completo", false, AcertoDaOrdem{.semNota = true}, "AC", false},
        {"sem acerto", true, std::nullopt, "AC", false},
        {"calculada sem nota", true, AcertoDaOrdem{.semNota = true}, "AC", true},
        {"calculada com nota encerrado", true, AcertoDaOrdem{.encerrado = true}, "AC", true},
        {"calculada com nota aberto", true, AcertoDaOrdem{}, "AC", std::nullopt},
        {"aprovada sem nota", true, AcertoDaOrdem{.semNota = true}, "AP", std::nullopt},
        {"recebida encerrado", true, AcertoDaOrdem{.encerrado = true}, "RE", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(BotaoAcerto(c.precos, c.primeiro, QString::fromUtf8(c.situacao)), c.esperado);
    }
}

}  // namespace
