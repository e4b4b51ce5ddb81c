#pragma once

// The trip-monitoring service `SiviraFullWebService` (port `SiviraFullWebServiceSoap`):
// SOAP 1.1, document/literal, UTF-8, declared in
// src/integration/ws/SiviraFullWebServiceSoap.ws and generated on the SOAP layer of
// platform/net. Its namespace is the service's own address as an http URI with the path
// "/sivirafull/Service.asmx"; the host is a setting of the installation
// (ORBEX_MONITORAMENTO_HOST, else [monitoramento] host of faturamento.conf), else the
// host of the address the company configured. The action of an operation is the
// namespace, "/" and its name.
//
// Only the two operations the module calls are declared, `ImportarViagem` and
// `CancelarViagem`, with the records they carry: `Viagem`, `Entrega`, `NotaFiscal`,
// `Item` and the reply `Retorno`. Each field is declared with the schema's flags: an
// optional text travels only once assigned (Value::specified), a nillable number,
// decimal or date-time without value travels as nil, a required one always.

#include <QString>

#include <cstddef>

#include "platform/net/Soap.h"

namespace freight {

// The service's generated tables on one namespace.
struct ServicoRavex {
    net::soap::ServiceDescriptor servico;
    net::soap::TypeDescriptor viagem;
    net::soap::TypeDescriptor entrega;
    net::soap::TypeDescriptor notaFiscal;
    net::soap::TypeDescriptor item;
    net::soap::TypeDescriptor retorno;
    net::soap::TypeDescriptor entregas;     // list of Entrega
    net::soap::TypeDescriptor notasFiscais; // list of NotaFiscal
    net::soap::TypeDescriptor itens;        // list of Item
    net::soap::OperationDescriptor importarViagem;
    net::soap::OperationDescriptor cancelarViagem;
};

// The namespace of the service whose address is `endereco` (the host of the settings,
// else that address's).
QString NamespaceRavex(const QString& endereco);

// The tables on that namespace, copied once per namespace from the generated ones (the
// pointers between them stay valid for the whole run).
const ServicoRavex& ServicoMonitoramento(const QString& namespaceUri);

// The service's interface bound to one address: the tables on that address's namespace
// and the endpoint its calls go to. Each operation takes its request elements in order
// and gives back the reply's `Retorno`; a transport failure, an HTTP error, a SOAP fault
// or a reply without its `Retorno` throws net::soap::SoapError with the failure's text.
struct SiviraFullWebServiceSoapLigado {
    const ServicoRavex* tabelas = nullptr;
    net::soap::Endpoint endpoint;

    // The trip is taken by value: a caller done with it moves it in, so a trip of
    // thousands of items is not copied on its way into the envelope.
    net::soap::Value ImportarViagem(const QString& login, const QString& senha, net::soap::Value viagem) const;
    net::soap::Value CancelarViagem(const QString& login, const QString& senha, int idViagem, const QString& identificador,
                                    const QString& cnpj, const QString& anomalia) const;
};

// Binds the service at `endereco` (empty: the service's own address, its namespace on
// the configured host), with the certificates and time-outs of `transporte`. With
// `usarDescricao` the address is the one the service's description ("?WSDL" after the
// address) gives for port "SiviraFullWebServiceSoap12" of service "SiviraFullWebService".
// The namespace follows the given address (NamespaceRavex), never the description's.
SiviraFullWebServiceSoapLigado ServicoMonitoramento(bool usarDescricao, const QString& endereco,
                                                    const net::soap::Endpoint& transporte = {});

// The position of a record's member by its declared name; std::out_of_range when the
// type has no such member.
std::size_t PosicaoCampo(const net::soap::TypeDescriptor& tipo, const QString& nome);

// A field of a record value by its declared name; std::out_of_range when the type has
// no such member.
net::soap::Value& Campo(net::soap::Value& registro, const net::soap::TypeDescriptor& tipo, const QString& nome);
const net::soap::Value& Campo(const net::soap::Value& registro, const net::soap::TypeDescriptor& tipo,
                              const QString& nome);

}  // namespace freight
