/*
 * Calls the database's own functions and procedures through SQL and compares what they return or
 * leave in the tables. Each test first inserts the few rows it needs, through the fixture's
 * helpers or with plain statements, then runs one routine over a small table of cases. Results of
 * several rows are joined into a single ordered text, so one comparison checks values, order and
 * number of rows together. Keys are typed in by hand and must not collide within a test.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "tests/support/TestDatabase.h"

// The stand-in database's routines of the manual outgoing invoices, on a fresh clone
// of the plant: the numbering of a specific series and of the rural-producer and
// service ranges, whether an invoice is cancelled on paper, the generated tax lines,
// the spread of the invoice's discounts, the lot balance of a shipment and the list's
// legends. Company 901 has no rows in the template.

namespace {

using testsupport::TestDatabase;

// Holds a database of its own for each test, so the numbers one test inserts do not move the
// numbering in another.
class NotaAvulsaBanco : public ::testing::Test {
protected:
    // These parameters tell the numbering which series belong to the special ranges: 920 for the
    // rural producer, and species NFSE with series 7 for services. Without them the NSP and NFS
    // kinds would have no series to look up.
    void SetUp() override {
        base.insert("orbex_ven.parametros", {{"codigo_empresa", 901},
                                             {"serie_nfe_sai_produtor_rural", "920"},
                                             {"especie_nfse", "NFSE"},
                                             {"serie_nfse", "7"}});
    }
    // An outgoing invoice with the least the routines read. Its category and its link to the
    // electronic invoice stay unset; tests that need them add them with an UPDATE.
    void saida(int chave, const char* especie, const char* serie, int numero) const {
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", chave},
                                             {"codigo_empresa", 901},
                                             {"especie", especie},
                                             {"serie", serie},
                                             {"nota_saida", numero},
                                             {"origem", "M"}});
    }
    // An incoming invoice. The origin is a parameter here because it decides whether the number
    // counts in the company's own range.
    void entrada(int chave, const char* origem, const char* especie, const char* serie, int numero) const {
        base.insert("orbex_mat.nota_entrada", {{"sequencial_nota_entrada", chave},
                                               {"codigo_empresa", 901},
                                               {"origem", origem},
                                               {"especie", especie},
                                               {"serie", serie},
                                               {"nota_entrada", numero}});
    }
    // Works for a function called in a SELECT, not for a procedure, which needs CALL. The result
    // is read as a double, which is exact for the whole numbers compared here.
    double numero(const QString& chamada) const {
        return base.scalar(QStringLiteral("SELECT ") + chamada).toDouble();
    }

    TestDatabase base;
};

TEST_F(NotaAvulsaBanco, SpecificSeriesNumbersItsOwnRange) {
    // With no invoice yet the numbering starts at 1 and does not come back as null.
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NS', '5', 'NFe')"), 1);
    saida(990001, "NFE", "5", 10);
    saida(990002, "NFe", "6", 50);   // another series
    saida(990003, "NF", "5", 40);    // another species
    entrada(990011, "D", "NFe", "5", 12);
    entrada(990012, "C", "NFe", "5", 30);  // a supplier's invoice does not count
    // The largest number that counts is 12, from the incoming invoice of origin D, so the next is
    // 13. Taking in the other series, the other species or the supplier's invoice would give 51,
    // 41 or 31.
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NS', '5', 'NFe')"), 13);
    // Without a species the whole series counts.
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NS', '5', NULL)"), 41);
    // The company's one range counts them all.
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NS')"), 51);
}

TEST_F(NotaAvulsaBanco, RuralProducerAndServiceKindsUseTheirSeries) {
    saida(990001, "NFe", "920", 3);
    saida(990002, "NFSE", "7", 8);
    saida(990003, "NFe", "1", 100);
    // Takes the series from the parameters: the last number in series 920 is 3, hence 4. The 100
    // of series 1 must not leak in.
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NSP')"), 4);
    // The kind is written in small letters on purpose; it must be recognised whatever its case.
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'nfs')"), 9);
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NS')"), 101);
}

// The function answers 1 for paper and 0 for electronic. Just one case gives 0: 990002, linked to
// an electronic invoice with emitente 0. No link, emitente 1, a category marked as transmitted
// outside the system, and an unknown key each give 1.
TEST_F(NotaAvulsaBanco, PaperInvoiceUnlessThePlantsIssuerSendsIt) {
    base.insert("orbex_ven.categoria_pedido", {{"sequencial_categoria_pedido", 9901}, {"descricao", "fora"},
                                               {"nfe_transmitida_fora_sistema", 1}});
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 990101}, {"codigo_empresa", 901}, {"emitente", 0}});
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 990102}, {"codigo_empresa", 901}, {"emitente", 1}});
    saida(990001, "NF", "1", 1);
    saida(990002, "NFe", "1", 2);
    saida(990003, "NFe", "1", 3);
    saida(990004, "NFe", "1", 4);
    // 990002 and 990004 share the same electronic invoice, so the category is the one thing that
    // sets their results apart.
    base.exec("UPDATE orbex_mat.nota_saida SET id_nota_fiscal = 990101 WHERE sequencial_nota_saida IN (990002, 990004);"
              "UPDATE orbex_mat.nota_saida SET id_nota_fiscal = 990102 WHERE sequencial_nota_saida = 990003;"
              "UPDATE orbex_mat.nota_saida SET sequencial_categoria_pedido = 9901 WHERE sequencial_nota_saida = 990004");
    const struct {
        int chave;
        int esperado;
    } casos[] = {{990001, 1}, {990002, 0}, {990003, 1}, {990004, 1}, {999999, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(numero(QStringLiteral("orbex_mat.pkg_nota_saida__imprime_nota_avulsa_papel(%1)").arg(c.chave)),
                  c.esperado);
    }
}

TEST_F(NotaAvulsaBanco, TaxLinesFromTheItemsKeepTheTypedOnes) {
    // 990001 a product invoice, 990002 a service invoice (its category issues NFS-e).
    saida(990001, "NFe", "1", 1);
    saida(990002, "NFSE", "7", 1);
    base.insert("orbex_ven.categoria_pedido", {{"sequencial_categoria_pedido", 9902}, {"descricao", "serviços"},
                                               {"nota_servico_eletronica", 1}});
    // The service invoice gets its category here, since the helper leaves it unset. That category
    // is what separates it from 990001, whose service item gets no ISS line.
    base.exec("UPDATE orbex_mat.nota_saida SET sequencial_categoria_pedido = 9902 WHERE sequencial_nota_saida = 990002");
    // The items with the bases and values their editor stored (decimal text, as typed).
    base.exec(
        "INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo,"
        "  codigo_natureza_operacao, icms, base_calculo_icms, valor_icms_nfe, ipi, base_calculo_ipi, ipi_valor,"
        "  aliquota_percentual_pis, base_calculo_pis, valor_pis_nfe, aliquota_percentual_cofins, base_calculo_cofins,"
        "  valor_cofins_nfe, aliquota_icms_st, base_calculo_icms_st, valor_icms_st, iss, base_calculo_iss, valor_iss)"
        " VALUES"
        "  (990101, 990001, 'P', 5101, 12, 100.00, 12.00, 10, 100.00, 10.00, 1.65, 100.00, 1.65, 7.6, 100.00, 7.60,"
        "   0, 0, 0, 0, 0, 0),"
        "  (990102, 990001, 'P', 5101, 12, 50.00, 6.00, 0, 0, 0, 1.65, 50.00, 0.83, 7.6, 50.00, 3.80, 0, 0, 0, 0, 0, 0),"
        "  (990103, 990001, 'P', 6101, 7, 200.00, 14.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 260.00, 32.80, 0, 0, 0),"
        "  (990104, 990001, 'P', 6101, 0, 30.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
        // a service item of a product invoice carries no ISS line
        "  (990105, 990001, 'S', 5933, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 80.00, 4.00),"
        "  (990201, 990002, 'S', 5933, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 200.10, 10.01),"
        "  (990202, 990002, 'S', 5933, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 99.90, 5.00),"
        "  (990203, 990002, 'S', 5933, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 50.00, 1.00)");
    // A line typed by hand stays; an earlier generated line is replaced.
    base.exec("INSERT INTO orbex_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
              "  codigo_tipo_imposto, base_calculo, imposto_debitado, origem) VALUES"
              "  (990901, 990001, 6, 6, 40.00, 0.80, 'M'), (990902, 990001, 1, 1, 999.00, 99.00, 'A')");
    // Lines are grouped by tax, CFOP and rate, adding up the items. ICMS for 5101 at 12 percent
    // has bases 100.00 + 50.00 and taxes 12.00 + 6.00, giving 150.00 and 18.00. The tax is added,
    // not recalculated: the ISS at 5 percent is 10.01 + 5.00 = 15.01, while 5 percent of 300.00
    // would be 15.00. ICMS gets a line even at rate zero, with null amounts shown as 0.00; the
    // item without IPI adds no IPI line.
    const struct {
        int nota;
        const char* linhas;  // type:CFOP:rate:taxation kind:base:tax, by type, CFOP and rate
    } casos[] = {
        {990001,
         "1:5101:12.00:1:150.00:18.00 1:5933:0.00:3:0.00:0.00 1:6101:0.00:3:30.00:0.00 1:6101:7.00:1:200.00:14.00 "
         "2:5101:10.00:1:100.00:10.00 3:5101:1.65:1:150.00:2.48 4:5101:7.60:1:150.00:11.40 "
         "11:6101:18.00:5:260.00:32.80"},
        {990002, "1:5933:0.00:3:0.00:0.00 8:5933:2.00:1:50.00:1.00 8:5933:5.00:1:300.00:15.01"},
    };
    // Reads the generated lines alone (origem 'A'), in a fixed order so the text can be compared.
    // In PostgreSQL a null in one of the joined columns makes that line null and string_agg skips
    // it, so a column left unfilled shows up as a line absent from the text.
    const auto linhas = [&](int nota) {
        return base
            .scalar(QStringLiteral(
                        "SELECT string_agg(codigo_tipo_imposto || ':' || codigo_natureza_operacao::int || ':'"
                        "  || round(aliquota, 2) || ':' || codigo_tipo_tributacao || ':' || base_calculo || ':'"
                        "  || imposto_debitado, ' ' ORDER BY codigo_tipo_imposto, codigo_natureza_operacao, aliquota)"
                        "  FROM orbex_fis.tributacao_saida WHERE sequencial_nota_saida = %1 AND origem = 'A'")
                        .arg(nota))
            .toString();
    };
    // The second run replaces the lines of the first, it does not add to them.
    for (int vez = 0; vez < 2; ++vez) {
        for (const auto& c : casos) {
            SCOPED_TRACE(QStringLiteral("nota %1, vez %2").arg(c.nota).arg(vez).toStdString());
            // Both invoices are generated within each round, so the second round also shows that
            // working on one leaves the lines of the other alone.
            base.exec(QStringLiteral("CALL orbex_fis.pkg_tributacao_saida__gera_tributacao_nota_avulsa(%1)").arg(c.nota));
            EXPECT_EQ(linhas(c.nota), QString::fromLatin1(c.linhas));
        }
    }
    // The typed line must keep its amounts and its tax type, after two runs of the procedure on
    // its invoice.
    EXPECT_EQ(base.scalar("SELECT base_calculo || ':' || imposto_debitado || ':' || codigo_tipo_imposto"
                          "  FROM orbex_fis.tributacao_saida WHERE id_tributacao_saida = 990901").toString(),
              QStringLiteral("40.00:0.80:6"));
    // Looked up by its id, because the new lines include ICMS again and a search by tax type would
    // not show whether the old row had gone.
    EXPECT_EQ(base.scalar("SELECT count(*) FROM orbex_fis.tributacao_saida WHERE id_tributacao_saida = 990902")
                  .toLongLong(), 0);
}

// Shares are cut to whole cents and the cents left over are handed out one by one. For 10.01 over
// three equal totals each share is 3.3366, cut to 3.33; that makes 9.99, and the 2 cents left go
// to the two lowest keys. For 1.00 over 70.01, 20 and 10 the cuts are 0.70, 0.19 and 0.09; the 2
// cents left go to the last two, whose fractions were largest. Either way the shares add up to the
// discount.
TEST_F(NotaAvulsaBanco, InvoiceDiscountSpreadInCentsOverTheItems) {
    const struct {
        const char* caso;
        const char* descontos;  // the invoice's discount values
        const char* totais;     // the items' totals, in key order
        const char* partes;     // the items' shares, in key order
    } casos[] = {
        {"leftover cents to the first keys on equal fractions", "10.00,0.01", "100,100,100,0", "3.34 3.34 3.33 0.00"},
        {"in proportion to the totals", "30.00", "150.00,50.00", "22.50 7.50"},
        {"leftover cents to the largest fractions", "1.00", "70.01,20,10", "0.70 0.20 0.10"},
        {"a negative total takes nothing", "5.00", "100,-20", "5.00 0.00"},
        {"no discount clears an earlier share", "", "100", "0.00"},
        {"no item of positive total", "5.00", "0,0", "0.00 0.00"},
    };
    // Raised before each use, so every case gets an invoice of its own. Item and discount keys
    // start from ten times this number, which leaves room for ten of each before they run into the
    // next case.
    int nota = 990100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ++nota;
        saida(nota, "NFe", "1", nota);
        int chave = nota * 10;
        for (const QString& total : QString::fromLatin1(c.totais).split(QLatin1Char(','))) {
            // Each item starts with an old share of 9.99, so a row the procedure failed to write
            // cannot pass for a correct 0.00.
            base.exec(QStringLiteral("INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico,"
                                     "  sequencial_nota_saida, valor_total, valor_desconto_rateio) VALUES (%1, %2, %3, 9.99)")
                          .arg(++chave)
                          .arg(nota)
                          .arg(total));
        }
        int desconto = nota * 10;
        // The empty parts are skipped for the case without discounts: splitting an empty text
        // would otherwise yield one empty value and a broken INSERT.
        for (const QString& valor : QString::fromLatin1(c.descontos).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            base.exec(QStringLiteral("INSERT INTO orbex_mat.nota_saida_desconto (sequencial_nota_saida_desconto,"
                                     "  sequencial_nota_saida, valor) VALUES (%1, %2, %3)")
                          .arg(++desconto)
                          .arg(nota)
                          .arg(valor));
        }
        base.exec(QStringLiteral("CALL orbex_mat.pkg_item_nota_servico__rateio_valor_desconto(%1)").arg(nota));
        EXPECT_EQ(base.scalar(QStringLiteral("SELECT string_agg(valor_desconto_rateio::text, ' '"
                                             "  ORDER BY sequencial_item_nota_servico)"
                                             "  FROM orbex_mat.item_nota_servico WHERE sequencial_nota_saida = %1")
                                  .arg(nota))
                      .toString(),
                  QString::fromLatin1(c.partes));
    }
}

// The balance is what the shipment carries of a material less what export references already took
// from it. For 990010 and material 7001 that is 100 + 50.5 shipped and 30 + 20.25 exported, so
// 100.250. The third argument names a reference to leave out, which gives its 30 back: 130.250.
TEST_F(NotaAvulsaBanco, LotBalanceOfAShipmentLessTheOtherReferences) {
    saida(990010, "NFe", "1", 10);
    saida(990011, "NFe", "1", 11);
    // Ties product 99001 to material 7001. Item 990102 carries a product and no material, so its
    // 50.5 can be counted only through this row.
    base.insert("orbex_ven.produto", {{"sequencial_produto", 99001}, {"codigo_produto", 99001}, {"codigo_material", 7001}});
    base.exec("INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
              "  codigo_material, codigo_produto, quantidade) VALUES"
              "  (990101, 990010, 7001, NULL, 100), (990102, 990010, NULL, 99001, 50.5),"
              "  (990103, 990010, 7002, NULL, 10), (990104, 990011, 7001, NULL, 400)");
    base.exec("INSERT INTO orbex_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico,"
              "  codigo_material, sequencial_nota_saida, quantidade_exportada) VALUES"
              "  (990301, 990900, 7001, 990010, 30), (990302, 990901, 7001, 990010, 20.25),"
              "  (990303, 990900, 7002, 990010, 10), (990304, 990900, 7001, 990011, 5),"
              "  (990305, 990900, 7001, NULL, 7)");  // a reference to an incoming invoice
    const struct {
        int nota;
        int material;
        int referencia;
        const char* saldo;
    } casos[] = {
        {990010, 7001, 0, "100.250"},      // 150.5 shipped less 50.25 exported
        {990010, 7001, 990301, "130.250"}, // the reference being edited does not count
        {990010, 7002, 0, "0.000"},
        {990010, 7002, 990303, "10.000"},
        {990010, 7999, 0, "0"},            // a material the shipment does not carry
        {990011, 7001, 0, "395.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.nota).arg(c.material).arg(c.referencia).toStdString());
        // Compared as text so that the number of decimals is checked too: a balance used up reads
        // 0.000, while a material the shipment does not carry reads plain 0.
        EXPECT_EQ(base.scalar(QStringLiteral("SELECT orbex_mat.pkg_nota_saida__saldo_produto_ns_exp_lote(%1, %2, %3)::text")
                                  .arg(c.nota)
                                  .arg(c.material)
                                  .arg(c.referencia))
                      .toString(),
                  QString::fromLatin1(c.saldo));
    }
}

TEST_F(NotaAvulsaBanco, LegendsOfTheListsStatuses) {
    // The procedure takes the one-letter status and replaces it with the legend in the same
    // argument. The colour comes back as text, either a colour name or a decimal number, so it is
    // compared as text.
    const struct {
        const char* codigo;
        const char* texto;
        const char* cor;
    } casos[] = {{"D", "* Não Emitidas", "clBlack"}, {"I", "* Divergentes", "33023"},
                 {"E", "* Em Emissão", "clBlue"},    {"A", "* Emitidas", "clGreen"},
                 {"C", "* Canceladas", "clRed"},      {"R", "* Denegadas", "8388736"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The procedure's two out values, kept in the fixture session's settings.
        base.exec(QStringLiteral("DO $$ DECLARE s varchar := '%1'; c varchar; BEGIN"
                                 "  CALL orbex_nfe.descricao_situacao_telas(s, c);"
                                 "  PERFORM set_config('teste.situacao', s, false), set_config('teste.cor', c, false);"
                                 " END $$")
                      .arg(QLatin1String(c.codigo)));
        // A DO block cannot return rows, so the values travel through session settings. The false
        // passed to set_config keeps them beyond the block's own transaction; with true they would
        // be gone before this query runs.
        EXPECT_EQ(base.scalar("SELECT current_setting('teste.situacao')").toString(), QString::fromUtf8(c.texto));
        EXPECT_EQ(base.scalar("SELECT current_setting('teste.cor')").toString(), QString::fromUtf8(c.cor));
    }
}

}  // namespace
