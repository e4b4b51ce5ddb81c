#include "src/freight/WSIntegracaoRavex.h"

#include <QUrl>

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/frame/U_ORBEX_Texto.h"
#include "ws/SiviraFullWebServiceSoap.h"

namespace freight {

namespace {

using net::soap::TypeDescriptor;

// The generated tables (SiviraFullWebServiceSoap.ws) on the namespace `ns`: the service,
// each type and each operation copied with the namespace in place of the one the
// description file stands for, the pointers between them to the copies.
std::unique_ptr<ServicoRavex> declara(const QString& ns) {
    using Servico = ::ws::SiviraFullWebServiceSoap;
    const net::soap::ServiceDescriptor& gerado = Servico::servico();
    const QString& nsGerado = gerado.targetNamespace;
    auto s = std::make_unique<ServicoRavex>();
    s->servico = gerado;
    s->servico.targetNamespace = ns;
    if (s->servico.actionTemplate.startsWith(nsGerado))
        s->servico.actionTemplate = ns + s->servico.actionTemplate.mid(nsGerado.size());

    const ::ws::Registro& registro = Servico::registro();
    const auto lista = [&](const char* nome) -> const TypeDescriptor& {
        return registro.tipo(nsGerado, QString::fromLatin1(nome));
    };
    std::map<const TypeDescriptor*, const TypeDescriptor*> copia;
    const auto copiaTipo = [&](TypeDescriptor& destino, const TypeDescriptor& origem) {
        destino = origem;
        destino.namespaceUri = ns;
        copia[&origem] = &destino;
    };
    copiaTipo(s->viagem, ::ws::SiviraFull::Viagem::descritor());
    copiaTipo(s->entrega, ::ws::SiviraFull::Entrega::descritor());
    copiaTipo(s->notaFiscal, ::ws::SiviraFull::NotaFiscal::descritor());
    copiaTipo(s->item, ::ws::SiviraFull::Item::descritor());
    copiaTipo(s->retorno, ::ws::SiviraFull::Retorno::descritor());
    copiaTipo(s->entregas, lista("ArrayOfEntrega"));
    copiaTipo(s->notasFiscais, lista("ArrayOfNotaFiscal"));
    copiaTipo(s->itens, lista("ArrayOfItem"));
    if (copia.size() != registro.tipos.size())
        throw std::logic_error("SiviraFullWebServiceSoap declara tipos que o serviço de monitoramento não copia.");
    // A type of the tables not copied above ends here with std::out_of_range.
    const auto liga = [&](const TypeDescriptor*& tipo) {
        if (tipo) tipo = copia.at(tipo);
    };
    for (TypeDescriptor* t : {&s->viagem, &s->entrega, &s->notaFiscal, &s->item, &s->retorno, &s->entregas,
                              &s->notasFiscais, &s->itens}) {
        for (net::soap::MemberDescriptor& m : t->members) liga(m.type);
        liga(t->itemType);
    }

    const auto operacao = [&](net::soap::OperationDescriptor& destino, const QString& nome) {
        destino = Servico::operacao(nome);
        for (net::soap::ParameterDescriptor& p : destino.parameters) {
            liga(p.type);
            if (p.itemNamespace == nsGerado) p.itemNamespace = ns;
        }
        liga(destino.resultType);
    };
    operacao(s->importarViagem, QStringLiteral("ImportarViagem"));
    operacao(s->cancelarViagem, QStringLiteral("CancelarViagem"));
    return s;
}

}  // namespace

QString NamespaceRavex(const QString& endereco) {
    QString host = TextoConfigurado("ORBEX_MONITORAMENTO_HOST", QStringLiteral("monitoramento/host")).trimmed();
    if (host.isEmpty()) host = QUrl(endereco.trimmed()).host();
    return QStringLiteral("http://") + host + QStringLiteral("/sivirafull/Service.asmx");
}

const ServicoRavex& ServicoMonitoramento(const QString& namespaceUri) {
    // Built on the interface's thread only, as every call of the module's services.
    static std::map<QString, std::unique_ptr<ServicoRavex>> servicos;
    auto& s = servicos[namespaceUri];
    if (!s) s = declara(namespaceUri);
    return *s;
}

namespace {

net::soap::Value retorno(const net::soap::Reply& resposta, const QString& operacao) {
    if (!resposta.result)
        throw net::soap::SoapError(net::soap::SoapError::Kind::Unreadable,
                                   QStringLiteral("O serviço de monitoramento não devolveu o retorno de %1.").arg(operacao));
    return *resposta.result;
}

}  // namespace

net::soap::Value SiviraFullWebServiceSoapLigado::ImportarViagem(const QString& login, const QString& senha,
                                                                net::soap::Value viagem) const {
    const ServicoRavex& s = *tabelas;
    std::vector<net::soap::Value> argumentos;
    argumentos.reserve(3);
    argumentos.push_back(net::soap::Value::of(login));
    argumentos.push_back(net::soap::Value::of(senha));
    argumentos.push_back(std::move(viagem));
    return retorno(net::soap::call(endpoint, s.servico, s.importarViagem, argumentos), s.importarViagem.name);
}

net::soap::Value SiviraFullWebServiceSoapLigado::CancelarViagem(const QString& login, const QString& senha, int idViagem,
                                                                const QString& identificador, const QString& cnpj,
                                                                const QString& anomalia) const {
    const ServicoRavex& s = *tabelas;
    using net::soap::Value;
    return retorno(net::soap::call(endpoint, s.servico, s.cancelarViagem,
                                   {Value::of(login), Value::of(senha), Value::of(QString::number(idViagem)),
                                    Value::of(identificador), Value::of(cnpj), Value::of(anomalia)}),
                   s.cancelarViagem.name);
}

SiviraFullWebServiceSoapLigado ServicoMonitoramento(bool usarDescricao, const QString& endereco,
                                                    const net::soap::Endpoint& transporte) {
    QString url = endereco.trimmed();
    const QString ns = NamespaceRavex(url);
    if (url.isEmpty()) {
        // The service's own address: its namespace, once a host is configured.
        if (QUrl(ns).host().isEmpty())
            throw net::soap::SoapError(net::soap::SoapError::Kind::Transport,
                                       QStringLiteral("O endereço do serviço de monitoramento não está configurado."));
        url = ns;
    }
    SiviraFullWebServiceSoapLigado ligado;
    ligado.tabelas = &ServicoMonitoramento(ns);
    ligado.endpoint = transporte;
    ligado.endpoint.url = url.toStdString();
    if (usarDescricao) {
        net::soap::Endpoint descricao = transporte;
        descricao.url = url.toStdString() + "?WSDL";
        ligado.endpoint.url = net::soap::addressFromDescription(descricao, QStringLiteral("SiviraFullWebService"),
                                                                QStringLiteral("SiviraFullWebServiceSoap12"));
    }
    return ligado;
}

std::size_t PosicaoCampo(const TypeDescriptor& tipo, const QString& nome) {
    for (std::size_t i = 0; i < tipo.members.size(); ++i)
        if (tipo.members[i].name == nome) return i;
    throw std::out_of_range(("O tipo " + tipo.name + " não tem o campo " + nome).toStdString());
}

net::soap::Value& Campo(net::soap::Value& registro, const TypeDescriptor& tipo, const QString& nome) {
    return registro.fields.at(PosicaoCampo(tipo, nome));
}

const net::soap::Value& Campo(const net::soap::Value& registro, const TypeDescriptor& tipo, const QString& nome) {
    return registro.fields.at(PosicaoCampo(tipo, nome));
}

}  // namespace freight
