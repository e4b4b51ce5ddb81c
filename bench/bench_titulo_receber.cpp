// The receivable-title list opened with every status on a plant of 10,000 titles, as
// its search opens it (the rules before the open: the server's date, the user's right
// to see every title, the optional sections; every value of every row read), beside the
// statements the module's session sent for it replayed bare through libpq on a second
// connection in the same run (ComandosNus.h). The data layer may add no more than 30 %,
// by the medians of interleaved repetitions.
//
// The plant is the demo plant cloned from the test template, with 10,000 copies of the
// demo's title 74001 made with generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_titulo_receber

#include <cstdio>
#include <cstdlib>
#include <memory>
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
#include "src/frame/U_Biblioteca.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchTitulos = 10000;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_fin.titulo_receber
SELECT r.*
  FROM orbex_fin.titulo_receber t CROSS JOIN generate_series(1, %1) g,
       LATERAL jsonb_populate_record(NULL::orbex_fin.titulo_receber, to_jsonb(t)
         || jsonb_build_object('sequencial_titulo_receber', 1000000 + g, 'numero_titulo', 'B-' || g,
                               'sequencial_bordero', NULL, 'codigo_empresa', 1 + g % 2, 'codigo_empresa_local', 1 + g % 2,
                               'data_baixa', CASE WHEN g % 3 = 0 THEN t.data_emissao + INTERVAL '20 days' END,
                               'data_vencimento', t.data_vencimento - ((g % 90) * INTERVAL '1 day'))) r
 WHERE t.sequencial_titulo_receber = 74001
 ORDER BY g;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
PgConn benchNua{nullptr, &PQfinish};
TF_Titulo_Receber_Novo* benchLista = nullptr;
std::vector<db::Database::SentStatement> benchComandos;

// The search with the three status boxes checked and all companies; every value read.
int benchAbre(TF_Titulo_Receber_Novo& lista) {
    lista.CheckBox1->SetChecked(true);
    lista.CheckBox2->SetChecked(true);
    lista.CheckBox3->SetChecked(true);
    lista.B_Pesquisa->Click();
    db::Query& q = lista.Q_Titulo_Receber;
    const int linhas = q.RecordCount();
    const int campos = q.FieldCount();
    for (int linha = 0; linha < linhas; ++linha)
        for (int campo = 0; campo < campos; ++campo) benchmark::DoNotOptimize(q.RowValue(linha, campo));
    return linhas;
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchTitulos));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchHost = testsupport::conectaComoHost(*benchBase);
    benchNua = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchLista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
    // What one opening sends, recorded once for the bare replay.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchComandos.push_back(s); };
    const int linhas = benchAbre(*benchLista);
    db::Data_Base().OnStatementSent = nullptr;
    if (linhas < benchTitulos) {
        std::fprintf(stderr, "bench_titulo_receber: %d titles listed\n", linhas);
        std::exit(1);
    }
}

void BM_ListaCamada(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchAbre(*benchLista);
    state.counters["linhas"] = linhas;
}

void BM_ListaNua(benchmark::State& state) { bench::ReplayNu(state, benchNua.get(), benchComandos); }

BENCHMARK(BM_ListaNua)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Iterations(1);
BENCHMARK(BM_ListaCamada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    benchLista->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchNua.reset();
    benchBase.reset();

    const auto nua = reporter.times.find("BM_ListaNua");
    const auto camada = reporter.times.find("BM_ListaCamada");
    if (nua == reporter.times.end() || camada == reporter.times.end()) return seam.messages.empty() ? 0 : 1;
    const double razao = camada->second / nua->second;
    std::printf("the list of %d titles, every status: statements bare %.2f ms, through the list %.2f ms: ratio %.2f (limit 1.30)\n",
                benchTitulos, nua->second, camada->second, razao);
    return seam.messages.empty() && razao <= 1.3 ? 0 : 2;
}
