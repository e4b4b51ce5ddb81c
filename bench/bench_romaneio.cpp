// The weighing romaneio and the weighing report of a 2,000-weighing slaughter lot
// written to text files, as the farmer's e-mail writes them, beside the very
// statements those prints sent, replayed in the same run over a bare libpq
// connection of the same login and read to the last value. It prints both times,
// the number of statements and their ratio, and fails when the prints take more
// than 1.5 times the bare statements (medians of interleaved iterations).
//
// The plant is the demo plant cloned from the test template; its slip lot 26800
// gets 1,991 more weighings, copies of its nine, numbered on. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_romaneio

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "src/weighing/RomaneioBanco.h"
#include "src/weighing/SlipsBanco.h"
#include "src/weighing/U_RelatorioPesagens.h"
#include "src/weighing/U_RomaneioPesagemEmail.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr double benchLote = 26800;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_pec.carcaca_pesagem
SELECT r.*
  FROM generate_series(1, 1991) g
  JOIN orbex_pec.carcaca_pesagem c ON c.id_carcaca_pesagem = 26800 + (g % 9),
       LATERAL jsonb_populate_record(NULL::orbex_pec.carcaca_pesagem, to_jsonb(c)
         || jsonb_build_object('id_carcaca_pesagem', 1000000 + g, 'carcaca1', 100 + 2 * g,
                               'carcaca2', 101 + 2 * g)) r;
INSERT INTO orbex_pec.registro_abate
SELECT 1000000 + g, 1000000 + g, 26800, 100 + g FROM generate_series(1, 1991) g;
)SQL";

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
PgConn benchNua{nullptr, &PQfinish};
std::unique_ptr<QTemporaryDir> benchPasta;
std::vector<db::Database::SentStatement> benchEnviadas;
std::vector<double> benchTempoModulo;
std::vector<double> benchTempoNus;

double mediana(std::vector<double> tempos) {
    if (tempos.empty()) return 0;
    std::sort(tempos.begin(), tempos.end());
    const size_t meio = tempos.size() / 2;
    return tempos.size() % 2 == 1 ? tempos[meio] : (tempos[meio - 1] + tempos[meio]) / 2;
}

void benchExecuta(PGconn* conexao, const char* sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> resultado(PQexec(conexao, sql), &PQclear);
    const auto status = PQresultStatus(resultado.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "bench_romaneio: %s", PQerrorMessage(conexao));
        std::exit(1);
    }
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchSessao = benchBase->openSession();
    benchPasta = std::make_unique<QTemporaryDir>();

    const QByteArray conninfo = benchBase->libpqConnInfo();
    benchNua.reset(PQconnectdb(conninfo.constData()));
    if (PQstatus(benchNua.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_romaneio: %s", PQerrorMessage(benchNua.get()));
        std::exit(1);
    }
    benchExecuta(benchNua.get(), "SET ROLE orbex_user");
}

// Both slips of the lot into their text files, as the farmer's e-mail asks for them.
void benchImprime() {
    report::TRDprint rd;
    weighing::TRomaneioDados dados(*benchSessao, true);
    dados.CodigoEmpresa = 1;
    dados.ReabrePesagemCarcaca(benchLote);
    dados.ReabrePrincipal(QString());
    weighing::ImprimeRomaneioPesagemEmail(rd, false, benchPasta->filePath(QStringLiteral("romaneio.txt")), dados);
    weighing::FonteRelatorioPesagensBanco relatorio(*benchSessao, benchLote);
    weighing::ImprimeRelatorioPesagensEmail(rd, false, benchPasta->filePath(QStringLiteral("pesagens.txt")),
                                            relatorio);
}

using Relogio = std::chrono::steady_clock;

std::vector<double> benchTempoPreparados;
bench::PreparadosNus benchPreparados;

double benchComandosNus(QByteArray& erro, bench::PreparadosNus* preparados = nullptr) {
    const Relogio::time_point inicio = Relogio::now();
    if (!bench::RepeteComandosNus(benchNua.get(), benchEnviadas, erro, preparados)) return -1;
    return std::chrono::duration<double>(Relogio::now() - inicio).count();
}

void BM_RomaneioEPesagensEmArquivo(benchmark::State& state) {
    benchImprime();  // caches of the server and the process, unmeasured
    for (auto _ : state) {
        std::vector<db::Database::SentStatement> enviadas;
        benchSessao->OnStatementSent = [&enviadas](const db::Database::SentStatement& s) { enviadas.push_back(s); };
        const Relogio::time_point inicio = Relogio::now();
        benchImprime();
        const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
        benchSessao->OnStatementSent = nullptr;
        state.SetIterationTime(segundos);
        benchTempoModulo.push_back(segundos);
        benchEnviadas = std::move(enviadas);
        QByteArray erro;
        const double nus = benchComandosNus(erro);
        const double preparados = nus < 0 ? nus : benchComandosNus(erro, &benchPreparados);
        if (preparados < 0) {
            state.SkipWithError(erro.constData());
            return;
        }
        benchTempoNus.push_back(nus);
        benchTempoPreparados.push_back(preparados);
    }
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
    state.counters["nus_ms"] = mediana(benchTempoNus) * 1000;
}

BENCHMARK(BM_RomaneioEPesagensEmArquivo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchPrepara();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("%zu statements\n", benchEnviadas.size());
    bench::ImprimeCache(*benchSessao);
    const bool dentro = bench::ImprimeBases("romaneio and weighing report (2,000 weighings) to files",
                                            mediana(benchTempoModulo) * 1000, mediana(benchTempoNus) * 1000,
                                            mediana(benchTempoPreparados) * 1000, 1.5);
    benchSessao.reset();
    benchNua.reset();
    benchBase.reset();
    return dentro ? 0 : 1;
}
