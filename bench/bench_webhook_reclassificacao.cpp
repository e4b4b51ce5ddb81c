// The stock-reclassification webhook of a shipping list's billing ("FAT") for a list of
// 200 orders on a plant of 100,000 order batches: Post_Reclassificacao against a fake
// webhook service on 127.0.0.1, beside its two queries (header and items) replayed bare
// through libpq on another connection (plainly and prepared) and one empty post through the webhook
// connection (created, posted, logged), in the same run. The post must stay at or below
// 1.5 times the sum of the prepared queries and the empty post, by the medians of interleaved repetitions.
//
// The plant is a fresh clone of the test template with 2,000 orders in ten shipping
// lists of 200, each order with one item taken from an entry of a product of an EFD item
// type and 50 boxes of ten other products in three warehouses (made with
// generate_series). Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_webhook_reclassificacao

#include <cstdio>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/net/Json.h"
#include "src/frame/U_Conexao.h"
#include "src/integration/ReclassificacaoWebhook.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

using namespace std::chrono_literals;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (900001, '04', 'Produto Acabado');
INSERT INTO orbex_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES (900001, 'CARCACA BOVINA', 900001);
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_material)
SELECT 900000 + g, 800000 + g, 'PRODUTO ' || g, CASE WHEN g = 1 THEN 900001 END FROM generate_series(1, 11) g;
INSERT INTO orbex_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_almoxarifado, operacao)
  VALUES (900001, 900001, 1, 'E');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              data_emissao)
SELECT 900000 + g, 700000 + g, 1, 26501, 900000 + (g - 1) / 200, now() - g * interval '1 minute'
  FROM generate_series(1, 2000) g;
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada)
SELECT 900000 + g, 900000 + g, 900002, 900001 FROM generate_series(1, 2000) g;
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
                                        codigo_almoxarifado)
SELECT 900000 + n, 900000 + (n - 1) / 50 + 1, 900002 + n % 10, 10 + n % 7 + 0.125, 1 + n % 3
  FROM generate_series(1, 100000) n;
DELETE FROM orbex_mat.integracao_recurso WHERE nome_recurso = 'Reclassificacao';
DELETE FROM orbex_mat.integracao_api WHERE upper(nome) LIKE '%TALVENORWEBHOOKS%';
INSERT INTO orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
  VALUES (900001, 'TalvenorWebhooks', '%1/webhooks/', 'webhook.estoque', 'S3nh@');
INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (900001, 900001, 'Reclassificacao', 'reclassificacao');
)SQL";

const QString benchApi = QStringLiteral("TalvenorWebhooks");
const QString benchRomaneio = QStringLiteral("900000");

std::unique_ptr<testsupport::FakeHttpServer> benchServico;
std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
testsupport::PgConn benchNua{nullptr, &PQfinish};
std::vector<db::Database::SentStatement> benchConsultas;

QString benchPosta() {
    TReclassificacao reclassificacao;
    return reclassificacao.Post_Reclassificacao(benchRomaneio, QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N"));
}

bool benchPrepara() {
    benchServico = std::make_unique<testsupport::FakeHttpServer>();
    benchServico->setDefaultReply({200, R"({"status":"OK","message":"Reclassificação recebida"})", "application/json", {}, 0ms});
    benchBase = std::make_unique<testsupport::TestDatabase>();
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(QString::fromStdString(benchServico->baseUrl())));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchSessao = benchBase->openSession();
    benchNua = testsupport::conectaComoHost(*benchBase);

    // The two queries of one post, kept for the bare replay.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) {
        if (s.sql.contains("UNION ALL")) benchConsultas.push_back(s);
    };
    const QString resultado = benchPosta();
    db::Data_Base().OnStatementSent = nullptr;
    const auto pedidos = benchServico->requests();
    if (resultado != u"OK" || benchConsultas.size() != 2 || pedidos.size() != 1) {
        std::fprintf(stderr, "bench_webhook_reclassificacao: %s (%zu queries, %zu posts)\n", qPrintable(resultado),
                     benchConsultas.size(), pedidos.size());
        return false;
    }
    const net::Json corpo = net::parseJson(pedidos[0].body);
    std::printf("the list's document: %zu items\n", corpo["dados"]["itens"].size());
    return true;
}

void BM_ReclassificacaoPost(benchmark::State& state) {
    for (auto _ : state)
        if (benchPosta() != u"OK") {
            state.SkipWithError("the post failed");
            return;
        }
}

void BM_ReclassificacaoConsultasNuas(benchmark::State& state) { bench::ReplayNu(state, benchNua.get(), benchConsultas); }

// The same queries prepared once on the bare connection, as the data layer runs a text
// it has seen before: the floor the post is measured against.
void BM_ReclassificacaoConsultasPreparadas(benchmark::State& state) {
    static bench::PreparadosNus preparados;
    QByteArray erro;
    for (auto _ : state)
        if (!bench::RepeteComandosNus(benchNua.get(), benchConsultas, erro, &preparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
}

// One post of an empty document through the webhook connection, as the post makes it.
void BM_ReclassificacaoPostVazio(benchmark::State& state) {
    for (auto _ : state) {
        TConexao conexao;
        int status = 0;
        if (conexao.RequestJson(benchApi, QStringLiteral("I"), QStringLiteral("reclassificacao"), benchRomaneio,
                                net::Json::object(), status, QStringLiteral("I"), QStringLiteral("N")) != u"OK") {
            state.SkipWithError("the empty post failed");
            return;
        }
    }
}

BENCHMARK(BM_ReclassificacaoConsultasNuas)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ReclassificacaoConsultasPreparadas)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ReclassificacaoPostVazio)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ReclassificacaoPost)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!benchPrepara()) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    benchNua.reset();
    benchSessao.reset();
    benchBase.reset();
    benchServico.reset();

    const auto consultas = reporter.times.find("BM_ReclassificacaoConsultasNuas");
    const auto preparadas = reporter.times.find("BM_ReclassificacaoConsultasPreparadas");
    const auto vazio = reporter.times.find("BM_ReclassificacaoPostVazio");
    const auto post = reporter.times.find("BM_ReclassificacaoPost");
    const auto fim = reporter.times.end();
    if (consultas == fim || preparadas == fim || vazio == fim || post == fim) return 0;
    const double base = preparadas->second + vazio->second;
    const double razao = post->second / base;
    std::printf("\nthe reclassification of a list of 200 orders on 100,000 batches: bare queries %.2f ms (prepared %.2f ms)"
                " + empty post %.2f ms = %.2f ms, the post %.2f ms: ratio %.2f against prepared (limit 1.50), %.2f against"
                " plain\n",
                consultas->second, preparadas->second, vazio->second, base, post->second, razao,
                post->second / (consultas->second + vazio->second));
    return razao <= 1.5 ? 0 : 2;
}
