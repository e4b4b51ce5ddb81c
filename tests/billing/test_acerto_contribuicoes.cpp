// The levies, the TFSA discount and the precocious-animal incentive of a settlement
// as the stand-in package applies them, and the incentive amounts in ten-thousandths.
//
// Fixture: company 1 with FUNDEPEC 0.2%, Fundeinfra 1.65%, Fundesa 2.50 per head, TFSA
// 1.5% recorded as occurrence 77; settlement 301 of order 9001 (carcass weight): gross
// 10000.00, net 9800.00, invoice 501 of 9800.00, batch 801 (12 heads settled, one
// live-weight row of 99 heads that does not count) and precocious batch 802
// (incentive 123.45).

#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "tests/support/TestDatabase.h"

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so SetUp seeds the data again for every
// test and the exact totals don't depend on test order.
class Contribuicoes : public ::testing::Test {
protected:
    void SetUp() override {
        // Some rows exist to expose a wrong filter. Batch 801 carries an incentive of 50 although
        // it is not precocious, and 803 is precocious and on the same order but has no acerto_lote
        // row. Counting the 'V' row would make Fundesa 111 x 2.50 = 277.50 instead of 12 x 2.50 =
        // 30.00.
        base.exec(QStringLiteral(
            "insert into orbex_pec.parametros (codigo_empresa, descontar_fundepec, aliquota_fundepec, descontar_fundeinfra,"
            "  aliquota_fundeinfra, fundesa_calcular, valor_fundesa_cabeca, aliquota_tfsa, codigo_ocorrencia_tfsa,"
            "  utiliza_novilho_precoce, id_especie_gado_novilho)"
            "  values (1, 1, 0.2, 1, 1.65, 1, 2.5, 1.5, 77, 1, 9105);"
            "insert into orbex_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, peso_morto) values (9001, 1, 1);"
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) values (501, 1, 9800);"
            "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, valor_bruto, valor_liquido)"
            "  values (301, 9001, 501, 10000, 9800);"
            "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, eh_novilho_precoce, valor_incentivo)"
            "  values (801, 9001, 0, 50), (802, 9001, 1, 123.45), (803, 9001, 1, 10);"
            "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (1, 301, 801), (2, 301, 802);"
            "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade_acerto) values"
            "  (1, 801, 'M', 7), (2, 801, 'M', 5), (3, 801, 'V', 99)"));
        sessao = base.openSession();
    }
    // The meaning of primeiro depends on the routine: the levy tests pass settlement 301, while
    // the TFSA test passes invoice 501. The company is fixed at 1, the only one seeded.
    void chama(const QString& rotina, double primeiro) {
        db::Query q(*sessao);
        // A procedure name cannot be a bound parameter, so it is spliced into the text; the two
        // values are bound.
        q.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__%1(:p_1, :p_codigo_empresa)").arg(rotina)};
        q.ParamByName(QStringLiteral("p_1")).SetAsFloat(primeiro);
        q.ParamByName(QStringLiteral("p_codigo_empresa")).SetAsFloat(1);
        q.ExecSQL();
    }
    // Takes any SQL select expression, not just a column name. Joining columns with '|' lets one
    // string comparison cover several values, including their number of decimals.
    QString acerto(const char* colunas) const {
        return base.scalar(QStringLiteral("select %1 from orbex_pec.acerto where id_acerto = 301").arg(QLatin1String(colunas)))
            .toString();
    }

    // Members are destroyed in reverse order, so the session goes before the database it was
    // opened from; keep base declared first.
    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

TEST_F(Contribuicoes, CadaContribuicaoSaiDoLiquidoUmaVezEVoltaAoDesfazer) {
    // FUNDEPEC 10000 x 0.2% = 20.00; Fundeinfra 10000 x 1.65% = 165.00; Fundesa 12 heads
    // x 2.50 = 30.00; net 9800 - 215 = 9585.00.
    for (const char* r : {"calcular_fundepec", "calcular_fundeinfra", "calcular_fundesa", "calcular_fundepec"})
        chama(QString::fromLatin1(r), 301);
    // FUNDEPEC ran twice, at the start and end of the list. A second deduction would have left the
    // net at 9565.00.
    EXPECT_EQ(acerto("valor_fundepec || '|' || aliquota_fundepec || '|' || valor_fundeinfra || '|' || aliquota_fundeinfra"
                     " || '|' || valor_fundesa || '|' || valor_liquido"),
              "20.00|0.2000|165.00|1.6500|30.00|9585.00");
    // The undo order differs from the calculation order, so each levy must give back its own
    // amount regardless of the others: 9585 + 20 + 30 + 165 = 9800.
    for (const char* r : {"desfazer_fundepec", "desfazer_fundesa", "desfazer_fundeinfra"}) chama(QString::fromLatin1(r), 301);
    EXPECT_EQ(acerto("valor_fundepec || '|' || valor_fundeinfra || '|' || valor_fundesa || '|' || valor_liquido"),
              "0.00|0.00|0.00|9800.00");
    // Switches off: calculating changes nothing, but the call is still made.
    base.exec(QStringLiteral("update orbex_pec.parametros set descontar_fundepec = 0, descontar_fundeinfra = 0, "
                             "fundesa_calcular = 0"));
    for (const char* r : {"calcular_fundepec", "calcular_fundeinfra", "calcular_fundesa"}) chama(QString::fromLatin1(r), 301);
    // In PostgreSQL + binds tighter than ||, so the three levies are summed before being joined to
    // the net.
    EXPECT_EQ(acerto("valor_fundepec + valor_fundeinfra + valor_fundesa || '|' || valor_liquido"), "0.00|9800.00");
    // The filter keeps calls for settlement 301 and company 1, and ordering by id gives call
    // order: four calculations, three undos, then three more with the switches off.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(rotina, ',' order by id_log_chamada_pacote) "
                                         "from orbex_pec.log_chamada_pacote where argumentos = '301,1'"))
                  .toString(),
              "calcular_fundepec,calcular_fundeinfra,calcular_fundesa,calcular_fundepec,desfazer_fundepec,"
              "desfazer_fundesa,desfazer_fundeinfra,calcular_fundepec,calcular_fundeinfra,calcular_fundesa");
}

// The routine is given the invoice, yet the occurrence must land on settlement 301, which is tied
// to it through sequencial_nota_entrada.
TEST_F(Contribuicoes, TfsaDescontaNaNotaComOcorrenciaDeOrigemA) {
    // 9800 x 1.5% = 147.00, once however often it is calculated.
    chama(QStringLiteral("calcular_tfsa"), 501);
    chama(QStringLiteral("calcular_tfsa"), 501);
    EXPECT_EQ(base.scalar(QStringLiteral("select desconto_tfsa::text from orbex_mat.nota_entrada")).toString(), "147.00");
    // string_agg would show a duplicate occurrence as a second entry after a comma, so this also
    // proves that the repeated call added no row.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(id_acerto || '|' || codigo_ocorrencia || '|' || valor || '|' "
                                         "|| origem, ',') from orbex_pec.ocorrencia_acerto"))
                  .toString(),
              "301|77|147.00|A");
    chama(QStringLiteral("desfazer_tfsa"), 501);
    EXPECT_EQ(base.scalar(QStringLiteral("select desconto_tfsa::text from orbex_mat.nota_entrada")).toString(), "0.00");
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_pec.ocorrencia_acerto")).toInt(), 0);
}

TEST_F(Contribuicoes, IncentivoPrecoceContadoUmaVezEmDezMilesimos) {
    // Only 802 of the settlement is precocious: 123.45 = 1234500 ten-thousandths; 803 alone 10.
    EXPECT_EQ(BuscaValorIncentivoPrecoce(*sessao, 1, 301, 0), 1234500);
    // A non-zero last argument selects that batch even though 803 is not in the settlement; 0
    // takes the settlement's own batches.
    EXPECT_EQ(BuscaValorIncentivoPrecoce(*sessao, 1, 301, 803), 100000);
    EXPECT_EQ(BuscaValorIncentivoPrecoce(*sessao, 1, 301, 801), 0);  // not precocious

    // The item is written once and the batch marked used; then nothing is left to pay.
    for (int vez = 0; vez < 2; ++vez) {
        db::Query q(*sessao);
        q.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__gera_item_precoce(1, 301, 501, 802)")};
        q.ExecSQL();
    }
    // A second item from the repeated call would appear here as another comma-separated entry.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(id_especie_gado || '|' || quantidade || '|' || valor_total, ',')"
                                         " from orbex_pec.item_especie_nota where sequencial_nota_entrada = 501"))
                  .toString(),
              "9105|1.000|123.450000");
    EXPECT_EQ(BuscaValorIncentivoPrecoce(*sessao, 1, 301, 0), 0);

    // A company that does not pay the incentive adds nothing.
    base.exec(QStringLiteral("update orbex_pec.parametros set utiliza_novilho_precoce = 0"));
    // Batch 803 was never turned into an item and gave 100000 above, so the zero here comes from
    // the switch alone.
    EXPECT_EQ(BuscaValorIncentivoPrecoce(*sessao, 1, 301, 803), 0);
}

TEST(IncentivoSemOLote, NuncaAbaixoDeZero) {
    struct Caso {
        double acerto, lote, esperado;
    };
    // In order: a remainder (1334567 - 1234567 = 100000), an exact match, a batch larger than the
    // settlement, which gives 0 instead of a negative amount, and the smallest units (3 - 1 = 2).
    const Caso casos[] = {{133.4567, 123.4567, 10}, {123.4567, 123.4567, 0}, {100, 123.4567, 0}, {0.0003, 0.0001, 0.0002}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acerto);
        // Both sides are compared in ten-thousandths, because subtracting the doubles directly
        // could leave a binary rounding error that breaks exact equality.
        EXPECT_EQ(IncentivoSemOLote(ParaIncentivo4(c.acerto), ParaIncentivo4(c.lote)), ParaIncentivo4(c.esperado));
    }
    EXPECT_DOUBLE_EQ(DeIncentivo4(ParaIncentivo4(123.4567)), 123.4567);
}

}  // namespace
