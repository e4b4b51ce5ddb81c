// The purchase-order list's Localiza with its slaughter calendar on a plant of 10,000
// orders (28 a day, so about 420 fall in the 29-day window around today): from the
// click to the calendar painted, beside the list's own browse statement of the same
// window replayed in the same run over a bare libpq connection of the same login and
// read to the last value. It prints both times and their ratio and fails above 1.5.
//
// The plant: bench/PlantaOrdemCompra.h. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_ordem_compra_calendario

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
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int calOrdens = 10000;
constexpr int calModelo = 24547;
constexpr int calOrdensPorDia = 28;

using testsupport::PgConn;
using Relogio = std::chrono::steady_clock;

std::unique_ptr<testsupport::TestDatabase> calBase;
std::unique_ptr<db::Database> calSessao;
PgConn calNua{nullptr, &PQfinish};
std::vector<double> calTempoTela;
std::vector<double> calTempoNu;
int calItens = 0;

double calMediana(std::vector<double> tempos) {
    if (tempos.empty()) return 0;
    std::sort(tempos.begin(), tempos.end());
    const size_t meio = tempos.size() / 2;
    return tempos.size() % 2 == 1 ? tempos[meio] : (tempos[meio - 1] + tempos[meio]) / 2;
}

void calPrepara() {
    calBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    calBase->exec(QString::fromUtf8(bench::kPlantaOrdemCompra).arg(calOrdens).arg(calModelo).arg(calOrdensPorDia));
    calBase->exec(QStringLiteral("VACUUM ANALYZE"));
    calSessao = calBase->openSession();
    for (const char* sql : {"SET ROLE orbex_user", "call orbex.set_nls_parameters()", "call orbex.pkg_orbex__set_empresa(1)"}) {
        db::Query q(*calSessao);
        q.SQL = {QString::fromUtf8(sql)};
        q.ExecSQL();
    }
    calNua = testsupport::conectaComoHost(*calBase);
}

void BM_LocalizaComCalendario(benchmark::State& state) {
    ui::ScriptedSeam seam;
    // Shown once, unmeasured: its show runs a first Localiza (fonts, styles and the
    // server's caches loaded).
    TF_OrdemCompra* lista = ui::Create<TF_OrdemCompra>(nullptr);
    // A plant screen's calendar whatever the screen here (maximised, the list would take
    // the offscreen platform's 800 × 600).
    lista->SetWindowState(ui::wsNormal);
    lista->SetClientSize(1280, 800);
    lista->Show();
    ui::ProcessMessages();
    lista->DBPlanner2->viewport()->grab();
    for (auto _ : state) {
        std::vector<db::Database::SentStatement> enviadas;
        calSessao->OnStatementSent = [&enviadas](const db::Database::SentStatement& s) { enviadas.push_back(s); };
        const Relogio::time_point inicio = Relogio::now();
        lista->B_Localiza->Click();
        lista->DBPlanner2->viewport()->grab();
        const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
        calSessao->OnStatementSent = nullptr;
        state.SetIterationTime(segundos);
        calTempoTela.push_back(segundos);
        calItens = lista->DBPlanner2->Model().ItemCount();

        // The browse statement of the window alone, bare.
        std::vector<db::Database::SentStatement> lista1;
        for (const db::Database::SentStatement& s : enviadas)
            if (s.sql.contains("SELECT /*PRG# 3356*/ V.*")) lista1.push_back(s);
        if (lista1.size() != 1) {
            state.SkipWithError("a lista não enviou uma vez o seu comando");
            break;
        }
        QByteArray erro;
        const Relogio::time_point nuInicio = Relogio::now();
        if (!bench::RepeteComandosNus(calNua.get(), lista1, erro)) {
            state.SkipWithError(erro.constData());
            break;
        }
        calTempoNu.push_back(std::chrono::duration<double>(Relogio::now() - nuInicio).count());
    }
    state.counters["itens"] = calItens;
    state.counters["nu_ms"] = calMediana(calTempoNu) * 1000;
    lista->Free();
}

BENCHMARK(BM_LocalizaComCalendario)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    calPrepara();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double tela = calMediana(calTempoTela);
    const double nu = calMediana(calTempoNu);
    const double razao = nu > 0 ? tela / nu : 0;
    std::printf("Localiza com o calendário (%d ordens na janela): %.1f ms até a tela; o comando da lista nu: %.1f ms;"
                " razão %.2f (limite 1,5; medianas)\n",
                calItens, tela * 1000, nu * 1000, razao);
    calSessao.reset();
    calNua.reset();
    calBase.reset();
    return razao > 0 && razao <= 1.5 ? 0 : 1;
}
