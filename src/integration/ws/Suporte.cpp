/*
 * Runtime support for the generated proxies: finding an operation or a type in a unit's registry
 * by name, and reading settings. The lookups walk the table in order and throw std::out_of_range
 * instead of returning null, so their references can be used directly.
 */
#include "src/integration/ws/Suporte.h"

#include <stdexcept>
#include <string>

#include "src/frame/U_ORBEX_Texto.h"

namespace ws {

const net::soap::OperationDescriptor& Registro::operacao(const QString& nome) const {
    for (const net::soap::OperationDescriptor* op : operacoes)
        if (op->name == nome) return *op;
    throw std::out_of_range(unidade.toStdString() + " has no operation " + nome.toStdString());
}

const net::soap::TypeDescriptor& Registro::tipo(const QString& namespaceUri, const QString& nome) const {
    for (const Tipo& t : tipos)
        if (t.descritor->namespaceUri == namespaceUri && t.descritor->name == nome) return *t.descritor;
    throw std::out_of_range(unidade.toStdString() + " has no type " + nome.toStdString() + " in " + namespaceUri.toStdString());
}

// An item set to an empty text counts as unset and gives the default.
QString configurado(const char* variavel, const QString& chave, const QString& padrao) {
    const QString valor = TextoConfigurado(variavel, chave);
    return valor.isEmpty() ? padrao : valor;
}

net::soap::Endpoint endpointConfigurado(const char* variavel, const QString& chave) {
    const QString url = TextoConfigurado(variavel, chave);
    // An empty setting fails here as well. The message splits the key at its first slash:
    // "grupo/item" is shown as "[grupo] item", the way the file writes it.
    if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw std::runtime_error("O endereço do serviço não está configurado (" + std::string(variavel) + " ou [" +
                                 chave.section(u'/', 0, 0).toStdString() + "] " + chave.section(u'/', 1).toStdString() +
                                 " do arquivo de configuração).");
    net::soap::Endpoint e;
    e.url = url.toStdString();
    e.caFile = qEnvironmentVariable("ORBEX_CA_FILE").toStdString();
    return e;
}

}  // namespace ws
