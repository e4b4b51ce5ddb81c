// Reading a listing through the data layer against the same work in bare libpq:
// 100,000 rows of eight columns of mixed types, every value of every row converted
// to the C++ type the screens use. The layer must stay within 1.5 times libpq.
//
// Both read the same temporary table on the same connection (the layer adopts it),
// so the server's work and the transfer are the same on both sides.
// The connection comes from libpq's environment (PGHOST, PGPORT, PGUSER;
// scripts/pg.sh env) and ORBEX_BENCH_DB (default "postgres").

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComparacaoBench.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

PGconn* benchConnection = nullptr;
constexpr int benchRows = 100000;
const char* const benchSelect = "select id, codigo, valor, peso, nome, data, dia, ativo from bench_rows";

void benchPrepare() {
    const char* name = std::getenv("ORBEX_BENCH_DB");
    const std::string conninfo = std::string("dbname=") + (name && *name ? name : "postgres");
    benchConnection = PQconnectdb(conninfo.c_str());
    if (PQstatus(benchConnection) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_data: %s", PQerrorMessage(benchConnection));
        std::exit(1);
    }
    PGresult* result = PQexec(benchConnection,
                              "set client_min_messages = warning;"
                              "create temp table bench_rows as"
                              " select i::int4 id, i::int8 * 7 codigo, round(i * 1.37, 2)::numeric(15,2) valor,"
                              "        i * 0.25::float8 peso, ('Produto ' || i)::varchar(60) nome,"
                              "        (timestamp '2024-01-01' + i * interval '1 minute')::timestamp(0) data,"
                              "        date '2024-01-01' + (i % 365) dia, i % 2 = 0 ativo"
                              "   from generate_series(1, 100000) i;"
                              "analyze bench_rows;");
    if (PQresultStatus(result) != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "bench_data: %s", PQerrorMessage(benchConnection));
        std::exit(1);
    }
    PQclear(result);
}

// The bare side's conversions: straightforward and as cheap as libpq text allows.
qint64 bareInt(const char* s, int n) {
    qint64 v = 0;
    std::from_chars(s, s + n, v);
    return v;
}

double bareDouble(const char* s, int n) {
    double v = 0;
    std::from_chars(s, s + n, v);
    return v;
}

int bareDigits(const char* s, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

QDate bareDate(const char* s) { return QDate(bareDigits(s, 4), bareDigits(s + 5, 2), bareDigits(s + 8, 2)); }

QDateTime bareDateTime(const char* s) {
    return QDateTime(bareDate(s), QTime(bareDigits(s + 11, 2), bareDigits(s + 14, 2), bareDigits(s + 17, 2)), Qt::UTC);
}

struct BenchSums {
    qint64 integers = 0;
    double floats = 0;
    qint64 text = 0;
    qint64 days = 0;
    qint64 flags = 0;
};

void BM_BareLibpq(benchmark::State& state) {
    for (auto _ : state) {
        BenchSums sums;
        PGresult* r = PQexec(benchConnection, benchSelect);
        const int rows = PQntuples(r);
        for (int i = 0; i < rows; ++i) {
            sums.integers += bareInt(PQgetvalue(r, i, 0), PQgetlength(r, i, 0));
            sums.integers += bareInt(PQgetvalue(r, i, 1), PQgetlength(r, i, 1));
            sums.floats += bareDouble(PQgetvalue(r, i, 2), PQgetlength(r, i, 2));
            sums.floats += bareDouble(PQgetvalue(r, i, 3), PQgetlength(r, i, 3));
            sums.text += QString::fromUtf8(PQgetvalue(r, i, 4), PQgetlength(r, i, 4)).size();
            sums.days += bareDateTime(PQgetvalue(r, i, 5)).time().minute();
            sums.days += bareDate(PQgetvalue(r, i, 6)).day();
            sums.flags += PQgetvalue(r, i, 7)[0] == 't' ? 1 : 0;
        }
        PQclear(r);
        benchmark::DoNotOptimize(sums);
        if (rows != benchRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * benchRows);
}

void BM_DataLayer(benchmark::State& state) {
    db::Database database(QStringLiteral("Bench"));
    database.SetHandle(reinterpret_cast<std::intptr_t>(benchConnection));
    db::Query q(database);
    q.SQL = QStringList{QString::fromLatin1(benchSelect)};
    for (auto _ : state) {
        BenchSums sums;
        q.Open();
        db::Field& id = q.FieldByName(QStringLiteral("ID"));
        db::Field& codigo = q.FieldByName(QStringLiteral("CODIGO"));
        db::Field& valor = q.FieldByName(QStringLiteral("VALOR"));
        db::Field& peso = q.FieldByName(QStringLiteral("PESO"));
        db::Field& nome = q.FieldByName(QStringLiteral("NOME"));
        db::Field& data = q.FieldByName(QStringLiteral("DATA"));
        db::Field& dia = q.FieldByName(QStringLiteral("DIA"));
        db::Field& ativo = q.FieldByName(QStringLiteral("ATIVO"));
        int rows = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            sums.integers += id.AsInteger();
            sums.integers += codigo.AsInteger();
            sums.floats += valor.AsFloat();
            sums.floats += peso.AsFloat();
            sums.text += nome.AsString().size();
            sums.days += data.AsDateTime().time().minute();
            sums.days += dia.AsDate().day();
            sums.flags += ativo.AsBoolean() ? 1 : 0;
            ++rows;
        }
        q.Close();
        benchmark::DoNotOptimize(sums);
        if (rows != benchRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * benchRows);
}

// Repetitions in random interleaving, compared by their medians: the server and the
// machine are shared, and a burst of load on one side only would skew a single run.
// The same through QVariant (Value/AsVariant), as a grid's model reads.
void BM_DataLayerVariant(benchmark::State& state) {
    db::Database database(QStringLiteral("Bench"));
    database.SetHandle(reinterpret_cast<std::intptr_t>(benchConnection));
    db::Query q(database);
    q.SQL = QStringList{QString::fromLatin1(benchSelect)};
    for (auto _ : state) {
        BenchSums sums;
        q.Open();
        db::Field* fields[8];
        for (int c = 0; c < 8; ++c) fields[c] = &q.Fields(c);
        int rows = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            sums.integers += fields[0]->AsVariant().toLongLong();
            sums.integers += fields[1]->AsVariant().toLongLong();
            sums.floats += fields[2]->AsVariant().toDouble();
            sums.floats += fields[3]->AsVariant().toDouble();
            sums.text += fields[4]->AsVariant().toString().size();
            sums.days += fields[5]->AsVariant().toDateTime().time().minute();
            sums.days += fields[6]->AsVariant().toDate().day();
            sums.flags += fields[7]->AsVariant().toBool() ? 1 : 0;
            ++rows;
        }
        q.Close();
        benchmark::DoNotOptimize(sums);
        if (rows != benchRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * benchRows);
}

BENCHMARK(BM_BareLibpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->MinTime(0.5);
BENCHMARK(BM_DataLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->MinTime(0.5);
BENCHMARK(BM_DataLayerVariant)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->MinTime(0.5);


}  // namespace

int main(int argc, char** argv) {
    const bench::ArgumentosComparacao argumentos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepare();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PQfinish(benchConnection);
    const auto bare = reporter.times.find("BM_BareLibpq");
    const auto layer = reporter.times.find("BM_DataLayer");
    const auto variant = reporter.times.find("BM_DataLayerVariant");
    if (bare != reporter.times.end() && layer != reporter.times.end()) {
        const double ratio = layer->second / bare->second;
        std::printf("\nper 100,000 rows: bare libpq %.2f ms, data layer (typed getters) %.2f ms: ratio %.2f (limit 1.50)\n",
                    bare->second, layer->second, ratio);
        if (variant != reporter.times.end()) {
            std::printf("                  data layer through QVariant %.2f ms: ratio %.2f\n", variant->second,
                        variant->second / bare->second);
        }
        return ratio <= 1.5 ? 0 : 2;
    }
    return 0;
}
