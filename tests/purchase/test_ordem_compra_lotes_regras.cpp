// The lot panel's rules: the buttons per lot state, the price columns opened in the
// price-change mode per order kind and row kind, and the screen's figures of a price
// row, with values worked out by hand.

#include <gtest/gtest.h>

#include "src/purchase/OrdemCompraLotesRegras.h"

namespace {

using namespace ordem_compra;

// Feeds plain structs and numbers straight to the rule functions, with no fixture, so each case
// stands alone and the order of the tests does not matter. The first two tests are table driven: a
// row holds a readable name, the input state and the full expected result, and the name is printed
// on a failure. Open columns are first flattened to one string, so a single comparison catches
// both a missing column and an extra one. The last test calls the arithmetic directly, mostly in
// pairs of calls that differ by one argument to isolate one rule.
TEST(BotoesDoLote, CadaEstadoDoLote) {
    struct Caso {
        const char* nome;
        EstadoLote lote;
        bool altera, libera;
        // An empty optional is not equal to false, so {} demands that the rule leaves the value
        // unset. The first of these is set exactly in the rows where libera is true: true while
        // the lot still waits for release, false once it is released.
        std::optional<bool> modoLiberar, negociacao;
        bool comissao;
        // False is expected for the settled lot and for the empty lists; the other rows expect no
        // value at all.
        std::optional<bool> reclassificacao;
    };
    // Fields left out of the braces keep their defaults. A carcass lot must be closed before
    // release opens, so one released without closing gets no buttons, while a live-weight lot
    // needs no closing. An active settlement shuts both buttons even on a closed and released lot.
    const Caso casos[] = {
        {"acertado", {.existeAcerto = true, .acertoAtivo = true, .encerrado = true, .liberado = true}, false, false, {}, {}, false, false},
        {"encerrado a liberar", {.encerrado = true}, true, true, true, true, true, {}},
        {"peso vivo a liberar", {.pesoVivo = true}, true, true, true, true, true, {}},
        {"liberado em acerto", {.acertoAtivo = true, .encerrado = true, .liberado = true}, false, false, {}, {}, false, {}},
        {"liberado sem acerto", {.encerrado = true, .liberado = true}, false, true, false, false, false, {}},
        {"peso vivo liberado", {.liberado = true, .pesoVivo = true}, false, true, false, false, false, {}},
        {"carcaça no curral", {}, false, false, {}, {}, false, {}},
        {"carcaça liberado sem encerrar", {.liberado = true}, false, false, {}, {}, false, {}},
        {"lista vazia, carcaça", {.vazio = true}, false, false, {}, {}, false, false},
        {"lista vazia, peso vivo", {.vazio = true, .pesoVivo = true}, true, true, true, true, true, false},
    };
    for (const Caso& c : casos) {
        const BotoesLote b = BotoesDoLote(c.lote);
        EXPECT_EQ(b.alteraPrecos, c.altera) << c.nome;
        EXPECT_EQ(b.liberaFaturamento, c.libera) << c.nome;
        EXPECT_EQ(b.liberadoFaturamento, c.modoLiberar) << c.nome;
        EXPECT_EQ(b.liberaNegociacao, c.negociacao) << c.nome;
        EXPECT_EQ(b.comissaoEditavel, c.comissao) << c.nome;
        // Expected in every state, so the table has no column for it.
        EXPECT_TRUE(b.romaneio) << c.nome;
        EXPECT_EQ(b.reclassificacao, c.reclassificacao) << c.nome;
    }
    EXPECT_EQ(DicaLiberaFaturamento(true), QStringLiteral("Libera Ordem de Compra para o Faturamento."));
    EXPECT_EQ(DicaLiberaFaturamento(false), QStringLiteral("Desfaz Liberação da Ordem de Compra para o Faturamento."));
}

// The columns as a string of the open ones, in grid order.
QString abertas(const ColunasPreco& c) {
    QString s;
    // The order here fixes the order of words in the expected strings, and a column missing from
    // this list would go unchecked. Espécie, Desc(%)tip, Peso Líq. and Total appear in no expected
    // string, so they must stay closed in every case.
    const std::pair<bool, const char*> colunas[] = {
        {c.especie, "Espécie"}, {c.classificacao, "Clas."}, {c.tipificacao, "Tipif."},
        {c.descontoTipificacao, "Desc(%)tip"}, {c.qualidade, "Qualid"}, {c.quantidade, "Qtde"},
        {c.pesoBruto, "Peso Bruto"}, {c.descontoEfetuado, "Desc(%)"}, {c.pesoLiquido, "Peso Líq."},
        {c.quantidadeAcerto, "Qtde NF"}, {c.especiePauta, "Pauta"}, {c.especieNota, "Nota"},
        {c.unitarioAjustado, "Ajustado"}, {c.total, "Total"}, {c.funrural, "Funrural"}};
    for (const auto& [aberta, nome] : colunas)
        if (aberta) s += (s.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromUtf8(nome);
    return s;
}

TEST(ColunasAbertas, PorTipoDeOrdemETipoDeLinha) {
    const ParametrosPrecos vivo{.pesoVivo = true};
    const ParametrosPrecos carcaca{.pesoVivo = false, .permiteAlterarPrecosLote = true};
    const LinhaPreco morta{}, viva{.vivo = true}, condenada{.vivo = true, .condenacao = true};
    struct Caso {
        const char* nome;
        ParametrosPrecos p;
        LinhaPreco linha;
        // Changes the result for the same parameters: with weighing at receipt it opens Qtde on a
        // live row, and on a released carcass lot it keeps Pauta and Nota open.
        bool aoEntrar;
        const char* esperado;
    };
    // Takes the parameters by value and returns the changed copy, so the shared bases stay as they
    // are and a row shows only what differs from them.
    auto com = [](ParametrosPrecos p, auto muda) { muda(p); return p; };
    // Quota mode 1 closes Ajustado unless price release is in use. A released lot loses Pauta when
    // live, but both Pauta and Nota when carcass.
    const Caso casos[] = {
        {"vivo, linha morta", vivo, morta, false, "Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
        {"vivo, linha viva", vivo, viva, false,
         "Clas. Tipif. Qualid Qtde Peso Bruto Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
        {"vivo, condenação", vivo, condenada, false, "Peso Bruto Pauta Nota Ajustado Funrural"},
        {"vivo, pesagem no recebimento", com(vivo, [](auto& p) { p.pesagemItemRecebimento = true; }), viva, false,
         "Clas. Tipif. Qualid Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
        {"vivo, pesagem no recebimento, ao entrar", com(vivo, [](auto& p) { p.pesagemItemRecebimento = true; }), viva,
         true, "Clas. Tipif. Qualid Qtde Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
        {"vivo, segmenta por destino", com(vivo, [](auto& p) { p.segmentarAcertoVivoDestino = true; }), viva, false,
         "Clas. Qualid Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
        {"vivo, controle de desconto", com(vivo, [](auto& p) { p.controleDesconto = true; }), morta, false,
         "Qtde NF Pauta Nota Funrural"},
        {"vivo, cota sem liberação", com(vivo, [](auto& p) { p.validarCotaOc = 1; }), morta, false,
         "Desc(%) Qtde NF Pauta Nota Funrural"},
        {"vivo, cota com liberação", com(vivo, [](auto& p) { p.validarCotaOc = 1; p.utilizaLiberacaoPreco = true; }),
         morta, false, "Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
        {"vivo, originação", com(vivo, [](auto& p) { p.validarCotaOc = 2; }), morta, false,
         "Desc(%) Qtde NF Pauta Nota Funrural"},
        {"vivo, lote liberado, linha morta", com(vivo, [](auto& p) { p.loteLiberado = true; }), morta, false,
         "Desc(%) Qtde NF Nota Ajustado Funrural"},
        {"carcaça com permissão", carcaca, morta, false, "Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
        {"carcaça sem permissão", com(carcaca, [](auto& p) { p.permiteAlterarPrecosLote = false; }), morta, false,
         "Desc(%) Qtde NF Pauta Nota Funrural"},
        {"carcaça, cota sem liberação", com(carcaca, [](auto& p) { p.validarCotaOc = 1; }), morta, false,
         "Desc(%) Qtde NF Pauta Nota Funrural"},
        {"carcaça, originação", com(carcaca, [](auto& p) { p.validarCotaOc = 2; }), morta, false,
         "Desc(%) Qtde NF Pauta Nota Funrural"},
        {"carcaça, lote liberado", com(carcaca, [](auto& p) { p.loteLiberado = true; }), morta, false,
         "Desc(%) Qtde NF Ajustado Funrural"},
        {"carcaça, lote liberado, ao entrar", com(carcaca, [](auto& p) { p.loteLiberado = true; }), morta, true,
         "Desc(%) Qtde NF Pauta Nota Ajustado Funrural"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(abertas(ColunasAbertas(c.p, c.linha, c.aoEntrar)), QString::fromUtf8(c.esperado)) << c.nome;
}

// EXPECT_DOUBLE_EQ tolerates only a few units in the last place, so a figure one cent off fails.
TEST(FigurasDaLinha, ValorPrecoCalculadoPesosELimite) {
    // 250.5 x 310 / 15 = 5177.00; by the kilogram 77655.00; 10.005 x 1 halves to the even 10.00.
    EXPECT_DOUBLE_EQ(ValorLinha(250.5, 310, true), 5177.00);
    EXPECT_DOUBLE_EQ(ValorLinha(250.5, 310, false), 77655.00);
    EXPECT_DOUBLE_EQ(ValorLinha(10.005, 1, false), 10.00);
    // Together with the line above this pins half-to-even: rounding half up would give 10.01
    // there, and cutting off would give 10.01 here.
    EXPECT_DOUBLE_EQ(ValorLinha(10.015, 1, false), 10.02);
    // 300 - 6.00 + 1.50 and 300 - 6.00 + 4.50; 0.125 % of 100 = 0.125 -> 0.12.
    EXPECT_DOUBLE_EQ(UnitarioCalculado(300, 2, QStringLiteral("V"), 1.5), 295.50);
    // With "P" the last argument is a percentage of the price, 1.5 % of 300 = 4.50; with "V" it is
    // added as an amount.
    EXPECT_DOUBLE_EQ(UnitarioCalculado(300, 2, QStringLiteral("P"), 1.5), 298.50);
    // Rounding the discount half up would take off 0.13 and give 99.87.
    EXPECT_DOUBLE_EQ(UnitarioCalculado(100, 0.125, QStringLiteral("V"), 0), 99.88);
    EXPECT_DOUBLE_EQ(UnitarioCalculado(300, 0, QString(), 0), 300);
    // Live row: 1000 - 30 - 5 = 965; the effected discount wins over the typification's.
    EXPECT_DOUBLE_EQ(PesoLiquidoVivo(1000, 0, 3, 5), 965);
    // Only the effected 2 % is taken, 1000 - 20; adding the typification's 3 % would give 950.
    EXPECT_DOUBLE_EQ(PesoLiquidoVivo(1000, 2, 3, 0), 980);
    EXPECT_DOUBLE_EQ(PesoLiquidoVivo(1000, 0, 0, 0), 1000);
    EXPECT_DOUBLE_EQ(PesoLiquidoCarcaca(2400, 0, 10), 2390);
    // The second argument is a percentage, 2.5 % of 2400 = 60, while the third, used above, is
    // plain weight.
    EXPECT_DOUBLE_EQ(PesoLiquidoCarcaca(2400, 2.5, 0), 2340);
    // Saved live row: (1000 - 20) x 52 % = 509.6.
    EXPECT_DOUBLE_EQ(PesoLiquidoGravacaoVivo(1000, 2, 52, 0), 509.6);
    // The lot holds 20 heads, 18 settled; this row had 5: 8 is allowed (21 > 20 is not).
    EXPECT_FALSE(QuantidadeExcedida(18, 5, 7, 20));
    // The row's old quantity is taken out before the new one is added, otherwise an edit would
    // count it twice: 18 - 5 + 7 = 20 just fills the lot and passes, 8 makes 21 and exceeds it.
    EXPECT_TRUE(QuantidadeExcedida(18, 5, 8, 20));
    // Yield 4800 / 9600 = 50 %; no farm weight left after the discount: 0.
    EXPECT_DOUBLE_EQ(RendimentoLote(4800, 9600), 50);
    EXPECT_DOUBLE_EQ(RendimentoLote(4800, 0), 0);
    // A negative farm weight gives 0 like a zero one, not a negative yield.
    EXPECT_DOUBLE_EQ(RendimentoLote(4800, -10), 0);
    EXPECT_DOUBLE_EQ(RendimentoLote(1000, 3000), 33.33);
}

}  // namespace
