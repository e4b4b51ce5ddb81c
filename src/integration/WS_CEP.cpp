/*
 * Binds the generated postal-code proxy to the installation's settings and flattens its replies.
 * GetITZVCep picks the address, endpointCep adds the CA file and the time limits, and the
 * resulting object keeps that endpoint for its later calls. The two consultations go through the
 * generated class and then through lista, which spares callers the optional and the pointers;
 * Invoca goes straight to the SOAP layer by operation name.
 */
#include "src/integration/WS_CEP.h"

#include <chrono>
#include <stdexcept>

#include "src/frame/U_ORBEX_Texto.h"

namespace ws_cep {

namespace {

net::soap::Endpoint endpointCep(const QString& url) {
    net::soap::Endpoint e;
    e.url = url.toStdString();
    e.caFile = qEnvironmentVariable("ORBEX_CA_FILE").toStdString();
    e.connectTimeout = TempoConfigurado("ORBEX_CEP_TEMPO_CONEXAO", QStringLiteral("cep/tempo_conexao"), std::chrono::seconds(15));
    e.totalTimeout = TempoConfigurado("ORBEX_CEP_TEMPO_TOTAL", QStringLiteral("cep/tempo_total"), std::chrono::seconds(60));
    return e;
}

// No result and an empty list both come back as an empty vector. A nil item becomes a default
// record, so positions and count are kept: three items with the second nil give three records. The
// records are moved out, since the argument is owned here.
CepStructArray lista(std::optional<::ws::ActionWebService::CepStructArray> resultado) {
    CepStructArray itens;
    if (!resultado) return itens;
    for (std::unique_ptr<CepStruct>& item : *resultado) itens.push_back(item ? std::move(*item) : CepStruct{});
    return itens;
}

}  // namespace

const net::soap::ServiceDescriptor& ITZVCep::Servico() { return ::ws::ITZVCep::servico(); }

const net::soap::TypeDescriptor& ITZVCep::TipoCepStruct() { return CepStruct::descritor(); }

const net::soap::TypeDescriptor& ITZVCep::TipoCepStructArray() {
    return ::ws::ITZVCep::registro().tipo(QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStructArray"));
}

const std::vector<net::soap::OperationDescriptor>& ITZVCep::Operacoes() { return ::ws::ITZVCep_tabelas::operacoes(); }

const net::soap::OperationDescriptor& ITZVCep::Operacao(const QString& nome) { return ::ws::ITZVCep::operacao(nome); }

// An unknown operation name throws std::out_of_range from Operacao before the call starts.
net::soap::Reply ITZVCep::Invoca(const QString& operacao, const std::vector<net::soap::Value>& argumentos) const {
    return net::soap::call(endpoint_, Servico(), Operacao(operacao), argumentos);
}

CepStructArray ITZVCep::ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) const {
    return lista(::ws::ITZVCep(endpoint_).ConsultaCep(pHashAut, cep, pInfo));
}

CepStructArray ITZVCep::ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                         const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) const {
    return lista(::ws::ITZVCep(endpoint_).ConsultaEndereco(pHashAut, endereco, bairro, nome_munic, uf, limit, pInfo));
}

QString EnderecoServicoCep() {
    QString valor = TextoConfigurado("ORBEX_CEP_URL", QStringLiteral("cep/url"));
    while (valor.endsWith(u'/')) valor.chop(1);
    if (!valor.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !valor.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw std::runtime_error(
            "O endereço do serviço de CEP não está configurado (ORBEX_CEP_URL ou [cep] url do arquivo de configuração).");
    return valor;
}

ITZVCep GetITZVCep(bool UseWSDL, const QString& Addr) {
    // With an address given, the host setting is not read at all, so it may be missing.
    if (!UseWSDL) return ITZVCep(endpointCep(Addr.isEmpty() ? EnderecoServicoCep() + QStringLiteral("/WS/ConsultaCepWS.dll/soap/ITZVCep")
                                                             : Addr));
    // In this mode Addr names the description, not the endpoint. The description is read under the
    // same CA file and time limits as the later calls, and the port address found in it becomes
    // the endpoint.
    const QString descricao = Addr.isEmpty() ? EnderecoServicoCep() + QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/ITZVCep") : Addr;
    const std::string porta = net::soap::addressFromDescription(endpointCep(descricao), QStringLiteral("ITZVCepservice"),
                                                                QStringLiteral("ITZVCepPort"));
    return ITZVCep(endpointCep(QString::fromStdString(porta)));
}

}  // namespace ws_cep
