// The freight-bill list on 10,000 bills of one company spread over a year (pending,
// issued and cancelled): the list opened as a caller that set its company, period (the
// whole year) and situations opens it (the companies, the rights, the list statement,
// the company's parameters and the button states), its grid painted and every value of
// every row read; beside the bare list statement replayed through libpq on the same
// connection in the same run, plainly and prepared. The list must stay at or below 1.2
// times the prepared statement, by the median ratio of the opening and the prepared
// statement timed in pairs (the medians of interleaved repetitions printed beside).
//
// The plant is the demo plant cloned from the test template, with 10,000 bills made with
// generate_series on the demo's parties, cities and nature of cargo. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_fretes_ctrc

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDate>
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
#include "src/frame/U_ORBEX.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchFretes = 10000;

// Over 365 days: two thirds pending, then issued and cancelled in turn.
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_pec.frete_ctrc (
    id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
    tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, quempaga, tipo_preco, id_entidade_remetente,
    id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, codigo_veiculo, placa, uf_placa, id_natureza_carga,
    qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal, base_calculo, valor_total,
    codigo_natureza_operacao, nota_propria, observacao)
SELECT 4000000 + g, 1, 400000 + g, 'U', current_date - (g % 365), current_date - (g % 365),
       CASE g % 6 WHEN 4 THEN 'I' WHEN 5 THEN 'C' ELSE 'P' END, 0, 'D', 'N', 0, 'P', 'I', g % 2, 1, 101 + g % 3,
       102 + g % 2, 5002704, 5001102, 997451, 'HRT 4B51', 'MS', 997451, 10 + g % 90, 'CAIXAS', 1000 + g % 5000,
       5000 + g % 20000, 1, 1000 + g % 5000, 80 + g % 400, 80 + g % 400, 80 + g % 400, 5353, 1, 'CARGA ' || g
  FROM generate_series(1, %1) g;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_Fretes_CTRC* benchLista = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;
std::vector<db::Database::SentStatement> benchLista_;  // the list statement
bench::PreparadosNus benchPreparados;

// The list opened as its showing opens it for a caller that set company, period and
// situations, painted, every value of every row read.
int benchAbre(TF_Fretes_CTRC& lista) {
    lista.Q_Fretes.Close();
    lista.FormShow(&lista);
    ui::ProcessMessages();
    db::Query& q = lista.Q_Fretes;
    for (int linha = 0; linha < q.RecordCount(); ++linha)
        for (int campo = 0; campo < q.FieldCount(); ++campo) benchmark::DoNotOptimize(q.RowValue(linha, campo));
    return q.RecordCount();
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchFretes));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchLista = ui::Create<TF_Fretes_CTRC>(nullptr);
    benchLista->Show();
    // The caller's company, period and situations: the whole year, every situation.
    const QDate hoje = DataHoraServidor().date();
    benchLista->AdrockDateTimeEdit1->SetDate(hoje.addDays(-365));
    benchLista->cbImpressos->SetChecked(true);
    benchLista->cbCancelados->SetChecked(true);
    benchLista->FiltrarTipo();
    benchLista->editar_frete = 1;

    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    const int linhas = benchAbre(*benchLista);
    db::Data_Base().OnStatementSent = nullptr;
    for (const db::Database::SentStatement& s : benchEnviadas)
        if (s.sql.startsWith("SELECT X.* FROM (")) benchLista_.push_back(s);
    if (linhas < benchFretes || benchLista_.size() != 1) {
        std::fprintf(stderr, "bench_fretes_ctrc: the year lists %d bills in %zu statements\n", linhas, benchLista_.size());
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
        pares = bench::MedeParesNus(21, [] { benchAbre(*benchLista); }, benchHost.get(), benchLista_, &benchPreparados);
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    bench::ImprimeCache(db::Data_Base());
    const int linhas = benchLista->Q_Fretes.RecordCount();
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
    std::printf("\nthe freight-bill list on %d bills of a year, %d listed; %zu statements an opening\n", benchFretes, linhas,
                benchEnviadas.size());
    bench::ImprimeBases("opening the list", lista->second, nua->second, preparada->second, 1.2);
    const bool dentro = bench::ImprimePares("opening the list", pares, 1.2);
    return seam.messages.empty() && dentro ? 0 : 2;
}
