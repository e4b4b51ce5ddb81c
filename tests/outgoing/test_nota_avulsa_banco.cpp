#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "tests/support/TestDatabase.h"

// The stand-in database's routines of the manual outgoing invoices, on a fresh clone
// of the plant: the numbering of a specific series and of the rural-producer and
// service ranges, whether an invoice is cancelled on paper, the generated tax lines
// and the list's legends. Company 901 has no rows in the template.

namespace {

using testsupport::TestDatabase;

class NotaAvulsaBanco : public ::testing::Test {
protected:
    void SetUp() override {
        base.insert("orbex_ven.parametros", {{"codigo_empresa", 901},
                                             {"serie_nfe_sai_produtor_rural", "920"},
                                             {"especie_nfse", "NFSE"},
                                             {"serie_nfse", "7"}});
    }
    void saida(int chave, const char* especie, const char* serie, int numero) const {
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", chave},
                                             {"codigo_empresa", 901},
                                             {"especie", especie},
                                             {"serie", serie},
                                             {"nota_saida", numero},
                                             {"origem", "M"}});
    }
    void entrada(int chave, const char* origem, const char* especie, const char* serie, int numero) const {
        base.insert("orbex_mat.nota_entrada", {{"sequencial_nota_entrada", chave},
                                               {"codigo_empresa", 901},
                                               {"origem", origem},
                                               {"especie", especie},
                                               {"serie", serie},
                                               {"nota_entrada", numero}});
    }
    double numero(const QString& chamada) const {
        return base.scalar(QStringLiteral("SELECT ") + chamada).toDouble();
    }

    TestDatabase base;
};

TEST_F(NotaAvulsaBanco, SpecificSeriesNumbersItsOwnRange) {
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NS', '5', 'NFe')"), 1);
    saida(990001, "NFE", "5", 10);
    saida(990002, "NFe", "6", 50);   // another series
    saida(990003, "NF", "5", 40);    // another species
    entrada(990011, "D", "NFe", "5", 12);
    entrada(990012, "C", "NFe", "5", 30);  // a supplier's invoice does not count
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
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NSP')"), 4);
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'nfs')"), 9);
    EXPECT_EQ(numero("orbex_mat.gerar_numero_nfe(901, 'NS')"), 101);
}

TEST_F(NotaAvulsaBanco, PaperInvoiceUnlessThePlantsIssuerSendsIt) {
    base.insert("orbex_ven.categoria_pedido", {{"sequencial_categoria_pedido", 9901}, {"descricao", "fora"},
                                               {"nfe_transmitida_fora_sistema", 1}});
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 990101}, {"codigo_empresa", 901}, {"emitente", 0}});
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 990102}, {"codigo_empresa", 901}, {"emitente", 1}});
    saida(990001, "NF", "1", 1);
    saida(990002, "NFe", "1", 2);
    saida(990003, "NFe", "1", 3);
    saida(990004, "NFe", "1", 4);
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
    saida(990001, "NFe", "1", 1);
    auto item = [&](int chave, const char* tipo, double cfop, double icms, double bc, double valor, double ipi,
                    double pis, double iss, double total) {
        base.insert("orbex_mat.item_nota_servico",
                    {{"sequencial_item_nota_servico", chave}, {"sequencial_nota_saida", 990001}, {"tipo", tipo},
                     {"codigo_natureza_operacao", cfop}, {"icms", icms}, {"base_calculo_icms", bc},
                     {"valor_icms_nfe", valor}, {"ipi", ipi}, {"base_calculo_ipi", bc}, {"ipi_valor", bc * ipi / 100},
                     {"aliquota_percentual_pis", pis}, {"base_calculo_pis", total}, {"valor_pis_nfe", total * pis / 100},
                     {"iss", iss}, {"valor_total", total}});
    };
    item(990101, "P", 5101, 12, 100, 12, 10, 1.65, 0, 100);
    item(990102, "P", 5101, 12, 50, 6, 0, 0, 0, 50);
    item(990103, "S", 5933, 0, 0, 0, 0, 0, 5, 200.1);
    base.insert("orbex_fis.tributacao_saida", {{"id_tributacao_saida", 990201}, {"sequencial_nota_saida", 990001},
                                               {"tipo_imposto", 6}, {"codigo_tipo_imposto", 6}, {"origem", "M"}});
    for (int vez = 0; vez < 2; ++vez) {
        base.exec("CALL orbex_fis.pkg_tributacao_saida__gera_tributacao_nota_avulsa(990001)");
        const QString linhas = base.scalar(
            "SELECT string_agg(codigo_tipo_imposto || ':' || codigo_natureza_operacao::int || ':' || codigo_tipo_tributacao"
            " || ':' || base_calculo || ':' || imposto_debitado, ' ' ORDER BY codigo_tipo_imposto, codigo_natureza_operacao)"
            "  FROM orbex_fis.tributacao_saida WHERE sequencial_nota_saida = 990001 AND origem = 'A'").toString();
        EXPECT_EQ(linhas, QStringLiteral("1:5101:1:150.00:18.00 1:5933:3:0.00:0.00 2:5101:1:100.00:10.00 "
                                         "3:5101:1:100.00:1.65 11:5933:1:200.10:10.01"));
        EXPECT_EQ(base.scalar("SELECT count(*) FROM orbex_fis.tributacao_saida WHERE id_tributacao_saida = 990201")
                      .toLongLong(), 1);
    }
}

TEST_F(NotaAvulsaBanco, LegendsOfTheListsStatuses) {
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
        EXPECT_EQ(base.scalar("SELECT current_setting('teste.situacao')").toString(), QString::fromUtf8(c.texto));
        EXPECT_EQ(base.scalar("SELECT current_setting('teste.cor')").toString(), QString::fromUtf8(c.cor));
    }
}

}  // namespace
