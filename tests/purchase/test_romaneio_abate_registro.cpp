// "Romaneio Abate" (layout N of the print button) of the demo plant's slip lot 26800:
// eight slaughter registers (six BOI, two VACA) with the line's readings, two
// occurrences with a weight discount and one without, a farm weight of 4,800 kg and
// the order's truck weighing of 4,750 kg net shared by the order's 11 carcasses
// (9 in this lot). Read back from the prepared pages.

#include <gtest/gtest.h>

#include "platform/report/ReportEngine.h"
#include "src/purchase/U_OrdemCompraDetalheRomaneioAbate.h"
#include "tests/purchase/FixtureOrdemCompra.h"

namespace {

using testsupport::GravacaoOrdemCompra;

class RomaneioAbateRegistro : public GravacaoOrdemCompra {
protected:
    void TearDown() override {
        if (form != nullptr) form->Free();
        GravacaoOrdemCompra::TearDown();
    }
    QStringList textos(double lote) {
        form = ui::Create<TF_OrdemCompraDetalheRomaneioAbate>(nullptr);
        form->ReabreRomaneio(lote);
        const report::PreparedReport p = report::prepareReport(form->ppReport1, {.now = QDateTime(QDate(2026, 3, 16), QTime(9, 0))});
        QStringList t;
        for (int i = 0; i < p.pageCount(); ++i) t << p.pageTexts(i);
        return t;
    }
    static QStringList apos(const QStringList& t, const QString& rotulo, int quantos, qsizetype desde = 0) {
        const qsizetype i = t.indexOf(rotulo, desde);
        return i < 0 ? QStringList{QStringLiteral("<sem ") + rotulo + QStringLiteral(">")} : t.mid(i + 1, quantos);
    }
    TF_OrdemCompraDetalheRomaneioAbate* form = nullptr;
};

}  // namespace

TEST_F(RomaneioAbateRegistro, RegistersWithTheLinesReadingsAndTheLotsYieldsAndLosses) {
    const QStringList t = textos(26800);
    EXPECT_EQ(apos(t, QStringLiteral("Ordem de Compra"), 1), QStringList{QStringLiteral("26800")});
    EXPECT_EQ(apos(t, QStringLiteral("GTA"), 1), QStringList{QStringLiteral("512784/E")});
    // Register 2: a BOI with an occurrence, stored in chamber C1.
    EXPECT_EQ(apos(t, QStringLiteral("Câmara"), 20),
              (QStringList{"1", "279,50", "MACHO", "26301 - 25 A 36 MESES", "GORDURA MEDIANA", "26800 - NORMAL",
                           "BOI ACIMA DE 330 KG", "Não", "MEDIANA", "C1 - CÂMARA RESFRIAMENTO 1",
                           "2", "255,50", "MACHO", "26301 - 25 A 36 MESES", "GORDURA ESCASSA", "26800 - NORMAL",
                           "BOI DE 255,5 A 330 KG", "Sim", "NORMAL", "C1 - CÂMARA RESFRIAMENTO 1"}));
    EXPECT_EQ(apos(t, QStringLiteral("8"), 2), (QStringList{"195,50", "FÊMEA"}));
    // The registers' carcass total, then the summary box row by row.
    EXPECT_EQ(apos(t, QStringLiteral("Cabeças"), 24, t.indexOf(QStringLiteral("Resumo"))),
              (QStringList{"Peso Balança", "4.800,00", "3.886,36", "913,64", "", "",
                           "Peso Liquido", "4.793,50", "3.879,86", "", "2.116,30", "8",
                           "Média Peso Liquido", "599,19", "484,98", "114,20", "264,54", "",
                           "Rendimento/Quebra", "44,15 %", "54,55 %", "19,03 %", "", ""}));
    EXPECT_EQ(t[t.indexOf(QStringLiteral("Resumo")) - 1], QStringLiteral("2.116,30"));
    // Only occurrences that take kilos off are listed, with their total.
    EXPECT_EQ(apos(t, QStringLiteral("Desconto (Kg)"), 11),
              (QStringList{"2", "BOI", "CT01", "CONTUSÃO GRAU 1", "2,50", "7", "VACA", "AB02", "ABSCESSO", "4,00", "6,50"}));
    // Company 1 does not group its items by unit value: the negotiation stays empty.
    EXPECT_EQ(apos(t, QStringLiteral("Valor Líquido"), 4), (QStringList{"", "", "0", "0,00"}));
}

TEST_F(RomaneioAbateRegistro, ALotWithoutFarmWeightShowsZeroWeightsYieldAndLoss) {
    base.exec(QStringLiteral("update orbex_pec.lote_abate set peso_fazenda = null where id_lote_abate = 26800"));
    const QStringList t = textos(26800);
    const qsizetype resumo = t.indexOf(QStringLiteral("Resumo"));
    EXPECT_EQ(apos(t, QStringLiteral("Peso Balança"), 3, resumo), (QStringList{"0,00", "3.886,36", "0,00"}));
    EXPECT_EQ(apos(t, QStringLiteral("Rendimento/Quebra"), 3, resumo), (QStringList{"0 %", "54,55 %", "0 %"}));
}

TEST_F(RomaneioAbateRegistro, TheNegotiationGroupsPricesWithTheFunruralAndFundesaLevies) {
    base.exec(QStringLiteral(
        "update orbex_pec.parametros set agrupar_itens_valor_unitario = 1, valor_fundesa_cabeca = 0.75 where codigo_empresa = 1;"
        "update orbex_pec.lote_abate_preco set peso_liquido = peso, id_especie_gado_nota = id_especie_gado where id_lote_abate = 26800;"
        "update orbex_pec.pecuarista set destaca_funrural = 1, incidencia_funrural = 'F', aliquota_funrural = 1.5"
        " where id_entidade = (select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26800);"
        "update orbex_pec.parametro_ordem_compra_gado set unidade_compra = 'A' where codigo_empresa = 1"));
    const QStringList t = textos(26800);
    EXPECT_TRUE(t.contains(QStringLiteral("Negociação Peso de Carcaça (Morto)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Valor (A)")));
    EXPECT_EQ(apos(t, QStringLiteral("Fundesa"), 4), (QStringList{"Valor Líquido", "1.50%", "R$ 0.75", "BOI"}));
    // Per arroba: 315 × 1,405.8 / 15, 1.5 % of it and 0.75 a head.
    EXPECT_EQ(apos(t, QStringLiteral("BOI"), 10, t.indexOf(QStringLiteral("Valor Líquido"))),
              (QStringList{"", "5", "1.405,80", "0,00", "1.405,80", "315,00", "29.521,80", "442,83", "3,75", "29.075,22"}));
    const qsizetype fim = t.lastIndexOf(QStringLiteral("11.880,79"));
    ASSERT_GT(fim, 0);
    EXPECT_EQ(t.mid(fim + 1, 8), (QStringList{"9", "2.309,30", "0,00", "2.309,30", "47.511,20", "712,67", "6,75", "46.791,78"}));
}
