// The SOAP layer: envelopes written in each charset (byte for byte), replies read
// (results, nil and missing results, faults with and without an HTTP error, HTTP
// errors without a fault, unreadable replies, charsets named by the declaration or
// by the Content-Type), and the wire through a fake service: the POST, its
// SOAPAction and Content-Type, transport failures and verified HTTPS.

#include "platform/net/Soap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FakeHttpServer.h"

using net::soap::Charset;
using net::soap::SoapError;
using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;

namespace {

// The document style service most tests talk to. "%operationName%" in the action template is
// replaced by the name of the operation, giving "urn:Exemplo#consulta". The final true puts the
// parameters in the service's namespace.
net::soap::ServiceDescriptor servico(Charset charset = Charset::Utf8) {
    return {QStringLiteral("urn:Exemplo"), QStringLiteral("urn:Exemplo#%operationName%"), charset, true};
}

// An operation with three parameters, of which only the last names a type. The empty result name
// means "take the first child of the response", and the nullopt means the operation has no action
// of its own, so the service's template applies.
net::soap::OperationDescriptor consulta() {
    return {QStringLiteral("consulta"),
            {{QStringLiteral("usuario")}, {QStringLiteral("texto")}, {QStringLiteral("quantidade"), QStringLiteral("int")}},
            QString(),
            std::nullopt};
}

// Wraps a reply body in a SOAP 1.1 envelope. Bodies may use the soap prefix declared here, as the
// faults do, but must declare other namespaces themselves.
std::string envelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           body + "</soap:Body></soap:Envelope>";
}

// Builds a reply without any network. The default Content-Type names UTF-8, so a test about
// charsets has to pass its own.
net::HttpResponse resposta(long status, std::string body, std::string contentType = "text/xml; charset=utf-8") {
    net::HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.headers = {{"Content-Type", std::move(contentType)}};
    return r;
}

// Copies by length, so the comparison covers the exact bytes, and a mismatch in any charset is
// printed by GoogleTest as a plain string.
std::string bytes(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

}  // namespace

TEST(Soap, WritesTheDocumentLiteralEnvelopeInEachCharset) {
    // The texto parameter varies from case to case, along with the charset and the qualification
    // of the parameters; the other two arguments stay fixed.
    struct Case {
        const char* name;
        Charset charset;
        bool qualified;
        QString texto;
        std::string expected;
    };
    // The written declaration ends in a line break, which the comparison includes. It must name
    // the charset that the bytes after it are really in.
    const std::string cabecaUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string cabecaLatin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    const std::string abre = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
    const std::string fecha = "</soap:Body></soap:Envelope>";
    // The Latin-1 case shows both ways out for a character: "ç" and "ã" exist there and become the
    // single bytes E7 and E3, while "€" does not and becomes the reference &#8364; (U+20AC). In
    // the unqualified case the operation takes a prefix instead of a default namespace, because a
    // default one would be inherited by the parameters.
    const std::vector<Case> cases = {
        {"utf8", Charset::Utf8, true, QStringLiteral("Ação €"),
         cabecaUtf8 + abre +
             "<consulta xmlns=\"urn:Exemplo\"><usuario>u1</usuario><texto>A\xC3\xA7\xC3\xA3o \xE2\x82\xAC</texto>"
             "<quantidade>3</quantidade></consulta>" + fecha},
        {"latin1 with a character outside it", Charset::Latin1, true, QStringLiteral("Ação €"),
         cabecaLatin1 + abre +
             "<consulta xmlns=\"urn:Exemplo\"><usuario>u1</usuario><texto>A\xE7\xE3o &#8364;</texto>"
             "<quantidade>3</quantidade></consulta>" + fecha},
        {"markup in a value is escaped", Charset::Utf8, true, QStringLiteral("<xml a=\"1\">&</xml>"),
         cabecaUtf8 + abre +
             "<consulta xmlns=\"urn:Exemplo\"><usuario>u1</usuario><texto>&lt;xml a=&quot;1&quot;&gt;&amp;&lt;/xml&gt;</texto>"
             "<quantidade>3</quantidade></consulta>" + fecha},
        {"unqualified parameters", Charset::Utf8, false, QStringLiteral("x"),
         cabecaUtf8 + abre +
             "<n1:consulta xmlns:n1=\"urn:Exemplo\"><usuario>u1</usuario><texto>x</texto>"
             "<quantidade>3</quantidade></n1:consulta>" + fecha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net::soap::ServiceDescriptor s = servico(c.charset);
        // The flag is set on a copy of the descriptor, so the cases do not affect each other.
        s.qualifiedParameters = c.qualified;
        EXPECT_EQ(bytes(net::soap::writeRequest(s, consulta(), {QStringLiteral("u1"), c.texto, QStringLiteral("3")})),
                  c.expected);
    }
}

TEST(Soap, AWrittenEnvelopeReadsBackWithItsValues) {
    // The text already contains "&amp;", so escaping it too little or unescaping it twice would
    // change it. The "€" also forces a character reference in the Latin-1 round.
    const QString texto = QStringLiteral("Ação € <b>&amp;</b> \"x\"");
    for (const Charset charset : {Charset::Utf8, Charset::Latin1}) {
        // The tree has to stay in a named variable, because the pointer and the reference taken
        // below point into it.
        const net::soap::XmlElement raiz =
            net::soap::parseDocument(net::soap::writeRequest(servico(charset), consulta(), {QStringLiteral("u"), texto, QStringLiteral("1")}));
        // The lookup is by local name: "Body" finds the element written as soap:Body.
        const net::soap::XmlElement* corpo = raiz.child(QStringLiteral("Body"));
        ASSERT_NE(corpo, nullptr);
        ASSERT_EQ(corpo->children.size(), 1u);
        const net::soap::XmlElement& operacao = corpo->children[0];
        EXPECT_EQ(operacao.namespaceUri, QStringLiteral("urn:Exemplo"));
        EXPECT_EQ(operacao.name, QStringLiteral("consulta"));
        ASSERT_EQ(operacao.children.size(), 3u);
        // The parameter carries no xmlns of its own; it inherits the default namespace of the
        // operation, and the parser must resolve that.
        EXPECT_EQ(operacao.children[1].namespaceUri, QStringLiteral("urn:Exemplo"));
        EXPECT_EQ(operacao.childText(QStringLiteral("texto")), texto);
    }
}

TEST(Soap, ActionsFromTheTemplateOrTheOperation) {
    net::soap::OperationDescriptor op = consulta();
    EXPECT_EQ(net::soap::soapAction(servico(), op), QStringLiteral("urn:Exemplo#consulta"));
    // An action that is set but empty is different from one that is not set: it overrides the
    // template and yields an empty SOAPAction.
    op.action = QString();
    EXPECT_EQ(net::soap::soapAction(servico(), op), QString());
    net::soap::ServiceDescriptor semModelo = servico();
    // With no template and no action in the operation there is nothing to build from, so the
    // result is empty and not an error.
    semModelo.actionTemplate.clear();
    EXPECT_EQ(net::soap::soapAction(semModelo, consulta()), QString());
}

TEST(Soap, AWrongArgumentCountIsRefused) {
    // One value for three parameters is a mistake of the caller, so it raises
    // std::invalid_argument and not a SoapError, which stands for a failed call.
    EXPECT_THROW(net::soap::writeRequest(servico(), consulta(), {QStringLiteral("só um")}), std::invalid_argument);
}

TEST(Soap, ReadsResultsAndTellsEveryFailureApart) {
    using Kind = SoapError::Kind;
    // One reply and what must come of it. For the cases that succeed, kind is only a filler and is
    // never compared.
    struct Case {
        const char* name;
        net::HttpResponse reply;
        QString resultName;
        bool fails;
        Kind kind;
        const char* textOrResult;  // the failure's text, or the result's text ("<none>": no result)
    };
    const std::string fault =
        "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Usuário inválido</faultstring></soap:Fault>";
    // The cases fix the order of the decisions. A fault is reported as a fault whether the status
    // is 200 or 500. An error status without a fault is an HTTP error, even if the body is a
    // well-formed response. Only with a good status does an unusable body count as unreadable. The
    // truncated reply is cut at 150 characters, which falls inside the start tag of the response
    // element.
    const std::vector<Case> cases = {
        {"first child of the wrapper",
         resposta(200, envelope("<consultaResponse xmlns=\"urn:Exemplo\"><return>ok &amp; feito</return></consultaResponse>")),
         QString(), false, Kind::Fault, "ok & feito"},
        {"result by name",
         resposta(200, envelope("<r:consultaResponse xmlns:r=\"urn:Exemplo\"><outro>x</outro><consultaResult>42</consultaResult>"
                                "</r:consultaResponse>")),
         QStringLiteral("consultaResult"), false, Kind::Fault, "42"},
        {"missing result is no failure",
         resposta(200, envelope("<consultaResponse xmlns=\"urn:Exemplo\"/>")), QString(), false, Kind::Fault, "<none>"},
        {"nil result is no failure",
         resposta(200, envelope("<consultaResponse xmlns=\"urn:Exemplo\"><return "
                                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/></consultaResponse>")),
         QString(), false, Kind::Fault, "<none>"},
        {"fault with HTTP 500", resposta(500, envelope(fault)), QString(), true, Kind::Fault,
         "O serviço recusou a operação consulta: Usuário inválido (soap:Server)"},
        {"fault with HTTP 200", resposta(200, envelope(fault)), QString(), true, Kind::Fault,
         "O serviço recusou a operação consulta: Usuário inválido (soap:Server)"},
        {"HTTP error with a page", resposta(503, "<html><body>Service Unavailable</body></html>", "text/html"), QString(),
         true, Kind::Http, "O serviço respondeu com o erro HTTP 503."},
        {"HTTP error without body", resposta(404, ""), QString(), true, Kind::Http,
         "O serviço respondeu com o erro HTTP 404."},
        {"HTTP error with an envelope that is no fault",
         resposta(500, envelope("<consultaResponse xmlns=\"urn:Exemplo\"><return>x</return></consultaResponse>")), QString(),
         true, Kind::Http, "O serviço respondeu com o erro HTTP 500."},
        {"not XML", resposta(200, "OK, recebido"), QString(), true, Kind::Unreadable,
         "A resposta do serviço não é um XML legível"},
        {"truncated", resposta(200, envelope("<consultaResponse xmlns=\"urn:Exemplo\"><return>x</return>").substr(0, 150)),
         QString(), true, Kind::Unreadable, "A resposta do serviço não é um XML legível"},
        {"XML but no envelope", resposta(200, "<Envelope><Body/></Envelope>"), QString(), true, Kind::Unreadable,
         "A resposta do serviço não é um envelope SOAP 1.1."},
        {"SOAP 1.2 envelope",
         resposta(200, "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body/></e:Envelope>"), QString(),
         true, Kind::Unreadable, "A resposta do serviço não é um envelope SOAP 1.1."},
        {"empty body", resposta(200, envelope("")), QString(), true, Kind::Unreadable,
         "A resposta do serviço à operação consulta não tem o elemento de resposta."},
        {"undeclared charset", resposta(200, "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><a/>"), QString(), true,
         Kind::Unreadable, "A resposta do serviço está numa codificação não suportada: KOI8-R."},
        {"bytes that are not UTF-8", resposta(200, envelope("<r xmlns=\"urn:Exemplo\"><return>\xE7</return></r>")),
         QString(), true, Kind::Unreadable, "A resposta do serviço não é um texto UTF-8 válido."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The operation is built in place so that each case can set its own result name; an
            // empty one picks the first child.
            const auto result = net::soap::readResponse(servico(), [&] {
                auto op = consulta();
                op.resultName = c.resultName;
                return op;
            }(), c.reply);
            // Fatal, since the comparison below would make no sense for a reply that had to fail.
            // It leaves the whole test, not just this case.
            ASSERT_FALSE(c.fails) << "no failure";
            EXPECT_EQ(result ? result->text : QStringLiteral("<none>"), QString::fromUtf8(c.textOrResult));
        } catch (const SoapError& e) {
            ASSERT_TRUE(c.fails) << e.what();
            EXPECT_EQ(e.kind(), c.kind);
            // Only the beginning is compared, because the text about unreadable XML may go on with
            // details from the parser.
            EXPECT_TRUE(e.text().startsWith(QString::fromUtf8(c.textOrResult))) << e.what();
            // The status of the reply is kept in every kind of failure here, including those found
            // in a reply with status 200.
            EXPECT_EQ(e.httpStatus(), c.reply.status);
        }
    }
}

TEST(Soap, AFaultCarriesItsCodeAndString) {
    try {
        net::soap::readResponse(servico(), consulta(),
                                resposta(500, envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>"
                                                       "XML inválido</faultstring><detail><x>1</x></detail></soap:Fault>")));
        // Without this the test would pass silently if no exception came.
        FAIL() << "no failure";
    } catch (const SoapError& e) {
        // Code and string are available separately, so a caller need not take the composed message
        // apart.
        EXPECT_EQ(e.faultCode(), QStringLiteral("soap:Client"));
        EXPECT_EQ(e.faultString(), QStringLiteral("XML inválido"));
    }
}

TEST(Soap, RepliesAreDecodedByTheirDeclarationElseTheirContentTypeElseTheService) {
    // The same text in both encodings: "ção" is E7 E3 6F here and C3 A7 C3 A3 6F below. Neither
    // has an XML declaration, so the cases can put their own in front.
    const std::string corpo = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                              "<r xmlns=\"urn:Exemplo\"><return>Averba\xE7\xE3o</return></r></soap:Body></soap:Envelope>";
    const std::string utf8 = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                             "<r xmlns=\"urn:Exemplo\"><return>Averba\xC3\xA7\xC3\xA3o</return></r></soap:Body></soap:Envelope>";
    // The service field is the charset of the descriptor, the last one to be consulted.
    struct Case {
        const char* name;
        std::string body;
        std::string contentType;
        Charset service;
    };
    // Wherever two sources are present and disagree, the bytes follow the stronger one. In the
    // first case the Content-Type says UTF-8 but the declaration and the bytes are Latin-1; in the
    // fifth the Content-Type says UTF-8 over a Latin-1 service. Picking the wrong source would
    // garble the word or reject the bytes. The other cases vary the quoting, the letter case and
    // the byte-order mark.
    const std::vector<Case> cases = {
        {"declaration", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + corpo, "text/xml; charset=utf-8", Charset::Utf8},
        {"declaration in single quotes", "<?xml version='1.0' encoding='iso-8859-1'?>" + corpo, "text/xml", Charset::Utf8},
        {"content type", corpo, "text/xml; charset=\"ISO-8859-1\"", Charset::Utf8},
        {"the service's charset", corpo, "text/xml", Charset::Latin1},
        {"UTF-8 by the content type over the service's", utf8, "text/xml;charset=UTF-8", Charset::Latin1},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + utf8, "text/xml",
         Charset::Latin1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = net::soap::readResponse(servico(c.service), consulta(), resposta(200, c.body, c.contentType));
        // Checked before the result is dereferenced.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->text, QStringLiteral("Averbação"));
    }
}

TEST(Soap, PostsTheEnvelopeWithItsActionAndCharset) {
    FakeHttpServer server;
    server.setDefaultReply({200, envelope("<consultaResponse xmlns=\"urn:Exemplo\"><return>pronto</return></consultaResponse>"),
                            "text/xml; charset=utf-8", {}, std::chrono::milliseconds(0)});
    // The empty second member is the CA file, which plain HTTP does not need; the last two are
    // time limits.
    const net::soap::Endpoint endpoint{server.url("/ws/index.soap"), {}, std::chrono::seconds(5), std::chrono::seconds(10)};

    EXPECT_EQ(net::soap::invokeText(endpoint, servico(Charset::Latin1), consulta(),
                                    {QStringLiteral("u"), QStringLiteral("Ação"), QStringLiteral("2")}),
              QStringLiteral("pronto"));

    const auto received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/ws/index.soap");
    // The quotes belong to the value of the header: SOAP 1.1 sends the action as a quoted string.
    EXPECT_EQ(received[0].header("SOAPAction"), "\"urn:Exemplo#consulta\"");
    // The charset is that of the service, and it must agree with the encoding of the body that
    // goes with it.
    EXPECT_EQ(received[0].header("Content-Type"), "text/xml; charset=ISO-8859-1");
    // Compares with the writer's own output, which shows that nothing is re-encoded or cut on the
    // way to the wire.
    EXPECT_EQ(received[0].body, bytes(net::soap::writeRequest(servico(Charset::Latin1), consulta(),
                                                              {QStringLiteral("u"), QStringLiteral("Ação"), QStringLiteral("2")})));
    // An independent check on literal bytes, since the comparison above would also hold if the
    // writer itself chose the wrong encoding.
    EXPECT_NE(received[0].body.find("<texto>A\xE7\xE3o</texto>"), std::string::npos);
}

TEST(Soap, TransportFailuresAndUnverifiedPeersAreSoapErrors) {
    // The second value is a recognisable word, so that a leak of an argument into an error text
    // can be detected.
    const std::vector<QString> argumentos = {QStringLiteral("u"), QStringLiteral("segredo"), QStringLiteral("1")};
    {
        SCOPED_TRACE("refused");
        // Nothing listens on the port, so the connection is refused before any request is sent.
        const net::soap::Endpoint endpoint{"http://127.0.0.1:" + std::to_string(FakeHttpServer::unusedPort()) + "/x", {},
                                           std::chrono::seconds(5), std::chrono::seconds(10)};
        try {
            net::soap::invoke(endpoint, servico(), consulta(), argumentos);
            FAIL() << "no failure";
        } catch (const SoapError& e) {
            EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
            // The error text must not repeat the values of the call.
            EXPECT_EQ(e.text().indexOf(QStringLiteral("segredo")), -1);
        }
    }
    // One HTTPS server serves the next two cases, which differ only in the CA file given to the
    // client.
    FakeHttpServer::Options tls;
    tls.tls = true;
    FakeHttpServer server(tls);
    server.setDefaultReply({200, envelope("<r xmlns=\"urn:Exemplo\"><return>ok</return></r>"), "text/xml", {},
                            std::chrono::milliseconds(0)});
    {
        SCOPED_TRACE("a certificate no CA vouches for");
        const net::soap::Endpoint endpoint{server.url("/x"), {}, std::chrono::seconds(5), std::chrono::seconds(10)};
        try {
            net::soap::invoke(endpoint, servico(), consulta(), argumentos);
            FAIL() << "no failure";
        } catch (const SoapError& e) {
            EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
        }
        // Verification has to fail before the request goes out. This must be checked before the
        // trusted call below, which does reach the server.
        EXPECT_TRUE(server.requests().empty());
    }
    {
        SCOPED_TRACE("the CA trusted");
        // The same server and the same reply: only the CA file turns the failure into a success.
        const net::soap::Endpoint endpoint{server.url("/x"), server.caFile(), std::chrono::seconds(5), std::chrono::seconds(10)};
        EXPECT_EQ(net::soap::invokeText(endpoint, servico(), consulta(), argumentos), QStringLiteral("ok"));
    }
}

TEST(Soap, ThePortAddressIsReadFromTheDescription) {
    FakeHttpServer server;
    // The description holds two decoys: the right port name under another service, and another
    // port under the right service. Matching on only one of the two names would return a wrong
    // address.
    const std::string wsdl =
        "<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"Exemplo\">"
        "<service name=\"Outro\"><port name=\"ExemploPort\"><soap:address location=\"http://errado/\"/></port></service>"
        "<service name=\"Exemplo\"><port name=\"OutraPort\"><soap:address location=\"http://errado2/\"/></port>"
        "<port name=\"ExemploPort\" binding=\"x\"><soap:address location=\"http://127.0.0.1:1/index.soap\"/></port>"
        "</service></definitions>";
    server.setDefaultReply({200, wsdl, "text/xml", {}, std::chrono::milliseconds(0)});
    const net::soap::Endpoint descricao{server.url("/index.soap?wsdl/x"), {}, std::chrono::seconds(5), std::chrono::seconds(10)};
    EXPECT_EQ(net::soap::addressFromDescription(descricao, QStringLiteral("Exemplo"), QStringLiteral("ExemploPort")),
              "http://127.0.0.1:1/index.soap");
    // Counted before the last call, because that one asks the server for the description again.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // The query is part of the target and must arrive unchanged, including the slash inside it.
    EXPECT_EQ(server.requests()[0].target, "/index.soap?wsdl/x");
    // The service exists but has no such port. That is reported as a SoapError rather than an
    // empty address or that of a neighbouring port.
    EXPECT_THROW(net::soap::addressFromDescription(descricao, QStringLiteral("Exemplo"), QStringLiteral("Nenhuma")), SoapError);
}

// ---- RPC style with SOAP encoding ---------------------------------------------------------

namespace {

// A record of two members. Their order here is the order in which values list their fields: nome
// is fields[0] and idade is fields[1].
const net::soap::TypeDescriptor kPessoa{net::soap::TypeDescriptor::Kind::Record,
                                        QStringLiteral("urn:Tipos"),
                                        QStringLiteral("Pessoa"),
                                        {{QStringLiteral("nome")}, {QStringLiteral("idade"), QStringLiteral("int")}},
                                        {},
                                        nullptr,
                                        {}};
// Refers to kPessoa by address, so that one has to outlive it and keep its place. The last member
// names the element written for each entry.
const net::soap::TypeDescriptor kPessoas{net::soap::TypeDescriptor::Kind::Array, QStringLiteral("urn:Tipos"),
                                         QStringLiteral("PessoaArray"), {}, {}, &kPessoa, QStringLiteral("item")};

// Descriptor for the RPC tests. The parameters are unqualified, and the binding is set afterwards
// because it is what switches the writer and the reader to the encoded style.
net::soap::ServiceDescriptor servicoRpc() {
    net::soap::ServiceDescriptor s{QStringLiteral("urn:Teste-IPessoas"), QStringLiteral("urn:Teste-IPessoas#%operationName%"),
                                   Charset::Utf8, false};
    s.binding = net::soap::Binding::RpcEncoded;
    return s;
}

// An operation with each sort of parameter: simple, record, array, anyType and output. The last
// one, contador, is only an output, so a request takes five values for six parameters. The record
// and array types are held as pointers to the constants above.
net::soap::OperationDescriptor grava() {
    net::soap::OperationDescriptor op;
    op.name = QStringLiteral("Grava");
    op.parameters = {{QStringLiteral("chave")},
                     {QStringLiteral("limite"), QStringLiteral("int")},
                     {QStringLiteral("titular"), {}, &kPessoa},
                     {QStringLiteral("dependentes"), {}, &kPessoas},
                     {QStringLiteral("extra"), QStringLiteral("anyType")},
                     {QStringLiteral("contador"), QStringLiteral("int"), nullptr,
                      net::soap::ParameterDescriptor::Direction::Out}};
    op.resultType = &kPessoas;
    return op;
}

// Fills the fields in the order kPessoa declares them. Numbers are passed as text, since a Value
// keeps its content as a string.
net::soap::Value pessoa(const char* nome, const char* idade) {
    net::soap::Value v;
    v.fields = {net::soap::Value::of(QString::fromUtf8(nome)), net::soap::Value::of(QString::fromLatin1(idade))};
    return v;
}

// Reply envelope for the encoded style. It declares the prefixes SOAP-ENV, xsd, xsi and SOAP-ENC,
// so bodies can use those directly, while ns1 and ns2 have to be declared where they are used.
std::string rpcEnvelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace

TEST(SoapRpc, WritesTheOperationWithTypedParametersRecordsAndArrays) {
    net::soap::Value dependentes;
    dependentes.items = {pessoa("Ana", "7"), pessoa("João", "4")};
    net::soap::Value extra = net::soap::Value::of(QStringLiteral("2.5"));
    // The parameter is declared as anyType, so the value itself must say what it is. That type
    // ends up in the xsi:type of the element.
    extra.xsdType = QStringLiteral("double");
    net::soap::Value titular = pessoa("Maria <M&S>", "41");
    titular.fields.pop_back();  // a member not given is written nil
    // Points to watch in the expected text: the namespaces are all declared on the envelope, only
    // the operation element takes the ns1 prefix, the array states its length as Pessoa[2], and
    // the member that was left out is written with xsi:nil and no type. The output parameter
    // contador does not appear.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" "
        "xmlns:ns1=\"urn:Teste-IPessoas\" xmlns:ns2=\"urn:Tipos\">"
        "<soap:Body soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><ns1:Grava>"
        "<chave xsi:type=\"xsd:string\">K-1</chave>"
        "<limite xsi:type=\"xsd:int\">30</limite>"
        "<titular xsi:type=\"ns2:Pessoa\"><nome xsi:type=\"xsd:string\">Maria &lt;M&amp;S&gt;</nome><idade xsi:nil=\"true\"/></titular>"
        "<dependentes xsi:type=\"soapenc:Array\" soapenc:arrayType=\"ns2:Pessoa[2]\">"
        "<item xsi:type=\"ns2:Pessoa\"><nome xsi:type=\"xsd:string\">Ana</nome><idade xsi:type=\"xsd:int\">7</idade></item>"
        "<item xsi:type=\"ns2:Pessoa\"><nome xsi:type=\"xsd:string\">Jo\xC3\xA3o</nome><idade xsi:type=\"xsd:int\">4</idade></item>"
        "</dependentes>"
        "<extra xsi:type=\"xsd:double\">2.5</extra>"
        "</ns1:Grava></soap:Body></soap:Envelope>";
    // Naming the vector type selects the overload for structured values instead of the one for
    // plain strings.
    EXPECT_EQ(bytes(net::soap::writeRequest(servicoRpc(), grava(),
                                            std::vector<net::soap::Value>{net::soap::Value::of(QStringLiteral("K-1")),
                                                                          net::soap::Value::of(QStringLiteral("30")), titular,
                                                                          dependentes, extra})),
              expected);
    EXPECT_EQ(net::soap::soapAction(servicoRpc(), grava()), QStringLiteral("urn:Teste-IPessoas#Grava"));
}

TEST(SoapRpc, InlineAndMultiReferenceRepliesDecodeAlike) {
    // The second entry lists idade before nome on purpose: members are matched by name, and still
    // land in the order of the descriptor.
    const std::string inline_ = rpcEnvelope(
        "<ns1:GravaResponse xmlns:ns1=\"urn:Teste-IPessoas\">"
        "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns2:Pessoa[2]\" xmlns:ns2=\"urn:Tipos\">"
        "<item xsi:type=\"ns2:Pessoa\"><nome xsi:type=\"xsd:string\">Ana</nome><idade xsi:type=\"xsd:int\">7</idade></item>"
        "<item xsi:type=\"ns2:Pessoa\"><idade xsi:type=\"xsd:int\">4</idade><nome xsi:type=\"xsd:string\">Jo\xC3\xA3o</nome></item>"
        "</return><contador xsi:type=\"xsd:int\">2</contador></ns1:GravaResponse>");
    // The same data spread over independent elements next to the response. The result leads to id
    // 1, its entries to ids 2 and 3, and the name in id 3 leads on to id 5, so references have to
    // be followed at every depth. Id 3 stands before id 2, which shows that the order comes from
    // the array and not from the position in the body.
    const std::string multiRef = rpcEnvelope(
        "<ns1:GravaResponse xmlns:ns1=\"urn:Teste-IPessoas\"><return href=\"#1\"/><contador href=\"#4\"/></ns1:GravaResponse>"
        "<SOAP-ENC:Array id=\"1\" SOAP-ENC:arrayType=\"ns2:Pessoa[2]\" xmlns:ns2=\"urn:Tipos\"><item href=\"#2\"/><item href=\"#3\"/></SOAP-ENC:Array>"
        "<ns2:Pessoa id=\"3\" xsi:type=\"ns2:Pessoa\" xmlns:ns2=\"urn:Tipos\"><nome href=\"#5\"/><idade>4</idade></ns2:Pessoa>"
        "<ns2:Pessoa id=\"2\" xsi:type=\"ns2:Pessoa\" xmlns:ns2=\"urn:Tipos\"><nome>Ana</nome><idade>7</idade></ns2:Pessoa>"
        "<xsd:int id=\"4\">2</xsd:int><xsd:string id=\"5\">Jo\xC3\xA3o</xsd:string>");
    // Both forms go through the same checks, so a caller cannot tell which one the service used.
    for (const std::string& body : {inline_, multiRef}) {
        const net::soap::Reply r = net::soap::readReply(servicoRpc(), grava(), resposta(200, body));
        ASSERT_TRUE(r.result);
        // Fatal, because the entries are indexed below.
        ASSERT_EQ(r.result->items.size(), 2u);
        EXPECT_EQ(r.result->items[0].fields[0].text, QStringLiteral("Ana"));
        EXPECT_EQ(r.result->items[0].fields[1].text, QStringLiteral("7"));
        EXPECT_EQ(r.result->items[1].fields[0].text, QStringLiteral("João"));
        EXPECT_EQ(r.result->items[1].fields[1].text, QStringLiteral("4"));
        // Output parameters come back as pairs of name and value, apart from the result.
        ASSERT_EQ(r.outParameters.size(), 1u);
        EXPECT_EQ(r.outParameters[0].first, QStringLiteral("contador"));
        EXPECT_EQ(r.outParameters[0].second.text, QStringLiteral("2"));
    }
}

TEST(SoapRpc, EmptyNilAnyAndBrokenReferences) {
    net::soap::OperationDescriptor op = grava();
    {
        SCOPED_TRACE("an empty array");
        // An empty array is still a result: present, with no items. The next case is different,
        // since nil means no result at all.
        const auto r = net::soap::readReply(servicoRpc(), op, resposta(200, rpcEnvelope(
            "<ns1:R xmlns:ns1=\"urn:Teste-IPessoas\"><return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns2:Pessoa[0]\"/></ns1:R>")));
        ASSERT_TRUE(r.result);
        EXPECT_TRUE(r.result->items.empty());
    }
    {
        SCOPED_TRACE("a nil result through a reference");
        // The nil mark is on the element referred to, so the reference has to be followed before
        // the test for nil.
        const auto r = net::soap::readReply(servicoRpc(), op, resposta(200, rpcEnvelope(
            "<ns1:R xmlns:ns1=\"urn:Teste-IPessoas\"><return href=\"#9\"/></ns1:R><x id=\"9\" xsi:nil=\"true\"/>")));
        EXPECT_FALSE(r.result);
    }
    {
        SCOPED_TRACE("an anyType result keeps its type");
        // Changes the shared descriptor to a plain anyType result. The cases after this one build
        // a fresh operation with grava() and are not affected.
        op.resultType = nullptr;
        op.resultXsdType = QStringLiteral("anyType");
        const auto r = net::soap::readReply(servicoRpc(), op, resposta(200, rpcEnvelope(
            "<ns1:R xmlns:ns1=\"urn:Teste-IPessoas\"><return xsi:type=\"xsd:boolean\">true</return></ns1:R>")));
        ASSERT_TRUE(r.result);
        EXPECT_EQ(r.result->text, QStringLiteral("true"));
        // Without a declared type the type of the reply is kept, reduced to its local name:
        // "xsd:boolean" becomes "boolean".
        EXPECT_EQ(r.result->xsdType, QStringLiteral("boolean"));
    }
    {
        SCOPED_TRACE("a reference to nothing");
        try {
            net::soap::readReply(servicoRpc(), grava(), resposta(200, rpcEnvelope(
                "<ns1:R xmlns:ns1=\"urn:Teste-IPessoas\"><return href=\"#7\"/></ns1:R>")));
            FAIL() << "no failure";
        } catch (const SoapError& e) {
            EXPECT_EQ(e.kind(), SoapError::Kind::Unreadable);
            // The text names the missing target, so the broken reference can be found in the
            // reply.
            EXPECT_EQ(e.text(), QStringLiteral("A resposta do serviço refere-se a um valor que não traz: #7."));
        }
    }
    {
        SCOPED_TRACE("references in a cycle");
        // Id 1 refers to id 2 and back again. The reader has to notice this and give up, or it
        // would follow the references without end.
        EXPECT_THROW(net::soap::readReply(servicoRpc(), grava(), resposta(200, rpcEnvelope(
                         "<ns1:R xmlns:ns1=\"urn:Teste-IPessoas\"><return href=\"#1\"/></ns1:R>"
                         "<a id=\"1\" href=\"#2\"/><b id=\"2\" href=\"#1\"/>"))),
                     SoapError);
    }
}

TEST(SoapRpc, ACallPostsTheEncodedEnvelopeAndReadsTheResult) {
    FakeHttpServer server;
    // The entry and its members carry no xsi:type here, so their structure has to come from the
    // result type of the operation.
    server.setDefaultReply({200, rpcEnvelope("<ns1:GravaResponse xmlns:ns1=\"urn:Teste-IPessoas\"><return "
                                             "SOAP-ENC:arrayType=\"ns2:Pessoa[1]\" xmlns:ns2=\"urn:Tipos\"><item><nome>Ana</nome>"
                                             "<idade>7</idade></item></return></ns1:GravaResponse>"),
                            "text/xml; charset=utf-8", {}, std::chrono::milliseconds(0)});
    const net::soap::Endpoint endpoint{server.url("/soap/IPessoas"), {}, std::chrono::seconds(5), std::chrono::seconds(10)};
    net::soap::Value vazio;
    // One value for each input parameter, in order: text, number, record, array and anyType. The
    // default Value stands for an array without items, and the last one is an explicit nil.
    const std::vector<net::soap::Value> argumentos = {net::soap::Value::of(QStringLiteral("K")),
                                                      net::soap::Value::of(QStringLiteral("1")), pessoa("X", "1"), vazio,
                                                      net::soap::Value::nilValue()};
    const net::soap::Reply r = net::soap::call(endpoint, servicoRpc(), grava(), argumentos);
    ASSERT_TRUE(r.result);
    ASSERT_EQ(r.result->items.size(), 1u);
    EXPECT_EQ(r.result->items[0].fields[0].text, QStringLiteral("Ana"));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("SOAPAction"), "\"urn:Teste-IPessoas#Grava\"");
    // The request is written a second time from the same arguments and must match what arrived, so
    // writing has to be deterministic.
    EXPECT_EQ(server.requests()[0].body, bytes(net::soap::writeRequest(servicoRpc(), grava(), argumentos)));
    // Six values would match the number of declared parameters, but contador is an output and must
    // not be given one, so the count is refused.
    EXPECT_THROW(net::soap::writeRequest(servicoRpc(), grava(), std::vector<net::soap::Value>(6)), std::invalid_argument);
}

TEST(Soap, WritesRecordsAndListsInDocumentStyle) {
    // The list descriptor below keeps the address of this one, so it must be defined first and
    // stay alive as long. Static storage ensures that.
    static const net::soap::TypeDescriptor pessoaDoc{net::soap::TypeDescriptor::Kind::Record, QStringLiteral("urn:Tipos"),
                                                     QStringLiteral("Pessoa"),
                                                     {{QStringLiteral("nome")}, {QStringLiteral("idade"), QStringLiteral("int")}},
                                                     {}, nullptr, {}};
    // Entries are named Pessoa in this list, where the encoded tests use "item".
    static const net::soap::TypeDescriptor lista{net::soap::TypeDescriptor::Kind::Array, QStringLiteral("urn:Tipos"),
                                                 QStringLiteral("ArrayOfPessoa"), {}, {}, &pessoaDoc, QStringLiteral("Pessoa")};
    net::soap::OperationDescriptor op;
    op.name = QStringLiteral("Op");
    op.parameters = {{QStringLiteral("titular"), {}, &pessoaDoc}, {QStringLiteral("lista"), {}, &lista}};
    net::soap::Value p;
    p.fields = {net::soap::Value::of(QStringLiteral("A")), net::soap::Value::nilValue()};
    net::soap::Value l;
    // The same value twice: repeated entries are written out in full each time and not as
    // references.
    l.items = {p, p};
    const net::soap::ServiceDescriptor s{QStringLiteral("urn:S"), QString(), Charset::Utf8, true};
    // The parameters and the entries of the list are in the namespace of the service, while the
    // members of the record take the prefix of their own type, ns1. The xsi prefix is needed for
    // the nil members, and both declarations sit on the operation element. Unlike the encoded
    // style, no element carries an xsi:type.
    EXPECT_EQ(bytes(net::soap::writeRequest(s, op, std::vector<net::soap::Value>{p, l})),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
              "<soap:Body><Op xmlns=\"urn:S\" xmlns:ns1=\"urn:Tipos\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
              "<titular><ns1:nome>A</ns1:nome><ns1:idade xsi:nil=\"true\"/></titular>"
              "<lista><Pessoa><ns1:nome>A</ns1:nome><ns1:idade xsi:nil=\"true\"/></Pessoa>"
              "<Pessoa><ns1:nome>A</ns1:nome><ns1:idade xsi:nil=\"true\"/></Pessoa></lista></Op></soap:Body></soap:Envelope>");
}
