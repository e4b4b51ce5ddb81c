// The romaneio's datasets on the demo plant's slip lots (26800: halves, a second
// half of its own typification and quality, a sanitary slaughter, a carcass without
// register; 26801: a species weighed whole, no start), with the order's dates
// fixed. Every expected figure is summed by hand from db/demo/79_romaneios.sql.

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/report/RDprint.h"
#include "src/weighing/RomaneioBanco.h"
#include "src/weighing/U_RomaneioPesagem.h"
#include "tests/support/TestDatabase.h"
#include "tests/weighing/FonteRomaneioFixa.h"

using namespace weighing;
using weighing::teste::linha;
using weighing::teste::tracos;
using testsupport::TestDatabase;

namespace {

// Gives each test its own demo database, adjusted before the session is opened. GoogleTest builds
// a new fixture per test, so changes don't carry over.
class RomaneioBanco : public ::testing::Test {
protected:
    RomaneioBanco() : base(TestDatabase::Template::Demo) {
        // Start, end and slaughter date are set to known values so that the header can be compared
        // as text. Lot 26801 is left without a start, which sends its header to the order's date.
        // The layout chosen here adds the line of pieces and mean arrobas to the plain romaneio.
        base.exec(QStringLiteral(
            "UPDATE orbex_pec.lote_abate SET data_inicio = '2026-03-15 06:05', data_fim = '2026-03-15 06:40'"
            " WHERE id_lote_abate = 26800;"
            "UPDATE orbex_pec.ordem_compra_gado SET data_abate = '2026-03-15' WHERE id_ordem_compra_gado = 26800;"
            "UPDATE orbex.config_orbex SET layout_pesagem_carcaca = 'LAYOUT_C'"));
        sessao = base.openSession();
    }
    // Declared before sessao on purpose: members are destroyed in reverse order, so the session
    // goes before the database it uses.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

// Compares summary rows in order. The size check returns from this helper only, before the loop
// could index past the end. Quantities are whole or half heads, exact in binary, while weights and
// means need a tolerance.
void esperaResumo(const std::vector<LinhaResumo>& obtido, const std::vector<LinhaResumo>& esperado) {
    ASSERT_EQ(obtido.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(esperado[i].descricao.toStdString());
        EXPECT_EQ(obtido[i].descricao, esperado[i].descricao);
        EXPECT_DOUBLE_EQ(obtido[i].quantidade, esperado[i].quantidade);
        EXPECT_NEAR(obtido[i].peso, esperado[i].peso, 1e-9);
        EXPECT_NEAR(obtido[i].media, esperado[i].media, 1e-9);
    }
}

}  // namespace

TEST_F(RomaneioBanco, HeaderListAndSummariesOfALotInHalves) {
    TRomaneioDados d(*sessao);
    // The lot is opened before its weighing list, here and in the printing test below.
    d.ReabrePesagemCarcaca(26800);
    d.ReabrePrincipal(QString());
    const CabecalhoLote c = d.cabecalho();
    EXPECT_EQ(c.pecuarista, "Pedro Henrique Rezende");
    EXPECT_EQ(c.propriedade, QString::fromUtf8("Sítio Bela Vista"));
    EXPECT_EQ(c.cidade, "Campo Grande");
    EXPECT_EQ(c.uf, "MS");
    EXPECT_EQ(c.cabecas, "10");  // 6 BOI and 4 VACA in the lot's pens
    EXPECT_EQ(c.especie, "BOI, VACA");
    EXPECT_EQ(c.destino, "MI - MERCADO INTERNO");
    EXPECT_EQ(c.numeroLote, "1");
    EXPECT_EQ(c.ordemCompra, "26800");
    EXPECT_EQ(c.dataInicio, "15/03/2026");
    EXPECT_EQ(c.horaInicio, "06:05");

    const std::vector<PesagemLinha> lista = d.pesagens();
    // front() and back() below need a list with rows, so a wrong size ends the test here.
    ASSERT_EQ(lista.size(), 9u);
    EXPECT_EQ(lista.front().idCarcacaPesagem, 26800);
    EXPECT_EQ(lista.front().sequenciaAbateRegistro, 1);
    EXPECT_NEAR(lista.front().pesoArroba, 18.63, 1e-9);  // 279.5 / 15
    EXPECT_EQ(lista.back().sequenciaAbateRegistro, 0);   // no register

    // Both ends belong to the range, so it covers the nine weighings 26800 to 26808.
    const FaixaPesagens faixa{26800, 26808};
    // Species 0 takes in the whole lot; 1 is BOI and 2 is VACA. The plain totals include the
    // sanitary slaughter (9 + 1 heads, 2545.3 / 10 = 254.53), while the Itens ones count weighings
    // alone: 2335.3 / 9 = 259.48, and that over 15 gives 17.30.
    const Totalizacao t = d.totalizacao(0, faixa);
    EXPECT_NEAR(t.totalFinal, 2545.3, 1e-9);  // 2335.3 weighed + 210 sanitary
    EXPECT_EQ(t.qtdeCabecas, 10);
    EXPECT_NEAR(t.media, 254.53, 1e-9);
    EXPECT_NEAR(t.mediaArroba, 16.97, 1e-9);
    EXPECT_EQ(t.qtdeCabecasItens, 9);
    EXPECT_NEAR(t.totalFinalItens, 2335.3, 1e-9);
    EXPECT_NEAR(t.mediaItens, 259.48, 1e-9);
    EXPECT_NEAR(t.mediaArrobaItem, 17.30, 1e-9);
    EXPECT_NEAR(t.totalArroba, 169.68, 1e-9);  // 169.6866 cut
    // The four cows weigh 834. Without weighing 26808, of 219 kg, they come to 615.
    const Totalizacao vaca = d.totalizacao(2, faixa);
    EXPECT_NEAR(vaca.totalFinal, 834, 1e-9);
    EXPECT_EQ(vaca.qtdeCabecas, 4);
    // a range that leaves out the last weighing (the sanitary slaughter stays)
    EXPECT_NEAR(d.totalizacao(2, {26800, 26807}).totalFinal, 615, 1e-9);

    // Each half counts as 0.5 under its own typification. One carcass has halves of 149.6
    // (ESCASSA) and 150.2 (UNIFORME), hence the 1.5 and 0.5. The rows still add up to 10 heads and
    // 2545.3 kg. This summary leaves the mean at 0.
    esperaResumo(d.totalTipificacao(0, faixa), {{"AUSENTE", 1, 219, 0},
                                                {"ESCASSA", 1.5, 359.1, 0},
                                                {"MEDIANA", 5, 1272.5, 0},
                                                {"NORMAL", 1, 255.5, 0},
                                                {"TF", 1, 289, 0},
                                                {"UNIFORME", 0.5, 150.2, 0}});
    // The same carcass is split by quality too: 7.5 + 2.5 = 10 heads, and 1911.2 / 7.5 = 254.83.
    esperaResumo(d.totalQualidade(0, faixa), {{"NORMAL", 7.5, 1911.2, 254.83}, {"REGULAR", 2.5, 634.1, 253.64}});
    esperaResumo(d.totalClassificacao(1, faixa),
                 {{"BOI DE 255,5 A 330 KG", 5, 1431.8, 286.36}, {"BOI ACIMA DE 330 KG", 1, 279.5, 279.5}});
    EXPECT_EQ(d.quantidadeEspecies(faixa), 2);
    EXPECT_EQ(d.siglaTipificacao(26801), std::optional<QString>("N"));
    // An id without a weighing gives no value, which is distinct from an empty text.
    EXPECT_EQ(d.siglaTipificacao(999999), std::nullopt);

    // the registered-slaughter form of the list, asked in lower case
    d.ReabrePrincipal(QStringLiteral("layout_i"));
    // One fewer than the nine above: the carcass without a register drops out.
    EXPECT_EQ(d.pesagens().size(), 8u);
}

TEST_F(RomaneioBanco, EmailCountsTypificationAndQualityPerHead) {
    // The second argument switches the summaries to whole heads, the form the e-mail uses.
    TRomaneioDados d(*sessao, true);
    d.ReabrePesagemCarcaca(26800);
    const FaixaPesagens faixa{26800, 26808};
    const std::vector<LinhaResumo> tip = d.totalTipificacao(0, faixa);
    // The divided carcass now goes entirely to UNIFORME: 149.6 + 150.2 = 299.8. ESCASSA falls from
    // 359.1 to 209.5, and the total weight stays the same.
    esperaResumo(tip, {{"AUSENTE", 1, 219, 0},
                       {"ESCASSA", 1, 209.5, 0},
                       {"MEDIANA", 5, 1272.5, 0},
                       {"NORMAL", 1, 255.5, 0},
                       {"TF", 1, 289, 0},
                       {"UNIFORME", 1, 299.8, 0}});
    // Here the 149.6 kg half moves from REGULAR to NORMAL, which gives 8 and 2 whole heads.
    esperaResumo(d.totalQualidade(0, faixa), {{"NORMAL", 8, 2060.8, 257.6}, {"REGULAR", 2, 484.5, 242.25}});
}

TEST_F(RomaneioBanco, WholeWeighedLotWithoutStartPrintsFromTheDatabase) {
    TRomaneioDados d(*sessao);
    d.CodigoEmpresa = 1;
    d.ReabrePesagemCarcaca(26801);
    d.ReabrePrincipal(QString());
    // Page width and opening are up to the caller; the print routine draws on an open document.
    d.RDprint1.TamanhoQteColunas = 90;
    d.RDprint1.Abrir();
    // Passed in unset; the print routine fills it with the first and last weighing of the list, as
    // checked at the end.
    FaixaPesagens faixa;
    ImprimeRomaneioPesagem(d.RDprint1, d, faixa);
    const QString titClassif = linha({{1, "CLASSIFICACAO"}, {20, "QTD."}, {35, "PESO"}, {49, "MEDIA"}});
    // Used twice in the expected page, because with a single species its totals equal those of the
    // closing RESUMO: 855.50 / 2 = 427.75.
    const QString especie = linha({{1, "QUANT. DE ANIMAIS:"}, {20, "00002,0"}, {29, "TOTAL:"}, {39, "855,50"},
                                   {47, "Kg"}, {51, "MEDIA:"}, {61, "427,75"}, {69, "Kg"}});
    // A carcass weighed whole leaves the second band empty but still counts as two pieces, so 2
    // animals give 00004. The mean is 427.75 / 15 = 28,52 arrobas.
    const QStringList esperado = {
        "",
        linha({{1, "PECUARISTA:"}, {14, "Pedro Henrique Rezende"}, {65, "LOTE:"}, {70, "2"}}),
        linha({{1, "PROPRIEDADE:"}, {14, "Sítio Bela Vista"}, {60, "SEQUENCIA:"}, {70, "2"}}),
        linha({{1, "CIDADE:"}, {14, "Campo Grande"}, {65, "OC:"}, {70, "26800"}}),
        linha({{1, "QUANTIDADE:"}, {14, "2"}, {65, "UF:"}, {70, "MS"}}),
        // no price rows: no species text; no start: the order's date and 00:00
        linha({{1, "ESPECIE:"}, {65, "DATA:"}, {70, "15/03/2026"}}),
        linha({{1, "DESTINO:"}, {65, "HORA:"}, {70, "00:00"}}),
        linha({{1, "OBS:"}, {14, "Bubalinos pesados inteiros"}}),
        tracos(74),
        linha({{1, "0001"}, {9, "420,00"}, {47, "="}, {49, "420,00"}, {58, "BUBALINO"}, {68, "3"}, {71, "0009"}}),
        linha({{1, "0002"}, {9, "435,50"}, {47, "="}, {49, "435,50"}, {58, "BUBALINO"}, {68, "3"}, {71, "0010"}}),
        tracos(74),
        linha({{1, "Total Pecas: 00004,"}, {29, "855,50"}, {37, "Kg"}, {42, "Media Arroba:"}, {59, "28,52"}}),
        "",
        linha({{35, "TOTAL GERAL"}}),
        "",
        "",
        "BUBALINO",
        tracos(74),
        especie,
        "",
        titClassif,
        tracos(74),
        linha({{1, "BUBALINO"}, {18, "0002,0"}, {33, "855,50"}, {48, "427,75"}}),
        "",
        linha({{1, "TIPIFICACAO"}, {20, "QTD."}, {35, "PESO"}}),
        tracos(74),
        linha({{1, "MEDIANA"}, {18, "0002,0"}, {33, "855,50"}}),
        "",
        linha({{1, "QUALIDADE"}, {20, "QTD."}, {35, "PESO"}, {49, "MEDIA"}}),
        tracos(74),
        linha({{1, "NORMAL"}, {18, "0002,0"}, {33, "855,50"}, {48, "427,75"}}),
        "",
        "",
        "RESUMO",
        tracos(74),
        especie,
    };
    EXPECT_EQ(d.RDprint1.Documento()->pageLines(1), esperado);
    EXPECT_EQ(faixa.primeira, 26810);
    EXPECT_EQ(faixa.ultima, 26811);
}
