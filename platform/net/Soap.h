#pragma once

// SOAP 1.1 over the HTTP client of this layer: an outside service's operation is
// declared once as data (a ServiceDescriptor and its OperationDescriptors), and one
// call writes the request envelope, posts it through net::send() and reads the
// reply. Every proxy of the module is declared on these descriptors; none writes
// or reads envelopes of its own.
//
//   - The envelope is written and read with Qt's XML stream classes. The request
//     is encoded in the service's declared charset: UTF-8, or ISO-8859-1 where a
//     character outside it travels as a character reference.
//   - Document/literal binding: the body holds one element named after the
//     operation, in the service's target namespace, with one child per parameter
//     in parameter order (in that namespace too, unless the service declares its
//     parameters unqualified). The reply's body holds one wrapper whose child
//     named by the operation's result name carries the result.
//   - The request goes out as POST with "Content-Type: text/xml; charset=..." and
//     the operation's action in double quotes in "SOAPAction" ("" when empty).
//   - A SOAP fault, an HTTP error status, a transport failure and a reply that is
//     no readable SOAP envelope all end the call with SoapError, whose text says
//     what happened; the arguments (passwords among them) never reach that text.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace net::soap {

inline constexpr char kEnvelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";

// The charset a service declares for its messages.
enum class Charset { Utf8, Latin1 };

// One parameter of an operation: its element name and its XML Schema type (without
// prefix). Values travel as text in the parameter's lexical form.
struct ParameterDescriptor {
    QString name;
    QString xsdType = QStringLiteral("string");
};

struct OperationDescriptor {
    // The operation's external name: the request element and the action's
    // "%operationName%".
    QString name;
    std::vector<ParameterDescriptor> parameters;
    // The child of the reply's wrapper that carries the result; empty: its first
    // child element.
    QString resultName;
    // The operation's own action; empty: the service's template.
    std::optional<QString> action;
};

struct ServiceDescriptor {
    QString targetNamespace;
    // "%operationName%" is replaced by the operation's name; an empty template
    // gives the empty action.
    QString actionTemplate;
    Charset charset = Charset::Utf8;
    // Parameter elements in the target namespace (true) or in none.
    bool qualifiedParameters = true;
};

// Where a call goes and how long it may take.
struct Endpoint {
    // Absolute http:// or https:// address of the service; HTTPS is always verified.
    std::string url;
    // PEM bundle of the CAs to trust; empty uses the system's store.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(15)};
    std::chrono::milliseconds totalTimeout{std::chrono::seconds(60)};
};

// An element of a read message: qualified name, attributes as read, its own text
// (character data directly inside it, entities and references resolved) and its
// child elements in document order.
struct XmlElement {
    struct Attribute {
        QString namespaceUri;
        QString name;
        QString value;
    };
    QString namespaceUri;
    QString name;
    std::vector<Attribute> attributes;
    QString text;
    std::vector<XmlElement> children;

    // The first child of that local name (any namespace); nullptr when absent.
    const XmlElement* child(const QString& localName) const;
    // The text of child(localName), or empty.
    QString childText(const QString& localName) const;
    // The value of the attribute of that local name and namespace; empty when absent.
    QString attribute(const QString& localName, const QString& namespaceUri = {}) const;
    // True when the element carries xsi:nil="true" (or "1").
    bool isNil() const;
};

// Parses a whole XML document (bytes in the encoding its declaration names, else
// in `fallback`) into its root element. Throws SoapError(Unreadable) when the text
// is not well-formed XML.
XmlElement parseDocument(const QByteArray& bytes, Charset fallback = Charset::Utf8);
// The same for a text already decoded (its declaration's encoding is not looked at).
XmlElement parseText(const QString& text);

class SoapError : public std::runtime_error {
public:
    enum class Kind {
        Fault,      // the service answered with a SOAP fault
        Http,       // an HTTP error status without a readable fault
        Transport,  // no reply: refused, time-out, TLS, broken connection
        Unreadable, // a reply that is no SOAP envelope (or not the expected one)
    };
    SoapError(Kind kind, const QString& text, long httpStatus = 0, QString faultCode = {}, QString faultString = {});

    Kind kind() const { return kind_; }
    // The HTTP status of the reply (0 for a transport failure).
    long httpStatus() const { return httpStatus_; }
    // faultcode and faultstring of a fault; empty otherwise.
    const QString& faultCode() const { return faultCode_; }
    const QString& faultString() const { return faultString_; }
    // The message, as what() holds it in UTF-8.
    QString text() const { return QString::fromUtf8(what()); }

private:
    Kind kind_;
    long httpStatus_;
    QString faultCode_;
    QString faultString_;
};

// The operation's action with the template filled in.
QString soapAction(const ServiceDescriptor& service, const OperationDescriptor& operation);

// The request envelope in the service's charset. One argument per parameter, in
// order; throws std::invalid_argument when the counts differ.
QByteArray writeRequest(const ServiceDescriptor& service, const OperationDescriptor& operation,
                        const std::vector<QString>& arguments);

// The HTTP request that carries the envelope to the endpoint.
HttpRequest buildHttpRequest(const Endpoint& endpoint, const ServiceDescriptor& service,
                             const OperationDescriptor& operation, const std::vector<QString>& arguments);

// The result element of a reply, or nullopt when the wrapper has no such child or
// the child is nil (no result, which is no failure). Throws SoapError for a fault,
// an HTTP error status or an unreadable reply.
std::optional<XmlElement> readResponse(const ServiceDescriptor& service, const OperationDescriptor& operation,
                                       const HttpResponse& response);

// One call: writes, posts and reads. Throws SoapError for every failure (a transport
// failure too), std::invalid_argument for a wrong argument count.
std::optional<XmlElement> invoke(const Endpoint& endpoint, const ServiceDescriptor& service,
                                 const OperationDescriptor& operation, const std::vector<QString>& arguments);

// The same for an operation whose result is one text: the result's text, empty when
// there is no result.
QString invokeText(const Endpoint& endpoint, const ServiceDescriptor& service, const OperationDescriptor& operation,
                   const std::vector<QString>& arguments);

// The address of a service's port as its description (WSDL 1.1, fetched by GET from
// `description`) states it: the "location" of the SOAP address of port `port` of
// service `service`. Throws SoapError when the description cannot be fetched or read
// or holds no such port.
std::string addressFromDescription(const Endpoint& description, const QString& service, const QString& port);

}  // namespace net::soap
