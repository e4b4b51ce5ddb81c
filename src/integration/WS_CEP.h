#pragma once

// The postal-code service's client: the interface ITZVCep (RPC style with SOAP encoding,
// namespace "urn:U_TZV-ITZVCep", UTF-8, action "urn:U_TZV-ITZVCep#%operationName%"), its
// records CepStruct and CepStructArray (in "urn:ActionWebService"), declared in
// src/integration/ws/ITZVCep.ws and generated on the SOAP layer of platform/net, and the
// getter that binds it to the service.
//
// The service's host is a setting of the installation (ORBEX_CEP_URL, else [cep] url of
// faturamento.conf); on it the endpoint's path is "/WS/ConsultaCepWS.dll/soap/ITZVCep"
// and the description's "/WS/ConsultaCepWS.dll/wsdl/ITZVCep".

#include <QString>

#include <utility>
#include <vector>

#include "platform/net/Soap.h"
#include "ws/ITZVCep.h"

namespace ws_cep {

// cod_munic, cep, endereco, uf, nome_munic, bairro: every member required.
using CepStruct = ::ws::ActionWebService::CepStruct;
using CepStructArray = std::vector<CepStruct>;

class ITZVCep {
public:
    static const net::soap::ServiceDescriptor& Servico();
    static const net::soap::TypeDescriptor& TipoCepStruct();
    static const net::soap::TypeDescriptor& TipoCepStructArray();
    // AS_ApplyUpdates, AS_GetRecords, AS_DataRequest, AS_GetProviderNames, AS_GetParams,
    // AS_RowRequest, AS_Execute, ConsultaCep, ConsultaEndereco.
    static const std::vector<net::soap::OperationDescriptor>& Operacoes();
    // std::out_of_range when the interface has no such operation.
    static const net::soap::OperationDescriptor& Operacao(const QString& nome);

    explicit ITZVCep(net::soap::Endpoint endpoint) : endpoint_(std::move(endpoint)) {}
    const net::soap::Endpoint& Endpoint() const { return endpoint_; }

    // Throw net::soap::SoapError.
    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) const;
    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                    const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) const;
    // Any operation, its in and in-out arguments in parameter order.
    net::soap::Reply Invoca(const QString& operacao, const std::vector<net::soap::Value>& argumentos) const;

private:
    net::soap::Endpoint endpoint_;
};

// The service's host of the settings (no trailing "/"); std::runtime_error naming the
// setting when it is not an http:// or https:// address.
QString EnderecoServicoCep();

// The interface bound to `Addr`, or, when empty, to the default: with `UseWSDL` the
// address of port ITZVCepPort of service ITZVCepservice read from the service's
// description, else the endpoint on the configured host. Throws std::runtime_error
// (net::soap::SoapError when the description cannot be read).
ITZVCep GetITZVCep(bool UseWSDL = false, const QString& Addr = QString());

}  // namespace ws_cep
