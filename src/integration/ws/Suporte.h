#pragma once

// What the classes generated from the description files (src/integration/ws/*.ws) share:
// the registry of a unit, the "any" value, and the conversions between the typed classes
// and the values of the SOAP layer (platform/net/Soap.h), chosen by overload.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/net/Soap.h"

namespace ws {

// A member or parameter of kind "any": one simple value with its XML Schema type
// ("string", "int", ...; empty is "string").
struct Any {
    QString tipo;
    QString texto;
    friend bool operator==(const Any&, const Any&) = default;
};

// The descriptor tables of one description file: its types (each with the line that
// declares it), the element subtype entries and, for a service, the service and its
// operations. Complete once built, before any call.
struct Registro {
    enum class Papel { Contrato, Envelope, Enumeracao, Lista, Simples };
    struct Tipo {
        const net::soap::TypeDescriptor* descritor = nullptr;
        Papel papel = Papel::Contrato;
        QString grupo;  // the file's group of declarations it stands in
        int linha = 0;  // of the description file (a list made by the list rule: its first use)
        bool implicita = false;  // a list type made by the list rule, with no line of its own
        // Records only: a new object of the class as a value, and a value read into an
        // object of the class and written back.
        net::soap::Value (*novo)() = nullptr;
        net::soap::Value (*viaClasse)(const net::soap::Value&) = nullptr;
    };
    QString unidade;
    std::vector<Tipo> tipos;
    // The element subtypes: the same namespace, XML name and members as their contract.
    std::vector<const net::soap::TypeDescriptor*> elementos;
    const net::soap::ServiceDescriptor* servico = nullptr;
    std::vector<const net::soap::OperationDescriptor*> operacoes;

    // std::out_of_range when there is no such operation or type.
    const net::soap::OperationDescriptor& operacao(const QString& nome) const;
    const net::soap::TypeDescriptor& tipo(const QString& namespaceUri, const QString& nome) const;
};

// A setting: the environment variable, else the item ("grupo/item") of the installation's
// configuration file, else `padrao`.
QString configurado(const char* variavel, const QString& chave, const QString& padrao);
// A service's endpoint of the settings; std::runtime_error naming the setting when it is
// no http:// or https:// address.
net::soap::Endpoint endpointConfigurado(const char* variavel, const QString& chave);

// ---- Values of the classes' members ----

inline net::soap::Value especificado(net::soap::Value v, bool especificado) {
    v.specified = especificado;
    return v;
}

inline net::soap::Value valor(const QString& v) { return net::soap::Value::of(v); }
inline net::soap::Value valor(qint32 v) { return net::soap::Value::of(QString::number(v)); }
inline net::soap::Value valor(qint64 v) { return net::soap::Value::of(QString::number(v)); }
inline net::soap::Value valor(qint16 v) { return net::soap::Value::of(QString::number(v)); }
inline net::soap::Value valor(quint8 v) { return net::soap::Value::of(QString::number(v)); }
inline net::soap::Value valor(double v) { return net::soap::Value::of(QString::number(v, 'g', 17)); }
inline net::soap::Value valor(bool v) { return net::soap::Value::of(v ? QStringLiteral("true") : QStringLiteral("false")); }
inline net::soap::Value valor(const QByteArray& v) { return net::soap::Value::ofBytes(v); }
// A decimal or dateTime: its lexical form, nil when it holds none.
inline net::soap::Value valor(const std::optional<QString>& v) {
    return v ? net::soap::Value::of(*v) : net::soap::Value::nilValue();
}
inline net::soap::Value valor(const std::optional<Any>& v) {
    if (!v) return net::soap::Value::nilValue();
    net::soap::Value r = net::soap::Value::of(v->texto);
    r.xsdType = v->tipo.isEmpty() ? QStringLiteral("string") : v->tipo;
    return r;
}
template <class E>
    requires std::is_enum_v<E>
net::soap::Value valor(E v) {
    return net::soap::Value::of(textoWire(v));
}
template <class T>
    requires requires(const T& t) { t.paraValor(); }
net::soap::Value valor(const T& v) {
    return v.paraValor();
}
template <class T>
net::soap::Value valor(const std::unique_ptr<T>& v) {
    return v ? v->paraValor() : net::soap::Value::nilValue();
}
template <class T>
net::soap::Value valor(const std::vector<T>& v) {
    net::soap::Value r;
    r.items.reserve(v.size());
    for (const T& item : v) r.items.push_back(valor(item));
    return r;
}

inline void ler(const net::soap::Value& v, QString& x) { x = v.text; }
inline void ler(const net::soap::Value& v, qint32& x) { x = v.text.trimmed().toInt(); }
inline void ler(const net::soap::Value& v, qint64& x) { x = v.text.trimmed().toLongLong(); }
inline void ler(const net::soap::Value& v, qint16& x) { x = v.text.trimmed().toShort(); }
inline void ler(const net::soap::Value& v, quint8& x) { x = static_cast<quint8>(v.text.trimmed().toUShort()); }
inline void ler(const net::soap::Value& v, double& x) { x = v.text.trimmed().toDouble(); }
inline void ler(const net::soap::Value& v, bool& x) {
    const QString t = v.text.trimmed();
    x = t == QLatin1String("true") || t == QLatin1String("1");
}
inline void ler(const net::soap::Value& v, QByteArray& x) { x = v.bytes(); }
inline void ler(const net::soap::Value& v, std::optional<QString>& x) {
    if (v.nil) x.reset();
    else x = v.text.trimmed();
}
inline void ler(const net::soap::Value& v, std::optional<Any>& x) {
    if (v.nil) x.reset();
    else x = Any{v.xsdType, v.text};
}
template <class E>
    requires std::is_enum_v<E>
void ler(const net::soap::Value& v, E& x) {
    // The layer has refused a text that is no value before it gets here.
    if (!deTextoWire(v.text.trimmed(), x)) x = E{};
}
template <class T>
void ler(const net::soap::Value& v, std::unique_ptr<T>& x) {
    if (v.nil) {
        x.reset();
        return;
    }
    x = std::make_unique<T>();
    x->lerValor(v);
}
template <class T>
void ler(const net::soap::Value& v, std::vector<T>& x) {
    x.clear();
    x.reserve(v.items.size());
    for (const net::soap::Value& item : v.items) {
        T t{};
        ler(item, t);
        x.push_back(std::move(t));
    }
}

// ---- Parameters of the proxies' operations ----

// A contract or list parameter: nil for nullptr.
template <class T>
net::soap::Value parametro(const T* v) {
    return v ? valor(*v) : net::soap::Value::nilValue();
}
// A string parameter: nil for none.
inline net::soap::Value parametro(const std::optional<QString>& v) {
    return v ? net::soap::Value::of(*v) : net::soap::Value::nilValue();
}
// A value parameter the service lets be nil.
template <class T>
net::soap::Value parametro(const std::optional<T>& v) {
    return v ? valor(*v) : net::soap::Value::nilValue();
}
template <class T>
    requires(!std::is_pointer_v<T>)
net::soap::Value parametro(const T& v) {
    return valor(v);
}

}  // namespace ws
