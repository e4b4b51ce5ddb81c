// The invoices of one shipping list of 500 invoices (a packing company's list, every
// situation, two items and a tax line each, half of them with a receivable title): the
// list and its totals as every reopening of the list reads them (Ativa_Query with the
// list statement and its total, then CalculaPeso with the net weight, the current row's
// button rules), painted and every value of every row read; beside the bare list, total
// and weight statements replayed through libpq on the same connection in the same run,
// plainly and prepared. The list must stay at or below 1.3 times the prepared
// statements, by the medians of interleaved repetitions.
//
// The plant is the demo plant cloned from the test template, with the 500 invoices of
// shipping list 3100000 of the packing company 9970 made with generate_series. Run it
// by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_nota_faturada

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
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_nota_faturada.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchNotas = 500;
constexpr double benchRomaneio = 3100000;

// A quarter of each situation; the invoice's order, two items and an ICMS line; a title
// for every second invoice.
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (3100000, 9970, current_date);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
       codigo_cliente, sequencial_romaneio, id_especie_cobranca)
SELECT 3100000 + g, 3100000 + g, 9970, current_date, 997001, 997001 + g % 2, 3100000, 997001 + g % 2
  FROM generate_series(1, %1) g;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido,
       total_produtos, valor_total, tipo_frete, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes)
SELECT 3100000 + g, 9970, 50000 + g, 'NF', '97', 'R', CASE g % 4 WHEN 0 THEN 'G' WHEN 1 THEN 'I' WHEN 2 THEN 'C' ELSE 'R' END,
       current_date, current_date, 997001 + g % 2, 3100000 + g, 3100000, 997001, 100 + g % 900, 100 + g % 900, 'C', 480, 500,
       20, 'CARNE BOVINA'
  FROM generate_series(1, %1) g;
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
       codigo_natureza_operacao)
SELECT 3100000 + 2 * g + i, 3100000 + g, 26501, 10, 240, 5101 FROM generate_series(1, %1) g CROSS JOIN generate_series(0, 1) i;
INSERT INTO orbex_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_natureza_operacao,
       base_calculo, aliquota)
SELECT 3100000 + g, 3100000 + g, 1, 5101, 100, 12 FROM generate_series(1, %1) g;
INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor)
SELECT 3100000 + g, 9970, (50000 + g) || '-1', 100 FROM generate_series(1, %1) g WHERE g % 2 = 0;
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
       sequencial_pedido, sequencial_nota_saida)
SELECT 3100000 + g, 3100000 + g, 3100000 + g, 3100000 + g FROM generate_series(1, %1) g WHERE g % 2 = 0;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_Nota_Faturada* benchLista = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;
std::vector<db::Database::SentStatement> benchNus;  // the list, total and weight statements
bench::PreparadosNus benchPreparados;

// The list and its totals read again, painted, every value of every row read.
int benchAbre(TF_Nota_Faturada& lista) {
    lista.Ativa_Query(benchRomaneio);
    lista.CalculaPeso();
    ui::ProcessMessages();
    db::Query& q = lista.Q_Nota_Fiscal;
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
    if (!RomaneioCorrente.Carrega(db::Data_Base(), benchRomaneio)) {
        std::fprintf(stderr, "bench_nota_faturada: no shipping list\n");
        std::exit(1);
    }
    benchLista = ui::Create<TF_Nota_Faturada>(nullptr);
    benchLista->Show();

    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    const int linhas = benchAbre(*benchLista);
    db::Data_Base().OnStatementSent = nullptr;
    for (const db::Database::SentStatement& s : benchEnviadas)
        if (s.sql.contains("PRG# 4492*/ X.*") || s.sql.contains("SUM(VALOR_TOTAL) TOTAL") || s.sql.contains("NVL(SUM(I.PESO), 0)"))
            benchNus.push_back(s);
    if (linhas != benchNotas || benchNus.size() != 3) {
        std::fprintf(stderr, "bench_nota_faturada: %d invoices listed, %zu baseline statements\n", linhas, benchNus.size());
        std::exit(1);
    }
}

void BM_ListaETotais(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchAbre(*benchLista);
    state.counters["linhas"] = linhas;
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_ComandosNus(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchNus); }

void BM_ComandosNusPreparados(benchmark::State& state) {
    QByteArray erro;
    for (auto _ : state) {
        if (!bench::RepeteComandosNus(benchHost.get(), benchNus, erro, &benchPreparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(benchNus.size());
}

BENCHMARK(BM_ComandosNus)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ComandosNusPreparados)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ListaETotais)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);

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
    bench::ImprimeCache(db::Data_Base());
    benchLista->Free();
    RomaneioCorrente.Limpa();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto nus = reporter.times.find("BM_ComandosNus");
    const auto preparados = reporter.times.find("BM_ComandosNusPreparados");
    const auto lista = reporter.times.find("BM_ListaETotais");
    if (nus == reporter.times.end() || preparados == reporter.times.end() || lista == reporter.times.end())
        return seam.messages.empty() ? 0 : 1;
    std::printf("\nthe invoices of a shipping list of %d invoices; %zu statements a reopening\n", benchNotas,
                benchEnviadas.size());
    const bool dentro = bench::ImprimeBases("the list and its totals", lista->second, nus->second, preparados->second, 1.3);
    return seam.messages.empty() && dentro ? 0 : 2;
}
