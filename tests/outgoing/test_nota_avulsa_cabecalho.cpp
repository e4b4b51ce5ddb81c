/*
 * Puts rows in the tables, then calls the header's lookup functions through a separate session and
 * checks the structures or optionals they return. A lookup that finds nothing usable does not
 * throw: it answers with an empty optional, with a flag and a message, or with empty fields,
 * depending on the function. The tests pin down which answer goes with which state of the data.
 * Rows must be inserted before the lookup they serve, since each call reads the tables afresh.
 */
#include "src/outgoing/NotaAvulsaCabecalho.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "tests/support/TestDatabase.h"

// The manual invoice editor's header lookups on a fresh clone, company 901: the
// customer with its entity and rural-property rule by billing method and line of
// business, and its current block entry; a weighing
// valid, cancelled or unknown with its message; a service activity registered or not;
// a sales order by number and company, refused when finished, cancelled or refused.

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

// Rows go in through base and are read through sessao. The order of the two members matters, as
// the session is opened from the database and must be closed before it goes.
class NotaAvulsaCabecalhoTeste : public ::testing::Test {
protected:
    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
};

TEST_F(NotaAvulsaCabecalhoTeste, WeighingValidCancelledOrUnknown) {
    base.insert("orbex_pec.pesagem", {{"id_pesagem", 990001}, {"codigo_empresa", 901}, {"placa", "ABC1D23"},
                                      {"uf_placa", "MS"}, {"peso_bruto", 18250.5}, {"peso_liquido", 16000.25}});
    base.insert("orbex_pec.pesagem", {{"id_pesagem", 990002}, {"codigo_empresa", 901}, {"placa", "XYZ9K88"},
                                      {"peso_bruto", 100}, {"cancelado", 1}});
    // The weighing has no value for cancelado, and that must count as not cancelled.
    const PesagemNota valida = PesagemDaNota(*sessao, 990001);
    EXPECT_TRUE(valida.valida);
    EXPECT_DOUBLE_EQ(valida.pesoBruto, 18250.5);
    EXPECT_DOUBLE_EQ(valida.pesoLiquido, 16000.25);
    EXPECT_EQ(valida.placa, QStringLiteral("ABC1D23"));
    EXPECT_EQ(valida.ufPlaca, QStringLiteral("MS"));
    EXPECT_TRUE(valida.mensagem.isEmpty());

    const PesagemNota cancelada = PesagemDaNota(*sessao, 990002);
    EXPECT_FALSE(cancelada.valida);
    EXPECT_TRUE(cancelada.cancelada);
    EXPECT_EQ(cancelada.mensagem, QStringLiteral("ATENÇÃO! Pesagem Balanção informada foi Cancelada."));
    // The row does have a plate, XYZ9K88; a cancelled weighing must not hand it over, so nothing
    // of it can reach the invoice.
    EXPECT_TRUE(cancelada.placa.isEmpty());

    const PesagemNota desconhecida = PesagemDaNota(*sessao, 990099);
    EXPECT_FALSE(desconhecida.valida);
    // An unknown weighing is invalid but not cancelled. Callers can tell the two refusals apart by
    // this flag as well as by the message.
    EXPECT_FALSE(desconhecida.cancelada);
    EXPECT_EQ(desconhecida.mensagem, QStringLiteral("Pesagem inválida ou não cadastrada no sistema!"));
}

TEST_F(NotaAvulsaCabecalhoTeste, ServiceActivityAndSalesOrder) {
    base.insert("orbex_mat.codigo_atividade", {{"codigo_atividade", 990101}, {"descricao", "Abate por encomenda"}});
    // The expected value is wrapped in an optional, so an activity that is not found fails the
    // comparison instead of being dereferenced.
    EXPECT_EQ(DescricaoAtividadeServico(*sessao, 990101), std::optional<QString>(QStringLiteral("Abate por encomenda")));
    EXPECT_FALSE(DescricaoAtividadeServico(*sessao, 990102).has_value());

    struct Caso {
        int sequencial, empresa, numero;
        QVariant situacao, romaneio;
    };
    // Each order differs in the one thing that decides its fate: 501 has no status and 502 has
    // "A", and both are accepted; 503, 504 and 505 carry the refused statuses F, C and R; 506
    // belongs to company 902.
    for (const Caso& c : {Caso{990201, 901, 501, QVariant(), 880001}, Caso{990202, 901, 502, "A", QVariant()},
                          Caso{990203, 901, 503, "F", 880003}, Caso{990204, 901, 504, "C", QVariant()},
                          Caso{990205, 901, 505, "R", QVariant()}, Caso{990206, 902, 506, QVariant(), QVariant()}})
        base.insert("orbex_ven.pedido", {{"sequencial_pedido", c.sequencial}, {"codigo_empresa", c.empresa},
                                         {"numero_pedido", c.numero}, {"situacao", c.situacao},
                                         {"sequencial_romaneio", c.romaneio},
                                         {"data_emissao", "2026-04-02 00:00:00"}});
    const auto aberto = PedidoDaNota(*sessao, 901, 501);
    // Stops the test here if the order was refused, because the lines below dereference the
    // result.
    ASSERT_TRUE(aberto.has_value());
    EXPECT_EQ(aberto->sequencialPedido, 990201);
    EXPECT_EQ(aberto->sequencialRomaneio, 880001);
    EXPECT_EQ(aberto->emissao, QDate(2026, 4, 2));
    const auto semRomaneio = PedidoDaNota(*sessao, 901, 502);
    ASSERT_TRUE(semRomaneio.has_value());
    // A null shipping list comes back as 0, so 0 is what a caller tests to see that the order has
    // none.
    EXPECT_EQ(semRomaneio->sequencialRomaneio, 0);
    // Order 506 exists, but for another company, and 599 does not exist at all; both get the same
    // empty answer as the refused ones.
    for (int numero : {503, 504, 505, 506, 599})
        EXPECT_FALSE(PedidoDaNota(*sessao, 901, numero).has_value()) << numero;
}

TEST_F(NotaAvulsaCabecalhoTeste, CustomerAndTheRuralPropertyRule) {
    base.insert("orbex_ven.entidade", {{"id_entidade", 990301}, {"codigo_entidade", 990301}, {"ativa", 1}});
    base.insert("orbex_ven.entidade", {{"id_entidade", 990302}, {"codigo_entidade", 990302}, {"ativa", 0}});
    base.insert("orbex_fin.cliente", {{"codigo_cliente", 990311}, {"id_entidade", 990301},
                                      {"razao_social", "Pecuária Boa Vista"}, {"uf", "MS"}});
    base.insert("orbex_fin.cliente", {{"codigo_cliente", 990312}, {"id_entidade", 990302},
                                      {"razao_social", "Inativo"}, {"uf", "SP"}});
    base.insert("orbex_ven.tipo_entidade", {{"id_tipo_entidade", 990405}, {"codigo_tipo_entidade", 995},
                                            {"descricao", "Produtor"}});
    // Entity type code 5 may already be in the template. The row just inserted has the provisional
    // code 995 and takes 5 only if no other type holds it, so the code is never duplicated.
    base.exec(QStringLiteral("update orbex_ven.tipo_entidade set codigo_tipo_entidade = 5 where id_tipo_entidade = 990405 "
                             "and not exists (select 1 from orbex_ven.tipo_entidade where codigo_tipo_entidade = 5)"));
    // Fetches the id of whichever row now holds code 5, the template's or the one inserted above.
    // The relationship must use this id and not 990405.
    const int idTipo5 = base.scalar(QStringLiteral("select id_tipo_entidade from orbex_ven.tipo_entidade "
                                                   "where codigo_tipo_entidade = 5")).toInt();
    base.insert("orbex_ven.relacionamento_entidade", {{"id_relacionamento_entidade", 990501},
                                                      {"id_entidade", 990301}, {"id_tipo_entidade", idTipo5}});
    // Deletes the company's row and inserts it again, so each case sees one row with its own line
    // of business and can run after any other.
    auto ramo = [&](const char* r) {
        base.exec(QStringLiteral("delete from orbex_fis.empresa where codigo_empresa = 901"));
        base.insert("orbex_fis.empresa", {{"codigo_empresa", 901}, {"razao_social", "Frigorífico"},
                                          {"ramo_atividade", r}});
    };

    using P = PropriedadeRuralNota;
    struct Caso {
        const char* nome;
        const char* ramo;
        const char* metodo;
        int cliente;
        P esperado;
    };
    // Customer 990311 has the type 5 relationship and 990312 has none. In FRIG and SOAP the
    // relationship enables the field, in AGRI it is enabled without one, and in COME it is hidden
    // even with one. Under METODO_A type 5 is not enough: the AGRI company that enabled it a row
    // earlier now leaves it disabled.
    const Caso casos[] = {
        {"frigorífico com relacionamento de produtor", "FRIG", "METODO_C", 990311, P::Habilitada},
        {"frigorífico sem relacionamento", "FRIG", "METODO_C", 990312, P::Desabilitada},
        {"sabão com relacionamento", "SOAP", "", 990311, P::Habilitada},
        {"agrícola sempre", "AGRI", "", 990312, P::Habilitada},
        {"outro ramo esconde", "COME", "", 990311, P::Oculta},
        {"método A exige o tipo 9", "AGRI", "METODO_A", 990311, P::Desabilitada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ramo(c.ramo);
        EXPECT_EQ(ClienteDaNota(*sessao, c.cliente, 901, QString::fromLatin1(c.metodo)).propriedadeRural, c.esperado);
    }
    const ClienteNota ativo = ClienteDaNota(*sessao, 990311, 901, QString());
    EXPECT_EQ(ativo.razaoSocial, QStringLiteral("Pecuária Boa Vista"));
    EXPECT_EQ(ativo.uf, QStringLiteral("MS"));
    EXPECT_TRUE(ativo.ativo);
    // The customer's active state comes from its entity: the two customer rows hold no such flag,
    // and entity 990302 is stored with ativa 0.
    EXPECT_FALSE(ClienteDaNota(*sessao, 990312, 901, QString()).ativo);
    const ClienteNota desconhecido = ClienteDaNota(*sessao, 990399, 901, QString());
    EXPECT_TRUE(desconhecido.razaoSocial.isEmpty());
    // An unknown customer is also reported as not active, so the empty name is what tells it from
    // an inactive one such as 990312.
    EXPECT_FALSE(desconhecido.ativo);
}

// A customer's latest entry in the history decides, by date and then by id. B blocks and D
// releases: 990701 was blocked in January and released in February, so it is free.
TEST_F(NotaAvulsaCabecalhoTeste, TheCurrentBlockEntryDecides) {
    auto entrada = [&](int id, int cliente, const char* data, const char* tipo) {
        base.insert("orbex_fin.historico_bloqueio_cliente",
                    {{"id_historico_bloqueio", id}, {"codigo_cliente", cliente}, {"data", data}, {"tipo", tipo}});
    };
    entrada(990601, 990701, "2026-01-10 08:00:00", "B");
    entrada(990602, 990701, "2026-02-10 08:00:00", "D");  // unblocked later
    entrada(990603, 990702, "2026-02-10 08:00:00", "D");
    entrada(990604, 990702, "2026-02-10 08:00:00", "B");  // same time: the higher id
    entrada(990605, 990703, "2026-03-01 08:00:00", "B");
    EXPECT_FALSE(ClienteBloqueado(*sessao, 990701));
    // Both entries have the same timestamp, so the date alone cannot settle it. Entry 990604, a
    // block, has the higher id and wins over the release in 990603.
    EXPECT_TRUE(ClienteBloqueado(*sessao, 990702));
    EXPECT_TRUE(ClienteBloqueado(*sessao, 990703));
    EXPECT_FALSE(ClienteBloqueado(*sessao, 990704));  // no history
}

}  // namespace
