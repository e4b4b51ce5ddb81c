// The shipping data file of one invoice of 2,000 boxes in a fixed-width layout ('F')
// of 20 fields, written and queued to the client's address as the console's driver
// does it; beside the statements that road sent, replayed bare through libpq on the
// same connection in the same run (the road must stay at or below 3 times the bare
// statements, by the medians of interleaved repetitions). The number of statements is
// the same for an invoice of 200 boxes: the masks of the layout are read once per file
// and every value is formatted in the module.
//
// The plant is the demo plant cloned from the test template, with the boxes made with
// generate_series. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_expedicao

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
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchCaixas = 2000;

// Notes 995861 (2,000 boxes) and 995862 (200 boxes) of client 26501 (entity 213), one
// invoicing address, layout 995861 of 20 fields.
const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
DELETE FROM orbex_ven.entidade_email WHERE id_entidade = 213;
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (995861, 213, 'FA', 'expedicao@cliente.com.br');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)
VALUES (995861, 5801, 1, 26501);
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
                                   data_emissao, id_entidade_dest, nome_dest, cnpj_cpf_dest)
SELECT 995860 + n, 1, 4320 + n, '1', 'NFE', 'A', 1, current_date, 213, 'Cliente Demo', '11222333000181'
  FROM generate_series(1, 2) n;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal, sequencial_pedido,
                                  codigo_cliente, placa_veiculo)
SELECT 995860 + n, 1, 4320 + n, 995860 + n, 995861, 26501, 'ABC1D23' FROM generate_series(1, 2) n;
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, modo_embarque)
SELECT 995860 + n, 995860 + n, (SELECT min(sequencial_produto) FROM orbex_ven.produto), 'L' FROM generate_series(1, 2) n;
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, peso_embalagem,
                                        numero_caixa, data_producao, data_movimentacao, quantidade, id_item_saida_produto)
SELECT 99586000 + g, 0, CASE WHEN g % 7 = 0 THEN NULL ELSE g END, 10 + g % 17 * 0.375, NULLIF(g % 3, 0) * 0.25,
       'CX' || lpad(g::text, 6, '0'), current_date - 5, now() - g * interval '1 second', 1,
       CASE WHEN g <= %1 THEN 995861 ELSE 995862 END
  FROM generate_series(1, %1 + %1 / 10) g;
INSERT INTO orbex_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato) VALUES (995861, 'Bench', 'F');
INSERT INTO orbex_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
SELECT 995860 + ordem, 995861, campo, formato, ordem FROM (VALUES
  (1, 'TEXTO_FIXO_1', 'EXP01'), (2, 'NUMERO_NOTA', '000000000'), (3, 'SERIE', 'XXX'), (4, 'DATA_EMISSAO', 'ddmmyyyy'),
  (5, 'CNPJ_EMPRESA', 'XXXXXXXXXXXXXX'), (6, 'CNPJ_CLIENTE', 'XXXXXXXXXXXXXX'), (7, 'NUMERO_PEDIDO', '0000000000'),
  (8, 'CODIGO_PRODUTO', '000000'), (9, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'),
  (10, 'NUMERO_CAIXA', 'XXXXXXXXXXXX'), (11, 'LOTE', '0000000000'), (12, 'QUANTIDADE', '00000'),
  (13, 'PESO_LIQUIDO', '000000,000'), (14, 'PESO_EMBALAGEM', '99990,000'), (15, 'PESO_BRUTO', '000000,000'),
  (16, 'DATA_PRODUCAO', 'ddmmyyyy'), (17, 'DATA_HORA_LEITURA', 'HH24MISS'), (18, 'PLACA_VEICULO', 'XXXXXXX'),
  (19, 'ZEROS_1', '0000'), (20, 'TEXTO_FIXO_2', 'FIM')) AS c (ordem, campo, formato);
UPDATE orbex_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 995861 WHERE id_entidade = 213;
UPDATE orbex_ven.parametros SET id_auto_texto_exped_fat_email = 7 WHERE codigo_empresa = 1;
)SQL";

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_eDoc* benchConsole = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;
size_t benchComandosPequena = 0;

// The outbox emptied first on both sides, so the same notice ids are written again.
const QByteArray benchLimpaFila[] = {"DELETE FROM orbex.notificacao_anexo", "DELETE FROM orbex.notificacao"};

// The file of the selected note written and queued, as the driver does it.
void benchArquivo(TF_eDoc& console) {
    for (const QByteArray& sql : benchLimpaFila) {
        db::Query limpa(db::Data_Base());
        limpa.SQL = {QString::fromLatin1(sql)};
        limpa.ExecSQL();
    }
    console.enviarArquivoExpedicao(console.Q_NFeSelecionada);
}

std::vector<db::Database::SentStatement> benchGrava(double nota) {
    std::vector<db::Database::SentStatement> enviadas;
    db::Data_Base().OnStatementSent = [&enviadas](const db::Database::SentStatement& s) { enviadas.push_back(s); };
    benchConsole->Q_NFeSelecionada.Close();
    LimpaClausulaIn(1);
    InsereClausulaIn(1, nota);
    benchConsole->Q_NFeSelecionada.Open();
    enviadas.clear();
    benchConsole->enviarArquivoExpedicao(benchConsole->Q_NFeSelecionada);
    db::Data_Base().OnStatementSent = nullptr;
    return enviadas;
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta).arg(benchCaixas));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchConsole = ui::Create<TF_eDoc>(nullptr);
    benchEnviadas = benchGrava(995861);
    for (const QByteArray& sql : {benchLimpaFila[1], benchLimpaFila[0]})
        benchEnviadas.insert(benchEnviadas.begin(), db::Database::SentStatement{sql, {}, {}, {}, {}});
    benchComandosPequena = benchGrava(995862).size();
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 995861.0);
    benchConsole->Q_NFeSelecionada.Close();
    benchConsole->Q_NFeSelecionada.Open();
    const int fila = benchBase->scalar(QStringLiteral("select count(*) from orbex.notificacao_anexo")).toInt();
    if (fila != 2) {
        std::fprintf(stderr, "bench_expedicao: %d files queued instead of 2\n", fila);
        std::exit(1);
    }
}

void BM_ExpedicaoConsole(benchmark::State& state) {
    for (auto _ : state) benchArquivo(*benchConsole);
    state.counters["caixas"] = benchCaixas;
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
}

void BM_ExpedicaoLibpq(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchEnviadas); }

BENCHMARK(BM_ExpedicaoLibpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);
BENCHMARK(BM_ExpedicaoConsole)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(3);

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
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    benchConsole->Free();
    F_eDoc = nullptr;
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    // The replay's two leading statements empty the outbox.
    std::printf("\nstatements of one file: %zu for %d boxes, %zu for %d boxes\n", benchEnviadas.size() - 2, benchCaixas,
                benchComandosPequena, benchCaixas / 10);
    const auto bare = reporter.times.find("BM_ExpedicaoLibpq");
    const auto tela = reporter.times.find("BM_ExpedicaoConsole");
    if (bare == reporter.times.end() || tela == reporter.times.end()) return seam.messages.empty() ? 0 : 1;
    const double razao = tela->second / bare->second;
    std::printf("the shipping data file of %d boxes and 20 fields (F): bare statements %.2f ms, through the console %.2f ms: "
                "ratio %.2f (limit 3.00)\n",
                benchCaixas, bare->second, tela->second, razao);
    return seam.messages.empty() && razao <= 3.0 && benchComandosPequena + 2 == benchEnviadas.size() ? 0 : 2;
}
