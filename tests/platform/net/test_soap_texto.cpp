// Texts written straight into an envelope: escaped exactly as Qt's XML writer escapes
// character data (the writer is the reference), and a record of the operation's own
// namespace, written without the writer, reading back with every text, nil and list
// as given.

#include "platform/net/Soap.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using net::soap::MemberDescriptor;
using net::soap::ParameterDescriptor;
using net::soap::TypeDescriptor;
using net::soap::Value;
using net::soap::XmlElement;

namespace {

// Serves as the service's namespace and as that of the type descriptors below, so the records
// always lie in the operation's own namespace.
const QString kNs = QStringLiteral("http://servico.teste/viagem");

// What the writer writes for the text as an element's character data.
QString pelaEscrita(const QString& texto, bool& erro) {
    // No element is opened and no document started, so what lands in the string is the escaped
    // text alone, ready to be compared or put between tags.
    QString saida;
    QXmlStreamWriter w(&saida);
    w.writeCharacters(texto);
    // Read after the write, since the writer reports a character it cannot write through this flag
    // and not by an exception.
    erro = w.hasError();
    return saida;
}

// Covers the null text, markup characters, line breaks and tabs, a character beyond the BMP (a
// surrogate pair in QString), a control character and a noncharacter. The writer decides what is
// right for each, so no escaped form is spelled out here.
TEST(SoapTexto, EscapesAsTheXmlWriter) {
    const std::vector<QString> textos = {
        QString(),
        QStringLiteral("Carga refrigerada"),
        QStringLiteral("Frios & Cia <filial \"2\"> 'sul'"),
        QStringLiteral("linha 1\nlinha 2\r\tfim"),
        QStringLiteral("Cláudio ção € ") + QString::fromUcs4(U"\U0001F69A"),
        QStringLiteral("controle \x01 no meio"),
        QString(QChar(0xFFFE)) + QStringLiteral(" fora do XML"),
    };
    for (const QString& t : textos) {
        bool erro = false;
        const QString esperado = pelaEscrita(t, erro);
        // Starting from a non-empty string shows that the text is appended: what was already there
        // must survive, and must not be escaped again.
        QString prefixo = QStringLiteral("<a>");
        const bool escrito = net::soap::appendXmlText(prefixo, t);
        // Compared for refused texts too, so what appendXmlText leaves behind on failure has to
        // match what the writer left.
        EXPECT_EQ(prefixo, QStringLiteral("<a>") + esperado) << t.toStdString();
        // The two flags have opposite senses: appendXmlText returns true on success, erro is true
        // on failure.
        EXPECT_EQ(escrito, !erro) << t.toStdString();
    }
}

TEST(SoapTexto, ARecordOfTheOperationsNamespaceReadsBackAsGiven) {
    // The descriptors refer to one another by address, so they are static and declared from the
    // inside out: item, then itens, then nota.
    static TypeDescriptor item{TypeDescriptor::Kind::Record, kNs, QStringLiteral("Item"),
                               {MemberDescriptor{QStringLiteral("Descricao")},
                                MemberDescriptor{QStringLiteral("Peso"), QStringLiteral("decimal")}}};
    static TypeDescriptor itens{TypeDescriptor::Kind::Array, kNs, QStringLiteral("ArrayOfItem"), {},
                                QStringLiteral("string"), &item, QStringLiteral("Item")};
    static TypeDescriptor nota{TypeDescriptor::Kind::Record, kNs, QStringLiteral("Nota"),
                               {MemberDescriptor{QStringLiteral("Referencia")},
                                MemberDescriptor{QStringLiteral("Valor"), QStringLiteral("decimal")},
                                MemberDescriptor{QStringLiteral("Itens"), QStringLiteral("string"), &itens},
                                MemberDescriptor{QStringLiteral("Vazios"), QStringLiteral("string"), &itens}}};
    const net::soap::ServiceDescriptor servico{kNs, kNs + QStringLiteral("/%operationName%")};
    const net::soap::OperationDescriptor registrar{QStringLiteral("Registrar"),
                                                   {ParameterDescriptor{QStringLiteral("Login")},
                                                    ParameterDescriptor{QStringLiteral("Nota"), {}, &nota}},
                                                   QStringLiteral("RegistrarResult")};
    const QString referencia = QStringLiteral("Frios & Cia <\"sul\"> ção");
    // The fields follow the order of the descriptor's members: 0 is Referencia, 1 Valor, 2 Itens,
    // 3 Vazios. Vazios is never assigned, so it goes out as newValue left it, a list with no
    // items.
    Value v = net::soap::newValue(nota);
    v.fields[0] = Value::of(referencia);
    v.fields[1] = Value::nilValue();
    Value a = net::soap::newValue(item), b = net::soap::newValue(item);
    a.fields = {Value::of(QStringLiteral("Picanha > 1kg")), Value::of(QStringLiteral("1.250"))};
    // An empty text and a nil are different values and must stay so on the way back: Descricao is
    // present and empty, Peso is nil.
    b.fields = {Value::of(QString()), Value::nilValue()};
    v.fields[2].items = {a, b};

    // Values are matched to the operation's parameters by position, Login first and Nota second.
    // Login has a character to escape as well, so a plain parameter is checked beside the record.
    const QByteArray pedido = net::soap::writeRequest(servico, registrar, {Value::of(QStringLiteral("a&b")), v});
    const XmlElement envelope = net::soap::parseDocument(pedido);
    // The elements used from here on are references and pointers into envelope's tree, so envelope
    // has to outlive them.
    const XmlElement& operacao = envelope.child(QStringLiteral("Body"))->children.front();
    EXPECT_EQ(operacao.namespaceUri, kNs);
    EXPECT_EQ(operacao.childText(QStringLiteral("Login")), QStringLiteral("a&b"));
    const XmlElement* n = operacao.child(QStringLiteral("Nota"));
    // Fatal, because the lines after it dereference n.
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->namespaceUri, kNs);
    EXPECT_EQ(n->childText(QStringLiteral("Referencia")), referencia);
    EXPECT_TRUE(n->child(QStringLiteral("Valor"))->isNil());
    const XmlElement* lista = n->child(QStringLiteral("Itens"));
    // Fatal as well: the checks below index both items.
    ASSERT_EQ(lista->children.size(), 2u);
    EXPECT_EQ(lista->children[0].childText(QStringLiteral("Descricao")), QStringLiteral("Picanha > 1kg"));
    EXPECT_EQ(lista->children[0].childText(QStringLiteral("Peso")), QStringLiteral("1.250"));
    EXPECT_EQ(lista->children[1].childText(QStringLiteral("Descricao")), QString());
    EXPECT_TRUE(lista->children[1].child(QStringLiteral("Peso"))->isNil());
    EXPECT_TRUE(n->child(QStringLiteral("Vazios"))->children.empty());
    // The empty list is one empty element, the empty text an element with no content.
    EXPECT_TRUE(pedido.contains("<Vazios/>"));
    // Both forms are looked for in the raw bytes, because once parsed an element closed in its own
    // tag and one with an empty body look the same.
    EXPECT_TRUE(pedido.contains("<Descricao></Descricao>"));
}

// The envelope's bytes of a record's text: the writer's escaping of it, in UTF-8, or in
// ISO-8859-1 with every character outside it as a character reference.
std::string emBytes(const QString& escapado, net::soap::Charset charset) {
    // The text arrives already escaped, so the ampersands of the character references added below
    // are not escaped a second time.
    if (charset == net::soap::Charset::Utf8) return escapado.toUtf8().toStdString();
    std::string out;
    // Going by code points and not by UTF-16 units makes a surrogate pair one reference: U+1F69A
    // becomes "&#128666;", and the euro sign, U+20AC, becomes "&#8364;".
    for (const char32_t c : escapado.toUcs4()) {
        // ISO-8859-1 has the same numbers as the first 256 code points, so U+00FF is the last to
        // go out as a single byte.
        if (c < 0x100)
            out += static_cast<char>(c);
        else
            out += "&#" + std::to_string(static_cast<quint32>(c)) + ';';
    }
    return out;
}

TEST(SoapTexto, ARecordsTextsGoInTheEnvelopesCharsetAsTheWriterEscapesThem) {
    // Fim comes after the text under test, so a text that ends too early or runs on spoils the
    // expected bytes.
    static TypeDescriptor nota{TypeDescriptor::Kind::Record, kNs, QStringLiteral("Nota"),
                               {MemberDescriptor{QStringLiteral("Referencia")}, MemberDescriptor{QStringLiteral("Fim")}}};
    const net::soap::OperationDescriptor registrar{QStringLiteral("Registrar"),
                                                   {ParameterDescriptor{QStringLiteral("Nota"), {}, &nota}},
                                                   QStringLiteral("RegistrarResult")};
    // Plain ASCII, markup, accents within ISO-8859-1, characters outside it in the middle of a
    // text, line breaks, and U+00FF, the last character ISO-8859-1 can hold.
    const std::vector<QString> textos = {
        QStringLiteral("Carga 12345.5"),
        QStringLiteral("Frios & Cia <filial \"2\"> 'sul'"),
        QStringLiteral("Cláudio Gonçalves"),
        QStringLiteral("Ação € ") + QString::fromUcs4(U"\U0001F69A") + QStringLiteral(" fim"),
        QStringLiteral("linha 1\nlinha 2\r\tfim"),
        QStringLiteral("ÿ no limite"),
    };
    for (const net::soap::Charset charset : {net::soap::Charset::Utf8, net::soap::Charset::Latin1}) {
        const net::soap::ServiceDescriptor servico{kNs, QString(), charset};
        for (const QString& t : textos) {
            SCOPED_TRACE(t.toStdString());
            Value v = net::soap::newValue(nota);
            v.fields[0] = Value::of(t);
            v.fields[1] = Value::of(QStringLiteral("ok"));
            bool erro = false;
            // The whole record is compared as one run of bytes, so an attribute, prefix or space
            // between the tags would fail it too. The call to pelaEscrita inside the expression
            // also sets erro for the check below.
            const std::string esperado = "<Nota><Referencia>" + emBytes(pelaEscrita(t, erro), charset) +
                                         "</Referencia><Fim>ok</Fim></Nota>";
            // A text the writer refuses would give a meaningless expectation; such a text is tried
            // apart, after the loops.
            ASSERT_FALSE(erro);
            const QByteArray pedido = net::soap::writeRequest(servico, registrar, {v});
            EXPECT_NE(pedido.toStdString().find(esperado), std::string::npos) << pedido.toStdString();
            // And the text reads back as it was.
            const XmlElement envelope = net::soap::parseDocument(pedido, charset);
            const XmlElement& operacao = envelope.child(QStringLiteral("Body"))->children.front();
            // XML parsers turn a lone carriage return into a line feed, so "linha 2\r\tfim" reads
            // back as "linha 2\n\tfim". The other characters come back unchanged.
            EXPECT_EQ(operacao.child(QStringLiteral("Nota"))->childText(QStringLiteral("Referencia")),
                      QString(t).replace(u'\r', u'\n'));
        }
    }
    // A text the writer cannot write fails the request, as it does through the writer.
    Value v = net::soap::newValue(nota);
    // U+FFFE is not allowed in XML even as a character reference, so no escaping could save this
    // text.
    v.fields[0] = Value::of(QString(QChar(0xFFFE)) + QStringLiteral(" fora do XML"));
    EXPECT_THROW(net::soap::writeRequest(net::soap::ServiceDescriptor{kNs, QString()}, registrar, {v}), std::invalid_argument);
}

// xsi is declared on the operation's element when some value written is nil, wherever
// it lies (beside a list, at the end of one, a required member missing), and xsd beside
// it for an anyType value; the envelope reads back either way.
TEST(SoapTexto, TheNamespacesOfNilAndTypedValuesAreDeclaredWhenSomeValueNeedsThem) {
    // Static for the pointers between descriptors, and also because umItem below uses item without
    // capturing it.
    static TypeDescriptor item{TypeDescriptor::Kind::Record, kNs, QStringLiteral("Item"),
                               {MemberDescriptor{QStringLiteral("Descricao")},
                                MemberDescriptor{QStringLiteral("Peso"), QStringLiteral("decimal")}}};
    static TypeDescriptor itens{TypeDescriptor::Kind::Array, kNs, QStringLiteral("ArrayOfItem"), {},
                                QStringLiteral("string"), &item, QStringLiteral("Item")};
    static TypeDescriptor nota{TypeDescriptor::Kind::Record, kNs, QStringLiteral("Nota"),
                               {MemberDescriptor{QStringLiteral("Itens"), QStringLiteral("string"), &itens},
                                MemberDescriptor{QStringLiteral("Valor"), QStringLiteral("decimal")}}};
    const net::soap::ServiceDescriptor servico{kNs, QString()};
    const net::soap::OperationDescriptor registrar{QStringLiteral("Registrar"),
                                                   {ParameterDescriptor{QStringLiteral("Nota"), {}, &nota}}};
    // The same operation with a second parameter of anyType, whose value has to state its own type
    // in the envelope.
    const net::soap::OperationDescriptor comExtra{QStringLiteral("Registrar"),
                                                  {ParameterDescriptor{QStringLiteral("Nota"), {}, &nota},
                                                   ParameterDescriptor{QStringLiteral("Extra"), QStringLiteral("anyType")}}};
    // Builds an item of fixed description; a null peso gives a nil weight, not an empty text.
    const auto umItem = [](const char* peso) {
        Value i = net::soap::newValue(item);
        i.fields = {Value::of(QStringLiteral("Picanha")), peso ? Value::of(QString::fromLatin1(peso)) : Value::nilValue()};
        return i;
    };
    // One row of the table: the first fields shape the record and the request, xsi and xsd say
    // which declarations the envelope must then hold.
    struct Caso {
        const char* nome;
        std::vector<const char*> pesos;  // nullptr: a nil weight
        bool valorNulo;
        bool semValor;  // the record without its last member
        bool extra;  // beside it a value of anyType
        bool xsi;
        bool xsd;
    };
    // The operation's start tag comes before its values in the envelope, so the need for xsi has
    // to be known or made good whatever the position of the nil. Hence rows with it at the head of
    // the list, at its end and after it. A typed value needs both prefixes even when nothing is
    // nil, xsi for its type attribute and xsd for the type's name.
    const std::vector<Caso> casos = {
        {"nothing nil", {"1.5", "2", "3.25"}, false, false, false, false, false},
        {"a nil beside the list", {"1.5", "2", "3.25"}, true, false, false, true, false},
        {"a nil at the end of the list", {"1.5", "2", nullptr}, false, false, false, true, false},
        {"a nil at the head of the list", {nullptr, "2", "3.25"}, false, false, false, true, false},
        {"a required member missing", {"1.5"}, false, true, false, true, false},
        {"an empty list", {}, false, false, false, false, false},
        {"a typed value beside", {"1.5"}, false, false, true, true, true},
        {"a typed value and a nil", {nullptr}, true, false, true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Value n = net::soap::newValue(nota);
        for (const char* peso : c.pesos) n.fields[0].items.push_back(umItem(peso));
        n.fields[1] = c.valorNulo ? Value::nilValue() : Value::of(QStringLiteral("10.5"));
        // Leaves the record one field short of its descriptor. The writer must send the missing
        // required member as nil, which is why that row expects xsi with no nil value given.
        if (c.semValor) n.fields.pop_back();
        // Built in every round but sent only in the rows with extra set, through the operation
        // that has a parameter for it.
        Value extra = Value::of(QStringLiteral("7"));
        extra.xsdType = QStringLiteral("int");
        const QByteArray pedido = c.extra ? net::soap::writeRequest(servico, comExtra, {n, extra})
                                          : net::soap::writeRequest(servico, registrar, {n});
        // The search covers the whole envelope, so a declaration on an outer element would fail
        // the rows that expect none.
        EXPECT_EQ(pedido.contains("xmlns:xsi="), c.xsi) << pedido.toStdString();
        EXPECT_EQ(pedido.contains("xmlns:xsd="), c.xsd) << pedido.toStdString();
        const XmlElement envelope = net::soap::parseDocument(pedido);
        const XmlElement* lida = envelope.child(QStringLiteral("Body"))->children.front().child(QStringLiteral("Nota"));
        ASSERT_NE(lida, nullptr);
        ASSERT_EQ(lida->child(QStringLiteral("Itens"))->children.size(), c.pesos.size());
        // Nil given and nil filled in read back alike: the row with valorNulo false and semValor
        // true still expects a nil Valor.
        EXPECT_EQ(lida->child(QStringLiteral("Valor"))->isNil(), c.valorNulo || c.semValor);
    }
}

// The check belongs to the writing: Value::of accepts any text, and writeRequest compares it with
// the member's declared type.
TEST(SoapTexto, AValueOutsideItsTypeIsRefusedWhenWritten) {
    static TypeDescriptor registro{TypeDescriptor::Kind::Record, kNs, QStringLiteral("Registro"),
                                   {MemberDescriptor{QStringLiteral("Peso"), QStringLiteral("decimal")}}};
    const net::soap::ServiceDescriptor servico{kNs, QString()};
    const net::soap::OperationDescriptor op{QStringLiteral("Gravar"), {ParameterDescriptor{QStringLiteral("R"), {}, &registro}}};
    Value v = net::soap::newValue(registro);
    // A decimal comma, as written in Portuguese, is not part of XML Schema's decimal, which takes
    // only a point.
    v.fields[0] = Value::of(QStringLiteral("1,5"));
    EXPECT_THROW(net::soap::writeRequest(servico, op, {v}), std::invalid_argument);
    // Blanks around a decimal are allowed by XML Schema, and the text goes out as given, not
    // trimmed.
    v.fields[0] = Value::of(QStringLiteral(" 1.5 "));
    EXPECT_TRUE(net::soap::writeRequest(servico, op, {v}).contains("<Peso> 1.5 </Peso>"));
}

}  // namespace
