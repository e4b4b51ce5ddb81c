// The boleto generation over 500 receivable titles in one call (GerarBoleto: the title
// rows, nosso número, range warning, fill, homologation key, PDF, stored row, e-mail
// notice with its attachment, and the merged "Merge.pdf" handed to the printer), beside
// the PDF files alone of the same 500 titles, filled in memory before the timing
// (TgbTitulo::GerarPDF), in the same run. What the database, the storage and the merge
// add must stay within half of the PDF files' time (ratio at most 1.5, by the medians
// of interleaved repetitions).
//
// The plant is the demo plant cloned from the test template, with 500 copies of the
// demo's title 74402 (Banco do Brasil, pair in homologation, a client with a financial
// address). Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_geracao_boleto

#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchTitulos = 500;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_fin.titulo_receber
SELECT r.*
  FROM orbex_fin.titulo_receber t CROSS JOIN generate_series(1, %1) g,
       LATERAL jsonb_populate_record(NULL::orbex_fin.titulo_receber, to_jsonb(t)
         || jsonb_build_object('sequencial_titulo_receber', 800000 + g, 'numero_titulo', 'BB-' || g)) r
 WHERE t.sequencial_titulo_receber = 74402
 ORDER BY g;
)SQL";

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
TF_eDocImpressaoBoleto* benchForm = nullptr;
std::vector<std::unique_ptr<TgbTitulo>> benchPreenchidos;
int benchImpressos = 0;

void benchChaves() {
    LimpaClausulaIn(10);
    for (int g = 1; g <= benchTitulos; ++g) InsereClausulaIn(10, 800000 + g);
}

void benchPrepara() {
    qputenv("ORBEX_CHAVE_CODIFICACAO", "chave-de-teste-da-codificacao-com-47-caracteres");
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromLatin1(benchPlanta).arg(benchTitulos));
    benchSessao = benchBase->openSession();
    setImpressoraArquivos([](const QString&) {
        ++benchImpressos;
        return true;
    });
    benchForm = ui::Create<TF_eDocImpressaoBoleto>(nullptr);
    // The same titles filled as the generation fills them, kept for the PDF files alone.
    benchChaves();
    benchForm->AbreQueryBoletos(QStringLiteral("M"), 0, QDate::currentDate(), false,
                                QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    benchForm->AbreParametrosEmpresa();
    for (db::Query& q = benchForm->Q_Impressao_Boleto_Laser; !q.Eof(); q.Next()) {
        benchForm->Codigo_Banco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
        benchForm->Banco_Correspondente = q.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).AsVariant();
        benchForm->AbreAgenciaBoleto();
        benchForm->NumeroBoletoTitulo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString();
        benchForm->PreencheBoleto(TF_eDocImpressaoBoleto::CopiaPreenchimento::Geracao, 0);
        benchPreenchidos.push_back(std::move(benchForm->gbBoleto));
        benchForm->gbBoleto = BoletoValoresProjeto();
    }
}

void BM_GerarBoleto(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        benchChaves();
        state.ResumeTiming();
        const bool ok = benchForm->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(),
                                               true, true, false);
        if (!ok) state.SkipWithError("GerarBoleto falhou");
    }
}
BENCHMARK(BM_GerarBoleto)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_GerarPDF(benchmark::State& state) {
    for (auto _ : state) {
        for (auto& titulo : benchPreenchidos) {
            QStringList mensagem;
            const QString caminho = titulo->GerarPDF(QStringLiteral("X"), QStringLiteral("M"), mensagem);
            benchmark::DoNotOptimize(caminho);
        }
    }
}
BENCHMARK(BM_GerarPDF)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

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
    // The pair is in homologation: its warning is the one message a run shows.
    int outras = 0;
    for (const QString& texto : seam.Texts())
        if (texto != QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!")) {
            std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
            ++outras;
        }
    const int notificacoes = benchBase->scalar(QStringLiteral("select count(*) from orbex.notificacao_anexo")).toInt();
    benchForm->Free();
    benchPreenchidos.clear();
    setImpressoraArquivos({});
    benchSessao.reset();
    benchBase.reset();

    const auto geracao = reporter.times.find("BM_GerarBoleto");
    const auto pdf = reporter.times.find("BM_GerarPDF");
    if (geracao == reporter.times.end() || pdf == reporter.times.end()) return outras == 0 ? 0 : 1;
    const double razao = geracao->second / pdf->second;
    std::printf("\n%d titles: GerarBoleto %.0f ms, their PDF files alone %.0f ms, ratio %.2f (limit 1.5); "
                "%d merged prints, %d notices with their boleto\n",
                benchTitulos, geracao->second, pdf->second, razao, benchImpressos, notificacoes);
    return outras == 0 && razao <= 1.5 ? 0 : 2;
}
