/*
 * Sends settlement envelopes through TConexao to an in-process HTTP server and checks the outcome
 * where it shows: the text or exception the caller gets, the request received, the rows of
 * orbex_mat.integracao_log and the resource's own row. SetUp opens the screen's session and
 * configures one API with one resource; a test scripts the server's reply, sends with envia and
 * reads the log back with logRows. The reply has to be scripted before the send. Time comes from
 * the fixture's agora, which tests move forward to tell sends apart.
 */
#include "src/frame/U_Conexao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/SenhaLogin.h"
#include "tests/support/TestDatabase.h"

using namespace std::chrono_literals;
using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

// The credentials of the API and of the database login: none of them may ever
// reach a log row, a returned text or a message.
const QString kUsuarioApi = QStringLiteral("usuario.webhook");
const QString kSenhaApi = QStringLiteral("S3nh@-Api!");
// The plant login's real password: the server checks it.
QString senhaBanco() { return testsupport::senhaDoLogin(QStringLiteral("operador")); }
// base64("usuario.webhook:S3nh@-Api!"), worked out outside this code.
const QString kBasicAuth = QStringLiteral("dXN1YXJpby53ZWJob29rOlMzbmhALUFwaSE=");

// The resource is looked up by kRecurso, but RequestJson takes kServico, the value kept in the
// stored_procedure column, which becomes the path of the request.
const QString kApi = QStringLiteral("TalvenorWebhooks");
const QString kRecurso = QStringLiteral("AcertoPecuarista");
const QString kServico = QStringLiteral("webhooks/acerto-pecuarista");

// Expected when a reply has neither status nor message, and also for operation G, which gets no
// reply at all. It is compared whole, accents and punctuation included.
const QString kFormato = QStringLiteral("Atenção Json fora do padrão esperado pelo Talvenor ERP! Campos esperados: "
                                        "status e message, por favor verifique!");

// The settlement's envelope as the caller builds it.
const char* const kCorpo = "{\"documento\":\"AcertoPecuarista\",\"operacao\":\"insert\",\"id_integracao\":123,"
                           "\"dados\":{\"id_acerto\":123,\"produtor\":\"Fazenda S\xC3\xA3o Jo\xC3\xA3o\","
                           "\"valor_total\":1520.5}}";

// The error document that stands in for a reply. errorCode is "404" whatever went wrong: an empty
// 403 reply gives errorCode 404 with "403 : Permissão negada" as its message. The text is joined
// without escaping, so a message with a quote or backslash would not give valid JSON here.
QString jsonErro(const QString& mensagem)
{
    return QStringLiteral("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"") + mensagem +
           QStringLiteral("\"}");
}

// One row of integracao_log. resolve is 1 while the row is pending and 0 once it is concluded or
// closed by a later send; the initial -1 is neither. idResolve stays a QVariant because null,
// meaning no later row closed this one, has to differ from an id.
struct LogRow {
    qint64 id = 0;
    qint64 recurso = 0;
    QDateTime timestamp;
    QString identificador, chave, situacao, envio, retorno, mensagem;
    qint64 resolve = -1;
    QVariant idResolve;
};

// What one send gave its caller: a returned text or the message of an exception. The initial
// status of -1 is no HTTP status, so a value nobody wrote is recognisable.
struct Envio {
    QString resultado;
    QString erro; // message of the EWebhookError raised, empty when none
    int status = -1;
};

// The screen's session (dataBase) and the one TConexao opens for itself are separate, and several
// tests depend on that separation.
class ConexaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataBase = banco.openSession();
        // The login's password travels in the shared parameter list.
        dataBase->Params << QStringLiteral("PASSWORD=") + senhaBanco();
        // The slash at the end is part of the test: the service path has none in front, and the
        // success test checks how the two are joined.
        configuraApi(QString::fromStdString(servico.baseUrl()) + u'/');
    }

    // User and password are stored with blanks around them, while the expected Authorization
    // header encodes them without, so TConexao has to trim before encoding. The ids 1 and 10 are
    // fixed: logged rows are checked against resource 10, and a test that adds another API uses 2
    // and 20.
    void configuraApi(const QVariant& url, const QString& nome = kApi)
    {
        banco.insert(QStringLiteral("orbex_mat.integracao_api"),
                     {{"id_integracao_api", 1},
                      {"nome", nome},
                      {"url", url},
                      {"usuario", QString(u' ' + kUsuarioApi + u' ')},
                      {"senha", QString(QStringLiteral("  ") + kSenhaApi + QStringLiteral("  "))}});
        banco.insert(QStringLiteral("orbex_mat.integracao_recurso"),
                     {{"id_integracao_recurso", 10},
                      {"id_integracao_api", 1},
                      {"nome_recurso", kRecurso},
                      {"stored_procedure", kServico}});
    }

    std::unique_ptr<TConexao> novaConexao()
    {
        auto conexao = std::make_unique<TConexao>(*dataBase);
        // The lambda reads agora when the clock is asked, not when it is installed, so a test can
        // move the time between sends. It captures the fixture, which therefore has to outlive the
        // TConexao.
        conexao->Relogio = [this] { return agora; };
        return conexao;
    }

    // Must serialise to exactly the bytes of kCorpo, so a change here needs the same change there
    // and in the expected Content-Length. The operation word is always "insert", even when envia
    // is called with another operation letter.
    static net::Json envelope()
    {
        net::Json json = TConexao::RetornaHeadJson(kRecurso, QStringLiteral("insert"), QStringLiteral("123"));
        json["dados"] = {{"id_acerto", 123}, {"produtor", "Fazenda S\xC3\xA3o Jo\xC3\xA3o"}, {"valor_total", 1520.5}};
        return json;
    }

    // Turns the webhook's exception into data so that a test can go on to check the log. Only
    // EWebhookError is caught: a database error passes through, which the test of the
    // all-or-nothing log relies on. With retorno "N" a successful send returns "OK"; with "S" it
    // returns the reply's text.
    Envio envia(TConexao& conexao, const QString& operacao = QStringLiteral("I"),
                const QString& retorno = QStringLiteral("N"), const QString& api = kApi)
    {
        Envio envio;
        try {
            envio.resultado = conexao.RequestJson(api, operacao, kServico, QStringLiteral("123"), envelope(),
                                                  envio.status, QStringLiteral("I"), retorno);
        } catch (const EWebhookError& e) {
            // The throw comes before the assignment, so resultado stays empty whenever erro is
            // filled by an exception.
            envio.erro = e.Message();
        }
        return envio;
    }

    // Uses a new TConexao for each send. What a later send knows of an earlier one, such as which
    // rows are pending, can then only come from the database.
    Envio envia(const QString& operacao = QStringLiteral("I"), const QString& retorno = QStringLiteral("N"))
    {
        auto conexao = novaConexao();
        return envia(*conexao, operacao, retorno);
    }

    std::vector<LogRow> logRows() const
    {
        db::Query q(*dataBase);
        // Ordering by id makes rows[0] the first row written, which the tests with two or more
        // rows depend on.
        q.SQL = {QStringLiteral("select id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,"),
                 QStringLiteral("       situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao,"),
                 QStringLiteral("       id_resolve_integracao"),
                 QStringLiteral("  from orbex_mat.integracao_log order by id_integracao_log")};
        q.Open();
        std::vector<LogRow> rows;
        for (; !q.Eof(); q.Next()) {
            LogRow r;
            r.id = q.FieldByName(QStringLiteral("id_integracao_log")).AsInteger();
            r.recurso = q.FieldByName(QStringLiteral("id_integracao_recurso")).AsInteger();
            r.timestamp = q.FieldByName(QStringLiteral("timestamp_log")).AsDateTime();
            r.identificador = q.FieldByName(QStringLiteral("identificador")).AsString();
            r.chave = q.FieldByName(QStringLiteral("chave")).AsString();
            r.situacao = q.FieldByName(QStringLiteral("situacao")).AsString();
            r.envio = q.FieldByName(QStringLiteral("json_envio")).AsString();
            r.retorno = q.FieldByName(QStringLiteral("json_retorno")).AsString();
            r.mensagem = q.FieldByName(QStringLiteral("mensagem_retorno")).AsString();
            r.resolve = q.FieldByName(QStringLiteral("resolve_integracao")).AsInteger();
            // Value() keeps a null as null; an integer read could not show that no row closed this
            // one.
            r.idResolve = q.FieldByName(QStringLiteral("id_resolve_integracao")).Value();
            rows.push_back(r);
        }
        return rows;
    }

    // A null column comes back as an empty string, so a resource that was never sent can still be
    // compared before and after.
    QString ultimaMensagem() const
    {
        return banco
            .scalar(QStringLiteral(
                "select ultima_mensagem from orbex_mat.integracao_recurso where id_integracao_recurso = 10"))
            .toString();
    }

    // Formatted by the database, so the comparison is on plain text to the second. There is no
    // where clause: it expects a single resource row, as in the tests that call it.
    QVariant ponteiro() const
    {
        return banco.scalar(QStringLiteral(
            "select to_char(ponteiro_integracao, 'YYYY-MM-DD HH24:MI:SS') from orbex_mat.integracao_recurso"));
    }

    // No secret in any log row, in the resource's row, or in what the caller got.
    void esperaSemSegredos(const Envio& envio) const
    {
        // The password is searched for without its blanks, so it is found in the padded form too.
        // The Basic credential is listed separately because a search for the plain password would
        // miss its base64 form.
        std::vector<QString> textos{envio.resultado, envio.erro, ultimaMensagem()};
        for (const LogRow& r : logRows())
            for (const QString& t : {r.identificador, r.chave, r.situacao, r.envio, r.retorno, r.mensagem})
                textos.push_back(t);
        for (const QString& texto : textos)
            for (const QString& segredo : {kSenhaApi, senhaBanco(), kBasicAuth}) {
                EXPECT_FALSE(texto.contains(segredo)) << texto.toStdString();
            }
    }

    FakeHttpServer servico;
    TestDatabase banco;
    // Declared after banco, so it is destroyed first and the session goes before the database
    // object that opened it.
    std::unique_ptr<db::Database> dataBase;
    // Whole seconds only, so the value read back from timestamp_log can be compared for equality.
    QDateTime agora{QDate(2024, 3, 15), QTime(10, 30, 0)};
};

} // namespace

TEST(ConexaoEnvelope, OperationWordsByFirstLetter)
{
    struct Case {
        const char* operacao;
        const char* palavra;
    };
    // Only the first letter counts, and case matters: "Inclusao" gives insert, while "i" falls to
    // update like any other letter or an empty text. "G" also maps to update here, although
    // RequestJson sends nothing for it.
    const Case cases[] = {{"I", "insert"}, {"Inclusao", "insert"}, {"D", "delete"}, {"U", "update"},
                          {"G", "update"},  {"i", "update"},        {"", "update"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operacao);
        EXPECT_EQ(TConexao::RetornaOperacao(QString::fromUtf8(c.operacao)), QString::fromUtf8(c.palavra));
    }
}

TEST(ConexaoEnvelope, HeadKeepsItsMembersInOrderWithANumericKey)
{
    net::Json head = TConexao::RetornaHeadJson(QStringLiteral("AcertoPecuarista"), QStringLiteral("delete"),
                                               QStringLiteral("4711"));
    head["dados"] = net::Json::object();
    // The order is the order of insertion: sorted by name, "dados" would come first. The key 4711
    // has no quotes because the text was turned into a number.
    EXPECT_EQ(net::toJsonText(head),
              R"({"documento":"AcertoPecuarista","operacao":"delete","id_integracao":4711,"dados":{}})");
    // A key that is not wholly numeric is refused; it is neither cut to 12 nor sent as text.
    EXPECT_THROW(TConexao::RetornaHeadJson(QStringLiteral("X"), QStringLiteral("insert"), QStringLiteral("12a")),
                 net::JsonError);
}

TEST_F(ConexaoTest, RecursoHabilitadoFollowsTheConfiguration)
{
    // This API has its resource fully configured and lacks only the address, so the false expected
    // for it below can have no other cause.
    banco.insert(QStringLiteral("orbex_mat.integracao_api"),
                 {{"id_integracao_api", 2}, {"nome", QStringLiteral("OutraApi")}, {"url", QVariant()}});
    banco.insert(QStringLiteral("orbex_mat.integracao_recurso"),
                 {{"id_integracao_recurso", 20},
                  {"id_integracao_api", 2},
                  {"nome_recurso", QStringLiteral("Romaneio")},
                  {"stored_procedure", QStringLiteral("webhooks/romaneio")}});
    struct Case {
        const char* api;
        const char* recurso;
        bool habilitado;
    };
    // The API's name matches on a part, ignoring case. The entry with the quote has to come back
    // as a plain "not found", without an SQL error, which means the name is handled as a value and
    // not as part of the statement.
    const Case cases[] = {
        {"TalvenorWebhooks", "AcertoPecuarista", true},
        {"talvenorwebhooks", "acertopecuarista", true}, // names compare in upper case
        {"Talvenor", "AcertoPecuarista", true},          // part of the API's name
        {"TalvenorWebhooks", "OrdemCompra", false},      // resource not configured
        {"OutraApi", "Romaneio", false},                 // API without an address
        {"'; drop table x; --", "AcertoPecuarista", false},
    };
    auto conexao = novaConexao();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.api) + " / " + c.recurso);
        EXPECT_EQ(conexao->RecursoHabilitado(QString::fromUtf8(c.api), QString::fromUtf8(c.recurso)), c.habilitado);
    }
    // The configured service is returned only for an enabled resource; otherwise the name passed
    // in comes back unchanged. Romaneio has webhooks/romaneio stored, yet gives "Romaneio" because
    // its API has no address.
    EXPECT_EQ(conexao->RetornaNomeServico(kApi, kRecurso), kServico);
    EXPECT_EQ(conexao->RetornaNomeServico(kApi, QStringLiteral("OrdemCompra")), QStringLiteral("OrdemCompra"));
    EXPECT_EQ(conexao->RetornaNomeServico(QStringLiteral("OutraApi"), QStringLiteral("Romaneio")),
              QStringLiteral("Romaneio"));
}

TEST_F(ConexaoTest, OwnSessionRunsUnderTheApplicationRole)
{
    auto conexao = novaConexao();
    db::Query q(conexao->Conexao);
    // In PostgreSQL session_user remains the login that connected, while current_user follows SET
    // ROLE. Checking both shows that the session logged in as the operator and then took the
    // application role.
    q.SQL = {QStringLiteral("select current_user as usuario, session_user as login")};
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("usuario")).AsString(), QStringLiteral("orbex_user"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("login")).AsString(), QStringLiteral("operador"));
}

TEST_F(ConexaoTest, SuccessPostsTheEnvelopeAndLogsItAsConcluded)
{
    const QString resposta = QStringLiteral(R"({"status":"OK","message":"Acerto recebido"})");
    servico.setDefaultReply({200, resposta.toStdString(), "application/json", {}, 0ms});

    const Envio envio = envia();

    EXPECT_EQ(envio.erro, QString());
    EXPECT_EQ(envio.resultado, QStringLiteral("OK"));
    EXPECT_EQ(envio.status, 200);

    const auto recebidos = servico.requests();
    ASSERT_EQ(recebidos.size(), 1u);
    const auto& r = recebidos[0];
    EXPECT_EQ(r.method, "POST");
    // The configured address ends with "/": one slash only before the path.
    EXPECT_EQ(r.target, "/webhooks/acerto-pecuarista");
    EXPECT_EQ(r.body, kCorpo);
    EXPECT_EQ(r.header("Content-Type"), "application/json; charset=UTF-8");
    // The length counts bytes, not characters: the envelope has 149 characters, and the "ã" of
    // "São" and of "João" takes two bytes each in UTF-8, which gives 151. A length taken from the
    // QString would cut the body short.
    EXPECT_EQ(r.header("Content-Length"), "151");
    EXPECT_EQ(r.header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(r.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(r.header("Authorization"), "Basic " + kBasicAuth.toStdString());
    EXPECT_FALSE(r.hasHeader("Content-Encoding"));

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].recurso, 10);
    // The row carries the time of the injected clock, not the database's.
    EXPECT_EQ(rows[0].timestamp, agora);
    EXPECT_EQ(rows[0].identificador, QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(rows[0].chave, QStringLiteral("123"));
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Concluida"));
    EXPECT_EQ(rows[0].envio, QString::fromUtf8(kCorpo));
    EXPECT_EQ(rows[0].retorno, resposta);
    // mensagem_retorno holds the whole reply here, not just its message member.
    EXPECT_EQ(rows[0].mensagem, resposta);
    EXPECT_EQ(rows[0].resolve, 0);
    EXPECT_TRUE(rows[0].idResolve.isNull());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Integração OK"));
    EXPECT_EQ(ponteiro().toString(), QStringLiteral("2024-03-15 10:30:00"));
    esperaSemSegredos(envio);
}

TEST_F(ConexaoTest, ReplyWithMensagemIsReadAsMessage)
{
    servico.setDefaultReply({200, R"({"status":"OK","mensagem":"gravado"})", "application/json", {}, 0ms});

    const Envio comTexto = envia(QStringLiteral("I"), QStringLiteral("S"));
    EXPECT_EQ(comTexto.erro, QString());
    // The member "mensagem" is renamed to "message" before the text is returned, so callers have
    // one name to read.
    EXPECT_EQ(comTexto.resultado, QStringLiteral(R"({"status":"OK","message":"gravado"})"));

    const Envio comOk = envia(QStringLiteral("I"), QStringLiteral("N"));
    EXPECT_EQ(comOk.resultado, QStringLiteral("OK"));

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    for (const LogRow& row : rows) {
        EXPECT_EQ(row.situacao, QStringLiteral("Integração Concluida"));
        // The log keeps the text after the renaming, not the bytes the server sent.
        EXPECT_EQ(row.retorno, QStringLiteral(R"({"status":"OK","message":"gravado"})"));
    }
}

// An HTTP error status raises nothing: the caller gets the reply's body and the status, and has to
// compare the text with "OK" to know that the send failed.
TEST_F(ConexaoTest, HttpErrorStatusReturnsTheBodyAndLogsItPending)
{
    struct Case {
        int status;
        const char* corpo;
        QString resultado;
        QString situacao;
    };
    // The situation follows the status class, with the edges on both sides covered: 414 is the
    // client's and 415 unknown, 499 unknown and 511 the server's. The 302 is not followed but
    // counted with the client's. Only the empty 403 body is replaced by an error document.
    const Case cases[] = {
        {400, R"({"status":"Erro","message":"id_acerto ausente"})",
         QStringLiteral(R"({"status":"Erro","message":"id_acerto ausente"})"),
         QStringLiteral("Integração Pendente (Cliente)")},
        {403, "", jsonErro(QStringLiteral("403 : Permissão negada")), QStringLiteral("Integração Pendente (Cliente)")},
        {500, "falha interna", QStringLiteral("falha interna"), QStringLiteral("Integração Pendente (Servidor)")},
        {302, "movido", QStringLiteral("movido"), QStringLiteral("Integração Pendente (Cliente)")},
        {520, "origem desconhecida", QStringLiteral("origem desconhecida"), QStringLiteral("ERRO DESCONHECIDO")},
        // The client's class ends at 414; the server's runs from 500 to 511.
        {414, "uri longa", QStringLiteral("uri longa"), QStringLiteral("Integração Pendente (Cliente)")},
        {415, "tipo recusado", QStringLiteral("tipo recusado"), QStringLiteral("ERRO DESCONHECIDO")},
        {499, "cliente fechou", QStringLiteral("cliente fechou"), QStringLiteral("ERRO DESCONHECIDO")},
        {511, "autenticar na rede", QStringLiteral("autenticar na rede"), QStringLiteral("Integração Pendente (Servidor)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Without this the next send would find the previous case's row pending and close it, and
        // would no longer count as a first send: there would be two rows, and the resource's
        // message would not be written again.
        banco.exec(QStringLiteral("delete from orbex_mat.integracao_log"));
        servico.setDefaultReply({c.status, c.corpo, "application/json", {}, 0ms});

        const Envio envio = envia();

        EXPECT_EQ(envio.erro, QString());
        EXPECT_EQ(envio.resultado, c.resultado);
        EXPECT_NE(envio.resultado, QStringLiteral("OK"));
        EXPECT_EQ(envio.status, c.status);
        const auto rows = logRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, c.situacao);
        // For the empty 403 the log keeps the empty reply, while the caller got the error document
        // built in its place.
        EXPECT_EQ(rows[0].retorno, QString::fromUtf8(c.corpo));
        EXPECT_EQ(rows[0].envio, QString::fromUtf8(kCorpo));
        EXPECT_EQ(rows[0].resolve, 1);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Integração com pendências"));
        esperaSemSegredos(envio);
    }
}

TEST_F(ConexaoTest, TimeoutIsLoggedAndRaised)
{
    // The reply takes 5 s against a limit of 300 ms, a margin wide enough that a slow machine does
    // not change the outcome.
    servico.setDefaultReply({200, R"({"status":"OK","message":"tarde"})", "application/json", {}, 5s});
    auto conexao = novaConexao();
    conexao->TotalTimeout = 300ms;

    const Envio envio = envia(*conexao);

    ASSERT_TRUE(envio.erro.startsWith(QStringLiteral("Tempo de espera esgotado na comunicação com o servidor")))
        << envio.erro.toStdString();
    // One request only: a timeout is not tried again, since the server may already have processed
    // the envelope.
    EXPECT_EQ(servico.requests().size(), 1u);
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    // The log holds the very message that was raised, wrapped in the error document, so the row
    // and what the user saw can be matched.
    EXPECT_EQ(rows[0].retorno, jsonErro(envio.erro));
    EXPECT_EQ(rows[0].mensagem, jsonErro(envio.erro));
    EXPECT_EQ(rows[0].resolve, 1);
    esperaSemSegredos(envio);
}

TEST_F(ConexaoTest, RefusedConnectionIsLoggedAsServerOfflineAndRaised)
{
    // Nothing listens on an unused port, so the connection is refused at once instead of running
    // into the timeout.
    banco.exec(QStringLiteral("update orbex_mat.integracao_api set url = 'http://127.0.0.1:%1'")
                   .arg(FakeHttpServer::unusedPort()));

    const Envio envio = envia();

    ASSERT_TRUE(envio.erro.startsWith(QStringLiteral("Não foi possível conectar ao servidor"))) << envio.erro.toStdString();
    EXPECT_EQ(envio.resultado, QString());
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Conexão Recusada (Servidor não está online)"));
    EXPECT_EQ(rows[0].retorno, jsonErro(envio.erro));
    EXPECT_EQ(rows[0].resolve, 1);
    // Different from "Integração com pendências": no server was reached, so the resource's row
    // says that no integration took place.
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não Houve Integração"));
    esperaSemSegredos(envio);
}

// Closing the earlier rows, writing the new one and updating the resource stand or
// fall together: a failure halfway leaves the log as it was.
TEST_F(ConexaoTest, TheLogIsWrittenWholeOrNotAtAll)
{
    // A 500 leaves its row pending, which gives the later sends something to close.
    servico.setDefaultReply({500, "falha interna", "application/json", {}, 0ms});
    const QString ultimaAntes = ultimaMensagem();

    // The resource's pointer cannot be updated: the first row goes too.
    banco.exec(QStringLiteral(
        "create function public.orbex_recusa() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$;"
        "create trigger recusa before update on orbex_mat.integracao_recurso for each row execute function public.orbex_recusa()"));
    // The update of the resource is refused by the trigger, and the empty log afterwards shows
    // that the row belonging to the same send was undone with it.
    EXPECT_THROW(envia(), db::EDatabaseError);
    EXPECT_TRUE(logRows().empty());
    EXPECT_EQ(ultimaMensagem(), ultimaAntes);
    // Only the trigger goes; the function stays for the second trigger below.
    banco.exec(QStringLiteral("drop trigger recusa on orbex_mat.integracao_recurso"));

    // Two failed sends: the second closes the first.
    envia();
    envia();
    const auto antes = logRows();
    ASSERT_EQ(antes.size(), 2u);
    // The second row is the one still pending, so it is the one the third send would close.
    ASSERT_EQ(antes[1].resolve, 1);

    // The new row cannot be written: the pending one is not closed in its name.
    banco.exec(QStringLiteral(
        "create trigger recusa before insert on orbex_mat.integracao_log for each row execute function public.orbex_recusa()"));
    EXPECT_THROW(envia(), db::EDatabaseError);
    const auto depois = logRows();
    ASSERT_EQ(depois.size(), 2u);
    EXPECT_EQ(depois[1].resolve, 1);
    // Still null, as before: no row points to a successor that was never written.
    EXPECT_EQ(depois[1].idResolve, antes[1].idResolve);
}

// The HTTP exchange and the answer's content are judged one after the other. Status 200 logs the
// reply as concluded; then the status member, being other than OK, logs a second, pending row and
// raises the reply's message.
TEST_F(ConexaoTest, StatusOtherThanOkRaisesItsMessageAfterTwoRows)
{
    const QString resposta = QStringLiteral(R"({"status":"Erro","message":"Acerto sem documentos"})");
    servico.setDefaultReply({200, resposta.toStdString(), "application/json", {}, 0ms});

    const Envio envio = envia();

    EXPECT_EQ(envio.erro, QStringLiteral("Acerto sem documentos"));
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Concluida"));
    EXPECT_EQ(rows[0].retorno, resposta);
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_EQ(rows[1].retorno, jsonErro(QStringLiteral("Acerto sem documentos")));
    EXPECT_EQ(rows[1].resolve, 1);
    esperaSemSegredos(envio);
}

TEST_F(ConexaoTest, ReplyOutsideTheFormatIsLoggedWithItsTextAndRaised)
{
    struct Case {
        const char* name;
        const char* corpo;
        QString erro;
        bool respostaGuardada; // the reply itself is logged (format check) or the error document
    };
    // The first text is not JSON either, yet it gets the format message, so the check for the
    // fields comes before the parsing. The second names both fields, passes that check and fails
    // in the parser.
    const Case cases[] = {
        {"no status nor message", "<html>ok</html>", kFormato, true},
        {"not JSON", "status: OK; message: x", QStringLiteral("Resposta do serviço não é um JSON válido."), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        banco.exec(QStringLiteral("delete from orbex_mat.integracao_log"));
        servico.setDefaultReply({200, c.corpo, "text/html", {}, 0ms});

        const Envio envio = envia();

        EXPECT_EQ(envio.erro, c.erro);
        const auto rows = logRows();
        // The number of rows is fixed only for the format case, below; for the other just the last
        // row matters.
        ASSERT_FALSE(rows.empty());
        const LogRow& ultima = rows.back();
        EXPECT_EQ(ultima.situacao, QStringLiteral("Integração Pendente (Cliente)"));
        if (c.respostaGuardada) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(ultima.retorno, QString::fromUtf8(c.corpo));
            EXPECT_EQ(ultima.mensagem, kFormato);
        } else {
            EXPECT_EQ(ultima.retorno, jsonErro(c.erro));
        }
        esperaSemSegredos(envio);
    }
}

// With no request made there is no reply, and the empty text fails the same format check as a
// foreign reply. The attempt still leaves one pending row, with an empty json_retorno.
TEST_F(ConexaoTest, OperationGSendsNothingAndEndsInTheFormatMessage)
{
    const Envio envio = envia(QStringLiteral("G"));
    EXPECT_EQ(envio.erro, kFormato);
    EXPECT_TRUE(servico.requests().empty());
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_EQ(rows[0].retorno, QString());
}

TEST_F(ConexaoTest, ApiWithoutAddressSendsAndLogsNothing)
{
    struct Case {
        const char* name;
        bool semUrl;
        QString api;
    };
    const Case cases[] = {{"address null", true, kApi}, {"unknown API", false, QStringLiteral("OutraApi")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.semUrl)
            banco.exec(QStringLiteral("update orbex_mat.integracao_api set url = null"));
        auto conexao = novaConexao();
        Envio envio;
        // An arbitrary mark: finding 77 again afterwards shows that RequestJson returned without
        // touching the status. This is why the call is made directly and not through envia, which
        // starts from its own Envio.
        envio.status = 77;
        envio.resultado = conexao->RequestJson(c.api, QStringLiteral("I"), kServico, QStringLiteral("123"),
                                               envelope(), envio.status, QStringLiteral("I"), QStringLiteral("N"));
        // A missing address is reported in the returned text, not raised, so a caller that only
        // catches exceptions would not notice it.
        EXPECT_EQ(envio.resultado, jsonErro(QStringLiteral("URL API não informado.")));
        EXPECT_EQ(envio.status, 77);
        EXPECT_TRUE(servico.requests().empty());
        EXPECT_TRUE(logRows().empty());
    }
}

// The address is found through the API alone, so the envelope goes out; a log row belongs to a
// configured resource, and this service has none.
TEST_F(ConexaoTest, UnconfiguredServiceIsSentButNotLogged)
{
    servico.setDefaultReply({200, R"({"status":"OK","message":"x"})", "application/json", {}, 0ms});
    auto conexao = novaConexao();
    int status = 0;
    const QString resultado = conexao->RequestJson(kApi, QStringLiteral("I"), QStringLiteral("outro/servico"),
                                                   QStringLiteral("5"), envelope(), status, QStringLiteral("I"),
                                                   QStringLiteral("N"));
    EXPECT_EQ(resultado, QStringLiteral("OK"));
    ASSERT_EQ(servico.requests().size(), 1u);
    EXPECT_EQ(servico.requests()[0].target, "/outro/servico");
    EXPECT_TRUE(logRows().empty());
}

// Each send of the same key and operation closes the rows still pending before
// it; the resource's pointer moves only when a send found nothing to close.
TEST_F(ConexaoTest, LaterSendClosesEarlierPendingRows)
{
    servico.setDefaultReply({500, "fora do ar", "text/plain", {}, 0ms});
    // Kept before agora moves, as the base for the expected timestamps.
    const QDateTime primeiro = agora;
    envia();
    agora = agora.addSecs(60);
    envia();
    agora = agora.addSecs(60);
    envia();
    // The sends ran at 10:30, 10:31 and 10:32; the second and third each closed a row, so the
    // pointer stays at 10:30.
    EXPECT_EQ(ponteiro().toString(), QStringLiteral("2024-03-15 10:30:00"));

    servico.setDefaultReply({200, R"({"status":"OK","message":"x"})", "application/json", {}, 0ms});
    agora = agora.addSecs(60);
    EXPECT_EQ(envia().resultado, QStringLiteral("OK"));

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        qint64 resolve;
        QVariant idResolve;
        const char* situacao;
    };
    // Each row is closed by the one right after it: 1 by 2, 2 by 3, 3 by 4. The fourth succeeded
    // and has nothing to resolve, so its pointer is null. Closing a row leaves its situation as it
    // was, so the history still shows that the send failed.
    const Expected expected[] = {{0, 2, "Integração Pendente (Servidor)"},
                                 {0, 3, "Integração Pendente (Servidor)"},
                                 {0, 4, "Integração Pendente (Servidor)"},
                                 {0, QVariant(), "Integração Concluida"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].resolve, expected[i].resolve);
        // Nulls are compared first because toLongLong on a null gives 0, which would pass for an
        // id.
        EXPECT_EQ(rows[i].idResolve.isNull(), expected[i].idResolve.isNull());
        if (!expected[i].idResolve.isNull()) {
            EXPECT_EQ(rows[i].idResolve.toLongLong(), expected[i].idResolve.toLongLong());
        }
        EXPECT_EQ(rows[i].situacao, QString::fromUtf8(expected[i].situacao));
        EXPECT_EQ(rows[i].timestamp, primeiro.addSecs(60 * static_cast<int>(i)));
    }
    // Sends that closed earlier rows left the pointer and message of the first.
    EXPECT_EQ(ponteiro().toString(), QStringLiteral("2024-03-15 10:30:00"));
    // The fourth send succeeded, but it closed a row, so the message of the first failure remains.
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Integração com pendências"));
}

TEST_F(ConexaoTest, LogSurvivesTheRollbackOfTheScreensTransaction)
{
    servico.setDefaultReply({200, R"({"status":"Erro","message":"recusado"})", "application/json", {}, 0ms});
    // The transaction is open on the screen's session during the send. Both rows outlive its
    // rollback because TConexao writes the log on its own session; on the shared one they would
    // vanish together with the screen's changes.
    dataBase->StartTransaction();
    const Envio envio = envia();
    dataBase->Rollback();

    EXPECT_EQ(envio.erro, QStringLiteral("recusado"));
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_mat.integracao_log")).toLongLong(), 2);
}

TEST_F(ConexaoTest, HttpsServiceIsVerifiedAgainstTheConfiguredCa)
{
    // A second server, with TLS; the fixture's plain one takes no part in this test.
    FakeHttpServer seguro({"127.0.0.1", true});
    seguro.setDefaultReply({200, R"({"status":"OK","message":"x"})", "application/json", {}, 0ms});
    banco.exec(QStringLiteral("update orbex_mat.integracao_api set url = '%1'")
                   .arg(QString::fromStdString(seguro.baseUrl())));

    auto semCa = novaConexao();
    // With no CA configured the server's certificate cannot be verified, and the send has to fail
    // instead of going on unverified.
    semCa->CaFile.clear();
    const Envio recusado = envia(*semCa);
    EXPECT_TRUE(recusado.erro.startsWith(QStringLiteral("Falha na conexão segura com o servidor")))
        << recusado.erro.toStdString();
    // The handshake fails before any HTTP is sent, so the Authorization header never leaves the
    // client.
    EXPECT_TRUE(seguro.requests().empty());

    auto comCa = novaConexao();
    comCa->CaFile = QString::fromStdString(seguro.caFile());
    const Envio aceito = envia(*comCa);
    EXPECT_EQ(aceito.erro, QString());
    EXPECT_EQ(aceito.resultado, QStringLiteral("OK"));
    ASSERT_EQ(seguro.requests().size(), 1u);
    EXPECT_EQ(seguro.requests()[0].header("Authorization"), "Basic " + kBasicAuth.toStdString());

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    // A failed verification counts as the client's pending case, not as a refused connection: the
    // server was online.
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Pendente (Cliente)"));
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Integração Concluida"));
    esperaSemSegredos(recusado);
    esperaSemSegredos(aceito);
}
