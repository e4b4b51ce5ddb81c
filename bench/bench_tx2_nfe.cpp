// The NF-e text of the console for a batch of 50 outgoing notes of 30 items each: the
// batch number, "Formato=tx2" and every note's text through gerarTX2NFe (its tag
// queries, the payment groups, the e-mail rows and the stored text); beside the
// statements that batch sent, replayed bare through libpq in the same run, plainly and
// prepared. The console must stay at or below 1.3 times the prepared replay (medians of
// interleaved repetitions), and a note of 30 items must send no more statements than a
// note of one.
//
// The plant is the demo plant cloned from the test template with the notes made by
// generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_tx2_nfe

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
#include "src/edoc/U_eDoc.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

// The plant gives the notes ids 1001 to 1050 and benchLote walks the same range, so this count
// must stay below 999: with 999 the last generated id would be 1999, which the one-item note
// already holds.
constexpr int benchNotas = 50;
// Item ids are 100000 + g * 100 + i, so note 1 takes 100101 to 100130 and note 2 starts at 100201.
// More than 100 items would run one note's ids into the next note's.
constexpr int benchItens = 30;

// Note 1999 has a single item: the statements of a note must not grow with its items.
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       modelo_documento, chave_acesso, natureza_operacao, data_emissao, valor_total, tipo_documento, origem, categoria,
       finalidade_emissao)
SELECT 1000 + g, 1, 70000 + g, '1', 'NFE', 'D', 1, '55', '502603112223330001815500100' || lpad((70000 + g)::text, 9, '0')
       || '10' || lpad(g::text, 6, '0'), 'VENDA DE MERCADORIA', TIMESTAMP '2026-03-10 08:30:00', 3000.00, 1, 'A', 26501, 1
  FROM generate_series(1, %1) g
UNION ALL
SELECT 1999, 1, 79999, '1', 'NFE', 'D', 1, '55', '50260311222333000181550010000799991000079999', 'VENDA DE MERCADORIA',
       '2026-03-10 08:30:00', 100.00, 1, 'A', 26501, 1;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, id_nota_fiscal,
       data_saida, valor_total, total_produtos, sequencial_categoria_pedido, codigo_cliente, origem, id_especie_cobranca)
SELECT id_nota_fiscal, 1, numero_documento, '1', data_emissao, id_nota_fiscal, data_emissao, valor_total, valor_total,
       26501, 26501, 'A', 74001
  FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 1001 AND 1999;
INSERT INTO orbex_nfe.nota_fiscal_tx2 (id_nota_fiscal, dv_chave_acesso, identificacao_ie_destinatario, modalidade_frete,
       base_calculo_icms, valor_icms, valor_pis, valor_cofins, valor_total_impostos)
SELECT id_nota_fiscal, 7, 1, 0, valor_total, valor_total * 0.12, 0, 0, valor_total * 0.3
  FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 1001 AND 1999;
INSERT INTO orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade, quantidade,
       valor_unitario, valor_total, codigo_ean, ncm, cfop, unidade_tributavel, quantidade_tributavel,
       valor_unitario_tributavel, origem, cst_icms, modalidade_icms, base_calculo_icms, aliquota_icms, valor_icms, cst_pis,
       base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins,
       valor_total_impostos)
SELECT 100000 + g * 100 + i, 1000 + g, i, 'P' || i, 'PRODUTO ' || i, 'KG', 10, 10, 100, '7891234567895', '02013000', '5102',
       'KG', 10, 10, 'A', '000', 3, 100, 12, 12, '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6, 30
  FROM generate_series(1, %1) g, generate_series(1, %2) i
UNION ALL
SELECT 999901, 1999, 1, 'P1', 'PRODUTO 1', 'KG', 10, 10, 100, '7891234567895', '02013000', '5102', 'KG', 10, 10, 'A', '000',
       3, 100, 12, 12, '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6, 30;
)SQL";

using testsupport::PgConn;

// Declared first among the connections' owners, so even static destruction closes benchBare and
// benchSessao before the database object goes.
std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
PgConn benchBare{nullptr, &PQfinish};
// Not owned by a smart pointer: main releases it with Free() while the session is still open.
TF_eDoc* benchConsole = nullptr;
// Filled once, by the recorded batch in benchPrepara, and from then on just read: the two replays
// send it and the counters report its size.
std::vector<db::Database::SentStatement> benchEnviadas;
// Kept outside BM_TX2LibpqPreparado because the library calls that function anew for each
// repetition, and the prepared statements belong to the one connection in benchBare.
bench::PreparadosNus benchPreparados;

// The batch's text: its number, its format and each note from "INCLUIR" to "SALVAR".
qsizetype benchLote(TF_eDoc& console) {
    QStringList lote;
    console.incluirNumeroLote(lote);
    lote << QStringLiteral("Formato=tx2");
    for (int g = 1; g <= benchNotas; ++g) {
        // A fresh TNFe for each note, so no text of the note before can reach this one.
        TNFe nfe;
        nfe.id_nota = 1000 + g;
        console.gerarTX2NFe(nfe);
        lote << nfe.NFe;
    }
    // The size covers the batch number, the format line and the notes' text; BM_TX2Console shows
    // it as "linhas", which makes a batch that came out short visible beside its time.
    return lote.size();
}

// Counts the statements of one note through the session's OnStatementSent hook. The hook must be
// free when this is called: it is overwritten here and left null, not restored.
int benchComandosDaNota(TF_eDoc& console, int id) {
    int comandos = 0;
    db::Data_Base().OnStatementSent = [&comandos](const db::Database::SentStatement&) { ++comandos; };
    TNFe nfe;
    nfe.id_nota = id;
    console.gerarTX2NFe(nfe);
    // The lambda holds a reference to the local counter, so the hook has to be cleared before the
    // function returns.
    db::Data_Base().OnStatementSent = nullptr;
    return comandos;
}

// Builds the plant, opens both connections, readies the console, takes the two statement counts
// and last records the batch. The recording needs the console's parameter queries open and the
// counting hook gone.
void benchPrepara(int& umItem, int& trintaItens) {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    // The first arg() replaces both places of %1 with the 50 notes, the second replaces %2 with
    // the 30 items, so the order of the two calls matters.
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchNotas).arg(benchItens));
    // A call of its own, since PostgreSQL refuses VACUUM inside a transaction block and a text of
    // several statements runs as one. It gives the planner statistics on the rows just inserted.
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchSessao = benchBase->openSession();
    benchBare = testsupport::conectaComoHost(*benchBase);

    benchConsole = ui::Create<TF_eDoc>(nullptr);
    // Company 1 is the codigo_empresa the plant writes on its notes; both parameter queries must
    // ask for that same company.
    benchConsole->Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(1);
    benchConsole->Q_Parametros.Open();
    benchConsole->Q_ParametrosVendas.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    benchConsole->Q_ParametrosVendas.Open();
    benchConsole->lblAmbiente->SetCaption(QStringLiteral("Homologação"));

    // The one-item note goes first, so a statement the console sent just once per session would be
    // counted here and not in trintaItens, and main's test for equal counts would fail.
    umItem = benchComandosDaNota(*benchConsole, 1999);
    trintaItens = benchComandosDaNota(*benchConsole, 1001);

    // What one batch sends, kept for the bare replays.
    db::Data_Base().OnStatementSent = [](const db::Database::SentStatement& s) { benchEnviadas.push_back(s); };
    // Recorded after the two single notes, so the list holds what a batch sends on a console
    // already in use, which is the state the timed batches find.
    benchLote(*benchConsole);
    // Left in place, the hook would append every timed batch to benchEnviadas, and the replays
    // would grow from one repetition to the next.
    db::Data_Base().OnStatementSent = nullptr;
}

void BM_TX2Console(benchmark::State& state) {
    qsizetype linhas = 0;
    for (auto _ : state) linhas = benchLote(*benchConsole);
    state.counters["linhas"] = static_cast<double>(linhas);
    // The number comes from the recorded batch; nothing is counted while the clock runs.
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_TX2Libpq(benchmark::State& state) { bench::ReplayNu(state, benchBare.get(), benchEnviadas); }

void BM_TX2LibpqPreparado(benchmark::State& state) {
    QByteArray erro;
    for (auto _ : state) {
        // A failed statement ends the benchmark with the server's text in place of a time, so a
        // replay that stopped halfway cannot pass for a fast one.
        if (!bench::RepeteComandosNus(benchBare.get(), benchEnviadas, erro, &benchPreparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

// Real time, because the server works in another process and this process's CPU time would leave
// that out. Nine repetitions of three iterations make 27 batches per benchmark, and an odd number
// of repetitions has a measured value as its median.
BENCHMARK(BM_TX2Libpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_TX2LibpqPreparado)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_TX2Console)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    // In place before the console is created, so that messages raised during the set-up are
    // captured too; a single one turns the exit code to 2.
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    // An unknown flag ends the run here, before a database is cloned.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int umItem = 0, trintaItens = 0;
    benchPrepara(umItem, trintaItens);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    bench::ImprimeCache(db::Data_Base());
    // The console goes first, then the bare connection, the session and the database: the reverse
    // of their making, as PostgreSQL does not normally drop a database that still has connections.
    benchConsole->Free();
    F_eDoc = nullptr;
    benchBare.reset();
    benchSessao.reset();
    benchBase.reset();

    std::printf("\nstatements of one note: %d with one item, %d with %d items; %zu for the batch of %d notes\n", umItem,
                trintaItens, benchItens, benchEnviadas.size(), benchNotas);
    // The keys are the names of the registered functions, so renaming one means changing its text
    // here. A run filtered to some of the benchmarks misses a key and returns 1 below.
    const auto nu = reporter.times.find("BM_TX2Libpq");
    const auto preparado = reporter.times.find("BM_TX2LibpqPreparado");
    const auto console = reporter.times.find("BM_TX2Console");
    if (nu == reporter.times.end() || preparado == reporter.times.end() || console == reporter.times.end()) return 1;
    const bool dentro = bench::ImprimeBases("the TX2 of 50 notes of 30 items through the console", console->second,
                                            nu->second, preparado->second, 1.3);
    // Returns 0 when no message was shown, the ratio held and both notes sent exactly the same
    // number of statements; otherwise 2, which keeps a missed limit apart from the 1 of a run that
    // could not be compared.
    return seam.messages.empty() && dentro && umItem == trintaItens ? 0 : 2;
}
