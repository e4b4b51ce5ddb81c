// The stock-reclassification webhook of every document type on a fresh clone, against a
// fake webhook service on 127.0.0.1 that records what it receives.
//
// Fixture: products 96401 (material 996401, of an EFD item type), 96402, 96403, 96405
// and 96406 (materials of the same numbers; 96406 ships as a composition of 96402 and
// 96403, 96405 counts its shipped quantity) and 96404 (no material, no composition).
//   "FAT" shipping list 996401: one order without emission date; boxes of 96402 (two),
//         96403 (no weight nor warehouse) and 96401 (stays itself) of an entry of 96401.
//   "OP"  reclassification table 996411 without date: an order of 96401, items of 96402
//         (two batches) and 96403 (a batch without weight nor warehouse), a batch of
//         another product than its item's.
//   "NF"  incoming invoice 996421 without entry date, entering materials 996401 and
//         996402; its reception counts 96403, 96404, 96405 (twice) and 96406.
//   "EP"  production table 996431 without date: an order of 96401 with two deboning
//         weighings (one without weight) and the reclassifying exits of the children
//         96402 and 96405; exits of another movement type, an entry and one without
//         second quantity are not its.
//
// Map: each type's body byte for byte against its golden file (tests/integration/
// reclassificacao: one null number and one null date each), posted whatever the
// operation; the cases that send nothing or fail; a row's object by column type.

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/net/Json.h"
#include "src/frame/U_Conexao.h"
#include "src/integration/ReclassificacaoWebhook.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;
using namespace std::chrono_literals;

namespace {

const char* const kPlanta = R"(
INSERT INTO orbex_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (996401, '04', 'Produto Acabado');
INSERT INTO orbex_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES
  (996401, 'CARCACA BOVINA', 996401), (996402, 'DIANTEIRO', NULL), (996403, 'TRASEIRO', NULL),
  (996405, 'COSTELA', NULL), (996406, 'KIT CHURRASCO', NULL);
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_material, codigo_almoxarifado,
       romaneio_composicao, apuracao_quantidade_expedida) VALUES
  (996401, 96401, 'CARCACA BOVINA', 996401, 5, 0, NULL), (996402, 96402, 'DIANTEIRO', 996402, NULL, 0, NULL),
  (996403, 96403, 'TRASEIRO', 996403, NULL, 0, 0), (996404, 96404, 'MIUDOS', NULL, NULL, 0, NULL),
  (996405, 96405, 'COSTELA', 996405, NULL, 0, 1), (996406, 96406, 'KIT CHURRASCO', 996406, NULL, 1, 1);
INSERT INTO orbex_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade, codigo_almoxarifado) VALUES
  (996401, 996402, 2, 7), (996401, 996405, 1, 8), (996401, 996406, 1, 8), (996402, 996403, 3, NULL),
  (996406, 996403, 3, NULL), (996406, 996402, 2, NULL);

-- FAT
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, data_emissao)
  VALUES (996401, 96401, 1, 996401, NULL);
INSERT INTO orbex_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_almoxarifado, operacao)
  VALUES (996401, 996401, 3, 'E');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada)
  VALUES (996401, 996401, 996402, 996401);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
       codigo_almoxarifado) VALUES
  (996401, 996401, 996402, 10.25, 3), (996402, 996401, 996402, 10.25, 3), (996403, 996401, 996403, NULL, NULL),
  (996404, 996401, 996401, 5, 3);

-- OP
INSERT INTO orbex_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao) VALUES (996411, 1, 'C', NULL);
INSERT INTO orbex_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (996411, 996411, 996401);
INSERT INTO orbex_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES
  (996411, 996411, 996402), (996412, 996411, 996403);
INSERT INTO orbex_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_tabela_pcp, sequencial_produto,
       codigo_almoxarifado, peso) VALUES
  (996411, 996411, 996411, 996402, 4, 7.5), (996412, 996411, 996411, 996402, 4, 7.5),
  (996413, 996412, 996411, 996403, NULL, NULL), (996414, 996411, 996411, 996403, 4, 99);

-- NF
INSERT INTO orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       data_entrada) VALUES (996421, 1, 996421, 96421, '1', NULL);
INSERT INTO orbex_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade, codigo_material)
  VALUES (996421, 996421, 10, 996401), (996422, 996421, 10, 996402);
INSERT INTO orbex_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie, codigo_fornecedor)
  VALUES (996421, 1, 96421, '1', 996421);
INSERT INTO orbex_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
       quantidade, peso, codigo_almoxarifado) VALUES
  (996421, 996421, 996403, 4, 30.125, 2), (996422, 996421, 996404, 1, 1, 2), (996423, 996421, 996405, 4, 2.5, NULL),
  (996424, 996421, 996405, 0, NULL, NULL), (996425, 996421, 996406, 1, 8, 2);

-- EP
INSERT INTO orbex_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao) VALUES (996431, 1, 'P', NULL);
INSERT INTO orbex_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (996431, 996431, 996401);
INSERT INTO orbex_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES
  (996431, 996431, 12.5), (996432, 996431, NULL);
INSERT INTO orbex_mat.tipo_movimentacao (id_tipo_movimentacao, descricao, classificacao) VALUES
  (996431, 'RECLASSIFICACAO', 'R'), (996432, 'VENDA', 'N');
INSERT INTO orbex_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao, quantidade,
       quantidade2, documento, id_pesagem_desossa, id_tipo_movimentacao) VALUES
  (996431, 996402, 'S', 1, 1, 996431, 996431, 996431), (996432, 996402, 'S', 1, 1, 996431, 996432, 996431),
  (996433, 996405, 'S', 1, 1, 996431, 996431, 996432), (996434, 996405, 'E', 1, 1, 996431, 996431, 996431),
  (996435, 996406, 'S', 1, 0, 996431, 996431, 996431), (996436, 996405, 'S', 1, 1, 996431, 996432, 996431);
)";

std::string golden(const QString& nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/integration/reclassificacao/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return "<sem arquivo>";
    return f.readAll().toStdString();
}

class ReclassificacaoWebhook : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QString::fromUtf8(kPlanta));
        base.exec(QStringLiteral(
                      "DELETE FROM orbex_mat.integracao_recurso WHERE nome_recurso = 'Reclassificacao';"
                      "DELETE FROM orbex_mat.integracao_api WHERE upper(nome) LIKE '%TALVENORWEBHOOKS%';"
                      "INSERT INTO orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                      "  VALUES (996401, 'TalvenorWebhooks', '%1/webhooks/', 'webhook.estoque', 'S3nh@');"
                      "INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                      "  stored_procedure) VALUES (996401, 996401, 'Reclassificacao', 'reclassificacao');")
                      .arg(QString::fromStdString(servico.baseUrl())));
        servico.setDefaultReply({200, R"({"status":"OK","message":"Reclassificação recebida"})", "application/json", {}, 0ms});
    }

    QString posta(const char* id, const char* operacao, const char* tipo) {
        TReclassificacao reclassificacao;
        return reclassificacao.Post_Reclassificacao(QString::fromLatin1(id), QString::fromLatin1(operacao),
                                                    QString::fromLatin1(tipo), QStringLiteral("N"));
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    testsupport::FakeHttpServer servico;
};

}  // namespace

TEST_F(ReclassificacaoWebhook, EachDocumentTypeIsPostedAsItsGolden) {
    struct Caso {
        const char* tipo;
        const char* id;
        const char* operacao;
        const char* arquivo;
    };
    const Caso casos[] = {
        {"FAT", "996401", "D", "fat.json"},
        {"OP", "996411", "I", "op.json"},
        {"NF", "996421", "U", "nf.json"},
        {"EP", "996431", "I", "ep.json"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const size_t antes = servico.requests().size();
        EXPECT_EQ(posta(c.id, c.operacao, c.tipo), QStringLiteral("OK"));
        const auto pedidos = servico.requests();
        ASSERT_EQ(pedidos.size(), antes + 1);
        // Always a POST: the operation travels in the body.
        EXPECT_EQ(pedidos.back().method, "POST");
        EXPECT_EQ(pedidos.back().path, "/webhooks/reclassificacao");
        EXPECT_EQ(pedidos.back().body, golden(QString::fromLatin1(c.arquivo)));
    }
}

TEST_F(ReclassificacaoWebhook, WhatSendsNothingAndWhatFails) {
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* tipo;
        const char* id;
        const char* resultado;
    };
    const Caso casos[] = {
        {"a document of another type", "", "OP", "996421", "OK"},
        {"a type of no branch", "", "XX", "996401", "OK"},
        {"id not a number", "", "FAT", "ROM-1", "OK"},
        {"a production table that is not a reclassification", "UPDATE orbex_pcp.tabela_pcp SET operacao = 'P'", "OP", "996411",
         "OK"},
        {"every box stays its product", "UPDATE orbex_ven.item_pedido_lote SET sequencial_produto = 996401", "FAT", "996401",
         "Não foi encontrado o item para a Reclassificacao informada: 996401"},
        {"every received product is its origin or has none",
         "UPDATE orbex_ven.item_recepcao_produto SET sequencial_produto = 996404 WHERE id_item_recepcao_produto <> 996421;"
         "UPDATE orbex_ven.produto SET codigo_material = 996402 WHERE sequencial_produto = 996403",
         "NF", "996421", "Não foi encontrado o item para a Reclassificacao informada: 996421"},
        {"api without address", "UPDATE orbex_mat.integracao_api SET url = NULL WHERE id_integracao_api = 996401", "FAT",
         "996401", "OK"},
        {"resource off",
         "UPDATE orbex_mat.integracao_api SET url = 'x' WHERE id_integracao_api = 996401;"
         "DELETE FROM orbex_mat.integracao_recurso WHERE nome_recurso = 'Reclassificacao'",
         "EP", "996431", "OK"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) base.exec(QString::fromUtf8(c.preparo));
        EXPECT_EQ(posta(c.id, "I", c.tipo), QString::fromUtf8(c.resultado));
        EXPECT_TRUE(servico.requests().empty());
    }
}

// A row becomes an object by its columns' types: text null "", number null 0 (whole
// numbers without a fraction), date-time text or null.
TEST_F(ReclassificacaoWebhook, ARowBecomesAnObjectByItsColumnTypes) {
    db::Query q(*sessao);
    q.SQL = {QStringLiteral(
        "SELECT CAST(NULL AS varchar) \"texto_nulo\", CAST('ROM1' AS varchar) \"texto\", CAST(NULL AS numeric) \"numero_nulo\","
        " CAST(2.000 AS numeric(15,3)) \"inteiro\", CAST(49.625 AS numeric(15,3)) \"fracao\", CAST(-0.5 AS numeric) \"negativo\","
        " CAST(NULL AS timestamp(0)) \"data_nula\", CAST('2026-12-05 09:30:00' AS timestamp(0)) \"data\"")};
    q.Open();
    EXPECT_EQ(net::toJsonText(LinhaJson(q)),
              R"({"texto_nulo":"","texto":"ROM1","numero_nulo":0,"inteiro":2,"fracao":49.625,"negativo":-0.5,)"
              R"("data_nula":null,"data":"2026-12-05 09:30:00"})");
}
