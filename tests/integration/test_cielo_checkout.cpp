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
//   void        a void records 'C'; an order already 'C' is refused before any request
//   links       the link bodies byte for byte against golden files, create, update,
//               delete and the two queries with their rows; a blank link id sends
//               nothing; the 404 payment query inside and past the validity; a failed
//               payment-by-link block writes nothing and leaves the replication mode
//   disabled    an operation whose resource is not enabled sends and records nothing
//   demo        the demo's checkout makes a link for a demo order and answers its payment

#include "src/integration/Cielo_API_Checkout.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/SenhaLogin.h"
#include "tests/support/TestDatabase.h"

using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

// base64("loja-demo:segredo-checkout"), worked out outside this code.
const char* const kBasicLoja = "Basic bG9qYS1kZW1vOnNlZ3JlZG8tY2hlY2tvdXQ=";

// Gives each test its own database clone, an open session, a fake checkout service and a client.
// Order 7101 is the one that works: card charge type 7001, order number a1b2c3, card situation 'P'
// and one history row 'A' of 9.00. Order 7102 exists only to be refused, as its charge type is
// 'CO' with no API behind it. The helpers below read and write order 7101 only.
class CieloCheckout : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = banco.openSession();
        sessao->Params << QStringLiteral("PASSWORD=") + testsupport::senhaDoLogin(QStringLiteral("operador"));
        cliente = std::make_unique<TCieloCheckout>();
        // The API's url is the fake service's base url with a slash, so whatever the client sends
        // lands in checkout.requests(). The token has an hour left, which lets tests that don't
        // touch validade_token expect 'token-em-vigor' and no token request. Only three resources
        // are enabled here; the link operations and the void need the rows that itensDoPedido
        // adds.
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
        // The count restarts at each call, so the ids begin at 71101 every time. Pass all the
        // amounts of a test in one call, since a second call would reuse the same ids.
        int n = 0;
        for (const char* v : valores) {
            ++n;
            // One id serves both the title and its relationship row, because the first arg fills
            // every %1. For {"5.00", "2.50"} this makes titles 71101 and 71102, both tied to order
            // 7101, which together invoice 7.50. The amount goes in as a bare SQL number, so it
            // needs a decimal point.
            banco.exec(QStringLiteral("INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (%1, %2);"
                                      "INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb,"
                                      "  sequencial_titulo_receber, sequencial_pedido) VALUES (%1, %1, 7101);")
                           .arg(71100 + n)
                           .arg(QString::fromLatin1(v)));
        }
    }

    // Compares the whole path, which leaves out the query string: a capture sent to
    // ".../capture?amount=750" is found under ".../capture", and its amount must be read from
    // target. A request for the order itself is not mixed up with its captures, as their paths
    // differ.
    std::vector<testsupport::RecordedRequest> pedidos(const std::string& caminho) const
    {
        std::vector<testsupport::RecordedRequest> r;
        for (const auto& p : checkout.requests())
            if (p.path == caminho) r.push_back(p);
        return r;
    }

    // Reads one column of the newest history row of order 7101 for one operation. No such row
    // gives an empty string, which is how the refused capture shows that nothing was recorded. The
    // cast to text keeps the column's own scale, so expected amounts are written "7.50" and not
    // "7.5". Both arguments are spliced into the SQL, so pass literals only.
    QString historico(const char* coluna, const char* operacao) const
    {
        return banco
            .scalar(QStringLiteral("SELECT %1::text FROM orbex_ven.historico_transacao_cartao WHERE sequencial_pedido = 7101"
                                   " AND operacao = '%2' ORDER BY id_historico_transacao_cartao DESC LIMIT 1")
                        .arg(QString::fromLatin1(coluna), QString::fromLatin1(operacao)))
            .toString();
    }

    // Members are destroyed in reverse order: the client goes first, then the fake service, then
    // the session, and the database clone last. Keep this order, so that the session is closed
    // before the clone it is connected to goes away.
    TestDatabase banco{TestDatabase::Template::Base};
    std::unique_ptr<db::Database> sessao;
    FakeHttpServer checkout;
    std::unique_ptr<TCieloCheckout> cliente;
};

// The titles add up to 5.00 + 2.50 = 7.50, below the 9.00 sent, so the capture has to name its
// amount. The same value appears in two units: 750 cents in the request's query string and 7.50 in
// the history row.
TEST_F(CieloCheckout, ACapturaParcialPedeOValorFaturadoERegistraOEmReais)
{
    titulos({"5.00", "2.50"});
    // The reply is registered under the path without the query string, although the request's
    // target carries "?amount=750".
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
    // The order moves from 'P', as seeded, to 'A' once the capture is accepted.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT cartao_situacao FROM orbex_ven.pedido WHERE sequencial_pedido = 7101")), "A");
    // Logged under its resource as an alteration, concluded; the token was in force.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT identificador || '|' || chave || '|' || situacao FROM orbex_mat.integracao_log"
                                          " WHERE id_integracao_recurso = 7012")),
              QStringLiteral("ALTERAÇÃO|7101|Integração Concluida"));
    EXPECT_TRUE(pedidos("/api/public/v2/token").empty());
}

TEST_F(CieloCheckout, ValoresIguaisCapturamSemValorEUmaNotaAcimaNaoPedeNada)
{
    // Status 7 is accepted as a successful capture just like the 2 of the partial capture; the
    // refusal test below uses 3.
    checkout.setDefaultReply(ScriptedReply{200, R"({"status":7})"});
    // No title: the invoiced value is the value sent.
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno), "OK");
    ASSERT_EQ(checkout.requests().size(), 1u);
    EXPECT_EQ(checkout.requests()[0].target, "/api/public/v2/orders/a1b2c3/capture");
    EXPECT_EQ(historico("valor", "V"), "9.00");

    // One cent above the 9.00 is enough to be refused. The request count stays at the 1 of the
    // earlier capture, which shows that the comparison happens before anything is sent.
    titulos({"9.01"});
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno),
              "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    EXPECT_EQ(checkout.requests().size(), 1u);
}

TEST_F(CieloCheckout, UmaCapturaRecusadaNaoRegistraNada)
{
    // The service answers HTTP 200 here and refuses only through the status in the body, so
    // success can't be judged from the HTTP code alone. The order must stay at 'P' with no 'V'
    // row.
    checkout.setDefaultReply(ScriptedReply{200, R"({"status":3})"});
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno),
              "Erro ao capturar a transação: Transação não autorizada");
    EXPECT_EQ(historico("valor", "V"), "");
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT cartao_situacao FROM orbex_ven.pedido WHERE sequencial_pedido = 7101")), "P");
}

TEST_F(CieloCheckout, UmTokenVencidoERenovadoComOLoginDaApiAntesDoPedido)
{
    // One second in the past is already expired. The seeded token itself is left in place, so the
    // capture's header further down tells whether the client used the new one or went on with the
    // stored one.
    banco.exec(QStringLiteral("UPDATE orbex_mat.integracao_api SET validade_token = localtimestamp - interval '1 second'"));
    checkout.setDefaultReply("/api/public/v2/token",
                             ScriptedReply{201, R"({"access_token":"token-novo","token_type":"Bearer","expires_in":1200})"});
    checkout.setDefaultReply("/api/public/v2/orders/a1b2c3/capture", ScriptedReply{200, R"({"status":2})"});
    // Taken before the call so that the stored validity can be bracketed. With expires_in at 1200
    // seconds it must fall between this moment plus 1199 and the moment after the call plus 1201;
    // the extra second on each side absorbs rounding.
    const QDateTime antes = QDateTime::currentDateTime();
    QString retorno;
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7101"), retorno), "OK");
    const auto tokens = pedidos("/api/public/v2/token");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].method, "POST");
    // The token request logs in with the API row's usuario and senha as Basic credentials, while
    // the capture after it carries the Bearer token that this request returned.
    EXPECT_EQ(tokens[0].header("Authorization"), kBasicLoja);
    EXPECT_EQ(tokens[0].body, "{}");
    EXPECT_EQ(tokens[0].header("Content-Type"), "application/json");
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
    // The price comes in cents and the two dates serve different columns: createdDate becomes
    // data_evento, and finishedDate is the base of the validity. 90000 is recorded as 900.00, and
    // 2026-12-10 10:05 plus 360 hours, which is 15 days, gives 2026-12-25 10:05. The hours are
    // stored as they stand in the reply.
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
    // The one row left is the 'F' of the paid reply above. The pending reply still returns "OK",
    // so the row count is what shows that it recorded nothing.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT count(*) FROM orbex_ven.historico_transacao_cartao WHERE operacao = 'F'")), 1);
}

TEST_F(CieloCheckout, RecusasDoPedidoEDoServico)
{
    QString retorno;
    // The three refusals differ in cause: 7102 exists but has the wrong charge type, 999 is a
    // number with no order, and "abc" is not a number at all. The last gets the same message as an
    // unknown order instead of a database error. None of them reaches the service.
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("7102"), retorno),
              "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("999"), retorno), "Pedido não foi encontrado, Verifique.");
    EXPECT_EQ(cliente->CapturarTransacao(QStringLiteral("abc"), retorno), "Pedido não foi encontrado, Verifique.");
    EXPECT_TRUE(checkout.requests().empty());

    checkout.setDefaultReply(ScriptedReply{500, R"({"message":"falha interna"})"});
    const QString resultado = cliente->ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("7101"), retorno);
    // The service's body is embedded as text inside the error's own JSON, hence the escaped
    // quotes. The errorCode reads "404" although the service answered 500, so it doesn't tell the
    // HTTP status; the log's situation is what names the server as the side that failed.
    EXPECT_EQ(resultado, R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"falha interna\"}"})");
    EXPECT_EQ(retorno, resultado);
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT situacao FROM orbex_mat.integracao_log WHERE id_integracao_recurso = 7013")),
              "Integração Pendente (Servidor)");
}

// The order's items: a weighed shipped piece and a unit item weighed by the product.
void itensDoPedido(TestDatabase& banco)
{
    // The items are worth 12.345 kg at 59.90 plus 4 units at 12.50, or 789.4655; with the 10
    // percent of perc_pre_autorizacao on top that is 868.41, the price of 86841 cents that the
    // scripted link replies carry. The last insert enables the link operations and the void.
    // Changing a quantity, price or percentage here calls for new golden files and new expected
    // rows.
    banco.exec(QStringLiteral(
        "INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_unidade_medida,"
        "  codigo_unidade_medida_peso, peso_liquido)"
        " VALUES (7201, 7201, 'PICANHA BOVINA RESFRIADA', 'KG', NULL, NULL), (7202, 7202, 'LINGUICA', 'UN', NULL, 0.5);"
        "INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
        "  expedido, peso_expedido, embalagem, tipo_unidade_medida, valor_unitario)"
        " VALUES (7301, 7101, 7201, 10, 1, 12.345, 'L', 'P', 59.90), (7302, 7101, 7202, 4, 0, 0, NULL, 'U', 12.50);"
        "UPDATE orbex_fin.especie_cobranca SET perc_pre_autorizacao = 10 WHERE id_especie_cobranca = 7001;"
        "INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
        " VALUES (7014, 701, 'CriarLinkPagamento', 'api/public/v1/products'),"
        "        (7015, 701, 'AtualizarLinkPagamento', 'api/public/v1/products'),"
        "        (7016, 701, 'ExcluirLinkPagamento', 'api/public/v1/products'),"
        "        (7017, 701, 'ConsultarLinkPagamento', 'api/public/v1/products'),"
        "        (7018, 701, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),"
        "        (7019, 701, 'CancelarTransacao', 'api/public/v2/orders');"));
}

std::string golden(const char* nome)
{
    // The directory macro has to be a string literal, as it is joined to the rest of the path at
    // compile time. The file is opened without text mode, so line ends are compared as they are
    // stored.
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/integration/checkout/") + QString::fromLatin1(nome));
    // A file that can't be opened yields a marker that no request body equals, so the comparison
    // fails and shows the reason in its output.
    if (!f.open(QIODevice::ReadOnly))
        return "<sem arquivo>";
    return f.readAll().toStdString();
}

// The fixed present of the link tests. Plus 360 hours, or 15 days, it gives the 2027-01-03
// 10:00:00 found in the expected validities.
const QDateTime kAgora(QDate(2026, 12, 19), QTime(10, 0));

// Extends the base fixture with items, the remaining resources and a fixed clock, and adds readers
// that fold several columns into one string joined by "|", so that a single comparison checks a
// whole row.
class CieloCheckoutLinks : public CieloCheckout {
protected:
    void SetUp() override
    {
        // The base has to run first: it creates the client whose clock is set below, and the
        // order, API and charge type that the item script refers to or updates.
        CieloCheckout::SetUp();
        itensDoPedido(banco);
        cliente->Relogio = [] { return kAgora; };
    }
    // concat_ws leaves NULL columns out together with their separator, which would shift the later
    // fields. Wrap a column that may be NULL in coalesce(..., '-'), as the test that deletes the
    // link does.
    QString pedido(const char* colunas) const
    {
        return banco
            .scalar(QStringLiteral("SELECT concat_ws('|', %1) FROM orbex_ven.pedido WHERE sequencial_pedido = 7101")
                        .arg(QString::fromLatin1(colunas)))
            .toString();
    }
    // The newest history row whatever its operation, with '-' for an empty value, validity or
    // link. While nothing new has been recorded it returns the seeded row as "A|7|9.00|-|-", which
    // several tests use as proof that nothing was written.
    QString ultimaLinha() const
    {
        return banco
            .scalar(QStringLiteral("SELECT concat_ws('|', operacao, status, coalesce(valor::text, '-'),"
                                   " coalesce(vigencia_autorizacao::text, '-'), coalesce(link_preautorizacao, '-'))"
                                   " FROM orbex_ven.historico_transacao_cartao WHERE sequencial_pedido = 7101"
                                   " ORDER BY id_historico_transacao_cartao DESC LIMIT 1"))
            .toString();
    }
    QVariant avisos() const
    {
        return banco.scalar(QStringLiteral("SELECT count(*) FROM orbex.notificacao WHERE tabela = 'PEDIDO' AND chave = '7101'"));
    }
};

TEST_F(CieloCheckoutLinks, CriarEAtualizarEnviamOCorpoDoLinkEGravamOLink)
{
    // The id holds a blank and a slash on purpose. It must be stored exactly as received and be
    // escaped only when it later becomes part of a path. The price of 86841 cents is recorded as
    // 868.41.
    checkout.setDefaultReply("/api/public/v1/products",
                             ScriptedReply{201, R"({"id":"lk 1/9","shortUrl":"https://c.co/x1","price":86841,)"
                                                R"("expirationDate":"2026-12-30T12:00:00Z"})"});
    QString retorno;
    EXPECT_EQ(cliente->CriarLinkPagamento(QStringLiteral("7101"), retorno), "OK");
    ASSERT_EQ(checkout.requests().size(), 1u);
    EXPECT_EQ(checkout.requests()[0].method, "POST");
    EXPECT_EQ(checkout.requests()[0].header("Authorization"), "Bearer token-em-vigor");
    EXPECT_EQ(checkout.requests()[0].body, golden("link_criar.json"));
    EXPECT_EQ(pedido("id_link, url_link, situacao, cartao_situacao"), "lk 1/9|https://c.co/x1|E|P");
    EXPECT_EQ(ultimaLinha(), "A|1|868.41|2026-12-30 12:00:00|https://c.co/x1");
    EXPECT_EQ(avisos(), 1);

    // The stored link id travels as one path segment; without "expirationDate" the
    // link holds 360 hours.
    checkout.setDefaultReply(ScriptedReply{200, R"({"id":"lk 1/9","shortUrl":"https://c.co/x2","price":86841})"});
    EXPECT_EQ(cliente->AtualizarLinkPagamento(QStringLiteral("7101"), retorno), "OK");
    ASSERT_EQ(checkout.requests().size(), 2u);
    EXPECT_EQ(checkout.requests()[1].method, "PUT");
    // An unescaped slash would split the id into two path segments and address another resource,
    // hence %2F for the slash and %20 for the blank.
    EXPECT_EQ(checkout.requests()[1].target, "/api/public/v1/products/lk%201%2F9");
    EXPECT_EQ(checkout.requests()[1].body, golden("link_atualizar.json"));
    // With no date in the reply the validity counts from the client's clock: 2026-12-19 10:00 plus
    // 360 hours is 2027-01-03 10:00.
    EXPECT_EQ(ultimaLinha(), "A|1|868.41|2027-01-03 10:00:00|https://c.co/x2");

    // A query records the link again like a creation.
    EXPECT_EQ(cliente->ConsultarLinkPagamento(QStringLiteral("7101"), retorno), "OK");
    EXPECT_EQ(checkout.requests()[2].method, "GET");
    EXPECT_EQ(checkout.requests()[2].target, "/api/public/v1/products/lk%201%2F9");
    // One notice each for the creation, the update and the query.
    EXPECT_EQ(avisos(), 3);

    // Deleting empties the link, keeps the order's situation, writes no notice.
    checkout.setDefaultReply(ScriptedReply{204, ""});
    EXPECT_EQ(cliente->ExcluirLinkPagamento(QStringLiteral("7101"), retorno), "OK");
    EXPECT_EQ(checkout.requests()[3].method, "DELETE");
    EXPECT_EQ(pedido("coalesce(id_link, '-'), coalesce(url_link, '-'), situacao, cartao_situacao"), "-|-|E|C");
    EXPECT_EQ(ultimaLinha(), "C|5|-|-|-");
    EXPECT_EQ(avisos(), 3);
}

TEST_F(CieloCheckoutLinks, SemIdDoLinkNadaEEnviado)
{
    // An id made only of blanks counts as no id, so a test for NULL or an empty string would not
    // be enough.
    banco.exec(QStringLiteral("UPDATE orbex_ven.pedido SET id_link = '   ' WHERE sequencial_pedido = 7101"));
    using Operacao = QString (TCieloCheckout::*)(const QString&, QString&);
    // These four operations need a stored link id; creation is left out because it is what
    // produces one. Their resources are enabled by the fixture, so the refusal can only come from
    // the id.
    const Operacao operacoes[] = {&TCieloCheckout::AtualizarLinkPagamento, &TCieloCheckout::ExcluirLinkPagamento,
                                  &TCieloCheckout::ConsultarLinkPagamento, &TCieloCheckout::ConsultarPagamentoIDLink};
    for (Operacao op : operacoes) {
        QString retorno;
        // The pointer is dereferenced by hand because std::unique_ptr has no ->* operator.
        EXPECT_EQ(((*cliente).*op)(QStringLiteral("7101"), retorno), "ID Link Checkout Cielo não localizado, Verifique.");
    }
    EXPECT_TRUE(checkout.requests().empty());
    EXPECT_EQ(ultimaLinha(), "A|7|9.00|-|-");
}

TEST_F(CieloCheckoutLinks, Pagamento404DentroEForaDaVigencia)
{
    // Row 2 becomes the newest one, and its validity of 10:00:00 is the limit that the two cases
    // approach from either side.
    banco.exec(QStringLiteral(
        "UPDATE orbex_ven.pedido SET id_link = 'lk9', order_number_link = 'on-1' WHERE sequencial_pedido = 7101;"
        "INSERT INTO orbex_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao,"
        "  data, valor, status, vigencia_autorizacao) VALUES (2, 7101, 'A', '2026-12-01', 9.00, 1, '2026-12-19 10:00:00');"));
    checkout.setDefaultReply("/api/public/v1/products/lk9/payments", ScriptedReply{404, ""});
    struct Caso {
        const char* servidor;
        const char* resultado;
        const char* linha;
        const char* pedido;
    };
    // The order of the cases matters, as both work on the same order. The first must leave row 2
    // and the order untouched, so that the second still finds that validity. The second then
    // records status 4, which is the code for "Expired", with a value of zero, and sets both
    // situations to 'C'. Its new validity is 360 hours past 10:00:00, not past the server clock's
    // 10:00:01.
    const Caso casos[] = {
        // At the validity's last second it still holds: the 404 is a failure.
        {"2026-12-19 10:00:00", R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", "A|1|9.00|2026-12-19 10:00:00|-",
         "on-1|A|P"},
        // Past it, the reply stands for an expired payment.
        {"2026-12-19 10:00:01", "OK", "C|4|0.00|2027-01-03 10:00:00|-", "on-1|C|C"},
    };
    banco.exec(QStringLiteral("UPDATE orbex_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 7101"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.servidor);
        const QDateTime servidor = QDateTime::fromString(QString::fromLatin1(c.servidor), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Only the server's clock moves between the cases; Relogio stays at kAgora. The lambda
        // copies the time because the client outlives the loop variable.
        cliente->RelogioServidor = [servidor] { return servidor; };
        QString retorno;
        EXPECT_EQ(cliente->ConsultarPagamentoIDLink(QStringLiteral("7101"), retorno), c.resultado);
        EXPECT_EQ(ultimaLinha(), c.linha);
        EXPECT_EQ(pedido("order_number_link, situacao, cartao_situacao"), c.pedido);
    }
    // Each 404 logged pending under the resource; the second resolved the first.
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT string_agg(situacao || ':' || resolve_integracao, ',' ORDER BY id_integracao_log)"
                                          " FROM orbex_mat.integracao_log WHERE id_integracao_recurso = 7018")),
              "Integração Pendente (Cliente):0,Integração Pendente (Cliente):1");
}

TEST_F(CieloCheckoutLinks, PagamentoPeloLinkPorStatus)
{
    banco.exec(QStringLiteral("UPDATE orbex_ven.pedido SET id_link = 'lk9', order_number_link = 'on-1', cartao_situacao = 'P'"
                              " WHERE sequencial_pedido = 7101"));
    struct Caso {
        const char* status;
        const char* orderNumber;
        const char* linha;   // empty: nothing recorded
        const char* pedido;
    };
    // Each case starts from what the one before left. "Denied" comes with an empty order number,
    // which must not erase the stored on-2. "pending" brings on-3, which must not be stored, since
    // a pending payment changes neither the history nor the order. The date in the order is the
    // client's clock, not the payment's createdDate.
    const Caso casos[] = {
        {"PAGO", "on-2", "P|2|868.41", "on-2|A|A|2026-12-19 10:00:00"},
        {"Denied", "", "C|3|868.41", "on-2|C|R|2026-12-19 10:00:00"},
        {"pending", "on-3", "", "on-2|C|R|2026-12-19 10:00:00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        const int antes = banco.scalar(QStringLiteral("SELECT count(*) FROM orbex_ven.historico_transacao_cartao")).toInt();
        checkout.setDefaultReply("/api/public/v1/products/lk9/payments",
                                 ScriptedReply{200, QStringLiteral(R"({"productId":"p","orders":[{"orderNumber":"%1",)"
                                                                   R"("payment":{"createdDate":"2026-12-18T09:00:00Z","status":"%2","price":86841}}]})")
                                                        .arg(QString::fromLatin1(c.orderNumber), QString::fromLatin1(c.status))
                                                        .toStdString()});
        QString retorno;
        EXPECT_EQ(cliente->ConsultarPagamentoIDLink(QStringLiteral("7101"), retorno), "OK");
        const int depois = banco.scalar(QStringLiteral("SELECT count(*) FROM orbex_ven.historico_transacao_cartao")).toInt();
        // An empty linha stands for no new row. Counting rows is needed because ultimaLinha would
        // go on showing the previous case's row.
        EXPECT_EQ(depois - antes, *c.linha ? 1 : 0);
        // Only the start is compared: operation, status and value. The validity and the link that
        // follow are not part of the case.
        if (*c.linha) {
            EXPECT_TRUE(ultimaLinha().startsWith(QString::fromLatin1(c.linha))) << ultimaLinha().toStdString();
        }
        EXPECT_EQ(pedido("order_number_link, situacao, cartao_situacao, data_alteracao"), c.pedido);
    }
}

TEST_F(CieloCheckoutLinks, UmaFalhaNoBlocoDoPagamentoNaoGravaNadaEDeixaOModo)
{
    banco.exec(QStringLiteral("UPDATE orbex_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 7101"));
    // Calls the recording block directly, without the service, so that the failure comes from the
    // database in the middle of the block.
    EventoCartao e;
    e.situacao = e.operacao = QStringLiteral("A");
    e.situacaoPedido = QStringLiteral("A");
    e.orderNumber = QString(61, u'9');  // wider than the column: the update fails
    e.dataAlteracao = true;
    e.replicacao = true;
    e.data = e.dataEvento = kAgora;
    EXPECT_THROW(GravaEventoCartao(*sessao, QStringLiteral("7101"), e), std::exception);
    // The exception must leave no transaction open, since the same session is used again further
    // down.
    EXPECT_FALSE(sessao->InTransaction());
    db::Query modo(*sessao);
    // The setting belongs to a database session, so it is read through sessao, where the block
    // ran, and not through banco. The second argument makes current_setting return NULL instead of
    // failing when the setting was never made.
    modo.SQL = {QStringLiteral("SELECT coalesce(current_setting('orbex.modo_replicacao', true), '0') m")};
    modo.Open();
    // Compared against "1" rather than for "0", because after a rollback the setting may also read
    // as an empty string. Only "1" would mean that the replication mode was left on.
    EXPECT_NE(modo.FieldByName(QStringLiteral("m")).AsString(), "1");
    EXPECT_EQ(pedido("situacao, cartao_situacao, coalesce(data_alteracao::text, '-')"), "A|P|-");
    EXPECT_EQ(ultimaLinha(), "A|7|9.00|-|-");

    // The same block that holds commits every row and leaves the mode after it.
    e.orderNumber = QStringLiteral("on-9");
    GravaEventoCartao(*sessao, QStringLiteral("7101"), e);
    // The query is closed and opened again to run it anew; an open result would keep showing the
    // value from before the second call.
    modo.Close();
    modo.Open();
    EXPECT_EQ(modo.FieldByName(QStringLiteral("m")).AsString(), "0");
    EXPECT_EQ(pedido("order_number_link, situacao, cartao_situacao"), "on-9|A|A");
}

TEST_F(CieloCheckoutLinks, EstornoEOperacoesSemRecurso)
{
    checkout.setDefaultReply("/api/public/v2/orders/a1b2c3/void", ScriptedReply{200, R"({"status":5})"});
    QString retorno;
    EXPECT_EQ(cliente->CancelarTransacao(QStringLiteral("7101"), retorno), "OK");
    ASSERT_EQ(checkout.requests().size(), 1u);
    EXPECT_EQ(checkout.requests()[0].method, "PUT");
    EXPECT_EQ(checkout.requests()[0].target, "/api/public/v2/orders/a1b2c3/void");
    // The void's reply carries no amount, yet the row records the 9.00 of the transaction. This
    // row and the order's new situation are also what the second call meets, so it is refused with
    // no further request.
    EXPECT_EQ(ultimaLinha(), "C|5|9.00|-|-");
    EXPECT_EQ(cliente->CancelarTransacao(QStringLiteral("7101"), retorno),
              "A Transação já está cancelado no sistema Cielo, Verifique.");
    EXPECT_EQ(checkout.requests().size(), 1u);

    // A disabled resource: no request, no row, a message naming it; the link stays.
    banco.exec(QStringLiteral("UPDATE orbex_ven.pedido SET id_link = 'lk9' WHERE sequencial_pedido = 7101;"
                              "DELETE FROM orbex_mat.integracao_recurso WHERE id_integracao_recurso = 7016"));
    EXPECT_EQ(cliente->ExcluirLinkPagamento(QStringLiteral("7101"), retorno),
              "Recurso \"ExcluirLinkPagamento\" não habilitado na API do Checkout Cielo, Verifique.");
    EXPECT_EQ(checkout.requests().size(), 1u);
    EXPECT_EQ(pedido("id_link"), "lk9");
    EXPECT_EQ(ultimaLinha(), "C|5|9.00|-|-");
}

TEST_F(CieloCheckoutLinks, UmaPortaRecusadaFicaNoLogComo10061)
{
    // Nothing is expected to listen on port 1 of the local machine, so the connection is refused
    // at once. There is then no reply body, which is why the error message ends after "Erro ao
    // executar ".
    banco.exec(QStringLiteral("UPDATE orbex_mat.integracao_api SET url = 'http://127.0.0.1:1' WHERE id_integracao_api = 701"));
    QString retorno;
    EXPECT_EQ(cliente->CriarLinkPagamento(QStringLiteral("7101"), retorno),
              R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})");
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT situacao FROM orbex_mat.integracao_log WHERE id_integracao_recurso = 7014")),
              "Conexão Recusada (Servidor não está online)");
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT ultima_mensagem FROM orbex_mat.integracao_recurso WHERE id_integracao_recurso = 7014")),
              "Não Houve Integração");
    EXPECT_EQ(pedido("coalesce(id_link, '-')"), "-");
}

// Twelve pieces of 54 characters joined by ",": the text is cut at 512 characters before
// the separators after each "|" go; numbers carry the Brazilian separators on a server
// whose number format is "C".
TEST_F(CieloCheckoutLinks, ADescricaoECortadaEm512SemSeparadores)
{
    // Adds ten items to the two of the fixture, with quantities from 1001 to 1010, to make the
    // twelve pieces.
    banco.exec(QStringLiteral(
        "INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
        "  expedido, tipo_unidade_medida, valor_unitario)"
        " SELECT 7310 + n, 7101, 7202, 1000 + n, 0, 'P', 12.5 FROM generate_series(1, 10) n;"));
    checkout.setDefaultReply(ScriptedReply{201, R"({"id":"l","shortUrl":"u","price":1})"});
    QString retorno;
    ASSERT_EQ(cliente->CriarLinkPagamento(QStringLiteral("7101"), retorno), "OK");
    ASSERT_EQ(checkout.requests().size(), 1u);
    const net::Json corpo = net::parseJson(checkout.requests()[0].body);
    const QString descricao = QString::fromStdString(corpo.at("description").get<std::string>());
    // 512 characters less the "," after each of the nine whole pieces before the cut.
    EXPECT_EQ(descricao.size(), 503);
    EXPECT_FALSE(descricao.contains(QStringLiteral("|,")));
    // The first added item: 1001 at 12.5 is 12512.50, written 12.512,50, with the next piece
    // following the "|" directly.
    EXPECT_TRUE(descricao.contains(QStringLiteral("LINGUICA             -  1.001,000(KG) - R$  12.512,50|LINGUICA")))
        << descricao.toStdString();
}

TEST_F(CieloCheckoutLinks, ValorAcimaDoPadraoERecusadoSemPedido)
{
    // Multiplied by the 12.345 kg shipped, this price passes one billion. Only the start of the
    // message is compared, and no request may have been made.
    banco.exec(QStringLiteral("UPDATE orbex_ven.item_pedido SET valor_unitario = 99999999 WHERE sequencial_item_pedido = 7301"));
    QString retorno;
    EXPECT_TRUE(cliente->CriarLinkPagamento(QStringLiteral("7101"), retorno).startsWith("Valor "));
    EXPECT_TRUE(checkout.requests().empty());
}

// The demo's stand-in checkout: a demo order awaiting its payment gets a new link, and
// the payment by link then finds it authorised.
TEST(CieloCheckoutDemo, OCheckoutDaDemoFazOLinkEAutorizaOPagamento)
{
    TestDatabase base(TestDatabase::Template::Demo);
    auto sessao = base.openSession();
    sessao->Params << QStringLiteral("PASSWORD=") + testsupport::senhaDoLogin(QStringLiteral("operador"));
    QTemporaryDir pasta;
    const int porta = FakeHttpServer::unusedPort();
    // The port has to be chosen before the peers start, because both the API's url and the
    // process's arguments need it.
    base.exec(QStringLiteral("UPDATE orbex_mat.integracao_api SET url = 'http://127.0.0.1:%1/cielo' WHERE id_integracao_api = 981")
                  .arg(porta));
    // Set before the process starts, as a child takes over its parent's environment at that
    // moment. They are removed again at the end so that later tests in this program don't see
    // them.
    qputenv("ORBEX_CIELO_USUARIO", "loja-demo");
    qputenv("ORBEX_CIELO_SENHA", "demo-checkout-senha");
    QProcess peers;
    peers.start(QStringLiteral(ORBEX_DEMO_PEERS), {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--pasta"), pasta.path()});
    ASSERT_TRUE(peers.waitForStarted(5000));
    // The first output of the process is taken as the sign that it is ready; without this wait the
    // first request could arrive before the port is open.
    ASSERT_TRUE(peers.waitForReadyRead(10000)) << "the peers did not start";
    TCieloCheckout cliente;
    QString retorno;
    // The payment query depends on the link id that the creation stores, so the two calls can't
    // change places. Their results are kept and checked only after the process has been stopped.
    const QString criado = cliente.CriarLinkPagamento(QStringLiteral("996201"), retorno);
    const QString pago = cliente.ConsultarPagamentoIDLink(QStringLiteral("996201"), retorno);
    peers.terminate();
    peers.waitForFinished(5000);
    qunsetenv("ORBEX_CIELO_USUARIO");
    qunsetenv("ORBEX_CIELO_SENHA");

    EXPECT_EQ(criado, "OK");
    EXPECT_EQ(pago, "OK") << retorno.toStdString();
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT concat_ws('|', id_link, situacao, cartao_situacao) FROM orbex_ven.pedido"
                                         " WHERE sequencial_pedido = 996201")),
              "demo-link-1|A|A");
    // Sorting by operation alone is enough for a stable text, because the two 'A' rows have the
    // same value.
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT string_agg(operacao || ':' || valor, ',' ORDER BY operacao)"
                                         " FROM orbex_ven.historico_transacao_cartao WHERE sequencial_pedido = 996201")),
              "A:868.41,A:868.41,P:868.41");
}

struct CasoStatus {
    const char* texto;
    int codigo;
};

TEST(CieloCheckoutStatus, TextosDoCheckoutEmCodigos)
{
    // The comparison ignores case for plain letters, as "PAGO" and "ChargeBack" show, but not for
    // accented ones: "NÃO FINALIZADO" is 6 and its lower case form is 0. Zero is the answer for a
    // text that isn't recognised. The same codes appear in the history rows, such as 2 for paid, 3
    // for denied and 4 for expired.
    const CasoStatus casos[] = {
        {"pending", 1}, {"Paid", 2},         {"PAGO", 2},       {"denied", 3},     {"Expired", 4},
        {"voided", 5},  {"Anulado", 5},      {"NOT FINISHED", 6}, {"NÃO FINALIZADO", 6}, {"não finalizado", 0},
        {"authorized", 7}, {"ChargeBack", 8}, {"outro", 0},
    };
    for (const CasoStatus& c : casos) {
        SCOPED_TRACE(c.texto);
        // The texts must be read as UTF-8 here: read as Latin-1, the "Ã" would become two
        // characters and "NÃO FINALIZADO" would not match.
        EXPECT_EQ(TCieloCheckout::RetornaStatusPagamento(QString::fromUtf8(c.texto)), c.codigo);
    }
}

TEST(CieloCheckoutStatus, MembroBuscadoEmProfundidade)
{
    // The nested member wins over the outer one with the exact name, as the search goes down into
    // "a" first. Names match regardless of case and of blanks at the end, and a number comes back
    // as text.
    const QString json = QStringLiteral(R"({"a":{"b":[{"Expires_In ":3600}]},"expires_in":1})");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, QStringLiteral("expires_in")), "3600");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(QStringLiteral(R"({"x":[],"y":"2"})"), QStringLiteral("y")), "");
    // Text that isn't JSON gives an empty string rather than an exception, so the caller sees the
    // same result as for a member that was not found.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(QStringLiteral("não é json"), QStringLiteral("y")), "");
}

}  // namespace
