#pragma once

// An XML text in a form that compares element by element: one line per element
// ("{namespace}name" and its attributes sorted, namespace declarations aside) and one
// per leaf's text, quoted. Indentation between elements is no content; a leaf's text
// is kept as it stands. A text that is no well-formed XML gives "XML ilegível: " and
// the reader's error.

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace testsupport {

inline std::string canonico(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    std::string out;
    struct Aberto {
        bool filhos = false;
        QString texto;
    };
    std::vector<Aberto> pilha;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!pilha.empty()) pilha.back().filhos = true;
            QStringList atributos;
            for (const QXmlStreamAttribute& a : r.attributes())
                atributos << u'{' + a.namespaceUri().toString() + u'}' + a.name().toString() + u'=' + a.value().toString();
            atributos.sort();
            out += std::string(pilha.size() * 2, ' ') + '{' + r.namespaceUri().toString().toStdString() + '}' +
                   r.name().toString().toStdString();
            for (const QString& a : atributos) out += ' ' + a.toStdString();
            out += '\n';
            pilha.push_back({});
            break;
        }
        case QXmlStreamReader::Characters:
            if (!pilha.empty()) pilha.back().texto += r.text();
            break;
        case QXmlStreamReader::EndElement:
            if (!pilha.back().filhos && !pilha.back().texto.isEmpty())
                out += std::string(pilha.size() * 2, ' ') + '"' + pilha.back().texto.toStdString() + "\"\n";
            pilha.pop_back();
            break;
        default:
            break;
        }
    }
    if (r.hasError()) return "XML ilegível: " + r.errorString().toStdString();
    return out;
}

}  // namespace testsupport
