// The boleto run queues hundreds of e-mail notices at once: 500 notices with a 100 KB
// file each written by notificar (each notice read, filled and written with its file
// in one transaction), beside the same rows inserted over a bare libpq connection in
// the same run, each notice with its file in one transaction: plainly and prepared,
// the file read from disk and sent as binary. notificar must stay within twice the
// prepared bare inserts, by the medians of interleaved repetitions. The machine's load
// is printed with the figures: the machine is shared.
//
// The plant is the demo plant cloned from the test template; every repetition starts
// with an empty outbox. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_notify

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/integration/U_Notify.h"
#include "tests/support/CaixaSaida.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchNotificacoes = 500;
// 102,400 bytes a file, so a full outbox holds 500 * 102,400 = 51,200,000 bytes, the total main
// checks for.
constexpr int benchTamanho = 100 * 1024;

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::unique_ptr<testsupport::TestDatabase> benchBase;
std::unique_ptr<db::Database> benchSessao;
std::unique_ptr<PGconn, decltype(&PQfinish)> benchNua{nullptr, &PQfinish};
std::unique_ptr<QTemporaryDir> benchPasta;
// Owns the notices. benchLista beside it only borrows them as raw pointers paired with their keys,
// so those pointers are good only until benchRegistros is cleared.
std::vector<std::unique_ptr<TNotificacoes>> benchRegistros;
TListaObjetos<TNotificacoes> benchLista;

// Handed by pointer to the prepared variant of the bare benchmark; the plain variant passes
// nullptr instead.
bench::PreparadosNus benchPreparados;

void benchLimpa() {
    // The files' rows carry their notice's ID_NOTIFICACAO, so they are deleted before the notices.
    benchBase->exec(QStringLiteral("DELETE FROM orbex.notificacao_anexo; DELETE FROM orbex.notificacao;"));
}

// The boleto e-mail's notice of one title: its template, tags and PDF.
void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchSessao = benchBase->openSession();
    benchNua.reset(PQconnectdb(benchBase->libpqConnInfo().constData()));
    if (PQstatus(benchNua.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_notify: %s", PQerrorMessage(benchNua.get()));
        std::exit(1);
    }
    // The role stays in force for the rest of this connection, so the bare inserts run with
    // orbex_user's rights.
    PQclear(PQexec(benchNua.get(), "SET ROLE orbex_user"));
    benchPasta = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < benchNotificacoes; ++i) {
        QByteArray bytes(benchTamanho, '\0');
        // The bytes step by 31 modulo 256 from a start that depends on i: file 0 begins 0, 31, 62
        // and reaches 23 at b = 9 (279 - 256). Neighbouring files therefore differ, and the
        // content includes zero bytes, which a text parameter could not carry.
        for (int b = 0; b < benchTamanho; ++b) bytes[b] = static_cast<char>((b * 31 + i) & 0xFF);
        const QString nome = QStringLiteral("Tit%1.pdf").arg(74000 + i);
        // Written before the attachment is described, because its formatted size is taken from
        // this path. The folder has to last through the runs, since the bare benchmark opens the
        // file again for each notice.
        const QString caminho = testsupport::EscreveArquivo(QDir(benchPasta->path()), nome, bytes);
        auto n = std::make_unique<TNotificacoes>();
        n->chave = 74000 + i;
        n->tabela = QStringLiteral("ORBEX_FIN.TITULO_RECEBER");
        n->remetente = QStringLiteral("financeiro@frigorificomodelo.com.br");
        n->destinatario = QStringLiteral("claudio.lemes@fazendalemes.com.br;contas@fazendalemes.com.br");
        // Subject and text keep their tags here; the replacement is part of the work being timed.
        n->assunto = QStringLiteral("Boleto - <EMPRESA_RAZAO_SOCIAL> - NF <TITULO_NUMERO_NOTA>");
        n->mensagem = QStringLiteral("Prezado(a) <CLIENTE_RAZAO_SOCIAL>,\r\n\r\nSegue em anexo o boleto (<LISTA_ANEXO>) da nota fiscal "
                                     "<TITULO_NUMERO_NOTA>, com vencimento em <TITULO_DATA_VENCIMENTO>.");
        n->nome = QStringLiteral("Cláudio Roberto Lemes");
        n->codigoEmpresa = 1;
        n->idProcesso = 1;
        n->Entidade->idEntidade = 213;
        n->Entidade->adicionarTag(QStringLiteral("<EMPRESA_RAZAO_SOCIAL>"), QStringLiteral("Frigorífico Modelo Ltda"));
        n->Entidade->adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), n->nome);
        n->Entidade->adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), QString::number(26000 + i));
        n->Entidade->adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), QStringLiteral("18/01/2027"));
        n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        auto anexo = std::make_unique<TAnexo>();
        anexo->nomeArquivo = nome;
        anexo->caminhoArquivo = caminho;
        anexo->tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
        // The attachment is complete before it is moved in; anexo is null afterwards.
        n->adicionarAnexo(std::move(anexo));
        // The key and the raw pointer are taken before the move on the next line, which leaves n
        // null. The object itself stays at the same address, so the pointer remains good.
        benchLista.emplace_back(n->chave.toString(), n.get());
        benchRegistros.push_back(std::move(n));
    }
}

void BM_Notificar(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing happens before the timed work and outside the clock. Nothing clears the outbox
        // after the last run, which leaves its rows for main to count.
        benchLimpa();
        state.ResumeTiming();
        if (!notificar(benchLista)) state.SkipWithError("notificar falhou");
    }
    state.counters["notificacoes"] = benchNotificacoes;
}

// Runs one statement on the bare connection, prepared or plain according to the first argument,
// and hands the result to the caller to own. A failed statement ends the process, so no figure
// comes from a half-written outbox.
PgResult benchExecuta(bench::PreparadosNus* preparados, const char* sql, const std::vector<QByteArray>& valores = {},
                      const std::vector<int>& formatos = {}) {
    std::vector<const char*> p;
    std::vector<int> tamanhos;
    for (const QByteArray& v : valores) {
        // A null QByteArray becomes SQL NULL, while an empty one that is not null is sent as an
        // empty string. The pointers refer into valores, which outlives the call.
        p.push_back(v.isNull() ? nullptr : v.constData());
        // libpq reads the lengths only for binary parameters; text ones end at their terminating
        // zero.
        tamanhos.push_back(static_cast<int>(v.size()));
    }
    PgResult r(bench::ExecutaNu(benchNua.get(), preparados, sql, static_cast<int>(p.size()), nullptr, p.data(), tamanhos.data(),
                                formatos.empty() ? nullptr : formatos.data()),
               &PQclear);
    const auto status = PQresultStatus(r.get());
    // The SELECT of the sequence answers with tuples, while BEGIN, the inserts and COMMIT answer
    // with a plain command status.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "bench_notify: %s", PQerrorMessage(benchNua.get()));
        std::exit(1);
    }
    return r;
}

// The rows notificar writes, with the texts already filled: the floor of the road.
void BM_NotificarLibpq(benchmark::State& state, bench::PreparadosNus* preparados) {
    for (auto _ : state) {
        state.PauseTiming();
        benchLimpa();
        state.ResumeTiming();
        for (const auto& [chave, n] : benchLista) {
            // Only the first attachment is written, which matches the plant: benchPrepara adds
            // exactly one to each notice.
            TAnexo* anexo = n->ListaAnexos.front().second;
            QFile arquivo(anexo->caminhoArquivo.toString());
            if (!arquivo.open(QIODevice::ReadOnly)) std::exit(1);
            // Reading the file and replacing the tags stay on the clock, so this floor includes
            // more than the SQL itself.
            const QByteArray bytes = arquivo.readAll();
            const QByteArray assunto = SubstituiVariavelMensagem(n->Entidade->ListaTags, n->assunto.toString()).toUtf8();
            const QByteArray mensagem = SubstituiVariavelMensagem(n->Entidade->ListaTags, n->mensagem.toString()).toUtf8();
            // Each notice takes five statements in a transaction of its own: BEGIN, NEXTVAL, two
            // inserts and COMMIT. That makes 2,500 statements and 500 commits a run; grouping
            // notices would lower the floor and change what the ratio means.
            benchExecuta(preparados, "BEGIN");
            PgResult seq = benchExecuta(preparados, "SELECT NEXTVAL('ORBEX.SQ_NOTIFICACAO')");
            // Copied out of the result, since PQgetvalue's pointer lasts only as long as seq. The
            // id is fetched first because both inserts need it.
            const QByteArray id = PQgetvalue(seq.get(), 0, 0);
            benchExecuta(preparados,
                         "INSERT INTO ORBEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
                         " REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
                         " VALUES ($1, $2, SYSDATE(), $3, 'E', $4, $5, $6, $7, 0, $8, $9, $10)",
                         {id, "1", "OPERADOR", n->remetente.toString().toUtf8(), n->destinatario.toString().toUtf8(), assunto,
                          mensagem, n->tabela.toString().toUtf8(), chave.toUtf8(), "1"});
            // The formats {0, 1, 0} match the three parameters in order and mark only $2, the
            // file, as binary. A parameter added here needs its own entry in that list.
            benchExecuta(preparados,
                         "INSERT INTO ORBEX.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"
                         " VALUES (NEXTVAL('ORBEX.SQ_NOTIFICACAO_ANEXO'), $1, $2, $3)",
                         {id, bytes, anexo->nomeArquivo.toString().toUtf8()}, {0, 1, 0});
            benchExecuta(preparados, "COMMIT");
        }
    }
    state.counters["notificacoes"] = benchNotificacoes;
}

// The captured names form "BM_NotificarLibpq/nu" and "BM_NotificarLibpq/preparado", the keys main
// searches for; renaming one here means renaming it there.
BENCHMARK_CAPTURE(BM_NotificarLibpq, nu, nullptr)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);
BENCHMARK_CAPTURE(BM_NotificarLibpq, preparado, &benchPreparados)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);
BENCHMARK(BM_Notificar)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(1);

void imprimeCarga(const char* quando) {
    double carga[3] = {0, 0, 0};
    // getloadavg returns how many samples it obtained, so nothing is printed unless all three are
    // there.
    if (getloadavg(carga, 3) == 3) std::printf("machine load %s: %.2f %.2f %.2f\n", quando, carga[0], carga[1], carga[2]);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    ui::ScriptedSeam seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    imprimeCarga("before");
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    imprimeCarga("after");
    // The last run's outbox holds every notice with its whole file.
    const qint64 linhas = benchBase->scalar(QStringLiteral("select count(*) from orbex.notificacao")).toLongLong();
    const qint64 bytes = benchBase->scalar(QStringLiteral("select sum(length(anexo)) from orbex.notificacao_anexo")).toLongLong();
    std::printf("outbox after the last run: %lld notices, %lld bytes of files\n", static_cast<long long>(linhas),
                static_cast<long long>(bytes));
    // Both totals must match exactly. An empty outbox fails too: the sum is then NULL, which reads
    // as 0 bytes.
    int falhas = linhas == benchNotificacoes && bytes == qint64(benchNotificacoes) * benchTamanho ? 0 : 1;
    for (const QString& texto : seam.Texts()) {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
        ++falhas;
    }
    // Needs the session still open, so it comes before the resets.
    bench::ImprimeCache(*benchSessao);
    // From here on benchLista's pointers lead nowhere and must not be followed. The two
    // connections are closed next, before benchBase, whose database they use.
    benchRegistros.clear();
    benchSessao.reset();
    benchNua.reset();
    benchBase.reset();

    const auto bare = reporter.times.find("BM_NotificarLibpq/nu");
    const auto preparada = reporter.times.find("BM_NotificarLibpq/preparado");
    const auto estrada = reporter.times.find("BM_Notificar");
    // A benchmark filter can leave one of the three without a time. No ratio is possible then, and
    // the status depends only on the outbox check and the messages.
    if (bare == reporter.times.end() || preparada == reporter.times.end() || estrada == reporter.times.end())
        return falhas == 0 ? 0 : 1;
    const bool dentro = bench::ImprimeBases("500 notices with a 100 KB file each, through notificar", estrada->second, bare->second,
                                            preparada->second, 2.0);
    // Status 2 stands for a missed limit or a recorded failure once all three times exist; 1 is
    // the failure status when no ratio was formed.
    return falhas == 0 && dentro ? 0 : 2;
}
