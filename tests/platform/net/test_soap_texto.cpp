// Texts written straight into an envelope: escaped exactly as Qt's XML writer escapes
// character data (the writer is the reference), and a record of the operation's own
// namespace, written without the writer, reading back with every text, nil and list
// as given.

#include "platform/net/Soap.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using net::soap::MemberDescriptor;
using net::soap::ParameterDescriptor;
using net::soap::TypeDescriptor;
using net::soap::Value;
using net::soap::XmlElement;

namespace {

const QString kNs = QStringLiteral("http://servico.teste/viagem");

// What the writer writes for the text as an element's character data.
QString pelaEscrita(const QString& texto, bool& erro) {
    QString saida;
    QXmlStreamWriter w(&saida);
    w.writeCharacters(texto);
    erro = w.hasError();
    return saida;
}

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
        QString prefixo = QStringLiteral("<a>");
        const bool escrito = net::soap::appendXmlText(prefixo, t);
        EXPECT_EQ(prefixo, QStringLiteral("<a>") + esperado) << t.toStdString();
        EXPECT_EQ(escrito, !erro) << t.toStdString();
    }
}

TEST(SoapTexto, ARecordOfTheOperationsNamespaceReadsBackAsGiven) {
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
    Value v = net::soap::newValue(nota);
    v.fields[0] = Value::of(referencia);
    v.fields[1] = Value::nilValue();
    Value a = net::soap::newValue(item), b = net::soap::newValue(item);
    a.fields = {Value::of(QStringLiteral("Picanha > 1kg")), Value::of(QStringLiteral("1.250"))};
    b.fields = {Value::of(QString()), Value::nilValue()};
    v.fields[2].items = {a, b};

    const QByteArray pedido = net::soap::writeRequest(servico, registrar, {Value::of(QStringLiteral("a&b")), v});
    const XmlElement envelope = net::soap::parseDocument(pedido);
    const XmlElement& operacao = envelope.child(QStringLiteral("Body"))->children.front();
    EXPECT_EQ(operacao.namespaceUri, kNs);
    EXPECT_EQ(operacao.childText(QStringLiteral("Login")), QStringLiteral("a&b"));
    const XmlElement* n = operacao.child(QStringLiteral("Nota"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->namespaceUri, kNs);
    EXPECT_EQ(n->childText(QStringLiteral("Referencia")), referencia);
    EXPECT_TRUE(n->child(QStringLiteral("Valor"))->isNil());
    const XmlElement* lista = n->child(QStringLiteral("Itens"));
    ASSERT_EQ(lista->children.size(), 2u);
    EXPECT_EQ(lista->children[0].childText(QStringLiteral("Descricao")), QStringLiteral("Picanha > 1kg"));
    EXPECT_EQ(lista->children[0].childText(QStringLiteral("Peso")), QStringLiteral("1.250"));
    EXPECT_EQ(lista->children[1].childText(QStringLiteral("Descricao")), QString());
    EXPECT_TRUE(lista->children[1].child(QStringLiteral("Peso"))->isNil());
    EXPECT_TRUE(n->child(QStringLiteral("Vazios"))->children.empty());
    // The empty list is one empty element, the empty text an element with no content.
    EXPECT_TRUE(pedido.contains("<Vazios/>"));
    EXPECT_TRUE(pedido.contains("<Descricao></Descricao>"));
}

TEST(SoapTexto, AValueOutsideItsTypeIsRefusedWhenWritten) {
    static TypeDescriptor registro{TypeDescriptor::Kind::Record, kNs, QStringLiteral("Registro"),
                                   {MemberDescriptor{QStringLiteral("Peso"), QStringLiteral("decimal")}}};
    const net::soap::ServiceDescriptor servico{kNs, QString()};
    const net::soap::OperationDescriptor op{QStringLiteral("Gravar"), {ParameterDescriptor{QStringLiteral("R"), {}, &registro}}};
    Value v = net::soap::newValue(registro);
    v.fields[0] = Value::of(QStringLiteral("1,5"));
    EXPECT_THROW(net::soap::writeRequest(servico, op, {v}), std::invalid_argument);
    v.fields[0] = Value::of(QStringLiteral(" 1.5 "));
    EXPECT_TRUE(net::soap::writeRequest(servico, op, {v}).contains("<Peso> 1.5 </Peso>"));
}

}  // namespace
