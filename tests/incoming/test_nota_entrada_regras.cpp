// The incoming invoice's rules that need no window, as tables of cases worked out by
// hand: the number adjustment, the value of a described line, the totals of the
// invoice, the nature of operation a supplier may use, and the fields of the tax-line
// editor by tax and taxation type.

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "src/frame/NumeracaoNota.h"
#include "src/incoming/NotaEntradaRegras.h"

namespace {

using incoming::EstadoCampo;

TEST(NotaEntradaRegras, NumberStartingANewRangeIsSkipped) {
    struct Caso { double numero; double esperado; };
    const Caso casos[] = {{1000000, 1000001}, {2000000, 2000001}, {999999, 999999}, {100000, 100000},
                          {1000001, 1000001}, {12000000, 12000001}, {12000010, 12000010}, {0, 0},
                          {1500000, 1500000}, {1100000, 1100000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(PulaNumeroMilhao(c.numero), c.esperado);
    }
}

TEST(NotaEntradaRegras, DescribedLineIsValuedByWeightOnlyInKg) {
    // Unit "KG", weight 450.5, unit value 10, quantity 3: 4505; any other unit: 30.
    EXPECT_DOUBLE_EQ(incoming::ValorTotalItem(QStringLiteral("KG"), 10, 3, 450.5), 4505);
    EXPECT_DOUBLE_EQ(incoming::ValorTotalItem(QStringLiteral("UN"), 10, 3, 450.5), 30);
    EXPECT_DOUBLE_EQ(incoming::ValorTotalItem(QStringLiteral("kg"), 10, 3, 450.5), 30);
    EXPECT_DOUBLE_EQ(incoming::ValorTotalItem(QStringLiteral("L"), 5.89, 3000, 0), 5.89 * 3000);
}

struct CasoTotais {
    const char* nome;
    incoming::EntradaTotais entrada;
    std::optional<double> despesas;
    std::optional<double> produtos;
    std::optional<double> total;
    double peso;
};

void PrintTo(const CasoTotais& caso, std::ostream* os) { *os << caso.nome; }

class Totais : public ::testing::TestWithParam<CasoTotais> {};

TEST_P(Totais, FromTheLines) {
    const CasoTotais& c = GetParam();
    const incoming::Totais t = incoming::CalculaTotais(c.entrada);
    EXPECT_EQ(t.despesasAcessorias, c.despesas);
    EXPECT_EQ(t.totalProdutos, c.produtos);
    EXPECT_EQ(t.valorTotal, c.total);
    EXPECT_EQ(t.pesoBruto, c.peso);
    EXPECT_EQ(t.pesoLiquido, c.peso);
}

incoming::EntradaTotais servico(double itens, double peso) {
    incoming::EntradaTotais e;
    e.itens = itens;
    e.peso = peso;
    return e;
}

incoming::EntradaTotais especie(double itens) {
    incoming::EntradaTotais e;
    e.modoServico = false;
    e.itens = itens;
    return e;
}

incoming::EntradaTotais com(incoming::EntradaTotais e, void (*muda)(incoming::EntradaTotais&)) {
    muda(e);
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    NotaEntrada, Totais,
    ::testing::Values(
        // 17,670 + 1,280 of items, 1,250.5 kg: products and total are the items, the
        // accessory expenses the (zero) ICMS of origin.
        CasoTotais{"ServicoSimples", servico(18950, 1250.5), 0.0, 18950.0, 18950.0, 1250.5},
        // Computed other taxes of types 5 and 11 reduce the products, not the total.
        CasoTotais{"OutrosImpostosReduzemProdutos", com(servico(1000, 0), [](incoming::EntradaTotais& e) { e.outros = 15; }),
                   0.0, 985.0, 1000.0, 0},
        // A species invoice covering settlements: the total is their gross value and the
        // accessory expenses their ICMS of origin; the products still come from the lines;
        // no weight.
        CasoTotais{"EspecieComAcertos", com(especie(50000), [](incoming::EntradaTotais& e) {
                       e.temAcertos = true;
                       e.brutoAcertos = 51234.5;
                       e.icmsOrigemAcertos = 6148.14;
                       e.peso = 999;
                   }),
                   6148.14, 50000.0, 51234.5, 0},
        CasoTotais{"EspecieSemAcertos", especie(3703.701), 0.0, 3703.701, 3703.701, 0},
        // The Uruguayan integration takes the other taxes off the total.
        CasoTotais{"Mertol", com(servico(1000, 0), [](incoming::EntradaTotais& e) {
                       e.integracaoMertol = true;
                       e.totalImpostos = 220;
                   }),
                   0.0, 1000.0, 780.0, 0},
        // Net total: products less discounts plus freight, expenses and IPI, less the
        // other taxes; the accessory expenses are the typed ones.
        CasoTotais{"ValorLiquido", com(servico(1000, 10), [](incoming::EntradaTotais& e) {
                       e.valorLiquidoTotalNota = true;
                       e.descontos = 50;
                       e.frete = 30;
                       e.despesasAcessorias = 20;
                       e.valorIpi = 50;
                       e.outros = 5;
                   }),
                   std::nullopt, 1000.0, 1045.0, 10},
        // Without lines the net-total form keeps the typed values.
        CasoTotais{"ValorLiquidoSemItens", com(servico(0, 0), [](incoming::EntradaTotais& e) {
                       e.valorLiquidoTotalNota = true;
                       e.descontos = 50;
                   }),
                   std::nullopt, std::nullopt, std::nullopt, 0},
        // Unrounded: three lines of 0.1 add up as floating point does.
        CasoTotais{"SemArredondamento", servico(0.1 + 0.1 + 0.1, 0), 0.0, 0.1 + 0.1 + 0.1, 0.1 + 0.1 + 0.1, 0}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(NotaEntradaRegras, HeaderTotalOnlyWithTheNetTotalForm) {
    incoming::EntradaTotais e;
    e.descontos = 10;
    e.frete = 5;
    e.despesasAcessorias = 2;
    e.valorIpi = 3;
    e.outros = 1;
    EXPECT_EQ(incoming::ValorTotalCabecalho(e, 100), std::nullopt);
    e.valorLiquidoTotalNota = true;
    EXPECT_EQ(incoming::ValorTotalCabecalho(e, 100), 99.0);
    EXPECT_EQ(incoming::ValorTotalCabecalho(e, 0), 0.0);
    e.integracaoMertol = true;
    e.totalImpostos = 9;
    EXPECT_EQ(incoming::ValorTotalCabecalho(e, 100), 90.0);
}

TEST(NotaEntradaRegras, NatureOfOperationBySupplierAndCompanyStates) {
    const QString dentro = QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    const QString fora = QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    const QString exterior = QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    const QString inexistente = QStringLiteral("Natureza de Operação inexistente !");
    struct Caso { bool existe; const char* tipo; const char* ufFornecedor; const char* ufEmpresa; QString recusa; const char* oferecida; };
    const Caso casos[] = {
        {true, "DE", "MS", "MS", {}, "DE"},
        {true, "FE", "MS", "MS", dentro, "DE"},
        {true, "EI", "MS", "MS", dentro, "DE"},
        {true, "FE", "SP", "MS", {}, "FE"},
        {true, "DE", "SP", "MS", fora, "FE"},
        {true, "EI", "SP", "MS", fora, "FE"},
        {true, "EI", "EX", "MS", {}, "EI"},
        {true, "FE", "EX", "MS", exterior, "EI"},
        {true, "DE", "EX", "MS", exterior, "EI"},
        {false, "", "MS", "MS", inexistente, "DE"},
        // A supplier without a known state is compared as it is: not the company's.
        {true, "FE", "", "MS", {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(QString::fromLatin1(c.tipo), QString::fromLatin1(c.ufFornecedor),
                                                   QString::fromLatin1(c.ufEmpresa)).toStdString());
        EXPECT_EQ(incoming::RecusaNatureza(c.existe, QString::fromLatin1(c.tipo), QString::fromLatin1(c.ufFornecedor),
                                           QString::fromLatin1(c.ufEmpresa)),
                  c.recusa);
        // What the search offers passes the check (the foreign supplier gets "EI").
        EXPECT_EQ(incoming::TipoNaturezaOferecida(QString::fromLatin1(c.ufFornecedor), QString::fromLatin1(c.ufEmpresa)),
                  QString::fromLatin1(c.oferecida));
    }
}

TEST(NotaEntradaRegras, TaxLineFieldsByTaxAndTaxationType) {
    using E = EstadoCampo;
    struct Caso { int imposto; int tipo; int escolhido; int substituicao; E aliquota; E valor; E correspondente; };
    const Caso casos[] = {
        {0, 0, -1, 1, E::Habilitado, E::Habilitado, E::DesabilitadoMenuVazio},
        {0, 1, -1, 1, E::DesabilitadoMenuZero, E::DesabilitadoMenuZero, E::Habilitado},
        {0, 2, -1, 1, E::DesabilitadoMenuZero, E::DesabilitadoMenuZero, E::Habilitado},
        {0, 3, -1, 1, E::DesabilitadoMenuZero, E::DesabilitadoMenuZero, E::Habilitado},
        {0, 4, -1, 1, E::DesabilitadoCinza, E::Habilitado, E::DesabilitadoCinza},
        {0, -1, -1, 1, E::DesabilitadoCinza, E::Habilitado, E::DesabilitadoCinza},
        {1, 0, -1, 0, E::Habilitado, E::Habilitado, E::DesabilitadoMenuVazio},
        {1, 1, -1, 0, E::DesabilitadoMenuZero, E::DesabilitadoMenuZero, E::Habilitado},
        {1, 3, -1, 0, E::DesabilitadoMenuZero, E::DesabilitadoMenuZero, E::Habilitado},
        // IPI cannot be a tax substitution: the choice moves to "Tributado".
        {1, 4, 0, 0, E::Habilitado, E::Habilitado, E::DesabilitadoMenuVazio},
        {1, -1, -1, 0, E::Inalterado, E::Inalterado, E::Inalterado},
        {-1, 0, -1, -1, E::Inalterado, E::Inalterado, E::Inalterado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "imposto " << c.imposto << " tipo " << c.tipo);
        const incoming::EstadoTributacao e = incoming::AbilitaDesabilita(c.imposto, c.tipo);
        EXPECT_EQ(e.tipoEscolhido, c.escolhido);
        EXPECT_EQ(e.substituicaoHabilitada, c.substituicao);
        EXPECT_EQ(e.aliquota, c.aliquota);
        EXPECT_EQ(e.valor, c.valor);
        EXPECT_EQ(e.aliquotaCorrespondente, c.correspondente);
    }
}

}  // namespace
