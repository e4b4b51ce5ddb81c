// The payable-title list shown as a screen, searched over a plant of 10,000 titles: the
// search bar's text search on the title number ("Contendo" "B-1", every status box
// checked, some 1,100 titles found) through B_PesquisaClick, every value of every row
// read; beside the statements that search sent, replayed bare through libpq on the same
// connection in the same run (the screen must stay at or below 1.3 times the bare
// statements, by the medians of interleaved repetitions).
//
// The plant is the demo plant cloned from the test template, with 10,000 copies of the
// demo's title 95001 made with generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_titulo_pagar_pesquisa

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
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchTitulos = 10000;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_fin.titulo_pagar
SELECT r.*
  FROM orbex_fin.titulo_pagar t CROSS JOIN generate_series(1, %1) g,
       LATERAL jsonb_populate_record(NULL::orbex_fin.titulo_pagar, to_jsonb(t)
         || jsonb_build_object('sequencial_titulo_pagar', 1000000 + g, 'numero_titulo', 'B-' || g,
                               'sequencial_nota_entrada', NULL,
                               'data_vencimento', t.data_vencimento - ((g % 365) * INTERVAL '1 day'))) r
 WHERE t.sequencial_titulo_pagar = 95001
 ORDER BY g;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_Titulo_Pagar* benchLista = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;

// One search as the user runs it, every value of every row read.
int benchPesquisa(TF_Titulo_Pagar& lista) {
    lista.B_PesquisaClick(lista.B_Pesquisa);
    db::Query& q = lista.Q_TituloPagar;
    for (int linha = 0; linha < q.RecordCount(); ++linha)
        for (int campo = 0; campo < q.FieldCount(); ++campo) benchmark::DoNotOptimize(q.RowValue(linha, campo));
    return q.RecordCount();
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchTitulos));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    benchLista = ui::Create<TF_Titulo_Pagar>(nullptr);
    benchLista->Show();
    for (ui::TCheckBox* caixa : {benchLista->CheckBox1, benchLista->CheckBox2, benchLista->CheckBox3}) caixa->SetChecked(true);
    benchLista->ComboBox1->SetItemIndex(0);
    benchLista->ComboBox1Change(benchLista->ComboBox1);
    benchLista->ComboBox2->SetItemIndex(0);
    benchLista->Word_Search->SetText(QStringLiteral("B-1"));

    // What one search sends, kept for the bare replay.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    const int linhas = benchPesquisa(*benchLista);
    db::Data_Base().OnStatementSent = nullptr;
    if (linhas < 1000) {
        std::fprintf(stderr, "bench_titulo_pagar_pesquisa: the search found %d titles\n", linhas);
        std::exit(1);
    }
}

void BM_PesquisaTela(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchPesquisa(*benchLista);
    state.counters["linhas"] = linhas;
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_PesquisaLibpq(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchEnviadas); }

BENCHMARK(BM_PesquisaLibpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_PesquisaTela)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);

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
    // The search dialogs are the library's: LibExit releases them.
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto bare = reporter.times.find("BM_PesquisaLibpq");
    const auto tela = reporter.times.find("BM_PesquisaTela");
    if (bare == reporter.times.end() || tela == reporter.times.end()) return seam.messages.empty() ? 0 : 1;
    const double razao = tela->second / bare->second;
    std::printf("\nthe list searched over %d titles: bare statements %.2f ms, through the screen %.2f ms: ratio %.2f (limit 1.30)\n",
                benchTitulos, bare->second, tela->second, razao);
    return seam.messages.empty() && razao <= 1.3 ? 0 : 2;
}
