// The simplified document of a shipping list of 200 invoices without fiscal validity
// (three items and one title each, on a clone of the demo template, company 9973):
// the report prepared from its queries and written to PDF, time per page printed.
// Run by hand:
//   build/bench/bench_nota_faturada_documento

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaFaturadaDocumento.h"
#include "tests/support/TestDatabase.h"

namespace {

// Fills each %1 of the plant's SQL and the "notas" counter, so one change here resizes the
// invoices, items, titles and links together.
constexpr int kNotas = 200;

std::unique_ptr<testsupport::TestDatabase> benchBase;
// Declared after benchBase, from which it is opened, so it is destroyed first even when main does
// not reach its explicit resets.
std::unique_ptr<db::Database> benchSessao;

// The demo's list 997301 grown to 200 invoices of the category without fiscal validity.
void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    // The ids are computed so that repeated generate_series calls meet on the same invoice.
    // Invoice n = 1 is 9970001, with items 99700003 to 99700005 (3 * n + i, for i from 0 to 2); n
    // = 2 starts at 99700006, so no item id repeats. The title and its link reuse the invoice's
    // number. Invoices 997311 and 997312 are deleted at the end, and analyze comes last so that
    // the planner's statistics describe the grown tables.
    benchBase->exec(QStringLiteral(
        "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao,"
        "  data_saida, codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido,"
        "  sequencial_transportadora, tipo_frete, total_produtos, valor_total, quantidade_volumes, especie_volumes, marca,"
        "  peso_bruto, peso_liquido, origem, situacao)"
        " select 9970000 + n, 9973, 5000 + n, 'U', 'DSV', current_date, current_date, 26502, 997301, 997301, 997301, 2, 'C',"
        "   1000 + n, 1000 + n, 3, 'CAIXAS', 'SERRANA', 80, 75, 'R', 'G' from generate_series(1, %1) n;"
        "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,"
        "  peso, valor_unitario, codigo_unidade_medida)"
        " select 99700000 + 3 * n + i, 9970000 + n, 26501, 2 + i, 20 + i, 21.5, 'KG'"
        "   from generate_series(1, %1) n cross join generate_series(0, 2) i;"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao,"
        "  data_vencimento, valor, desconto)"
        " select 9970000 + n, 9973, 'PV' || n || '-1', current_date, current_date + 30, 1000 + n, 0 from generate_series(1, %1) n;"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
        "  sequencial_pedido, sequencial_nota_saida)"
        " select 9970000 + n, 9970000 + n, 997301, 9970000 + n from generate_series(1, %1) n;"
        "delete from orbex_mat.nota_saida where sequencial_nota_saida in (997311, 997312);"
        "analyze;")
                        .arg(kNotas));
    benchSessao = benchBase->openSession();
    // Key 0 is the one the insert below writes under, so this call has to come before it.
    LimpaClausulaIn(0);
    // The keys go in through benchSessao, the session each document is built on. One row is
    // written per invoice of list 997301, all under key 0.
    db::Query chaves(*benchSessao);
    chaves.SQL = {QStringLiteral("INSERT INTO ORBEX.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA"
                                 " FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 997301")};
    chaves.ExecSQL();
}

void BM_DocumentoSemValorFiscalPdf(benchmark::State& state) {
    QTemporaryDir pasta;
    int paginas = 0;
    for (auto _ : state) {
        // Built anew in each iteration, so the time covers constructing and destroying the report
        // as well as the export. Each export writes to the same path in the temporary folder.
        TR_Nota_Faturada_Documento documento(*benchSessao);
        paginas = documento.ExportaPdf(pasta.filePath(QStringLiteral("documento.pdf")));
    }
    state.counters["notas"] = kNotas;
    // Holds the page count of the last export. The rate below multiplies it by the iterations,
    // which assumes the same count in each. With 40 pages, 2 iterations and 4 seconds it is 80 / 4
    // = 20 pages a second, inverted to 0.05 seconds a page.
    state.counters["paginas"] = paginas;
    // Seconds per printed page.
    state.counters["por_pagina"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DocumentoSemValorFiscalPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform when QApplication is constructed, so the variable is set before
    // that; a value given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    benchSessao.reset();
    benchBase.reset();
    // One recorded message, from the plant or from a run, is enough to make the exit status 1.
    return seam.messages.empty() ? 0 : 1;
}
