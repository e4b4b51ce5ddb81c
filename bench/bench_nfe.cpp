// The NF-e generator on 500 incoming invoices of three items each, in one call with
// the text-file emitter: the whole generation (keys, display data, headers, items,
// complementary texts, the stored text of every invoice, the file) beside the same
// statements replayed over a bare libpq connection in the same run, plainly and
// prepared (the generator must stay at or below 1.3 times the prepared replay, the
// server's own time, by the medians of interleaved repetitions); then one call of 250
// invoices, whose file must carry all of them (the generator once held 200 keys at most).
//
// The plant is the demo plant cloned from the test template, with 500 service
// invoices of company 2 (NF-e in homologation) made with generate_series. Run it by
// hand:  eval "$(scripts/pg.sh env)"; build/bench/bench_nfe

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NFe.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchNotas = 500;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
INSERT INTO orbex_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao, data_entrada,
   total_produtos, valor_total, descontos, frete, despesas_acessorias, valor_ipi, tipo_frete, uf, uf_placa,
   especie_volumes, peso_liquido, placa_veiculo, observacoes, origem, situacao, acerto_pessoa_juridica,
   sequencial_categoria_entrada, codigo_indice, sequencial_transportadora)
SELECT 2000000 + g, 2, (SELECT MIN(codigo_fornecedor) FROM orbex_mat.fornecedor WHERE id_entidade IS NOT NULL),
       700000 + g, '1', 'NFE', DATE '2026-11-01' + (g % 30), DATE '2026-11-01' + (g % 30),
       300, 300, 0, 0, 0, 0, 'C', 'GO', 'GO', 'CAIXAS', 120.5, 'ABC1234', 'Nota de teste ' || g, 'F', 'F', 0, 5, 1, 1
  FROM generate_series(1, 500) g;
INSERT INTO orbex_pec.item_descricao_nota
  (id_item_descricao_nota, sequencial_nota_entrada, descricao, peso, codigo_unidade_medida, valor_unitario, quantidade,
   valor_total_item, aliquota_icms, codigo_situacao_tributaria, id_classificacao_fiscal)
SELECT 3000000 + g * 3 + i, 2000000 + g, 'Item ' || i || ' da nota ' || g, 0, 'UN', 10, 10, 100, 0, '041', 3
  FROM generate_series(1, 500) g, generate_series(0, 2) i;
INSERT INTO orbex_mat.tributacao_entrada
  (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
   codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT 4000000 + g, 2000000 + g, 1, 3, 1101, 0, 0, 0 FROM generate_series(1, 500) g;
)SQL";

using testsupport::PgConn;
using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
PgConn benchBare{nullptr, &PQfinish};
std::unique_ptr<QTemporaryDir> benchPasta;
TNronf benchChaves;
QStringList benchTextos;  // the stored text of each invoice, for the bare replay's writes
QByteArray benchSqlCabecalho, benchSqlItens, benchSqlInfCpl, benchSqlComplemento, benchSqlDados, benchSqlGrava;

bench::PreparadosNus benchPreparados;
bench::PreparadosNus* benchPreparando = nullptr;  // the bare replay prepares its statements

PgResult benchExecuta(PGconn* conexao, const QByteArray& sql, std::vector<QByteArray> valores = {}) {
    std::vector<const char*> ponteiros;
    for (const QByteArray& v : valores) ponteiros.push_back(v.isNull() ? nullptr : v.constData());
    PgResult r(bench::ExecutaNu(conexao, benchPreparando, sql, static_cast<int>(ponteiros.size()), nullptr, ponteiros.data(),
                                nullptr, nullptr),
               &PQclear);
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "bench_nfe: %s", PQerrorMessage(conexao));
        std::exit(1);
    }
    return r;
}

// The layer's statement as libpq takes it: each named parameter becomes its number.
QByteArray benchPosicional(const QStringList& sql, const QStringList& nomes) {
    QString texto = sql.join(QLatin1Char('\n'));
    for (int i = 0; i < nomes.size(); ++i)
        texto.replace(QRegularExpression(QStringLiteral("(?<!:):%1\\b").arg(nomes[i])), QStringLiteral("$%1").arg(i + 1));
    return texto.toUtf8();
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta));
    benchPasta = std::make_unique<QTemporaryDir>();
    benchBase->exec(QStringLiteral("UPDATE orbex_ven.parametros SET pasta_destino_nfe = '%1' WHERE codigo_empresa = 2")
                        .arg(benchPasta->path()));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE"));
    benchHost = testsupport::conectaComoHost(*benchBase, QStringLiteral("operador"), 2);
    benchBare = testsupport::conectaComoHost(*benchBase, QStringLiteral("operador"), 2);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    for (int g = 1; g <= benchNotas; ++g) benchChaves.push_back(2000000 + g);

    auto* nfe = ui::Create<TF_NFe>(nullptr);
    benchSqlCabecalho = benchPosicional(nfe->Q_NF_FaturamentoEntrada.SQL, {});
    benchSqlItens = benchPosicional(nfe->Q_NFItem_FaturamentoEntrada.SQL, {QStringLiteral("SEQUENCIAL_NOTA")});
    benchSqlInfCpl = benchPosicional(nfe->Q_infCpl.SQL, {QStringLiteral("SEQUENCIAL_NOTA"), QStringLiteral("CODIGO_EMPRESA"),
                                                          QStringLiteral("TIPO")});
    benchSqlComplemento = benchPosicional(nfe->Q_ComplementoEntrada.SQL, {QStringLiteral("SEQUENCIAL_NOTA"),
                                                                          QStringLiteral("ID_ACERTO")});
    benchSqlDados = benchPosicional(nfe->Q_DadosNota.SQL, {QStringLiteral("CHAVE")});
    benchSqlGrava = benchPosicional(nfe->Q_GravaTexto.SQL, {QStringLiteral("CHAVE"), QStringLiteral("NFE"),
                                                            QStringLiteral("DATA"), QStringLiteral("USUARIO")});
    nfe->Free();
}

void benchGera(TNronf chaves) {
    auto* nfe = ui::Create<TF_NFe>(nullptr);
    nfe->gerarNFe(chaves, static_cast<int>(chaves.size()), QStringLiteral("FE"), -1.0, 2);
    const QString arquivo = nfe->ArquivoGerado;
    nfe->Free();
    QFile::remove(arquivo);
}

// The whole generation through the form and the data layer.
void BM_GeracaoCamada(benchmark::State& state) {
    for (auto _ : state) benchGera(benchChaves);
    state.counters["notas"] = benchNotas;
}

// The same statements, in the same order, bare: clearing and filling the keys, the
// display data, the headers and per invoice its complementary texts, items and the
// stored text: plainly (nu) or prepared (preparado).
void BM_GeracaoServidor(benchmark::State& state, bench::PreparadosNus* preparados) {
    PGconn* c = benchBare.get();
    const QByteArray usuario = UsuarioBanco().toUtf8();
    benchPreparando = preparados;
    for (auto _ : state) {
        benchExecuta(c, "DELETE FROM ORBEX.CLAUSULA_IN WHERE CHAVE = $1", {"1"});
        for (double chave : benchChaves) {
            const QByteArray k = QByteArray::number(static_cast<qint64>(chave));
            benchExecuta(c, "INSERT INTO ORBEX.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( $1 , $2 )", {"1", k});
            benchmark::DoNotOptimize(benchExecuta(c, benchSqlDados, {k}));
        }
        PgResult cabecalho = benchExecuta(c, benchSqlCabecalho);
        benchExecuta(c, "DELETE FROM ORBEX.CLAUSULA_IN WHERE CHAVE = $1", {"2"});
        for (int linha = 0; linha < PQntuples(cabecalho.get()); ++linha) {
            const QByteArray k = PQgetvalue(cabecalho.get(), linha, 0);
            benchmark::DoNotOptimize(benchExecuta(c, benchSqlInfCpl, {k, "2", "FE"}));
            benchmark::DoNotOptimize(benchExecuta(c, benchSqlComplemento, {k, QByteArray()}));
            benchmark::DoNotOptimize(benchExecuta(c, benchSqlItens, {k}));
            benchExecuta(c, benchSqlGrava,
                         {k, benchTextos.value(linha).toUtf8(), "2026-11-07 14:05:09", usuario});
        }
        benchExecuta(c, "DELETE FROM ORBEX.CLAUSULA_IN WHERE CHAVE = $1", {"2"});
    }
    benchPreparando = nullptr;
    state.counters["notas"] = benchNotas;
}

BENCHMARK_CAPTURE(BM_GeracaoServidor, nu, nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(1);
BENCHMARK_CAPTURE(BM_GeracaoServidor, preparado, &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(1);
BENCHMARK(BM_GeracaoCamada)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(1);


}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();

    // One generation first: it stores the texts the bare replay writes again.
    benchGera(benchChaves);
    {
        PgResult textos = benchExecuta(benchBare.get(),
                                       "SELECT NFE FROM ORBEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA ORDER BY SEQUENCIAL_NOTA_ENTRADA");
        for (int i = 0; i < PQntuples(textos.get()); ++i) benchTextos << QString::fromUtf8(PQgetvalue(textos.get(), i, 0));
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // 250 invoices in one call: one file holding all of them.
    auto* nfe = ui::Create<TF_NFe>(nullptr);
    TNronf chaves(benchChaves.begin(), benchChaves.begin() + 250);
    nfe->gerarNFe(chaves, 250, QStringLiteral("FE"), -1.0, 2);
    QFile arquivo(nfe->ArquivoGerado);
    const bool aberto = arquivo.open(QIODevice::ReadOnly);
    const QByteArray conteudo = aberto ? arquivo.readAll() : QByteArray();
    nfe->Free();
    const bool duzentasCinquenta = conteudo.startsWith("NOTA FISCAL|250|\r") && conteudo.count("\rA|") == 250;
    std::printf("\none call of 250 invoices: %s (%lld bytes)\n", duzentasCinquenta ? "250 texts in the file" : "FAILED",
                static_cast<long long>(conteudo.size()));

    int erros = 0;
    for (const QString& texto : seam.Texts())
        if (!texto.startsWith(QStringLiteral("Arquivo NFe_"))) {
            std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
            ++erros;
        }
    bench::ImprimeCache(db::Data_Base());
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBare.reset();
    benchBase.reset();

    const auto servidor = reporter.times.find("BM_GeracaoServidor/nu");
    const auto preparada = reporter.times.find("BM_GeracaoServidor/preparado");
    const auto camada = reporter.times.find("BM_GeracaoCamada");
    if (servidor == reporter.times.end() || preparada == reporter.times.end() || camada == reporter.times.end()) return 1;
    const bool dentro = bench::ImprimeBases("500 invoices of 3 items through the generator", camada->second,
                                            servidor->second, preparada->second, 1.3);
    return erros == 0 && duzentasCinquenta && dentro ? 0 : 2;
}
