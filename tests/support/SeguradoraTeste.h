#pragma once

// The insurer's endorsement service for a test: a fake SOAP endpoint on 127.0.0.1
// (FakeHttpServer) whose address becomes the installation's setting
// ORBEX_AVERBACAO_URL while the object lives. Each enqueued answer is used once, in
// order; with none left the service answers a SOAP fault, so an unexpected request
// shows.

#include <QString>

#include <string>
#include <vector>

#include "host/SeguradoraFake.h"
#include "tests/support/FakeHttpServer.h"

namespace testsupport {

class SeguradoraTeste {
public:
    explicit SeguradoraTeste(FakeHttpServer::Options opcoes = {});
    ~SeguradoraTeste();
    SeguradoraTeste(const SeguradoraTeste&) = delete;
    SeguradoraTeste& operator=(const SeguradoraTeste&) = delete;

    // The answer XML of seguradorafake, carried in a SOAP reply.
    void responde(const QString& xmlRetorno);
    // A SOAP fault with HTTP 500.
    void respondeFalha(const QString& texto);
    // Any reply, as it is.
    void respondeBruto(ScriptedReply resposta);

    // The requests to ".../index.soap", in order.
    std::vector<RecordedRequest> pedidos() const;
    FakeHttpServer& servidor() { return servidor_; }

private:
    FakeHttpServer servidor_;
    QByteArray anterior_;
    bool havia_ = false;
};

}  // namespace testsupport
