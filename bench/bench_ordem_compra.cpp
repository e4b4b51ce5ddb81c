// One purchase order of a plant of 10,000 orders opened as the incoming billing opens
// it (the hidden order list restricted to the order, its editor shown offscreen on the
// row, the lots loaded), beside the very statements that opening sent, replayed in the
// same run over a bare libpq connection of the same login and read to the last value.
// It prints both times, the number of statements and their ratio, and fails when the
// opening takes more than 1.5 times the bare statements.
//
// The plant is the demo plant cloned from the test template with 10,000 copies of the
// received order 24547 (items, lot, price rows, carcass weighings, truck weighings,
// receipt), copy g slaughtered (g - 1) / 28 days before today. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_ordem_compra

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/PlantaOrdemCompra.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchOrdens = 10000;
constexpr int benchModelo = 24547;
constexpr int benchOrdensPorDia = 28;
// The order opened: a copy in the middle of the year.
constexpr qint64 benchAberta = 2000000 + benchOrdens / 2;

// The plant: bench/PlantaOrdemCompra.h.
const char* const benchPlanta = bench::kPlantaOrdemCompra;

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
PgConn benchNua{nullptr, &PQfinish};
std::vector<db::Database::SentStatement> benchEnviadas;
// Per iteration, in seconds; the medians are compared (the machine is shared and a
// single slow iteration would otherwise weigh on one side only).
std::vector<double> benchTempoTela;
std::vector<double> benchTempoNuas;
std::vector<double> benchTempoPreparados;
bench::PreparadosNus benchPreparados;

double mediana(std::vector<double> tempos) {
    if (tempos.empty()) return 0;
    std::sort(tempos.begin(), tempos.end());
    const size_t meio = tempos.size() / 2;
    return tempos.size() % 2 == 1 ? tempos[meio] : (tempos[meio - 1] + tempos[meio]) / 2;
}

void benchSessaoDoModulo(db::Database& sessao) {
    for (const char* sql : {"SET ROLE orbex_user", "call orbex.set_nls_parameters()", "call orbex.pkg_orbex__set_empresa(1)"}) {
        db::Query q(sessao);
        q.SQL = {QString::fromUtf8(sql)};
        q.ExecSQL();
    }
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchOrdens).arg(benchModelo).arg(benchOrdensPorDia));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchSessao = benchBase->openSession();
    benchSessaoDoModulo(*benchSessao);

    benchNua = testsupport::conectaComoHost(*benchBase);
}

using Relogio = std::chrono::steady_clock;

// The same statements, values and order over the bare connection, every value read;
// the seconds it took, or a negative number with the server's message on failure.
double benchComandosNus(QByteArray& erro, bench::PreparadosNus* preparados = nullptr) {
    const Relogio::time_point inicio = Relogio::now();
    if (!bench::RepeteComandosNus(benchNua.get(), benchEnviadas, erro, preparados)) return -1;
    return std::chrono::duration<double>(Relogio::now() - inicio).count();
}

// From the billing's call to the editor on screen with the order's lots: what the
// user waits for. The statements sent meanwhile are replayed bare right after each
// opening, so that both sides of the ratio see the same load of the machine.
void BM_AbreOrdemPeloFaturamento(benchmark::State& state) {
    ui::ScriptedSeam seam;
    // One opening first, unmeasured, as each of the following would find the
    // process after the first: fonts, styles and the server's caches loaded.
    seam.OnShowModal([&seam](QWidget& janela) {
        seam.AnswerMessage(ui::mrNo);
        dynamic_cast<TF_OrdemCompraDetalhe&>(janela).B_Sair->Click();
        return int(ui::mrNone);
    });
    AbreOrdemCompra(nullptr, benchAberta, 1, 1);
    ui::ProcessMessages();
    for (auto _ : state) {
        Relogio::time_point mostrada;
        std::vector<db::Database::SentStatement> enviadas;
        benchSessao->OnStatementSent = [&enviadas](const db::Database::SentStatement& s) { enviadas.push_back(s); };
        seam.OnShowModal([&](QWidget& janela) {
            mostrada = Relogio::now();
            benchSessao->OnStatementSent = nullptr;
            auto& detalhe = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
            if (detalhe.Q_LoteAbate.RecordCount() == 0) state.SkipWithError("a ordem abriu sem lotes");
            seam.AnswerMessage(ui::mrNo);
            detalhe.B_Sair->Click();
            return int(ui::mrNone);
        });
        const Relogio::time_point inicio = Relogio::now();
        AbreOrdemCompra(nullptr, benchAberta, 1, 1);
        ui::ProcessMessages();
        const double segundos = std::chrono::duration<double>(mostrada - inicio).count();
        state.SetIterationTime(segundos);
        benchTempoTela.push_back(segundos);
        benchEnviadas = std::move(enviadas);
        QByteArray erro;
        const double nus = benchComandosNus(erro);
        const double preparados = nus < 0 ? nus : benchComandosNus(erro, &benchPreparados);
        if (preparados < 0) {
            state.SkipWithError(erro.constData());
            return;
        }
        benchTempoNuas.push_back(nus);
        benchTempoPreparados.push_back(preparados);
    }
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
    state.counters["nus_ms"] = mediana(benchTempoNuas) * 1000;
    // Each opening asks only the closing's weight question (the demo's lots).
    if (seam.messages.size() != seam.shownForms.size())
        state.SkipWithError("mensagem inesperada ao abrir a ordem");
}

BENCHMARK(BM_AbreOrdemPeloFaturamento)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchPrepara();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("%zu statements per opening\n", benchEnviadas.size());
    bench::ImprimeCache(*benchSessao);
    const bool dentro = bench::ImprimeBases("order opened by the billing", mediana(benchTempoTela) * 1000,
                                            mediana(benchTempoNuas) * 1000, mediana(benchTempoPreparados) * 1000, 1.5);
    benchSessao.reset();
    benchNua.reset();
    benchBase.reset();
    return dentro ? 0 : 1;
}
