// A write-off of 1,000 receivable titles by one bank movement, as a user makes it: the
// client's open titles listed, all selected, type 13 (bank), "&Baixar" staging every
// title in the session's work rows, and the bank receipt's OK writing the movement and
// the 1,000 receipts that settle the titles. Beside it, the statements the module's
// session sent for one such write-off replayed bare through libpq on a second
// connection in the same run (ComandosNus.h). Between runs the titles are opened again
// (the receipts and the movement removed) with the clock stopped. The whole write-off
// must stay under 2 seconds.
//
// The plant is the demo plant cloned from the test template, with 1,000 open titles of
// a client of their own. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_baixa_receber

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
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_Biblioteca.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchTitulos = 1000;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, tipo_pessoa) VALUES (99001, 'Atacado Bench Ltda', 'J');
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
   sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao, data_vencimento_original, data_vencimento,
   valor, multa, mora_diaria, desconto, abatimento, origem, manual)
SELECT 2000000 + g, 1, 1, 'BX-' || g, 99001, 4152, 1, 74002, 1, current_date - 40, current_date - (g % 30),
       current_date - (g % 30), 100 + g, 2, 0.10, 0, 0, 'D', 1
  FROM generate_series(1, %1) g;
)SQL";

// Opens the titles again: without their receipts the database reopens them.
const char* const benchReabre = R"SQL(
DELETE FROM orbex_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN 2000001 AND 2999999;
DELETE FROM orbex_fin.movimento_bancario m WHERE m.origem = 'R'
   AND NOT EXISTS (SELECT 1 FROM orbex_fin.recebimento_titulo r WHERE r.sequencial_movimento_bancario = m.sequencial_movimento_bancario);
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
PgConn benchNua{nullptr, &PQfinish};
TF_Recebimento_Titulo* benchTela = nullptr;
std::vector<db::Database::SentStatement> benchComandos;
ui::ScriptedSeam* benchSeam = nullptr;

// The write-off through the screen; the number of titles the movement settled.
int benchBaixa(TF_Recebimento_Titulo& tela) {
    tela.ComboBox1->SetItemIndex(2);
    tela.ComboBox1Change(nullptr);
    tela.Edit_Codigo->SetValue(99001);
    tela.Edit_CodigoExit(nullptr);
    tela.B_ExecutaClick(nullptr);
    tela.Edit3->SetText(QStringLiteral("13"));
    tela.Edit3Exit(nullptr);
    tela.DBGrid3->SelectAll();
    int recebidos = 0;
    benchSeam->OnShowModal([&recebidos](QWidget& janela) {
        auto& banco = dynamic_cast<TF_Recebimento_Titulo_Banco&>(janela);
        recebidos = banco.DBGrid1->DataSet()->RecordCount();
        banco.B_OK->Click();
        return int(ui::mrOk);
    });
    tela.B_BaixarClick(nullptr);
    return recebidos;
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchTitulos));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchHost = testsupport::conectaComoHost(*benchBase);
    benchNua = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchTela = ui::Create<TF_Recebimento_Titulo>(nullptr);
    benchTela->Show();
    // What one write-off sends, recorded once for the bare replay.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchComandos.push_back(s); };
    const int recebidos = benchBaixa(*benchTela);
    db::Data_Base().OnStatementSent = nullptr;
    const qint64 baixados =
        benchBase->scalar(QStringLiteral("SELECT count(*) FROM orbex_fin.titulo_receber WHERE codigo_cliente = 99001 AND data_baixa IS NOT NULL"))
            .toLongLong();
    if (recebidos != benchTitulos || baixados != benchTitulos) {
        std::fprintf(stderr, "bench_baixa_receber: %d titles staged, %lld settled\n", recebidos, baixados);
        std::exit(1);
    }
    benchBase->exec(QString::fromUtf8(benchReabre));
}

void BM_BaixaCamada(benchmark::State& state) {
    int recebidos = 0;
    for (auto _ : state) {
        recebidos = benchBaixa(*benchTela);
        state.PauseTiming();
        benchBase->exec(QString::fromUtf8(benchReabre));
        state.ResumeTiming();
    }
    state.counters["titulos"] = recebidos;
}

void BM_BaixaNua(benchmark::State& state) {
    QByteArray erro;
    for (auto _ : state) {
        if (!bench::RepeteComandosNus(benchNua.get(), benchComandos, erro)) {
            state.SkipWithError(erro.constData());
            return;
        }
        state.PauseTiming();
        benchBase->exec(QString::fromUtf8(benchReabre));
        state.ResumeTiming();
    }
    state.counters["comandos"] = static_cast<double>(benchComandos.size());
}

BENCHMARK(BM_BaixaNua)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Iterations(1);
BENCHMARK(BM_BaixaCamada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    ui::ScriptedSeam seam;
    benchSeam = &seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    benchTela->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchNua.reset();
    benchBase.reset();

    const auto nua = reporter.times.find("BM_BaixaNua");
    const auto camada = reporter.times.find("BM_BaixaCamada");
    if (nua == reporter.times.end() || camada == reporter.times.end()) return seam.messages.empty() ? 0 : 1;
    std::printf("a write-off of %d titles by one bank movement: statements bare %.2f ms, through the screen %.2f ms (limit 2000 ms)\n",
                benchTitulos, nua->second, camada->second);
    return seam.messages.empty() && camada->second < 2000.0 ? 0 : 2;
}
