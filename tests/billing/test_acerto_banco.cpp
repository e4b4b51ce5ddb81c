// What the stand-in database does by itself around a settlement, on a small fixture:
// the payable title each payment line of the invoice owns (created, followed,
// deleted from either side), the settlement's own invoice as its line 'F' with a
// typed NF-e, and the species text of a batch. The module's session writes the rows,
// so the application role's rights are exercised too. Last, the settlement save's
// payment lines on top of them: one per term, titles made by the database, the lost
// cent put on the line of the lowest title.

#include <memory>
#include <vector>

#include <QDate>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "tests/support/TestDatabase.h"

namespace {

class AcertoBanco : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
            "  serie, especie, data_emissao, valor_total, documento) values"
            "  (501, 1, 7001, 4410, '1', 'NFE', '2026-12-01', 1500.00, '4410');"
            "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado) values (301, 9001)"));
        sessao = base.openSession();
    }
    void executa(const QString& sql) {
        db::Query q(*sessao);
        q.SQL = {sql};
        q.ExecSQL();
    }
    QVariant valor(const QString& sql) const { return base.scalar(sql); }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> sessao;
};

TEST_F(AcertoBanco, LinhaDePagamentoDaNotaTemSeuTituloDosDoisLados) {
    executa(QStringLiteral(
        "insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_nota_entrada,"
        "  sequencial_especie_titulo, codigo_empenho, data, valor, situacao_pagamento) values"
        "  (1, 301, 501, 3, 44, '2026-12-31', 1000.00, 'C'),"
        "  (2, 301, 501, 3, 44, '2027-01-30', 500.00, 'C'),"
        "  (3, 301, null, 3, 44, '2027-01-30', 80.00, 'C'),"    // no invoice: no title
        "  (4, 301, 501, 3, 44, '2027-01-30', 70.00, 'D')"));   // not a line of the invoice
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral(
                  "select count(*) from orbex_pec.acerto_forma_pagamento where sequencial_titulo_pagar is not null")).toInt(),
              2);
    const QString titulo1 = QStringLiteral(
        "select %1 from orbex_fin.titulo_pagar t join orbex_pec.acerto_forma_pagamento a"
        " on a.sequencial_titulo_pagar = t.sequencial_titulo_pagar where a.id_acerto_forma_pagamento = 1");
    EXPECT_EQ(valor(titulo1.arg(QStringLiteral(
                  "t.codigo_empresa || '|' || t.codigo_fornecedor || '|' || t.sequencial_nota_entrada || '|' || t.origem"
                  " || '|' || to_char(t.data_vencimento, 'YYYY-MM-DD') || '|' || t.valor || '|' || t.valor_aberto"
                  " || '|' || t.sequencial_especie_titulo || '|' || t.codigo_empenho"))).toString(),
              QStringLiteral("1|7001|501|M|2026-12-31|1000.00|1000.00|3|44"));

    // The title follows the line's value and due date.
    executa(QStringLiteral("update orbex_pec.acerto_forma_pagamento set valor = 999.99, data = '2027-01-05'"
                           " where id_acerto_forma_pagamento = 1"));
    EXPECT_EQ(valor(titulo1.arg(QStringLiteral("t.valor || '|' || to_char(t.data_vencimento, 'YYYY-MM-DD')"))).toString(),
              QStringLiteral("999.99|2027-01-05"));

    // Deleting a line deletes its title; deleting a title deletes its line.
    executa(QStringLiteral("delete from orbex_pec.acerto_forma_pagamento where id_acerto_forma_pagamento = 1"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")).toInt(), 1);
    executa(QStringLiteral("delete from orbex_fin.titulo_pagar"));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(id_acerto_forma_pagamento::text, ',' order by 1)"
                                   " from orbex_pec.acerto_forma_pagamento")).toString(),
              QStringLiteral("3,4"));
}

TEST_F(AcertoBanco, NotaPropriaDoAcertoEhSuaLinhaFComNFeDigitada) {
    executa(QStringLiteral("update orbex_pec.acerto set sequencial_nota_entrada = 501 where id_acerto = 301"));
    EXPECT_EQ(valor(QStringLiteral(
                  "select tipo_nota || '|' || sequencial_nota_entrada || '|' || numero_nota || '|' || serie || '|' || especie"
                  " || '|' || valor from orbex_pec.acerto_nota_fiscal where id_acerto = 301")).toString(),
              QStringLiteral("F|501|4410|1|NFE|1500.00"));
    EXPECT_EQ(valor(QStringLiteral(
                  "select nf.situacao || '|' || nf.numero_documento || '|' || nf.sequencial_nota from orbex_nfe.nota_fiscal nf"
                  " join orbex_mat.nota_entrada ne on ne.id_nota_fiscal = nf.id_nota_fiscal"
                  " where ne.sequencial_nota_entrada = 501")).toString(),
              QStringLiteral("D|4410|501"));

    // Saving the settlement again neither doubles the line nor the NF-e.
    executa(QStringLiteral("update orbex_pec.acerto set sequencial_nota_entrada = 501, valor_bruto = 1 where id_acerto = 301"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_nota_fiscal")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_nfe.nota_fiscal")).toInt(), 1);

    // The line follows the invoice's value.
    executa(QStringLiteral("update orbex_mat.nota_entrada set valor_total = 1234.56 where sequencial_nota_entrada = 501"));
    EXPECT_EQ(valor(QStringLiteral("select valor from orbex_pec.acerto_nota_fiscal")).toDouble(), 1234.56);

    // Deleting the invoice takes its line and its still-typed NF-e with it.
    executa(QStringLiteral("update orbex_pec.acerto set sequencial_nota_entrada = null where id_acerto = 301"));
    executa(QStringLiteral("delete from orbex_mat.nota_entrada where sequencial_nota_entrada = 501"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_nota_fiscal")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_nfe.nota_fiscal")).toInt(), 0);
}

TEST_F(AcertoBanco, ReplicacaoNaoFazNadaEEspecieDoLoteNomeiaAsEspecies) {
    executa(QStringLiteral("call orbex.pkg_rpl__enable_replication_mode()"));
    executa(QStringLiteral("call orbex.pkg_rpl__disable_replication_mode()"));
    base.exec(QStringLiteral(
        "insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo) values"
        "  (9101, 'VACA', 'F'), (9102, 'BOI', 'M'), (9103, 'NOVILHA', 'F');"
        "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) values (801, 9001);"
        "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, id_especie_gado, id_especie_gado_nota)"
        "  values (1, 801, 9101, null), (2, 801, 9103, 9102), (3, 801, 9102, null)"));
    // Species of the invoice when set, else the species weighed: BOI twice, VACA once.
    EXPECT_EQ(valor(QStringLiteral("select orbex_pec.pkg_especie_gado__especie_gado(9001, 1, 801)")).toString(),
              QStringLiteral("BOI, VACA"));
    EXPECT_TRUE(valor(QStringLiteral("select orbex_pec.pkg_especie_gado__especie_gado(9002, 1, 801)")).isNull());
}

TEST_F(AcertoBanco, LinhasDePagamentoPorPrazoEOCentavoNoMenorTitulo) {
    executa(QStringLiteral("update orbex_pec.acerto set sequencial_nota_entrada = 501, valor_liquido = 100.01 where id_acerto = 301"));
    // A line of a complement occurrence, which no rewrite touches.
    executa(QStringLiteral("insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, valor,"
                           "  situacao_pagamento, nota_ocorrencia_complemento) values (90, 301, 7, 'C', 5)"));
    const std::vector<PrazoPagamentoAcerto> prazos = {
        {3, 2, QDate(2026, 12, 31), 33.3333, 44},
        {4, 2, QDate(2027, 1, 30), 33.3333, 44},
        {5, 2, QDate(2027, 3, 1), 33.3334, 45},
    };
    LinhasPagamentoAcerto dados;
    dados.acerto = 301;
    dados.notaEntrada = 501;
    dados.valorLiquido = 100.01;
    dados.valorAdiantamento = 30;
    GravaLinhasPagamentoAcerto(dados, prazos);
    // 100.01 x 33.3333% = 33.336633 and x 33.3334% = 33.337734: 33.34 each as stored,
    // 100.02 in all; the advance share 30 x 33.3333% = 9.99999 -> 10.00.
    const QString linhas = QStringLiteral(
        "select string_agg(a.codigo_forma_pagamento || '|' || to_char(a.data, 'YYYY-MM-DD') || '|' || a.valor || '|' ||"
        " a.valor_adiantamento || '|' || a.codigo_empenho || '|' || t.valor, ',' order by a.codigo_forma_pagamento)"
        " from orbex_pec.acerto_forma_pagamento a join orbex_fin.titulo_pagar t"
        "   on t.sequencial_titulo_pagar = a.sequencial_titulo_pagar and t.sequencial_nota_entrada = 501");
    EXPECT_EQ(valor(linhas).toString(), QStringLiteral("3|2026-12-31|33.34|10.00|44|33.34,4|2027-01-30|33.34|10.00|44|33.34,"
                                                       "5|2027-03-01|33.34|10.00|45|33.34"));
    // 100.01 - 100.02 = -0.01 on the line of the lowest title (the first term's).
    AjustaArredondamentoTitulos(301, 100.01, 0, 1);
    EXPECT_EQ(valor(linhas).toString(), QStringLiteral("3|2026-12-31|33.33|10.00|44|33.33,4|2027-01-30|33.34|10.00|44|33.34,"
                                                       "5|2027-03-01|33.34|10.00|45|33.34"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select sum(valor) from orbex_fin.titulo_pagar where sequencial_nota_entrada = 501"))
                         .toDouble(),
                     100.01);
    // Rewriting replaces the lines and their titles; the complement's line stays.
    GravaLinhasPagamentoAcerto(dados, prazos);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")).toInt(), 3);
    // A category without payables, or nothing to pay: the old lines go, none is written.
    dados.geraFinanceiro = 0;
    GravaLinhasPagamentoAcerto(dados, prazos);
    AjustaArredondamentoTitulos(301, 100.01, 0, 0);
    EXPECT_EQ(valor(QStringLiteral("select string_agg(id_acerto_forma_pagamento::text, ',')"
                                   " from orbex_pec.acerto_forma_pagamento")).toString(),
              QStringLiteral("90"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")).toInt(), 0);
    dados.geraFinanceiro = 1;
    dados.valorLiquido = 0;
    GravaLinhasPagamentoAcerto(dados, prazos);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento")).toInt(), 1);
}

// Lines at exact decimal ties: each share in cents, halves to the even cent (the cent
// adjustment's rule), never the binary product bound as text.
TEST_F(AcertoBanco, LinhasDePagamentoEmEmpatesExatos) {
    struct Caso {
        const char* nome;
        double liquido;
        std::vector<double> percentuais;
        const char* antes;   // VALOR|VALOR_ADIANTAMENTO per line, as written
        const char* depois;  // VALOR per line after the cent adjustment
    };
    const Caso casos[] = {
        // 3.405 -> 3.40, 10.215 -> 10.22, 13.62: 27.24 in all, nothing to adjust.
        {"27_24", 27.24, {12.5, 37.5, 50}, "3.40|3.40,10.22|10.22,13.62|13.62", "3.40,10.22,13.62"},
        // 0.075 -> 0.08 twice, 0.15: 0.31, the lowest title gives the cent back.
        {"0_30", 0.30, {25, 25, 50}, "0.08|0.08,0.08|0.08,0.15|0.15", "0.07,0.08,0.15"},
        // 0.505 -> 0.50 twice: 1.00, the cent back on the lowest title.
        {"1_01", 1.01, {50, 50}, "0.50|0.50,0.50|0.50", "0.51,0.50"},
    };
    executa(QStringLiteral("update orbex_pec.acerto set sequencial_nota_entrada = 501 where id_acerto = 301"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<PrazoPagamentoAcerto> prazos;
        int codigo = 3;
        for (double p : c.percentuais) prazos.push_back({codigo++, 2, QDate(2026, 12, 31), p, 44});
        LinhasPagamentoAcerto dados;
        dados.acerto = 301;
        dados.notaEntrada = 501;
        dados.valorLiquido = c.liquido;
        dados.valorAdiantamento = c.liquido;
        GravaLinhasPagamentoAcerto(dados, prazos);
        EXPECT_EQ(valor(QStringLiteral("select string_agg(valor || '|' || valor_adiantamento, ',' order by codigo_forma_pagamento)"
                                       " from orbex_pec.acerto_forma_pagamento where id_acerto = 301"))
                      .toString(),
                  QString::fromLatin1(c.antes));
        AjustaArredondamentoTitulos(301, c.liquido, 0, 1);
        EXPECT_EQ(valor(QStringLiteral("select string_agg(valor::text, ',' order by codigo_forma_pagamento)"
                                       " from orbex_pec.acerto_forma_pagamento where id_acerto = 301"))
                      .toString(),
                  QString::fromLatin1(c.depois));
        EXPECT_EQ(valor(QStringLiteral("select sum(valor)::text from orbex_fin.titulo_pagar where sequencial_nota_entrada = 501"))
                      .toString(),
                  QString::number(c.liquido, 'f', 2));
    }
}

TEST_F(AcertoBanco, ExclusaoDaNotaNaoDeixaNadaParaTras) {
    base.exec(QStringLiteral(
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total)"
        "  values (502, 1, 4411, 10);"
        "insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) values (1, 501), (2, 502);"
        "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, valor)"
        "  values (1, 501, 100), (2, 502, 5);"
        "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, valor) values"
        "  (7777, 501, 100), (7778, 502, 10);"
        "insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
        "  sequencial_titulo_pagar) values (1, 9001, 7777)"));
    executa(QStringLiteral("update orbex_pec.acerto set sequencial_nota_entrada = 501, sequencial_nota_complemento = 502"
                           " where id_acerto = 301"));
    executa(QStringLiteral("insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,"
                           "  sequencial_nota_entrada, valor, situacao_pagamento) values (1, 301, 501, 1400, 'C')"));
    ASSERT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")).toInt(), 3);

    ExcluiNotaAcerto(501, 502, 9001);
    const char* vazias[] = {
        "select count(*) from orbex_pec.item_especie_nota",
        "select count(*) from orbex_pec.adiantamento_nota_entrada",
        "select count(*) from orbex_pec.acerto_nota_fiscal",
        "select count(*) from orbex_pec.acerto_forma_pagamento",
        "select count(*) from orbex_mat.nota_entrada",
        "select count(*) from orbex_nfe.nota_fiscal",
        "select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar <> 7777",
        "select count(*) from orbex_pec.acerto where sequencial_nota_entrada is not null or sequencial_nota_complemento is not null",
    };
    for (const char* sql : vazias) EXPECT_EQ(valor(QString::fromLatin1(sql)).toInt(), 0) << sql;
    // The order's advance title stays, unlinked from the invoice that is gone.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 7777"
                                   " and sequencial_nota_entrada is null")).toInt(),
              1);
    EXPECT_FALSE(sessao->InTransaction());
}

}  // namespace
