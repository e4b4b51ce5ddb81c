#pragma once

// Cargo-insurance endorsement of a CT-e: the insurer's endorsement web service
// (`ATMWebSvrPortType`, declared on the SOAP layer of platform/net), the client
// that endorses one authorised CT-e or cancels its endorsement and reads the
// insurer's answer, and the rows that an answer writes on the CT-e's insurance, the
// insurance of its trip orders and the endorsements of the MDF-e that carry it.
// Only a CT-e of type 0 (normal) whose insurance is the carrier's own
// (responsibility 4) is endorsed.
//
// The service's address is a setting of the installation (ORBEX_AVERBACAO_URL, else
// [averbacao] url of faturamento.conf); the operations go to its path "index.soap".
// The insurer's user and password come from `orbex_fis.seguradora`; the password is
// sent in the request only: never logged, shown or put into an error text.

#include <QString>

#include <utility>
#include <vector>

#include "platform/net/Soap.h"
#include "ws/ATMWebSvrPortType.h"

namespace edoc {

// What is sent for one CT-e.
struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario;
    QString senha;
    QString codAtm;
    QString xmlCte;
    QString xmlCteCancel;
    // 1 the insurer uses the web service, 0 it does not, -1 no insurer found.
    int retorno = -1;
};

enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// The insurer's answer.
struct TXMLAverbacao {
    QString XML;
    QString NumDoc;
    QString SerieDoc;
    QString FilialDoc;
    QString CNPJEmissor;
    QString DataAverbacao;
    QString HoraAverbacao;
    QString ProtocoloAverbacao;
    QString CodigoErro;
    QString ValorEnviado;
    QString ValorEsperado;
    QString Limite;
    QString DescCompletaErro;
    TTipoRetorno tipoRetorno = trErroAverbacao;
};

// The insurer's endorsement service (service `ATMWebSvr`, port `ATMWebSvrPort`):
// namespace "urn:ATMWebSvr", charset ISO-8859-1, action "urn:ATMWebSvr#" followed by
// the operation's name. Every parameter and result is a text. Declared in
// src/integration/ws/ATMWebSvrPortType.ws; this class binds it to the insurer's address.
class ATMWebSvrPortType {
public:
    static const net::soap::ServiceDescriptor& Servico();
    // The service's operations, in the service's order: averbaCTe, averbaCTe20,
    // averbaNFe, averbaNFe20, averbaATM, listaErros, AddBackMail.
    static const std::vector<net::soap::OperationDescriptor>& Operacoes();
    // The operation of that name; std::out_of_range when the service has none.
    static const net::soap::OperationDescriptor& Operacao(const QString& nome);

    explicit ATMWebSvrPortType(net::soap::Endpoint endpoint) : endpoint_(std::move(endpoint)) {}
    const net::soap::Endpoint& Endpoint() const { return endpoint_; }

    // Throws net::soap::SoapError.
    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) const;
    // Any operation of the service, its arguments in parameter order.
    QString Invoca(const QString& operacao, const std::vector<QString>& argumentos) const;

private:
    net::soap::Endpoint endpoint_;
};

// The service's address of the settings followed by "/index.soap"; std::runtime_error
// naming the setting when it is not an http:// or https:// address.
QString EnderecoServicoAverbacao();

// The interface of the service. With `usarDescricao`, `endereco` is the service's
// description (empty: the service address with "?wsdl/averbaCTeRequest"), read for the
// address of port `ATMWebSvrPort` of service `ATMWebSvr`; otherwise `endereco` is the
// endpoint (empty: the service address). Throws std::runtime_error (SoapError when the
// description cannot be read).
ATMWebSvrPortType obterPortaAverbacao(bool usarDescricao, const QString& endereco = QString());

// The CT-e's XML, cancellation XML and its insurer's web-service settings, for a CT-e
// of type 0 whose insurance has responsibility 4 and an endorsement not cancelled.
TEnvioAverbacao lerDadosAverbacao(qint64 idCte);

// Endorses the CT-e (or, with `cancelamento`, cancels its endorsement) when its insurer
// uses the web service; otherwise no request, and the answer says why. A SOAP or XML
// failure raises std::runtime_error (net::soap::SoapError for the SOAP ones) whose text
// never holds the insurer's password.
TXMLAverbacao enviarAverbacaoCTe(bool cancelamento, qint64 idCte);

// Reads the insurer's answer (the whole XML of "AVERBADO", "TESTE" or "ERRO"); an error
// "001" counts as endorsed. Raises net::soap::SoapError when the answer is no XML.
TXMLAverbacao lerRetornoAverbacao(const QString& retorno);

// Writes what the answer means on the CT-e's insurance rows, its trip orders' insurance
// and the endorsements of the MDF-e that carry it, in one transaction (joined when the
// caller has one open).
void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, qint64 idCte);

}  // namespace edoc
