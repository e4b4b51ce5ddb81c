// The referenced-documents dialog of a manual invoice on 50,000 electronic documents of
// a year (ten recipients, both directions, four categories): "&Localizar" for the
// invoice's customer on the default period of 30 days, every category, the outgoing
// documents (the invoice has 100 references among them already, which the list leaves
// out). The candidate list (the search's handler, the list opened, every value of every
// row read) is compared with the candidate statement the session sent for it, replayed
// through libpq on the same connection in the same run, plainly and prepared: the list
// must stay at or below 1.2 times the prepared statement, by the median ratio of the two
// timed in pairs (the medians of interleaved repetitions printed beside). The same
// search as the user sees it, its grid painted on the shown dialog, is measured beside
// them.
//
// The plant is the demo plant cloned from the test template, with the documents made
// with generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_nota_avulsa_referenciados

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
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchDocumentos = 50000;

// Recipients 4000001 to 4000010 (entity codes the same); documents over 365 days, every
// third one incoming; the invoice 4000000 of recipient 4000001 references 100 of that
// recipient's outgoing documents of the last 30 days.
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, uf)
SELECT 4000000 + e, 4000000 + e, 'Cliente de carga ' || e, 1, 'J', 'MS' FROM generate_series(1, 10) e;
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, uf, id_pais)
SELECT 4000000 + e, 4000000 + e, 'Cliente de carga ' || e, 'J', 'MS', 1058 FROM generate_series(1, 10) e;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, data_emissao,
       data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total, tipo_frete,
       finalidade_emissao, nota_manual)
VALUES (4000000, 1, 24990, 'NFe', '1', 'M', current_date, current_date, 4000001, 996101, 1, 10, 10, 'C', 1, 0);
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       emitente, modelo_documento, tipo_documento, id_entidade_dest, categoria, sequencial_nota, chave_acesso, data_emissao,
       valor_total, usuario_criacao, data_criacao)
SELECT 4000000 + g, 1, 4000000 + g, '1', 'NFe', 'A', 1, 0, '55', CASE WHEN g % 3 = 0 THEN 0 ELSE 1 END, 4000001 + g % 10,
       996101 + g % 4, 4000000 + g, '5026121234567800019055001' || LPAD(g::text, 9, '0') || '1' || LPAD(g::text, 9, '0'),
       localtimestamp(0) - (g % 365) * INTERVAL '1 day', 100 + g % 900, 'OPERADOR', localtimestamp(0)
  FROM generate_series(1, %1) g;
INSERT INTO orbex_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal_referenciada)
SELECT 4000000 + ROW_NUMBER() OVER (ORDER BY nf.id_nota_fiscal), 4000000, nf.id_nota_fiscal
  FROM orbex_nfe.nota_fiscal nf
 WHERE nf.id_entidade_dest = 4000001 AND nf.tipo_documento = 1 AND nf.data_emissao >= current_date - 30
   AND nf.id_nota_fiscal >= 4000000
 ORDER BY nf.id_nota_fiscal LIMIT 100;
)SQL";

using testsupport::PgConn;
using Dialogo = TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
Dialogo* benchDialogo = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;
bench::PreparadosNus benchPreparados;

// "&Localizar", every value of every row read; with `pinta`, the grid painted first, as
// the user sees it.
int benchLocaliza(Dialogo& d, bool pinta) {
    d.blocaliza->Click();
    if (pinta) ui::ProcessMessages();
    db::Query& q = d.Q_Documentos;
    for (int linha = 0; linha < q.RecordCount(); ++linha)
        for (int campo = 0; campo < q.FieldCount(); ++campo) benchmark::DoNotOptimize(q.RowValue(linha, campo));
    return q.RecordCount();
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchDocumentos));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));

    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchDialogo = ui::Create<Dialogo>(nullptr);
    benchDialogo->vSeqeuncialNotaSaida = 4000000;
    benchDialogo->Show();
    benchDialogo->EdtEntidade->SetText(QStringLiteral("4000001"));
    benchDialogo->EdtEntidadeExit(benchDialogo->EdtEntidade);

    // What one search sends is the baseline.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    const int linhas = benchLocaliza(*benchDialogo, true);
    db::Data_Base().OnStatementSent = nullptr;
    if (linhas < 50 || linhas > 2000 || benchEnviadas.empty()) {
        std::fprintf(stderr, "bench_nota_avulsa_referenciados: the search lists %d documents in %zu statements\n", linhas,
                     benchEnviadas.size());
        std::exit(1);
    }
}

void BM_Lista(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchLocaliza(*benchDialogo, false);
    state.counters["linhas"] = linhas;
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_Localiza(benchmark::State& state) {
    int linhas = 0;
    for (auto _ : state) linhas = benchLocaliza(*benchDialogo, true);
    state.counters["linhas"] = linhas;
}

void BM_LocalizaNua(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchEnviadas); }

void BM_LocalizaNuaPreparada(benchmark::State& state) {
    QByteArray erro;
    for (auto _ : state) {
        if (!bench::RepeteComandosNus(benchHost.get(), benchEnviadas, erro, &benchPreparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

BENCHMARK(BM_LocalizaNua)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(10);
BENCHMARK(BM_LocalizaNuaPreparada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(10);
BENCHMARK(BM_Lista)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(10);
BENCHMARK(BM_Localiza)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(10);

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
    // The pairs, when the road and its floor both ran above.
    bench::Pares pares;
    if (reporter.times.count("BM_Lista") && reporter.times.count("BM_LocalizaNuaPreparada"))
        pares = bench::MedeParesNus(501, [] { benchLocaliza(*benchDialogo, false); }, benchHost.get(), benchEnviadas, &benchPreparados);
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    bench::ImprimeCache(db::Data_Base());
    const int linhas = benchDialogo->Q_Documentos.RecordCount();
    benchDialogo->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto nua = reporter.times.find("BM_LocalizaNua");
    const auto preparada = reporter.times.find("BM_LocalizaNuaPreparada");
    const auto lista = reporter.times.find("BM_Lista");
    const auto tela = reporter.times.find("BM_Localiza");
    if (nua == reporter.times.end() || preparada == reporter.times.end() || lista == reporter.times.end())
        return seam.messages.empty() ? 0 : 1;
    std::printf("\nthe referenced-documents search on %d electronic documents of a year: %d candidates listed, %zu statement(s)\n",
                benchDocumentos, linhas, benchEnviadas.size());
    bench::ImprimeBases("the candidate list", lista->second, nua->second, preparada->second, 1.2);
    const bool dentro = bench::ImprimePares("the candidate list", pares, 1.2);
    if (tela != reporter.times.end())
        std::printf("the search with its grid painted: %.2f ms (%.2f the prepared statement)\n", tela->second,
                    preparada->second > 0 ? tela->second / preparada->second : 0);
    return seam.messages.empty() && dentro ? 0 : 2;
}
