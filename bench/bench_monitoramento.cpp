// The trip of a shipping list of 40 deliveries, 200 invoices and 4,000 item lines built
// as a registration builds it (the trip from its statements, the XML copy of the request
// and the request envelope that travels), beside the statements that building sent,
// replayed bare through libpq on the same connection in the same run, plainly and
// prepared (each distinct text prepared once, as the data layer does: the floor). The
// building must stay at or below 1.3 times the prepared replay, by the median ratio of
// the two timed in pairs (the medians of interleaved repetitions printed beside).
// Nothing is sent: the service is not part of the measure.
//
// The plant is the demo plant cloned from the test template, with shipping list 990101
// of company 1: 200 orders of client 26501 spread over 40 delivery places (five orders a
// place, the place's loading order on each), one issued invoice per order with 20
// product lines, and one order line per order. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_monitoramento

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/net/Soap.h"
#include "src/frame/U_Biblioteca.h"
#include "src/freight/U_IntegracaoMonitoramento.h"
#include "src/freight/WSIntegracaoRavex.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchEntregas = 40;
constexpr int benchNotas = 200;
constexpr int benchItensPorNota = 20;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, possui_romaneio_transbordo)
VALUES (990101, 1, now(), 'BEN-0101', 0);
INSERT INTO orbex_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro,
                                     codigo_local, cidade, latitude, longitude)
SELECT 990100 + g, 26501, 'Loja ' || g, 'Rua ' || g, g::text, 'Centro', 'LJ-' || g, 'Campo Grande', -20.4 - g / 1000.0,
       -54.6 - g / 1000.0
  FROM generate_series(1, %1) g;
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              sequencial_local_entrega, ordem_carregamento, data_entrega, codigo_representante)
SELECT 990100 + g, 990100 + g, 1, 26501, 990101, 990101 + (g - 1) % %1, 1 + (g - 1) % %1,
       timestamp '2026-12-20 07:00' + g * interval '1 minute', 26501
  FROM generate_series(1, %2) g;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_romaneio,
                                  sequencial_pedido, codigo_cliente, peso_bruto, peso_liquido, valor_total, situacao,
                                  data_saida, observacoes_corpo)
SELECT 990100 + g, 1, 60000 + g, '1', 990101, 990100 + g, 26501, 1200.5 + g, 1150 + g, 1000.04 * g, 'I',
       timestamp '2026-12-19 06:00', 'Carga refrigerada'
  FROM generate_series(1, %2) g;
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, peso)
SELECT 9900000 + g, 990101 + (g - 1) / %3, 26501, 10 + g % 7, 25.5 + g % 13, 100 + g % 11
  FROM generate_series(1, %2 * %3) g;
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque,
                                   quantidade_peso, quantidade_faturar)
SELECT 990100 + g, 990100 + g, 26501, 'L', 2000 + g, 100
  FROM generate_series(1, %2) g;
)SQL";

using testsupport::PgConn;

const QString benchNamespace = QStringLiteral("http://127.0.0.1/sivirafull/Service.asmx");

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
std::vector<db::Database::SentStatement> benchEnviadas;

// The trip built, its XML copy and the request that would travel; the request's size.
qsizetype benchMonta() {
    const freight::ServicoRavex& s = freight::ServicoMonitoramento(benchNamespace);
    net::soap::Value viagem = freight::MontaViagem(benchNamespace, 990101);
    const QString copia =
        freight::GeraXMLViagem(viagem, s.viagem, QStringLiteral("frigorifico"), freight::TServico::ImportarViagem, true, benchNamespace);
    // The envelope as ImportarViagem writes it, the trip moved in.
    std::vector<net::soap::Value> argumentos;
    argumentos.reserve(3);
    argumentos.push_back(net::soap::Value::of(QStringLiteral("frigorifico")));
    argumentos.push_back(net::soap::Value::of(QStringLiteral("senha")));
    argumentos.push_back(std::move(viagem));
    const QByteArray pedido = net::soap::writeRequest(s.servico, s.importarViagem, argumentos);
    benchmark::DoNotOptimize(copia.size());
    return pedido.size();
}

int contaEntregas() {
    const freight::ServicoRavex& s = freight::ServicoMonitoramento(benchNamespace);
    const net::soap::Value viagem = freight::MontaViagem(benchNamespace, 990101);
    int notas = 0, itens = 0;
    const auto& entregas = freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")).items;
    for (const auto& e : entregas)
        for (const auto& n : freight::Campo(e, s.entrega, QStringLiteral("NotasFiscais")).items) {
            ++notas;
            itens += static_cast<int>(freight::Campo(n, s.notaFiscal, QStringLiteral("Itens")).items.size());
        }
    return notas == benchNotas && itens == benchNotas * benchItensPorNota ? static_cast<int>(entregas.size()) : -1;
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchEntregas).arg(benchNotas).arg(benchItensPorNota));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    const int entregas = contaEntregas();
    if (entregas != benchEntregas) {
        std::fprintf(stderr, "bench_monitoramento: the trip holds %d deliveries\n", entregas);
        std::exit(1);
    }
    // What one building sends, kept for the bare replay.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    benchMonta();
    db::Data_Base().OnStatementSent = nullptr;
}

void BM_ViagemModulo(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) bytes = benchMonta();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_ViagemLibpq(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchEnviadas); }

bench::PreparadosNus benchPreparados;

void BM_ViagemLibpqPreparado(benchmark::State& state) {
    QByteArray erro;
    for (auto _ : state) {
        if (!bench::RepeteComandosNus(benchHost.get(), benchEnviadas, erro, &benchPreparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
}

BENCHMARK(BM_ViagemLibpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_ViagemLibpqPreparado)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_ViagemModulo)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The pairs, when the road and its floor both ran above.
    bench::Pares pares;
    if (reporter.times.count("BM_ViagemModulo") && reporter.times.count("BM_ViagemLibpqPreparado"))
        pares = bench::MedeParesNus(41, [] { benchMonta(); }, benchHost.get(), benchEnviadas, &benchPreparados);
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto bare = reporter.times.find("BM_ViagemLibpq");
    const auto preparado = reporter.times.find("BM_ViagemLibpqPreparado");
    const auto modulo = reporter.times.find("BM_ViagemModulo");
    if (bare == reporter.times.end() || preparado == reporter.times.end() || modulo == reporter.times.end()) return 0;
    std::printf("\nthe trip of %d deliveries, %d invoices and %d item lines, built with its copy and request (%zu statements)\n",
                benchEntregas, benchNotas, benchNotas * benchItensPorNota, benchEnviadas.size());
    bench::ImprimeBases("the trip", modulo->second, bare->second, preparado->second, 1.3);
    return bench::ImprimePares("the trip", pares, 1.3) ? 0 : 2;
}
