// The postal-code service's proxy against a fake SOAP service on 127.0.0.1: the two
// requests byte for byte (tests/integration/cep) with namespace-aware checks, inline
// and multi-reference replies decoded alike, a fault, the interface's declared
// operations, and the getter's endpoint from the settings or from the description.

#include "src/integration/WS_CEP.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>

#include "tests/support/FakeHttpServer.h"

using testsupport::FakeHttpServer;
using ws_cep::CepStructArray;

namespace {

const QString kHash = QStringLiteral("9F86D081884C7D659A2FEAA0C55AD015");
const QString kInfo = QStringLiteral("SR:dbserver CL:estacao07 DB:ORBEX U:jsilva UC:OPERADOR");
// The setting holds just the base address, and the proxy adds this path to it. The same constant
// keys the fake's queued replies and is compared with the path of the recorded requests, so both
// sides move together when it changes.
const char* const kCaminho = "/WS/ConsultaCepWS.dll/soap/ITZVCep";

// Reads the file without the Text flag, so line ends reach the comparison untranslated. A file
// that cannot be opened gives "<sem arquivo>", a text that no request equals, so the body check
// fails with that marker in its message.
std::string golden(const char* nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/integration/cep/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return "<sem arquivo>";
    return f.readAll().toStdString();
}

// Puts corpo in as it stands, with no escaping, so callers pass finished markup. The prefixes
// SOAP-ENV, xsd, xsi and SOAP-ENC are declared here and may be used freely inside; a service
// prefix such as NS1 or ns2 has to be declared by the body itself.
std::string envelope(const std::string& corpo) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
           corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The xsi:type uses the prefix ns2, which this fragment does not declare: it has to sit inside an
// element that does, as the return element of kInline. The arguments are not escaped, so an
// ampersand or an angle bracket in them would break the document. The state is fixed at SP.
std::string item(const char* munic, const char* cep, const char* endereco, const char* nome, const char* bairro) {
    return std::string("<item xsi:type=\"ns2:CepStruct\"><cod_munic xsi:type=\"xsd:string\">") + munic +
           "</cod_munic><cep xsi:type=\"xsd:string\">" + cep + "</cep><endereco xsi:type=\"xsd:string\">" + endereco +
           "</endereco><uf xsi:type=\"xsd:string\">SP</uf><nome_munic xsi:type=\"xsd:string\">" + nome +
           "</nome_munic><bairro xsi:type=\"xsd:string\">" + bairro + "</bairro></item>";
}

// The [2] of arrayType has to agree with the number of items that follow. The accented letter is
// written as its two UTF-8 bytes, C3 83; the escape ends there because the next letter, O, is not
// a hexadecimal digit, whereas a letter from A to F would be swallowed by it.
const std::string kInline = envelope(
    "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_TZV-ITZVCep\"><return xsi:type=\"SOAP-ENC:Array\" "
    "SOAP-ENC:arrayType=\"ns2:CepStruct[2]\" xmlns:ns2=\"urn:ActionWebService\">" +
    item("3550308", "01310100", "AVENIDA PAULISTA", "S\xC3\x83O PAULO", "BELA VISTA") +
    item("3550308", "01310200", "AVENIDA PAULISTA - LADO PAR", "S\xC3\x83O PAULO", "BELA VISTA") +
    "</return></NS1:ConsultaCepResponse>");

// The same two records as kInline, reached through references: return points to #1, the array,
// whose items point to #2 and #3, and both records take nome_munic from the single string #4.
// Record 3 lists bairro first and the members carry no xsi:type, so decoding by position or by the
// type attribute would give another result than the inline form.
const std::string kMultiRef = envelope(
    "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_TZV-ITZVCep\" xmlns:NS2=\"urn:ActionWebService\">"
    "<return href=\"#1\"/></NS1:ConsultaCepResponse>"
    "<NS2:CepStructArray id=\"1\" xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[2]\" "
    "xmlns:NS2=\"urn:ActionWebService\"><item href=\"#2\"/><item href=\"#3\"/></NS2:CepStructArray>"
    "<NS2:CepStruct id=\"2\" xsi:type=\"NS2:CepStruct\" xmlns:NS2=\"urn:ActionWebService\"><cod_munic>3550308</cod_munic>"
    "<cep>01310100</cep><endereco>AVENIDA PAULISTA</endereco><uf>SP</uf><nome_munic href=\"#4\"/><bairro>BELA VISTA</bairro>"
    "</NS2:CepStruct>"
    "<NS2:CepStruct id=\"3\" xsi:type=\"NS2:CepStruct\" xmlns:NS2=\"urn:ActionWebService\"><bairro>BELA VISTA</bairro>"
    "<cod_munic>3550308</cod_munic><cep>01310200</cep><endereco>AVENIDA PAULISTA - LADO PAR</endereco><uf>SP</uf>"
    "<nome_munic href=\"#4\"/></NS2:CepStruct>"
    "<xsd:string id=\"4\">S\xC3\x83O PAULO</xsd:string>");

// The test framework builds a new fixture for each test, so a test starts with its own server and
// no replies left over from another. The environment variable belongs to the whole process, which
// is why it is removed again after each test.
class WsCep : public ::testing::Test {
protected:
    // The server member already exists when this runs, so its address can be read. The slash added
    // here meets the one that begins kCaminho; the path check in the first test expects a single
    // slash, so the proxy has to join the two without doubling it.
    void SetUp() override { qputenv("ORBEX_CEP_URL", QByteArray::fromStdString(servidor.baseUrl() + "/")); }
    void TearDown() override { qunsetenv("ORBEX_CEP_URL"); }

    // Replies for the path are queued and used up in the order of these calls, so a test queues
    // them in the order in which it calls the proxy. The status is given when the reply is a
    // fault.
    void responde(const std::string& corpo, int status = 200) {
        servidor.enqueueReply(kCaminho, {status, corpo, "text/xml; charset=utf-8", {}, std::chrono::milliseconds(0)});
    }

    FakeHttpServer servidor;
};

TEST_F(WsCep, TheRequestsAreTheGoldenEnvelopes) {
    // Both calls get the same ConsultaCepResponse, even the one to ConsultaEndereco. The returned
    // lists are dropped, since this test compares what was sent and not what came back.
    responde(kInline);
    responde(kInline);
    const ws_cep::ITZVCep servico = ws_cep::GetITZVCep();
    servico.ConsultaCep(kHash, QStringLiteral("01310100"), kInfo);
    servico.ConsultaEndereco(kHash, QStringLiteral("AVENIDA PAULISTA"), QStringLiteral("BELA VISTA"),
                             QStringLiteral("SÃO PAULO"), QStringLiteral("SP"), 30, kInfo);

    const auto pedidos = servidor.requests();
    // An assertion that ends the test, because the loop below indexes the requests by the position
    // of the expected entry.
    ASSERT_EQ(pedidos.size(), 2u);
    struct Esperado {
        const char* arquivo;
        const char* acao;
        const char* operacao;
        std::vector<std::pair<const char*, const char*>> parametros;  // name, xsi:type
    };
    // The entries stand in the order of the calls above, and the parameters in the order they must
    // have on the wire. The action includes its quotation marks, as the header carries them: for
    // the first entry the value begins and ends with a double quote.
    const std::vector<Esperado> esperados = {
        {"ConsultaCep.xml", "\"urn:U_TZV-ITZVCep#ConsultaCep\"", "ConsultaCep",
         {{"pHashAut", "xsd:string"}, {"cep", "xsd:string"}, {"pInfo", "xsd:string"}}},
        {"ConsultaEndereco.xml", "\"urn:U_TZV-ITZVCep#ConsultaEndereco\"", "ConsultaEndereco",
         {{"pHashAut", "xsd:string"}, {"endereco", "xsd:string"}, {"bairro", "xsd:string"}, {"nome_munic", "xsd:string"},
          {"uf", "xsd:string"}, {"limit", "xsd:int"}, {"pInfo", "xsd:string"}}},
    };
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        const Esperado& e = esperados[i];
        SCOPED_TRACE(e.arquivo);
        EXPECT_EQ(pedidos[i].path, kCaminho);
        EXPECT_EQ(pedidos[i].header("SOAPAction"), e.acao);
        EXPECT_EQ(pedidos[i].header("Content-Type"), "text/xml; charset=UTF-8");
        EXPECT_EQ(pedidos[i].body, golden(e.arquivo));

        // The same read by namespaces, whatever the prefixes.
        const net::soap::XmlElement raiz = net::soap::parseDocument(QByteArray::fromStdString(pedidos[i].body));
        const net::soap::XmlElement* corpo = raiz.child(QStringLiteral("Body"));
        ASSERT_NE(corpo, nullptr);
        // The attribute is looked up by the envelope namespace and not by its prefix, so this
        // check holds even if the prefix in the golden files changes.
        EXPECT_EQ(corpo->attribute(QStringLiteral("encodingStyle"), QString::fromLatin1(net::soap::kEnvelopeNamespace)),
                  QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
        ASSERT_EQ(corpo->children.size(), 1u);
        const net::soap::XmlElement& op = corpo->children[0];
        EXPECT_EQ(op.namespaceUri, QStringLiteral("urn:U_TZV-ITZVCep"));
        EXPECT_EQ(op.name, QString::fromLatin1(e.operacao));
        // Ends the test on a wrong count, so that the loop below cannot index past the parameters
        // that were sent.
        ASSERT_EQ(op.children.size(), e.parametros.size());
        for (std::size_t j = 0; j < e.parametros.size(); ++j) {
            EXPECT_EQ(op.children[j].name, QString::fromLatin1(e.parametros[j].first));
            // In this RPC style the operation element carries the service namespace while its
            // parameters stand in none, so an inherited default namespace would be caught here.
            EXPECT_EQ(op.children[j].namespaceUri, QString());
            EXPECT_EQ(op.children[j].attribute(QStringLiteral("type"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")),
                      QString::fromLatin1(e.parametros[j].second));
        }
    }
}

TEST_F(WsCep, InlineAndMultiReferenceRepliesDecodeAlike) {
    responde(kInline);
    responde(kMultiRef);
    const ws_cep::ITZVCep servico = ws_cep::GetITZVCep();
    const CepStructArray a = servico.ConsultaCep(kHash, QStringLiteral("01310100"), kInfo);
    const CepStructArray b = servico.ConsultaCep(kHash, QStringLiteral("01310100"), kInfo);
    // Walks over pointers, so one set of checks serves both lists without copying them. The two
    // calls are identical, which leaves the form of the reply as the single difference between a
    // and b.
    for (const CepStructArray* lista : {&a, &b}) {
        ASSERT_EQ(lista->size(), 2u);
        const ws_cep::CepStruct& p = (*lista)[0];
        EXPECT_EQ(p.cod_munic, QStringLiteral("3550308"));
        EXPECT_EQ(p.cep, QStringLiteral("01310100"));
        EXPECT_EQ(p.endereco, QStringLiteral("AVENIDA PAULISTA"));
        EXPECT_EQ(p.uf, QStringLiteral("SP"));
        EXPECT_EQ(p.nome_munic, QStringLiteral("SÃO PAULO"));
        EXPECT_EQ(p.bairro, QStringLiteral("BELA VISTA"));
        EXPECT_EQ((*lista)[1].cep, QStringLiteral("01310200"));
        EXPECT_EQ((*lista)[1].endereco, QStringLiteral("AVENIDA PAULISTA - LADO PAR"));
        EXPECT_EQ((*lista)[1].nome_munic, QStringLiteral("SÃO PAULO"));
    }
}

TEST_F(WsCep, AnEmptyListAndAFault) {
    responde(envelope("<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_TZV-ITZVCep\"><return xsi:type=\"SOAP-ENC:Array\" "
                      "SOAP-ENC:arrayType=\"NS2:CepStruct[0]\" xmlns:NS2=\"urn:ActionWebService\"/></NS1:ConsultaCepResponse>"));
    // The fault comes with status 500, yet the call has to end with kind Fault and the service's
    // own text: the body must be read although the status is an error.
    responde(envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Hash de autenticação inválido"
                      "</faultstring></SOAP-ENV:Fault>"),
             500);
    const ws_cep::ITZVCep servico = ws_cep::GetITZVCep();
    // An array of size zero is a normal answer and gives an empty list without an exception. This
    // call has to come first, because it takes the first of the two queued replies.
    EXPECT_TRUE(servico.ConsultaCep(kHash, QStringLiteral("99999999"), kInfo).empty());
    try {
        servico.ConsultaCep(kHash, QStringLiteral("01310100"), kInfo);
        FAIL() << "no failure";
    } catch (const net::soap::SoapError& e) {
        EXPECT_EQ(e.kind(), net::soap::SoapError::Kind::Fault);
        EXPECT_EQ(e.faultString(), QStringLiteral("Hash de autenticação inválido"));
    }
}

TEST_F(WsCep, TheInterfaceDeclaresItsNineOperations) {
    QStringList nomes;
    for (const auto& op : ws_cep::ITZVCep::Operacoes()) nomes << op.name;
    // The whole list is compared, so order counts as well as names: the seven inherited operations
    // come before the two of the postal-code service.
    EXPECT_EQ(nomes, QStringList({"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest", "AS_GetProviderNames", "AS_GetParams",
                                  "AS_RowRequest", "AS_Execute", "ConsultaCep", "ConsultaEndereco"}));
    EXPECT_FALSE(ws_cep::ITZVCep::Operacao(QStringLiteral("AS_Execute")).hasResult);
    // Here the action is the bare text, without the quotation marks seen in the SOAPAction header
    // of the first test.
    EXPECT_EQ(net::soap::soapAction(ws_cep::ITZVCep::Servico(), ws_cep::ITZVCep::Operacao(QStringLiteral("AS_GetRecords"))),
              QStringLiteral("urn:U_TZV-ITZVCep#AS_GetRecords"));

    // An operation of the data-provider family goes out with its in and in-out
    // arguments only, and its out parameters come back by name.
    responde(envelope("<NS1:AS_GetRecordsResponse xmlns:NS1=\"urn:U_TZV-ITZVCep\"><return xsi:type=\"xsd:string\">dados"
                      "</return><Params xsi:type=\"xsd:string\"/><OwnerData xsi:type=\"xsd:int\">5</OwnerData>"
                      "<RecsOut xsi:type=\"xsd:int\">12</RecsOut></NS1:AS_GetRecordsResponse>"));
    using net::soap::Value;
    // Six values for an operation that also has RecsOut: an out parameter takes no place in the
    // argument list. The fourth value goes out as CommandText and the fifth, a nil, as Params,
    // which the search in the sent text confirms below.
    const net::soap::Reply r = ws_cep::GetITZVCep().Invoca(
        QStringLiteral("AS_GetRecords"),
        {Value::of(QStringLiteral("prov")), Value::of(QStringLiteral("-1")), Value::of(QStringLiteral("0")),
         Value::of(QStringLiteral("select 1")), Value::nilValue(), Value::nilValue()});
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.result->text, QStringLiteral("dados"));
    EXPECT_EQ(r.result->xsdType, QStringLiteral("string"));
    // Params, OwnerData and RecsOut come back in that order, apart from the return element, so
    // index 2 is RecsOut with the text 12. The count is asserted before the indexing.
    ASSERT_EQ(r.outParameters.size(), 3u);
    EXPECT_EQ(r.outParameters[2].first, QStringLiteral("RecsOut"));
    EXPECT_EQ(r.outParameters[2].second.text, QStringLiteral("12"));
    const std::string enviado = servidor.requests().back().body;
    EXPECT_NE(enviado.find("<CommandText xsi:type=\"xsd:string\">select 1</CommandText><Params xsi:nil=\"true\"/>"),
              std::string::npos);
    EXPECT_EQ(enviado.find("RecsOut"), std::string::npos);
}

TEST_F(WsCep, TheGetterTakesTheSettingsOrTheDescription) {
    EXPECT_EQ(ws_cep::GetITZVCep().Endpoint().url, servidor.url(kCaminho));
    // An address given by the caller is taken as it is, although the setting from SetUp is still
    // in place.
    EXPECT_EQ(ws_cep::GetITZVCep(false, QStringLiteral("http://outro:81/x")).Endpoint().url, "http://outro:81/x");

    // The address in this description differs from the one the setting leads to, so the last
    // comparison can succeed only if the getter fetched the description and used its port's
    // location.
    const std::string wsdl =
        "<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"ITZVCepservice\">"
        "<service name=\"ITZVCepservice\"><port name=\"ITZVCepPort\" binding=\"ITZVCepbinding\">"
        "<soap:address location=\"" + servidor.url("/WS/porta-da-descricao") + "\"/></port></service></definitions>";
    servidor.enqueueReply("/WS/ConsultaCepWS.dll/wsdl/ITZVCep", {200, wsdl, "text/xml", {}, std::chrono::milliseconds(0)});
    EXPECT_EQ(ws_cep::GetITZVCep(true).Endpoint().url, servidor.url("/WS/porta-da-descricao"));

    // A setting without a scheme is refused when the proxy is obtained, before any request.
    // TearDown removes the value, so it does not reach the next test.
    qputenv("ORBEX_CEP_URL", "cep.example");
    EXPECT_THROW(ws_cep::GetITZVCep(), std::runtime_error);
}

}  // namespace
