// One payable title of a table of 100,000 titles opened through the opening protocol
// as the incoming invoice detail opens it: the hidden list's companies and its title
// query on the key (the rules before the open: the server's date, the user's right to
// see every title, the optional sections), every value of the row read; beside the
// same title statement, as the protocol leaves it, with its derived columns, run bare
// through libpq on the same connection in the same run (the protocol must stay at or
// below 1.3 times the bare statement, by the medians of interleaved repetitions). The
// list's creation with its record editor is measured apart: it is paid once per use.
//
// The plant is the demo plant cloned from the test template, with 100,000 copies of
// the demo's title 95001 made with generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_titulo_pagar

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
#include <QRegularExpression>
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
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchTitulos = 100000;
constexpr qint64 benchChave = 1050000;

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
QString benchSql;
QStringList benchNomes;
QList<QByteArray> benchValores;

// Steps 2 and 3 of the protocol for an existing title, and the row read as the editor reads it.
int benchAbre(TF_Titulo_Pagar& lista) {
    lista.Q_Empresa.Close();
    lista.Q_Empresa.Open();
    db::Query& q = lista.Q_TituloPagar;
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(benchChave);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q.Open();
    for (int campo = 0; campo < q.FieldCount(); ++campo) benchmark::DoNotOptimize(q.Fields(campo).Value());
    return q.RecordCount();
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchTitulos));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    // The title statement as the protocol's open leaves it, its parameters in order.
    benchLista = ui::Create<TF_Titulo_Pagar>(nullptr);
    if (benchAbre(*benchLista) != 1) {
        std::fprintf(stderr, "bench_titulo_pagar: the title was not found\n");
        std::exit(1);
    }
    db::Query& q = benchLista->Q_TituloPagar;
    benchSql = q.SQLText();
    const QStringList nomes{QStringLiteral("HOJE"),   QStringLiteral("USUARIO"),   QStringLiteral("CHAVE"),
                            QStringLiteral("EMPRESA"), QStringLiteral("ABERTO"),   QStringLiteral("LIQUIDADO"),
                            QStringLiteral("VENCIDO"), QStringLiteral("RETORNO_PAGFOR")};
    for (int i = 0; i < nomes.size(); ++i) {
        benchSql.replace(QRegularExpression(QStringLiteral("(?<!:):%1\\b").arg(nomes[i])), QStringLiteral("$%1").arg(i + 1));
        const QVariant v = q.ParamByName(nomes[i]).Value();
        benchValores << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString()).toUtf8();
    }
}

void BM_ProtocoloCamada(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchAbre(*benchLista);
    state.counters["linhas"] = linhas;
}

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
    default:
        return QString::fromUtf8(s, n);
    }
}

bench::PreparadosNus benchPreparados;

// Plainly (nu) or prepared (preparado).
void BM_TituloLibpq(benchmark::State& state, bench::PreparadosNus* preparados) {
    const QByteArray texto = benchSql.toUtf8();
    std::vector<const char*> valores;
    for (const QByteArray& v : benchValores) valores.push_back(v.constData());
    // The types the data layer binds: a date, texts and integers.
    const Oid tipos[] = {1082, 25, 20, 20, 25, 25, 25, 20};
    int linhas = 0;
    for (auto _ : state) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            bench::ExecutaNu(benchHost.get(), preparados, texto, static_cast<int>(valores.size()), tipos, valores.data(),
                             nullptr, nullptr),
            &PQclear);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQerrorMessage(benchHost.get()));
            return;
        }
        linhas = PQntuples(r.get());
        for (int linha = 0; linha < linhas; ++linha)
            for (int c = 0; c < PQnfields(r.get()); ++c)
                benchmark::DoNotOptimize(PQgetisnull(r.get(), linha, c)
                                             ? QVariant()
                                             : benchValor(PQgetvalue(r.get(), linha, c), PQgetlength(r.get(), linha, c),
                                                          PQftype(r.get(), c)));
    }
    state.counters["linhas"] = linhas;
}

// The list and its record editor created and released: once per use of the protocol.
void BM_CriacaoLista(benchmark::State& state) {
    for (auto _ : state) {
        auto* lista = ui::Create<TF_Titulo_Pagar>(nullptr);
        lista->Free();
    }
}

BENCHMARK(BM_CriacaoLista)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_TituloLibpq, nu, nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(20);
BENCHMARK_CAPTURE(BM_TituloLibpq, preparado, &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(20);
BENCHMARK(BM_ProtocoloCamada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(20);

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
    bench::ImprimeCache(db::Data_Base());
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto criacao = reporter.times.find("BM_CriacaoLista");
    const auto bare = reporter.times.find("BM_TituloLibpq/nu");
    const auto preparada = reporter.times.find("BM_TituloLibpq/preparado");
    const auto camada = reporter.times.find("BM_ProtocoloCamada");
    if (criacao != reporter.times.end()) std::printf("\nlist and editor created and released: %.2f ms\n", criacao->second);
    if (bare == reporter.times.end() || preparada == reporter.times.end() || camada == reporter.times.end())
        return seam.messages.empty() ? 0 : 1;
    const std::string estrada = "one title of " + std::to_string(benchTitulos) + " through the protocol";
    const bool dentro = bench::ImprimeBases(estrada.c_str(), camada->second, bare->second, preparada->second, 1.3);
    return seam.messages.empty() && dentro ? 0 : 2;
}
