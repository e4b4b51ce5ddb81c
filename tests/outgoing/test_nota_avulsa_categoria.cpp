/*
 * Checks the category rules in three stages: LeCategoriaNota reads a row into a CategoriaNota,
 * AplicaConfiguracaoCategoria turns such a value into panel settings, and the two Recusa functions
 * return the refusal text, empty when the category passes. SetUp seeds four categories, of which
 * three differ from 9901 in the setting on which a refusal turns. The panel test fills its
 * CategoriaNota by hand, so it depends on the flags and not on the seeded rows.
 */
#include "src/outgoing/NotaAvulsaCategoria.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "tests/support/TestDatabase.h"

// The order category of a manual invoice on a fresh clone, company 901: the settings
// read (the description only for an active category that allows manual invoices), the
// panels each kind of category shows, and the two category checks before post with
// their messages.

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

class NotaAvulsaCategoriaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        categoria(9901, "Venda", 1, 1, 0);
        categoria(9902, "Inativa", 0, 1, 0);
        categoria(9903, "Sem nota avulsa", 1, 0, 0);
        categoria(9904, "Só da filial", 1, 1, 1);
        // Category 9904 has permissao_empresa 1, which limits it to the companies listed here: 902
        // may use it, 901 may not.
        base.insert("orbex_ven.categoria_pedido_empresa", {{"sequencial_categoria_pedido", 9904}, {"codigo_empresa", 902}});
        // 9901 gets distinct values in the columns read, so a setting that is not carried over
        // shows up in the test.
        base.exec(QStringLiteral("update orbex_ven.categoria_pedido set nota_complemento = 1, sub_operacao = 'EXP',"
                                 " operacao = 'V', nfe_produtor_rural = 1 where sequencial_categoria_pedido = 9901"));
    }
    void categoria(int chave, const char* descricao, int ativa, int permite, int permissao) const {
        base.insert("orbex_ven.categoria_pedido", {{"sequencial_categoria_pedido", chave}, {"descricao", descricao},
                                                   {"ativa", ativa}, {"permite_nota_avulsa", permite},
                                                   {"permissao_empresa", permissao}});
    }

    TestDatabase base;
    // Opened from base, so it has to be declared after it; the session already exists when SetUp
    // adds the rows that it later reads.
    std::unique_ptr<db::Database> sessao = base.openSession();
};

TEST_F(NotaAvulsaCategoriaTeste, SettingsAndTheDescriptionOfAnAllowedCategory) {
    const CategoriaNota venda = LeCategoriaNota(*sessao, 9901);
    EXPECT_TRUE(venda.encontrada);
    EXPECT_EQ(venda.descricaoPermitida, QStringLiteral("Venda"));
    EXPECT_EQ(venda.notaComplemento, 1);
    EXPECT_EQ(venda.subOperacao, QStringLiteral("EXP"));
    EXPECT_EQ(venda.operacao, QStringLiteral("V"));
    EXPECT_EQ(venda.nfeProdutorRural, 1);
    // An inactive category, or one closed to manual invoices, is still found; the empty
    // description is what marks it as not allowed.
    for (int chave : {9902, 9903}) {
        const CategoriaNota c = LeCategoriaNota(*sessao, chave);
        EXPECT_TRUE(c.encontrada) << chave;
        EXPECT_TRUE(c.descricaoPermitida.isEmpty()) << chave;
    }
    EXPECT_FALSE(LeCategoriaNota(*sessao, 9999).encontrada);
    EXPECT_FALSE(LeCategoriaNota(*sessao, QVariant()).encontrada);
}

TEST_F(NotaAvulsaCategoriaTeste, PanelsOfEachKindOfCategory) {
    struct Caso {
        const char* nome;
        int complemento, cupom, refNfe, servico;
        bool referencia, painelCupom, aba, mostraServico, limpa;
        int altura;
    };
    // The first case sets all three flags and still shows one panel, and the second drops the
    // reference tab in favour of the coupon, so the order is complement, coupon, references. The
    // height is 700 with either of the two panels and 660 without them.
    const Caso casos[] = {
        {"complemento (vence o cupom)", 1, 1, 1, 0, true, false, false, false, true, 700},
        {"cupom referenciado", 0, 1, 1, 0, false, true, false, false, false, 700},
        {"referências de NF-e", 0, 0, 1, 0, false, false, true, false, true, 660},
        {"comum de serviço", 0, 0, 0, 1, false, false, false, true, true, 660},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CategoriaNota cat;
        cat.notaComplemento = c.complemento;
        cat.cupomFiscalReferenciado = c.cupom;
        cat.informarRefNfe = c.refNfe;
        cat.notaServicoEletronica = c.servico;
        const PaineisCategoria p = AplicaConfiguracaoCategoria(cat);
        EXPECT_EQ(p.referencia, c.referencia);
        EXPECT_EQ(p.cupom, c.painelCupom);
        EXPECT_EQ(p.abaReferenciados, c.aba);
        EXPECT_EQ(p.mostraServico, c.mostraServico);
        EXPECT_EQ(p.limpaCupom, c.limpa);
        EXPECT_EQ(p.altura, c.altura);
    }
}

TEST_F(NotaAvulsaCategoriaTeste, ChecksBeforePost) {
    const QString semAvulsa = QStringLiteral("Categoria informada não permite fazer nota avulsa.");
    const QString daEmpresa = QStringLiteral("Categoria não encontrada ou não permitida para a Empresa da Nota!");
    EXPECT_TRUE(RecusaCategoriaSemNotaAvulsa(*sessao, 9901).isEmpty());
    EXPECT_EQ(RecusaCategoriaSemNotaAvulsa(*sessao, 9903), semAvulsa);
    EXPECT_TRUE(RecusaCategoriaSemNotaAvulsa(*sessao, QVariant()).isEmpty());  // skipped for no category

    EXPECT_TRUE(RecusaCategoriaDaEmpresa(*sessao, 9901, 901).isEmpty());
    // 9903 is open to all companies and still fails here, because it bars manual invoices. 9904
    // depends on the company asked about: refused for 901, accepted for 902.
    EXPECT_EQ(RecusaCategoriaDaEmpresa(*sessao, 9903, 901), daEmpresa);
    EXPECT_EQ(RecusaCategoriaDaEmpresa(*sessao, 9904, 901), daEmpresa);
    EXPECT_TRUE(RecusaCategoriaDaEmpresa(*sessao, 9904, 902).isEmpty());
    EXPECT_EQ(RecusaCategoriaDaEmpresa(*sessao, QVariant(), 901), daEmpresa);  // but this one fails it
    EXPECT_EQ(RecusaCategoriaDaEmpresa(*sessao, 9999, 901), daEmpresa);
}

}  // namespace
