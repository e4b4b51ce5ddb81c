// The reclassification of one lot of 500 carcass weighings: every weighing's species
// changed in the dialog's list and "&Confirmar Alterações" run (per weighing its class,
// the weighing's and the registry's updates between the replication switches, in a
// transaction of its own; then the list reopened), beside the statements that one
// confirmation sent, with the same values, run bare through libpq on another
// connection in the same run. The dialog must stay at or below 1.5 times the bare
// statements, by the medians of interleaved repetitions.
//
// The plant is the demo plant cloned from the test template, with one order of
// company 1 whose lot holds the 500 weighings (210 to 350 kg, so that the species'
// classes differ by weight). Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_reclassificacao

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
#include "src/frame/U_Biblioteca.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_ReclassificacaoPesagens.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchPesagens = 500;
constexpr qint64 benchOrdem = 900101;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
CREATE TEMP TABLE b_ordem AS SELECT * FROM orbex_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 24561;
UPDATE b_ordem SET id_ordem_compra_gado = %1, codigo_empresa = 1;
INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM b_ordem;
INSERT INTO orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data)
VALUES (%1, %1, 1, 1, current_date);
INSERT INTO orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
  id_qualidade_carcaca, id_classificacao_pesagem, carcaca1, peso1, peso2, modificado)
SELECT %1 * 1000 + n, %1, 1, 54, 24, 103, n, 105 + (n * 7) % 70, 105 + (n * 13) % 70, 0
  FROM generate_series(1, %2) n;
INSERT INTO orbex_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, id_especie)
SELECT %1 * 1000 + n, %1, %1 * 1000 + n, n, 1 FROM generate_series(1, %2) n;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
PgConn benchNua{nullptr, &PQfinish};
TF_OrdemCompra* benchLista = nullptr;
TF_OrdemCompraDetalhe* benchDetalhe = nullptr;
TF_ReclassificacaoPesagens* benchDialogo = nullptr;
std::vector<db::Database::SentStatement> benchComandos;
int benchEspecie = 1;

// Every weighing of the list takes the other species (BOI 1 and NOVILHO 4 in turn), as
// the user chooses it in the grid.
void benchEscolheEspecies() {
    benchEspecie = benchEspecie == 1 ? 4 : 1;
    db::Query& q = benchDialogo->Q_Pesagens;
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName(QStringLiteral("ESPECIE_A")).SetAsInteger(benchEspecie);
        q.Post();
    }
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchOrdem).arg(benchPesagens));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchHost = testsupport::conectaComoHost(*benchBase);
    benchNua = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    benchLista = ui::Create<TF_OrdemCompra>(nullptr);
    benchDetalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
    benchDetalhe->MainTable = &benchLista->MainTable;
    benchDetalhe->Q_LoteAbatePreco.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsInteger(benchOrdem);
    benchDialogo = ui::Create<TF_ReclassificacaoPesagens>(nullptr);
    benchDialogo->ConfiguraColunasBanda();
    benchDialogo->AbrePesagens();
    if (benchDialogo->Q_Pesagens.RecordCount() != benchPesagens) {
        std::fprintf(stderr, "bench_reclassificacao: the lot's weighings were not listed\n");
        std::exit(1);
    }

    // The statements of one confirmation, as the dialog sent them.
    benchEscolheEspecies();
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchComandos.push_back(s); };
    benchDialogo->ConfirmaReclassificacao();
    db::Data_Base().OnStatementSent = nullptr;
}

void BM_ReclassificacaoDialogo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        benchEscolheEspecies();
        state.ResumeTiming();
        benchDialogo->ConfirmaReclassificacao();
    }
    state.counters["pesagens"] = benchDialogo->Q_Pesagens.RecordCount();
}

bench::PreparadosNus benchPreparados;

// Plainly (nu) or prepared (preparado).
void BM_ReclassificacaoLibpq(benchmark::State& state, bench::PreparadosNus* preparados) {
    QByteArray erro;
    for (auto _ : state) {
        if (!bench::RepeteComandosNus(benchNua.get(), benchComandos, erro, preparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(benchComandos.size());
}

BENCHMARK_CAPTURE(BM_ReclassificacaoLibpq, nu, nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReclassificacaoLibpq, preparado, &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(3);
BENCHMARK(BM_ReclassificacaoDialogo)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(3);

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
    const size_t comandos = benchComandos.size();
    bench::ImprimeCache(db::Data_Base());
    benchDialogo->Free();
    benchDetalhe->Free();
    benchLista->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchNua.reset();
    benchHost.reset();
    benchBase.reset();

    const auto bare = reporter.times.find("BM_ReclassificacaoLibpq/nu");
    const auto preparada = reporter.times.find("BM_ReclassificacaoLibpq/preparado");
    const auto dialogo = reporter.times.find("BM_ReclassificacaoDialogo");
    if (bare == reporter.times.end() || preparada == reporter.times.end() || dialogo == reporter.times.end())
        return seam.messages.empty() ? 0 : 1;
    const std::string estrada = "reclassification of " + std::to_string(benchPesagens) + " weighings, " +
                                std::to_string(comandos) + " statements, through the dialog";
    const bool dentro = bench::ImprimeBases(estrada.c_str(), dialogo->second, bare->second, preparada->second, 1.5);
    return seam.messages.empty() && dentro ? 0 : 2;
}
