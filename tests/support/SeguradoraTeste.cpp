#include "tests/support/SeguradoraTeste.h"

#include <QtGlobal>

namespace testsupport {

namespace {
const char* const kCaminho = "/ATMWebSvr/index.soap";
}

SeguradoraTeste::SeguradoraTeste(FakeHttpServer::Options opcoes) : servidor_(std::move(opcoes)) {
    havia_ = qEnvironmentVariableIsSet("ORBEX_AVERBACAO_URL");
    anterior_ = qgetenv("ORBEX_AVERBACAO_URL");
    qputenv("ORBEX_AVERBACAO_URL", QByteArray::fromStdString(servidor_.url("/ATMWebSvr/")));
    servidor_.setDefaultReply(kCaminho, {500,
                                         seguradorafake::falhaSoap(QStringLiteral("SOAP-ENV:Server"),
                                                                   QStringLiteral("Nenhuma resposta preparada no teste")),
                                         "text/xml; charset=ISO-8859-1", {}, std::chrono::milliseconds(0)});
}

SeguradoraTeste::~SeguradoraTeste() {
    if (havia_)
        qputenv("ORBEX_AVERBACAO_URL", anterior_);
    else
        qunsetenv("ORBEX_AVERBACAO_URL");
}

void SeguradoraTeste::responde(const QString& xmlRetorno) {
    servidor_.enqueueReply(kCaminho, {200, seguradorafake::respostaSoap(xmlRetorno), "text/xml; charset=ISO-8859-1", {},
                                      std::chrono::milliseconds(0)});
}

void SeguradoraTeste::respondeFalha(const QString& texto) {
    servidor_.enqueueReply(kCaminho, {500, seguradorafake::falhaSoap(QStringLiteral("SOAP-ENV:Server"), texto),
                                      "text/xml; charset=ISO-8859-1", {}, std::chrono::milliseconds(0)});
}

void SeguradoraTeste::respondeBruto(ScriptedReply resposta) { servidor_.enqueueReply(kCaminho, std::move(resposta)); }

std::vector<RecordedRequest> SeguradoraTeste::pedidos() const {
    std::vector<RecordedRequest> lista;
    for (RecordedRequest& r : servidor_.requests())
        if (r.path == kCaminho) lista.push_back(std::move(r));
    return lista;
}

}  // namespace testsupport
