// The incoming-billing main window on a plant of 10,000 released orders, a year of
// slaughters (28 orders a day, today's among them): the time to first screen (the
// window created and shown, its showing's search run for today's slaughters: rights,
// companies, parameters, the list and both totals, the grid laid out on the offscreen
// platform) beside the time of the list's statement alone, with the same text and
// values, on the same session in the same run. Then the same pair for the heaviest
// search the window offers: "Selecionar Data" unticked, every released order listed.
//
// The plant is the demo plant cloned from the test template (scripts/build-test-
// templates.sh, or any DATABASE test run, builds it), with 10,000 copies of one of
// today's printed orders (items, producer invoice, lots, prices, pens, carcass
// weighings, settlement and invoice) made with generate_series, copy g moved (g - 1)
// / 28 days into the past. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_faturamento

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchOrdens = 10000;
// The copied order: printed invoice, one lot of 20 cows, all weighings confirmed.
constexpr int benchModelo = 24550;

// Orders slaughtered on one day of the copied year.
constexpr int benchOrdensPorDia = 28;

// Copies of the model order with new keys: order 2000000 + g; its lots, settlements
// and invoices 20000000 + g * 10 + k (k the row's number among the model's); price
// rows and weighings 2000000000 + g * 100 + k.
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
CREATE TEMP TABLE bench_g AS SELECT g FROM generate_series(1, %1) g;
CREATE TEMP TABLE bench_lote AS
  SELECT id_lote_abate antigo, row_number() OVER (ORDER BY id_lote_abate) k
    FROM orbex_pec.lote_abate WHERE id_ordem_compra_gado = %2;
CREATE TEMP TABLE bench_acerto AS
  SELECT id_acerto antigo, sequencial_nota_entrada nota, row_number() OVER (ORDER BY id_acerto) k
    FROM orbex_pec.acerto WHERE id_ordem_compra_gado = %2;

-- Each copy is the model's row as JSON with its keys replaced, read back as a row;
-- the rows of one order are written together, as the plant writes them.
INSERT INTO orbex_pec.ordem_compra_gado
SELECT r.*
  FROM orbex_pec.ordem_compra_gado c CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.ordem_compra_gado, to_jsonb(c)
         || jsonb_build_object('id_ordem_compra_gado', 2000000 + g)) r
 WHERE c.id_ordem_compra_gado = %2
 ORDER BY g;

INSERT INTO orbex_pec.item_ordem_compra_gado
SELECT r.*
  FROM (SELECT i.*, row_number() OVER (ORDER BY id_item_ordem_compra_gado) k
          FROM orbex_pec.item_ordem_compra_gado i WHERE id_ordem_compra_gado = %2) i CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.item_ordem_compra_gado, to_jsonb(i)
         || jsonb_build_object('id_item_ordem_compra_gado', 20000000 + g * 10 + i.k,
                               'id_ordem_compra_gado', 2000000 + g)) r
 ORDER BY g;

INSERT INTO orbex_pec.nota_fiscal_produtor
SELECT r.*
  FROM (SELECT n.*, row_number() OVER (ORDER BY id_nota_fiscal_produtor) k
          FROM orbex_pec.nota_fiscal_produtor n WHERE id_ordem_compra_gado = %2) n CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.nota_fiscal_produtor, to_jsonb(n)
         || jsonb_build_object('id_nota_fiscal_produtor', 20000000 + g * 10 + n.k,
                               'id_ordem_compra_gado', 2000000 + g, 'id_acerto', NULL)) r
 ORDER BY g;

INSERT INTO orbex_pec.lote_abate
SELECT r.*
  FROM orbex_pec.lote_abate l JOIN bench_lote b ON b.antigo = l.id_lote_abate CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate, to_jsonb(l)
         || jsonb_build_object('id_lote_abate', 20000000 + g * 10 + b.k,
                               'id_ordem_compra_gado', 2000000 + g)) r
 ORDER BY g;

INSERT INTO orbex_pec.lote_abate_curral
SELECT r.*
  FROM orbex_pec.lote_abate_curral c JOIN bench_lote b ON b.antigo = c.id_lote_abate CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate_curral, to_jsonb(c)
         || jsonb_build_object('id_lote_abate_curral', 20000000 + g * 10 + b.k,
                               'id_lote_abate', 20000000 + g * 10 + b.k)) r
 ORDER BY g;

INSERT INTO orbex_pec.lote_abate_preco
SELECT r.*
  FROM (SELECT p.*, b.k lote, row_number() OVER (ORDER BY p.id_lote_abate_preco) k
          FROM orbex_pec.lote_abate_preco p JOIN bench_lote b ON b.antigo = p.id_lote_abate) p CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate_preco, to_jsonb(p)
         || jsonb_build_object('id_lote_abate_preco', 2000000000 + g * 100 + p.k,
                               'id_lote_abate', 20000000 + g * 10 + p.lote)) r
 ORDER BY g;

INSERT INTO orbex_pec.carcaca_pesagem
SELECT r.*
  FROM (SELECT p.*, b.k lote, row_number() OVER (ORDER BY p.id_carcaca_pesagem) k
          FROM orbex_pec.carcaca_pesagem p JOIN bench_lote b ON b.antigo = p.id_lote_abate) p CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.carcaca_pesagem, to_jsonb(p)
         || jsonb_build_object('id_carcaca_pesagem', 2000000000 + g * 100 + p.k,
                               'id_lote_abate', 20000000 + g * 10 + p.lote)) r
 ORDER BY g;

INSERT INTO orbex_mat.nota_entrada
SELECT r.*
  FROM orbex_mat.nota_entrada n JOIN bench_acerto a ON a.nota = n.sequencial_nota_entrada CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_mat.nota_entrada, to_jsonb(n)
         || jsonb_build_object('sequencial_nota_entrada', 20000000 + g * 10 + a.k,
                               'nota_entrada', 20000000 + g * 10 + a.k,
                               'id_ordem_compra_gado', 2000000 + g)) r
 ORDER BY g;

INSERT INTO orbex_pec.acerto
SELECT r.*
  FROM orbex_pec.acerto c JOIN bench_acerto a ON a.antigo = c.id_acerto CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.acerto, to_jsonb(c)
         || jsonb_build_object('id_acerto', 20000000 + g * 10 + a.k, 'id_ordem_compra_gado', 2000000 + g,
                               'sequencial_nota_entrada', 20000000 + g * 10 + a.k)) r
 ORDER BY g;

INSERT INTO orbex_pec.acerto_lote
SELECT r.*
  FROM orbex_pec.acerto_lote l
  JOIN bench_acerto a ON a.antigo = l.id_acerto
  JOIN bench_lote b ON b.antigo = l.id_lote_abate CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.acerto_lote, to_jsonb(l)
         || jsonb_build_object('id_acerto_lote', 20000000 + g * 10 + b.k, 'id_acerto', 20000000 + g * 10 + a.k,
                               'id_lote_abate', 20000000 + g * 10 + b.k)) r
 ORDER BY g;

-- A year of slaughters: every date of the order moves back with its copy.
UPDATE orbex_pec.ordem_compra_gado
   SET data_compra = data_compra - d, data_emissao = data_emissao - d, data_embarque = data_embarque - d,
       data_abate = data_abate - d, data_fechamento = data_fechamento - d,
       data_aprovacao = data_aprovacao - d, data_liberacao_fat = data_liberacao_fat - d
  FROM (SELECT g, ((g - 1) / %3) * INTERVAL '1 day' d FROM bench_g) s
 WHERE id_ordem_compra_gado = 2000000 + s.g;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
int benchLinhas = 0;

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchOrdens).arg(benchModelo).arg(benchOrdensPorDia));
    // As the server's own maintenance leaves a table some time after a load.
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
}

// Created, shown (its showing runs the search) and laid out: what the user waits for.
void BM_PrimeiraTela(benchmark::State& state) {
    for (auto _ : state) {
        auto* janela = ui::Create<TF_FaturamentoEntrada>(nullptr);
        janela->Show();
        ui::ProcessMessages();
        state.PauseTiming();
        benchLinhas = janela->MainTable.RecordCount();
        janela->Free();
        ui::ProcessMessages();
        state.ResumeTiming();
    }
    state.counters["linhas"] = benchLinhas;
}

// The list's statement as the window's last search left it (text and values).
std::unique_ptr<db::Query> benchCopiaLista(TF_FaturamentoEntrada& janela) {
    auto consulta = std::make_unique<db::Query>(db::Data_Base());
    consulta->SQL = janela.MainTable.SQL;
    db::Params& origem = janela.MainTable.GetParams();
    for (int i = 0; i < origem.Count(); ++i) {
        db::Param& destino = consulta->ParamByName(origem.Items(i).Name());
        destino.DataType = origem.Items(i).DataType;
        destino.SetValue(origem.Items(i).Value());
    }
    return consulta;
}

// Every value of every row read as the grid reads them; the number of rows.
int benchLeTudo(db::Query& consulta) {
    consulta.Open();
    const int linhas = consulta.RecordCount();
    for (int linha = 0; linha < linhas; ++linha)
        for (int campo = 0; campo < consulta.FieldCount(); ++campo)
            benchmark::DoNotOptimize(consulta.RowValue(linha, campo));
    consulta.Close();
    return linhas;
}

// The search panel with "Selecionar Data" unticked: every released order.
void benchSemData(TF_FaturamentoEntrada& janela) {
    janela.Pesquisa()->CheckBox7->SetChecked(false);
    janela.Pesquisa()->SpeedButton1->Click();
}

// The list's statement alone, as the opening's search leaves it.
void BM_ConsultaLista(benchmark::State& state) {
    auto* janela = ui::Create<TF_FaturamentoEntrada>(nullptr);
    janela->Show();
    auto consulta = benchCopiaLista(*janela);
    janela->Free();
    ui::ProcessMessages();
    int linhas = 0;
    for (auto _ : state) linhas = benchLeTudo(*consulta);
    state.counters["linhas"] = linhas;
}

// The search over every released order: the list and both totals, the grid refreshed.
void BM_PesquisaTodas(benchmark::State& state) {
    auto* janela = ui::Create<TF_FaturamentoEntrada>(nullptr);
    janela->Show();
    ui::ProcessMessages();
    for (auto _ : state) {
        benchSemData(*janela);
        ui::ProcessMessages();
    }
    state.counters["linhas"] = janela->MainTable.RecordCount();
    janela->Free();
    ui::ProcessMessages();
}

// The list's statement alone, as that search leaves it.
void BM_ConsultaListaTodas(benchmark::State& state) {
    auto* janela = ui::Create<TF_FaturamentoEntrada>(nullptr);
    janela->Show();
    benchSemData(*janela);
    auto consulta = benchCopiaLista(*janela);
    janela->Free();
    ui::ProcessMessages();
    int linhas = 0;
    for (auto _ : state) linhas = benchLeTudo(*consulta);
    state.counters["linhas"] = linhas;
}

// For scale on the machine at hand: every column of the 10,000 copied orders, straight
// from their table, read the same way.
void BM_LeituraOrdens(benchmark::State& state) {
    db::Query consulta(db::Data_Base());
    consulta.SQL = {QStringLiteral("select * from orbex_pec.ordem_compra_gado where id_ordem_compra_gado > 2000000")};
    int linhas = 0;
    for (auto _ : state) linhas = benchLeTudo(consulta);
    state.counters["linhas"] = linhas;
}

BENCHMARK(BM_PrimeiraTela)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConsultaLista)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PesquisaTodas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConsultaListaTodas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LeituraOrdens)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    // Nothing is waited for: a message would be a failure of the run, answered and shown.
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    benchPrepara();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();
    return seam.messages.empty() ? 0 : 1;
}
