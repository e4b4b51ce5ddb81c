#include "platform/net/Soap.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>

namespace net::soap {

namespace {

const QString kSoapEnvelopeNs = QString::fromLatin1(kEnvelopeNamespace);
const QString kSoapXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

QByteArray soapCharsetName(Charset charset) {
    return charset == Charset::Latin1 ? QByteArrayLiteral("ISO-8859-1") : QByteArrayLiteral("UTF-8");
}

// ISO-8859-1 bytes of a written envelope: a character outside it becomes a numeric
// character reference, which every XML reader turns back into the character.
QByteArray soapLatin1(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x100)
            out.append(static_cast<char>(c));
        else
            out.append("&#" + QByteArray::number(static_cast<quint32>(c)) + ';');
    }
    return out;
}

QByteArray soapEncode(const QString& text, Charset charset) {
    return charset == Charset::Latin1 ? soapLatin1(text) : text.toUtf8();
}

// The encoding named by an XML declaration at the start of `bytes`; empty when none.
QByteArray soapDeclaredEncoding(const QByteArray& bytes) {
    QByteArrayView head(bytes);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArrayView declaration = head.first(end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const char quote = declaration[i];
    const qsizetype close = declaration.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    return declaration.sliced(i + 1, close - i - 1).toByteArray().trimmed();
}

// The charset parameter of a Content-Type value; empty when none.
QByteArray soapContentTypeCharset(const std::string& contentType) {
    const QByteArray value = QByteArray::fromStdString(contentType);
    for (const QByteArray& part : value.split(';')) {
        const QByteArray item = part.trimmed();
        if (item.toLower().startsWith("charset=")) {
            QByteArray name = item.mid(8).trimmed();
            if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
                name = name.mid(1, name.size() - 2);
            return name;
        }
    }
    return {};
}

std::optional<Charset> soapCharsetByName(const QByteArray& name) {
    const QByteArray n = name.toLower();
    if (n == "utf-8" || n == "utf8")
        return Charset::Utf8;
    if (n == "iso-8859-1" || n == "latin1" || n == "iso8859-1" || n == "latin-1")
        return Charset::Latin1;
    return std::nullopt;
}

XmlElement soapParseText(const QString& text) {
    QXmlStreamReader reader(text);
    std::vector<XmlElement> stack;
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlElement element;
            element.namespaceUri = reader.namespaceUri().toString();
            element.name = reader.name().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                element.attributes.push_back({a.namespaceUri().toString(), a.name().toString(), a.value().toString()});
            stack.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!stack.empty())
                stack.back().text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            XmlElement done = std::move(stack.back());
            stack.pop_back();
            // Indentation between child elements is no content.
            if (!done.children.empty() && done.text.trimmed().isEmpty())
                done.text.clear();
            if (stack.empty())
                root = std::move(done);
            else
                stack.back().children.push_back(std::move(done));
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError() || !root)
        throw SoapError(SoapError::Kind::Unreadable,
                        QStringLiteral("A resposta do serviço não é um XML legível: %1 (linha %2, coluna %3).")
                            .arg(reader.hasError() ? reader.errorString() : QStringLiteral("documento vazio"))
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber()));
    return std::move(*root);
}

XmlElement soapParse(const QByteArray& bytes, Charset fallback) {
    QString text;
    const QByteArray declared = soapDeclaredEncoding(bytes);
    Charset charset = fallback;
    if (!declared.isEmpty()) {
        const std::optional<Charset> known = soapCharsetByName(declared);
        if (!known)
            throw SoapError(SoapError::Kind::Unreadable,
                            QStringLiteral("A resposta do serviço está numa codificação não suportada: %1.")
                                .arg(QString::fromLatin1(declared)));
        charset = *known;
    }
    if (charset == Charset::Latin1) {
        text = QString::fromLatin1(bytes);
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8);
        text = decoder(bytes);
        if (decoder.hasError())
            throw SoapError(SoapError::Kind::Unreadable,
                            QStringLiteral("A resposta do serviço não é um texto UTF-8 válido."));
    }
    return soapParseText(text);
}

const XmlElement* soapFirstChild(const XmlElement& element) {
    return element.children.empty() ? nullptr : &element.children.front();
}

bool soapIs(const XmlElement& element, const QString& ns, const QString& name) {
    return element.namespaceUri == ns && element.name == name;
}

QString soapHttpErrorText(long status) {
    return QStringLiteral("O serviço respondeu com o erro HTTP %1.").arg(status);
}

}  // namespace

// ---- Read elements ----------------------------------------------------------------------

const XmlElement* XmlElement::child(const QString& localName) const {
    for (const XmlElement& c : children)
        if (c.name == localName)
            return &c;
    return nullptr;
}

QString XmlElement::childText(const QString& localName) const {
    const XmlElement* c = child(localName);
    return c ? c->text : QString();
}

QString XmlElement::attribute(const QString& localName, const QString& ns) const {
    for (const Attribute& a : attributes)
        if (a.name == localName && a.namespaceUri == ns)
            return a.value;
    return {};
}

bool XmlElement::isNil() const {
    const QString nil = attribute(QStringLiteral("nil"), kSoapXsiNs).trimmed();
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

XmlElement parseDocument(const QByteArray& bytes, Charset fallback) { return soapParse(bytes, fallback); }

XmlElement parseText(const QString& text) { return soapParseText(text); }

SoapError::SoapError(Kind kind, const QString& text, long httpStatus, QString faultCode, QString faultString)
    : std::runtime_error(text.toStdString()),
      kind_(kind),
      httpStatus_(httpStatus),
      faultCode_(std::move(faultCode)),
      faultString_(std::move(faultString)) {}

// ---- Requests ------------------------------------------------------------------------------

QString soapAction(const ServiceDescriptor& service, const OperationDescriptor& operation) {
    if (operation.action)
        return *operation.action;
    return QString(service.actionTemplate).replace(QStringLiteral("%operationName%"), operation.name);
}

QByteArray writeRequest(const ServiceDescriptor& service, const OperationDescriptor& operation,
                        const std::vector<QString>& arguments) {
    if (arguments.size() != operation.parameters.size())
        throw std::invalid_argument("soap: the operation " + operation.name.toStdString() + " takes " +
                                    std::to_string(operation.parameters.size()) + " arguments, " +
                                    std::to_string(arguments.size()) + " given");
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeNamespace(kSoapEnvelopeNs, QStringLiteral("soap"));
    writer.writeStartElement(kSoapEnvelopeNs, QStringLiteral("Envelope"));
    writer.writeStartElement(kSoapEnvelopeNs, QStringLiteral("Body"));
    if (service.qualifiedParameters) {
        // The operation's namespace as the default one, so that its parameters are in
        // it without a prefix.
        writer.writeStartElement(QString(), operation.name);
        writer.writeDefaultNamespace(service.targetNamespace);
    } else {
        // Declared on the operation's element under a prefix of the writer's own.
        writer.writeStartElement(service.targetNamespace, operation.name);
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const QString& name = operation.parameters[i].name;
        if (service.qualifiedParameters)
            writer.writeTextElement(service.targetNamespace, name, arguments[i]);
        else
            writer.writeTextElement(QString(), name, arguments[i]);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    if (writer.hasError())
        throw std::invalid_argument("soap: the request of " + operation.name.toStdString() + " could not be written");
    return "<?xml version=\"1.0\" encoding=\"" + soapCharsetName(service.charset) + "\"?>\n" +
           soapEncode(xml, service.charset);
}

HttpRequest buildHttpRequest(const Endpoint& endpoint, const ServiceDescriptor& service,
                             const OperationDescriptor& operation, const std::vector<QString>& arguments) {
    HttpRequest request;
    request.method = "POST";
    request.url = endpoint.url;
    request.caFile = endpoint.caFile;
    request.connectTimeout = endpoint.connectTimeout;
    request.totalTimeout = endpoint.totalTimeout;
    request.headers = {{"Content-Type", "text/xml; charset=" + soapCharsetName(service.charset).toStdString()},
                       {"SOAPAction", '"' + soapAction(service, operation).toStdString() + '"'}};
    const QByteArray body = writeRequest(service, operation, arguments);
    request.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
    return request;
}

// ---- Replies -------------------------------------------------------------------------------

std::optional<XmlElement> readResponse(const ServiceDescriptor& service, const OperationDescriptor& operation,
                                       const HttpResponse& response) {
    const bool httpOk = response.isSuccess();
    Charset fallback = service.charset;
    if (const auto named = soapCharsetByName(soapContentTypeCharset(response.header("Content-Type"))))
        fallback = *named;

    XmlElement envelope;
    try {
        envelope = soapParse(QByteArray::fromStdString(response.body), fallback);
    } catch (const SoapError& e) {
        if (!httpOk)
            throw SoapError(SoapError::Kind::Http, soapHttpErrorText(response.status), response.status);
        throw SoapError(e.kind(), e.text(), response.status);
    }
    const XmlElement* body = soapIs(envelope, kSoapEnvelopeNs, QStringLiteral("Envelope"))
                                 ? envelope.child(QStringLiteral("Body"))
                                 : nullptr;
    if (!body || body->namespaceUri != kSoapEnvelopeNs) {
        if (!httpOk)
            throw SoapError(SoapError::Kind::Http, soapHttpErrorText(response.status), response.status);
        throw SoapError(SoapError::Kind::Unreadable,
                        QStringLiteral("A resposta do serviço não é um envelope SOAP 1.1."), response.status);
    }
    const XmlElement* content = soapFirstChild(*body);
    if (content && soapIs(*content, kSoapEnvelopeNs, QStringLiteral("Fault"))) {
        const QString code = content->childText(QStringLiteral("faultcode")).trimmed();
        const QString fault = content->childText(QStringLiteral("faultstring")).trimmed();
        QString text = QStringLiteral("O serviço recusou a operação %1: %2").arg(operation.name, fault);
        if (!code.isEmpty())
            text += QStringLiteral(" (") + code + u')';
        throw SoapError(SoapError::Kind::Fault, text, response.status, code, fault);
    }
    if (!httpOk)
        throw SoapError(SoapError::Kind::Http, soapHttpErrorText(response.status), response.status);
    if (!content)
        throw SoapError(SoapError::Kind::Unreadable,
                        QStringLiteral("A resposta do serviço à operação %1 não tem o elemento de resposta.")
                            .arg(operation.name),
                        response.status);
    const XmlElement* result = operation.resultName.isEmpty() ? soapFirstChild(*content)
                                                               : content->child(operation.resultName);
    if (!result || result->isNil())
        return std::nullopt;
    return *result;
}

std::optional<XmlElement> invoke(const Endpoint& endpoint, const ServiceDescriptor& service,
                                 const OperationDescriptor& operation, const std::vector<QString>& arguments) {
    const HttpRequest request = buildHttpRequest(endpoint, service, operation, arguments);
    HttpResponse response;
    try {
        response = send(request);
    } catch (const HttpError& e) {
        throw SoapError(SoapError::Kind::Transport, QString::fromUtf8(e.what()));
    }
    return readResponse(service, operation, response);
}

QString invokeText(const Endpoint& endpoint, const ServiceDescriptor& service, const OperationDescriptor& operation,
                   const std::vector<QString>& arguments) {
    const std::optional<XmlElement> result = invoke(endpoint, service, operation, arguments);
    return result ? result->text : QString();
}

std::string addressFromDescription(const Endpoint& description, const QString& service, const QString& port) {
    HttpRequest request;
    request.url = description.url;
    request.caFile = description.caFile;
    request.connectTimeout = description.connectTimeout;
    request.totalTimeout = description.totalTimeout;
    HttpResponse response;
    try {
        response = send(request);
    } catch (const HttpError& e) {
        throw SoapError(SoapError::Kind::Transport, QString::fromUtf8(e.what()));
    }
    if (!response.isSuccess())
        throw SoapError(SoapError::Kind::Http, soapHttpErrorText(response.status), response.status);
    const XmlElement definitions = soapParse(QByteArray::fromStdString(response.body), Charset::Utf8);
    for (const XmlElement& s : definitions.children) {
        if (s.name != QLatin1String("service") || s.attribute(QStringLiteral("name")) != service)
            continue;
        for (const XmlElement& p : s.children) {
            if (p.name != QLatin1String("port") || p.attribute(QStringLiteral("name")) != port)
                continue;
            const XmlElement* address = p.child(QStringLiteral("address"));
            const QString location = address ? address->attribute(QStringLiteral("location")).trimmed() : QString();
            if (!location.isEmpty())
                return location.toStdString();
        }
    }
    throw SoapError(SoapError::Kind::Unreadable,
                    QStringLiteral("A descrição do serviço não tem o endereço da porta %1 do serviço %2.").arg(port, service),
                    response.status);
}

}  // namespace net::soap
