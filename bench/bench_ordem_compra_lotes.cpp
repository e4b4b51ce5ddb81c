// The lots tab of one order with 20 slaughter lots of 300 carcass weighings each: the
// lot list opened and every lot focused in the order's editor (each focus reopens the
// lot's advances, price rows, weight totals and lot totals; nothing runs per price
// row), beside the same statements with the same values run bare through libpq on the
// same connection in the same run. The editor must stay at or below 1.3 times the bare
// statements, by the medians of interleaved repetitions.
//
// The plant is the demo plant cloned from the test template; the order is a copy of
// demo order 24561 whose weighings the database turns into price rows, as while an
// editor is open. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_ordem_compra_lotes

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QRegularExpression>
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
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_OrdemCompra* benchLista = nullptr;
TF_OrdemCompraDetalhe* benchDetalhe = nullptr;

// One statement as the editor sent it: the text with $n and the values as text.
struct Comando {
    QByteArray sql;
    std::vector<QByteArray> valores;
};
std::vector<Comando> benchComandos;

Comando benchComando(db::Query& q) {
    Comando c;
    QString sql = q.SQLText();
    db::Params& parametros = q.GetParams();
    for (int i = 0; i < parametros.Count(); ++i) {
        db::Param& p = parametros.Items(i);
        sql.replace(QRegularExpression(QStringLiteral("(?<!:):%1\\b").arg(QRegularExpression::escape(p.Name())),
                                       QRegularExpression::CaseInsensitiveOption),
                    QStringLiteral("$%1").arg(i + 1));
        c.valores.push_back(p.Value().toString().toUtf8());
    }
    c.sql = sql.toUtf8();
    return c;
}

// The tab as the editor shows it: the lots reopened and every lot focused in turn.
int benchAbaLotes(TF_OrdemCompraDetalhe& d) {
    d.Q_LoteAbate.Close();
    d.Q_LoteAbate.Open();
    int linhas = 0;
    for (; !d.Q_LoteAbate.Eof(); d.Q_LoteAbate.Next()) {
        linhas += d.Q_LoteAbatePreco.RecordCount();
        for (int i = 0; i < d.Q_TotalLAPreco.FieldCount(); ++i) benchmark::DoNotOptimize(d.Q_TotalLAPreco.Fields(i).Value());
    }
    return linhas;
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchOrdem).arg(benchLotes).arg(benchPesagens));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    benchLista = ui::Create<TF_OrdemCompra>(nullptr);
    benchLista->Q_Empresa.Open();
    benchLista->Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    benchLista->Q_Parametro_Compra.Open();
    db::Query& q = benchLista->MainTable;
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
    for (const char* zero : {"ID_LINHA_PRODUCAO", "ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                             "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
        q.ParamByName(QString::fromUtf8(zero)).SetAsInteger(0);
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(benchOrdem);
    q.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(QDateTime::currentDateTime());
    q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime::currentDateTime());
    const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i) q.ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1)).SetAsString(QString::fromUtf8(situacoes[i]));
    q.Open();
    if (q.RecordCount() != 1) {
        std::fprintf(stderr, "bench_ordem_compra_lotes: the order was not found\n");
        std::exit(1);
    }
    benchDetalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
    benchDetalhe->MainTable = &benchLista->MainTable;
    benchDetalhe->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    benchDetalhe->Q_Parametros.Open();
    benchDetalhe->Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetAsInteger(benchOrdem);

    // The statements the tab sends, with their values, lot by lot.
    TF_OrdemCompraDetalhe& d = *benchDetalhe;
    d.Q_LoteAbate.Close();
    d.Q_LoteAbate.Open();
    benchComandos.push_back(benchComando(d.Q_LoteAbate));
    benchComandos.push_back(benchComando(d.Q_EspeciePauta));
    benchComandos.push_back(benchComando(d.Q_EspecieNota));
    for (; !d.Q_LoteAbate.Eof(); d.Q_LoteAbate.Next())
        for (db::Query* c : {&d.Q_AdiantamentoAcerto, &d.Q_LoteAbatePreco, &d.Q_TotalLoteAbatePreco, &d.Q_TotalLAPreco})
            benchComandos.push_back(benchComando(*c));
}

void BM_AbaLotesCamada(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchAbaLotes(*benchDetalhe);
    state.counters["linhas_preco"] = linhas;
}

bench::PreparadosNus benchPreparados;

// Plainly (nu) or prepared (preparado).
void BM_AbaLotesLibpq(benchmark::State& state, bench::PreparadosNus* preparados) {
    int linhas = 0;
    for (auto _ : state) {
        linhas = 0;
        for (const Comando& c : benchComandos) {
            std::vector<const char*> valores;
            for (const QByteArray& v : c.valores) valores.push_back(v.constData());
            std::unique_ptr<PGresult, decltype(&PQclear)> r(
                bench::ExecutaNu(benchHost.get(), preparados, c.sql, static_cast<int>(valores.size()), nullptr,
                                 valores.data(), nullptr, nullptr),
                &PQclear);
            if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
                state.SkipWithError(PQerrorMessage(benchHost.get()));
                return;
            }
            linhas += PQntuples(r.get());
            for (int linha = 0; linha < PQntuples(r.get()); ++linha)
                for (int col = 0; col < PQnfields(r.get()); ++col)
                    benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(r.get(), linha, col)));
        }
    }
    state.counters["linhas"] = linhas;
}

BENCHMARK_CAPTURE(BM_AbaLotesLibpq, nu, nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK_CAPTURE(BM_AbaLotesLibpq, preparado, &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_AbaLotesCamada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);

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
    benchDetalhe->Free();
    benchLista->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto bare = reporter.times.find("BM_AbaLotesLibpq/nu");
    const auto preparada = reporter.times.find("BM_AbaLotesLibpq/preparado");
    const auto camada = reporter.times.find("BM_AbaLotesCamada");
    if (bare == reporter.times.end() || preparada == reporter.times.end() || camada == reporter.times.end())
        return seam.messages.empty() ? 0 : 1;
    const std::string estrada = "lots tab of " + std::to_string(benchLotes) + " lots x " + std::to_string(benchPesagens) +
                                " weighings, " + std::to_string(comandos) + " statements, through the editor";
    const bool dentro = bench::ImprimeBases(estrada.c_str(), camada->second, bare->second, preparada->second, 1.3);
    return seam.messages.empty() && dentro ? 0 : 2;
}
