/*
 * Writes SOAP 1.1 requests from service descriptors, sends them over HTTP and reads the replies
 * back as element trees or typed values. writeRequest() works in two ways: SoapValueWriter goes
 * through QXmlStreamWriter, while SoapLiteralByteWriter puts document/literal arguments straight
 * into the envelope's bytes with tags made ready by SoapPlans; both must give the same XML.
 * Replies pass soapCheckedEnvelope(), which sorts failures into the kinds of SoapError, before
 * readResponse() or readReply() looks for the result. Plans and the reader's id table hold plain
 * pointers, so the descriptors and the parsed envelope must outlive them. call() and invoke() join
 * the two halves.
 */
#include "platform/net/Soap.h"

#include "platform/net/AppendBuffer.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <unordered_map>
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
QByteArray soapLatin1(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    // toUcs4() joins surrogate pairs, so a character beyond U+FFFF gives one reference and not two
    // broken halves. "é" becomes the byte 0xE9, the euro sign "&#8364;".
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x100)
            out.append(static_cast<char>(c));
        else
            out.append("&#" + QByteArray::number(static_cast<quint32>(c)) + ';');
    }
    return out;
}

QByteArray soapEncode(QStringView text, Charset charset) {
    return charset == Charset::Latin1 ? soapLatin1(text) : text.toUtf8();
}

// The XML Schema simple types whose lexical forms are checked, told apart once per
// declared name instead of by comparing the name at every value.
enum class SoapSimple : unsigned char {
    String, Decimal, DateTime, Int, Long, Short, UnsignedByte, Boolean, Base64Binary, AnyType, Other
};
SoapSimple soapSimpleOf(const QString& xsdType);
bool soapLexical(SoapSimple simple, const QString& text);

// The encoding named by an XML declaration at the start of `bytes`; empty when none.
QByteArray soapDeclaredEncoding(const QByteArray& bytes) {
    // A UTF-8 byte order mark may stand before the declaration and is stepped over. A declaration
    // that cannot be read gives an empty name, as a missing one does, and soapParse() then uses
    // its fallback.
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
    // 8 is the length of "encoding"; the loop then passes the equals sign and the spaces around
    // it.
    qsizetype i = at + 8;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const char quote = declaration[i];
    // The closing quote must be of the same kind as the opening one, as XML allows either.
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
        // The parameter's name is compared without regard to case. From text/xml; charset="utf-8"
        // the second part gives "utf-8" with its quotes, which are then taken off.
        if (item.toLower().startsWith("charset=")) {
            QByteArray name = item.mid(8).trimmed();
            if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
                name = name.mid(1, name.size() - 2);
            return name;
        }
    }
    return {};
}

// Nothing for an unknown name, and the callers differ in what they make of it: soapParse() refuses
// the document, soapCheckedEnvelope() keeps the service's charset.
std::optional<Charset> soapCharsetByName(const QByteArray& name) {
    const QByteArray n = name.toLower();
    if (n == "utf-8" || n == "utf8")
        return Charset::Utf8;
    if (n == "iso-8859-1" || n == "latin1" || n == "iso8859-1" || n == "latin-1")
        return Charset::Latin1;
    return std::nullopt;
}

// Builds the tree with a stack of open elements: a start tag pushes one, text goes to the top one,
// and an end tag moves the finished element into its parent, or into `root` when none is left.
XmlElement soapParseText(const QString& text) {
    QXmlStreamReader reader(text);
    std::vector<XmlElement> stack;
    std::optional<XmlElement> root;
    // Names and namespaces repeat from element to element: each is held once and shared.
    QHash<QStringView, QString> nomes;
    // Returns a QString sharing its characters with earlier equal names, so a reply of a thousand
    // like items holds the name once.
    const auto compartilhado = [&nomes](QStringView s) -> QString {
        const auto i = nomes.constFind(s);
        if (i != nomes.constEnd()) return i.value();
        const QString copia = s.toString();
        // The key is a view of the characters held by the value beside it. They stay in place as
        // long as the entry does, so the view remains valid; a key on the reader's own buffer
        // would not.
        nomes.insert(QStringView(copia), copia);
        return copia;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlElement element;
            element.namespaceUri = compartilhado(reader.namespaceUri());
            element.name = compartilhado(reader.name());
            for (const QXmlStreamAttribute& a : reader.attributes())
                element.attributes.push_back({a.namespaceUri().toString(), a.name().toString(), a.value().toString()});
            stack.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::Characters:
            // Blanks outside the root element have no owner and are dropped. Text around children
            // is joined: "a<b/>c" leaves "ac" in the outer element.
            if (!stack.empty())
                stack.back().text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            // The reader reports an end tag only when it matches an open element, so the stack is
            // not empty here.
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
    // An error counts even when the root was already closed, so content after the document's end
    // makes the whole reply unreadable.
    if (reader.hasError() || !root)
        throw SoapError(SoapError::Kind::Unreadable,
                        QStringLiteral("A resposta do serviço não é um XML legível: %1 (linha %2, coluna %3).")
                            .arg(reader.hasError() ? reader.errorString() : QStringLiteral("documento vazio"))
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber()));
    return std::move(*root);
}

// Decodes by the XML declaration when there is one, else by `fallback`, and parses the resulting
// text. A declared encoding other than the two known ones is refused instead of being read with
// the fallback.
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
    // Latin-1 gives each byte a character, so it cannot fail; UTF-8 can, and a broken sequence is
    // refused below instead of being passed on as replacement characters.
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

const QString kSoapXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kSoapEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");

// Lists the namespaces of a type and of the types inside it, each once, in the order first met;
// the numbered prefixes follow that order.
void soapCollectNamespaces(const TypeDescriptor* type, std::vector<QString>& out, int depth = 0) {
    // The depth limit ends the walk for a type that contains itself.
    if (!type || depth > 32) return;
    if (std::find(out.begin(), out.end(), type->namespaceUri) == out.end()) out.push_back(type->namespaceUri);
    for (const MemberDescriptor& m : type->members) soapCollectNamespaces(m.type, out, depth + 1);
    soapCollectNamespaces(type->itemType, out, depth + 1);
}

// How an element of a declared type is written: its tags in the envelope's charset,
// made once per request from the descriptors instead of once per value, and its simple
// type told apart once.
struct SoapPlan;

// A tag of the envelope, kept inline when it fits in one fixed block.
using SoapTag = AppendTag<QByteArray>;

// The strings and the type are pointers into the descriptors, and `plan` points into the SoapPlans
// that made it, so neither may go away while the plan is in use.
struct SoapElementPlan {
    const QString* name = nullptr;
    const QString* xsdType = nullptr;
    SoapTag open;   // "<name>"
    SoapTag close;  // "</name>"
    SoapTag empty;  // "<name/>"
    SoapTag nil;    // "<name xsi:nil="true"/>"
    SoapSimple simple = SoapSimple::String;
    const TypeDescriptor* type = nullptr;
    const SoapPlan* plan = nullptr;  // a record's or an array's
};

// Keeps the member's own element beside the item's, because an inline list that is nil is still
// written as one nil element named after the member.
struct SoapMemberPlan {
    SoapElementPlan element;
    // An unbounded list written inline: each item an element named after the member.
    bool inlineList = false;
    SoapElementPlan item;
    bool optional = false;
    bool unqualified = false;
};

struct SoapPlan {
    std::vector<SoapMemberPlan> members;  // a record's, in order
    SoapElementPlan item;                 // an array's items
};

// The plans of one request's types, each made the first time it is met (a type that
// holds itself points to its own plan).
class SoapPlans {
public:
    explicit SoapPlans(Charset charset) : charset_(charset) {}

    // Makes the four tags of one element and looks up its simple type. `name` and `xsdType` must
    // be strings of a descriptor, since their addresses are kept.
    SoapElementPlan element(const QString& name, const QString& xsdType, const TypeDescriptor* type, int depth = 0) {
        SoapElementPlan e;
        e.name = &name;
        e.xsdType = &xsdType;
        const QByteArray bytes = soapEncode(name, charset_);
        e.open = SoapTag('<' + bytes + '>');
        e.close = SoapTag("</" + bytes + '>');
        e.empty = SoapTag('<' + bytes + "/>");
        e.nil = SoapTag('<' + bytes + " xsi:nil=\"true\"/>");
        e.simple = soapSimpleOf(xsdType);
        e.type = type;
        // An enumeration is written as text and needs no plan. For a record or an array the plan
        // can still come back null, when the type lies too deep.
        if (type && type->kind != TypeDescriptor::Kind::Enumeration) e.plan = of(*type, depth);
        return e;
    }

private:
    const SoapPlan* of(const TypeDescriptor& type, int depth) {
        // References into an unordered_map survive the insertions made by the nested calls below,
        // so `slot` remains valid.
        auto& slot = plans_[&type];
        // A filled slot is returned even while its members are still being added, which is what
        // ends the recursion for a type that holds itself. Beyond depth 32 a new type gets null,
        // and the byte writer refuses values that reach it.
        if (slot || depth > 32) return slot.get();
        // The slot must be filled before element() is called for the members; filled afterwards, a
        // type that holds itself would be planned again at each level.
        slot = std::make_unique<SoapPlan>();
        SoapPlan* plan = slot.get();
        if (type.kind == TypeDescriptor::Kind::Array) {
            plan->item = element(type.itemName, type.itemXsdType, type.itemType, depth + 1);
            return plan;
        }
        plan->members.reserve(type.members.size());
        for (const MemberDescriptor& m : type.members) {
            SoapMemberPlan mp;
            mp.element = element(m.name, m.xsdType, m.type, depth + 1);
            mp.inlineList = m.unbounded && m.type && m.type->kind == TypeDescriptor::Kind::Array;
            // An inline list's items carry the member's name but the array's item type, unlike a
            // wrapped array, whose items are named by itemName.
            if (mp.inlineList) mp.item = element(m.name, m.type->itemXsdType, m.type->itemType, depth + 1);
            mp.optional = m.optional;
            mp.unqualified = m.unqualified;
            plan->members.push_back(std::move(mp));
        }
        return plan;
    }

    Charset charset_;
    std::unordered_map<const TypeDescriptor*, std::unique_ptr<SoapPlan>> plans_;
};

// What writing `v` as its declared type needs declared beside it: xsi (a nil value, or
// an anyType value's xsi:type) and xsd (an anyType value's type).
struct SoapNeeds {
    bool xsi = false;
    bool xsd = false;
    bool unqualified = false;  // a member in no namespace: no default namespace above it
};

// Whether nothing more a scan could find would change what it found: every need found,
// or, for a value whose types hold no anyType and no unqualified member (`xsiOnly`),
// xsi found.
bool soapScanDone(const SoapNeeds& needs, bool xsiOnly) {
    return needs.xsi && (xsiOnly || (needs.xsd && needs.unqualified));
}

// The needs only ever turn true: the scan stops once soapScanDone() holds, and looks at a
// record's own members before going down into its records and lists, so that a nil
// beside a long list is found without walking the list.
void soapScan(const SoapElementPlan& e, const Value& v, SoapNeeds& needs, bool xsiOnly, int depth = 0) {
    if (depth > 32) return;
    // A nil value is written as xsi:nil with nothing inside, so there is no need to look further
    // down.
    if (v.nil) {
        needs.xsi = true;
        return;
    }
    // An anyType value names its type in an xsi:type attribute with an xsd: prefix, so it needs
    // both declarations.
    if (!e.type) {
        if (e.simple == SoapSimple::AnyType) needs.xsi = needs.xsd = true;
        return;
    }
    if (!e.plan) return;
    if (e.type->kind == TypeDescriptor::Kind::Record) {
        const std::vector<SoapMemberPlan>& members = e.plan->members;
        const std::size_t present = std::min(members.size(), v.fields.size());
        // A record value with fewer fields than members has the missing required ones written as
        // nil: with three required members and two fields, the third needs xsi.
        for (std::size_t i = present; i < members.size(); ++i)
            if (!members[i].optional) needs.xsi = true;
        bool below = false;  // a member to go down into
        for (std::size_t i = 0; i < present; ++i) {
            const SoapMemberPlan& m = members[i];
            const Value& f = v.fields[i];
            // An unspecified optional member is left out of the request, so nothing in it can need
            // a declaration.
            if (m.optional && !f.specified) continue;
            if (m.unqualified) needs.unqualified = true;
            // A member written from here would lie at depth 33, which both writers refuse, so its
            // nil or its type needs no declaration.
            if (depth >= 32) continue;
            if (f.nil) {
                needs.xsi = true;
            } else if (m.inlineList || m.element.type) {
                // Only noted here and walked in the second loop, after the cheap look at the other
                // members.
                below = true;
            } else if (m.element.simple == SoapSimple::AnyType) {
                needs.xsi = needs.xsd = true;
            }
        }
        if (!below) return;
        // Second pass, into the lists and typed members. It skips what the first has settled:
        // members left out and nil ones.
        for (std::size_t i = 0; i < present && !soapScanDone(needs, xsiOnly); ++i) {
            const SoapMemberPlan& m = members[i];
            const Value& f = v.fields[i];
            if ((m.optional && !f.specified) || f.nil) continue;
            if (m.inlineList) {
                for (const Value& item : f.items) {
                    soapScan(m.item, item, needs, xsiOnly, depth + 1);
                    if (soapScanDone(needs, xsiOnly)) return;
                }
            } else if (m.element.type) {
                soapScan(m.element, f, needs, xsiOnly, depth + 1);
            }
        }
    } else if (e.type->kind == TypeDescriptor::Kind::Array) {
        for (const Value& item : v.items) {
            soapScan(e.plan->item, item, needs, xsiOnly, depth + 1);
            if (soapScanDone(needs, xsiOnly)) return;
        }
    }
}

// Writes values as their types declare them: with xsi:type and SOAP-encoded arrays in
// RPC style, as plain elements (records' members in the record's namespace, an array as
// a wrapper of its items, optional members not specified left out) in document style.
struct SoapValueWriter {
    // Held by reference: values are written wherever the writer stands, and the caller opens and
    // closes the elements around them.
    QXmlStreamWriter& w;
    bool encoded;
    // Namespace to prefix, filled by writeRequest() for the RPC style alone; the document style
    // writes no qualified type names.
    QHash<QString, QString> prefixes;

    // The prefix is plain text inside an attribute, which the XML writer does not check, so it
    // must be one already declared on the envelope.
    QString qualified(const TypeDescriptor& t) const { return prefixes.value(t.namespaceUri) + u':' + t.name; }
    // An anyType value is written under the type it carries, or as a string when it carries none;
    // any other value under its declared type.
    static QString simpleType(const QString& xsdType, const Value& v) {
        if (xsdType == QLatin1String("anyType")) return v.xsdType.isEmpty() ? QStringLiteral("string") : v.xsdType;
        return xsdType;
    }

    // `itemNs`: where an array's items lie (nullptr: in the array's element's namespace).
    void write(const QString& ns, const QString& name, const QString& xsdType, const TypeDescriptor* type,
               const Value& v, int depth = 0, const QString* itemNs = nullptr) {
        // Bounds values nested through types that hold themselves. The throw leaves elements open
        // in the XML writer, so the text written so far is of no further use.
        if (depth > 32) throw std::invalid_argument("soap: a value nested too deep");
        w.writeStartElement(ns, name);
        if (v.nil) {
            w.writeAttribute(kSoapXsiNs, QStringLiteral("nil"), QStringLiteral("true"));
        } else if (!type) {
            const QString simple = simpleType(xsdType, v);
            // The encoded style states the type and does not check the text; the literal style
            // checks the text against the type and states the type only for anyType.
            if (encoded) {
                w.writeAttribute(kSoapXsiNs, QStringLiteral("type"), QStringLiteral("xsd:") + simple);
            } else {
                if (xsdType == QLatin1String("anyType"))
                    w.writeAttribute(kSoapXsiNs, QStringLiteral("type"), QStringLiteral("xsd:") + simple);
                if (!isLexical(simple, v.text))
                    throw std::invalid_argument("soap: " + name.toStdString() + " is no " + simple.toStdString() + ": " +
                                                v.text.toStdString());
            }
            w.writeCharacters(v.text);
        } else if (type->kind == TypeDescriptor::Kind::Enumeration) {
            // Checked in both styles, so a text outside the enumeration's list is never sent.
            if (std::find(type->values.begin(), type->values.end(), v.text) == type->values.end())
                throw std::invalid_argument("soap: " + v.text.toStdString() + " is no value of " + type->name.toStdString());
            if (encoded) w.writeAttribute(kSoapXsiNs, QStringLiteral("type"), qualified(*type));
            w.writeCharacters(v.text);
        } else if (type->kind == TypeDescriptor::Kind::Record) {
            if (encoded) w.writeAttribute(kSoapXsiNs, QStringLiteral("type"), qualified(*type));
            for (std::size_t i = 0; i < type->members.size(); ++i) {
                const MemberDescriptor& m = type->members[i];
                static const Value kNenhum = Value::nilValue();
                // Fields are matched to members by position; members past the end of the value's
                // fields are taken as nil.
                const Value& f = i < v.fields.size() ? v.fields[i] : kNenhum;
                // The RPC style writes each member, optional ones too, in no namespace and with an
                // unbounded list as an ordinary SOAP array.
                if (encoded) {
                    write(QString(), m.name, m.xsdType, m.type, f, depth + 1);
                    continue;
                }
                if (m.optional && !f.specified) continue;
                const QString memberNs = m.unqualified ? QString() : type->namespaceUri;
                // The items stand directly in the record, named after the member: two items give
                // two elements and an empty list gives none. A nil list takes the other branch and
                // becomes one nil element.
                if (m.unbounded && m.type && m.type->kind == TypeDescriptor::Kind::Array && !f.nil) {
                    for (const Value& item : f.items)
                        write(memberNs, m.name, m.type->itemXsdType, m.type->itemType, item, depth + 1);
                } else {
                    write(memberNs, m.name, m.xsdType, m.type, f, depth + 1);
                }
            }
        } else {
            if (encoded) {
                // SOAP encoding states item type and count together: three strings give arrayType
                // "xsd:string[3]".
                const QString item = type->itemType ? qualified(*type->itemType) : QStringLiteral("xsd:") + type->itemXsdType;
                w.writeAttribute(kSoapXsiNs, QStringLiteral("type"), QStringLiteral("soapenc:Array"));
                w.writeAttribute(kSoapEncodingNs, QStringLiteral("arrayType"),
                                 item + u'[' + QString::number(v.items.size()) + u']');
            }
            // `itemNs` matters only for the value the caller passes in; nested calls leave it
            // null, so their items follow the namespace of the array's element.
            const QString itemsIn = encoded ? QString() : itemNs ? *itemNs : ns;
            for (const Value& item : v.items)
                write(itemsIn, type->itemName, type->itemXsdType, type->itemType, item, depth + 1);
        }
        w.writeEndElement();
    }
};

// Whether values of `type` (nullptr: a simple type `xsdType`) written in `ns` can be
// written straight into the envelope (SoapLiteralByteWriter): every element of its
// declared types in the default namespace `defaultNs` of the operation's element (no
// prefix to choose) and no member of anyType.
bool soapDirectlyWritable(const QString& defaultNs, const QString& ns, const QString& xsdType, const TypeDescriptor* type,
                          int depth = 0) {
    // A type that holds itself runs into the depth limit and comes out false, so its values go
    // through the XML writer.
    if (depth > 32 || ns != defaultNs) return false;
    if (!type) return xsdType != QLatin1String("anyType");
    // Only the element's own namespace counts for an enumeration, since the literal style writes
    // its value as plain text without naming the type.
    if (type->kind == TypeDescriptor::Kind::Enumeration) return true;
    if (type->kind == TypeDescriptor::Kind::Array)
        return soapDirectlyWritable(defaultNs, ns, type->itemXsdType, type->itemType, depth + 1);
    for (const MemberDescriptor& m : type->members) {
        // Members are judged in the record's namespace, not the element's: a record from another
        // namespace fails at its first member and would need a prefix.
        if (m.unqualified) return false;
        if (m.unbounded && m.type && m.type->kind == TypeDescriptor::Kind::Array) {
            if (!soapDirectlyWritable(defaultNs, type->namespaceUri, m.type->itemXsdType, m.type->itemType, depth + 1))
                return false;
        } else if (!soapDirectlyWritable(defaultNs, type->namespaceUri, m.xsdType, m.type, depth + 1)) {
            return false;
        }
    }
    return true;
}

// The bytes of an envelope, appended through a pointer.
using SoapBytes = AppendBuffer<QByteArray>;

// Writes a document/literal argument straight into the envelope's bytes, as the XML
// writer would write it and the envelope's charset encode it, when every element of its
// declared types lies in the default namespace of the operation's element
// (soapDirectlyWritable): records, arrays and simple values only, the way
// SoapValueWriter writes them.
struct SoapLiteralByteWriter {
    // The buffer already holds the encoded start of the envelope; this struct only appends to it.
    SoapBytes& out;
    Charset charset;
    // Set instead of thrown, so that writeRequest() reports it together with the XML writer's own
    // errors.
    bool escapeError = false;

    // A text of plain ASCII characters goes byte for byte; any other is escaped as
    // appendXmlText escapes it and then encoded.
    void text(const QString& t) {
        const qsizetype n = t.size();
        if (n == 0) return;
        // Room for one byte per character is enough, as only ASCII is copied here.
        char* p = out.room(n);
        const char16_t* s = QStringView(t).utf16();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            // One special character sends the whole text the slow way, from its start, so the
            // bytes copied before it must not count; commit() is reached only when none was found.
            // "A&B" copies the A, stops, and is put as "A&amp;B".
            if (c >= 0x80 || c < 0x20 || c == u'<' || c == u'>' || c == u'&' || c == u'"') {
                QString escaped;
                if (!appendXmlText(escaped, t)) escapeError = true;
                out.put(soapEncode(escaped, charset));
                return;
            }
            p[i] = static_cast<char>(c);
        }
        out.commit(n);
    }
    void characters(const SoapElementPlan& e, const QString& t) {
        out.put(e.open);
        text(t);
        out.put(e.close);
    }

    // A nil value, or a value of a simple type.
    void writeSimple(const SoapElementPlan& e, const Value& v) {
        if (v.nil) {
            out.put(e.nil);
            return;
        }
        // The same check as in SoapValueWriter, made with the type looked up beforehand, so both
        // ways refuse the same texts.
        if (!soapLexical(e.simple, v.text))
            throw std::invalid_argument("soap: " + e.name->toStdString() + " is no " + e.xsdType->toStdString() + ": " +
                                        v.text.toStdString());
        characters(e, v.text);
    }

    // Mirrors the document style of SoapValueWriter::write(); a change to how one of them writes
    // records, lists or nil values must be made in the other too.
    void write(const SoapElementPlan& e, const Value& v, int depth = 0) {
        if (depth > 32) throw std::invalid_argument("soap: a value nested too deep");
        if (v.nil || !e.type) {
            writeSimple(e, v);
        } else if (e.type->kind == TypeDescriptor::Kind::Enumeration) {
            if (std::find(e.type->values.begin(), e.type->values.end(), v.text) == e.type->values.end())
                throw std::invalid_argument("soap: " + v.text.toStdString() + " is no value of " + e.type->name.toStdString());
            characters(e, v.text);
        } else {
            // The start tag waits until the first child is known, so that a record or list without
            // children can be written as "<name/>", the form the XML writer gives an empty
            // element.
            bool content = false;
            const auto child = [&](const SoapElementPlan& c, const Value& f) {
                if (!content) out.put(e.open);
                content = true;
                write(c, f, depth + 1);
            };
            // The plan is missing when SoapPlans met the type only beyond its depth limit; such a
            // value is refused.
            if (!e.plan) throw std::invalid_argument("soap: a value nested too deep");
            if (e.type->kind == TypeDescriptor::Kind::Record) {
                static const Value kNenhum = Value::nilValue();
                const std::vector<SoapMemberPlan>& members = e.plan->members;
                for (std::size_t i = 0; i < members.size(); ++i) {
                    const SoapMemberPlan& m = members[i];
                    const Value& f = i < v.fields.size() ? v.fields[i] : kNenhum;
                    if (m.optional && !f.specified) continue;
                    // A nil list falls through to the last branch, where write() puts the member's
                    // nil tag. An empty list writes nothing and does not count as content.
                    if (m.inlineList && !f.nil) {
                        for (const Value& item : f.items) child(m.item, item);
                    } else if (!m.element.type && depth < 32) {
                        // Most members are simple values: written here, without a call a member.
                        if (!content) out.put(e.open);
                        // At depth 32 this shortcut is closed: the member goes through child(),
                        // whose call at depth 33 throws as the XML writer's path would.
                        content = true;
                        writeSimple(m.element, f);
                    } else {
                        child(m.element, f);
                    }
                }
            } else {
                for (const Value& item : v.items) child(e.plan->item, item);
            }
            out.put(content ? e.close : e.empty);
        }
    }
};

// Reads values by their declared types; an element with href="#id" stands for the
// element of that id anywhere in the body (SOAP encoding's multi-references).
struct SoapValueReader {
    // Pointers into the envelope's tree, filled by index(); the envelope must stay in place and
    // unchanged until reading is over.
    QHash<QString, const XmlElement*> ids;
    // Document/literal: simple values are checked against their types.
    bool literal = false;

    // Must run before read(), since resolve() only looks into this table. When an id occurs twice
    // the later element replaces the earlier one.
    void index(const XmlElement& e, int depth = 0) {
        if (depth > 64) return;
        const QString id = e.attribute(QStringLiteral("id"));
        if (!id.isEmpty()) ids.insert(id, &e);
        for (const XmlElement& c : e.children) index(c, depth + 1);
    }

    // Follows references until an element without href is reached; an element without one comes
    // back as it is.
    const XmlElement& resolve(const XmlElement& e, int depth = 0) const {
        const QString href = e.attribute(QStringLiteral("href"));
        if (href.isEmpty()) return e;
        // Only references inside the document, "#id", can be followed; any other form gives null
        // and the error below.
        const XmlElement* target = href.startsWith(u'#') ? ids.value(href.mid(1)) : nullptr;
        // The depth test ends a ring of references, such as one element pointing to another that
        // points back.
        if (!target || depth > 32)
            throw SoapError(SoapError::Kind::Unreadable,
                            QStringLiteral("A resposta do serviço refere-se a um valor que não traz: %1.").arg(href));
        return resolve(*target, depth + 1);
    }

    // Turns an element into a Value by its declared type. Names are compared without their
    // namespace, so a reply that qualifies its elements differently still reads.
    Value read(const XmlElement& element, const QString& xsdType, const TypeDescriptor* type, int depth = 0) const {
        if (depth > 32)
            throw SoapError(SoapError::Kind::Unreadable, QStringLiteral("A resposta do serviço aninha valores demais."));
        const XmlElement& e = resolve(element);
        // Asked of the resolved element, so a reference to a nil element is nil too.
        if (e.isNil()) return Value::nilValue();
        Value v;
        if (!type) {
            v.text = e.text;
            QString simple = xsdType;
            if (xsdType == QLatin1String("anyType")) {
                const QString declared = e.attribute(QStringLiteral("type"), kSoapXsiNs);
                // Keeps what follows the last colon, "int" from "xsd:int"; the prefix is not
                // looked up. An element without xsi:type gives an empty name, and its text then
                // passes unchecked.
                v.xsdType = declared.section(u':', -1);
                simple = v.xsdType;
            }
            // Encoded replies are taken as they come. The message quotes at most 64 characters, so
            // a long value does not fill it.
            if (literal && !isLexical(simple, e.text))
                throw SoapError(SoapError::Kind::Unreadable,
                                QStringLiteral("A resposta do serviço traz em %1 um valor que não é %2: %3.")
                                    .arg(e.name, simple, e.text.left(64)));
        } else if (type->kind == TypeDescriptor::Kind::Enumeration) {
            // Blanks around an enumeration's value are dropped, while a simple value keeps its
            // text as sent.
            v.text = e.text.trimmed();
            if (std::find(type->values.begin(), type->values.end(), v.text) == type->values.end())
                throw SoapError(SoapError::Kind::Unreadable,
                                QStringLiteral("A resposta do serviço traz em %1 um valor que %2 não tem: %3.")
                                    .arg(e.name, type->name, v.text.left(64)));
        } else if (type->kind == TypeDescriptor::Kind::Record) {
            // One field is added for each member, in the descriptor's order whatever the order in
            // the reply; the writers rely on this match by position.
            v.fields.reserve(type->members.size());
            for (const MemberDescriptor& m : type->members) {
                if (m.unbounded && m.type && m.type->kind == TypeDescriptor::Kind::Array) {
                    Value list;
                    // Gathers the children of the member's name wherever they stand in the record.
                    // When none is found the member reads like a new record's, not as a list
                    // received empty.
                    for (const XmlElement& c : e.children)
                        if (c.name == m.name) list.items.push_back(read(c, m.type->itemXsdType, m.type->itemType, depth + 1));
                    v.fields.push_back(list.items.empty() ? emptyMember(m) : std::move(list));
                    continue;
                }
                const XmlElement* c = e.child(m.name);
                // An absent optional member reads as a new record's; an absent
                // required one holds nothing.
                v.fields.push_back(c ? read(*c, m.xsdType, m.type, depth + 1)
                                     : m.optional ? emptyMember(m) : Value::nilValue());
            }
        } else {
            v.items.reserve(e.children.size());
            // The children are taken as items whatever their names; only the item type decides how
            // they are read.
            for (const XmlElement& c : e.children) v.items.push_back(read(c, type->itemXsdType, type->itemType, depth + 1));
        }
        return v;
    }
};

HttpRequest soapHttpRequest(const Endpoint& endpoint, const ServiceDescriptor& service,
                            const OperationDescriptor& operation, const QByteArray& body) {
    HttpRequest request;
    request.method = "POST";
    request.url = endpoint.url;
    request.caFile = endpoint.caFile;
    request.connectTimeout = endpoint.connectTimeout;
    request.totalTimeout = endpoint.totalTimeout;
    // SOAP 1.1 wants the action between quotes, so an empty action still gives a header with two
    // quotes. The charset named here is the one writeRequest() encodes the body in.
    request.headers = {{"Content-Type", "text/xml; charset=" + soapCharsetName(service.charset).toStdString()},
                       {"SOAPAction", '"' + soapAction(service, operation).toStdString() + '"'}};
    request.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
    return request;
}

// The reply's envelope once it is known to be a SOAP 1.1 envelope whose body starts
// with an element other than a fault; every other reply raises its SoapError.
XmlElement soapCheckedEnvelope(const ServiceDescriptor& service, const OperationDescriptor& operation,
                               const HttpResponse& response) {
    const bool httpOk = response.isSuccess();
    // The charset is settled in three steps: the service's own, replaced by a known one from
    // Content-Type, replaced in soapParse() by the one the XML declaration names.
    Charset fallback = service.charset;
    if (const auto named = soapCharsetByName(soapContentTypeCharset(response.header("Content-Type"))))
        fallback = *named;

    XmlElement envelope;
    try {
        envelope = soapParse(QByteArray::fromStdString(response.body), fallback);
    } catch (const SoapError& e) {
        // An error reply is often a plain HTML page; its HTTP status tells more than a complaint
        // about unreadable XML.
        if (!httpOk)
            throw SoapError(SoapError::Kind::Http, soapHttpErrorText(response.status), response.status);
        // Thrown anew only to add the status, which the parser does not know.
        throw SoapError(e.kind(), e.text(), response.status);
    }
    const XmlElement* body = soapIs(envelope, kSoapEnvelopeNs, QStringLiteral("Envelope"))
                                 ? envelope.child(QStringLiteral("Body"))
                                 : nullptr;
    // child() matches the local name alone, so the Body's namespace is checked here. An envelope
    // of SOAP 1.2 has another namespace and is refused.
    if (!body || body->namespaceUri != kSoapEnvelopeNs) {
        if (!httpOk)
            throw SoapError(SoapError::Kind::Http, soapHttpErrorText(response.status), response.status);
        throw SoapError(SoapError::Kind::Unreadable,
                        QStringLiteral("A resposta do serviço não é um envelope SOAP 1.1."), response.status);
    }
    const XmlElement* content = soapFirstChild(*body);
    // Looked at before the HTTP status, because SOAP 1.1 sends its faults with status 500: tested
    // the other way round, the service's own explanation would be lost.
    if (content && soapIs(*content, kSoapEnvelopeNs, QStringLiteral("Fault"))) {
        const QString code = content->childText(QStringLiteral("faultcode")).trimmed();
        const QString fault = content->childText(QStringLiteral("faultstring")).trimmed();
        // Both texts go into one arg() call, so a "%1" inside the service's message is not taken
        // for a placeholder.
        QString text = QStringLiteral("O serviço recusou a operação %1: %2").arg(operation.name, fault);
        if (!code.isEmpty())
            text += QStringLiteral(" (") + code + u')';
        throw SoapError(SoapError::Kind::Fault, text, response.status, code, fault);
    }
    if (!httpOk)
        throw SoapError(SoapError::Kind::Http, soapHttpErrorText(response.status), response.status);
    // An empty Body is refused, so callers may take the Body's first child without checking.
    if (!content)
        throw SoapError(SoapError::Kind::Unreadable,
                        QStringLiteral("A resposta do serviço à operação %1 não tem o elemento de resposta.")
                            .arg(operation.name),
                        response.status);
    return envelope;
}

// The named child of the response element, or its first one when the descriptor gives no name.
// Null when there is none.
const XmlElement* soapResultElement(const OperationDescriptor& operation, const XmlElement& wrapper) {
    return operation.resultName.isEmpty() ? soapFirstChild(wrapper) : wrapper.child(operation.resultName);
}

}  // namespace

// ---- Read elements ----------------------------------------------------------------------

const XmlElement* XmlElement::child(const QString& localName) const {
    // The first direct child with that local name, whatever its namespace; later ones of the same
    // name must be looked for in `children`.
    for (const XmlElement& c : children)
        if (c.name == localName)
            return &c;
    return nullptr;
}

QString XmlElement::childText(const QString& localName) const {
    // A missing child and an empty one both give an empty text.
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
    // XML Schema allows "true" and "1" for a boolean; the attribute counts only in the xsi
    // namespace.
    const QString nil = attribute(QStringLiteral("nil"), kSoapXsiNs).trimmed();
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

XmlElement parseDocument(const QByteArray& bytes, Charset fallback) { return soapParse(bytes, fallback); }

XmlElement parseText(const QString& text) { return soapParseText(text); }

// what() holds the text as UTF-8, while the fault's code and text are kept apart for callers that
// must tell faults from each other.
SoapError::SoapError(Kind kind, const QString& text, long httpStatus, QString faultCode, QString faultString)
    : std::runtime_error(text.toStdString()),
      kind_(kind),
      httpStatus_(httpStatus),
      faultCode_(std::move(faultCode)),
      faultString_(std::move(faultString)) {}

// ---- Values ---------------------------------------------------------------------------------

namespace {

// The starting value of a simple member: "0" for the listed number types, "false" for boolean, nil
// for decimal, dateTime and anyType, and for the rest an empty text that is not nil.
Value soapNewSimple(const QString& xsdType) {
    if (xsdType == QLatin1String("decimal") || xsdType == QLatin1String("dateTime") || xsdType == QLatin1String("anyType"))
        return Value::nilValue();
    if (xsdType == QLatin1String("boolean")) return Value::of(QStringLiteral("false"));
    if (xsdType == QLatin1String("int") || xsdType == QLatin1String("long") || xsdType == QLatin1String("double") ||
        xsdType == QLatin1String("unsignedByte") || xsdType == QLatin1String("short"))
        return Value::of(QStringLiteral("0"));
    return Value::of(QString());
}

bool soapAllDigits(QStringView s) {
    // Compared with the ASCII digits, because QChar::isDigit() would also take digits of other
    // scripts. An empty text fails.
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool soapIsInteger(QStringView s) {
    // A sign alone leaves nothing behind it, which soapAllDigits() refuses.
    if (!s.isEmpty() && (s.front() == u'+' || s.front() == u'-')) s = s.sliced(1);
    return soapAllDigits(s);
}

// Digits with at most one point among them, at least one digit, after an optional sign.
bool soapIsDecimal(QStringView s) {
    if (!s.isEmpty() && (s.front() == u'+' || s.front() == u'-')) s = s.sliced(1);
    // The point may stand at either end: "5." and ".5" pass, "." has no digit and fails, and
    // "1.2.3" fails at its second point. An exponent such as "1e3" is no decimal.
    bool digit = false, dot = false;
    for (const QChar c : s) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !dot) {
            dot = true;
        } else {
            return false;
        }
    }
    return digit;
}

// CCYY-MM-DDThh:mm:ss[.s+][Z|(+|-)hh:mm], the year of four digits or more, optionally
// negative; month, day, hour, minute, second and offset within their ranges.
// The value of two digits already checked to be digits.
int soapTwoDigits(QStringView s, qsizetype at) { return (s[at].unicode() - u'0') * 10 + (s[at + 1].unicode() - u'0'); }

bool soapIsDateTime(QStringView s) {
    // A year before year 1 carries a minus; without it the rest has the same form.
    if (!s.isEmpty() && s.front() == u'-') s = s.sliced(1);
    const qsizetype t = s.indexOf(u'T');
    // The shortest date, as in 2024-05-17, has 10 characters before the T. Less would put the
    // fixed positions below outside the text.
    if (t < 10) return false;
    const QStringView date = s.first(t);
    QStringView time = s.sliced(t + 1);
    // Counted from the end, because the year may have more than four digits: 2024-05-17 has 10
    // characters, so the year ends at 4 and the hyphens must stand at 4 and 7.
    const qsizetype yearEnd = date.size() - 6;
    if (yearEnd < 4 || !soapAllDigits(date.first(yearEnd)) || date[yearEnd] != u'-' || date[yearEnd + 3] != u'-')
        return false;
    const auto two = [](QStringView v, qsizetype at, int max) {
        // Length and digits are tested first, since soapTwoDigits() checks neither.
        if (at + 2 > v.size() || !soapAllDigits(v.sliced(at, 2))) return false;
        return soapTwoDigits(v, at) <= max;
    };
    // two() only sets the upper bound; the comparisons with 1 refuse month 00 and day 00, and may
    // read the digits because two() has passed them.
    if (!two(date, yearEnd + 1, 12) || !two(date, yearEnd + 4, 31) || soapTwoDigits(date, yearEnd + 1) < 1 ||
        soapTwoDigits(date, yearEnd + 4) < 1)
        return false;
    // Hour 24 is let through because XML Schema writes the end of a day as 24:00:00.
    if (time.size() < 8 || !two(time, 0, 24) || time[2] != u':' || !two(time, 3, 59) || time[5] != u':' || !two(time, 6, 59))
        return false;
    time = time.sliced(8);
    if (!time.isEmpty() && time.front() == u'.') {
        // Starts behind the point, so n stays 1 when no digit follows and "12:00:00." is refused.
        // The number of digits is not limited.
        qsizetype n = 1;
        while (n < time.size() && time[n] >= u'0' && time[n] <= u'9') ++n;
        if (n == 1) return false;
        time = time.sliced(n);
    }
    // What is left must be nothing, a Z or an offset of six characters, such as "-03:00" with
    // hours at 1, the colon at 3 and minutes at 4.
    if (time.isEmpty() || time == u"Z") return true;
    return time.size() == 6 && (time[0] == u'+' || time[0] == u'-') && two(time, 1, 14) && time[3] == u':' &&
           two(time, 4, 59);
}

SoapSimple soapSimpleOf(const QString& xsdType) {
    static const std::pair<QLatin1String, SoapSimple> kNames[] = {
        {QLatin1String("string"), SoapSimple::String},     {QLatin1String("decimal"), SoapSimple::Decimal},
        {QLatin1String("dateTime"), SoapSimple::DateTime}, {QLatin1String("int"), SoapSimple::Int},
        {QLatin1String("long"), SoapSimple::Long},         {QLatin1String("short"), SoapSimple::Short},
        {QLatin1String("unsignedByte"), SoapSimple::UnsignedByte},
        {QLatin1String("boolean"), SoapSimple::Boolean},   {QLatin1String("base64Binary"), SoapSimple::Base64Binary},
        {QLatin1String("anyType"), SoapSimple::AnyType},
    };
    for (const auto& [name, simple] : kNames)
        if (xsdType == name) return simple;
    // A name outside the table, "double" for one, is no error: soapLexical() takes any text for
    // it.
    return SoapSimple::Other;
}

bool soapLexical(SoapSimple simple, const QString& text) {
    // Most values are texts, which take anything: the text is trimmed only for a type
    // that looks at it.
    if (simple == SoapSimple::String || simple == SoapSimple::AnyType || simple == SoapSimple::Other) return true;
    // Trimmed only when it has spaces at either end, as few values have.
    const bool spaced = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const QStringView s = spaced ? QStringView(text).trimmed() : QStringView(text);
    switch (simple) {
    case SoapSimple::Decimal:
        return soapIsDecimal(s);
    case SoapSimple::DateTime:
        return soapIsDateTime(s);
    case SoapSimple::Int:
    case SoapSimple::Long:
    case SoapSimple::Short:
    case SoapSimple::UnsignedByte: {
        // Comes first because it also refuses an empty text, which front() below could not be
        // asked for.
        if (!soapIsInteger(s)) return false;
        const bool sign = s.front() == u'+' || s.front() == u'-';
        qlonglong n = 0;
        // The largest number of 18 digits is below 9.3 times ten to the 18th, where 64 bits end,
        // so the sum cannot overflow. Longer texts go through toLongLong(), which reports a number
        // too large.
        if (s.size() - (sign ? 1 : 0) <= 18) {
            // Up to 18 digits always fit: summed here rather than parsed through the locale.
            for (qsizetype i = sign ? 1 : 0; i < s.size(); ++i) n = n * 10 + (s[i].unicode() - u'0');
            if (s.front() == u'-') n = -n;
        } else {
            bool ok = false;
            n = s.toLongLong(&ok);
            if (!ok) return false;
        }
        switch (simple) {
        case SoapSimple::Int:
            // "2147483647" is an int and "2147483648" is not.
            return n >= INT32_MIN && n <= INT32_MAX;
        case SoapSimple::Short:
            return n >= INT16_MIN && n <= INT16_MAX;
        case SoapSimple::UnsignedByte:
            return n >= 0 && n <= 255;
        default:
            // Only Long reaches this: fitting into 64 bits is its whole range.
            return true;
        }
    }
    case SoapSimple::Boolean:
        return s == u"true" || s == u"false" || s == u"1" || s == u"0";
    case SoapSimple::Base64Binary:
        // toLatin1() turns a character outside Latin-1 into "?", which is not in the base64
        // alphabet, so such a text is refused too.
        return static_cast<bool>(QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
    default:
        return true;
    }
}

}  // namespace

Value newValue(const TypeDescriptor& type) {
    Value v;
    if (type.kind == TypeDescriptor::Kind::Enumeration) {
        // An enumeration starts as its first listed value, since an empty text might not be one of
        // its values.
        if (!type.values.empty()) v.text = type.values.front();
        return v;
    }
    if (type.kind == TypeDescriptor::Kind::Array) return v;
    // One field for each member keeps fields and members matched by position.
    for (const MemberDescriptor& m : type.members) v.fields.push_back(emptyMember(m));
    return v;
}

// A member of a record type starts nil instead of as a new record, which also ends the recursion
// with newValue() for a record that contains itself. Lists start empty.
Value emptyMember(const MemberDescriptor& member) {
    Value v = !member.type                                          ? soapNewSimple(member.xsdType)
              : member.type->kind == TypeDescriptor::Kind::Record ? Value::nilValue()
                                                                  : newValue(*member.type);
    // An optional member starts as not specified and is left out of a document-style request until
    // this mark is set.
    v.specified = !member.optional;
    return v;
}

bool isLexical(const QString& xsdType, const QString& text) { return soapLexical(soapSimpleOf(xsdType), text); }

// Writes the date and time fields as they stand and adds the Z, without moving them to UTC: 14:30
// is written as 14:30 whatever the value's offset.
QString localDateTimeText(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    const int year = d.year();
    // The template below has exactly four places for the year and cannot hold a sign, so other
    // years and invalid values are put together field by field.
    if (!d.isValid() || year < 0 || year > 9999 || !t.isValid()) {
        // Outside four digits the year keeps QString::number's text, padded on the left.
        const auto digits = [](int n, int width) { return QString::number(n).rightJustified(width, u'0'); };
        return digits(year, 4) + u'-' + digits(d.month(), 2) + u'-' + digits(d.day(), 2) + u'T' + digits(t.hour(), 2) +
               u':' + digits(t.minute(), 2) + u':' + digits(t.second(), 2) + u'.' + digits(t.msec(), 3) + u'Z';
    }
    // "yyyy-MM-ddThh:mm:ss.zzzZ", each field written into its place.
    char16_t text[] = u"0000-00-00T00:00:00.000Z";
    const auto put = [&text](qsizetype at, int n, int width) {
        // Fills the places from the right, the last digit first, so a short number keeps zeros in
        // front: 7 in two places gives "07".
        for (qsizetype i = at + width - 1; i >= at; --i, n /= 10) text[i] = static_cast<char16_t>(u'0' + n % 10);
    };
    put(0, year, 4);
    put(5, d.month(), 2);
    put(8, d.day(), 2);
    put(11, t.hour(), 2);
    put(14, t.minute(), 2);
    put(17, t.second(), 2);
    put(20, t.msec(), 3);
    // std::size() counts the closing NUL, hence the minus one: 25 elements, 24 characters.
    return QString(reinterpret_cast<const QChar*>(text), static_cast<qsizetype>(std::size(text)) - 1);
}

// A qint64 has at most 19 digits, which with the sign fill the 20 places exactly. They are filled
// from the end: -42 puts 2, 4 and "-", leaving `at` at 17 and a length of 3.
QString integerText(qint64 value) {
    char16_t digits[20];
    qsizetype at = std::size(digits);
    // Through the unsigned value, so that the most negative number has its digits too.
    quint64 n = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    // The body runs once even for 0, which therefore gives "0" and not an empty text.
    do {
        digits[--at] = static_cast<char16_t>(u'0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (value < 0) digits[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(digits + at), static_cast<qsizetype>(std::size(digits)) - at);
}

bool appendXmlText(QString& out, QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The common case copies the text unchanged. A character that needs care, control
        // characters included, hands the whole text to QXmlStreamWriter, so the escapes are the
        // same as on the XML writer's path.
        if (u < 0x20 || u >= 0xFFFE || u == u'<' || u == u'>' || u == u'&' || u == u'"') {
            QString escaped;
            QXmlStreamWriter writer(&escaped);
            writer.writeCharacters(text.toString());
            out += escaped;
            // False when the writer met a character XML cannot carry. By then `out` has already
            // been extended, so the caller must give it up.
            return !writer.hasError();
        }
    }
    out += text;
    return true;
}

// ---- Requests ------------------------------------------------------------------------------

QString soapAction(const ServiceDescriptor& service, const OperationDescriptor& operation) {
    // An action given by the operation wins even when it is empty; only one not given at all falls
    // back to the template.
    if (operation.action)
        return *operation.action;
    // Works on a copy, as replace() changes the string in place. The template "a/%operationName%"
    // and the operation Get give "a/Get".
    return QString(service.actionTemplate).replace(QStringLiteral("%operationName%"), operation.name);
}

QByteArray writeRequest(const ServiceDescriptor& service, const OperationDescriptor& operation,
                        const std::vector<QString>& arguments) {
    std::vector<Value> values;
    values.reserve(arguments.size());
    // Plain texts become specified values here; a nil argument can only be given through the other
    // overload.
    for (const QString& a : arguments) values.push_back(Value::of(a));
    return writeRequest(service, operation, values);
}

QByteArray writeRequest(const ServiceDescriptor& service, const OperationDescriptor& operation,
                        const std::vector<Value>& arguments) {
    // The parameters the request carries, in order: In and InOut ones. Arguments are matched to
    // them by position, so Out parameters must not be counted by the caller.
    std::vector<const ParameterDescriptor*> sent;
    for (const ParameterDescriptor& p : operation.parameters)
        if (p.direction != ParameterDescriptor::Direction::Out) sent.push_back(&p);
    if (arguments.size() != sent.size())
        throw std::invalid_argument("soap: the operation " + operation.name.toStdString() + " takes " +
                                    std::to_string(sent.size()) + " arguments, " + std::to_string(arguments.size()) +
                                    " given");
    const bool rpc = service.binding == Binding::RpcEncoded;
    // The declaration goes first into the text, so the envelope is encoded once, whole.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"") + QString::fromLatin1(soapCharsetName(service.charset)) +
                  QStringLiteral("\"?>\n");
    QXmlStreamWriter writer(&xml);
    SoapValueWriter values{writer, rpc, {}};
    // Called before the start tag, so the writer puts the declaration on the Envelope element.
    writer.writeNamespace(kSoapEnvelopeNs, QStringLiteral("soap"));
    writer.writeStartElement(kSoapEnvelopeNs, QStringLiteral("Envelope"));
    if (rpc) {
        // Every prefix an xsi:type names is declared once, on the envelope.
        writer.writeNamespace(kSoapXsdNs, QStringLiteral("xsd"));
        writer.writeNamespace(kSoapXsiNs, QStringLiteral("xsi"));
        writer.writeNamespace(kSoapEncodingNs, QStringLiteral("soapenc"));
        values.prefixes.insert(service.targetNamespace, QStringLiteral("ns1"));
        writer.writeNamespace(service.targetNamespace, QStringLiteral("ns1"));
        std::vector<QString> typeNamespaces;
        for (const ParameterDescriptor* p : sent) soapCollectNamespaces(p->type, typeNamespaces);
        for (const QString& ns : typeNamespaces) {
            if (values.prefixes.contains(ns)) continue;
            // Numbered after the prefixes already held: with ns1 taken by the target namespace,
            // the first other one becomes ns2.
            const QString prefix = QStringLiteral("ns%1").arg(values.prefixes.size() + 1);
            values.prefixes.insert(ns, prefix);
            writer.writeNamespace(ns, prefix);
        }
    }
    SoapNeeds needs;
    // Must live until the arguments are written, because the plans in parameterPlans point into
    // it.
    SoapPlans plans(service.charset);
    std::vector<SoapElementPlan> parameterPlans;
    if (!rpc) {
        parameterPlans.reserve(sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const ParameterDescriptor& p = *sent[i];
            // In the RPC style a nil argument is not checked here and is written with xsi:nil.
            if (arguments[i].nil && !p.nillable)
                throw std::invalid_argument("soap: the parameter " + p.name.toStdString() + " of " +
                                            operation.name.toStdString() + " cannot be nil");
            parameterPlans.push_back(plans.element(p.name, p.xsdType, p.type));
            // A value its types let be written straight in holds no anyType and no
            // unqualified member: all its scan can find is a nil.
            const bool xsiOnly =
                soapDirectlyWritable(service.targetNamespace, service.targetNamespace, p.xsdType, p.type);
            // All arguments are scanned before the operation's element is started, because what
            // they need is declared on that element, ahead of the values.
            if (!soapScanDone(needs, xsiOnly)) soapScan(parameterPlans.back(), arguments[i], needs, xsiOnly);
        }
    }
    writer.writeStartElement(kSoapEnvelopeNs, QStringLiteral("Body"));
    if (rpc) {
        writer.writeAttribute(kSoapEnvelopeNs, QStringLiteral("encodingStyle"), kSoapEncodingNs);
        writer.writeStartElement(service.targetNamespace, operation.name);
    } else if (service.qualifiedParameters && !needs.unqualified) {
        // The operation's namespace as the default one, so that its parameters are in
        // it without a prefix.
        writer.writeStartElement(QString(), operation.name);
        writer.writeDefaultNamespace(service.targetNamespace);
    } else {
        // Declared on the operation's element under a prefix of the writer's own, so
        // that an element in no namespace is not taken into a default one.
        writer.writeStartElement(service.targetNamespace, operation.name);
    }
    if (!rpc) {
        // The records' namespaces, xsi (for nil values and xsi:type) and xsd (for the
        // types of anyType values) once, on the operation's element, rather than on
        // every element that needs them.
        std::vector<QString> typeNamespaces;
        for (const ParameterDescriptor* p : sent) {
            // Prefixes are numbered for the namespaces actually written: next++ runs only for one
            // that is neither empty nor the service's own, so no number is skipped.
            soapCollectNamespaces(p->type, typeNamespaces);
            if (!p->itemNamespace.isEmpty() &&
                std::find(typeNamespaces.begin(), typeNamespaces.end(), p->itemNamespace) == typeNamespaces.end())
                typeNamespaces.push_back(p->itemNamespace);
        }
        int next = 1;
        for (const QString& ns : typeNamespaces)
            if (!ns.isEmpty() && ns != service.targetNamespace) writer.writeNamespace(ns, QStringLiteral("ns%1").arg(next++));
        if (needs.xsi) writer.writeNamespace(kSoapXsiNs, QStringLiteral("xsi"));
        if (needs.xsd) writer.writeNamespace(kSoapXsdNs, QStringLiteral("xsd"));
    }
    // RPC parameters, and those of a service that does not qualify them, stand in no namespace.
    const QString parameterNs = !rpc && service.qualifiedParameters ? service.targetNamespace : QString();
    // The operation's namespace is the default one here: what lies all in it is written
    // straight into the text, anything else through the XML writer.
    const bool defaultNamespace = !rpc && service.qualifiedParameters && !needs.unqualified;
    // The envelope's bytes: what the XML writer wrote encoded piece by piece, with the
    // arguments written straight in as bytes between the pieces.
    QByteArray envelope;
    // How much of `xml` is already in the envelope. The text itself stays whole, since the XML
    // writer goes on appending to it.
    qsizetype encoded = 0;
    const auto encodeWritten = [&] {
        envelope += soapEncode(QStringView(xml).sliced(encoded), service.charset);
        encoded = xml.size();
    };
    bool escapeError = false;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const QString* itemNs = sent[i]->itemNamespace.isEmpty() ? nullptr : &sent[i]->itemNamespace;
        // Items in a namespace of their own need a prefix, which the byte writer cannot write, so
        // such a list goes through the XML writer.
        const bool itemsInDefault = !itemNs || *itemNs == service.targetNamespace;
        if (defaultNamespace && itemsInDefault &&
            soapDirectlyWritable(service.targetNamespace, parameterNs, sent[i]->xsdType, sent[i]->type)) {
            // The writer closes the operation's start tag before the argument is written beside it.
            writer.writeCharacters(QString());
            // Must come before the direct write: the text so far, the operation's start tag or an
            // earlier argument, would otherwise end up behind this argument.
            encodeWritten();
            SoapBytes bytes(envelope);
            SoapLiteralByteWriter direct{bytes, service.charset};
            direct.write(parameterPlans[i], arguments[i]);
            // Kept across the arguments, as each one gets a byte writer of its own.
            escapeError = escapeError || direct.escapeError;
            continue;
        }
        // Lands in `xml` and waits there for the next encodeWritten(), so the order of the
        // arguments holds when the two ways are mixed.
        values.write(parameterNs, sent[i]->name, sent[i]->xsdType, sent[i]->type, arguments[i], 0, itemNs);
    }
    // Closes the operation, the Body and the Envelope.
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    // Reached for characters XML cannot carry, on either way; the envelope is thrown away and not
    // sent with the characters missing.
    if (writer.hasError() || escapeError)
        throw std::invalid_argument("soap: the request of " + operation.name.toStdString() + " could not be written");
    // Adds the rest: the closing tags and any last arguments the XML writer wrote.
    encodeWritten();
    return envelope;
}

HttpRequest buildHttpRequest(const Endpoint& endpoint, const ServiceDescriptor& service,
                             const OperationDescriptor& operation, const std::vector<QString>& arguments) {
    return soapHttpRequest(endpoint, service, operation, writeRequest(service, operation, arguments));
}

// ---- Replies -------------------------------------------------------------------------------

std::optional<XmlElement> readResponse(const ServiceDescriptor& service, const OperationDescriptor& operation,
                                       const HttpResponse& response) {
    const XmlElement envelope = soapCheckedEnvelope(service, operation, response);
    // Neither step needs a check: soapCheckedEnvelope() returns only envelopes whose Body has a
    // first child.
    const XmlElement& wrapper = envelope.child(QStringLiteral("Body"))->children.front();
    const XmlElement* result = soapResultElement(operation, wrapper);
    // A missing result and a nil one look the same to the caller.
    if (!result || result->isNil())
        return std::nullopt;
    // A copy, because the envelope it lies in ends with this call. References by href are not
    // followed here; readReply() does that.
    return *result;
}

Reply readReply(const ServiceDescriptor& service, const OperationDescriptor& operation, const HttpResponse& response) {
    const XmlElement envelope = soapCheckedEnvelope(service, operation, response);
    const XmlElement& body = *envelope.child(QStringLiteral("Body"));
    const XmlElement& wrapper = body.children.front();
    SoapValueReader reader;
    reader.literal = service.binding == Binding::DocumentLiteral;
    // The whole Body and not just the response element, because SOAP encoding puts the shared
    // values beside it.
    reader.index(body);
    Reply reply;
    if (operation.hasResult) {
        if (const XmlElement* result = soapResultElement(operation, wrapper)) {
            Value v = reader.read(*result, operation.resultXsdType, operation.resultType);
            // Leaves the result empty for nil, as it is when the element is missing.
            if (!v.nil) reply.result = std::move(v);
        }
    }
    for (const ParameterDescriptor& p : operation.parameters) {
        if (p.direction == ParameterDescriptor::Direction::In) continue;
        // A parameter the reply does not bring is left out of the list, so callers must go by name
        // and not by position.
        if (const XmlElement* c = wrapper.child(p.name)) reply.outParameters.emplace_back(p.name, reader.read(*c, p.xsdType, p.type));
    }
    return reply;
}

Reply call(const Endpoint& endpoint, const ServiceDescriptor& service, const OperationDescriptor& operation,
           const std::vector<Value>& arguments) {
    // Built outside the try block: refused arguments surface as std::invalid_argument before
    // anything is sent, apart from the SoapError of a failed exchange.
    const HttpRequest request = soapHttpRequest(endpoint, service, operation, writeRequest(service, operation, arguments));
    HttpResponse response;
    try {
        response = send(request);
    } catch (const HttpError& e) {
        throw SoapError(SoapError::Kind::Transport, QString::fromUtf8(e.what()));
    }
    return readReply(service, operation, response);
}

std::optional<XmlElement> invoke(const Endpoint& endpoint, const ServiceDescriptor& service,
                                 const OperationDescriptor& operation, const std::vector<QString>& arguments) {
    // The same course as call(), but with text arguments and an untyped element as the result,
    // whose values are not checked.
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
    // An empty text may mean an empty, a nil or a missing result; invoke() tells the first from
    // the others.
    return result ? result->text : QString();
}

// Fetches the service's description and returns the address it gives for one port of one service.
// Only direct children of the root are searched, so services in imported documents are not found.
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
    // UTF-8 unless the XML declaration names another encoding; the reply's Content-Type is not
    // asked.
    const XmlElement definitions = soapParse(QByteArray::fromStdString(response.body), Charset::Utf8);
    for (const XmlElement& s : definitions.children) {
        if (s.name != QLatin1String("service") || s.attribute(QStringLiteral("name")) != service)
            continue;
        for (const XmlElement& p : s.children) {
            if (p.name != QLatin1String("port") || p.attribute(QStringLiteral("name")) != port)
                continue;
            // Found by its local name, so the address element may belong to any binding's
            // namespace.
            const XmlElement* address = p.child(QStringLiteral("address"));
            const QString location = address ? address->attribute(QStringLiteral("location")).trimmed() : QString();
            // A matching port without an address does not end the search; if no later one has an
            // address, the error below is raised.
            if (!location.isEmpty())
                return location.toStdString();
        }
    }
    throw SoapError(SoapError::Kind::Unreadable,
                    QStringLiteral("A descrição do serviço não tem o endereço da porta %1 do serviço %2.").arg(port, service),
                    response.status);
}

}  // namespace net::soap
