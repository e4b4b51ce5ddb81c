#include "src/edoc/nfe/XmlProcessado.h"

namespace edoc {

QString extrairXMLProcessado(const QString& texto, ContextoRetorno contexto) {
    const QString resto = texto.mid(9);
    const QString fim = contexto == ContextoRetorno::CTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
    const qsizetype pos = resto.indexOf(fim);
    // A cut document is no document: the caller would store a fragment as the XML.
    if (pos < 0) return {};
    return resto.left(pos + fim.size());
}

}  // namespace edoc
