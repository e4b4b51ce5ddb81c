// A settlement of 50 batches of three species each, built through the settlement
// detail as the user builds it: the billing detail's new settlement, then each batch
// chosen in the batch search, calculated and saved (the invoice written by the first,
// altered by the others, its items and payment lines each time). Timed: adding the last
// batch, and all 50 in turn. Beside them, the very statements those runs sent, replayed
// in the same run over a bare libpq connection to a twin plant and read to the last
// value. It prints the statements per batch, both times and their ratios, and fails
// (exit 1) when either ratio is above 1.3.
//
// The plant is the demo plant cloned from the test template twice (the screens run on
// one, the replay on the other, so that the replayed inserts find their keys free and
// the sequences give the same numbers): copies of demo order 26001 (its farm, owner,
// three payment terms) with 50 released batches each, every batch with BOI, VACA and a
// third species; one producer invoice per order covering all of them. Every order
// settled is a new one, so nothing is undone between repetitions. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_acerto

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDate>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchLotes = 50;
// One order settled unmeasured first, then one per measured repetition.
constexpr int benchMedidas = 5;
constexpr int benchOrdens = benchMedidas + 1;

qint64 benchOrdem(int g) { return 3000000 + g; }
qint64 benchLote(int g, int l) { return 30000000 + g * 100 + l; }

// %1 orders, %2 batches each. Species e (1, 2, 3) of a batch: 2 + e heads of 300 kg
// at 300.00 the arroba (6000.00 a head).
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
CREATE TEMP TABLE bench_g AS SELECT g FROM generate_series(1, %1) g;
CREATE TEMP TABLE bench_l AS SELECT l FROM generate_series(1, %2) l;
CREATE TEMP TABLE bench_e AS SELECT e FROM generate_series(1, 3) e;

INSERT INTO orbex_pec.ordem_compra_gado
SELECT r.* FROM orbex_pec.ordem_compra_gado c CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.ordem_compra_gado, to_jsonb(c)
         || jsonb_build_object('id_ordem_compra_gado', 3000000 + g)) r
 WHERE c.id_ordem_compra_gado = 26001 ORDER BY g;

INSERT INTO orbex_pec.recebimento_gado
SELECT r.* FROM orbex_pec.recebimento_gado c CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.recebimento_gado, to_jsonb(c)
         || jsonb_build_object('id_recebimento_gado', 3000000 + g, 'id_ordem_compra_gado', 3000000 + g)) r
 WHERE c.id_recebimento_gado = 26001 ORDER BY g;

INSERT INTO orbex_pec.forma_pagamento_ordem_compra
SELECT r.* FROM orbex_pec.forma_pagamento_ordem_compra c CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.forma_pagamento_ordem_compra, to_jsonb(c)
         || jsonb_build_object('id_forma_pagamento_ordem_compra', 30000000 + g * 10 + (c.id_forma_pagamento_ordem_compra - 26000),
                               'id_ordem_compra_gado', 3000000 + g)) r
 WHERE c.id_ordem_compra_gado = 26001 ORDER BY g;

INSERT INTO orbex_pec.lote_abate
SELECT r.* FROM orbex_pec.lote_abate c CROSS JOIN bench_g CROSS JOIN bench_l,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate, to_jsonb(c)
         || jsonb_build_object('id_lote_abate', 30000000 + g * 100 + l, 'id_ordem_compra_gado', 3000000 + g,
                               'numero_lote', l)) r
 WHERE c.id_lote_abate = 26001 ORDER BY g, l;

INSERT INTO orbex_pec.item_recebimento_gado
SELECT r.* FROM orbex_pec.item_recebimento_gado c CROSS JOIN bench_g CROSS JOIN bench_l CROSS JOIN bench_e,
       LATERAL jsonb_populate_record(NULL::orbex_pec.item_recebimento_gado, to_jsonb(c)
         || jsonb_build_object('id_item_recebimento_gado', 300000000 + g * 1000 + l * 10 + e,
                               'id_recebimento_gado', 3000000 + g, 'id_especie_gado', e, 'quantidade', 2 + e)) r
 WHERE c.id_item_recebimento_gado = 26001 ORDER BY g, l, e;

INSERT INTO orbex_pec.lote_abate_curral
SELECT r.* FROM orbex_pec.lote_abate_curral c CROSS JOIN bench_g CROSS JOIN bench_l CROSS JOIN bench_e,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate_curral, to_jsonb(c)
         || jsonb_build_object('id_lote_abate_curral', 300000000 + g * 1000 + l * 10 + e,
                               'id_lote_abate', 30000000 + g * 100 + l,
                               'id_item_recebimento_gado', 300000000 + g * 1000 + l * 10 + e, 'quantidade', 2 + e)) r
 WHERE c.id_lote_abate_curral = 26001 ORDER BY g, l, e;

INSERT INTO orbex_pec.lote_abate_preco
SELECT r.* FROM orbex_pec.lote_abate_preco c CROSS JOIN bench_g CROSS JOIN bench_l CROSS JOIN bench_e,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate_preco, to_jsonb(c)
         || jsonb_build_object('id_lote_abate_preco', 300000000 + g * 1000 + l * 10 + e,
                               'id_lote_abate', 30000000 + g * 100 + l, 'id_especie_gado', e, 'id_especie_gado_nota', e,
                               'quantidade', 2 + e, 'quantidade_acerto', 2 + e, 'peso', 300 * (2 + e),
                               'peso_liquido', 300 * (2 + e), 'valor_unitario', 300, 'valor_unitario_original', 300)) r
 WHERE c.id_lote_abate_preco = 26001 ORDER BY g, l, e;

INSERT INTO orbex_pec.nota_fiscal_produtor
SELECT r.* FROM orbex_pec.nota_fiscal_produtor c CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.nota_fiscal_produtor, to_jsonb(c)
         || jsonb_build_object('id_nota_fiscal_produtor', 3000000 + g, 'id_ordem_compra_gado', 3000000 + g,
                               'numero_nota_fiscal_produtor', 900000 + g, 'quantidade', %2 * 12,
                               'valor_total', %2 * 12 * 6000)) r
 WHERE c.id_nota_fiscal_produtor = 26001 ORDER BY g;

INSERT INTO orbex_pec.item_nota_fiscal_produtor
SELECT r.* FROM orbex_pec.item_nota_fiscal_produtor c CROSS JOIN bench_g CROSS JOIN bench_e,
       LATERAL jsonb_populate_record(NULL::orbex_pec.item_nota_fiscal_produtor, to_jsonb(c)
         || jsonb_build_object('id_item_nota_fiscal_produtor', 30000000 + g * 10 + e,
                               'id_nota_fiscal_produtor', 3000000 + g, 'id_especie_gado', e,
                               'quantidade', %2 * (2 + e), 'valor_unitario', 6000, 'valor_total', %2 * (2 + e) * 6000)) r
 WHERE c.id_item_nota_fiscal_produtor = 26001 ORDER BY g, e;
)SQL";

using testsupport::PgConn;
using Relogio = std::chrono::steady_clock;

// The plant the screens run on, and its twin for the bare replay.
std::unique_ptr<testsupport::TestDatabase> benchTela;
std::unique_ptr<testsupport::TestDatabase> benchGemea;
std::unique_ptr<testsupport::TestDatabase> benchGemeaPreparada;  // a second twin for the prepared replay
PgConn benchHost{nullptr, &PQfinish};
PgConn benchNua{nullptr, &PQfinish};
PgConn benchNuaPreparada{nullptr, &PQfinish};
bench::PreparadosNus benchPreparados;

// Everything the module's session sent, in order, cut where a timed part begins or
// ends; `lote` is the batch's position (1..50) for a timed part, 0 otherwise.
struct Trecho {
    int lote = 0;
    std::vector<db::Database::SentStatement> comandos;
};
std::vector<Trecho> benchTrechos;

void benchCorta(int lote) {
    if (benchTrechos.empty() || !benchTrechos.back().comandos.empty() || benchTrechos.back().lote != lote)
        benchTrechos.push_back(Trecho{lote, {}});
}

// Per measured repetition, in seconds.
std::vector<double> benchTelaUltimo, benchNuaUltimo, benchTelaTodos, benchNuaTodos, benchPreparadaUltimo,
    benchPreparadaTodos;
std::vector<size_t> benchComandosPorLote;  // of the last repetition
int benchFalhas = 0;

double mediana(std::vector<double> tempos) {
    if (tempos.empty()) return 0;
    std::sort(tempos.begin(), tempos.end());
    const size_t meio = tempos.size() / 2;
    return tempos.size() % 2 == 1 ? tempos[meio] : (tempos[meio - 1] + tempos[meio]) / 2;
}

void benchPrepara() {
    const QString planta = QString::fromUtf8(benchPlanta).arg(benchOrdens).arg(benchLotes);
    benchTela = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchGemea = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchGemeaPreparada = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    for (const auto* base : {benchTela.get(), benchGemea.get(), benchGemeaPreparada.get()}) {
        base->exec(planta);
        base->exec(QStringLiteral("VACUUM ANALYZE"));
    }
    benchHost = testsupport::conectaComoHost(*benchTela);
    benchNua = testsupport::conectaComoHost(*benchGemea);
    benchNuaPreparada = testsupport::conectaComoHost(*benchGemeaPreparada);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchCorta(0);
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchTrechos.back().comandos.push_back(s); };
    faturamento::Ex_F_Faturamento(false);
    if (F_FaturamentoEntrada == nullptr) {
        std::fprintf(stderr, "bench_acerto: the billing window did not open\n");
        std::exit(1);
    }
}

// Replays the parts recorded so far on a twin, in order; the seconds of each timed
// part by its batch, or false with the server's message.
bool benchReplay(PGconn* nua, bench::PreparadosNus* preparados, std::vector<double>& porLote, QByteArray& erro) {
    porLote.assign(benchLotes + 1, 0);
    for (const Trecho& t : benchTrechos) {
        const Relogio::time_point inicio = Relogio::now();
        if (!bench::RepeteComandosNus(nua, t.comandos, erro, preparados)) return false;
        if (t.lote > 0) porLote[t.lote] += std::chrono::duration<double>(Relogio::now() - inicio).count();
    }
    return true;
}

// Both replays, plain on one twin and prepared on the other; the parts are forgotten.
bool benchReplays(std::vector<double>& nus, std::vector<double>& preparados, QByteArray& erro) {
    const bool replayed = benchReplay(benchNua.get(), nullptr, nus, erro) &&
                          benchReplay(benchNuaPreparada.get(), &benchPreparados, preparados, erro);
    benchTrechos.clear();
    benchCorta(0);
    return replayed;
}

// A new settlement of order g from the billing detail, its 50 batches added one by one
// through the batch search; the seconds of each addition by its position.
std::vector<double> benchAcerta(ui::ScriptedSeam& seam, int g) {
    std::vector<double> porLote(benchLotes + 1, 0);
    TF_FaturamentoEntrada* janela = F_FaturamentoEntrada;
    janela->Pesquisa()->AdrockDateTimeEdit1->SetDate(QDate::currentDate().addDays(-45));
    janela->Pesquisa()->SpeedButton1->Click();
    if (!janela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), benchOrdem(g))) {
        std::fprintf(stderr, "bench_acerto: order %lld not listed\n", benchOrdem(g));
        std::exit(1);
    }
    seam.OnShowModal([&](QWidget& form) {
        auto& detalhe = dynamic_cast<TF_FaturamentoDetalhe&>(form);
        seam.OnShowModal([&](QWidget& janelaItem) {
            auto& item = dynamic_cast<TF_ItemFaturamentoDetalhe&>(janelaItem);
            for (int l = 1; l <= benchLotes; ++l) {
                seam.OnShowModal([l, g](QWidget&) {
                    F_PesquisaGlobal5->Query.Locate(QStringLiteral("Lote"), benchLote(g, l));
                    return int(ui::mrOk);
                });
                benchCorta(l);
                const Relogio::time_point inicio = Relogio::now();
                item.SpeedButton4->Click();
                porLote[l] = std::chrono::duration<double>(Relogio::now() - inicio).count();
                benchCorta(0);
            }
            if (item.Q_LotesAbatidos.RecordCount() != benchLotes) {
                std::fprintf(stderr, "bench_acerto: %d of %d batches in the settlement\n", item.Q_LotesAbatidos.RecordCount(),
                             benchLotes);
                ++benchFalhas;
            }
            item.OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        detalhe.SpeedButton4->Click();
        detalhe.OnCloseQuery = nullptr;
        return int(ui::mrCancel);
    });
    janela->B_Altera->Click();
    ui::ProcessMessages();
    return porLote;
}

double soma(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

void BM_AcertoDe50Lotes(benchmark::State& state) {
    ui::ScriptedSeam seam;
    int g = 1;
    // The first order unmeasured: fonts, styles and the server's caches loaded.
    benchAcerta(seam, g++);
    std::vector<double> nus, preparados;
    QByteArray erro;
    if (!benchReplays(nus, preparados, erro)) {
        state.SkipWithError(erro.constData());
        return;
    }
    for (auto _ : state) {
        const std::vector<double> tela = benchAcerta(seam, g++);
        benchComandosPorLote.assign(benchLotes + 1, 0);
        for (const Trecho& t : benchTrechos)
            if (t.lote > 0) benchComandosPorLote[t.lote] += t.comandos.size();
        if (!benchReplays(nus, preparados, erro)) {
            state.SkipWithError(erro.constData());
            return;
        }
        state.SetIterationTime(soma(tela));
        benchTelaTodos.push_back(soma(tela));
        benchNuaTodos.push_back(soma(nus));
        benchTelaUltimo.push_back(tela[benchLotes]);
        benchNuaUltimo.push_back(nus[benchLotes]);
        benchPreparadaTodos.push_back(soma(preparados));
        benchPreparadaUltimo.push_back(preparados[benchLotes]);
    }
    state.counters["ultimo_ms"] = mediana(benchTelaUltimo) * 1000;
    state.counters["ultimo_nu_ms"] = mediana(benchNuaUltimo) * 1000;
    state.counters["todos_nus_ms"] = mediana(benchNuaTodos) * 1000;
    for (const QString& texto : seam.Texts()) {
        std::fprintf(stderr, "bench_acerto: unexpected message: %s\n", qPrintable(texto));
        ++benchFalhas;
    }
}

BENCHMARK(BM_AcertoDe50Lotes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchMedidas);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::ImprimeCache(db::Data_Base());
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchNua.reset();
    benchNuaPreparada.reset();
    benchTela.reset();
    benchGemea.reset();
    benchGemeaPreparada.reset();

    if (benchComandosPorLote.size() > static_cast<size_t>(benchLotes)) {
        std::printf("\nstatements per batch:");
        for (int l = 1; l <= benchLotes; ++l) std::printf(" %zu", benchComandosPorLote[l]);
        std::printf("\n");
    }
    const std::string ultimo = "last batch of " + std::to_string(benchLotes);
    const std::string todos = "all " + std::to_string(benchLotes) + " in turn (medians of " + std::to_string(benchMedidas) + ")";
    const bool ultimoDentro = bench::ImprimeBases(ultimo.c_str(), mediana(benchTelaUltimo) * 1000,
                                                  mediana(benchNuaUltimo) * 1000, mediana(benchPreparadaUltimo) * 1000, 1.3);
    const bool todosDentro = bench::ImprimeBases(todos.c_str(), mediana(benchTelaTodos) * 1000, mediana(benchNuaTodos) * 1000,
                                                 mediana(benchPreparadaTodos) * 1000, 1.3);
    const bool dentro = ultimoDentro && todosDentro;
    return benchFalhas == 0 && dentro ? 0 : 1;
}
