// The trip-monitoring service on the wire: the tables on the configured namespace field
// by field, the two requests compared (canonicalised) with golden files, their SOAPAction
// and content type as a fake service on 127.0.0.1 receives them, and the replies read
// back: accepted, refused, SOAP fault, HTTP 500 and the unreadable ones. The binding by
// address, by the service's description and by the configured host.

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/Soap.h"
#include "src/freight/U_IntegracaoMonitoramento.h"
#include "src/freight/WSIntegracaoRavex.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/XmlCanonico.h"

using net::soap::MemberDescriptor;
using net::soap::SoapError;
using net::soap::TypeDescriptor;
using net::soap::Value;
using testsupport::canonico;
using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;

namespace {

// Both the address and the XML namespace of the service. The same text is written out by hand in
// retorno, in the expected SOAPAction headers and in the reply without a result, so changing it
// here means changing it there too.
const QString kNs = QStringLiteral("http://127.0.0.1/sivirafull/Service.asmx");
// Contains characters that XML must escape, so a request matches its golden file only if the text
// is escaped on the way out. The failure tests also search for it in error texts.
const QString kSenha = QStringLiteral("S3nh@&<x>");

// ORBEX_SOURCE_DIR has to be a string literal at compile time, as it is joined to the folder name
// by the preprocessor. A file that cannot be opened does not stop the test here: its name comes
// back as the content, and the comparison in the caller has to show it.
QByteArray golden(const char* nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/freight/golden/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return "arquivo ausente: " + QByteArray(nome);
    return f.readAll();
}

// The one-argument form returns the tables for a namespace and the two-argument form used by
// ligado returns a binding. A reference is kept because the tests hold references into these
// tables and compare descriptor addresses.
const freight::ServicoRavex& servico() { return freight::ServicoMonitoramento(kNs); }

// Replaces the whole member with an assigned text and does not check it against the member's type.
// ValoresForaDoTipoNaoSaem relies on that: it can place "40000" in a short, and the refusal comes
// later, from the call.
void poe(Value& registro, const TypeDescriptor& tipo, const char* campo, const QString& texto) {
    freight::Campo(registro, tipo, QString::fromLatin1(campo)) = Value::of(texto);
}

// Fills several members by name. The order of the pairs is free, because the tables decide the
// order in the XML: the trip's dates are set after IdCliente below, yet they come before it in the
// copy. Values are read as UTF-8 since some carry accents; the names are plain ASCII.
void poe(Value& registro, const TypeDescriptor& tipo, std::initializer_list<std::pair<const char*, const char*>> campos) {
    for (const auto& [campo, texto] : campos) poe(registro, tipo, campo, QString::fromUtf8(texto));
}

// A trip of one delivery with one invoice of one item, as the client assigns it: some
// texts never assigned, nil numbers and date-times, the dates from local readings.
Value viagemCompleta() {
    // The records are built from the inside out, item, invoice, delivery, trip, because each one
    // is copied into its parent's list. A change made to item after it has been put in nota would
    // not reach the trip.
    const freight::ServicoRavex& s = servico();
    const QString inicio = net::soap::localDateTimeText(QDateTime(QDate(2026, 12, 19), QTime(8, 0)));
    Value item = net::soap::newValue(s.item);
    // Lote is a single space, which is an assigned text and not the same case as a member left
    // alone. FabricadoEm is never set, and the copy test expects it as an empty element.
    poe(item, s.item,
        {{"Sequencia", "1"}, {"Codigo", "1001"}, {"Descricao", "Picanha resfriada"}, {"Unidade", "KG"},
         {"Quantidade", "10"}, {"ValorUnitario", "100.004"}, {"PesoUnitario", "100"}, {"PesoTotalBruto", "104.5"},
         {"PesoTotalLiquido", "100"}, {"PesoLiquidoUnitario", "0"}, {"CubagemUnitaria", "0"}, {"Lote", " "},
         {"DiasValidade", "12"}});
    poe(item, s.item, "ValidoAte", net::soap::localDateTimeText(QDateTime(QDate(2027, 1, 10), QTime(0, 0))));

    Value nota = net::soap::newValue(s.notaFiscal);
    poe(nota, s.notaFiscal,
        {{"Sequencia", "1"}, {"Numero", "7001"}, {"Serie", "1"}, {"TipoOperacao", "E"}, {"Referencia", "Mercado Central"},
         {"Peso", "1234.5"}, {"PesoLiquido", "1200"}, {"Cubagem", "0"}, {"Valor", "1000.04"},
         {"Observacoes", "Entregar até 10h"}, {"CodigoVendedor", "12"}, {"CodigoPromotor", " "},
         {"NomeVendedor", "Ana Souza"}, {"DivisaoEmpresarial", "1"}});
    poe(nota, s.notaFiscal, "EstimativaInicio", inicio);
    poe(nota, s.notaFiscal, "EstimativaFim", inicio);
    // An explicit nil, as opposed to a member that is never assigned. NumeroPedido is nillable and
    // not optional in the tables.
    freight::Campo(nota, s.notaFiscal, QStringLiteral("NumeroPedido")) = Value::nilValue();
    // This list is filled in place inside the member that newValue made, so its specified flag has
    // to be set by hand on the next line. NotasFiscais and Entregas take the other way and replace
    // the member with a fresh Value.
    freight::Campo(nota, s.notaFiscal, QStringLiteral("Itens")).items = {item};
    freight::Campo(nota, s.notaFiscal, QStringLiteral("Itens")).specified = true;

    Value entrega = net::soap::newValue(s.entrega);
    poe(entrega, s.entrega,
        {{"Sequencia", "1"}, {"Codigo", "11222333000181"}, {"Referencia", "Mercado Central"}, {"Latitude", "-20.4697"},
         {"Longitude", "-54.6201"}, {"Peso", "1234.5"}, {"Cubagem", "0"}, {"Valor", "1000.0"},
         {"Endereco", "Rua 14 de Julho 100"}, {"Bairro", "Centro"}, {"Cidade", "Campo Grande"}});
    poe(entrega, s.entrega, "EstimativaInicio", inicio);
    poe(entrega, s.entrega, "EstimativaFim", inicio);
    Value notas;
    notas.items = {nota};
    freight::Campo(entrega, s.entrega, QStringLiteral("NotasFiscais")) = notas;

    Value viagem = net::soap::newValue(s.viagem);
    // Destino carries an ampersand and angle brackets to exercise escaping, and Motorista carries
    // accents to exercise the encoding. Valor is "25001.0" so that the copy test can see it
    // shortened to "25001".
    poe(viagem, s.viagem,
        {{"Identificador", "886601"}, {"IdCliente", "0"}, {"IdUnidade", "0"}, {"CNPJUnidade", "11222333000181"},
         {"IdCooperativa", "0"}, {"IdTransportadora", "886601"}, {"CodigoOrigem", "5002704"}, {"Origem", " "},
         {"CodigoDestino", "3"}, {"Destino", "Centro-Oeste & Sul <MS>"}, {"TemperaturaMinima", "-18"},
         {"TemperaturaMaxima", "0"}, {"Motorista", "João Gonçalves"}, {"Placa", "ABC1D23"}, {"Tipo", "REFRIGERADO"},
         {"Peso", "12345.5"}, {"Valor", "25001.0"}, {"Cubagem", "0"}, {"ViagemPrioritaria", "0"}});
    poe(viagem, s.viagem, "EstimativaInicio", inicio);
    // The 250 milliseconds are there on purpose: the XML copy must show 18:30:15 without them.
    poe(viagem, s.viagem, "EstimativaFim",
        net::soap::localDateTimeText(QDateTime(QDate(2026, 12, 20), QTime(18, 30, 15, 250))));
    freight::Campo(viagem, s.viagem, QStringLiteral("IdDavevadiva")) = Value::nilValue();
    Value entregas;
    entregas.items = {entrega};
    freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")) = entregas;
    return viagem;
}

// A shipping list whose deliveries statement found nothing: the list is still assigned.
Value viagemSemEntregas() {
    const freight::ServicoRavex& s = servico();
    // The two estimates are required date-times, so a trip without deliveries still needs a value
    // in them. The copy test expects this one back as 1899-12-30 00:00:00.
    const QString zero = net::soap::localDateTimeText(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    Value viagem = net::soap::newValue(s.viagem);
    poe(viagem, s.viagem, "Identificador", QStringLiteral("886602"));
    poe(viagem, s.viagem, "EstimativaInicio", zero);
    poe(viagem, s.viagem, "EstimativaFim", zero);
    // Without this line Entregas would stay an unassigned optional member, which is a different
    // case from a list that was assigned and is empty.
    freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")) = Value();
    return viagem;
}

// Wraps a body in a SOAP 1.1 envelope. The body goes in as it is, with no escaping, so callers
// pass well-formed XML; they may use the soap prefix declared here, as the fault case does.
ScriptedReply resposta(int status, const std::string& corpo) {
    ScriptedReply r;
    r.status = status;
    r.contentType = "text/xml; charset=utf-8";
    r.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
             corpo + "</soap:Body></soap:Envelope>";
    return r;
}

// For "CancelarViagem" and "<Id>1</Id>" the body is CancelarViagemResponse holding
// CancelarViagemResult holding Id. The default namespace on the outer element also covers the
// result and its fields, which is why the contents need no prefix.
ScriptedReply retorno(const std::string& operacao, const std::string& conteudo) {
    return resposta(200, "<" + operacao + "Response xmlns=\"http://127.0.0.1/sivirafull/Service.asmx\"><" + operacao +
                             "Result>" + conteudo + "</" + operacao + "Result></" + operacao + "Response>");
}

// The false means that the address is called directly, without reading a service description
// first. The fake's address has its own port, but the requests are still expected to carry kNs,
// without a port, in their SOAPAction.
freight::SiviraFullWebServiceSoapLigado ligado(const FakeHttpServer& fake, const std::string& caminho = "/sivirafull/Service.asmx") {
    return freight::ServicoMonitoramento(false, QString::fromStdString(fake.url(caminho)));
}

}  // namespace

// Every field of the four records and the reply, in order, with its type and kind
// (r required, o optional, n nillable); lists by their member type.
TEST(ServicoRavex, CamposNaOrdemETipoDeclarados) {
    // One record type and its expected members, written as "name type kind" and joined by "; ". A
    // change in the tables has to be repeated in this text, at the same position.
    struct Caso {
        const TypeDescriptor& tipo;
        const char* campos;
    };
    const freight::ServicoRavex& s = servico();
    const std::vector<Caso> casos = {
        {s.viagem,
         "Identificador string o; EstimativaInicio dateTime r; EstimativaFim dateTime r; IdCliente int n; "
         "IdDavevadiva int n; IdUnidade int n; CNPJUnidade string o; IdCooperativa int n; IdTransportadora int "
         "n; CodigoOrigem string o; Origem string o; CodigoDestino string o; Destino string o; "
         "TemperaturaMinima int n; TemperaturaMaxima int n; Produto string o; Observacoes string o; Motorista "
         "string o; Placa string o; FoneMotorista string o; Tipo string o; Peso decimal n; Valor decimal n; "
         "Cubagem decimal n; ViagemPrioritaria int r; Entregas list:Entrega o; NumeroOrdemCarregamento string "
         "o; QtdCaixas int r; PossuiOrdemEspecial boolean r; InicioCarregamento dateTime n; FimCarregamento "
         "dateTime n; InicioPreFrio dateTime n"},
        {s.entrega,
         "Sequencia short r; Codigo string o; Referencia string o; Latitude decimal n; Longitude decimal n; "
         "EstimativaInicio dateTime r; EstimativaFim dateTime r; Peso decimal n; Cubagem decimal n; Valor "
         "decimal n; Endereco string o; Bairro string o; Cidade string o; TipoCliente string o; NotasFiscais "
         "list:NotaFiscal o; QtdCaixas int r; TempoEntrega int n; IniRecebManha string o; FimRecebManha string "
         "o; IniRecebTarde string o; FimRecebTarde string o"},
        {s.notaFiscal,
         "Sequencia short r; Numero string o; Serie int n; TipoOperacao string o; Referencia string o; "
         "EstimativaInicio dateTime r; EstimativaFim dateTime r; Peso decimal n; PesoLiquido decimal n; "
         "Cubagem decimal n; Valor decimal n; Observacoes string o; CodigoVendedor string o; CodigoPromotor "
         "string o; CodigoSupervisor string o; CodigoGerente string o; IdVendedor string o; NomeVendedor "
         "string o; FoneVendedor string o; EmailVendedor string o; NomeSupervisor string o; FoneSupervisor "
         "string o; EmailSupervisor string o; IdPromotor string o; NomePromotor string o; FonePromotor string "
         "o; EmailPromotor string o; IdGerente string o; NomeGerente string o; FoneGerente string o; "
         "EmailGerente string o; Itens list:Item o; DivisaoEmpresarial int n; NumeroOrdem string o; QtdCaixas "
         "int r; OrdemEspecial boolean r; NumeroPedido int n"},
        {s.item,
         "Sequencia unsignedByte r; Codigo string o; Descricao string o; Unidade string o; Quantidade decimal "
         "r; ValorUnitario decimal r; PesoUnitario decimal r; PesoTotalBruto decimal r; PesoTotalLiquido "
         "decimal r; PesoLiquidoUnitario decimal r; CubagemUnitaria decimal r; Lote string o; ValidoAte "
         "dateTime n; FabricadoEm dateTime n; DiasValidade int r"},
        {s.retorno, "Id int r; Mensagem string o; Identificador string o"},
    };
    // Each table is turned into one string and compared as a whole, so a missing, extra, renamed
    // or moved member fails just as a wrong type does.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.name.toStdString());
        EXPECT_EQ(c.tipo.namespaceUri, kNs);
        QStringList campos;
        for (const MemberDescriptor& m : c.tipo.members) {
            QString tipo = m.xsdType;
            // Simple members have no type descriptor and are written with their xsdType. In these
            // records a descriptor means a list, and the assertions stop the test before a null or
            // unexpected descriptor is followed.
            if (m.type != nullptr) {
                // A list: a wrapper named after the field, its members named after their
                // type, all in the service's namespace.
                ASSERT_EQ(m.type->kind, TypeDescriptor::Kind::Array) << m.name.toStdString();
                ASSERT_NE(m.type->itemType, nullptr);
                EXPECT_EQ(m.type->itemName, m.type->itemType->name);
                EXPECT_EQ(m.type->itemType->namespaceUri, kNs);
                // The repeated elements sit inside the wrapper, as in Entregas holding Entrega, so
                // the field itself must not be marked as repeating.
                EXPECT_FALSE(m.unbounded);
                tipo = QStringLiteral("list:") + m.type->itemType->name;
            }
            EXPECT_FALSE(m.unqualified) << m.name.toStdString();
            // The letter chosen below looks at optional first, so a member that was both optional
            // and nillable would be written as "o" and its nillable side would go unseen. This
            // check rules that out.
            EXPECT_FALSE(m.optional && m.nillable) << m.name.toStdString();
            // IdCliente, an int that is nillable and not optional, becomes "IdCliente int n".
            campos << m.name + u' ' + tipo + u' ' + (m.optional ? u'o' : m.nillable ? u'n' : u'r');
        }
        EXPECT_EQ(campos.join(QStringLiteral("; ")).toStdString(), std::string(c.campos));
    }

    // The operations: their request elements in order, the action and the reply.
    struct Operacao {
        // Refers to a descriptor inside the tables, which stay alive for the whole loop.
        const net::soap::OperationDescriptor& op;
        const char* parametros;
    };
    for (const Operacao& o : {Operacao{s.importarViagem, "Login string; Senha string; Viagem Viagem"},
                              Operacao{s.cancelarViagem, "Login string; Senha string; IdViagem int; "
                                                         "Identificador string; Cnpj string; Anomalia string"}}) {
        SCOPED_TRACE(o.op.name.toStdString());
        QStringList parametros;
        // A parameter with a descriptor is shown by that type's name, hence "Viagem Viagem"; the
        // others show their XSD type, as in "IdViagem int".
        for (const auto& p : o.op.parameters) parametros << p.name + u' ' + (p.type ? p.type->name : p.xsdType);
        EXPECT_EQ(parametros.join(QStringLiteral("; ")).toStdString(), std::string(o.parametros));
        // The action is the namespace, a slash and the operation's name, with no quotes yet. The
        // quotes belong to the header and are checked in the next test.
        EXPECT_EQ(net::soap::soapAction(s.servico, o.op), kNs + u'/' + o.op.name);
        ASSERT_NE(o.op.resultType, nullptr);
        // Compares addresses, not contents: both operations must share the one reply descriptor,
        // since the tests read replies of either through s.retorno.
        EXPECT_EQ(o.op.resultType, &s.retorno);
    }
    EXPECT_EQ(s.servico.targetNamespace, kNs);
    EXPECT_EQ(s.servico.binding, net::soap::Binding::DocumentLiteral);
    EXPECT_EQ(s.servico.charset, net::soap::Charset::Utf8);
}

// The requests as the fake service receives them: POST to the configured address, the
// action in quotes, UTF-8 XML, and the envelope of the golden file element by element.
TEST(ServicoRavex, PedidosComoOServicoRecebe) {
    // One call and the golden file that its envelope must match. The call is stored as a function
    // so that each round can run it against its own fake service.
    struct Caso {
        const char* nome;
        const char* arquivo;
        const char* operacao;
        std::function<Value(const freight::SiviraFullWebServiceSoapLigado&)> chamada;
    };
    const std::vector<Caso> casos = {
        {"viagem completa", "ravex_importar_viagem.xml", "ImportarViagem",
         [](const auto& s) { return s.ImportarViagem(QStringLiteral("frigorifico"), kSenha, viagemCompleta()); }},
        {"viagem sem entregas", "ravex_viagem_sem_entregas.xml", "ImportarViagem",
         [](const auto& s) { return s.ImportarViagem(QStringLiteral("frigorifico"), kSenha, viagemSemEntregas()); }},
        {"cancelamento", "ravex_cancelar_viagem.xml", "CancelarViagem",
         [](const auto& s) {
             // The trip id goes in as a number, while the other arguments are texts.
             return s.CancelarViagem(QStringLiteral("frigorifico"), kSenha, 4711, QStringLiteral("886601"),
                                     QStringLiteral("11222333000181"), QStringLiteral("NF-CANC"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new fake for each case, so that the count of exactly one request below is not
        // disturbed by earlier cases.
        FakeHttpServer fake;
        // The call reads its reply before it returns, so the fake must answer with a readable one
        // for the right operation; otherwise the call would throw before the request could be
        // examined.
        fake.setDefaultReply(retorno(c.operacao, "<Id>1</Id>"));
        c.chamada(ligado(fake));
        // A fatal check, because the next line takes the first request.
        ASSERT_EQ(fake.requests().size(), 1u);
        const auto pedido = fake.requests()[0];
        EXPECT_EQ(pedido.method, "POST");
        EXPECT_EQ(pedido.path, "/sivirafull/Service.asmx");
        EXPECT_EQ(pedido.header("SOAPAction"), "\"http://127.0.0.1/sivirafull/Service.asmx/" + std::string(c.operacao) + '"');
        EXPECT_EQ(pedido.header("Content-Type"), "text/xml; charset=UTF-8");
        // The declaration is checked on the raw bytes; the envelope is then compared after both
        // sides have gone through canonico.
        const QByteArray corpo = QByteArray::fromStdString(pedido.body);
        EXPECT_TRUE(corpo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << pedido.body.substr(0, 60);
        EXPECT_EQ(canonico(corpo), canonico(golden(c.arquivo)));
    }
}

// What the client may not send: a short or a byte out of range, a decimal with a comma
// or an exponent, a date-time without its date separator; nothing reaches the service.
TEST(ServicoRavex, ValoresForaDoTipoNaoSaem) {
    // A field of the delivery and a text that its type must reject. For Sequencia, a short, the
    // largest value is 32767, so 40000 cannot be sent.
    struct Caso {
        const char* campo;
        const char* texto;
    };
    const freight::ServicoRavex& s = servico();
    // One fake serves all five attempts and is given no reply, since no request should arrive. The
    // final check on its empty list covers them together.
    FakeHttpServer fake;
    for (const Caso& c : std::vector<Caso>{{"Sequencia", "40000"},
                                           {"Peso", "1234,5"},
                                           {"Peso", "1.2e3"},
                                           {"EstimativaInicio", "2026-12-19 08:00:00.000Z"}}) {
        SCOPED_TRACE(std::string(c.campo) + " = " + c.texto);
        // The trip is built again in each round so that it holds a single bad value and the
        // exception can come from no other field.
        Value viagem = viagemCompleta();
        // A reference into the trip itself: a copy of the delivery would take the bad value and
        // leave the trip valid. The item exists because viagemCompleta puts one delivery in the
        // list.
        Value& entrega = freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")).items[0];
        poe(entrega, s.entrega, c.campo, QString::fromLatin1(c.texto));
        // Bad values from the caller raise std::invalid_argument, whereas failures in talking to
        // the service are caught as SoapError in the tests below.
        EXPECT_THROW(ligado(fake).ImportarViagem(QStringLiteral("frigorifico"), kSenha, viagem), std::invalid_argument);
    }
    Value viagem = viagemCompleta();
    // Goes down trip, delivery and invoice to the item, showing that the check reaches the
    // innermost record as well.
    Value& nota = freight::Campo(freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")).items[0], s.entrega,
                                 QStringLiteral("NotasFiscais"))
                      .items[0];
    // An unsignedByte ends at 255, so 256 is the first value that does not fit.
    poe(freight::Campo(nota, s.notaFiscal, QStringLiteral("Itens")).items[0], s.item, "Sequencia", QStringLiteral("256"));
    EXPECT_THROW(ligado(fake).ImportarViagem(QStringLiteral("frigorifico"), kSenha, viagem), std::invalid_argument);
    EXPECT_TRUE(fake.requests().empty());
}

// The replies read back: the result element's `Retorno` with its id and message, an
// absent optional field unassigned; a fault, an HTTP error and an unreadable reply as
// failures with their texts.
TEST(ServicoRavex, RespostasLidas) {
    // A scripted reply and its expected outcome. With an id the call must succeed and mensagem is
    // compared whole; with a null id it must throw, mensagem is a part of the failure's text and
    // falha is its kind.
    struct Caso {
        const char* nome;
        ScriptedReply resposta;
        const char* id;          // nullptr: the call fails
        const char* mensagem;    // or the failure's text contains this
        SoapError::Kind falha = SoapError::Kind::Fault;
    };
    // A refusal is an ordinary reply with Id 0 and does not throw. Two cases answer with HTTP 500
    // and differ by body: a SOAP fault gives Kind::Fault with the service's own text, and an HTML
    // page gives Kind::Http.
    const std::vector<Caso> casos = {
        {"aceita", retorno("ImportarViagem", "<Id>4711</Id><Mensagem>Viagem importada</Mensagem>"
                                             "<Identificador>886601</Identificador>"),
         "4711", "Viagem importada"},
        {"recusada", retorno("ImportarViagem", "<Id>0</Id><Mensagem>Placa não cadastrada</Mensagem>"), "0",
         "Placa não cadastrada"},
        {"falha SOAP com HTTP 500",
         resposta(500, "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Servidor indisponível"
                       "</faultstring></soap:Fault>"),
         nullptr, "Servidor indisponível", SoapError::Kind::Fault},
        {"HTTP 500 sem envelope", [] {
             // Filled in by hand because resposta would wrap the page in an envelope, and this
             // case needs a body without one.
             ScriptedReply r;
             r.status = 500;
             r.contentType = "text/html";
             r.body = "<html><body>Runtime Error</body></html>";
             return r;
         }(),
         nullptr, "O serviço respondeu com o erro HTTP 500.", SoapError::Kind::Http},
        {"id que não é número", retorno("ImportarViagem", "<Id>quatro</Id>"), nullptr, "não é int",
         SoapError::Kind::Unreadable},
        {"sem o retorno", resposta(200, "<ImportarViagemResponse xmlns=\"http://127.0.0.1/sivirafull/Service.asmx\"/>"),
         nullptr, "não devolveu o retorno de ImportarViagem", SoapError::Kind::Unreadable},
    };
    const freight::ServicoRavex& s = servico();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FakeHttpServer fake;
        fake.setDefaultReply(c.resposta);
        if (c.id != nullptr) {
            const Value r = ligado(fake).ImportarViagem(QStringLiteral("frigorifico"), kSenha, viagemSemEntregas());
            EXPECT_EQ(freight::Campo(r, s.retorno, QStringLiteral("Id")).text, QLatin1String(c.id));
            EXPECT_EQ(freight::Campo(r, s.retorno, QStringLiteral("Mensagem")).text, QString::fromUtf8(c.mensagem));
            // Of the successful replies, just the one named "aceita" carries Identificador; in the
            // other the member must be left unassigned. The test goes by the case's name, so
            // renaming the case means changing this line.
            EXPECT_EQ(freight::Campo(r, s.retorno, QStringLiteral("Identificador")).specified,
                      std::string(c.nome) == "aceita");
            continue;
        }
        try {
            ligado(fake).ImportarViagem(QStringLiteral("frigorifico"), kSenha, viagemSemEntregas());
            // Reached only when the call returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "a chamada não falhou";
        } catch (const SoapError& e) {
            EXPECT_EQ(e.kind(), c.falha);
            // Looks for a part of the text, so wording around the expected words may change
            // without failing the test.
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.mensagem))) << e.what();
            // The password never reaches a failure's text.
            EXPECT_FALSE(e.text().contains(kSenha)) << e.what();
        }
    }
    // No service at the address: a transport failure.
    std::string url;
    {
        // Lives just long enough to give an address. It is destroyed at the end of this block,
        // before the call, so nothing of this test listens on that port any more.
        FakeHttpServer fechado;
        url = fechado.url("/sivirafull/Service.asmx");
    }
    try {
        // Uses the cancellation, so that the failure path is also run for the second operation.
        freight::ServicoMonitoramento(false, QString::fromStdString(url))
            .CancelarViagem(QStringLiteral("frigorifico"), kSenha, 1, QStringLiteral("1"), QString(), QString());
        ADD_FAILURE() << "a chamada não falhou";
    } catch (const SoapError& e) {
        EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
    }
}

// The binding: by the service's description, the address of its port
// "SiviraFullWebServiceSoap12"; without an address, the service's own (the configured
// host); without either, a clear refusal and nothing sent.
TEST(ServicoRavex, LigacaoPorEnderecoDescricaoOuServicoProprio) {
    // Plays two parts: it serves the description at the configured path and answers the SOAP call
    // at the path of the chosen port.
    FakeHttpServer fake;
    ScriptedReply wsdl;
    wsdl.contentType = "text/xml; charset=utf-8";
    // The description lists two ports. The first one leads to /errado.asmx, which has no scripted
    // reply, so taking the first port instead of the one looked up by name shows in the endpoint
    // check.
    wsdl.body = "<?xml version=\"1.0\"?><wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\""
                " xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\">"
                "<wsdl:service name=\"SiviraFullWebService\">"
                "<wsdl:port name=\"SiviraFullWebServiceSoap\"><soap:address location=\"" + fake.url("/errado.asmx") +
                "\"/></wsdl:port>"
                "<wsdl:port name=\"SiviraFullWebServiceSoap12\"><soap12:address location=\"" + fake.url("/porta12.asmx") +
                "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
    fake.setDefaultReply("/sivirafull/Service.asmx", wsdl);
    fake.setDefaultReply("/porta12.asmx", retorno("CancelarViagem", "<Id>4711</Id>"));
    // The description is fetched while binding, not at the first call: the endpoint is already the
    // port's address before any operation runs.
    const auto porDescricao =
        freight::ServicoMonitoramento(true, QString::fromStdString(fake.url("/sivirafull/Service.asmx")));
    EXPECT_EQ(porDescricao.endpoint.url, fake.url("/porta12.asmx"));
    porDescricao.CancelarViagem(QStringLiteral("frigorifico"), kSenha, 4711, QStringLiteral("886601"), QString(), QString());
    // One GET for the description and one POST for the cancellation, in that order. The later
    // checks index both, hence the fatal assertion.
    ASSERT_EQ(fake.requests().size(), 2u);
    EXPECT_EQ(fake.requests()[0].method, "GET");
    EXPECT_EQ(fake.requests()[0].target, "/sivirafull/Service.asmx?WSDL");
    EXPECT_EQ(fake.requests()[1].path, "/porta12.asmx");
    // The namespace stays the configured address's.
    EXPECT_EQ(fake.requests()[1].header("SOAPAction"), "\"http://127.0.0.1/sivirafull/Service.asmx/CancelarViagem\"");

    // The variable belongs to the whole process, so its value is kept here and put back at the
    // end; otherwise later tests would bind to this fake's host.
    const QByteArray host = qgetenv("ORBEX_MONITORAMENTO_HOST");
    // Holds a host and port alone. The scheme and the service path are added by the binding, as
    // the expected endpoint shows.
    qputenv("ORBEX_MONITORAMENTO_HOST", QByteArray::fromStdString(fake.host() + ':' + std::to_string(fake.port())));
    const auto proprio = freight::ServicoMonitoramento(false, QString());
    EXPECT_EQ(proprio.endpoint.url, fake.url("/sivirafull/Service.asmx"));
    // With the service's own address the namespace follows the configured host, port included, so
    // here it is equal to the endpoint and differs from kNs.
    EXPECT_EQ(proprio.tabelas->servico.targetNamespace, QString::fromStdString(fake.url("/sivirafull/Service.asmx")));
    // An empty host counts as not configured. The address given next is two spaces, which counts
    // as no address, so the binding has nothing to fall back on.
    qputenv("ORBEX_MONITORAMENTO_HOST", "");
    try {
        freight::ServicoMonitoramento(false, QStringLiteral("  "));
        ADD_FAILURE() << "ligou sem endereço";
    } catch (const SoapError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("O endereço do serviço de monitoramento não está configurado."));
    }
    // qgetenv gives an empty result both for a missing variable and for an empty one; both are
    // restored as missing.
    if (host.isEmpty()) qunsetenv("ORBEX_MONITORAMENTO_HOST");
    else qputenv("ORBEX_MONITORAMENTO_HOST", host);
    // Still the two requests from the first part: binding to the own host asks for no description,
    // and the refused binding sends nothing.
    EXPECT_EQ(fake.requests().size(), 2u);
}

// The XML copy of a trip as the list keeps it: every member of every record in order,
// texts escaped as the XML writer escapes them, booleans as "True"/"False", date-times
// as the database read them, decimals in their shortest text, nil and unassigned
// members and empty lists as one empty element; a reply under its operation's name.
TEST(ServicoRavex, ACopyKeepsEveryMemberInItsOwnForm) {
    const freight::ServicoRavex& s = servico();
    Value viagem = viagemCompleta();
    // A line break, quotes, a tab, an ampersand and a bracket in one text. The copy must keep the
    // break and the tab as they are and escape the rest, quotes included.
    poe(viagem, s.viagem, "Observacoes", QStringLiteral("linha 1\n\"refrigerada\"\t& > 0"));
    poe(viagem, s.viagem, "PossuiOrdemEspecial", QStringLiteral("true"));
    // The flag tells a request (true) from a reply (false, at the end of this test). The function
    // gets the login but no password, and the copy is expected to hold an empty Senha element.
    const QString copia = freight::GeraXMLViagem(viagem, s.viagem, QStringLiteral("frigo&rifico"),
                                                 freight::TServico::ImportarViagem, true, kNs);
    // The copy's own envelope, not the one on the wire: its namespaces have no scheme and Body has
    // no prefix. The text is compared literally, so it must not be tidied.
    const QString cabeca = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope"
                                          " xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\""
                                          " xmlns:xsd=\"www.w3.org/2001/XMLSchema\""
                                          " xmlns:xsi=\"www.w3.org/2001/XMLSchema-instance\"><Body>");
    EXPECT_TRUE(copia.startsWith(cabeca + QStringLiteral("<ImportarViagem xmlns=\"") + kNs +
                                 QStringLiteral("\"><Login>frigo&amp;rifico</Login><Senha/><Viagem><Identificador>886601"
                                                "</Identificador><EstimativaInicio>2026-12-19 08:00:00</EstimativaInicio>"
                                                "<EstimativaFim>2026-12-20 18:30:15</EstimativaFim><IdCliente>0</IdCliente>"
                                                "<IdDavevadiva/><IdUnidade>0</IdUnidade>")))
        << copia.left(600).toStdString();
    EXPECT_TRUE(copia.endsWith(QStringLiteral("</Viagem></ImportarViagem></Body></soap:Envelope>")));
    // Fragments spread over the trip. "25001.0" comes out as 25001 and "1000.0" as 1000, while
    // 100.004 keeps its decimals. OrdemEspecial was never assigned, yet as a required boolean it
    // is written False, unlike the unassigned optional text NumeroOrdemCarregamento, which is an
    // empty element.
    for (const QString& trecho : {
             QStringLiteral("<Destino>Centro-Oeste &amp; Sul &lt;MS&gt;</Destino>"),
             QStringLiteral("<Motorista>João Gonçalves</Motorista>"),
             QStringLiteral("<Observacoes>linha 1\n&quot;refrigerada&quot;\t&amp; &gt; 0</Observacoes>"),
             QStringLiteral("<Valor>25001</Valor><Cubagem>0</Cubagem><ViagemPrioritaria>0</ViagemPrioritaria><Entregas>"
                            "<Entrega><Sequencia>1</Sequencia>"),
             QStringLiteral("<Latitude>-20.4697</Latitude>"),
             QStringLiteral("<Valor>1000</Valor><Endereco>Rua 14 de Julho 100</Endereco>"),
             QStringLiteral("<Itens><Item><Sequencia>1</Sequencia><Codigo>1001</Codigo>"),
             QStringLiteral("<ValorUnitario>100.004</ValorUnitario>"),
             QStringLiteral("<ValidoAte>2027-01-10 00:00:00</ValidoAte><FabricadoEm/><DiasValidade>12</DiasValidade></Item>"
                            "</Itens>"),
             QStringLiteral("<NumeroPedido/></NotaFiscal></NotasFiscais>"),
             QStringLiteral("<PossuiOrdemEspecial>True</PossuiOrdemEspecial>"),
             QStringLiteral("<OrdemEspecial>False</OrdemEspecial>"),
             QStringLiteral("<NumeroOrdemCarregamento/>"),
         })
        EXPECT_TRUE(copia.contains(trecho)) << trecho.toStdString();

    // No deliveries: the list is one empty element.
    const QString semEntregas = freight::GeraXMLViagem(viagemSemEntregas(), s.viagem, QStringLiteral("frigorifico"),
                                                       freight::TServico::ImportarViagem, true, kNs);
    // ViagemPrioritaria was not set in this trip: a required int starts at 0 and is written as
    // such.
    EXPECT_TRUE(semEntregas.contains(QStringLiteral("<ViagemPrioritaria>0</ViagemPrioritaria><Entregas/>")));
    EXPECT_TRUE(semEntregas.contains(QStringLiteral("<EstimativaInicio>1899-12-30 00:00:00</EstimativaInicio>")));

    Value r = net::soap::newValue(s.retorno);
    poe(r, s.retorno, {{"Id", "7"}, {"Mensagem", "Viagem <cancelada> & registrada"}});
    // A reply is compared whole. The operation's response name appears twice, nested, where the
    // wire format has a Result element inside. The login passed in is not written, and the
    // unassigned Identificador is an empty element.
    EXPECT_EQ(freight::GeraXMLViagem(r, s.retorno, QStringLiteral("frigorifico"), freight::TServico::CancelarViagem, false, kNs),
              cabeca + QStringLiteral("<CancelarViagemResponse xmlns=\"") + kNs +
                  QStringLiteral("\"><CancelarViagemResponse><Id>7</Id><Mensagem>Viagem &lt;cancelada&gt; &amp; registrada"
                                 "</Mensagem><Identificador/></CancelarViagemResponse></CancelarViagemResponse></Body>"
                                 "</soap:Envelope>"));
}
