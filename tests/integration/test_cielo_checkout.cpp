// The card checkout client against a fake checkout service on 127.0.0.1 that records
// what it receives, on a fresh clone with an order of its own:
//
//   capture     a partial capture asks for the invoiced cents and records 7,50; equal
//               amounts capture without an amount; a note above the value sent fails
//               before any request; a refused capture records nothing
//   token       an expired token is renewed with the API's login before the request,
//               which then carries the new bearer token; a valid one is kept
//   query       a paid order found by its order number records an 'F' row valid 360
//               hours past the payment's end; a pending one records nothing
//   refusals    an order of another charge type, an unknown order, a service error
//   log         the capture is logged under its resource, the token request never

#include "src/integration/Cielo_API_Checkout.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/SenhaLogin.h"
#include "tests/support/TestDatabase.h"

using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

// base64("loja-demo:segredo-checkout"), worked out outside this code.
const char* const kBasicLoja = "Basic bG9qYS1kZW1vOnNlZ3JlZG8tY2hlY2tvdXQ=";

class CieloCheckout : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = banco.openSession();
        sessao->Params << QStringLiteral("PASSWORD=") + testsupport::senhaDoLogin(QStringLiteral("operador"));
        cliente = std::make_unique<TCieloCheckout>();
        banco.exec(QStringLiteral(
                       "INSERT INTO orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)"
                       " VALUES (701, 'CieloCheckout', '%1/', 'loja-demo', 'segredo-checkout', 'token-em-vigor',"
                       "         localtimestamp + interval '1 hour');"
                       "INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
                       " VALUES (7011, 701, 'Token', 'api/public/v2/token'),"
                       "        (7012, 701, 'CapturarTransacao', 'api/public/v2/orders'),"
                       "        (7013, 701, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders');"
                       "INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api)"
                       " VALUES (7001, 'CARTÃO CHECKOUT', 'CT', 1, 701), (7002, 'BOLETO', 'CO', NULL, NULL);"
                       "INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca,"
                       "  order_number_link, cartao_situacao) VALUES (7101, 55101, 1, 7001, 'a1b2c3', 'P'),"
                       "  (7102, 55102, 1, 7002, NULL, NULL);"
                       "INSERT INTO orbex_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido,"
                       "  operacao, data, valor, status) VALUES (1, 7101, 'A', localtimestamp - interval '1 day', 9.00, 7);")
                       .arg(QString::fromStdString(checkout.baseUrl())));
    }

    // The order's titles: `valores` in currency units.
    void titulos(std::initializer_list<const char*> valores)
    {
        int n = 0;
        for (const char* v : valores) {
            ++n;
            banco.exec(QStringLiteral("INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (%1, %2);"
                                      "INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb,"
                                      "  sequencial_titulo_receber, sequencial_pedido) VALUES (%1, %1, 7101);")
                           .arg(71100 + n)
                           .arg(QString::fromLatin1(v)));
        }
    }

    std::vector<testsupport::RecordedRequest> pedidos(const std::string& caminho) const
    {
        std::vector<testsupport::RecordedRequest> r;
        for (const auto& p : checkout.requests())
            if (p.path == caminho) r.push_back(p);
        return r;
    }

    QString historico(const char* coluna, const char* operacao) const
    {
        return banco
            .scalar(QStringLiteral("SELECT %1::text FROM orbex_ven.historico_transacao_cartao WHERE sequencial_pedido = 7101"
                                   " AND operacao = '%2' ORDER BY id_historico_transacao_cartao DESC LIMIT 1")
                        .arg(QString::fromLatin1(coluna), QString::fromLatin1(operacao)))
            .toString();
    }

    TestDatabase banco{TestDatabase::Template::Base};
    std::unique_ptr<db::Database> sessao;
    FakeHttpServer checkout;
    std::unique_ptr<TCieloCheckout> cliente;
};

TEST_F(CieloCheckout, ACapturaParcialPedeOValorFaturadoERegistraOEmReais)
{
    titulos({"5.00", "2.50"});
    checkout.setDefaultReply("/api/public/v2/orders/a1b2c3/capture", ScriptedReply{200, R"({"status":2})"});
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno), "OK");
    const auto capturas = pedidos("/api/public/v2/orders/a1b2c3/capture");
    ASSERT_EQ(capturas.size(), 1u);
    EXPECT_EQ(capturas[0].method, "PUT");
    EXPECT_EQ(capturas[0].target, "/api/public/v2/orders/a1b2c3/capture?amount=750");
    EXPECT_EQ(capturas[0].header("Authorization"), "Bearer token-em-vigor");
    EXPECT_EQ(capturas[0].body, "{}");
    EXPECT_EQ(historico("valor", "V"), "7.50");
    EXPECT_EQ(historico("status", "V"), "2");
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT cartao_situacao FROM orbex_ven.pedido WHERE sequencial_pedido = 7101")), "A");
    // Logged under its resource as an alteration, concluded; the token was in force.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT identificador || '|' || chave || '|' || situacao FROM orbex_mat.integracao_log"
                                          " WHERE id_integracao_recurso = 7012")),
              QStringLiteral("ALTERAÇÃO|7101|Integração Concluida"));
    EXPECT_TRUE(pedidos("/api/public/v2/token").empty());
}

TEST_F(CieloCheckout, ValoresIguaisCapturamSemValorEUmaNotaAcimaNaoPedeNada)
{
    checkout.setDefaultReply(ScriptedReply{200, R"({"status":7})"});
    // No title: the invoiced value is the value sent.
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno), "OK");
    ASSERT_EQ(checkout.requests().size(), 1u);
    EXPECT_EQ(checkout.requests()[0].target, "/api/public/v2/orders/a1b2c3/capture");
    EXPECT_EQ(historico("valor", "V"), "9.00");

    titulos({"9.01"});
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno),
              "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    EXPECT_EQ(checkout.requests().size(), 1u);
}

TEST_F(CieloCheckout, UmaCapturaRecusadaNaoRegistraNada)
{
    checkout.setDefaultReply(ScriptedReply{200, R"({"status":3})"});
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno),
              "Erro ao capturar a transação: Transação não autorizada");
    EXPECT_EQ(historico("valor", "V"), "");
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT cartao_situacao FROM orbex_ven.pedido WHERE sequencial_pedido = 7101")), "P");
}

TEST_F(CieloCheckout, UmTokenVencidoERenovadoComOLoginDaApiAntesDoPedido)
{
    banco.exec(QStringLiteral("UPDATE orbex_mat.integracao_api SET validade_token = localtimestamp - interval '1 second'"));
    checkout.setDefaultReply("/api/public/v2/token",
                             ScriptedReply{201, R"({"access_token":"token-novo","token_type":"Bearer","expires_in":1200})"});
    checkout.setDefaultReply("/api/public/v2/orders/a1b2c3/capture", ScriptedReply{200, R"({"status":2})"});
    const QDateTime antes = QDateTime::currentDateTime();
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno), "OK");
    const auto tokens = pedidos("/api/public/v2/token");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].method, "POST");
    EXPECT_EQ(tokens[0].header("Authorization"), kBasicLoja);
    const auto capturas = pedidos("/api/public/v2/orders/a1b2c3/capture");
    ASSERT_EQ(capturas.size(), 1u);
    EXPECT_EQ(capturas[0].header("Authorization"), "Bearer token-novo");
    const QDateTime validade =
        banco.scalar(QStringLiteral("SELECT validade_token FROM orbex_mat.integracao_api WHERE id_integracao_api = 701")).toDateTime();
    EXPECT_GE(validade, antes.addSecs(1199));
    EXPECT_LE(validade, QDateTime::currentDateTime().addSecs(1201));
    // The token request is never logged.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT count(*) FROM orbex_mat.integracao_log WHERE id_integracao_recurso = 7011")), 0);
}

TEST_F(CieloCheckout, UmPagamentoPagoPeloNumeroDoPedidoRegistraALinhaF)
{
    checkout.setDefaultReply("/api/public/v2/orders/a1b2c3",
                             ScriptedReply{200, R"({"cart":{"items":[{"unitPrice":90000}]},)"
                                                R"("payment":{"createdDate":"2026-12-10T10:00:00Z","finishedDate":"2026-12-10T10:05:00Z",)"
                                                R"("status":"Paid","brand":"Visa","authorizationCode":"A1B2"}})"});
    QString retorno;
    EXPECT_EQ(cliente->ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("7101"), retorno), "OK");
    ASSERT_EQ(pedidos("/api/public/v2/orders/a1b2c3").size(), 1u);
    EXPECT_EQ(pedidos("/api/public/v2/orders/a1b2c3")[0].method, "GET");
    EXPECT_EQ(historico("valor", "F"), "900.00");
    EXPECT_EQ(historico("status", "F"), "2");
    EXPECT_EQ(historico("bandeira", "F"), "Visa");
    EXPECT_EQ(historico("codigo_autorizacao", "F"), "A1B2");
    EXPECT_EQ(historico("data_evento", "F"), "2026-12-10 10:00:00");
    EXPECT_EQ(historico("vigencia_autorizacao", "F"), "2026-12-25 10:05:00");
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT cartao_situacao FROM orbex_ven.pedido WHERE sequencial_pedido = 7101")), "A");

    // Pending: nothing recorded.
    checkout.setDefaultReply("/api/public/v2/orders/a1b2c3",
                             ScriptedReply{200, R"({"cart":{"items":[{"unitPrice":90000}]},)"
                                                R"("payment":{"createdDate":"2026-12-11T10:00:00Z","finishedDate":"2026-12-11T10:05:00Z",)"
                                                R"("status":"PENDING"}})"});
    EXPECT_EQ(cliente->ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("7101"), retorno), "OK");
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT count(*) FROM orbex_ven.historico_transacao_cartao WHERE operacao = 'F'")), 1);
}

TEST_F(CieloCheckout, RecusasDoPedidoEDoServico)
{
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7102"), retorno),
              "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("999"), retorno), "Pedido não foi encontrado, Verifique.");
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("abc"), retorno), "Pedido não foi encontrado, Verifique.");
    EXPECT_TRUE(checkout.requests().empty());

    checkout.setDefaultReply(ScriptedReply{500, R"({"message":"falha interna"})"});
    const QString resultado = cliente->ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("7101"), retorno);
    EXPECT_EQ(resultado, R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"falha interna\"}"})");
    EXPECT_EQ(retorno, resultado);
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT situacao FROM orbex_mat.integracao_log WHERE id_integracao_recurso = 7013")),
              "Integração Pendente (Servidor)");
}

struct CasoStatus {
    const char* texto;
    int codigo;
};

TEST(CieloCheckoutStatus, TextosDoCheckoutEmCodigos)
{
    const CasoStatus casos[] = {
        {"pending", 1}, {"Paid", 2},         {"PAGO", 2},       {"denied", 3},     {"Expired", 4},
        {"voided", 5},  {"Anulado", 5},      {"NOT FINISHED", 6}, {"NÃO FINALIZADO", 6}, {"não finalizado", 0},
        {"authorized", 7}, {"ChargeBack", 8}, {"outro", 0},
    };
    for (const CasoStatus& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TCieloCheckout::RetornaStatusPagamento(QString::fromUtf8(c.texto)), c.codigo);
    }
}

TEST(CieloCheckoutStatus, MembroBuscadoEmProfundidade)
{
    const QString json = QStringLiteral(R"({"a":{"b":[{"Expires_In ":3600}]},"expires_in":1})");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, QStringLiteral("expires_in")), "3600");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(QStringLiteral(R"({"x":[],"y":"2"})"), QStringLiteral("y")), "");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(QStringLiteral("não é json"), QStringLiteral("y")), "");
}

}  // namespace
