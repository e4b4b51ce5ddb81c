// The shipping-list tab of the console of electronic documents on a list of 2,000
// notes: the tab's list reopened as the console reopens it after an operation and its
// grid shown and painted, every value of every row read; beside the statements that
// reopening sent, replayed bare through libpq on the same connection in the same run
// (the console must stay at or below 1.3 times the bare statements, by the medians of
// interleaved repetitions).
//
// The plant is the demo plant cloned from the test template, with one shipping list of
// 2,000 typed notes of one client made with generate_series; the console is opened on
// it through its entry with a stand-in e-doc manager. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_edoc_romaneio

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
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/HostConnection.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchNotas = 2000;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (990001, 1, now());
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)
SELECT 990000 + g, 5000 + g, 1, 26501, 990001 FROM generate_series(1, 20) g;
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,
                                   forma_emissao, valor_total, usuario_criacao, data_criacao, data_emissao)
SELECT 1000000 + g, 1, 300000 + g, '1', 'NFE', CASE WHEN g % 3 = 0 THEN 'A' ELSE 'D' END, 1, 10 * g, 'OPERADOR',
       now(), now()
  FROM generate_series(1, %1) g;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, codigo_cliente, peso_bruto, data_saida)
SELECT 1000000 + g, 1, 300000 + g, 1000000 + g, 990001, 990001 + g % 20, 26501, 500.5, now()
  FROM generate_series(1, %1) g;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<testsupport::ManagerEdocTeste> benchManager;
PgConn benchHost{nullptr, &PQfinish};
TF_eDoc* benchConsole = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;

// The tab's list reopened and painted, every value of every row read.
int benchReabre(TF_eDoc& console) {
    db::Query& q = console.Q_Romaneio;
    q.Close();
    q.Open();
    ui::ProcessMessages();
    for (int linha = 0; linha < q.RecordCount(); ++linha)
        for (int campo = 0; campo < q.FieldCount(); ++campo) benchmark::DoNotOptimize(q.RowValue(linha, campo));
    return q.RecordCount();
}

void benchPrepara(ui::ScriptedSeam& seam) {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchNotas));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchManager = std::make_unique<testsupport::ManagerEdocTeste>(*benchBase);

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    // The console opened on the list as its entry opens it, and left shown.
    benchConsole = ui::Create<TF_eDoc>(nullptr);
    InsereClausulaIn(14, 990001.0);
    seam.OnShowModal([](QWidget&) { return int(ui::mrOk); });
    benchConsole->gerenciarRomaneio();
    // The entry cleared the list's key on leaving; the tab is measured with the console
    // shown on the same list.
    InsereClausulaIn(14, 990001.0);
    benchConsole->Show();

    // What one reopening sends, kept for the bare replay.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    const int linhas = benchReabre(*benchConsole);
    db::Data_Base().OnStatementSent = nullptr;
    if (linhas != benchNotas) {
        std::fprintf(stderr, "bench_edoc_romaneio: the list holds %d notes\n", linhas);
        std::exit(1);
    }
}

void BM_RomaneioConsole(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchReabre(*benchConsole);
    state.counters["linhas"] = linhas;
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_RomaneioLibpq(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchEnviadas); }

BENCHMARK(BM_RomaneioLibpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_RomaneioConsole)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara(seam);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    benchConsole->Free();
    F_eDoc = nullptr;
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchManager.reset();
    benchBase.reset();

    const auto bare = reporter.times.find("BM_RomaneioLibpq");
    const auto tela = reporter.times.find("BM_RomaneioConsole");
    if (bare == reporter.times.end() || tela == reporter.times.end()) return seam.messages.empty() ? 0 : 1;
    const double razao = tela->second / bare->second;
    std::printf("\nthe shipping-list tab on %d notes: bare statements %.2f ms, through the console %.2f ms: ratio %.2f "
                "(limit 1.30)\n",
                benchNotas, bare->second, tela->second, razao);
    return seam.messages.empty() && razao <= 1.3 ? 0 : 2;
}
