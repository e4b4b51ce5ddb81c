// The settlement report of one order with 20 slaughter lots of 300 carcass weighings
// each (price rows made from the weighings by the database): PreparaRelatorio in
// layout A and in layout B, beside the same statements with the same values replayed
// bare through libpq in the same run. The form must stay at or below 1.2 times the
// bare statements, by the medians of interleaved repetitions. The pages per second of
// each layout's PDF (prepared and written) are printed beside.
//
// The plant is the demo plant cloned from the test template; the order is a copy of
// demo order 24561. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_relatorio_acerto

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchLotes = 20;
constexpr int benchPesagens = 300;
constexpr qint64 benchOrdem = 900001;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
SELECT set_config('orbex_pec.g_gerar_registros', '1', false);
CREATE TEMP TABLE b_ordem AS SELECT * FROM orbex_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 24561;
UPDATE b_ordem SET id_ordem_compra_gado = %1;
INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM b_ordem;
INSERT INTO orbex_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade,
  peso_medio, valor_arroba, forma_pagamento, situacao)
VALUES (%1, %1, 1, 6000, 18, 300, 'VI', 'O');
INSERT INTO orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data)
SELECT %1 + n, %1, n, n, current_date FROM generate_series(1, %2) n;
INSERT INTO orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
  id_qualidade_carcaca, carcaca1, peso1, peso2, modificado)
SELECT %1 * 1000 + l * %3 + n, %1 + l, 1, (ARRAY[51, 52, 54, 55])[1 + n % 4], (ARRAY[24, 25, 22])[1 + n % 3], n,
       100 + (n * 7) % 80, 100 + (n * 13) % 70, 1
  FROM generate_series(1, %2) l CROSS JOIN generate_series(1, %3) n;
UPDATE orbex_pec.lote_abate_preco SET valor_unitario = 300, quantidade_acerto = quantidade
 WHERE id_lote_abate IN (SELECT id_lote_abate FROM orbex_pec.lote_abate WHERE id_ordem_compra_gado = %1);
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
PgConn benchNua{nullptr, &PQfinish};
TF_OrdemCompraDetalheRelAdiantamento* benchForm = nullptr;
std::vector<db::Database::SentStatement> benchComandos[2];  // layout A, layout B
int benchPaginas[2] = {0, 0};
double benchPaginasPorSegundo[2] = {0, 0};

void benchLeiaute(const char* leiaute) {
    benchBase->exec(QStringLiteral("update orbex_pec.parametros set layout_acerto = '%1' where codigo_empresa = 1")
                        .arg(QLatin1String(leiaute)));
}

// The report of the whole order, every value of its rows read.
void benchPrepara(int leiaute) {
    benchForm->PreparaRelatorio(benchOrdem, 0, 0, 0, 0, 0);
    db::Query& q = leiaute == 0 ? benchForm->Q_RelatorioA : benchForm->Q_RelatorioB;
    for (q.First(); !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldCount(); ++i) benchmark::DoNotOptimize(q.Fields(i).Value());
}

void benchPlantaEConexoes() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchOrdem).arg(benchLotes).arg(benchPesagens));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchSessao = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    benchSessao->Params = benchBase->connectionParams();
    benchSessao->Open();
    for (const char* sql : {"SET ROLE orbex_user", "call orbex.set_nls_parameters()", "call orbex.pkg_orbex__set_empresa(1)"}) {
        db::Query q(*benchSessao);
        q.SQL = {QString::fromLatin1(sql)};
        q.ExecSQL();
    }
    benchNua = testsupport::conectaComoHost(*benchBase);

    benchForm = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(nullptr);
    benchForm->v_aliquota_funrural = 1.5;
    QTemporaryDir pasta;
    const char* leiautes[] = {"A", "B"};
    for (int l = 0; l < 2; ++l) {
        benchLeiaute(leiautes[l]);
        benchPrepara(l);  // warm
        benchSessao->OnStatementSent = [l](const db::Database::SentStatement& s) { benchComandos[l].push_back(s); };
        benchPrepara(l);
        benchSessao->OnStatementSent = nullptr;
        // The pages of the PDF, prepared and written.
        const auto inicio = std::chrono::steady_clock::now();
        const report::PreparedReport paginas =
            report::prepareReport(l == 0 ? benchForm->ppRelatorioA : benchForm->ppRelatorioB);
        report::exportPdf(paginas, pasta.filePath(QStringLiteral("acerto.pdf")));
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        benchPaginas[l] = paginas.pageCount();
        benchPaginasPorSegundo[l] = paginas.pageCount() / segundos;
    }
}

template <int Leiaute>
void BM_RelatorioCamada(benchmark::State& state) {
    benchLeiaute(Leiaute == 0 ? "A" : "B");
    for (auto _ : state) benchPrepara(Leiaute);
}

template <int Leiaute>
void BM_RelatorioLibpq(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray erro;
        if (!bench::RepeteComandosNus(benchNua.get(), benchComandos[Leiaute], erro)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
}

BENCHMARK(BM_RelatorioLibpq<0>)->Name("BM_LeiauteALibpq")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_RelatorioCamada<0>)->Name("BM_LeiauteACamada")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_RelatorioLibpq<1>)->Name("BM_LeiauteBLibpq")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_RelatorioCamada<1>)->Name("BM_LeiauteBCamada")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPlantaEConexoes();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    benchForm->Free();
    benchSessao.reset();
    benchNua.reset();
    benchBase.reset();

    bool dentro = seam.messages.empty();
    const char* nomes[] = {"A", "B"};
    for (int l = 0; l < 2; ++l) {
        const auto nua = reporter.times.find(std::string("BM_Leiaute") + nomes[l] + "Libpq");
        const auto camada = reporter.times.find(std::string("BM_Leiaute") + nomes[l] + "Camada");
        if (nua == reporter.times.end() || camada == reporter.times.end()) continue;
        const double razao = camada->second / nua->second;
        std::printf("layout %s of %d lots x %d weighings, %zu statements: bare %.2f ms, through the form %.2f ms: ratio %.2f "
                    "(limit 1.20); PDF of %d pages at %.1f pages/s\n",
                    nomes[l], benchLotes, benchPesagens, benchComandos[l].size(), nua->second, camada->second, razao,
                    benchPaginas[l], benchPaginasPorSegundo[l]);
        dentro = dentro && razao <= 1.2;
    }
    return dentro ? 0 : 2;
}
