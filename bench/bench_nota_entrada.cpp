// The incoming invoice list on 10,000 service invoices of one company: the list's
// statement as the search runs it ("Serviço" mode) read through the data layer, every
// value of every row as the grid reads them, beside the same statement and values
// through bare libpq with its own conversions, on the same connection in the same run
// (the layer must stay at or below 1.3 times libpq, by the medians of interleaved
// repetitions); and the time to first screen: the list created and shown (rights,
// parameters, companies, the search) and laid out on the offscreen platform.
//
// The plant is the demo plant cloned from the test template (scripts/build-test-
// templates.sh, or any DATABASE test run, builds it), with 10,000 copies of the demo's
// service invoice 90001 for company 1 made with generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_nota_entrada

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NotaEntrada.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchNotas = 10000;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_mat.nota_entrada
SELECT r.*
  FROM orbex_mat.nota_entrada n CROSS JOIN generate_series(1, %1) g,
       LATERAL jsonb_populate_record(NULL::orbex_mat.nota_entrada, to_jsonb(n)
         || jsonb_build_object('sequencial_nota_entrada', 1000000 + g, 'nota_entrada', 100000 + g,
                               'senha', 1000000 + g,
                               'data_emissao', n.data_emissao - ((g % 365) * INTERVAL '1 day'),
                               'data_entrada', n.data_entrada - ((g % 365) * INTERVAL '1 day'))) r
 WHERE n.sequencial_nota_entrada = 90001
 ORDER BY g;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
QStringList benchSql;
QVariant benchEmpresa;

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchNotas));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    // The statement and company of the opening's search, as the list leaves them.
    auto* lista = ui::Create<TF_NotaEntrada>(nullptr);
    lista->Show();
    benchSql = lista->MainTable.SQL;
    benchEmpresa = lista->MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    lista->Free();
    ui::ProcessMessages();
}

// Created, shown (its showing runs the search) and laid out: what the user waits for.
void BM_PrimeiraTela(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) {
        auto* lista = ui::Create<TF_NotaEntrada>(nullptr);
        lista->Show();
        ui::ProcessMessages();
        state.PauseTiming();
        linhas = lista->MainTable.RecordCount();
        lista->Free();
        ui::ProcessMessages();
        state.ResumeTiming();
    }
    state.counters["linhas"] = linhas;
}

// The list's statement through the data layer, every value read as the grid reads it.
void BM_ListaCamada(benchmark::State& state) {
    db::Query consulta(db::Data_Base());
    consulta.SQL = benchSql;
    consulta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(benchEmpresa);
    int linhas = 0;
    for (auto _ : state) {
        consulta.Open();
        linhas = consulta.RecordCount();
        for (int linha = 0; linha < linhas; ++linha)
            for (int campo = 0; campo < consulta.FieldCount(); ++campo)
                benchmark::DoNotOptimize(consulta.RowValue(linha, campo));
        consulta.Close();
    }
    state.counters["linhas"] = linhas;
}

int benchDigitos(const char* s, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// The same statement bare: one parameter, every value converted by its column's type
// into the same values the layer gives.
QVariant benchValor(const char* s, int n, Oid tipo) {
    switch (tipo) {
    case 20:
    case 21:
    case 23: {
        qint64 v = 0;
        std::from_chars(s, s + n, v);
        return v;
    }
    case 700:
    case 701:
    case 1700: {
        double v = 0;
        std::from_chars(s, s + n, v);
        return v;
    }
    case 1082:
        return QDate(benchDigitos(s, 4), benchDigitos(s + 5, 2), benchDigitos(s + 8, 2));
    case 1114:
        return QDateTime(QDate(benchDigitos(s, 4), benchDigitos(s + 5, 2), benchDigitos(s + 8, 2)),
                         QTime(benchDigitos(s + 11, 2), benchDigitos(s + 14, 2), benchDigitos(s + 17, 2)));
    default:
        return QString::fromUtf8(s, n);
    }
}

void BM_ListaLibpq(benchmark::State& state) {
    const QByteArray texto = benchSql.join(QLatin1Char('\n')).replace(QStringLiteral(":CODIGO_EMPRESA"), QStringLiteral("$1")).toUtf8();
    const QByteArray empresa = benchEmpresa.toString().toUtf8();
    const char* valores[] = {empresa.constData()};
    int linhas = 0;
    for (auto _ : state) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexecParams(benchHost.get(), texto.constData(), 1, nullptr, valores, nullptr, nullptr, 0), &PQclear);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQerrorMessage(benchHost.get()));
            return;
        }
        linhas = PQntuples(r.get());
        const int colunas = PQnfields(r.get());
        std::vector<Oid> tipos(static_cast<size_t>(colunas));
        for (int c = 0; c < colunas; ++c) tipos[static_cast<size_t>(c)] = PQftype(r.get(), c);
        for (int linha = 0; linha < linhas; ++linha)
            for (int c = 0; c < colunas; ++c)
                benchmark::DoNotOptimize(PQgetisnull(r.get(), linha, c)
                                             ? QVariant()
                                             : benchValor(PQgetvalue(r.get(), linha, c), PQgetlength(r.get(), linha, c),
                                                          tipos[static_cast<size_t>(c)]));
    }
    state.counters["linhas"] = linhas;
}

BENCHMARK(BM_PrimeiraTela)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ListaLibpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(3);
BENCHMARK(BM_ListaCamada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(3);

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
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto tela = reporter.times.find("BM_PrimeiraTela");
    const auto bare = reporter.times.find("BM_ListaLibpq");
    const auto camada = reporter.times.find("BM_ListaCamada");
    if (tela != reporter.times.end()) std::printf("\nfirst screen of the list: %.1f ms\n", tela->second);
    if (bare == reporter.times.end() || camada == reporter.times.end()) return seam.messages.empty() ? 0 : 1;
    const double razao = camada->second / bare->second;
    std::printf("list statement: bare libpq %.1f ms, data layer %.1f ms: ratio %.2f (limit 1.30)\n", bare->second,
                camada->second, razao);
    return seam.messages.empty() && razao <= 1.3 ? 0 : 2;
}
