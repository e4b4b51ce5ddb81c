#include "src/integration/WS_CEP.h"

#include <chrono>
#include <stdexcept>

#include "src/frame/U_ORBEX_Texto.h"

namespace ws_cep {

namespace {

using net::soap::OperationDescriptor;
using net::soap::ParameterDescriptor;
using Direction = net::soap::ParameterDescriptor::Direction;

const QString kAny = QStringLiteral("anyType");
const QString kInt = QStringLiteral("int");

OperationDescriptor operacaoCep(const char* nome, std::vector<ParameterDescriptor> parametros,
                                const QString& resultado = kAny) {
    OperationDescriptor op;
    op.name = QString::fromLatin1(nome);
    op.parameters = std::move(parametros);
    op.resultXsdType = resultado;
    op.hasResult = !resultado.isEmpty();
    return op;
}

ParameterDescriptor texto(const char* nome) { return {QString::fromLatin1(nome)}; }
ParameterDescriptor inteiro(const char* nome, Direction d = Direction::In) {
    return {QString::fromLatin1(nome), kInt, nullptr, d};
}
ParameterDescriptor qualquer(const char* nome, Direction d = Direction::In) {
    return {QString::fromLatin1(nome), kAny, nullptr, d};
}

net::soap::Endpoint endpointCep(const QString& url) {
    net::soap::Endpoint e;
    e.url = url.toStdString();
    e.caFile = qEnvironmentVariable("ORBEX_CA_FILE").toStdString();
    e.connectTimeout = TempoConfigurado("ORBEX_CEP_TEMPO_CONEXAO", QStringLiteral("cep/tempo_conexao"), std::chrono::seconds(15));
    e.totalTimeout = TempoConfigurado("ORBEX_CEP_TEMPO_TOTAL", QStringLiteral("cep/tempo_total"), std::chrono::seconds(60));
    return e;
}

CepStructArray lista(const net::soap::Reply& reply) {
    CepStructArray itens;
    if (!reply.result) return itens;
    for (const net::soap::Value& item : reply.result->items) {
        auto campo = [&item](std::size_t i) { return i < item.fields.size() ? item.fields[i].text : QString(); };
        itens.push_back({campo(0), campo(1), campo(2), campo(3), campo(4), campo(5)});
    }
    return itens;
}

}  // namespace

const net::soap::ServiceDescriptor& ITZVCep::Servico() {
    static const net::soap::ServiceDescriptor servico = [] {
        net::soap::ServiceDescriptor s{QStringLiteral("urn:U_TZV-ITZVCep"), QStringLiteral("urn:U_TZV-ITZVCep#%operationName%"),
                                       net::soap::Charset::Utf8, false};
        s.binding = net::soap::Binding::RpcEncoded;
        return s;
    }();
    return servico;
}

const net::soap::TypeDescriptor& ITZVCep::TipoCepStruct() {
    static const net::soap::TypeDescriptor tipo{net::soap::TypeDescriptor::Kind::Record,
                                                QStringLiteral("urn:ActionWebService"),
                                                QStringLiteral("CepStruct"),
                                                {{QStringLiteral("cod_munic")},
                                                 {QStringLiteral("cep")},
                                                 {QStringLiteral("endereco")},
                                                 {QStringLiteral("uf")},
                                                 {QStringLiteral("nome_munic")},
                                                 {QStringLiteral("bairro")}},
                                                {},
                                                nullptr,
                                                {}};
    return tipo;
}

const net::soap::TypeDescriptor& ITZVCep::TipoCepStructArray() {
    static const net::soap::TypeDescriptor tipo{net::soap::TypeDescriptor::Kind::Array,
                                                QStringLiteral("urn:ActionWebService"),
                                                QStringLiteral("CepStructArray"),
                                                {},
                                                {},
                                                &TipoCepStruct(),
                                                QStringLiteral("item")};
    return tipo;
}

const std::vector<net::soap::OperationDescriptor>& ITZVCep::Operacoes() {
    static const std::vector<net::soap::OperationDescriptor> operacoes = [] {
        std::vector<OperationDescriptor> ops = {
            operacaoCep("AS_ApplyUpdates", {texto("ProviderName"), qualquer("Delta"), inteiro("MaxErrors"),
                                            qualquer("OwnerData", Direction::InOut), inteiro("ErrorCount", Direction::Out)}),
            operacaoCep("AS_GetRecords", {texto("ProviderName"), inteiro("Count"), inteiro("Options"), texto("CommandText"),
                                          qualquer("Params", Direction::InOut), qualquer("OwnerData", Direction::InOut),
                                          inteiro("RecsOut", Direction::Out)}),
            operacaoCep("AS_DataRequest", {texto("ProviderName"), qualquer("Data")}),
            operacaoCep("AS_GetProviderNames", {}),
            operacaoCep("AS_GetParams", {texto("ProviderName"), qualquer("OwnerData", Direction::InOut)}),
            operacaoCep("AS_RowRequest", {texto("ProviderName"), qualquer("Row"), inteiro("RequestType"),
                                          qualquer("OwnerData", Direction::InOut)}),
            operacaoCep("AS_Execute", {texto("ProviderName"), texto("CommandText"), qualquer("Params", Direction::InOut),
                                       qualquer("OwnerData", Direction::InOut)},
                        QString()),
            operacaoCep("ConsultaCep", {texto("pHashAut"), texto("cep"), texto("pInfo")}),
            operacaoCep("ConsultaEndereco", {texto("pHashAut"), texto("endereco"), texto("bairro"), texto("nome_munic"),
                                             texto("uf"), inteiro("limit"), texto("pInfo")}),
        };
        for (OperationDescriptor& op : ops)
            if (op.name.startsWith(QLatin1String("Consulta"))) op.resultType = &TipoCepStructArray();
        return ops;
    }();
    return operacoes;
}

const net::soap::OperationDescriptor& ITZVCep::Operacao(const QString& nome) {
    for (const OperationDescriptor& op : Operacoes())
        if (op.name == nome) return op;
    throw std::out_of_range("ITZVCep has no operation " + nome.toStdString());
}

net::soap::Reply ITZVCep::Invoca(const QString& operacao, const std::vector<net::soap::Value>& argumentos) const {
    return net::soap::call(endpoint_, Servico(), Operacao(operacao), argumentos);
}

CepStructArray ITZVCep::ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) const {
    using net::soap::Value;
    return lista(Invoca(QStringLiteral("ConsultaCep"), {Value::of(pHashAut), Value::of(cep), Value::of(pInfo)}));
}

CepStructArray ITZVCep::ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                         const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) const {
    using net::soap::Value;
    return lista(Invoca(QStringLiteral("ConsultaEndereco"),
                        {Value::of(pHashAut), Value::of(endereco), Value::of(bairro), Value::of(nome_munic), Value::of(uf),
                         Value::of(QString::number(limit)), Value::of(pInfo)}));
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
    if (!UseWSDL) return ITZVCep(endpointCep(Addr.isEmpty() ? EnderecoServicoCep() + QStringLiteral("/WS/ConsultaCepWS.dll/soap/ITZVCep")
                                                             : Addr));
    const QString descricao = Addr.isEmpty() ? EnderecoServicoCep() + QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/ITZVCep") : Addr;
    const std::string porta = net::soap::addressFromDescription(endpointCep(descricao), QStringLiteral("ITZVCepservice"),
                                                                QStringLiteral("ITZVCepPort"));
    return ITZVCep(endpointCep(QString::fromStdString(porta)));
}

}  // namespace ws_cep
