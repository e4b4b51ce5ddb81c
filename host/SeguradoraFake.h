#pragma once

// The insurer's endorsement service as the tests' fake and the demo's stand-in
// services answer it: the answer XML of each kind ("AVERBADO", "TESTE", "ERRO") and
// the SOAP replies of the operation averbaCTe20 that carry it (ISO-8859-1, the answer
// XML escaped in the result element), or a SOAP fault. Pure texts: the servers that
// send them are the callers'.

#include <QString>

#include <string>

namespace seguradorafake {

struct Documento {
    QString numero = QStringLiteral("1001");
    QString serie = QStringLiteral("1");
    QString filial = QStringLiteral("0001");
    QString cnpjEmissor = QStringLiteral("11222333000181");
};

struct Protocolo {
    QString data;  // "DD/MM/YYYY"; empty: no DATA element
    QString hora;  // "HH:MM:SS"
    QString numero;
};

// <Resposta><AVERBADO>...</AVERBADO></Resposta> and the same under TESTE.
QString xmlAverbado(const Documento& documento, const Protocolo& protocolo);
QString xmlTeste(const Documento& documento, const Protocolo& protocolo);
// <Resposta><ERRO>... <ERRODETALHE><CODIGO>...; with a protocol when `protocolo.numero`
// is not empty (the insurer's "001", already endorsed).
QString xmlErro(const Documento& documento, const QString& codigo, const QString& descricao,
                const Protocolo& protocolo = {});

// The SOAP reply of averbaCTe20 carrying `xmlRetorno`, in ISO-8859-1.
std::string respostaSoap(const QString& xmlRetorno);
// A SOAP fault (HTTP 500 goes with it).
std::string falhaSoap(const QString& codigo, const QString& texto);

// A request's parameter by its element name (the first one), as text; empty when absent.
QString parametro(const std::string& envelope, const QString& nome);

}  // namespace seguradorafake
