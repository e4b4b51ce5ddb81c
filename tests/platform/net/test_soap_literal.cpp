// Document/literal values driven by their descriptors: optional members left out until
// specified, required ones always written (nil where a record, decimal or dateTime
// holds nothing), wrapped and inline lists, unqualified members, enumerations, exact
// decimals, dateTimes with and without offset, anyType with its type, bytes as base64;
// operation requests against golden files (nil and non-nillable parameters, lists of
// ints in their own namespace, no parameters); replies read back equal, a missing or
// nil result no result, values outside their type unreadable.

#include "platform/net/Soap.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using net::soap::Charset;
using net::soap::MemberDescriptor;
using net::soap::ParameterDescriptor;
using net::soap::SoapError;
using net::soap::TypeDescriptor;
using net::soap::Value;
using net::soap::XmlElement;

namespace {

// Four distinct namespaces feed the assertions below: the service's own for operation and
// parameter elements, one for record members, one as the enumeration type's, one for serialized
// arrays. Because they differ, a namespace check shows which rule placed an element. They stand
// before the descriptors that copy them, since initialization here runs in order of definition.
const QString kSvc = QStringLiteral("http://servico.teste/");
const QString kCarga = QStringLiteral("http://contratos.teste/2004/07/WebService.Carga");
const QString kEnum = QStringLiteral("http://contratos.teste/2004/07/Dominio.Enumeradores");
const QString kArrays = QStringLiteral("http://contratos.teste/2003/10/Serialization/Arrays");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kEnv = QString::fromLatin1(net::soap::kEnvelopeNamespace);

// Sets both flags, so a member built here can be left out while unspecified and can also be nil. A
// simple member names its XSD type and passes no descriptor; a structured one passes an empty type
// name and a pointer. The pointed-to descriptor is not owned and must outlive the member, which
// the namespace-scope constants do.
MemberDescriptor opcional(const char* name, const char* xsd, const TypeDescriptor* type = nullptr) {
    MemberDescriptor m{QString::fromLatin1(name), QString::fromLatin1(xsd), type};
    m.optional = true;
    m.nillable = true;
    return m;
}

// The order of the values matters: a new value of this type starts at the first one, "Definitiva",
// and so does an absent member in a reply.
const TypeDescriptor kForma{TypeDescriptor::Kind::Enumeration, kEnum, QStringLiteral("FormaAverbacaoCTE"), {}, {}, nullptr, {},
                            {QStringLiteral("Definitiva"), QStringLiteral("Provisoria")}};
// Serves twice in kPedido, as the single record "Principal" and as the item type of "Documentos",
// so the same two fields are exercised alone and inside a list.
const TypeDescriptor kDocumento{TypeDescriptor::Kind::Record, kCarga, QStringLiteral("Documento"),
                                {opcional("Numero", "string"), opcional("Valor", "decimal")}};
// A list of records: its items point to a descriptor and have no simple type. kArrayOfstring below
// is the reverse, with a simple item type and a null descriptor. The last name in both is the
// element name given to an item.
const TypeDescriptor kArrayOfDocumento{TypeDescriptor::Kind::Array, kCarga, QStringLiteral("ArrayOfDocumento"), {}, {},
                                       &kDocumento, QStringLiteral("Documento")};
const TypeDescriptor kArrayOfstring{TypeDescriptor::Kind::Array, kArrays, QStringLiteral("ArrayOfstring"), {},
                                    QStringLiteral("string"), nullptr, QStringLiteral("string")};

// Turns a list member into repeated elements without a wrapper: two items of "linhas" are written
// as two "linhas" elements directly inside the record. Takes and returns the member by value, so
// it can be wrapped around opcional().
MemberDescriptor inline_(MemberDescriptor m) {
    m.unbounded = true;
    return m;
}
// Makes the member's element carry no namespace at all, whereas its siblings are in the record's
// namespace.
MemberDescriptor semNamespace(MemberDescriptor m) {
    m.unqualified = true;
    return m;
}

// One member of every kind, optional, in schema order (not alphabetical), then two required.
const TypeDescriptor kPedido{TypeDescriptor::Kind::Record,
                             kCarga,
                             QStringLiteral("Pedido"),
                             {opcional("Numero", "string"), opcional("Quantidade", "int"), opcional("Peso", "long"),
                              opcional("Fator", "double"), opcional("Ativo", "boolean"), opcional("Forma", "", &kForma),
                              opcional("Valor", "decimal"), opcional("Data", "dateTime"), opcional("Extra", "anyType"),
                              opcional("Anexo", "base64Binary"), opcional("Principal", "", &kDocumento),
                              opcional("Documentos", "", &kArrayOfDocumento), opcional("Observacoes", "", &kArrayOfstring),
                              inline_(opcional("linhas", "", &kArrayOfstring)), semNamespace(opcional("codigo", "string")),
                              {QStringLiteral("Obrigatorio"), QStringLiteral("string")},
                              {QStringLiteral("Limite"), QStringLiteral("decimal")}}};

// Fields match kDocumento's members by position, number first and amount second, and both are
// replaced here. Changing that descriptor's members means changing this list too.
Value doc(const char* numero, const char* valor) {
    Value d = net::soap::newValue(kDocumento);
    d.fields = {Value::of(QString::fromUtf8(numero)), Value::of(QString::fromLatin1(valor))};
    return d;
}

// Builds a record in which all 17 members count as specified, including those whose text is empty,
// "0" or "false". It is both the request to write and the expected value after reading back.
Value pedidoCompleto() {
    Value p;
    // An anyType member has no fixed type, so the value must bring its own; it reaches the request
    // as the type attribute "xsd:int".
    Value extra = Value::of(QStringLiteral("12"));
    extra.xsdType = QStringLiteral("int");
    Value documentos;
    documentos.items = {doc("1", "10.50"), doc("2", "0.01")};
    // The non-ASCII first item checks the encoding, and the empty second item must still be
    // written, so that the list reads back with two items instead of one.
    Value observacoes;
    observacoes.items = {Value::of(QStringLiteral("ação")), Value::of(QString())};
    Value linhas;
    linhas.items = {Value::of(QStringLiteral("a")), Value::of(QStringLiteral("b"))};
    // Positional, one value per member of kPedido: index 5 is Forma, 6 Valor, 9 Anexo, 15
    // Obrigatorio, 16 Limite, and the tests use these indices. 9000000000 does not fit 32 bits,
    // and the 29-digit decimal would lose digits in a double. The byte array is given its length
    // of 5 because its leading zero byte would otherwise end the literal; its other bytes include
    // characters that XML must escape.
    p.fields = {Value::of(QStringLiteral("P-1")),  Value::of(QStringLiteral("0")),
                Value::of(QStringLiteral("9000000000")), Value::of(QStringLiteral("1.5")),
                Value::of(QStringLiteral("false")),
                Value::of(QStringLiteral("Provisoria")), Value::of(QStringLiteral("12345678901234567890.123456789")),
                Value::of(QStringLiteral("2026-12-19T10:20:30.5-03:00")), extra,
                Value::ofBytes(QByteArray("\x00\xff<&>", 5)), doc("9", "1"), documentos, observacoes, linhas,
                Value::of(QString()), Value::of(QStringLiteral("sim")), Value::of(QStringLiteral("-0.10"))};
    return p;
}

// The second field is a template for the action: the operation's name replaces %operationName%,
// giving for AverbarCarga the service namespace followed by "ICargas/AverbarCarga".
net::soap::ServiceDescriptor servico() {
    return {kSvc, kSvc + QStringLiteral("ICargas/%operationName%"), Charset::Utf8, true};
}

// Parameter and result share the type kPedido, which lets one record go out as a request and come
// back as a reply. The descriptor keeps kPedido's address, not a copy.
net::soap::OperationDescriptor gravaPedido() {
    net::soap::OperationDescriptor op;
    op.name = QStringLiteral("GravaPedido");
    op.parameters = {{QStringLiteral("pedido"), {}, &kPedido}};
    op.resultName = QStringLiteral("GravaPedidoResult");
    op.resultType = &kPedido;
    return op;
}

QString texto(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

// Returns the operation's element, the first child of Body. The reference points into the
// envelope, so callers that pass a freshly parsed temporary must copy the result in the same
// statement, as the tests do; a reference kept longer would dangle. The checks are EXPECT because
// gtest's ASSERT macros need a function returning void.
const XmlElement& corpo(const XmlElement& envelope) {
    const XmlElement* body = envelope.child(QStringLiteral("Body"));
    EXPECT_NE(body, nullptr);
    EXPECT_FALSE(body->children.empty());
    return body->children.front();
}

// Names without prefixes, in document order and with repeats kept, so one comparison covers
// presence, order and the number of inline list items.
std::vector<QString> nomes(const XmlElement& e) {
    std::vector<QString> out;
    for (const XmlElement& c : e.children) out.push_back(c.name);
    return out;
}

// The response element declares the service namespace as the default, so an unprefixed result
// element in the interior belongs to it. Record members lie in another namespace and need a prefix
// that the interior declares itself. The interior is inserted as it stands and must already be
// well-formed XML; an empty one gives a response without a result.
net::HttpResponse resposta(const QString& operacao, const QString& interior) {
    net::HttpResponse r;
    r.status = 200;
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    r.body = ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + operacao +
              "Response xmlns=\"" + kSvc + "\">" + interior + "</" + operacao + "Response></s:Body></s:Envelope>")
                 .toStdString();
    return r;
}

// Walks both trees in step, with a as the expected side. The path grows with the recursion and
// nested traces print it: "Pedido/11[1]/1" is the amount of the second document in the list. The
// sizes are asserted before the loops because b is indexed by a's counts.
void comparaValores(const Value& a, const Value& b, const QString& onde) {
    SCOPED_TRACE(onde.toStdString());
    EXPECT_EQ(a.nil, b.nil);
    EXPECT_EQ(a.specified, b.specified);
    EXPECT_EQ(a.text, b.text);
    // Compared just where the expected value names a type, as the anyType member does; a type the
    // reader fills in for another member is no difference.
    if (!a.xsdType.isEmpty()) {
        EXPECT_EQ(a.xsdType, b.xsdType);
    }
    ASSERT_EQ(a.fields.size(), b.fields.size());
    ASSERT_EQ(a.items.size(), b.items.size());
    for (std::size_t i = 0; i < a.fields.size(); ++i) comparaValores(a.fields[i], b.fields[i], onde + u'/' + QString::number(i));
    for (std::size_t i = 0; i < a.items.size(); ++i) comparaValores(a.items[i], b.items[i], onde + u'[' + QString::number(i) + u']');
}

// ORBEX_SOURCE_DIR must be a string literal, as it is joined to the path at compile time. The file
// is opened without text translation, so the comparison sees its exact bytes. At most one final
// newline is dropped; a second would count as content.
QByteArray golden(const char* name) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/platform/net/golden/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    QByteArray bytes = f.readAll();
    if (bytes.endsWith('\n')) bytes.chop(1);  // the file's own last line end
    return bytes;
}

}  // namespace

// The 15 optional members of a new record start unspecified and leave no element, so the two
// required ones become the first and second children. They also show the two ways of being empty:
// a string is written as an empty element, a decimal, which has no empty text, as nil.
TEST(SoapLiteral, ANewRecordWritesOnlyItsRequiredMembers) {
    const Value novo = net::soap::newValue(kPedido);
    const XmlElement e = corpo(net::soap::parseDocument(net::soap::writeRequest(servico(), gravaPedido(), {novo})));
    ASSERT_EQ(e.children.size(), 1u);
    const XmlElement& pedido = e.children.front();
    EXPECT_EQ(nomes(pedido), (std::vector<QString>{QStringLiteral("Obrigatorio"), QStringLiteral("Limite")}));
    EXPECT_EQ(pedido.children[0].namespaceUri, kCarga);
    EXPECT_FALSE(pedido.children[0].isNil());  // an empty text, written
    EXPECT_TRUE(pedido.children[0].text.isEmpty());
    EXPECT_TRUE(pedido.children[1].isNil());   // a decimal holding nothing
    EXPECT_EQ(net::soap::newValue(kForma).text, QStringLiteral("Definitiva"));
}

// Works in two halves: the request is parsed and checked as XML, then its text is renamed into a
// reply and read with the same descriptors. The first half catches a mistake that writer and
// reader share, which a round trip alone would hide.
TEST(SoapLiteral, EveryMemberSetIsWrittenInOrderAndReadsBackEqual) {
    const Value p = pedidoCompleto();
    const QByteArray request = net::soap::writeRequest(servico(), gravaPedido(), {p});
    const XmlElement e = corpo(net::soap::parseDocument(request));
    EXPECT_EQ(e.namespaceUri, kSvc);
    EXPECT_EQ(e.name, QStringLiteral("GravaPedido"));
    const XmlElement& pedido = e.children.at(0);
    EXPECT_EQ(pedido.namespaceUri, kSvc);  // a parameter, qualified by the service
    EXPECT_EQ(nomes(pedido),
              (std::vector<QString>{"Numero", "Quantidade", "Peso", "Fator", "Ativo", "Forma", "Valor", "Data", "Extra", "Anexo",
                                    "Principal", "Documentos", "Observacoes", "linhas", "linhas", "codigo", "Obrigatorio",
                                    "Limite"}));
    for (const XmlElement& c : pedido.children)
        EXPECT_EQ(c.namespaceUri, c.name == QLatin1String("codigo") ? QString() : kCarga) << c.name.toStdString();
    // Copies the first child with that name, so the result may outlive the call. For the repeated
    // "linhas" it would give just the first item. The name must exist, since the lookup is
    // dereferenced at once.
    const auto membro = [&](const char* name) { return *pedido.child(QString::fromLatin1(name)); };
    EXPECT_EQ(membro("Quantidade").text, QStringLiteral("0"));  // specified zero and false are written
    EXPECT_EQ(membro("Ativo").text, QStringLiteral("false"));
    EXPECT_EQ(membro("Forma").text, QStringLiteral("Provisoria"));
    EXPECT_EQ(membro("Valor").text, QStringLiteral("12345678901234567890.123456789"));  // exact, not through a double
    EXPECT_EQ(membro("Extra").attribute(QStringLiteral("type"), kXsi), QStringLiteral("xsd:int"));
    EXPECT_EQ(membro("Anexo").text, QStringLiteral("AP88Jj4="));
    // Wrapped lists: the wrapper and its items in the declaring record's namespace, a
    // record item's members in its own.
    const XmlElement documentos = membro("Documentos");
    ASSERT_EQ(documentos.children.size(), 2u);
    EXPECT_EQ(documentos.children[1].name, QStringLiteral("Documento"));
    EXPECT_EQ(documentos.children[1].namespaceUri, kCarga);
    EXPECT_EQ(documentos.children[1].childText(QStringLiteral("Valor")), QStringLiteral("0.01"));
    // The list type itself is declared in the arrays namespace, yet its items are expected in the
    // record's. The list parameter in the golden file test differs, because it sets an item
    // namespace.
    const XmlElement observacoes = membro("Observacoes");
    EXPECT_EQ(nomes(observacoes), (std::vector<QString>{"string", "string"}));
    EXPECT_EQ(observacoes.children[0].namespaceUri, kCarga);
    EXPECT_EQ(observacoes.children[0].text, QStringLiteral("ação"));

    // The reply carries the request's record back as its result, prefixes and all.
    net::HttpResponse r;
    r.status = 200;
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    // Each pattern includes the prefix's colon and the character after the name, so longer names
    // and text are left alone. The operation's name is followed by a space where its tag carries
    // attributes and by ">" where it does not, hence two replacements; one pattern serves both
    // tags of the parameter. Were a name missed, the reader would not find the result it looks
    // for.
    r.body = texto(request)
                 .replace(QStringLiteral(":GravaPedido "), QStringLiteral(":GravaPedidoResponse "))
                 .replace(QStringLiteral(":GravaPedido>"), QStringLiteral(":GravaPedidoResponse>"))
                 .replace(QStringLiteral(":pedido>"), QStringLiteral(":GravaPedidoResult>"))
                 .toStdString();
    const net::soap::Reply reply = net::soap::readReply(servico(), gravaPedido(), r);
    ASSERT_TRUE(reply.result);
    comparaValores(p, *reply.result, QStringLiteral("Pedido"));
    // The comparison above covers the base64 text; this checks that decoding gives back all five
    // bytes, the leading zero included.
    EXPECT_EQ(reply.result->fields[9].bytes(), QByteArray("\x00\xff<&>", 5));
}

TEST(SoapLiteral, MembersAbsentFromAReplyStayUnspecified) {
    net::soap::OperationDescriptor op = gravaPedido();
    // The result element has no prefix and falls in the service namespace through the wrapper's
    // default, while "a" binds the members to the record's namespace. Just two of the 17 members
    // are sent, one optional and one required.
    const net::soap::Reply reply = net::soap::readReply(
        servico(), op,
        resposta(op.name, QStringLiteral("<GravaPedidoResult xmlns:a=\"%1\"><a:Quantidade>7</a:Quantidade>"
                                         "<a:Obrigatorio>x</a:Obrigatorio></GravaPedidoResult>")
                              .arg(kCarga)));
    ASSERT_TRUE(reply.result);
    const std::vector<Value>& f = reply.result->fields;
    // A field exists for each member whether or not the reply carried it, so positions stay fixed
    // and the indices below are valid.
    ASSERT_EQ(f.size(), kPedido.members.size());
    EXPECT_TRUE(f[1].specified);
    EXPECT_EQ(f[1].text, QStringLiteral("7"));
    // Absent optional members: unspecified, holding their kind's empty value.
    struct Vazio {
        // An index into both kPedido.members and the result's fields.
        std::size_t member;
        const char* text;
        bool nil;
    };
    // Numbers, booleans and enumerations get a usable default text; decimal, dateTime and record
    // become nil; strings and both kinds of list are empty without being nil. The text "0" of
    // member 2 therefore does not tell an absent number from a zero that was sent: callers must
    // look at the specified flag.
    for (const Vazio& c : std::vector<Vazio>{{0, "", false}, {2, "0", false}, {4, "false", false}, {5, "Definitiva", false},
                                             {6, "", true}, {7, "", true}, {10, "", true}, {11, "", false}, {13, "", false}}) {
        SCOPED_TRACE(kPedido.members[c.member].name.toStdString());
        EXPECT_FALSE(f[c.member].specified);
        EXPECT_EQ(f[c.member].text, QString::fromLatin1(c.text));
        EXPECT_EQ(f[c.member].nil, c.nil);
        EXPECT_TRUE(f[c.member].items.empty());
    }
    EXPECT_EQ(f[15].text, QStringLiteral("x"));
    EXPECT_TRUE(f[16].nil);  // a required member the reply does not carry holds nothing
}

// Separates two outcomes a caller must handle differently: a reply without a result returns
// normally with an empty result, whereas a value that breaks its type throws, even though the XML
// around it is well formed.
TEST(SoapLiteral, MissingAndNilResultsAreNoResultAndBadValuesAreUnreadable) {
    net::soap::OperationDescriptor op = gravaPedido();
    EXPECT_FALSE(net::soap::readReply(servico(), op, resposta(op.name, {})).result);
    EXPECT_FALSE(net::soap::readReply(servico(), op,
                                      resposta(op.name, QStringLiteral("<GravaPedidoResult xmlns:i=\"%1\" i:nil=\"true\"/>")
                                                            .arg(kXsi)))
                     .result);
    struct Case {
        const char* name;
        const char* member;
    };
    // Each value is close to a valid one: 2147483648 is one above the largest int, 1E3 would do
    // for a double but not a decimal, and the date lacks only its time part. The other members are
    // absent, so the one given is what causes the error.
    for (const Case& c : std::vector<Case>{{"an enumeration value it does not have", "<a:Forma>Outra</a:Forma>"},
                                           {"a decimal with an exponent", "<a:Valor>1E3</a:Valor>"},
                                           {"a dateTime without time", "<a:Data>2026-12-19</a:Data>"},
                                           {"an int out of range", "<a:Quantidade>2147483648</a:Quantidade>"},
                                           {"bytes that are no base64", "<a:Anexo>@@</a:Anexo>"}}) {
        SCOPED_TRACE(c.name);
        const QString interior = QStringLiteral("<GravaPedidoResult xmlns:a=\"%1\">%2</GravaPedidoResult>")
                                     .arg(kCarga, QString::fromLatin1(c.member));
        // Written out instead of using EXPECT_THROW because the kind of error matters too.
        // Returning normally reaches the explicit failure, and an exception of another type leaves
        // the block and fails the test.
        try {
            (void)net::soap::readReply(servico(), op, resposta(op.name, interior));
            ADD_FAILURE() << "read";
        } catch (const SoapError& e) {
            EXPECT_EQ(e.kind(), SoapError::Kind::Unreadable);
        }
    }
}

TEST(SoapLiteral, SimpleValuesAreCheckedByTheirType) {
    struct Case {
        const char* type;
        const char* text;
        bool ok;
    };
    // Integer limits apply to the value, not to the digit count: 22 digits ending in 1 are a valid
    // int, "-0" is a valid unsignedByte, and a 20-digit short must be refused, not wrapped round.
    // Surrounding blanks are accepted for an int. A decimal needs a digit on at least one side of
    // the point, so ".5" and "5." pass and "." fails. An offset needs its colon, and hour 24 is
    // accepted at exactly 24:00:00.
    for (const Case& c : std::vector<Case>{{"decimal", "0", true},
                                           {"decimal", "-12.340", true},
                                           {"decimal", ".5", true},
                                           {"decimal", "5.", true},
                                           {"decimal", "1e5", false},
                                           {"decimal", "1,5", false},
                                           {"decimal", "", false},
                                           {"decimal", ".", false},
                                           {"dateTime", "2026-12-19T10:20:30", true},
                                           {"dateTime", "2026-12-19T10:20:30Z", true},
                                           {"dateTime", "2026-12-19T10:20:30.123-03:00", true},
                                           {"dateTime", "2026-13-19T10:20:30", false},
                                           {"dateTime", "2026-12-19 10:20:30", false},
                                           {"dateTime", "2026-12-19T10:20:30-0300", false},
                                           {"dateTime", "2026-00-19T10:20:30", false},
                                           {"dateTime", "2026-12-00T10:20:30", false},
                                           {"dateTime", "2026-12-19T10:60:30", false},
                                           {"dateTime", "2026-12-19T24:00:00", true},
                                           {"int", "-2147483648", true},
                                           {"int", "2147483648", false},
                                           {"int", "-2147483649", false},
                                           {"int", "+5", true},
                                           {"int", " 42 ", true},
                                           {"int", "+", false},
                                           {"int", "0000000000000000000001", true},
                                           {"long", "9223372036854775807", true},
                                           {"long", "-9223372036854775808", true},
                                           {"long", "9223372036854775808", false},
                                           {"long", "-999999999999999999", true},
                                           {"short", "-32768", true},
                                           {"short", "32768", false},
                                           {"short", "1.0", false},
                                           {"short", "+7", true},
                                           {"short", "-32769", false},
                                           {"short", "99999999999999999999", false},
                                           {"unsignedByte", "+255", true},
                                           {"unsignedByte", "-0", true},
                                           {"unsignedByte", "255", true},
                                           {"unsignedByte", "256", false},
                                           {"unsignedByte", "-1", false},
                                           {"boolean", "true", true},
                                           {"boolean", "True", false},
                                           {"base64Binary", "AP88Jj4=", true},
                                           {"base64Binary", "A*", false},
                                           {"string", " qualquer ", true}}) {
        EXPECT_EQ(net::soap::isLexical(QString::fromLatin1(c.type), QString::fromLatin1(c.text)), c.ok) << c.type << " " << c.text;
    }
    // A new record can be written as it is, so a failure below comes from the field that was
    // changed. The writer reports a bad value as std::invalid_argument, the caller's mistake,
    // whereas the reader throws SoapError.
    Value p = net::soap::newValue(kPedido);
    p.fields[6] = Value::of(QStringLiteral("1.5e2"));
    EXPECT_THROW(net::soap::writeRequest(servico(), gravaPedido(), {p}), std::invalid_argument);
    // The decimal is made valid again first; otherwise the second throw could still come from it
    // and prove nothing about the enumeration.
    p.fields[6] = Value::of(QStringLiteral("1.5"));
    p.fields[5] = Value::of(QStringLiteral("Outra"));
    EXPECT_THROW(net::soap::writeRequest(servico(), gravaPedido(), {p}), std::invalid_argument);
}

// The requests of operations shaped like the cargo service's edge cases, byte for
// byte: no parameters; decimals that may be nil sent nil; a list of ints whose items
// lie in the serialization-arrays namespace; an enumeration parameter.
TEST(SoapLiteral, OperationRequestsMatchTheirGoldenFiles) {
    // These two keep the default type and stay nillable, which is why nil is accepted for the
    // first of them in the request below.
    ParameterDescriptor texto1{QStringLiteral("codigoIntegracao")};
    ParameterDescriptor texto2{QStringLiteral("descricao")};
    ParameterDescriptor faixaInicial{QStringLiteral("faixaInicial"), QStringLiteral("decimal")};
    ParameterDescriptor faixaFinal{QStringLiteral("faixaFinal"), QStringLiteral("decimal")};
    net::soap::OperationDescriptor atualizar{QStringLiteral("AtualizarFaixaTemperatura"),
                                             {texto1, texto2, faixaInicial, faixaFinal},
                                             QStringLiteral("AtualizarFaixaTemperaturaResult")};
    // Must come after atualizar is built: that operation already holds its own copies, with nil
    // still allowed. Clearing the flags now affects criar alone. Moved earlier, it would make the
    // nil limits of atualizar invalid as well.
    faixaInicial.nillable = faixaFinal.nillable = false;
    net::soap::OperationDescriptor criar{QStringLiteral("CriarFaixaTemperatura"),
                                         {texto1, texto2, faixaInicial, faixaFinal},
                                         QStringLiteral("CriarFaixaTemperaturaResult")};
    const net::soap::OperationDescriptor semParametros{QStringLiteral("BuscarCargasPorTransportador"), {},
                                                       QStringLiteral("BuscarCargasPorTransportadorResult")};
    // The parameter below keeps this descriptor's address, so it needs a lifetime at least as long
    // as the operation that uses it; static storage gives it that.
    static const TypeDescriptor arrayOfint{TypeDescriptor::Kind::Array, kArrays, QStringLiteral("ArrayOfint"), {},
                                           QStringLiteral("int"), nullptr, QStringLiteral("int")};
    ParameterDescriptor lista{QStringLiteral("ProtocoloCargas"), {}, &arrayOfint};
    // Puts the items in the arrays namespace while the list element itself, being a parameter,
    // stays in the service's.
    lista.itemNamespace = kArrays;
    const net::soap::OperationDescriptor agrupar{QStringLiteral("AgruparCargas"), {lista}, QStringLiteral("AgruparCargasResult")};
    ParameterDescriptor protocolo{QStringLiteral("protocoloIntegracaoCarga"), QStringLiteral("int")};
    protocolo.nillable = false;
    ParameterDescriptor forma{QStringLiteral("forma"), {}, &kForma};
    forma.nillable = false;
    const net::soap::OperationDescriptor averbar{QStringLiteral("AverbarCarga"), {protocolo, forma},
                                                 QStringLiteral("AverbarCargaResult")};

    Value protocolos;
    protocolos.items = {Value::of(QStringLiteral("10")), Value::of(QStringLiteral("-2"))};
    EXPECT_EQ(net::soap::writeRequest(servico(), semParametros, std::vector<Value>{}), golden("sem_parametros.xml"));
    // Values pair with parameters by position, so a nil one still takes its place in the list:
    // here the first text and both limits are nil.
    EXPECT_EQ(net::soap::writeRequest(servico(), atualizar,
                                      {Value::nilValue(), Value::of(QStringLiteral("Congelados")), Value::nilValue(),
                                       Value::nilValue()}),
              golden("faixa_temperatura_nula.xml"));
    EXPECT_EQ(net::soap::writeRequest(servico(), agrupar, {protocolos}), golden("lista_de_int.xml"));
    EXPECT_EQ(net::soap::writeRequest(servico(), averbar, {Value::of(QStringLiteral("5")), Value::of(QStringLiteral("Definitiva"))}),
              golden("enumeracao.xml"));
    EXPECT_EQ(net::soap::soapAction(servico(), averbar), kSvc + QStringLiteral("ICargas/AverbarCarga"));

    // The same rules whatever the prefixes.
    const XmlElement atualizado = corpo(net::soap::parseDocument(golden("faixa_temperatura_nula.xml")));
    EXPECT_EQ(atualizado.namespaceUri, kSvc);
    ASSERT_EQ(atualizado.children.size(), 4u);
    for (const XmlElement& c : atualizado.children) EXPECT_EQ(c.namespaceUri, kSvc);
    EXPECT_TRUE(atualizado.children[2].isNil() && atualizado.children[3].isNil() && atualizado.children[0].isNil());
    const XmlElement agrupado = corpo(net::soap::parseDocument(golden("lista_de_int.xml")));
    ASSERT_EQ(agrupado.children.size(), 1u);
    EXPECT_EQ(agrupado.children[0].namespaceUri, kSvc);
    for (const XmlElement& item : agrupado.children[0].children) {
        EXPECT_EQ(item.namespaceUri, kArrays);
        EXPECT_EQ(item.name, QStringLiteral("int"));
    }
    EXPECT_TRUE(corpo(net::soap::parseDocument(golden("sem_parametros.xml"))).children.empty());

    // Parameters that always carry a value.
    EXPECT_THROW(net::soap::writeRequest(servico(), criar,
                                         {Value::nilValue(), Value::nilValue(), Value::nilValue(), Value::of(QStringLiteral("1"))}),
                 std::invalid_argument);
    // An enumeration parameter that is not nillable gets no silent default: nil is refused instead
    // of becoming the first value.
    EXPECT_THROW(net::soap::writeRequest(servico(), averbar, {Value::of(QStringLiteral("5")), Value::nilValue()}),
                 std::invalid_argument);
}

// The date-time text of the services that take local time labelled "Z": the reading the
// value holds with milliseconds, in any time zone, never shifted to UTC.
TEST(SoapLiteral, LocalDateTimeTextKeepsTheReading) {
    // The variable belongs to the whole process, so its old value is kept and put back after the
    // loop; later tests would otherwise run in the last zone set.
    const QByteArray tz = qgetenv("TZ");
    // One zone behind UTC, one ahead, and UTC itself. A conversion to UTC would turn 08:05 into
    // 12:05 in the first and into 23:05 of the day before in the second, so an unwanted shift
    // shows in either direction. The zone is set before the QDateTime, which takes local time, is
    // constructed.
    for (const char* zone : {"America/Campo_Grande", "Asia/Tokyo", "UTC"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        EXPECT_EQ(net::soap::localDateTimeText(QDateTime(QDate(2026, 12, 19), QTime(8, 5, 9, 7))),
                  QStringLiteral("2026-12-19T08:05:09.007Z"));
    }
    // qgetenv gives an empty array for an unset variable too, so empty is restored by unsetting;
    // an empty TZ left in place could itself select a zone.
    if (tz.isEmpty()) qunsetenv("TZ");
    else qputenv("TZ", tz);
    // A value already marked as UTC gives its own reading as well, so the result does not depend
    // on the value's time specification.
    EXPECT_EQ(net::soap::localDateTimeText(QDateTime(QDate(2026, 12, 19), QTime(23, 59, 59, 999), Qt::UTC)),
              QStringLiteral("2026-12-19T23:59:59.999Z"));
    EXPECT_EQ(net::soap::localDateTimeText(QDateTime(QDate(1899, 12, 30), QTime(0, 0))),
              QStringLiteral("1899-12-30T00:00:00.000Z"));
    // The text fits the dateTime type used for members, so it can be placed in a request without
    // being refused.
    EXPECT_TRUE(net::soap::isLexical(QStringLiteral("dateTime"),
                                     net::soap::localDateTimeText(QDateTime(QDate(2027, 1, 10), QTime(0, 0)))));
}

// Every field written into its place, zeros kept; a year outside four digits keeps the
// text the number gives, padded on the left as the other fields are.
TEST(SoapLiteral, LocalDateTimeTextFieldsAndYears) {
    struct Case {
        const char* name;
        QDateTime value;
        const char* expected;
    };
    // The year is padded to four characters, not four digits: "-5" is two characters long and gets
    // two zeros in front of its sign, giving "00-5", while "10000" is already longer and is
    // neither padded nor cut. Milliseconds take three places, so 60 becomes "060".
    const Case cases[] = {
        {"first instant", QDateTime(QDate(1, 1, 1), QTime(0, 0)), "0001-01-01T00:00:00.000Z"},
        {"last instant", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)), "9999-12-31T23:59:59.999Z"},
        {"one digit each", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8)), "2026-03-04T05:06:07.008Z"},
        {"ten thousand", QDateTime(QDate(10000, 1, 2), QTime(3, 4, 5, 60)), "10000-01-02T03:04:05.060Z"},
        {"before year one", QDateTime(QDate(-5, 6, 7), QTime(8, 9, 10)), "00-5-06-07T08:09:10.000Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(net::soap::localDateTimeText(c.value), QString::fromLatin1(c.expected));
    }
}

TEST(SoapLiteral, IntegerTextIsTheNumbersDigits) {
    struct Case {
        qint64 value;
        const char* expected;
    };
    // The smallest value is the critical one: its magnitude, 9223372036854775808, is one more than
    // a qint64 can hold, so simply negating it would overflow. 10 and -1000000 check that trailing
    // zeros survive, and 0 that at least one digit is written.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {10, "10"},
        {26501, "26501"},
        {-1000000, "-1000000"},
        {999999999999999, "999999999999999"},
        {std::numeric_limits<qint64>::max(), "9223372036854775807"},
        {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(net::soap::integerText(c.value), QString::fromLatin1(c.expected));
        // Also compared with Qt's own formatting, so the function stays interchangeable with
        // QString::number for these values.
        EXPECT_EQ(net::soap::integerText(c.value), QString::number(c.value));
    }
}
