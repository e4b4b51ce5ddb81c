// The shipped-box transfer's ">>" of 1,000 boxes from an order of this database to an
// order of this database (LOCAL to LOCAL) and to an order of the master database over
// the link MASTER (LOCAL to REMOTO), each beside the statements that one such move
// sent, with the same values, run bare through libpq on another connection in the same
// run (that connection's own postgres_fdw session reaching the same far database),
// plainly and prepared. The screen must stay at or below 1.3 times the prepared bare
// statements, by the medians of interleaved repetitions.
//
// Before every iteration of either side the boxes are put back on the origin's item
// with their keys, and the control rows cleared, outside the timing. The plant is two
// clones of the test template, the second one the master database. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_exportacao_produtos_expedidos

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchCaixas = 1000;

const char* const benchReferencias = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto) VALUES (99001, 99001, 'PICANHA RESFRIADA');
INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social) VALUES (99001, 'FRIGORIFICO BOA CARNE');
)SQL";

// Origin 990001 and the local destination 990002 here; the remote destination 990003 there.
const char* const benchLocal = R"SQL(
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) VALUES
  (990001, 5001, 99001, 'A'), (990002, 5002, 99001, 'A');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
  (9900011, 990001, 99001), (9900021, 990002, 99001);
)SQL";
const char* const benchMaster = R"SQL(
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) VALUES (990003, 5003, 99001, 'A');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (9900031, 990003, 99001);
)SQL";

// The boxes back on the origin's item with their keys; nothing left on the destinations.
const char* const benchReposicao = R"SQL(
DELETE FROM orbex_ven.item_pedido_lote;
DELETE FROM orbex_ven.controle_etiqueta;
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,
  peso, quantidade, id_lote, data_producao)
SELECT n, 9900011, 'CX' || lpad(n::text, 6, '0'), 99001, 20 + n % 5, 1, 71, date '2026-12-01' FROM generate_series(1, %1) n;
)SQL";

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<testsupport::TestDatabase> benchFar;
std::unique_ptr<db::Database> benchSessao;
testsupport::PgConn benchNua{nullptr, &PQfinish};
ui::ScriptedSeam* benchSeam = nullptr;

struct Caso {
    const char* nome;
    double destino;
    TF_ExportacaoProdutosExpedidos* tela = nullptr;
    std::vector<db::Database::SentStatement> comandos;
};
Caso benchCasos[] = {{"LocalLocal", 990002}, {"LocalRemoto", 990003}};

void benchRepoe() {
    benchBase->exec(QString::fromUtf8(benchReposicao).arg(benchCaixas));
    benchFar->exec(QStringLiteral("DELETE FROM orbex_ven.item_pedido_lote"));
}

// The two orders and both lists, as the user leaves the four edits.
void benchAbreListas(Caso& caso) {
    TF_ExportacaoProdutosExpedidos& t = *caso.tela;
    t.Edt_ItemOrigemExit(nullptr);
    t.Edt_ItemDestinoExit(nullptr);
    if (t.Q_Origem.RecordCount() != benchCaixas) {
        std::fprintf(stderr, "bench_exportacao_produtos_expedidos: the origin's boxes were not listed\n");
        std::exit(1);
    }
}

void benchMove(Caso& caso) {
    benchSeam->AnswerMessage(ui::mrYes);
    caso.tela->btnTransfereTodosClick(nullptr);
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>();
    benchFar = std::make_unique<testsupport::TestDatabase>();
    benchBase->exec(QString::fromUtf8(benchReferencias) + QString::fromUtf8(benchLocal));
    benchFar->exec(QString::fromUtf8(benchReferencias) + QString::fromUtf8(benchMaster));
    benchBase->linkTo(*benchFar, QStringLiteral("MASTER"),
                      {QStringLiteral("orbex"), QStringLiteral("orbex_ven"), QStringLiteral("orbex_fin")}, true);
    benchRepoe();
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchFar->exec(QStringLiteral("VACUUM ANALYZE"));
    benchSessao = benchBase->openSession();
    benchNua = testsupport::PgConn(PQconnectdb(benchBase->libpqConnInfo().constData()), &PQfinish);
    // As the module's session: the application role and a session id of its own (the
    // scratch keys of ORBEX.CLAUSULA_IN are kept per session id).
    PQclear(PQexec(benchNua.get(), "SET ROLE orbex_user"));
    PQclear(PQexec(benchNua.get(), "SELECT set_config('app.session_id', 'bench-nua', false)"));
    for (Caso& caso : benchCasos) {
        caso.tela = ui::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
        caso.tela->nedtPedOrigem->SetValue(990001);
        caso.tela->nedtPedOrigemExit(nullptr);
        caso.tela->nedtPedDestino->SetValue(caso.destino);
        caso.tela->nedtPedDestinoExit(nullptr);
        benchRepoe();
        benchAbreListas(caso);
        // The statements of one move, as the screen sent them.
        benchSessao->OnStatementSent = [&caso](const db::Database::SentStatement& s) { caso.comandos.push_back(s); };
        benchMove(caso);
        benchSessao->OnStatementSent = nullptr;
        if (caso.tela->Q_Destino.RecordCount() != benchCaixas) {
            std::fprintf(stderr, "bench_exportacao_produtos_expedidos: %s moved %d boxes\n", caso.nome,
                         caso.tela->Q_Destino.RecordCount());
            std::exit(1);
        }
    }
}

void BM_Tela(benchmark::State& state, Caso* caso) {
    for (auto _ : state) {
        state.PauseTiming();
        benchRepoe();
        benchAbreListas(*caso);
        state.ResumeTiming();
        benchMove(*caso);
    }
    state.counters["caixas"] = benchCaixas;
}

bench::PreparadosNus benchPreparados;

// Plainly (nu) or prepared (preparado).
void BM_Libpq(benchmark::State& state, Caso* caso, bench::PreparadosNus* preparados) {
    QByteArray erro;
    for (auto _ : state) {
        state.PauseTiming();
        benchRepoe();
        state.ResumeTiming();
        if (!bench::RepeteComandosNus(benchNua.get(), caso->comandos, erro, preparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(caso->comandos.size());
}

BENCHMARK_CAPTURE(BM_Tela, LocalLocal, &benchCasos[0])
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);
BENCHMARK_CAPTURE(BM_Libpq, LocalLocal_nu, &benchCasos[0], nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);
BENCHMARK_CAPTURE(BM_Libpq, LocalLocal_preparado, &benchCasos[0], &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);
BENCHMARK_CAPTURE(BM_Tela, LocalRemoto, &benchCasos[1])
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);
BENCHMARK_CAPTURE(BM_Libpq, LocalRemoto_nu, &benchCasos[1], nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);
BENCHMARK_CAPTURE(BM_Libpq, LocalRemoto_preparado, &benchCasos[1], &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    ui::ScriptedSeam seam;
    benchSeam = &seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Every message but the move's question is a failure.
    bool limpo = true;
    for (const QString& texto : seam.Texts())
        if (!texto.startsWith(QStringLiteral("Deseja transferir todas caixas"))) {
            std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
            limpo = false;
        }
    bench::ImprimeCache(*benchSessao);
    bool dentro = true;
    for (Caso& caso : benchCasos) {
        const auto tela = reporter.times.find(std::string("BM_Tela/") + caso.nome);
        const auto nua = reporter.times.find(std::string("BM_Libpq/") + caso.nome + "_nu");
        const auto preparada = reporter.times.find(std::string("BM_Libpq/") + caso.nome + "_preparado");
        if (tela == reporter.times.end() || nua == reporter.times.end() || preparada == reporter.times.end()) continue;
        const std::string estrada = std::string("\">>\" of ") + std::to_string(benchCaixas) + " boxes " + caso.nome + ", " +
                                    std::to_string(caso.comandos.size()) + " statements";
        dentro = bench::ImprimeBases(estrada.c_str(), tela->second, nua->second, preparada->second, 1.3) && dentro;
        caso.tela->Free();
    }
    benchSessao.reset();
    benchNua.reset();
    benchBase.reset();
    benchFar.reset();
    return limpo && dentro ? 0 : 2;
}
