// The traceability documents of an order of 2,000 boxes built from the plant's rows and
// stored (MontaDadosSafeTrace and GravaXMLSafeTrace, as the console's send does before
// handing them over), beside the very statements they sent, replayed in the same run
// over a bare libpq connection of the same login (plainly and prepared) and read to the
// last value. It prints the times, the number of statements and the ratio, and fails
// when building and storing take more than 1.3 times the prepared statements (medians).
//
// The plant is the demo plant cloned from the test template with shipping list 997951:
// order 997951 of client 26501, invoice 997951, 2,000 boxes of one item line in 20
// deboning tables, each table deboned from 10 quarters (both sides of 5 animals of one
// slaughter lot and farm). Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_safetrace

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
#include "platform/data/Database.h"
#include "src/freight/U_IntegracaoSafeTrace.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr double benchRomaneio = 997951;
constexpr double benchPedido = 997951;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, possui_romaneio_transbordo)
VALUES (997951, 1, now(), 0);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              reentrega, ordem_carregamento)
VALUES (997951, 997951, 1, 26501, 997951, 0, 1);
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_romaneio,
                                  sequencial_pedido, codigo_cliente, situacao)
VALUES (997951, 1, 24951, '1', 997951, 997951, 26501, 'I');
UPDATE orbex_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 26501;
UPDATE orbex_ven.parametros SET integra_safe_trace = 1, destinatario_safe_trace = 'qualidade@frigorifico.com.br'
 WHERE codigo_empresa = 1;
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
SELECT 997951, 997951, min(sequencial_produto) FROM orbex_ven.produto;
UPDATE orbex_ven.produto SET codigo_barra = '7891234567895'
 WHERE sequencial_produto = (SELECT sequencial_produto FROM orbex_ven.item_pedido WHERE sequencial_item_pedido = 997951);
INSERT INTO orbex_pcp.familia (id_familia, descricao) VALUES (997951, 'Traseiro');
INSERT INTO orbex_pcp.tabela_pcp (id_tabela_pcp, id_familia) SELECT 9979000 + t, 997951 FROM generate_series(1, 20) t;
INSERT INTO orbex_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, sif)
SELECT 9979000 + t, 9979000 + t, timestamp '2026-12-09 00:00', '777' FROM generate_series(1, 20) t;
INSERT INTO orbex_pcp.lote_entrada (id_lote_entrada, numero_sif, data_abate, id_pallet_expedicao, id_tabela_pcp)
SELECT 9970000 + b, 1234, timestamp '2026-12-10 06:00', 5501 + b / 40, 9979001 + b % 20 FROM generate_series(1, 2000) b;
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,
                                        data_producao)
SELECT 9970000 + b, 997951, 9970000 + b, 20 + b % 7 * 0.125, 'CX' || (9970000 + b), timestamp '2026-12-17 05:30:00'
  FROM generate_series(1, 2000) b;
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
VALUES (997951, 997951, 'João Pecuarista', '123.456.789-09');
INSERT INTO orbex_fin.cidade (id_cidade, codigo_cidade, descricao, uf, latitude, longitude)
VALUES (997951, 997951, 'Maracaju', 'MS', -21.6105, -55.1678);
INSERT INTO orbex_fin.cep (cep, codigo_cidade) VALUES ('79150-997', 997951);
INSERT INTO orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, nirf, numero_car)
VALUES (997951, 997951, 'Fazenda Boa Vista', '79150-997', '1234567-8', 'MS-5005-997');
INSERT INTO orbex_pec.ordem_compra_gado (id_ordem_compra_gado, tipo_registro, codigo_empresa, situacao,
                                         id_propriedade_rural, id_entidade_proprietario)
VALUES (997951, 'O', 1, 'F', 997951, 997951);
INSERT INTO orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, sequencia, data)
VALUES (997951, 997951, 7, timestamp '2026-12-10 06:00');
INSERT INTO orbex_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (997951, 'Mediana');
INSERT INTO orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, modificado, id_qualidade_carcaca, peso1, peso2)
SELECT 9979000 + a, 997951, 0, 997951, 130 + a, 131 + a FROM generate_series(1, 100) a;
INSERT INTO orbex_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, sexo,
                                      numero_dentes)
SELECT 9979000 + a, 997951, 9979000 + a, a, 'M', 4 FROM generate_series(1, 100) a;
INSERT INTO orbex_pcp.lote_entrada (id_lote_entrada, numero_sif, id_tabela_pcp)
SELECT 9978000 + q, 4321, NULL FROM generate_series(1, 200) q;
INSERT INTO orbex_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda)
SELECT 9978000 + q, 9978000 + q, 9979000 + (q + 1) / 2, 2 - q % 2 FROM generate_series(1, 200) q;
INSERT INTO orbex_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, id_ordem_producao, id_registro_abate,
                                       data_movimento)
SELECT 9978000 + q, 9978000 + q, 9979001 + (q - 1) / 10, 9979000 + (q + 1) / 2, timestamp '2026-12-12 08:00'
  FROM generate_series(1, 200) q;
INSERT INTO orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota_fiscal_produtor)
VALUES (997951, 997951, 1501);
INSERT INTO orbex_pec.gta (id_gta, id_ordem_compra_gado, numero_gta) VALUES (997951, 997951, 'GTA-0099');
)SQL";

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
PgConn benchNua{nullptr, &PQfinish};
std::vector<db::Database::SentStatement> benchEnviadas;
std::vector<double> benchTempoModulo, benchTempoNus, benchTempoPreparados;
bench::PreparadosNus benchPreparados;
std::size_t benchCaixas = 0, benchEntradas = 0;

double mediana(std::vector<double> tempos) {
    if (tempos.empty()) return 0;
    std::sort(tempos.begin(), tempos.end());
    const size_t meio = tempos.size() / 2;
    return tempos.size() % 2 == 1 ? tempos[meio] : (tempos[meio - 1] + tempos[meio]) / 2;
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchSessao = benchBase->openSession();
    benchNua.reset(PQconnectdb(benchBase->libpqConnInfo().constData()));
    if (PQstatus(benchNua.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_safetrace: %s", PQerrorMessage(benchNua.get()));
        std::exit(1);
    }
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(benchNua.get(), "SET ROLE orbex_user"), &PQclear);
}

// The order's documents built and stored.
void benchConstroiEGrava() {
    freight::TRomaneioSafeTrace documento;
    freight::MontaDadosSafeTrace(documento, benchPedido, benchRomaneio);
    freight::GravaXMLSafeTrace(documento, benchRomaneio);
    benchCaixas = documento.pedidos.empty() ? 0 : documento.pedidos[0].caixas.size();
    benchEntradas = documento.pedidos.empty() ? 0 : documento.pedidos[0].entradas.size();
}

using Relogio = std::chrono::steady_clock;

double benchComandosNus(QByteArray& erro, bench::PreparadosNus* preparados = nullptr) {
    const Relogio::time_point inicio = Relogio::now();
    if (!bench::RepeteComandosNus(benchNua.get(), benchEnviadas, erro, preparados)) return -1;
    return std::chrono::duration<double>(Relogio::now() - inicio).count();
}

void BM_DocumentosDoPedidoDe2000Caixas(benchmark::State& state) {
    try {
        benchConstroiEGrava();  // the first store inserts; caches warm, unmeasured
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        std::vector<db::Database::SentStatement> enviadas;
        benchSessao->OnStatementSent = [&enviadas](const db::Database::SentStatement& s) { enviadas.push_back(s); };
        const Relogio::time_point inicio = Relogio::now();
        benchConstroiEGrava();
        const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
        benchSessao->OnStatementSent = nullptr;
        state.SetIterationTime(segundos);
        benchTempoModulo.push_back(segundos);
        benchEnviadas = std::move(enviadas);
        QByteArray erro;
        const double nus = benchComandosNus(erro);
        const double preparados = nus < 0 ? nus : benchComandosNus(erro, &benchPreparados);
        if (preparados < 0) {
            state.SkipWithError(erro.constData());
            return;
        }
        benchTempoNus.push_back(nus);
        benchTempoPreparados.push_back(preparados);
    }
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size());
    state.counters["nus_ms"] = mediana(benchTempoNus) * 1000;
}

BENCHMARK(BM_DocumentosDoPedidoDe2000Caixas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchPrepara();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("%zu boxes, %zu quarters, %zu statements\n", benchCaixas, benchEntradas, benchEnviadas.size());
    bench::ImprimeCache(*benchSessao);
    const bool dentro = bench::ImprimeBases("traceability documents of an order of 2,000 boxes built and stored",
                                            mediana(benchTempoModulo) * 1000, mediana(benchTempoNus) * 1000,
                                            mediana(benchTempoPreparados) * 1000, 1.3);
    benchSessao.reset();
    benchNua.reset();
    benchBase.reset();
    return dentro && benchCaixas == 2000 ? 0 : 1;
}
