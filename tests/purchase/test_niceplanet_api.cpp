// The geo-monitoring client against a fake SMGEO service on 127.0.0.1 over HTTPS
// (its own test CA), on a fresh clone of the stand-in database per test.
//
//   login          the login's request, its token and its refusal; the log row with
//                  the password and the granted token masked; a reply that is not
//                  JSON ends in "Autenticação SMGEO - " and logs nothing
//   registration   each of the thirteen operations: method, path, token, body (JSON
//                  or multipart with the file part), result by its reply kind, log
//                  row; the kinds' error and "dados" variants; empty id; empty body
//   look-ups       farmer by CPF (list, "false", an error object, no CPF); property by
//                  CAR with the owner's document and the link fallback; the offline
//                  pair on the plant's own registration
//   monitoring     a new request (its body, member order, result, log rows) and a
//                  read-back (both GETs, every detail read, a missing member, dates);
//                  status 3 with no monitoring, no farmer link, no CAR, a refused
//                  login, no resource under SMGEO, no SMGEO at all, a 404, a reply that
//                  is not JSON, a time-out, a peer that does not verify
//   routines       the text routines and the status tables
//   settings       the time-outs of the installation
//   demo           the demo's stand-in service, on the demo plant's integration rows:
//                  a request answered at its second read-back, a blocked farm, a farm
//                  whose farmer is not registered; what it wrote, without secrets

#include "src/purchase/U_NicePlanetAPI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using namespace std::chrono_literals;
using testsupport::FakeHttpServer;
using testsupport::RecordedRequest;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

// The account stored in both interface rows of SetUp. The same address is written out again in
// kLoginBody and in the masked login JSON that expectLoginLogged and several tests compare, so a
// change here has to be repeated in those literals.
const QString kEmail = QStringLiteral("compras@frigorifico.com.br");
// A password with the characters that break hand-written JSON.
const QString kSenha = QStringLiteral("S3nh\"a\\Geo");
// The token that the default login reply grants. The tests use it twice over: it must come back in
// the X-Token header of the calls that follow a login, and it must not be found in the log rows,
// where the reply is kept masked.
const std::string kToken = "tk-9f8e7d";
// The exact bytes expected on the wire. In a raw string the backslashes are the JSON escapes
// themselves, so the quote and the backslash inside kSenha stand here as two characters each.
// Because the comparison is of the whole text, the member order email, senha, dominio is fixed
// too.
const std::string kLoginBody =
    R"({"email":"compras@frigorifico.com.br","senha":"S3nh\"a\\Geo","dominio":"frigorifico-ms"})";

// Builds a scripted reply from a status and a text. The text is not checked, so the tests also
// pass bodies that are not JSON, or JSON with trailing text, through it. The other fields keep
// their defaults; the time-out test sets the delay on the result afterwards.
ScriptedReply json(std::string body, int status = 200)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// Turns a date into text before comparing, so that a mismatch prints readably and only date and
// time to the second count. Dates that should be missing are checked with isNull instead.
QString texto(const QDateTime& dataHora)
{
    return dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// One row of orbex_mat.integracao_log. logs() fills it by position in a braced list, and six of
// the members are neighbouring strings, so reordering them without reordering the reads in logs()
// still compiles and silently swaps values.
struct LogRow {
    qint64 recurso = 0;
    QString identificador, chave, situacao, envio, retorno, mensagem;
    int pendente = 0;
};

// Gives each test its own database, HTTPS service and client. The constructor only starts the
// service with TLS; the rows wait for SetUp because they carry the service's url, which has to be
// known first. Farms and farmers are not inserted here: tests that need them call cadastros().
class NicePlanetTest : public ::testing::Test {
protected:
    NicePlanetTest() : servico(tlsOptions()) {}

    // Static because it runs in the constructor's initializer list, while the object is still
    // being built, and needs nothing from it.
    static FakeHttpServer::Options tlsOptions()
    {
        FakeHttpServer::Options options;
        options.tls = true;
        return options;
    }

    // Inserts the interfaces before the resources that name them, then scripts the login, and
    // creates the client last, when its configuration is complete. Tests that need a different
    // configuration change the rows afterwards or build a second client.
    void SetUp() override
    {
        dataBase = banco.openSession();
        // The interface's url is the base of the request paths: the path recorded by the service
        // is this base followed by the resource's stored_procedure, so /api/v1 and /gta give
        // /api/v1/gta.
        banco.insert(QStringLiteral("orbex_mat.integracao_api"),
                     {{"id_integracao_api", 7},
                      {"nome", QStringLiteral("SMGEO")},
                      {"url", QString::fromStdString(servico.url("/api/v1"))},
                      {"usuario", kEmail},
                      {"senha", kSenha},
                      {"dominio", QStringLiteral("frigorifico-ms")}});
        // A second interface of the same group, the one the lowest parameter names.
        banco.insert(QStringLiteral("orbex_mat.integracao_api"),
                     {{"id_integracao_api", 8},
                      {"id_integracao_api_principal", 7},
                      {"nome", QStringLiteral("SMGEO Cadastros")},
                      {"url", QString::fromStdString(servico.url("/api/v1"))},
                      {"usuario", kEmail},
                      {"senha", kSenha},
                      {"dominio", QStringLiteral("frigorifico-ms")}});
        // The lowest NICEPLANET_ID_API of all companies counts.
        banco.insert(QStringLiteral("orbex_pec.parametro_ordem_compra_gado"),
                     {{"codigo_empresa", 1}, {"niceplanet_id_api", 7}});
        // Parameter 99 names no interface in the table. With 7 and 99 present the lower one must
        // win; a client that took the higher value or the last row would find no service at all.
        banco.insert(QStringLiteral("orbex_pec.parametro_ordem_compra_gado"),
                     {{"codigo_empresa", 2}, {"niceplanet_id_api", 99}});
        // The counter is raised before use, so the twenty resources get ids 701 to 720. The tests
        // do not rely on these numbers; they ask recurso() for the id by name.
        int id = 700;
        for (const char* const* r : recursos()) {
            // Spreads the resources over both interfaces by name: one with an underscore, such as
            // gta_nova, goes to 8, and one without, such as autenticacao, goes to 7. The client
            // therefore has to search the whole group. Inside this loop api is a number and hides
            // the client member of the same name.
            const int api = QString::fromLatin1(r[0]).contains(u'_') ? 8 : 7;
            banco.insert(QStringLiteral("orbex_mat.integracao_recurso"),
                         {{"id_integracao_recurso", ++id},
                          {"id_integracao_api", api},
                          {"nome_recurso", QString::fromLatin1(r[0])},
                          {"stored_procedure", QString::fromLatin1(r[1])}});
        }
        // A default reply answers every request on its path, so a test may log in as often as it
        // needs. A reply added with enqueueReply is used first and for one request, which is how
        // single tests script a refusal without touching this default.
        servico.setDefaultReply("/api/v1/autenticacao", json(R"({"X-Token":")" + kToken + R"(","expira":3600})"));
        api = std::make_unique<tNicePlanetAPI>(*dataBase);
        // The service's certificate comes from its own test CA, so the client has to be told about
        // that CA. When the field is cleared, as one test does, the login ends in a failed secure
        // connection.
        api->CaFile = QString::fromStdString(servico.caFile());
    }

    // Pairs each resource name with its path; SetUp stores the first in nome_recurso and the
    // second in stored_procedure. The returned pointers lead into the function's static table and
    // so stay valid after the call. SOLICITACAO is in capitals on purpose of the look-up: the
    // client asks for solicitacao and must still find it.
    static std::vector<const char* const*> recursos()
    {
        static const char* const tabela[][2] = {
            {"autenticacao", "/autenticacao"},
            {"pecuarista_novo", "/pecuarista/novo"},
            {"pecuarista_editar", "/pecuarista/editar"},
            {"propriedade_nova", "/propriedade/nova"},
            {"propriedade_editar", "/propriedade/editar"},
            {"vinculo_novo", "/vinculo/novo"},
            {"vinculo_editar", "/vinculo/editar"},
            {"pecuarista_files_novo", "/pecuarista/files"},
            {"pecuarista_files_editar", "/pecuarista/files/editar"},
            {"propriedade_files_novo", "/propriedade/files"},
            {"propriedade_files_editar", "/propriedade/files/editar"},
            {"gta_nova", "/gta"},
            {"nfe_nova", "/nfe"},
            {"nfe_editar", "/nfe/editar"},
            {"pecuarista", "/pecuarista"},
            {"propriedade", "/propriedade"},
            {"vinculos", "/vinculos"},
            {"SOLICITACAO", "/solicitacao"},
            {"solicitacao_consulta", "/solicitacao/consulta"},
            {"monitoramento", "/monitoramento"},
        };
        std::vector<const char* const*> linhas;
        // Each row of the table is an array of two strings; pushing it stores a pointer to its
        // first element, so r[0] is the name and r[1] the path for the caller.
        for (const auto& linha : tabela)
            linhas.push_back(linha);
        return linhas;
    }

    // Fetches the id that a log row should carry. The name is compared as stored, so callers must
    // write SOLICITACAO in capitals, unlike the client's own search.
    qint64 recurso(const char* nome) const
    {
        return banco
            .scalar(QStringLiteral("select id_integracao_recurso from orbex_mat.integracao_recurso where nome_recurso = '%1'")
                        .arg(QString::fromLatin1(nome)))
            .toLongLong();
    }

    // Reads the log through the client's session, in the order of the log's own id. That order
    // lets the tests treat rows[0] as the login and rows.back() as the last thing the client
    // recorded.
    std::vector<LogRow> logs() const
    {
        db::Query q(*dataBase);
        q.SQL = {QStringLiteral("select id_integracao_recurso, identificador, chave, situacao, json_envio,"),
                 QStringLiteral("       json_retorno, mensagem_retorno, resolve_integracao"),
                 QStringLiteral("  from orbex_mat.integracao_log order by id_integracao_log")};
        q.Open();
        std::vector<LogRow> rows;
        for (; !q.Eof(); q.Next())
            rows.push_back({q.FieldByName(QStringLiteral("id_integracao_recurso")).AsInteger(),
                            q.FieldByName(QStringLiteral("identificador")).AsString(),
                            q.FieldByName(QStringLiteral("chave")).AsString(),
                            q.FieldByName(QStringLiteral("situacao")).AsString(),
                            q.FieldByName(QStringLiteral("json_envio")).AsString(),
                            q.FieldByName(QStringLiteral("json_retorno")).AsString(),
                            q.FieldByName(QStringLiteral("mensagem_retorno")).AsString(),
                            static_cast<int>(q.FieldByName(QStringLiteral("resolve_integracao")).AsInteger())});
        return rows;
    }

    // The requests other than the logins.
    std::vector<RecordedRequest> chamadas() const
    {
        // Dropping the logins keeps the indexes steady: c[0] is the first real operation, however
        // many logins came before or between. The requests are copied, so a list taken earlier
        // does not change when the client sends more.
        std::vector<RecordedRequest> lista;
        for (const auto& r : servico.requests())
            if (r.path != "/api/v1/autenticacao")
                lista.push_back(r);
        return lista;
    }

    // Compares the login's logged request and reply as whole texts, which proves both that the
    // secrets are masked and that the rest, such as the 3600 of expira, is left as it came. The
    // caller gives key and label, for instance "PEC 15" and "PEC - 15", because they depend on who
    // asked for the login.
    void expectLoginLogged(const LogRow& row, const QString& chave, const QString& identificador) const
    {
        EXPECT_EQ(row.recurso, recurso("autenticacao"));
        EXPECT_EQ(row.chave, chave);
        EXPECT_EQ(row.identificador, identificador);
        EXPECT_EQ(row.situacao, QStringLiteral("Executada"));
        EXPECT_EQ(row.envio,
                  QStringLiteral(R"({"email":"compras@frigorifico.com.br","senha":"********","dominio":"frigorifico-ms"})"));
        EXPECT_EQ(row.retorno, QStringLiteral(R"({"X-Token":"********","expira":3600})"));
    }

    // The plant's registration behind the offline look-ups: order 5001 buys from
    // farm 41 of farmer 21 and receives on farm 42 of farmer 22; farm 43 has no
    // service id; farmer 22 is not registered at the service.
    void cadastros()
    {
        // The documents are stored as bare digits. The look-up tests rely on this, since the
        // client has to format them by length: the 11 digits here are sent as 123.456.789-01, and
        // the 14 digits of entity 22 as 08.412.765/0001-40.
        banco.insert(QStringLiteral("orbex_ven.entidade"), {{"id_entidade", 21}, {"codigo_entidade", 21},
                                                            {"nome", QStringLiteral("João Pereira")},
                                                            {"cpf_cnpj", QStringLiteral("12345678901")}});
        banco.insert(QStringLiteral("orbex_ven.entidade"), {{"id_entidade", 22}, {"codigo_entidade", 22},
                                                            {"nome", QStringLiteral("Agropecuária Rio Negro")},
                                                            {"cpf_cnpj", QStringLiteral("08412765000140")}});
        banco.insert(QStringLiteral("orbex_pec.pecuarista"),
                     {{"id_pecuarista", 1}, {"id_entidade", 21}, {"id_integracao", QStringLiteral("5501")}});
        // Farmer 2 exists at the plant but has no id_integracao. That gap, not a missing row, is
        // what the offline look-up reports as a farmer not found for this domain.
        banco.insert(QStringLiteral("orbex_pec.pecuarista"), {{"id_pecuarista", 2}, {"id_entidade", 22}});
        banco.insert(QStringLiteral("orbex_pec.propriedade_rural"),
                     {{"id_propriedade_rural", 41}, {"id_entidade", 21}, {"descricao", QStringLiteral("Fazenda Boa Vista")},
                      {"numero_car", QStringLiteral("MS-5003306-AAAA")},
                      {"codigo_fazenda_integracao", QStringLiteral("7701")},
                      {"id_integracao_vinculo", QStringLiteral("9901")}});
        // Farm 42 has a service id but no id_integracao_vinculo, so the offline look-up returns
        // 7702 with an empty link id. With its unregistered owner it also serves the missing-link
        // failure.
        banco.insert(QStringLiteral("orbex_pec.propriedade_rural"),
                     {{"id_propriedade_rural", 42}, {"id_entidade", 22}, {"descricao", QStringLiteral("Fazenda Taboco")},
                      {"numero_car", QStringLiteral("MS-5002704-BBBB")},
                      {"codigo_fazenda_integracao", QStringLiteral("7702")}});
        // Farm 43 is the opposite case of farm 42: its owner 21 is registered as 5501, while the
        // farm itself has no codigo_fazenda_integracao. Only the property half of a look-up may
        // fail on it.
        banco.insert(QStringLiteral("orbex_pec.propriedade_rural"),
                     {{"id_propriedade_rural", 43}, {"id_entidade", 21}, {"descricao", QStringLiteral("Retiro")},
                      {"numero_car", QStringLiteral("MS-5003306-CCCC")}});
        // Puts different farms and owners on the two sides of the order. A look-up that ignored
        // the farm asked for and used the order's own would return 7701 instead of 7702, which the
        // offline test would notice.
        banco.insert(QStringLiteral("orbex_pec.ordem_compra_gado"),
                     {{"id_ordem_compra_gado", 5001}, {"codigo_empresa", 1}, {"id_entidade_proprietario", 21},
                      {"id_propriedade_rural", 41}, {"id_entidade_proprietario_receb", 22},
                      {"id_propriedade_rural_receb", 42}});
    }

    // Members are destroyed from the bottom up, so the client goes before the service and the
    // session it was built with, and the database goes last, after its session. Keep this order
    // when adding members.
    TestDatabase banco;
    std::unique_ptr<db::Database> dataBase;
    FakeHttpServer servico;
    std::unique_ptr<tNicePlanetAPI> api;
    // Collects the messages the client shows, so no dialog waits for a user and the tests can
    // check text and type. In the monitoring tests the boolean argument of obterMonitoramento
    // decides: with true one message is recorded, and the successful read-back with false records
    // none.
    ui::ScriptedSeam seam;
};

// ---------------------------------------------------------------------------------------
// Login

TEST_F(NicePlanetTest, LoginPostsTheInterfaceCredentialsAndLogsThemMasked)
{
    // The two arguments end up in the log only: 15 and PEC become the key "PEC 15" and the label
    // "PEC - 15". The request itself carries nothing but the interface's credentials.
    const TAutenticacao login = api->autenticacao(QStringLiteral("15"), QStringLiteral("PEC"));

    EXPECT_EQ(login.status, QStringLiteral("Autenticado"));
    EXPECT_EQ(login.token, QString::fromStdString(kToken));
    EXPECT_EQ(login.smessage, QString());
    EXPECT_EQ(login.jsonEnviado,
              QStringLiteral(R"({"email":"compras@frigorifico.com.br","senha":"********","dominio":"frigorifico-ms"})"));

    const auto requests = servico.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/v1/autenticacao");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    // The login is the request that obtains the token, so it must go out without one. The later
    // operations are checked for the opposite.
    EXPECT_FALSE(requests[0].hasHeader("X-Token"));
    EXPECT_EQ(requests[0].body, kLoginBody);

    const auto rows = logs();
    ASSERT_EQ(rows.size(), 1u);
    expectLoginLogged(rows[0], QStringLiteral("PEC 15"), QStringLiteral("PEC - 15"));
    EXPECT_EQ(rows[0].mensagem, QString());
    EXPECT_FALSE(rows[0].envio.contains(kSenha));
    EXPECT_FALSE(rows[0].retorno.contains(QString::fromStdString(kToken)));
}

TEST_F(NicePlanetTest, RefusedLoginGivesTheServiceMessageAndIsLoggedAsAFailure)
{
    // The refusal arrives with HTTP status 200, so the client has to recognise it from the body.
    // Status and token stay empty, the service's text goes into smessage, and the log row is left
    // pending with resolve_integracao at 1.
    servico.enqueueReply("/api/v1/autenticacao", json(R"({"error":true,"message":"Usuário ou senha inválidos"})"));

    const TAutenticacao login = api->autenticacao(QStringLiteral("5001"), QStringLiteral("OC"));

    EXPECT_EQ(login.status, QString());
    EXPECT_EQ(login.token, QString());
    EXPECT_EQ(login.smessage, QStringLiteral("Usuário ou senha inválidos"));
    const auto rows = logs();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Falha na Execução"));
    EXPECT_EQ(rows[0].mensagem, QStringLiteral("Usuário ou senha inválidos"));
    EXPECT_EQ(rows[0].pendente, 1);
}

TEST_F(NicePlanetTest, LoginReplyThatIsNotJsonRaisesWithoutALogRow)
{
    // A reply that cannot be parsed is handled differently from a refusal: it raises instead of
    // returning a result, and no log row is written. The prefix in the expected text shows that
    // the parser's message is wrapped by the login before it leaves.
    servico.enqueueReply("/api/v1/autenticacao", json("<html>manutenção</html>"));
    try {
        api->autenticacao(QStringLiteral("5001"), QStringLiteral("OC"));
        // FAIL records the failure and returns from the test rather than throwing, so in normal
        // use the handler below does not catch it.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Autenticação SMGEO - Resposta do serviço SMGEO não é um JSON válido."));
    }
    EXPECT_TRUE(logs().empty());
}

// ---------------------------------------------------------------------------------------
// Registration

struct RegistrationCase {
    // Selects the method in call() and also becomes the name of the generated test, so it must be
    // unique and made of letters, digits or underscores. The test body looks at it as well, to
    // tell the multipart operations and the two trimmed replies apart.
    const char* name;
    const char* method;
    const char* path;
    // Sent back unchanged with status 200. Some replies carry text after the JSON or doubled
    // escapes in the url, because the operations differ in how they clean what they receive.
    const char* reply;
    // For most of the alterations the reply has no id, and the expected value is the 15 that the
    // test passes in. For alterarNFe the reply does have one, 999, and the caller's 15 must still
    // win.
    const char* expectedId;
    const char* expectedStatus;
    // Builds the log key of both rows: PEC gives "PEC 15" for the operation and for its login, and
    // "PEC - 15" as the login's label. The operation's own label comes from the next field
    // instead.
    const char* prefix;
    const char* label;
    const char* resource;
};

// GoogleTest finds this overload through the argument's type and prints the operation's name for a
// failing case, in place of the struct's raw bytes.
void PrintTo(const RegistrationCase& c, std::ostream* out) { *out << c.name; }

class NicePlanetRegistration : public NicePlanetTest, public ::testing::WithParamInterface<RegistrationCase> {
protected:
    // A common shape for the different result types, so one test body can check all operations.
    // The url stays empty except for the four file operations.
    struct Outcome {
        QString id, status, url;
    };

    // Runs the operation named by the current case and reduces its result to an Outcome; retorno
    // is passed through to be filled by the client. A new table row needs a branch here. Without
    // one the test is marked failed by ADD_FAILURE, which unlike FAIL can be used in a function
    // that returns a value.
    Outcome call(const QString& id, const QString& body, QString& retorno)
    {
        const std::string name = GetParam().name;
        auto& a = *api;
        if (name == "inserirPecuarista") { const auto r = a.inserirPecuarista(id, body, retorno); return {r.idPecuarista, r.status, {}}; }
        if (name == "alterarPecuarista") { const auto r = a.alterarPecuarista(id, body, retorno); return {r.idPecuarista, r.status, {}}; }
        if (name == "inserirPropriedade") { const auto r = a.inserirPropriedade(id, body, retorno); return {r.idPropriedade, r.status, {}}; }
        if (name == "alterarPropriedade") { const auto r = a.alterarPropriedade(id, body, retorno); return {r.idPropriedade, r.status, {}}; }
        if (name == "inserirVinculo") { const auto r = a.inserirVinculo(id, body, retorno); return {r.idVinculo, r.status, {}}; }
        if (name == "alterarVinculo") { const auto r = a.alterarVinculo(id, body, retorno); return {r.idVinculo, r.status, {}}; }
        if (name == "inserirArquivoPecuarista") { const auto r = a.inserirArquivoPecuarista(id, body, retorno); return {r.idArquivo, r.status, r.url}; }
        if (name == "alterarArquivoPecuarista") { const auto r = a.alterarArquivoPecuarista(id, body, retorno); return {r.idArquivo, r.status, r.url}; }
        if (name == "inserirArquivoPropriedade") { const auto r = a.inserirArquivoPropriedade(id, body, retorno); return {r.idArquivo, r.status, r.url}; }
        if (name == "alterarArquivoPropriedade") { const auto r = a.alterarArquivoPropriedade(id, body, retorno); return {r.idArquivo, r.status, r.url}; }
        if (name == "inserirGTA") { const auto r = a.inserirGTA(id, body, retorno); return {r.idGTA, r.status, {}}; }
        if (name == "inserirNFe") { const auto r = a.inserirNFe(id, body, retorno); return {r.idNFe, r.status, {}}; }
        if (name == "alterarNFe") { const auto r = a.alterarNFe(id, body, retorno); return {r.idNFe, r.status, {}}; }
        ADD_FAILURE() << "unknown operation " << name;
        return {};
    }
};

// The ids and statuses below were read off each reply by hand, by its kind: A from
// "insert_id" or the first of "dados", B with the url's backslashes removed, C after
// cutting what follows the last "}", D and the NFe alteration the caller's id.
const RegistrationCase kRegistrationCases[] = {
    {"inserirPecuarista", "POST", "/api/v1/pecuarista/novo", R"({"error":false,"insert_id":3101})", "3101", "", "PEC", "Pecuarista - ", "pecuarista_novo"},
    {"alterarPecuarista", "PUT", "/api/v1/pecuarista/editar", R"({"error":false,"message":"ok"})", "15", "", "PEC", "Pecuarista - ", "pecuarista_editar"},
    {"inserirPropriedade", "POST", "/api/v1/propriedade/nova", R"({"error":true,"message":"já existe","dados":[{"id":"7701","status":"Ativa"}]})", "7701", "Ativa", "PRO", "Propriedade - ", "propriedade_nova"},
    {"alterarPropriedade", "PUT", "/api/v1/propriedade/editar", R"({"error":false})", "15", "", "PRO", "Propriedade - ", "propriedade_editar"},
    {"inserirVinculo", "POST", "/api/v1/vinculo/novo", R"({"dados":[{"id":9901,"status":"Vinculado"},{"id":9902,"status":"x"}]})", "9901", "Vinculado", "VCL", "Vinculo - ", "vinculo_novo"},
    {"alterarVinculo", "PUT", "/api/v1/vinculo/editar", R"({"error":false})", "15", "", "VCL", "Vinculo - ", "vinculo_editar"},
    {"inserirArquivoPecuarista", "POST", "/api/v1/pecuarista/files", R"({"error":false,"insert_id":61,"url":"https:\/\/geo.example\/f\/61.pdf"})", "61", "", "APC", "Arquivo Pecuarista - ", "pecuarista_files_novo"},
    {"alterarArquivoPecuarista", "PUT", "/api/v1/pecuarista/files/editar", R"({"error":false})", "15", "", "APC", "Arquivo Pecuarista - ", "pecuarista_files_editar"},
    {"inserirArquivoPropriedade", "POST", "/api/v1/propriedade/files", R"({"dados":{"insert_id":"62","url":"https:\\/\\/geo.example\\/f\\/62.pdf"}})", "62", "", "APR", "Arquivo Propriedade - ", "propriedade_files_novo"},
    {"alterarArquivoPropriedade", "PUT", "/api/v1/propriedade/files/editar", R"({"error":false})", "15", "", "APR", "Arquivo Proprietario - ", "propriedade_files_editar"},
    {"inserirGTA", "POST", "/api/v1/gta", "{\"error\":false,\"insert_id\":801}\n<!-- 0.02s -->", "801", "", "GTA", "GTA - ", "gta_nova"},
    {"inserirNFe", "POST", "/api/v1/nfe", R"({"error":false,"insert_id":802})", "802", "", "NFe", "NFe - ", "nfe_nova"},
    {"alterarNFe", "PUT", "/api/v1/nfe/editar", R"({"error":false,"insert_id":999}trailer)", "15", "", "NFe", "NFe - ", "nfe_editar"},
};

// Follows one operation from end to end: the request as the service recorded it, the result given
// to the caller, the reply text handed back in retorno, and the two log rows. The same checks
// apply to every row of the table, with branches only for multipart bodies and trimmed replies.
TEST_P(NicePlanetRegistration, SendsItsRequestReadsItsReplyKindAndLogsIt)
{
    const RegistrationCase& c = GetParam();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It picks the two inserirArquivo operations; the alterarArquivo ones send plain JSON with PUT
    // and take the other branch.
    const bool multipart = std::string(c.name).rfind("inserirArquivo", 0) == 0;
    QTemporaryDir pasta;
    // The accented letter in the file name is deliberate test data: the part's file name must
    // reach the service as UTF-8, which is checked byte by byte below.
    const QString arquivo = pasta.filePath(QStringLiteral("licença.pdf"));
    {
        // The inner block closes the file at its end, so the content is written out before the
        // client opens it by path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 conteúdo");
    }
    QString body = QStringLiteral(R"({"nome":"José da Silva","cpf":"123.456.789-01","ativo":1})");
    // For an upload the JSON names a local file in its File member. The client turns the members
    // into form parts in the same order: descricao as text, File as a part called file with the
    // content read from disk, and the number 2 of tipo as the text "2".
    if (multipart)
        body = QStringLiteral(R"({"descricao":"CAR","File":")") + arquivo + QStringLiteral(R"(","tipo":2})");
    servico.setDefaultReply(std::string(c.path), json(c.reply));

    // Starts with some content to show that the call replaces what the caller's string held and
    // does not append to it.
    QString retorno = QStringLiteral("previous");
    const auto r = call(QStringLiteral("15"), body, retorno);

    EXPECT_EQ(r.id, QString::fromUtf8(c.expectedId));
    EXPECT_EQ(r.status, QString::fromUtf8(c.expectedStatus));
    // Two operations cut what follows the last closing brace, so the comment line after the GTA
    // reply and the word after the NFe reply are gone from retorno and from the log. The others
    // hand the reply back exactly as received, including the escaped slashes.
    const QString expectedReply = std::string(c.name) == "inserirGTA"
                                      ? QStringLiteral(R"({"error":false,"insert_id":801})")
                                  : std::string(c.name) == "alterarNFe" ? QStringLiteral(R"({"error":false,"insert_id":999})")
                                                                        : QString::fromUtf8(c.reply);
    EXPECT_EQ(retorno, expectedReply);

    const auto requests = servico.requests();
    // Exactly two requests: each operation logs in first, then sends itself with the token just
    // granted.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/v1/autenticacao");
    EXPECT_EQ(requests[0].body, kLoginBody);
    EXPECT_EQ(requests[1].method, c.method);
    EXPECT_EQ(requests[1].path, c.path);
    EXPECT_EQ(requests[1].header("X-Token"), kToken);
    if (multipart) {
        EXPECT_EQ(requests[1].header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
        EXPECT_EQ(requests[1].header("Content-Encoding"), "multipart/form-data");
        const auto& parts = requests[1].parts;
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts[0].name, "descricao");
        EXPECT_EQ(parts[0].content, "CAR");
        EXPECT_EQ(parts[1].name, "file");
        // The letter a is written as \x61 because a hex escape swallows every hex digit that
        // follows: \xA7a would be read as one escape and not as the byte A7 and a letter. The d in
        // the content check below is written as \x64 for the same reason.
        EXPECT_EQ(parts[1].fileName, "licen\xC3\xA7\x61.pdf");
        EXPECT_EQ(parts[1].contentType, "application/pdf");
        EXPECT_EQ(parts[1].content, "%PDF-1.4 conte\xC3\xBA\x64o");
        EXPECT_EQ(parts[2].name, "tipo");
        EXPECT_EQ(parts[2].content, "2");
        // The two upload replies escape the url differently. In one, JSON parsing alone restores
        // the slashes; in the other the backslashes are themselves escaped and survive parsing, so
        // the client has to strip them. Both must end in the same plain form.
        EXPECT_EQ(r.url, QStringLiteral("https://geo.example/f/") + QString::fromUtf8(c.expectedId) +
                             QStringLiteral(".pdf"));
    } else {
        EXPECT_EQ(requests[1].header("Content-Type"), "application/json");
        // The JSON must arrive as the caller wrote it, with the accented letter as the UTF-8 bytes
        // C3 A9 and the number unquoted, so the body is not rebuilt in another order or format.
        EXPECT_EQ(requests[1].body, "{\"nome\":\"Jos\xC3\xA9 da Silva\",\"cpf\":\"123.456.789-01\",\"ativo\":1}");
    }

    const auto rows = logs();
    ASSERT_EQ(rows.size(), 2u);
    const QString prefix = QString::fromLatin1(c.prefix);
    expectLoginLogged(rows[0], prefix + QStringLiteral(" 15"), prefix + QStringLiteral(" - 15"));
    EXPECT_EQ(rows[1].recurso, recurso(c.resource));
    EXPECT_EQ(rows[1].chave, prefix + QStringLiteral(" 15"));
    EXPECT_EQ(rows[1].identificador, QString::fromUtf8(c.label) + QStringLiteral("15"));
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Executada"));
    EXPECT_EQ(rows[1].mensagem, QStringLiteral("Operação realizada com sucesso!"));
    // The log keeps the caller's JSON for uploads too, with the path in File, and not the
    // multipart bytes that were sent.
    EXPECT_EQ(rows[1].envio, body);
    EXPECT_EQ(rows[1].retorno, expectedReply);
    EXPECT_EQ(rows[1].pendente, 0);
}

// The generator names each instance after its operation, so a single one can be run with a filter
// instead of by its index in the table.
INSTANTIATE_TEST_SUITE_P(Operations, NicePlanetRegistration, ::testing::ValuesIn(kRegistrationCases),
                         [](const auto& caso) { return std::string(caso.param.name); });

TEST_F(NicePlanetTest, RegistrationErrorRepliesFailWithTheServiceMessage)
{
    struct Case {
        const char* path;
        const char* reply;
        int status;
        const char* expected;
    };
    // The first two rows send the same body with different HTTP statuses. With 200 the service's
    // message counts; with 422 the body is ignored and the status is reported. The last two
    // separate text that is no JSON from valid JSON of the wrong kind, since an array is not
    // accepted where an object is needed.
    const Case cases[] = {
        {"/api/v1/pecuarista/novo", R"({"error":true,"message":"CPF inválido"})", 200, "CPF inválido"},
        {"/api/v1/pecuarista/novo", R"({"error":true,"message":"CPF inválido"})", 422,
         "Falha na comunicação com o serviço SMGEO: o serviço respondeu com o status HTTP 422"},
        {"/api/v1/pecuarista/novo", "Internal error", 200, "Resposta do serviço SMGEO não é um JSON válido."},
        {"/api/v1/pecuarista/novo", "[1,2]", 200, "Resposta do serviço SMGEO não é um objeto JSON."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The cases share one database, so the log is emptied each time to keep rows[0] as the
        // login and rows[1] as the operation.
        banco.exec(QStringLiteral("delete from orbex_mat.integracao_log"));
        servico.enqueueReply(c.path, json(c.reply, c.status));
        QString retorno;
        const TPecuarista p = api->inserirPecuarista(QStringLiteral("15"), QStringLiteral(R"({"cpf":"1"})"), retorno);
        EXPECT_EQ(p.idPecuarista, QString());
        EXPECT_EQ(p.status, QString::fromUtf8(c.expected));
        // A reply that came is handed on as it came; without one, the error document.
        const QString esperado = c.status == 200 ? QString::fromUtf8(c.reply)
                                                 : QStringLiteral("{\"Erro\":\"") + QString::fromUtf8(c.expected) +
                                                       QStringLiteral("\"}");
        EXPECT_EQ(retorno, esperado);
        const auto rows = logs();
        ASSERT_EQ(rows.size(), 2u);
        // A failed operation is logged as "Falha", while a refused login or an unsuccessful farmer
        // look-up is logged as "Falha na Execução". The tests keep the two texts apart.
        EXPECT_EQ(rows[1].situacao, QStringLiteral("Falha"));
        EXPECT_EQ(rows[1].mensagem, QString::fromUtf8(c.expected));
        EXPECT_EQ(rows[1].retorno, esperado);
        EXPECT_EQ(rows[1].pendente, 1);
    }
}

TEST_F(NicePlanetTest, RegistrationWithAnEmptyIdAuthenticatesAndSendsNothing)
{
    // An empty id stops the operation after the login: one request reaches the service and it is
    // the login. The result and retorno stay empty, yet a second row is logged as "Executada", its
    // label ending after the dash because there is no id to append.
    QString retorno;
    const TGTA gta = api->inserirGTA(QString(), QStringLiteral(R"({"numero":"123"})"), retorno);

    EXPECT_EQ(gta.idGTA, QString());
    EXPECT_EQ(gta.status, QString());
    EXPECT_EQ(retorno, QString());
    EXPECT_TRUE(chamadas().empty());
    EXPECT_EQ(servico.requests().size(), 1u);
    const auto rows = logs();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Executada"));
    EXPECT_EQ(rows[1].identificador, QStringLiteral("GTA - "));
}

TEST_F(NicePlanetTest, RegistrationWithAnEmptyBodyFailsBeforeAnyRequest)
{
    // Two blanks count as an empty body. The check comes before the login, so no request goes out,
    // and the caller gets the reason twice: as text in status and as an error document in retorno.
    QString retorno;
    const TVinculo v = api->inserirVinculo(QStringLiteral("15"), QStringLiteral("  "), retorno);

    EXPECT_EQ(v.idVinculo, QString());
    EXPECT_EQ(v.status, QStringLiteral("JSON de Envio está vazio."));
    EXPECT_EQ(retorno, QStringLiteral(R"({"Erro":"JSON de Envio está vazio."})"));
    EXPECT_TRUE(servico.requests().empty());
    // A fresh client has found no resource yet, so there is nothing to key a log row.
    EXPECT_TRUE(logs().empty());
}

TEST_F(NicePlanetTest, RegistrationWithoutATokenReportsTheLoginMessage)
{
    // This refusal has no error member; the missing token alone makes it one. The operation then
    // logs a second row of its own, keyed to the autenticacao resource, because the failure comes
    // before its own resource has been looked up.
    servico.enqueueReply("/api/v1/autenticacao", json(R"({"message":"Domínio bloqueado"})"));
    QString retorno;
    const TNFe nfe = api->inserirNFe(QStringLiteral("15"), QStringLiteral(R"({"chave":"1"})"), retorno);

    EXPECT_EQ(nfe.idNFe, QString());
    EXPECT_EQ(nfe.status, QStringLiteral("Domínio bloqueado"));
    EXPECT_EQ(retorno, QStringLiteral(R"({"Erro":"Domínio bloqueado"})"));
    EXPECT_TRUE(chamadas().empty());
    const auto rows = logs();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Falha na Execução"));
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Falha"));
    EXPECT_EQ(rows[1].recurso, recurso("autenticacao"));
}

// ---------------------------------------------------------------------------------------
// Look-ups

TEST_F(NicePlanetTest, FarmerLookUpReadsAListAFalseAndAnErrorObject)
{
    struct Case {
        const char* reply;
        const char* id;
        const char* status;
        const char* situacao;
        const char* mensagem;
    };
    // From a list the first entry is taken, so 5501 is returned and 5502 ignored. A bare false
    // means not found: id and status stay empty and only the log row says so. An error object puts
    // the composed text, with the CPF at its end, into both the status and the log.
    const Case cases[] = {
        {R"([{"id":5501,"status":"Ativo"},{"id":5502,"status":"Inativo"}])", "5501", "Ativo", "Executada", ""},
        {"false", "", "", "Falha na Execução", "Pecuarista não localizado!"},
        {R"({"error":true,"message":"Token expirado"})", "",
         "Listar Pecuarista - Token expirado - CPF: 123.456.789-01", "Falha na Execução",
         "Listar Pecuarista - Token expirado - CPF: 123.456.789-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        banco.exec(QStringLiteral("delete from orbex_mat.integracao_log"));
        servico.enqueueReply("/api/v1/pecuarista", json(c.reply));
        const TPecuarista p = api->listarPecuarista(QStringLiteral("123.456.789-01"), QStringLiteral("5001"));
        EXPECT_EQ(p.idPecuarista, QString::fromUtf8(c.id));
        EXPECT_EQ(p.status, QString::fromUtf8(c.status));
        const auto rows = logs();
        ASSERT_EQ(rows.size(), 2u);
        expectLoginLogged(rows[0], QStringLiteral("OC 5001"), QStringLiteral("OC - 5001"));
        EXPECT_EQ(rows[1].recurso, recurso("pecuarista"));
        EXPECT_EQ(rows[1].chave, QStringLiteral("OC 5001"));
        EXPECT_EQ(rows[1].identificador, QStringLiteral("Ordem Compra Gado - 5001"));
        EXPECT_EQ(rows[1].envio, QStringLiteral(R"({"cpf":"123.456.789-01"})"));
        EXPECT_EQ(rows[1].situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(rows[1].mensagem, QString::fromUtf8(c.mensagem));
    }
    const auto last = chamadas().back();
    EXPECT_EQ(last.method, "POST");
    EXPECT_EQ(last.header("X-Token"), kToken);
    EXPECT_EQ(last.body, R"({"cpf":"123.456.789-01"})");

    // The request count is taken first to show that an empty CPF is answered without contacting
    // the service, not even for a login.
    const std::size_t antes = servico.requests().size();
    EXPECT_EQ(api->listarPecuarista(QString(), QStringLiteral("5001")).status, QStringLiteral("CPF não Informado"));
    EXPECT_EQ(servico.requests().size(), antes);
}

TEST_F(NicePlanetTest, PropertyLookUpFindsTheFarmerByTheOwnersDocumentOrByTheLink)
{
    // The first half drives the fallback: the property is found, its owner is not, and the farmer
    // is then taken from the property's links. The second half shows that the links are not asked
    // for when the owner is found directly.
    cadastros();
    // Farm 42's owner keeps an unformatted CNPJ: it is still sent as a CNPJ.
    servico.setDefaultReply("/api/v1/propriedade", json(R"([{"id":7702,"status":"Ativa"}])"));
    // The upper-case spelling must count as not found just like the lower-case one; otherwise the
    // look-up would not move on to the links.
    servico.enqueueReply("/api/v1/pecuarista", json("FALSE"));
    // The first link belongs to property 7700 and must be passed over; the second matches and
    // yields farmer 5601. The property id is a number in one entry and a string in the other, so
    // the comparison has to work on the text of both.
    servico.setDefaultReply("/api/v1/vinculos/7702",
                            json(R"([{"propriedade":7700,"pecuarista":1},{"propriedade":"7702","pecuarista":5601}])"));

    const TPropriedade p =
        api->listarPropriedade(QStringLiteral("MS-5002704-BBBB"), QStringLiteral("5001"), QString());

    EXPECT_EQ(p.idPropriedade, QStringLiteral("7702"));
    EXPECT_EQ(p.status, QStringLiteral("Ativa"));
    EXPECT_EQ(p.pecuarista.idPecuarista, QStringLiteral("5601"));
    const auto c = chamadas();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].path, "/api/v1/propriedade");
    EXPECT_EQ(c[0].body, R"({"car":"MS-5002704-BBBB"})");
    EXPECT_EQ(c[1].path, "/api/v1/pecuarista");
    EXPECT_EQ(c[1].body, R"({"cpf":"08.412.765/0001-40"})");
    EXPECT_EQ(c[2].method, "GET");
    EXPECT_EQ(c[2].path, "/api/v1/vinculos/7702");
    EXPECT_EQ(c[2].body, "");
    EXPECT_EQ(c[2].header("X-Token"), kToken);
    const auto rows = logs();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().recurso, recurso("vinculos"));
    // A GET has no body to log, so the row records what was added to the resource's path.
    EXPECT_EQ(rows.back().envio, QStringLiteral("/7702"));
    EXPECT_EQ(rows.back().situacao, QStringLiteral("Executada"));

    // A farmer whose CPF is registered needs no link; a given token spares the login.
    servico.enqueueReply("/api/v1/propriedade", json(R"([{"id":7701,"status":"Ativa"}])"));
    // Queued replies go before the defaults set above, so this call sees property 7701 and a
    // registered farmer while the earlier replies stay in place.
    servico.enqueueReply("/api/v1/pecuarista", json(R"([{"id":5501,"status":"Ativo"}])"));
    const std::size_t antes = chamadas().size();
    const TPropriedade q = api->listarPropriedade(QStringLiteral("MS-5003306-AAAA"), QStringLiteral("5001"),
                                                  QStringLiteral("outro-token"));
    EXPECT_EQ(q.pecuarista.idPecuarista, QStringLiteral("5501"));
    const auto d = chamadas();
    // Two more calls, the property and then its owner. A third would mean that the links were read
    // although the farmer was already known.
    ASSERT_EQ(d.size(), antes + 2);
    EXPECT_EQ(d[antes].header("X-Token"), "outro-token");
    EXPECT_EQ(d[antes + 1].body, R"({"cpf":"123.456.789-01"})");
}

TEST_F(NicePlanetTest, PropertyLookUpOfAnUnknownCarRaises)
{
    // An unknown property raises an exception, whereas an unknown farmer is returned as an empty
    // result. Callers of the two look-ups therefore need different handling.
    servico.enqueueReply("/api/v1/propriedade", json("false"));
    try {
        api->listarPropriedade(QStringLiteral("MS-X"), QStringLiteral("5001"), QString());
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Propriedade não encontrada para o car MS-X! Por forvor verifique"));
    }
}

TEST_F(NicePlanetTest, OfflineLookUpsReadThePlantsOwnRegistrationOfTheFarmAsked)
{
    cadastros();
    struct Case {
        const char* farm;
        const char* propriedade;
        const char* vinculo;
        const char* pecuarista;
        const char* status;
        const char* statusPecuarista;
    };
    // Property and farmer are resolved independently, and each has its own status text. Farm 42
    // gives a property without a farmer, farm 43 a farmer without a property, and in both cases
    // the half that was found is still returned.
    const Case cases[] = {
        // The order's own farm when none is named.
        {"0", "7701", "9901", "5501", "", ""},
        {"41", "7701", "9901", "5501", "", ""},
        // The receiving farm is looked up as itself; its owner is not registered.
        {"42", "7702", "", "", "", "Pecuarista não encontrado para este domínio!"},
        {"43", "", "", "5501", "Propriedade Rural não encontrado para este domínio!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farm);
        const TPropriedade p = api->listarPropriedadeOffline(QStringLiteral("5001"), QString::fromLatin1(c.farm));
        EXPECT_EQ(p.idPropriedade, QString::fromUtf8(c.propriedade));
        EXPECT_EQ(p.idVinculo, QString::fromUtf8(c.vinculo));
        EXPECT_EQ(p.status, QString::fromUtf8(c.status));
        EXPECT_EQ(p.pecuarista.idPecuarista, QString::fromUtf8(c.pecuarista));
        EXPECT_EQ(p.pecuarista.status, QString::fromUtf8(c.statusPecuarista));
    }
    // A farm id that is not a number is an error and is not taken as "no farm", which is written
    // as 0. The check after it confirms that the offline pair sent nothing to the service, logins
    // included.
    EXPECT_THROW(api->listarPecuaristaOffline(QStringLiteral("5001"), QStringLiteral("4x")), std::runtime_error);
    EXPECT_TRUE(servico.requests().empty());
}

// ---------------------------------------------------------------------------------------
// Monitoring

TEST_F(NicePlanetTest, NewRequestPostsTheFarmAndFarmerAndReadsTheReply)
{
    cadastros();
    // The reply covers three conversions: status_solicitacao 0 becomes "Em Aberto", the ISO date
    // becomes a date value, and the empty data_conclusao becomes a null date and not an error.
    servico.setDefaultReply("/api/v1/solicitacao",
                            json(R"({"error":false,"insert_id":4401,"status_solicitacao":"0","status":"Solicitação registrada",)"
                                 R"("data_solicitacao":"2024-05-02 10:30:00","data_conclusao":""})"));

    // The empty fourth argument is what makes this a new request; with an id the same method reads
    // one back. The true asks for a message at the end, and the last argument names the farm whose
    // farmer and property ids go into the body.
    const TMonitoramento m = api->obterMonitoramento(QStringLiteral("MS-5003306-AAAA"), QStringLiteral("UN-MS01"),
                                                     QStringLiteral("5001"), QString(), true, QStringLiteral("1"),
                                                     QStringLiteral("Entrega em 10 dias"), QStringLiteral("41"));

    EXPECT_EQ(m.idSolicitacao, QStringLiteral("4401"));
    EXPECT_EQ(m.status_solicitacao, QStringLiteral("0"));
    EXPECT_EQ(m.status_solicitacao_descricao, QStringLiteral("Em Aberto"));
    EXPECT_EQ(m.status_servico, QStringLiteral("Solicitação registrada"));
    EXPECT_EQ(texto(m.data_solicitacao), QStringLiteral("02/05/2024 10:30:00"));
    EXPECT_TRUE(m.data_conclusao.isNull());
    EXPECT_EQ(m.smessage, QString());

    const auto c = chamadas();
    // One call is enough because 5501 and 7701 come from the plant's own registration; neither the
    // farmer nor the property is looked up at the service.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].method, "POST");
    EXPECT_EQ(c[0].path, "/api/v1/solicitacao");
    EXPECT_EQ(c[0].header("Content-Type"), "application/json");
    EXPECT_EQ(c[0].header("X-Token"), kToken);
    const std::string corpo =
        R"({"pecuarista":"5501","propriedade":"7701","unidade_origem":"UN-MS01","prioridade":"1","observacoes":"Entrega em 10 dias"})";
    EXPECT_EQ(c[0].body, corpo);

    const auto rows = logs();
    ASSERT_EQ(rows.size(), 2u);
    expectLoginLogged(rows[0], QStringLiteral("OC 5001"), QStringLiteral("OC - 5001"));
    EXPECT_EQ(rows[1].recurso, recurso("SOLICITACAO"));
    // The operation's row is keyed by the id in the reply, 4401, so it can be written only after
    // the reply has been read. The login's row, written earlier, is keyed by the order.
    EXPECT_EQ(rows[1].chave, QStringLiteral("idSolicitacao: 4401"));
    EXPECT_EQ(rows[1].identificador, QStringLiteral("Ordem Compra Gado - 5001"));
    EXPECT_EQ(rows[1].envio, QString::fromStdString(corpo));
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Executada"));
    EXPECT_EQ(rows[1].mensagem, QStringLiteral("Operação realizada com sucesso!"));

    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Operação realizada com sucesso!"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
}

TEST_F(NicePlanetTest, ReadBackFetchesTheRequestAndItsMonitoring)
{
    // The answer is a list with one object. Its date uses a T between date and time, while the
    // monitoring reply uses a blank; both forms have to be understood.
    servico.setDefaultReply("/api/v1/solicitacao/consulta/4401",
                            json(R"([{"status":"Concluída","status_solicitacao":"2","parecer":"Sem restrições",)"
                                 R"("data_conclusao":"2024-05-03T16:45:10"}])"));
    // No "anotacoes": the rest is read all the same.
    servico.setDefaultReply(
        "/api/v1/monitoramento/4401",
        json(R"([{"id":88001,"situacao":"1","biomas":"Cerrado","latitude":"-20.4697","longitude":"-54.6201",)"
             R"("coordenadas_alteradas":0,"tipo_monitoramento":"TAC","data_monitoramento":"2024-05-03 16:40:00",)"
             R"("analista":"Marta","status":"Finalizado","latitudeDecimal":-20.4697,"longitudeDecimal":-54.6201,)"
             R"("id_smba":"SMBA-12","nao_teve_comercializacao":"N","data_cadastro_partida":"sem data",)"
             R"("user_alteracao_partida":"marta.s","blockChainHash":"0xabc","analise_cartografica_complemento":"ok",)"
             R"("analise_cartografica_parecer":"Conforme","PDF":"https:\\/\\/geo.example\\/r\\/88001.pdf",)"
             R"("parecer":"Liberado para compra"}])"));

    // This test does not call cadastros(), so a read-back must work from the request id alone,
    // without finding the farm in the plant's registration.
    const TMonitoramento m =
        api->obterMonitoramento(QStringLiteral("MS-5003306-AAAA"), QStringLiteral("UN-MS01"), QStringLiteral("5001"),
                                QStringLiteral("4401"), false, QStringLiteral("0"), QStringLiteral(" "),
                                QStringLiteral("0"));

    EXPECT_EQ(m.idSolicitacao, QStringLiteral("4401"));
    EXPECT_EQ(m.status_servico, QStringLiteral("Concluída"));
    EXPECT_EQ(m.status_solicitacao, QStringLiteral("2"));
    EXPECT_EQ(m.status_solicitacao_descricao, QStringLiteral("Respondida"));
    EXPECT_EQ(texto(m.data_conclusao), QStringLiteral("03/05/2024 16:45:10"));
    EXPECT_EQ(m.status_monitoramento, QStringLiteral("1"));
    EXPECT_EQ(m.status_monitoramento_descricao, QStringLiteral("Liberado"));
    EXPECT_EQ(m.monitoramento, QStringLiteral("88001"));
    EXPECT_EQ(m.bioma, QStringLiteral("Cerrado"));
    EXPECT_EQ(m.latitude, QStringLiteral("-20.4697"));
    EXPECT_EQ(m.longitude, QStringLiteral("-54.6201"));
    EXPECT_EQ(m.coordenadas_alteradas, QStringLiteral("0"));
    EXPECT_EQ(m.tipo_monitoramento, QStringLiteral("TAC"));
    EXPECT_EQ(texto(m.data_monitoramento), QStringLiteral("03/05/2024 16:40:00"));
    EXPECT_EQ(m.analista, QStringLiteral("Marta"));
    // A member missing from the reply leaves its field empty and does not stop the reading of
    // those that follow.
    EXPECT_EQ(m.anotacoes, QString());
    EXPECT_EQ(m.status, QStringLiteral("Finalizado"));
    // The service sends the decimal coordinates as numbers, and they must become text with the
    // same digits: no rounding, no exponent and a point as separator.
    EXPECT_EQ(m.latitudeDecimal, QStringLiteral("-20.4697"));
    EXPECT_EQ(m.longitudeDecimal, QStringLiteral("-54.6201"));
    EXPECT_EQ(m.id_smba, QStringLiteral("SMBA-12"));
    EXPECT_EQ(m.nao_teve_comercializacao, QStringLiteral("N"));
    // Text that is no date gives a null date, and the read-back as a whole still succeeds, as the
    // empty smessage below shows.
    EXPECT_TRUE(m.data_cadastro_partida.isNull());
    EXPECT_EQ(m.user_alteracao_partida, QStringLiteral("marta.s"));
    EXPECT_EQ(m.blockChainHash, QStringLiteral("0xabc"));
    EXPECT_EQ(m.analise_cartografica_complemento, QStringLiteral("ok"));
    EXPECT_EQ(m.analise_cartografica_parecer, QStringLiteral("Conforme"));
    EXPECT_EQ(m.pdf, QStringLiteral("https://geo.example/r/88001.pdf"));
    // Both replies carry a parecer. The one from the monitoring, read second, replaces the one
    // from the request.
    EXPECT_EQ(m.parecer, QStringLiteral("Liberado para compra"));
    EXPECT_EQ(m.smessage, QString());

    const auto c = chamadas();
    ASSERT_EQ(c.size(), 2u);
    for (const auto& r : c) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.header("Content-Type"), "application/json");
        EXPECT_EQ(r.body, "");
        EXPECT_EQ(r.header("X-Token"), kToken);
    }
    // The request is read before its monitoring, and both paths end in the request's id, not in
    // the monitoring's own id 88001.
    EXPECT_EQ(c[0].path, "/api/v1/solicitacao/consulta/4401");
    EXPECT_EQ(c[1].path, "/api/v1/monitoramento/4401");

    const auto rows = logs();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].recurso, recurso("solicitacao_consulta"));
    EXPECT_EQ(rows[1].chave, QStringLiteral("idSolicitacao: 4401"));
    EXPECT_EQ(rows[1].envio, QStringLiteral("idSolicitacao: 4401"));
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Executada"));
    EXPECT_EQ(rows[2].recurso, recurso("monitoramento"));
    EXPECT_EQ(rows[2].chave, QStringLiteral("idSolicitacao: 4401"));
    EXPECT_EQ(rows[2].identificador, QStringLiteral("Ordem Compra Gado - 5001"));
    EXPECT_EQ(rows[2].envio, QStringLiteral("idSolicitacao: 4401"));
    EXPECT_TRUE(rows[2].retorno.startsWith(QStringLiteral(R"([{"id":88001)")));
    EXPECT_TRUE(seam.messages.empty());
}

struct FailureCase {
    const char* name;
    // Decides the fourth argument of obterMonitoramento: empty for a new request, 4401 for a
    // read-back.
    bool nova;                 // a new request (else a read-back of 4401)
    const char* car;
    const char* farm;
    // The one text that has to appear in four places: smessage, status_servico, the message shown
    // and the last log row.
    const char* expected;      // smessage, status_servico
    const char* status;        // status_solicitacao
    const char* statusDescricao;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class NicePlanetFailure : public NicePlanetTest, public ::testing::WithParamInterface<FailureCase> {};

// Scripts the failure by the case's name and then applies the same checks to all of them. The
// names without a branch, semVinculo, semCodigoDaFazenda and semCar, need no script: the
// registration from cadastros() or the empty CAR already makes them fail.
TEST_P(NicePlanetFailure, EndsAsAReportedFailure)
{
    const FailureCase& c = GetParam();
    cadastros();
    const std::string name = c.name;
    if (name == "status3SemMonitoramento") {
        // With status 3 and no monitoring, the request's parecer is the reason given to the user.
        // In the next case the status is 0 and there is no parecer, so the general text about a
        // missing monitoring is used.
        servico.setDefaultReply("/api/v1/solicitacao/consulta/4401",
                                json(R"([{"status":"Pendente","status_solicitacao":"3","parecer":"CAR cancelado no SICAR"}])"));
        servico.setDefaultReply("/api/v1/monitoramento/4401", json("[]"));
    } else if (name == "abertoSemMonitoramento") {
        servico.setDefaultReply("/api/v1/solicitacao/consulta/4401",
                                json(R"([{"status":"Em fila","status_solicitacao":"0"}])"));
        servico.setDefaultReply("/api/v1/monitoramento/4401", json("[]"));
    } else if (name == "erroDoServico") {
        servico.setDefaultReply("/api/v1/solicitacao", json(R"({"error":true,"message":"Unidade de origem inválida"})"));
    } else if (name == "naoEncontrado") {
        servico.setDefaultReply("/api/v1/solicitacao/consulta/4401", json(R"({"message":"Not Found"})", 404));
    } else if (name == "naoJson") {
        servico.setDefaultReply("/api/v1/solicitacao/consulta/4401", json("<html>Bad gateway</html>"));
    } else if (name == "loginRecusado") {
        servico.setDefaultReply("/api/v1/autenticacao", json(R"({"message":"Senha expirada"})"));
    } else if (name == "semRecurso") {
        // The row is deleted after the fixture has created the client, so the case also requires
        // that resources are looked up when they are needed and not once at construction.
        banco.exec(QStringLiteral("delete from orbex_mat.integracao_recurso where nome_recurso = 'SOLICITACAO'"));
    }

    const TMonitoramento m = api->obterMonitoramento(
        QString::fromUtf8(c.car), QStringLiteral("UN-MS01"), QStringLiteral("5001"),
        c.nova ? QString() : QStringLiteral("4401"), true, QStringLiteral("0"), QStringLiteral(" "),
        QString::fromLatin1(c.farm));

    const QString expected = QString::fromUtf8(c.expected);
    EXPECT_EQ(m.smessage, expected);
    EXPECT_EQ(m.status_servico, expected);
    EXPECT_EQ(m.status_monitoramento, QStringLiteral("0"));
    EXPECT_EQ(m.status_solicitacao, QString::fromUtf8(c.status));
    EXPECT_EQ(m.status_solicitacao_descricao, QString::fromUtf8(c.statusDescricao));
    // The id survives only where the request was read and just its monitoring is missing. In the
    // other cases, read-backs that failed on the request itself included, the field is empty,
    // although the caller passed 4401.
    EXPECT_EQ(m.idSolicitacao, name == "status3SemMonitoramento" || name == "abertoSemMonitoramento"
                                   ? QStringLiteral("4401")
                                   : QString());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, expected);
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);

    const auto rows = logs();
    // A missing CAR is found before the login, so there is neither a request nor a log row. The
    // early return also keeps rows.back() from being called on an empty list.
    if (name == "semCar") {
        EXPECT_TRUE(rows.empty());
        EXPECT_TRUE(servico.requests().empty());
        return;
    }
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().situacao, QStringLiteral("Falha"));
    EXPECT_EQ(rows.back().mensagem, expected);
    EXPECT_EQ(rows.back().identificador, QStringLiteral("Ordem Compra Gado - 5001"));
    EXPECT_EQ(rows.back().pendente, 1);
    // Checks every row, since a failure can leave the login's row and the operation's row behind,
    // and masking must hold on this path as well.
    for (const auto& row : rows) {
        EXPECT_FALSE(row.envio.contains(kSenha));
        EXPECT_FALSE(row.retorno.contains(QString::fromStdString(kToken)));
    }
    if (name == "loginRecusado") {
        // When the login is refused, the final row is about the login: it has the masked
        // credentials, the service's refusal and the order's key, not a key with a request id.
        EXPECT_EQ(rows.back().envio,
                  QStringLiteral(R"({"email":"compras@frigorifico.com.br","senha":"********","dominio":"frigorifico-ms"})"));
        EXPECT_EQ(rows.back().retorno, QStringLiteral(R"({"message":"Senha expirada"})"));
        EXPECT_EQ(rows.back().chave, QStringLiteral("OC 5001"));
    }
    // The missing link is found in the plant's data, so nothing apart from a login may have
    // reached the service.
    if (name == "semVinculo") {
        EXPECT_TRUE(chamadas().empty());
    }
}

// The status column shows how far each case came. A failed new request ends with 3; a read-back
// keeps the status the service sent, 3 or 0; and where that reply could not be used the status
// stays empty. The description is empty in every row.
const FailureCase kFailureCases[] = {
    {"status3SemMonitoramento", false, "MS-5003306-AAAA", "0", "CAR cancelado no SICAR", "3", ""},
    {"abertoSemMonitoramento", false, "MS-5003306-AAAA", "0", "Monitoramento não localizado!", "0", ""},
    {"semVinculo", true, "MS-5002704-BBBB", "42", "Vínculo não localizado para a propriedade CAR MS-5002704-BBBB", "3", ""},
    {"semCodigoDaFazenda", true, "MS-5003306-CCCC", "43", "Propriedade Rural não encontrado para este domínio!", "3", ""},
    {"semCar", true, "", "41", "Monitoramento Propriedade Rural - CAR não Informado", "3", ""},
    {"erroDoServico", true, "MS-5003306-AAAA", "41", "Unidade de origem inválida", "3", ""},
    {"naoEncontrado", false, "MS-5003306-AAAA", "0",
     "Falha na comunicação com o serviço SMGEO: o serviço respondeu com o status HTTP 404", "", ""},
    {"naoJson", false, "MS-5003306-AAAA", "0", "Resposta do serviço SMGEO não é um JSON válido.", "", ""},
    {"loginRecusado", true, "MS-5003306-AAAA", "41", "Senha expirada", "3", ""},
    {"semRecurso", true, "MS-5003306-AAAA", "41",
     "Recurso solicitacao não parametrizado na TalvenorAPI! Por farvor verifique", "3", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, NicePlanetFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& caso) { return std::string(caso.param.name); });

TEST_F(NicePlanetTest, HungServiceEndsInATimeOutFailure)
{
    cadastros();
    // Far below the 5 seconds the service waits before answering, and long enough for the login,
    // which is answered without delay. The client has to give up during the read-back.
    api->TotalTimeout = 400ms;
    ScriptedReply lento = json(R"([])");
    lento.delay = 5s;
    servico.setDefaultReply("/api/v1/solicitacao/consulta/4401", lento);

    const auto inicio = std::chrono::steady_clock::now();
    const TMonitoramento m = api->obterMonitoramento(QStringLiteral("MS-5003306-AAAA"), QStringLiteral("UN-MS01"),
                                                     QStringLiteral("5001"), QStringLiteral("4401"), true,
                                                     QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("0"));
    // The limit lies between the 400 ms time-out and the 5 s delay, with room for a slow machine.
    // A client that waited for the reply would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 4s);
    EXPECT_TRUE(m.smessage.startsWith(
        QStringLiteral("Falha na comunicação com o serviço SMGEO: Tempo de espera esgotado na comunicação com o servidor")))
        << m.smessage.toStdString();
    EXPECT_EQ(m.status_monitoramento, QStringLiteral("0"));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
}

TEST_F(NicePlanetTest, PeerThatDoesNotVerifyIsNeverSentTheCredentials)
{
    api->CaFile.clear();  // the system's CAs do not know the fake's
    const TMonitoramento m = api->obterMonitoramento(QStringLiteral("MS-5003306-AAAA"), QStringLiteral("UN-MS01"),
                                                     QStringLiteral("5001"), QStringLiteral("4401"), false,
                                                     QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("0"));
    EXPECT_TRUE(m.smessage.startsWith(QStringLiteral("Autenticação SMGEO - Falha na comunicação com o serviço SMGEO: "
                                                     "Falha na conexão segura")))
        << m.smessage.toStdString();
    // The connection is refused during the TLS handshake, before any HTTP is sent, so the service
    // has no request to record and the credentials never left the client.
    EXPECT_TRUE(servico.requests().empty());
}

TEST_F(NicePlanetTest, WithoutAnSmgeoInterfaceTheRequestGoesNowhereAndFails)
{
    // The resources go first because they refer to the interfaces.
    banco.exec(QStringLiteral("delete from orbex_mat.integracao_recurso; delete from orbex_mat.integracao_api"));
    // A new client is built after the deletion, because the fixture's own was created while the
    // interfaces still existed.
    tNicePlanetAPI semServico(*dataBase);
    semServico.CaFile = QString::fromStdString(servico.caFile());

    const TMonitoramento m = semServico.obterMonitoramento(QStringLiteral("MS-5003306-AAAA"), QStringLiteral("UN"),
                                                           QStringLiteral("5001"), QString(), false,
                                                           QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("41"));
    EXPECT_TRUE(m.smessage.startsWith(QStringLiteral("Autenticação SMGEO - Falha na comunicação com o serviço SMGEO: ")))
        << m.smessage.toStdString();
    EXPECT_EQ(m.status_solicitacao, QStringLiteral("3"));
    EXPECT_TRUE(servico.requests().empty());
    // A log row is keyed to a resource, and with the table empty there is none, so this failure is
    // reported to the caller alone.
    EXPECT_TRUE(logs().empty());
}

// ---------------------------------------------------------------------------------------
// Routines and settings

TEST(NicePlanetRotinas, TextRoutines)
{
    // Positions count from 1, so the second closing brace of the seven characters is at 6, and 0
    // is free to mean not found. CortaAposUltimaChave keeps the text up to that position, which is
    // why a text without a brace comes back empty.
    EXPECT_EQ(tNicePlanetAPI::UltimaPosicao(u'}', QStringLiteral("{a}{b}x")), 6);
    EXPECT_EQ(tNicePlanetAPI::UltimaPosicao(u'}', QStringLiteral("abc")), 0);
    EXPECT_EQ(tNicePlanetAPI::CortaAposUltimaChave(QStringLiteral("{\"a\":{\"b\":1}}\r\n<br>")),
              QStringLiteral("{\"a\":{\"b\":1}}"));
    EXPECT_EQ(tNicePlanetAPI::CortaAposUltimaChave(QStringLiteral("sem chave")), QString());

    // The conversion keeps what is there: a date without a time gets none added, fractions of a
    // second are dropped, and blank text gives an empty result, not an error.
    const struct {
        const char* iso;
        const char* brasileira;
    } datas[] = {
        {"2024-05-02 10:30:00", "02/05/2024 10:30:00"},
        {"2024-12-31", "31/12/2024"},
        {"2024-05-02 10:30:00.123456", "02/05/2024 10:30:00"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& d : datas)
        EXPECT_EQ(tNicePlanetAPI::DataIsoParaBrasileira(QString::fromLatin1(d.iso)), QString::fromLatin1(d.brasileira))
            << d.iso;

    // The quotes inside the message are escaped so that the error document remains valid JSON, and
    // the accented letters are left as they are.
    EXPECT_EQ(tNicePlanetAPI::JsonErro(QStringLiteral("Falha \"grave\" ação")),
              QStringLiteral(R"({"Erro":"Falha \"grave\" ação"})"));

    EXPECT_EQ(DescricaoStatusSolicitacao(QStringLiteral("1")), QStringLiteral("Em Análise"));
    EXPECT_EQ(DescricaoStatusSolicitacao(QStringLiteral("3")), QStringLiteral("Dados Insuficientes"));
    // An unknown code gives no value at all, so a caller can tell it from a known code with some
    // description. The empty code behaves the same way in the monitoring table.
    EXPECT_FALSE(DescricaoStatusSolicitacao(QStringLiteral("4")).has_value());
    EXPECT_EQ(DescricaoStatusMonitoramento(QStringLiteral("2")), QStringLiteral("Alerta"));
    EXPECT_EQ(DescricaoStatusMonitoramento(QStringLiteral("3")), QStringLiteral("Bloqueado"));
    EXPECT_FALSE(DescricaoStatusMonitoramento(QString()).has_value());
}

TEST_F(NicePlanetTest, TimeOutsComeFromTheInstallationAndAreAlwaysFinite)
{
    QTemporaryDir config;
    // The environment belongs to the whole process, so the old value is kept and put back at the
    // end for the tests that follow.
    const QByteArray xdgAntes = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QDir(config.path()).mkpath(QStringLiteral("orbex"));
    {
        QFile f(config.filePath(QStringLiteral("orbex/faturamento.conf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file gives seconds and accepts fractions: 4 becomes 4000 ms and 2.5 becomes 2500 ms.
        f.write("[smgeo]\ntempo_conexao=4\ntempo_total=2.5\n");
    }
    {
        tNicePlanetAPI c(*dataBase);
        EXPECT_EQ(c.ConnectTimeout, 4000ms);
        EXPECT_EQ(c.TotalTimeout, 2500ms);
    }
    // The environment goes before the file, so 9 replaces 2.5. A zero is not accepted as a
    // time-out, and the client then takes its built-in 15 seconds, not the 4 seconds from the
    // file.
    qputenv("ORBEX_SMGEO_TEMPO_TOTAL", "9");
    qputenv("ORBEX_SMGEO_TEMPO_CONEXAO", "0");
    {
        tNicePlanetAPI c(*dataBase);
        EXPECT_EQ(c.TotalTimeout, 9000ms);
        EXPECT_EQ(c.ConnectTimeout, 15000ms);
    }
    // Text that is not a number also falls back to the built-in value, here 60 seconds, so no
    // setting can make the client wait for ever.
    qputenv("ORBEX_SMGEO_TEMPO_TOTAL", "infinito");
    {
        tNicePlanetAPI c(*dataBase);
        EXPECT_EQ(c.TotalTimeout, 60000ms);
    }
    qunsetenv("ORBEX_SMGEO_TEMPO_TOTAL");
    qunsetenv("ORBEX_SMGEO_TEMPO_CONEXAO");
    // A null value means that the variable was not set before, which differs from set but empty;
    // each state is restored as it was.
    if (xdgAntes.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgAntes);
}

// ---------------------------------------------------------------------------------------
// The demo's stand-in service

TEST(NicePlanetDemo, StandInServiceAnswersTheDemoPlantsFarms)
{
    TestDatabase banco(TestDatabase::Template::Demo);
    auto dataBase = banco.openSession();
    // Reads one column of the demo plant's SMGEO row, so the test uses the credentials the demo is
    // installed with and does not repeat them.
    const auto api = [&](const char* coluna) {
        return banco.scalar(QStringLiteral("select %1 from orbex_mat.integracao_api where nome = 'SMGEO'")
                                .arg(QString::fromLatin1(coluna)))
            .toString();
    };
    const QString senha = api("senha");
    // The search for the password in the written files, at the end, says something only if there
    // is a password to look for.
    ASSERT_FALSE(senha.isEmpty());
    // The port is chosen first because both sides need it: the database row before the client is
    // created, and the service's command line. The connection is plain HTTP, so this client gets
    // no CaFile.
    const int porta = FakeHttpServer::unusedPort();
    banco.exec(QStringLiteral("update orbex_mat.integracao_api set url = 'http://127.0.0.1:%1/smgeo/api' "
                              "where nome = 'SMGEO'")
                   .arg(porta));

    QTemporaryDir pasta;
    QProcess peers;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The service receives the same credentials the client reads from the database; if they
    // differed, the logins below would not be granted.
    ambiente.insert(QStringLiteral("ORBEX_SMGEO_USUARIO"), api("usuario"));
    ambiente.insert(QStringLiteral("ORBEX_SMGEO_SENHA"), senha);
    ambiente.insert(QStringLiteral("ORBEX_SMGEO_DOMINIO"), api("dominio"));
    peers.setProcessEnvironment(ambiente);
    peers.start(QStringLiteral(DEMO_PEERS),
                {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--pasta"), pasta.path()});
    // The first output of the process is taken as the sign that it is running. Without this wait
    // the first request could arrive before anything listens on the port.
    ASSERT_TRUE(peers.waitForReadyRead(10000));

    ui::ScriptedSeam seam;
    tNicePlanetAPI cliente(*dataBase);
    const auto car = [&](int fazenda) {
        return banco.scalar(QStringLiteral("select numero_car from orbex_pec.propriedade_rural where id_propriedade_rural = %1")
                                .arg(fazenda))
            .toString();
    };
    // Order 0 and an empty request id: the farm number alone decides which registration is used,
    // independent of any purchase order.
    const auto nova = [&](int fazenda) {
        return cliente.obterMonitoramento(car(fazenda), QStringLiteral("MS-CAMPO-GRANDE"), QStringLiteral("0"),
                                          QString(), false, QStringLiteral("0"), QStringLiteral(" "),
                                          QString::number(fazenda));
    };
    const auto consulta = [&](int fazenda, const QString& id) {
        return cliente.obterMonitoramento(car(fazenda), QStringLiteral("MS-CAMPO-GRANDE"), QStringLiteral("0"), id,
                                          false, QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("0"));
    };

    // Fazenda Santa Maria (301): released at the second read-back.
    const TMonitoramento pedido = nova(301);
    // Stops the test here if no id came back, because an empty id passed to consulta would create
    // another request and not read this one.
    ASSERT_FALSE(pedido.idSolicitacao.isEmpty()) << pedido.smessage.toStdString();
    EXPECT_EQ(pedido.status_solicitacao, QStringLiteral("0"));
    // The first read-back finds the request under analysis and no monitoring yet. The client
    // reports this through smessage, while the status 1 it has read remains available.
    const TMonitoramento emAnalise = consulta(301, pedido.idSolicitacao);
    EXPECT_EQ(emAnalise.status_solicitacao, QStringLiteral("1"));
    EXPECT_EQ(emAnalise.smessage, QStringLiteral("Monitoramento não localizado!"));
    const TMonitoramento respondida = consulta(301, pedido.idSolicitacao);
    EXPECT_EQ(respondida.status_solicitacao_descricao, QStringLiteral("Respondida"));
    EXPECT_EQ(respondida.status_monitoramento_descricao, QStringLiteral("Liberado"));
    EXPECT_FALSE(respondida.monitoramento.isEmpty());
    EXPECT_TRUE(respondida.pdf.startsWith(QStringLiteral("https://smgeo.demo/")));

    // Fazenda Santa Rita (308): blocked.
    const TMonitoramento bloqueada = nova(308);
    // The result is dropped on purpose: the service answers at the second read-back, so this one
    // only moves the request forward.
    consulta(308, bloqueada.idSolicitacao);
    EXPECT_EQ(consulta(308, bloqueada.idSolicitacao).status_monitoramento_descricao, QStringLiteral("Bloqueado"));

    // Fazenda Três Irmãos (333): its farmer is not registered at the service.
    EXPECT_EQ(nova(333).smessage, QStringLiteral("Vínculo não localizado para a propriedade CAR ") + car(333));

    // The process is ended and waited for before the files are read, so the count below cannot
    // change while it is taken.
    peers.kill();
    peers.waitForFinished();

    // Each of the seven client calls logs in anew: three new requests and four read-backs. Farm
    // 333 fails before its request is sent, so it adds a login but no third request, and the total
    // is 7 + 2 + 8 = 17 files.
    int arquivos = 0;
    bool loginMascarado = false;
    QDirIterator it(pasta.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        ++arquivos;
        EXPECT_FALSE(texto.contains(senha)) << it.filePath().toStdString();
        // At least one file must show the masked password. Otherwise its absence from the files
        // could simply mean that the logins had not been written.
        loginMascarado = loginMascarado || texto.contains(QStringLiteral("\"senha\":\"********\""));
    }
    EXPECT_TRUE(loginMascarado);
    // One file per request: 7 logins, 2 new requests, 4 read-backs of two GETs each.
    EXPECT_EQ(arquivos, 7 + 2 + 4 * 2);
}

}  // namespace

