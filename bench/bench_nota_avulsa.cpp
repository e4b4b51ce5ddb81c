// The manual outgoing invoice list on 20,000 invoices of one company spread over a
// year (every status): the list opened as its showing opens it (the six legends, the
// company's sales parameters, the companies, the default period of 30 days, the rights,
// the status filter under key 0 of ORBEX.CLAUSULA_IN and the list statement), its grid
// painted and every value of every row read; beside the bare list statement (with the
// filter rows it reads, which belong to the session) replayed through libpq on the same
// connection in the same run, plainly and prepared. The list must stay at or below 1.3
// times the prepared statement, by the median ratio of the opening and the prepared
// statement timed in pairs (the medians of interleaved repetitions printed beside).
//
// The plant is the demo plant cloned from the test template, with 20,000 copies of a
// manual invoice made with generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_nota_avulsa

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
#include "src/frame/U_Biblioteca.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchNotas = 20000;

// Over 365 days, a sixth of each status: open, divergent (a divergence row), in
// emission, issued (with an NF-e of the plant), cancelled, denied; four categories.
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,
                                   forma_emissao, emitente, modelo_documento, usuario_criacao, data_criacao)
SELECT 3000000 + g, 1, 3000000 + g, '1', 'NFe', 'A', 1, 0, '55', 'OPERADOR', localtimestamp(0) - (g % 365) * INTERVAL '1 day'
  FROM generate_series(1, %1) g WHERE g % 6 = 3;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, id_nota_fiscal, observacoes_corpo, peso_liquido, peso_bruto)
SELECT 3000000 + g, 1, 3000000 + g, 'NFe', '1', 'M',
       CASE g % 6 WHEN 2 THEN 'G' WHEN 3 THEN 'I' WHEN 4 THEN 'C' WHEN 5 THEN 'R' END,
       current_date - (g % 365), current_date - (g % 365), 27401, 996101 + g % 4, 1, 100 + g % 900, 100 + g % 900,
       'C', 1, 0, CASE WHEN g % 6 = 3 THEN 3000000 + g END, 'Nota de carga ' || g, 480, 500
  FROM generate_series(1, %1) g;
INSERT INTO orbex_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao, data_divergencia)
SELECT 3000000 + g, 3000000 + g, 'Total difere dos itens', current_date FROM generate_series(1, %1) g WHERE g % 6 = 1;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_Nota_Avulsa* benchLista = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;
std::vector<db::Database::SentStatement> benchLista_;  // the list statement and its filter rows
bench::PreparadosNus benchPreparados;

// The list opened as its showing opens it, painted, every value of every row read.
int benchAbre(TF_Nota_Avulsa& lista) {
    lista.Q_Nota_Saida.Close();
    lista.FormShow(&lista);
    ui::ProcessMessages();
    db::Query& q = lista.Q_Nota_Saida;
    for (int linha = 0; linha < q.RecordCount(); ++linha)
        for (int campo = 0; campo < q.FieldCount(); ++campo) benchmark::DoNotOptimize(q.RowValue(linha, campo));
    return q.RecordCount();
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchNotas));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchLista = ui::Create<TF_Nota_Avulsa>(nullptr);
    benchLista->Show();

    // What one opening sends; the list statement and the filter rows it reads are the
    // baseline.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    const int linhas = benchAbre(*benchLista);
    db::Data_Base().OnStatementSent = nullptr;
    for (const db::Database::SentStatement& s : benchEnviadas)
        if (s.sql.contains("CLAUSULA_IN") || s.sql.contains("clausula_in") || s.sql.contains("PRG# 4486*/ * FROM ("))
            benchLista_.push_back(s);
    if (linhas < 500 || linhas > 2500) {
        std::fprintf(stderr, "bench_nota_avulsa: the default period lists %d invoices\n", linhas);
        std::exit(1);
    }
}

void BM_ListaAberta(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchAbre(*benchLista);
    state.counters["linhas"] = linhas;
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_ListaNua(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchLista_); }

void BM_ListaNuaPreparada(benchmark::State& state) {
    QByteArray erro;
    for (auto _ : state) {
        if (!bench::RepeteComandosNus(benchHost.get(), benchLista_, erro, &benchPreparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(benchLista_.size());
}

BENCHMARK(BM_ListaNua)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ListaNuaPreparada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ListaAberta)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    // Nothing is waited for: a message would be a failure of the run, answered and shown.
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The pairs, when the road and its floor both ran above.
    bench::Pares pares;
    if (reporter.times.count("BM_ListaAberta") && reporter.times.count("BM_ListaNuaPreparada"))
        pares = bench::MedeParesNus(51, [] { benchAbre(*benchLista); }, benchHost.get(), benchLista_, &benchPreparados);
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    bench::ImprimeCache(db::Data_Base());
    const int linhas = benchLista->Q_Nota_Saida.RecordCount();
    benchLista->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto nua = reporter.times.find("BM_ListaNua");
    const auto preparada = reporter.times.find("BM_ListaNuaPreparada");
    const auto lista = reporter.times.find("BM_ListaAberta");
    if (nua == reporter.times.end() || preparada == reporter.times.end() || lista == reporter.times.end())
        return seam.messages.empty() ? 0 : 1;
    std::printf("\nthe manual invoice list on %d invoices of a year, %d in the default period; %zu statements an opening\n",
                benchNotas, linhas, benchEnviadas.size());
    bench::ImprimeBases("opening the list", lista->second, nua->second, preparada->second, 1.3);
    const bool dentro = bench::ImprimePares("opening the list", pares, 1.3);
    return seam.messages.empty() && dentro ? 0 : 2;
}
