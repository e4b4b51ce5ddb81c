// Sixty installments generated from a payable title with ten cost rows, through the
// installment dialog as the user generates them (the distribution rule checked before
// each, number, duplicate check, the title and its cost rows stored in one transaction
// per installment); beside the same statements, one installment after the other, run
// bare through libpq on the same connection in the same run (the dialog must stay at or
// below 1.3 times the bare statements, by the medians of interleaved repetitions).
//
// The plant is the demo plant cloned from the test template; the demo's title 96100
// (1 000,00) gets ten cost rows of 100,00. Every repetition starts without the
// installments of the one before. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_parcelas

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDate>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/U_GerarParcelasContasPagar.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/TituloPagarRegras.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchParcelas = 60;
constexpr qint64 benchTitulo = 96100;

const char* const benchPlanta = R"SQL(
SET client_min_messages = warning;
DELETE FROM orbex_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 96100;
INSERT INTO orbex_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT 96130 + g, 96100, CASE WHEN g % 2 = 0 THEN 96010 ELSE 96011 END, 96020, 100.00 FROM generate_series(0, 9) g;
SELECT setval('orbex_fin.sq_custo_titulo_pagar', 96200);
)SQL";

// What a repetition leaves behind, removed before the next one.
const char* const benchLimpa =
    "WITH t AS (DELETE FROM orbex_fin.titulo_pagar WHERE numero_titulo LIKE 'MNT-1__' AND sequencial_titulo_pagar > 96199"
    "           RETURNING sequencial_titulo_pagar)"
    " DELETE FROM orbex_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar FROM t)";

using testsupport::PgConn;
using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_Titulo_Pagar* benchLista = nullptr;
ui::ScriptedSeam* benchSeam = nullptr;

bench::PreparadosNus benchPreparados;
bench::PreparadosNus* benchPreparando = nullptr;  // the bare replay prepares its statements

PgResult benchExecuta(const char* sql, const std::vector<std::string>& valores = {}) {
    std::vector<const char*> p;
    for (const std::string& v : valores) p.push_back(v.c_str());
    PgResult r(bench::ExecutaNu(benchHost.get(), benchPreparando, sql, static_cast<int>(p.size()), nullptr, p.data(), nullptr,
                                nullptr),
               &PQclear);
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "bench_parcelas: %s", PQerrorMessage(benchHost.get()));
        std::exit(1);
    }
    return r;
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchBase->exec(QString::fromUtf8(benchPlanta));
    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));

    // The title opened in its editor as "Altera" opens it; the dialog is the editor's.
    benchLista = ui::Create<TF_Titulo_Pagar>(nullptr);
    benchLista->Q_Empresa.Open();
    db::Query& q = benchLista->Q_TituloPagar;
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(benchTitulo);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q.Open();
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->MainTable = &q;
    F_GerarParcelasContasPagar->Edit1->SetText(QString::number(benchParcelas));
    F_GerarParcelasContasPagar->Edit2->SetText(QStringLiteral("30"));
    F_GerarParcelasContasPagar->AdrockRadioGroup1->SetItemIndex(2);
    F_GerarParcelasContasPagar->cxRadioGroup1->SetItemIndex(0);
    F_GerarParcelasContasPagar->cxDateEdit1->SetDate(q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate());
}

void BM_ParcelasDialogo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        benchExecuta(benchLimpa);
        benchSeam->AnswerMessage(ui::mrYes);
        state.ResumeTiming();
        F_GerarParcelasContasPagar->B_OKClick(nullptr);
    }
    state.counters["parcelas"] = benchParcelas;
}

// The statements the dialog runs for each installment, one after the other: plainly
// (nu) or prepared (preparado).
void BM_ParcelasLibpq(benchmark::State& state, bench::PreparadosNus* preparados) {
    const std::string chave = std::to_string(benchTitulo);
    const std::string colunas =
        "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO,"
        " ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO,"
        " SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE,"
        " CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,"
        " DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO,"
        " DIGITO_CODIGO_BARRA, NOSSO_NUMERO";
    std::string valoresT;
    for (size_t i = 0, inicio = 0; i <= colunas.size(); ++i) {
        if (i == colunas.size() || colunas[i] == ',') {
            std::string c = colunas.substr(inicio, i - inicio);
            c.erase(0, c.find_first_not_of(' '));
            valoresT += (valoresT.empty() ? "T." : ", T.") + c;
            inicio = i + 1;
        }
    }
    const std::string insere = "INSERT INTO ORBEX_FIN.TITULO_PAGAR (" + colunas +
                               ", SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ORIGEM,"
                               " CODIGO_USUARIO, USUARIO_CRIACAO, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL) SELECT " +
                               valoresT +
                               // A title that keeps its origin binds no issue date and no company.
                               ", $1, $2, $3, $3, $4, $5, $6, $7, COALESCE(CAST(NULL AS TIMESTAMP), T.DATA_EMISSAO),"
                               " COALESCE(CAST(NULL AS NUMERIC), T.CODIGO_EMPRESA_LOCAL)"
                               " FROM ORBEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = $8";
    const QDate base = F_GerarParcelasContasPagar->cxDateEdit1->Date();
    benchPreparando = preparados;
    for (auto _ : state) {
        state.PauseTiming();
        benchExecuta(benchLimpa);
        state.ResumeTiming();
        for (int i = 1; i <= benchParcelas; ++i) {
            benchExecuta("SELECT OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM ORBEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = $1", {"RAT"});
            benchExecuta("SELECT SUM(VALOR) FROM ORBEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = $1", {chave});
            PgResult seq = benchExecuta("SELECT NEXTVAL('ORBEX_FIN.SQ_TITULO_PAGAR')");
            const std::string novo = PQgetvalue(seq.get(), 0, 0);
            const std::string numero = payables::NumeroParcela(QStringLiteral("MNT-100"), i, false).toStdString();
            benchExecuta("SELECT COUNT(*) FROM ORBEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = $1 AND CODIGO_EMPRESA = $2"
                         " AND SEQUENCIAL_ESPECIE_TITULO = $3 AND CODIGO_FORNECEDOR = $4",
                         {numero, "1", "96001", "39001"});
            benchExecuta("BEGIN");
            benchExecuta(insere.c_str(), {novo, numero,
                                          payables::VencimentoParcela(payables::PrazoParcela::ProjecaoDias, base, 30, i)
                                              .toString(Qt::ISODate)
                                              .toStdString(),
                                          "1000", "D", "10", "OPERADOR", chave});
            benchExecuta("SELECT COUNT(1) FROM ORBEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = $1", {novo});
            PgResult linhas = benchExecuta("SELECT ID_CUSTO_TITULO_PAGAR, VALOR FROM ORBEX_FIN.CUSTO_TITULO_PAGAR"
                                           " WHERE SEQUENCIAL_TITULO_PAGAR = $1 ORDER BY ID_CUSTO_TITULO_PAGAR",
                                           {chave});
            const int total = PQntuples(linhas.get());
            benchExecuta("INSERT INTO ORBEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,"
                         " CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR) SELECT NEXTVAL('ORBEX_FIN.SQ_CUSTO_TITULO_PAGAR'), $1,"
                         " C.CODIGO_OBJETO_CUSTO, C.CODIGO_EMPENHO, C.ORIGEM, C.ID_HISTORICO,"
                         " CASE WHEN C.ID_CUSTO_TITULO_PAGAR = $2 THEN CAST($3 AS NUMERIC) - CAST($4 AS NUMERIC) ELSE C.VALOR END"
                         " FROM ORBEX_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = $5 ORDER BY C.ID_CUSTO_TITULO_PAGAR",
                         {novo, PQgetvalue(linhas.get(), total - 1, 0), "1000", "900", chave});
            benchExecuta("COMMIT");
        }
    }
    benchPreparando = nullptr;
    state.counters["parcelas"] = benchParcelas;
}

BENCHMARK_CAPTURE(BM_ParcelasLibpq, nu, nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(11)->Iterations(2);
BENCHMARK_CAPTURE(BM_ParcelasLibpq, preparado, &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(11)->Iterations(2);
BENCHMARK(BM_ParcelasDialogo)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(11)->Iterations(2);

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
    // Every run ends with the success message; anything else is a failure.
    int falhas = 0;
    for (const QString& texto : seam.Texts())
        if (texto != QStringLiteral("Confirma a criação das parcelas?") && texto != QStringLiteral("Parcelas geradas com sucesso !")) {
            std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
            ++falhas;
        }
    benchLista->Free();
    bench::ImprimeCache(db::Data_Base());
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto bare = reporter.times.find("BM_ParcelasLibpq/nu");
    const auto preparada = reporter.times.find("BM_ParcelasLibpq/preparado");
    const auto dialogo = reporter.times.find("BM_ParcelasDialogo");
    if (bare == reporter.times.end() || preparada == reporter.times.end() || dialogo == reporter.times.end())
        return falhas == 0 ? 0 : 1;
    const std::string estrada = std::to_string(benchParcelas) + " installments with 10 cost rows each, through the dialog";
    const bool dentro = bench::ImprimeBases(estrada.c_str(), dialogo->second, bare->second, preparada->second, 1.3);
    return falhas == 0 && dentro ? 0 : 2;
}
