#pragma once

// SOAP 1.1 over the HTTP client of this layer: an outside service's operation is
// declared once as data (a ServiceDescriptor and its OperationDescriptors), and one
// call writes the request envelope, posts it through net::send() and reads the
// reply. Every proxy of the module is declared on these descriptors; none writes
// or reads envelopes of its own.
//
//   - The envelope is written and read with Qt's XML stream classes; a document/
//     literal argument whose types all lie in the operation's default namespace is
//     written straight into the envelope's bytes, as the writer would write it. The
//     request is encoded in the service's declared charset: UTF-8, or ISO-8859-1
//     where a character outside it travels as a character reference.
//   - Document/literal binding: the body holds one element named after the
//     operation, in the service's target namespace, with one child per parameter
//     in parameter order (in that namespace too, unless the service declares its
//     parameters unqualified). The reply's body holds one wrapper whose child
//     named by the operation's result name carries the result.
//   - RPC style with SOAP encoding: the body holds the operation's element in the
//     target namespace, its in and in-out parameters unqualified, each carrying its
//     xsi:type; records carry their members, arrays are SOAP-encoded arrays of their
//     item type. A reply's values are read inline or as multi-references (href/id).
//   - Records and arrays are declared by data (TypeDescriptor) and travel as Value
//     trees; a simple value is its lexical form.
//   - The request goes out as POST with "Content-Type: text/xml; charset=..." and
//     the operation's action in double quotes in "SOAPAction" ("" when empty).
//   - A SOAP fault, an HTTP error status, a transport failure and a reply that is
//     no readable SOAP envelope all end the call with SoapError, whose text says
//     what happened; the arguments (passwords among them) never reach that text.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/Http.h"

namespace net::soap {

inline constexpr char kEnvelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";

// The charset a service declares for its messages.
enum class Charset { Utf8, Latin1 };

// How a service's messages are bound.
enum class Binding { DocumentLiteral, RpcEncoded };

struct TypeDescriptor;

// A member of a record: its element name and either an XML Schema simple type
// (without prefix: "string", "int", "decimal", "dateTime", "anyType", "base64Binary",
// ...) or a declared type, with the schema's flags:
//   - optional: its value carries a specified flag (Value::specified) and a member not
//     specified is left out entirely; a required member is always written;
//   - nillable: the schema lets it be nil (no change in how it is written);
//   - unqualified: written in no namespace instead of the record's;
//   - unbounded: a list written inline, one element named after the member per item,
//     with no wrapper.
struct MemberDescriptor {
    QString name;
    QString xsdType = QStringLiteral("string");
    const TypeDescriptor* type = nullptr;
    bool optional = false;
    bool nillable = false;
    bool unqualified = false;
    bool unbounded = false;
};

// A record, an array or an enumeration type of a service, declared once (static
// storage) and pointed to by members, parameters and results.
struct TypeDescriptor {
    enum class Kind { Record, Array, Enumeration };
    Kind kind = Kind::Record;
    QString namespaceUri;
    QString name;                          // the XML name on the wire
    std::vector<MemberDescriptor> members; // a record's, in order
    // An array's items: an XML Schema simple type or a declared type, and the name of
    // each item's element.
    QString itemXsdType = QStringLiteral("string");
    const TypeDescriptor* itemType = nullptr;
    QString itemName = QStringLiteral("item");
    // An enumeration's values as they travel (its identifiers), in ordinal order; a
    // value outside them is refused when written and unreadable when read.
    std::vector<QString> values;
};

// A value that travels: a simple value's lexical form, a record's members in its type's
// order or an array's items; or nil.
struct Value {
    QString text;
    bool nil = false;
    // False for an optional member never set: left out when written, and what a read
    // gives for a member absent from the reply (holding its kind's empty value).
    bool specified = true;
    // The XML Schema type of a value of type anyType ("string" when empty); a read
    // anyType value gets the xsi:type it came with.
    QString xsdType;
    std::vector<Value> fields;
    std::vector<Value> items;

    static Value of(QString text) {
        Value v;
        v.text = std::move(text);
        return v;
    }
    static Value nilValue() {
        Value v;
        v.nil = true;
        return v;
    }
    static Value unspecified() {
        Value v;
        v.specified = false;
        return v;
    }
    // A base64Binary value from its bytes, and the bytes of one.
    static Value ofBytes(const QByteArray& bytes) { return of(QString::fromLatin1(bytes.toBase64())); }
    QByteArray bytes() const { return QByteArray::fromBase64(text.toLatin1()); }
};

// A new value of a declared type, as a new object of it holds: each member empty of
// its kind (a record, decimal, dateTime or anyType nil, a number "0", a boolean
// "false", an enumeration its first value, a text empty, a list no items), an optional
// one unspecified too; an enumeration its first value.
Value newValue(const TypeDescriptor& type);
// One member of newValue(): also what a read gives for an optional member the reply
// does not carry.
Value emptyMember(const MemberDescriptor& member);

// Whether `text` is a lexical form of the XML Schema simple type: decimal (exact,
// no exponent), dateTime (ISO 8601, fraction of a second and offset optional), int,
// long, short, unsignedByte, boolean, base64Binary; every other type takes any text.
bool isLexical(const QString& xsdType, const QString& text);

// A dateTime's text for the services that take the database's local time labelled as
// UTC: the reading the value holds, unconverted, with milliseconds and "Z"
// ("2026-12-19T08:00:00.000Z" for 08:00 local). Written digit by digit, whatever the
// process's locale.
QString localDateTimeText(const QDateTime& value);

// A whole number's decimal digits, with a leading "-" when negative: the text
// QString::number(value) gives, written digit by digit without the locale's number
// formatting that QString::number goes through.
QString integerText(qint64 value);

// Appends `text` as the character data of an element, escaped as Qt's XML writer
// escapes it (a text of plain characters goes as it is, any other through the writer
// itself); false when the writer reports the text cannot be written.
bool appendXmlText(QString& out, QStringView text);

// One parameter of an operation: its element name, its type (an XML Schema simple type,
// or a declared record or array) and whether it goes out, comes back or both.
struct ParameterDescriptor {
    enum class Direction { In, Out, InOut };
    QString name;
    QString xsdType = QStringLiteral("string");
    const TypeDescriptor* type = nullptr;
    Direction direction = Direction::In;
    // Document/literal: whether a nil value may be sent (an int or enumeration
    // parameter, and a value parameter the service does not let be nil, always
    // carries a value), and the namespace of a list parameter's items (empty: the
    // parameter's own).
    bool nillable = true;
    QString itemNamespace;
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
    // The result's type: an XML Schema simple type or a declared type; `hasResult`
    // false for an operation that returns nothing.
    QString resultXsdType = QStringLiteral("string");
    const TypeDescriptor* resultType = nullptr;
    bool hasResult = true;
};

struct ServiceDescriptor {
    QString targetNamespace;
    // "%operationName%" is replaced by the operation's name; an empty template
    // gives the empty action.
    QString actionTemplate;
    Charset charset = Charset::Utf8;
    // Parameter elements in the target namespace (true) or in none (document/literal;
    // RPC parameters are always unqualified).
    bool qualifiedParameters = true;
    Binding binding = Binding::DocumentLiteral;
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

// The same with values: one per in and in-out parameter, in order (records and
// arrays as their types declare them).
QByteArray writeRequest(const ServiceDescriptor& service, const OperationDescriptor& operation,
                        const std::vector<Value>& arguments);

// A reply's values: the result (none when absent or nil, or when the operation has
// none) and the out and in-out parameters present, by name in parameter order.
struct Reply {
    std::optional<Value> result;
    std::vector<std::pair<QString, Value>> outParameters;
};

// Reads a reply by the operation's declared types, values inline or multi-referenced.
// Throws SoapError as readResponse() does, and SoapError(Unreadable) for a reference
// to no element.
Reply readReply(const ServiceDescriptor& service, const OperationDescriptor& operation, const HttpResponse& response);

// One call with values: writes, posts and reads.
Reply call(const Endpoint& endpoint, const ServiceDescriptor& service, const OperationDescriptor& operation,
           const std::vector<Value>& arguments);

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
