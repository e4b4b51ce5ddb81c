// Trip monitoring of a shipping list on a clone of the demo plant, against a fake
// trip-monitoring service on 127.0.0.1 that records each request:
//   - the registration as the service receives it (golden file, canonicalised), its
//     SOAPAction and content type, and the XML copies kept on the list compared as
//     exact strings, the same under two time zones;
//   - the replies scripted as accepted, refused, SOAP fault and HTTP 500: protocol (or
//     result code), message and what the list's row holds afterwards, for the
//     registration and for the cancellation (a refused cancellation keeps "A");
//   - the parameter gate of both operations;
//   - the shared line writer of the logs (colour, bold unless black, pending events).
//
// Fixture: shipping list 886901 of company 1 (carrier 886901, driver 26501, weighing
// 886901 of 12,345.5 kg), client 26501 with delivery place 886901 ("CD-N", no street
// number); order 886901 for the place (loading order 2, delivery 20/12/2026 07:00) with
// invoice 8901 (1,000.04, one product line; its order line shipped by gross weight,
// 250.25 kg) and order 886902 without a place (loading order 1) with invoice 8902
// (2,000.02, no product lines, leaving 19/12/2026 06:00).

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/StdCtrls.h"
#include "src/freight/U_IntegracaoMonitoramento.h"
#include "src/freight/WSIntegracaoRavex.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/QtPrint.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/XmlCanonico.h"

using testsupport::canonico;
using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

// The password holds the characters &, < and >, so a request that failed to escape it would not be
// well-formed XML. It has no single quote, because parametros() puts it between quotes in an SQL
// statement.
const QString kSenha = QStringLiteral("S3nh@-Viagem&<7>");

// A missing file yields a text with its name instead of an empty array, so the comparison that
// follows fails and shows which file was not found. ORBEX_SOURCE_DIR must be a string literal, as
// it is joined to the path at compile time.
QByteArray golden(const char* nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/freight/golden/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return "arquivo ausente: " + QByteArray(nome);
    return f.readAll();
}

// A text kept one element a line in its golden file, joined back as it is stored: the
// lines without their leading blanks, with nothing between them.
QString juntaLinhas(const QByteArray& arquivo) {
    QString texto;
    // Empty lines are dropped, including the one after the last line break. Only spaces are
    // skipped at the start, so a tab or a trailing blank would stay in the text and break the
    // exact comparison.
    for (QString linha : QString::fromUtf8(arquivo).split(u'\n', Qt::SkipEmptyParts)) {
        qsizetype i = 0;
        while (i < linha.size() && linha[i] == u' ') ++i;
        // A line of nothing but spaces adds an empty string, since i has then reached its size.
        texto += linha.mid(i);
    }
    return texto;
}

// Builds the envelope the service answers with: the operation's name gives both the Response and
// the Result element around Id and Mensagem. The texts go in unescaped, so they must not contain &
// or <. The id is text so that the tests can script zero and negative ones. The status stays at
// the default of ScriptedReply.
ScriptedReply resposta(const std::string& operacao, const std::string& id, const std::string& mensagem) {
    ScriptedReply r;
    r.contentType = "text/xml; charset=utf-8";
    r.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
             operacao + "Response xmlns=\"http://127.0.0.1/sivirafull/Service.asmx\"><" + operacao + "Result><Id>" + id +
             "</Id><Mensagem>" + mensagem + "</Mensagem></" + operacao + "Result></" + operacao +
             "Response></soap:Body></soap:Envelope>";
    return r;
}

// SOAP 1.1 sends a fault with HTTP status 500, the same status as erroHttp(). The two replies
// differ only in content type and body, and the tests expect the fault's own text in the message
// here and the bare HTTP error there.
ScriptedReply falhaSoap(const std::string& texto) {
    ScriptedReply r;
    r.status = 500;
    r.contentType = "text/xml; charset=utf-8";
    r.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
             "<faultcode>soap:Server</faultcode><faultstring>" +
             texto + "</faultstring></soap:Fault></soap:Body></soap:Envelope>";
    return r;
}

// An error page that is not SOAP: the message can then give only the status.
ScriptedReply erroHttp() {
    ScriptedReply r;
    r.status = 500;
    r.contentType = "text/html";
    r.body = "<html><body>Internal Server Error</body></html>";
    return r;
}

// The process's time zone for the rest of the run.
void fusoHorario(const char* tz) {
    // The variable is overwritten, and tzset makes the C library read it again. The zone belongs
    // to the whole process, so a test that changes it has to put it back itself.
    setenv("TZ", tz, 1);
    tzset();
}

class Monitoramento : public ::testing::Test {
protected:
    // Runs once before the first test of this suite, not before each test.
    static void SetUpTestSuite() { fusoHorario("America/Sao_Paulo"); }

    // The list starts at 'P', pending, with no protocol and no copies. The loading orders run
    // against the keys: order 886902 has 1 and order 886901 has 2, so sorting by key and sorting
    // by loading order give different sequences of deliveries.
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_pec.pesagem (id_pesagem, codigo_empresa, peso_bruto) values (886901, 1, 12345.5);"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_motorista, placa_veiculo,"
            "  sequencial_transportadora, id_pesagem, possui_romaneio_transbordo, status_monitoramento)"
            "  values (886901, 1, 26501, 'ABC1D23', 886901, 886901, 0, 'P');"
            "insert into orbex_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero,"
            "  bairro, codigo_local, cidade, latitude, longitude)"
            "  values (886901, 26501, 'CD Norte', 'Av. Norte', null, 'Industrial', 'CD-N', 'Dourados', -22.2, -54.8);"
            "insert into orbex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
            "  sequencial_local_entrega, ordem_carregamento, data_entrega, codigo_representante) values"
            "  (886901, 1, 26501, 886901, 886901, 2, timestamp '2026-12-20 07:00', 26501),"
            "  (886902, 1, 26501, 886901, null, 1, null, null);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_romaneio,"
            "  sequencial_pedido, codigo_cliente, peso_bruto, peso_liquido, valor_total, situacao, data_saida,"
            "  observacoes_corpo, observacoes_adicionais) values"
            "  (886901, 1, 8901, '1', 886901, 886901, 26501, 1200.5, 1150, 1000.04, 'I', timestamp '2026-12-19 06:00',"
            "   'Carga refrigerada', null),"
            "  (886902, 1, 8902, '1', 886901, 886902, 26501, 800.25, 780, 2000.02, 'I', timestamp '2026-12-19 06:00',"
            "   null, null);"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
            "  quantidade, valor_unitario, peso) values (886901, 886901, 26501, 10, 25.5, 100);"
            "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            "  modo_embarque, quantidade_peso_bruto, quantidade_faturar) values (886901, 886901, 26501, 'B', 250.25, 10);"));
    }

    // Points company 1 at the given fake server and switches the monitoring on. It must be called
    // again for each new server, as the address comes from it. It also restores the columns that
    // the cases of the parameter gate alter, and keeps the address in url for the expected copies.
    void parametros(const FakeHttpServer& fake) {
        url = QString::fromStdString(fake.url("/sivirafull/Service.asmx"));
        // The two values go in through a single arg() call, which replaces both markers in one
        // pass. With chained calls, a percent sign and digit inside the first value would be taken
        // for a marker.
        base.exec(QStringLiteral("update orbex_ven.parametros set utiliza_monitoramento_viagem = 1, layout_integracao = 'R',"
                                 "  web_service_url = '%1', web_service_usuario = 'frigorifico', web_service_senha = '%2',"
                                 "  codigo_cancelamento = 'NF-CANC', tipo_monitoramento = 'REFRIGERADO',"
                                 "  temperatura_minima = -18, temperatura_maxima = 0 where codigo_empresa = 1")
                      .arg(url, kSenha));
    }

    // Reads one column of the list as text, with '-' for null, so that columns of any type can be
    // compared and joined in one string. The column name goes straight into the statement and must
    // come from the test's own literals.
    QString romaneio(const char* coluna) const {
        return base
            .scalar(QStringLiteral("select coalesce(%1::text, '-') from orbex_ven.romaneio where sequencial_romaneio = 886901")
                        .arg(QString::fromLatin1(coluna)))
            .toString();
    }

    TestDatabase base{TestDatabase::Template::Demo};
    // Declared after the database, so that it is closed first.
    std::unique_ptr<db::Database> sessao = base.openSession();
    QString url;
};

// ---- The registration on the wire and its copies ------------------------------------------

TEST_F(Monitoramento, TheTripTravelsAsTheServiceReceivesItAndItsCopiesAreKept) {
    FakeHttpServer fake;
    parametros(fake);
    fake.enqueueReply(resposta("ImportarViagem", "4711", "Viagem importada"));
    QString envio, retorno, mensagem;
    int protocolo = -1;
    // The argument true asks for the outcome to be recorded on the list; the stored copies are
    // checked further down. The protocol is the Id of the reply, and the message joins that Id and
    // Mensagem with " - ".
    freight::IntegrarMonitoramentoViagem(envio, retorno, protocolo, 1, 886901, true, mensagem);
    ASSERT_EQ(mensagem, QStringLiteral("4711 - Viagem importada"));
    EXPECT_EQ(protocolo, 4711);

    ASSERT_EQ(fake.requests().size(), 1u);
    // Taken by value, not by reference: it is compared again at the end, after a second request
    // has been added to the server's list.
    const auto pedido = fake.requests()[0];
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.path, "/sivirafull/Service.asmx");
    // SOAP 1.1 wants the action between quotes. The expected value is a constant, whereas the
    // address the request goes to is read from the fake server.
    EXPECT_EQ(pedido.header("SOAPAction"), "\"http://127.0.0.1/sivirafull/Service.asmx/ImportarViagem\"");
    EXPECT_EQ(pedido.header("Content-Type"), "text/xml; charset=UTF-8");
    EXPECT_EQ(canonico(QByteArray::fromStdString(pedido.body)), canonico(golden("monitoramento_romaneio_886901.xml")));

    // The copies: every field of every record, date-times as the database read them,
    // decimals in their shortest text, the password never.
    const QString copiaEnvio = juntaLinhas(golden("monitoramento_copia_envio_886901.txt")).replace(QStringLiteral("{URL}"), url);
    EXPECT_EQ(envio, copiaEnvio);
    const QString copiaRetorno =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\""
                       " xmlns:xsd=\"www.w3.org/2001/XMLSchema\" xmlns:xsi=\"www.w3.org/2001/XMLSchema-instance\"><Body>"
                       "<ImportarViagemResponse xmlns=\"%1\"><ImportarViagemResponse><Id>4711</Id>"
                       "<Mensagem>Viagem importada</Mensagem><Identificador/></ImportarViagemResponse>"
                       "</ImportarViagemResponse></Body></soap:Envelope>")
            .arg(url);
    EXPECT_EQ(retorno, copiaRetorno);
    EXPECT_EQ(romaneio("xml_envio_monitoramento"), copiaEnvio);
    EXPECT_EQ(romaneio("xml_retorno_monitoramento"), copiaRetorno);

    // Another time zone changes neither the wire nor the copy: nothing is converted.
    fusoHorario("Asia/Tokyo");
    // The second reply carries another Id, 4712, which must not affect the copy of the request.
    fake.enqueueReply(resposta("ImportarViagem", "4712", "Viagem importada"));
    QString envio2, retorno2;
    // The first call has already registered the list, but this one passes false and is still sent:
    // the server has two requests afterwards.
    freight::IntegrarMonitoramentoViagem(envio2, retorno2, protocolo, 1, 886901, false, mensagem);
    // The zone goes back right after the call and before the checks, because a failing ASSERT
    // leaves the test at once and the tests after it would run in the Tokyo zone.
    fusoHorario("America/Sao_Paulo");
    EXPECT_EQ(envio2, copiaEnvio);
    ASSERT_EQ(fake.requests().size(), 2u);
    // Compared byte for byte, not canonicalised: the request must hold nothing that varies from
    // one call to the next, such as the time of sending.
    EXPECT_EQ(fake.requests()[1].body, pedido.body);
}

// The item lines carry their products' codes as the database's field reads them as
// text: the fixture's, one of one digit, one of ten and zero.
TEST_F(Monitoramento, TheItemsCarryTheirProductsCodesAsTheFieldReadsThem) {
    // Each new product is a full copy of product 26501 with another key and code, so the columns
    // the test does not care about stay filled. The code 9999999999 does not fit in 32 bits (at
    // most 2147483647), and 0 must come out as "0" and not as an empty text.
    base.exec(QStringLiteral(
        "create temp table p as select * from orbex_ven.produto where sequencial_produto = 26501;"
        "update p set sequencial_produto = 886911, codigo_produto = 7; insert into orbex_ven.produto select * from p;"
        "update p set sequencial_produto = 886912, codigo_produto = 9999999999; insert into orbex_ven.produto select * from p;"
        "update p set sequencial_produto = 886913, codigo_produto = 0; insert into orbex_ven.produto select * from p;"
        "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
        "  quantidade, valor_unitario, peso) values (886911, 886901, 886911, 1, 1, 1), (886912, 886901, 886912, 1, 1, 1),"
        "  (886913, 886901, 886913, 1, 1, 1);"));
    // First the codes are read straight from the database, in the order of the item keys. This
    // fixes what the field gives as text before the trip is compared with it.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT PR.CODIGO_PRODUTO FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO IP"),
             QStringLiteral("  JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
             QStringLiteral(" WHERE IP.SEQUENCIAL_NOTA_SAIDA = 886901 ORDER BY IP.ID_ITEM_SAIDA_PRODUTO")};
    q.Open();
    std::vector<QString> lidos;
    for (; !q.Eof(); q.Next()) lidos.push_back(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
    const std::vector<QString> esperados = {QStringLiteral("26501"), QStringLiteral("7"), QStringLiteral("9999999999"),
                                            QStringLiteral("0")};
    // Stops here if the field itself reads differently, since the comparison of the trip would
    // then say nothing.
    ASSERT_EQ(lidos, esperados);

    const QString ns = QStringLiteral("http://127.0.0.1/sivirafull/Service.asmx");
    const freight::ServicoRavex& s = freight::ServicoMonitoramento(ns);
    // The trip is only put together, not sent, so this test needs neither a server nor parameters.
    const net::soap::Value viagem = freight::MontaViagem(ns, 886901);
    std::vector<QString> codigos;
    // Goes down from the trip to its deliveries, their invoices and the item lines. Campo takes
    // the value, the description of its type and the field's name, so each level needs the
    // matching description from s. Only invoice 8901 is followed, the one the query above reads.
    for (const auto& e : freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")).items)
        for (const auto& n : freight::Campo(e, s.entrega, QStringLiteral("NotasFiscais")).items)
            if (freight::Campo(n, s.notaFiscal, QStringLiteral("Numero")).text == u"8901")
                for (const auto& i : freight::Campo(n, s.notaFiscal, QStringLiteral("Itens")).items)
                    codigos.push_back(freight::Campo(i, s.item, QStringLiteral("Codigo")).text);
    // The order counts as well as the codes: the items must come in the order of their keys.
    EXPECT_EQ(codigos, esperados);
}

// ---- The replies and what the list keeps ----------------------------------------------------

TEST_F(Monitoramento, TheRegistrationsRepliesGiveTheProtocolTheMessageAndTheRow) {
    struct Caso {
        const char* nome;
        ScriptedReply resposta;
        int protocolo;
        QString mensagem;
        // status|protocol|user|has a date|request copy kept|reply copy kept
        QString linha;
        // Whether a copy of the reply is handed back to the caller, as opposed to the last part of
        // linha, which tells whether one is stored.
        bool copiaRetorno;
    };
    // An Id above zero registers the trip: status 'A' with protocol, user and date. Id 0 is a
    // refusal: the list stays at 'P', yet both copies are stored. With a fault or an HTTP error
    // there is no result to read: the protocol is -1 and the row keeps neither copy.
    const Caso casos[] = {
        {"aceita", resposta("ImportarViagem", "4711", "Viagem importada"), 4711, QStringLiteral("4711 - Viagem importada"),
         QStringLiteral("A|4711|OPERADOR|true|true|true"), true},
        {"recusada", resposta("ImportarViagem", "0", "Placa não cadastrada"), 0, QStringLiteral("0 - Placa não cadastrada"),
         QStringLiteral("P|-|-|false|true|true"), true},
        {"falha SOAP", falhaSoap("Viagem já cadastrada"), -1,
         QStringLiteral("Falha no envio do XML. Erro: O serviço recusou a operação ImportarViagem: Viagem já cadastrada"
                        " (soap:Server)"),
         QStringLiteral("P|-|-|false|false|false"), false},
        {"HTTP 500", erroHttp(), -1, QStringLiteral("Falha no envio do XML. Erro: O serviço respondeu com o erro HTTP 500."),
         QStringLiteral("P|-|-|false|false|false"), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one row, so it goes back to pending with its columns cleared; otherwise
        // the first case would leave it registered.
        base.exec(QStringLiteral("update orbex_ven.romaneio set status_monitoramento = 'P', protocolo_envio_moni = null,"
                                 "  usuario_envio_monitoramento = null, data_envio_monitoramento = null,"
                                 "  xml_envio_monitoramento = null, xml_retorno_monitoramento = null"
                                 " where sequencial_romaneio = 886901"));
        // A new server for each case, so that the count of requests below is that of the case
        // alone.
        FakeHttpServer fake;
        parametros(fake);
        fake.enqueueReply(caso.resposta);
        QString envio, retorno, mensagem;
        // 99 is none of the expected results, so a protocol that was left unset would be noticed.
        int protocolo = 99;
        freight::IntegrarMonitoramentoViagem(envio, retorno, protocolo, 1, 886901, true, mensagem);
        EXPECT_EQ(protocolo, caso.protocolo);
        EXPECT_EQ(mensagem, caso.mensagem);
        // The messages reach the user and the logs, and must not carry the password even when the
        // sending fails.
        EXPECT_FALSE(mensagem.contains(kSenha));
        // The request's copy comes back whatever the reply; the reply's only with one.
        EXPECT_TRUE(envio.contains(QStringLiteral("<Viagem><Identificador>886901</Identificador>")));
        EXPECT_EQ(!retorno.isEmpty(), caso.copiaRetorno);
        // Joining null with || gives null in PostgreSQL and would wipe out the whole line, hence
        // the coalesce around the columns that may be empty. The tests for null come out as true
        // or false.
        EXPECT_EQ(base.scalar(QStringLiteral(
                                  "select status_monitoramento || '|' || coalesce(protocolo_envio_moni::text, '-') || '|'"
                                  "  || coalesce(usuario_envio_monitoramento, '-') || '|' || (data_envio_monitoramento is not null)"
                                  "  || '|' || (xml_envio_monitoramento is not null) || '|' || (xml_retorno_monitoramento is not null)"
                                  " from orbex_ven.romaneio where sequencial_romaneio = 886901"))
                      .toString(),
                  caso.linha);
        ASSERT_EQ(fake.requests().size(), 1u);
        // On the wire the password must be there, with its special characters escaped.
        EXPECT_TRUE(QString::fromStdString(fake.requests()[0].body).contains(QStringLiteral("<Senha>S3nh@-Viagem&amp;&lt;7&gt;</Senha>")));
    }
}

// Mirrors the registration's table from the other side: the list starts registered, and only a
// reply with a positive Id moves it to 'C'.
TEST_F(Monitoramento, TheCancellationsRepliesAndARefusalThatKeepsTheTrip) {
    struct Caso {
        const char* nome;
        ScriptedReply resposta;
        int resultado;
        QString mensagem;
        QString linha; // status|protocol|cancelling user|has a cancellation date
    };
    // The protocol stays on the row even after an accepted cancellation; the user and the date are
    // added beside it. A negative Id from the service is passed on as it is, here -2, while -1 is
    // also what the caller gets when there was no usable reply.
    const Caso casos[] = {
        {"aceito", resposta("CancelarViagem", "4711", "Viagem cancelada"), 4711, QStringLiteral("4711 - Viagem cancelada"),
         QStringLiteral("C|4711|OPERADOR|true")},
        // A refusal leaves the row as it was: the trip is still registered.
        {"recusado", resposta("CancelarViagem", "0", "Viagem em andamento"), 0, QStringLiteral("0 - Viagem em andamento"),
         QStringLiteral("A|4711|-|false")},
        {"recusado com id negativo", resposta("CancelarViagem", "-2", "Viagem inexistente"), -2,
         QStringLiteral("-2 - Viagem inexistente"), QStringLiteral("A|4711|-|false")},
        {"falha SOAP", falhaSoap("Serviço indisponível"), -1,
         QStringLiteral("Falha no envio do XML. Erro: O serviço recusou a operação CancelarViagem: Serviço indisponível"
                        " (soap:Server)"),
         QStringLiteral("A|4711|-|false")},
        {"HTTP 500", erroHttp(), -1, QStringLiteral("Falha no envio do XML. Erro: O serviço respondeu com o erro HTTP 500."),
         QStringLiteral("A|4711|-|false")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Registers the list again for each case and clears what an accepted cancellation wrote.
        base.exec(QStringLiteral("update orbex_ven.romaneio set status_monitoramento = 'A', protocolo_envio_moni = 4711,"
                                 "  usuario_cancelamento_moni = null, data_cancelamento_moni = null"
                                 " where sequencial_romaneio = 886901"));
        FakeHttpServer fake;
        parametros(fake);
        fake.enqueueReply(caso.resposta);
        QString retorno, mensagem;
        int resultado = 99;
        // The protocol goes as a number and the list as text. The empty third argument is the
        // place where the test of the cancellation's wire format passes a CNPJ.
        freight::CancelarMonitoramentoViagem(4711, QStringLiteral("886901"), QString(), 1, retorno, resultado, true, mensagem);
        EXPECT_EQ(resultado, caso.resultado);
        EXPECT_EQ(mensagem, caso.mensagem);
        EXPECT_EQ(base.scalar(QStringLiteral(
                                  "select status_monitoramento || '|' || coalesce(protocolo_envio_moni::text, '-') || '|'"
                                  "  || coalesce(usuario_cancelamento_moni, '-') || '|' || (data_cancelamento_moni is not null)"
                                  " from orbex_ven.romaneio where sequencial_romaneio = 886901"))
                      .toString(),
                  caso.linha);
        ASSERT_EQ(fake.requests().size(), 1u);
        EXPECT_EQ(fake.requests()[0].header("SOAPAction"), "\"http://127.0.0.1/sivirafull/Service.asmx/CancelarViagem\"");
        EXPECT_EQ(fake.requests()[0].header("Content-Type"), "text/xml; charset=UTF-8");
    }
}

TEST_F(Monitoramento, ASecondWorkstationsRegistrationOrCancellationIsNeverDoubled) {
    // The other workstation holds the list's row while it registers (or cancels) the
    // trip and commits once this one waits on the row; this one then finds the list moved
    // on and sends nothing.
    struct Caso {
        const char* nome;
        const char* antes;   // the list's status and trip before both
        const char* outra;   // what the other workstation commits
        bool cancelamento;
        QString mensagem;
        QString linha;       // status|protocol afterwards
    };
    // In both cases the state is still right when this workstation starts, and changes while it
    // waits. A check made only before taking the row would let the second request through.
    const Caso casos[] = {
        {"registro", "'P', null", "status_monitoramento = 'A', protocolo_envio_moni = 4711", false,
         QStringLiteral("Atenção! O romaneio 886901 não está mais pendente: outra estação já registrou a viagem."),
         QStringLiteral("A|4711")},
        {"cancelamento", "'A', 4711", "status_monitoramento = 'C'", true,
         QStringLiteral("Atenção! O romaneio 886901 não tem mais viagem registrada: outra estação já a cancelou."),
         QStringLiteral("C|4711")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The pair of values is assigned to the two columns at once. This must happen before the
        // other workstation is started, because from then on the row is locked and the update
        // would wait.
        base.exec(QStringLiteral("update orbex_ven.romaneio set (status_monitoramento, protocolo_envio_moni) = (%1)"
                                 " where sequencial_romaneio = 886901")
                      .arg(QString::fromLatin1(caso.antes)));
        FakeHttpServer fake;
        parametros(fake);
        // The reply is there to make a wrong request visible: its Id 9999 would come back as the
        // result instead of -1.
        fake.enqueueReply(resposta(caso.cancelamento ? "CancelarViagem" : "ImportarViagem", "9999", "Outra vez"));
        // The first statement locks the list's row and the second one changes it before the
        // commit. The object must exist before the operation below is called, so that the
        // operation meets the lock.
        testsupport::SegundaEstacao outra(
            base, {QStringLiteral("select 1 from orbex_ven.romaneio where sequencial_romaneio = 886901 for update"),
                   QStringLiteral("update orbex_ven.romaneio set %1 where sequencial_romaneio = 886901")
                       .arg(QString::fromLatin1(caso.outra))});
        QString envio, retorno, mensagem;
        int resultado = 99;
        if (caso.cancelamento)
            freight::CancelarMonitoramentoViagem(4711, QStringLiteral("886901"), QString(), 1, retorno, resultado, true,
                                                 mensagem);
        else
            freight::IntegrarMonitoramentoViagem(envio, retorno, resultado, 1, 886901, true, mensagem);
        // An empty text means the other workstation ended without an error. It is asked first,
        // since the checks after it have a meaning only if its change was committed.
        EXPECT_EQ(outra.Termina(), "");
        EXPECT_EQ(resultado, -1);
        EXPECT_EQ(mensagem, caso.mensagem);
        EXPECT_TRUE(fake.requests().empty());
        // The row must show the other workstation's change and nothing of this one's: "C" with the
        // old 4711, for instance, in the cancellation.
        EXPECT_EQ(romaneio("status_monitoramento") + u'|' + romaneio("protocolo_envio_moni"), caso.linha);
        // The way out without sending must end the transaction too. One left open would go on
        // holding its locks on the list.
        EXPECT_FALSE(sessao->InTransaction());
    }
}

TEST_F(Monitoramento, TheCancellationOnTheWireAndItsReplyCopy) {
    FakeHttpServer fake;
    parametros(fake);
    fake.enqueueReply(resposta("CancelarViagem", "4711", "Viagem cancelada"));
    QString retorno, mensagem;
    int resultado = -1;
    // The list and the CNPJ given here must agree with the golden file, which is shared with other
    // tests. With false the outcome is not recorded.
    freight::CancelarMonitoramentoViagem(4711, QStringLiteral("886601"), QStringLiteral("11222333000181"), 1, retorno, resultado,
                                         false, mensagem);
    ASSERT_EQ(fake.requests().size(), 1u);
    // The golden file of the wire's own tests, with this password.
    QByteArray esperado = golden("ravex_cancelar_viagem.xml");
    // The replacement works on the bytes of the XML, so both passwords are written in their
    // escaped form. If the first were not found nothing would be replaced, and the comparison
    // would fail.
    esperado.replace("S3nh@&amp;&lt;x&gt;", "S3nh@-Viagem&amp;&lt;7&gt;");
    EXPECT_EQ(canonico(QByteArray::fromStdString(fake.requests()[0].body)), canonico(esperado));
    // The copy has the same shape as the registration's, with the operation's name changed.
    EXPECT_EQ(retorno,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\""
                             " xmlns:xsd=\"www.w3.org/2001/XMLSchema\" xmlns:xsi=\"www.w3.org/2001/XMLSchema-instance\"><Body>"
                             "<CancelarViagemResponse xmlns=\"%1\"><CancelarViagemResponse><Id>4711</Id>"
                             "<Mensagem>Viagem cancelada</Mensagem><Identificador/></CancelarViagemResponse>"
                             "</CancelarViagemResponse></Body></soap:Envelope>")
                  .arg(url));
    // Not recorded: the row is as it was.
    EXPECT_EQ(romaneio("status_monitoramento"), "P");
}

// ---- The parameter gate ---------------------------------------------------------------------------

TEST_F(Monitoramento, TheParameterGateOfBothOperations) {
    struct Caso {
        const char* nome;
        // The assignments put into the update of parametros, after parametros() has set the row to
        // a complete state.
        const char* ajuste;
        double empresa;
        QString mensagem;
    };
    // There are two kinds of outcome. Without parameters for the company, with the monitoring off
    // or with a layout other than a capital 'R', the operations stop without a message. With the
    // monitoring on and an incomplete access, the message names the first thing missing: the URL
    // comes before the password, and a URL of blanks counts as missing.
    const Caso casos[] = {
        {"empresa sem parâmetros", "utiliza_monitoramento_viagem = 1", 99, QString()},
        {"monitoramento desligado", "utiliza_monitoramento_viagem = 0", 1, QString()},
        {"layout minúsculo", "layout_integracao = 'r'", 1, QString()},
        {"outro layout", "layout_integracao = 'T'", 1, QString()},
        {"sem url", "web_service_url = null", 1, QStringLiteral("URL do webservice não está parametrizado!")},
        {"url em branco", "web_service_url = '   '", 1, QStringLiteral("URL do webservice não está parametrizado!")},
        {"sem usuário", "web_service_usuario = null", 1, QStringLiteral("O Usuário do webservice não está parametrizado!")},
        {"sem senha", "web_service_senha = null", 1, QStringLiteral("A Senha do webservice não está parametrizado!")},
        {"sem url nem senha: a url primeiro", "web_service_url = null, web_service_senha = null", 1,
         QStringLiteral("URL do webservice não está parametrizado!")},
    };
    // One server serves the whole table and has no reply scripted, since none of the cases may
    // reach it.
    FakeHttpServer fake;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Puts back what the case before altered, so that each case differs from a working set of
        // parameters only by its own change.
        parametros(fake);
        base.exec(QStringLiteral("update orbex_ven.parametros set %1 where codigo_empresa = 1").arg(QString::fromUtf8(caso.ajuste)));
        // The outputs start with a mark, so an expected empty message proves that the operation
        // cleared it rather than left it alone.
        QString envio = QStringLiteral("?"), retorno = QStringLiteral("?"), mensagem = QStringLiteral("?");
        int protocolo = 0;
        freight::IntegrarMonitoramentoViagem(envio, retorno, protocolo, caso.empresa, 886901, true, mensagem);
        EXPECT_EQ(protocolo, -1);
        EXPECT_EQ(mensagem, caso.mensagem);

        // The same case goes through the cancellation, which must give the same message and -1.
        // The result starts at 0 to show that it is set.
        QString retornoCancelamento = QStringLiteral("?"), mensagemCancelamento = QStringLiteral("?");
        int resultado = 0;
        freight::CancelarMonitoramentoViagem(4711, QStringLiteral("886901"), QString(), caso.empresa, retornoCancelamento,
                                             resultado, true, mensagemCancelamento);
        EXPECT_EQ(resultado, -1);
        EXPECT_EQ(mensagemCancelamento, caso.mensagem);
    }
    EXPECT_TRUE(fake.requests().empty());
    // "P" is the status and "-" the empty copy of the request: not even the XML of the attempt is
    // kept when the gate stops the operation.
    EXPECT_EQ(romaneio("status_monitoramento") + romaneio("xml_envio_monitoramento"), "P-");
}

// ---- The logs' line writer --------------------------------------------------------------------------

TEST(LinhaDeLog, ColourBoldUnlessBlackAndThePendingEventsRun) {
    ui::TRichEdit edit(nullptr, QStringLiteral("RichProgresso"));
    struct Caso {
        QString texto;
        ui::TColor cor;
        ui::TFontStyles estilo;
    };
    // Black lines have no style and the coloured ones are bold. An empty text still makes a line
    // of its own.
    const Caso casos[] = {
        {QStringLiteral(" Iniciando o envio do XML da Viagem... Romaneio: 886901"), ui::clBlack, 0},
        {QStringLiteral("Envio do XML Concluído!"), ui::clGreen, ui::fsBold},
        {QString(), ui::clBlack, 0},
        {QStringLiteral("Erro: 0 - Placa não cadastrada"), ui::clRed, ui::fsBold},
    };
    for (const Caso& caso : casos) {
        // An event posted before the line is processed by the time the line is written.
        bool processado = false;
        // A timer of zero fires only when events are processed, and no event loop runs in this
        // test. So the flag can turn true only if the line writer processes the pending events
        // itself, which is what lets a window repaint during a long sending.
        QTimer::singleShot(0, &edit, [&processado] { processado = true; });
        // The writer returns the text it was given, the empty one included.
        EXPECT_EQ(freight::AdicionarLogRichEdit(&edit, caso.texto, caso.cor), caso.texto);
        EXPECT_TRUE(processado);
    }
    // An ASSERT, because the loop below indexes the lines and must not run past the end if one is
    // missing.
    ASSERT_EQ(edit.Lines().size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(edit.Lines()[i].text, casos[i].texto);
        EXPECT_EQ(edit.Lines()[i].color, casos[i].cor);
        EXPECT_EQ(edit.Lines()[i].style, casos[i].estilo);
    }
    // The lines are joined by single line breaks, so the empty third line shows as two breaks in a
    // row. The leading blank of the first line is kept.
    EXPECT_EQ(edit.toPlainText(), QStringLiteral(" Iniciando o envio do XML da Viagem... Romaneio: 886901\nEnvio do XML Concluído!\n\n"
                                                 "Erro: 0 - Placa não cadastrada"));
}

}  // namespace
