#include "host/SeguradoraFake.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace seguradorafake {

namespace {

void escreveDocumento(QXmlStreamWriter& w, const Documento& d) {
    w.writeTextElement(QStringLiteral("NUMDOC"), d.numero);
    w.writeTextElement(QStringLiteral("SERIEDOC"), d.serie);
    w.writeTextElement(QStringLiteral("FILIALDOC"), d.filial);
    w.writeTextElement(QStringLiteral("CNPJEMISSOR"), d.cnpjEmissor);
}

void escreveProtocolo(QXmlStreamWriter& w, const Protocolo& p) {
    w.writeStartElement(QStringLiteral("PROTOCOLO"));
    if (!p.data.isEmpty()) {
        w.writeTextElement(QStringLiteral("DATA"), p.data);
        w.writeTextElement(QStringLiteral("HORA"), p.hora);
    }
    w.writeTextElement(QStringLiteral("PROTOCOLONUMERO"), p.numero);
    w.writeEndElement();
}

QString resposta(const QString& no, const Documento& d, const Protocolo& p) {
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement(QStringLiteral("Resposta"));
    w.writeStartElement(no);
    escreveDocumento(w, d);
    escreveProtocolo(w, p);
    w.writeEndElement();
    w.writeEndElement();
    return xml;
}

std::string latin1(const QString& texto) {
    const QByteArray b = texto.toLatin1();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// A SOAP 1.1 envelope in ISO-8859-1 whose body `corpo` writes.
std::string envelope(const std::function<void(QXmlStreamWriter&, const QString&)>& corpo) {
    QString xml;
    QXmlStreamWriter w(&xml);
    const QString env = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeNamespace(env, QStringLiteral("SOAP-ENV"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    corpo(w, env);
    w.writeEndElement();
    w.writeEndElement();
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + latin1(xml);
}

}  // namespace

QString xmlAverbado(const Documento& documento, const Protocolo& protocolo) {
    return resposta(QStringLiteral("AVERBADO"), documento, protocolo);
}

QString xmlTeste(const Documento& documento, const Protocolo& protocolo) {
    return resposta(QStringLiteral("TESTE"), documento, protocolo);
}

QString xmlErro(const Documento& documento, const QString& codigo, const QString& descricao, const Protocolo& protocolo) {
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement(QStringLiteral("Resposta"));
    w.writeStartElement(QStringLiteral("ERRO"));
    escreveDocumento(w, documento);
    w.writeStartElement(QStringLiteral("ERRODETALHE"));
    w.writeTextElement(QStringLiteral("CODIGO"), codigo);
    w.writeTextElement(QStringLiteral("VALORENVIADO"), QStringLiteral("150000.00"));
    w.writeTextElement(QStringLiteral("VALORESPERADO"), QStringLiteral("100000.00"));
    w.writeTextElement(QStringLiteral("LIMITE"), QStringLiteral("100000.00"));
    w.writeTextElement(QStringLiteral("DESCCOMPLETA"), descricao);
    if (!protocolo.numero.isEmpty()) escreveProtocolo(w, protocolo);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    return xml;
}

std::string respostaSoap(const QString& xmlRetorno) {
    return envelope([&xmlRetorno](QXmlStreamWriter& w, const QString&) {
        w.writeNamespace(QStringLiteral("urn:ATMWebSvr"), QStringLiteral("ns1"));
        w.writeStartElement(QStringLiteral("urn:ATMWebSvr"), QStringLiteral("averbaCTe20Response"));
        w.writeTextElement(QStringLiteral("return"), xmlRetorno);
        w.writeEndElement();
    });
}

std::string falhaSoap(const QString& codigo, const QString& texto) {
    return envelope([&](QXmlStreamWriter& w, const QString& env) {
        w.writeStartElement(env, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), codigo);
        w.writeTextElement(QStringLiteral("faultstring"), texto);
        w.writeEndElement();
    });
}

QString parametro(const std::string& envelope, const QString& nome) {
    QXmlStreamReader r(QByteArray::fromStdString(envelope));
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == nome)
            return r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return {};
}

}  // namespace seguradorafake
