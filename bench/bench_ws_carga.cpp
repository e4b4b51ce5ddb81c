// The cargo summary (Carga of WebService.Carga.Resumo) of 10,000 orders, each with two CT-e
// documents and one NFS-e document, written and read through the generated proxy's
// classes and the SOAP layer's generic writer and reader, beside a hand-written writer and
// reader of the same three contracts over Qt's XML stream classes; the generic road must
// stay within twice the hand-written one (ratio limit 2).

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/ComparacaoBench.h"
#include "ws/ICargas.h"

namespace {

namespace R = ws::WebService_Carga_Resumo;

// With three documents per order the summary carries 30,000 documents. The benchmarks and the
// cross-check in main compare what was read against this same count.
constexpr int kPedidos = 10000;

const QString kEnvelope = QString::fromLatin1(net::soap::kEnvelopeNamespace);

std::unique_ptr<R::Documento> documento(int i, const char* tipo) {
    auto d = std::make_unique<R::Documento>();
    // The number is padded with zeros to nine digits and the letter follows it: i = 7 with "A"
    // gives 3526121234567800019057001000000007A. The letter tells the three documents of one order
    // apart.
    d->setChaveCTe(QStringLiteral("3526121234567800019057001%1").arg(i, 9, 10, QLatin1Char('0')) + QLatin1String(tipo));
    d->setCodigoMensagem(QStringLiteral("100"));
    d->setMensagem(QStringLiteral("Autorizado o uso do CT-e"));
    d->setStatus(QStringLiteral("Autorizado"));
    return d;
}

// Builds the tree from the leaves up, as the setters take over vectors of unique_ptr: an order's
// lists are moved into it before the order is moved into the summary. After a move the local
// vector must not be used again.
R::Carga montaCarga() {
    R::Carga carga;
    carga.setNumeroCarga(QStringLiteral("C-2026-0001"));
    std::vector<std::unique_ptr<R::Pedido>> pedidos;
    pedidos.reserve(kPedidos);
    for (int i = 0; i < kPedidos; ++i) {
        auto p = std::make_unique<R::Pedido>();
        std::vector<std::unique_ptr<R::Documento>> ctes;
        ctes.push_back(documento(i, "A"));
        ctes.push_back(documento(i, "B"));
        p->setCTe(std::move(ctes));
        std::vector<std::unique_ptr<R::Documento>> nfses;
        nfses.push_back(documento(i, "S"));
        p->setNFSe(std::move(nfses));
        p->setNumeroPedidoDavevadiva(QStringLiteral("P%1").arg(i));
        // Different in each order, from 100000 to 109999, so the numbers written are not one
        // repeated text.
        p->setProtocolo(100000 + i);
        pedidos.push_back(std::move(p));
    }
    carga.setPedidos(std::move(pedidos));
    carga.setProtocolo(42);
    carga.setSituacao(QStringLiteral("EmTransporte"));
    return carga;
}

// The summary as the one parameter of an operation of the cargo service: what the generic
// writer writes, and what the generic reader reads back as the result.
const net::soap::OperationDescriptor& operacao() {
    // Built on the first call and shared afterwards, so the timed iterations do not pay for
    // describing the operation.
    static const net::soap::OperationDescriptor op = [] {
        net::soap::OperationDescriptor o;
        o.name = QStringLiteral("Resumo");
        // The parameter and the result have the same name and the same descriptor. That lets
        // leGenerico take the text of a request as if it were the reply.
        o.parameters = {{QStringLiteral("carga"), QStringLiteral("string"), &R::Carga::descritor()}};
        o.resultName = QStringLiteral("carga");
        o.resultType = &R::Carga::descritor();
        return o;
    }();
    return op;
}

QByteArray escreveGenerico(const R::Carga& carga) {
    std::vector<net::soap::Value> argumentos;
    // One value for the one parameter of operacao(). Turning the typed classes into a generic
    // Value is part of the generic road's cost and is timed with it.
    argumentos.push_back(carga.paraValor());
    return net::soap::writeRequest(ws::ICargas::servico(), operacao(), argumentos);
}

R::Carga leGenerico(const std::string& xml) {
    // No server takes part: the text is put into a response with status 200, so the reader follows
    // its path for a successful call.
    net::HttpResponse resposta;
    resposta.status = 200;
    resposta.body = xml;
    const net::soap::Reply r = net::soap::readReply(ws::ICargas::servico(), operacao(), resposta);
    R::Carga carga;
    // Without a result the summary stays as constructed, and the count of orders in the callers
    // shows the loss.
    if (r.result) carga.lerValor(*r.result);
    return carga;
}

// ---- By hand, over Qt's XML stream classes ----

void escreveDocumentos(QXmlStreamWriter& w, const QString& ns, const QString& nome,
                       const std::vector<std::unique_ptr<R::Documento>>& docs) {
    // The list element is written even when there are no documents. Inside it the fields go out in
    // alphabetical order, the order in which .NET data contracts expect them by default;
    // escreveAMao does the same for the order and the summary.
    w.writeStartElement(ns, nome);
    for (const auto& d : docs) {
        w.writeStartElement(ns, QStringLiteral("Documento"));
        w.writeTextElement(ns, QStringLiteral("ChaveCTe"), d->ChaveCTe());
        w.writeTextElement(ns, QStringLiteral("CodigoMensagem"), d->CodigoMensagem());
        w.writeTextElement(ns, QStringLiteral("Mensagem"), d->Mensagem());
        w.writeTextElement(ns, QStringLiteral("Status"), d->Status());
        w.writeEndElement();
    }
    w.writeEndElement();
}

QByteArray escreveAMao(const R::Carga& carga) {
    const QString ns = R::Carga::descritor().namespaceUri;
    QString xml;
    QXmlStreamWriter w(&xml);
    // Declared before any element is open, so Qt writes it on the next start element, the
    // Envelope.
    w.writeNamespace(kEnvelope, QStringLiteral("soap"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    // Opened without a namespace and then given the default one, which puts the wrapper in the
    // service's namespace with no prefix. Passing that namespace here, before it is declared,
    // would make Qt invent a prefix.
    w.writeStartElement(QString(), QStringLiteral("Resumo"));
    w.writeDefaultNamespace(ws::ICargas::servico().targetNamespace);
    // Declared once on the wrapper, so the elements of the 10,000 orders use the prefix ns1
    // without declaring it again.
    w.writeNamespace(ns, QStringLiteral("ns1"));
    w.writeStartElement(ws::ICargas::servico().targetNamespace, QStringLiteral("carga"));
    w.writeTextElement(ns, QStringLiteral("NumeroCarga"), carga.NumeroCarga());
    w.writeStartElement(ns, QStringLiteral("Pedidos"));
    for (const auto& p : carga.Pedidos()) {
        w.writeStartElement(ns, QStringLiteral("Pedido"));
        escreveDocumentos(w, ns, QStringLiteral("CTe"), p->CTe());
        escreveDocumentos(w, ns, QStringLiteral("NFSe"), p->NFSe());
        w.writeTextElement(ns, QStringLiteral("NumeroPedidoDavevadiva"), p->NumeroPedidoDavevadiva());
        w.writeTextElement(ns, QStringLiteral("Protocolo"), QString::number(p->Protocolo()));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeTextElement(ns, QStringLiteral("Protocolo"), QString::number(carga.Protocolo()));
    w.writeTextElement(ns, QStringLiteral("Situacao"), carga.Situacao());
    // Closes the four elements still open: carga, Resumo, Body and Envelope.
    w.writeEndDocument();
    // The declaration is added by hand because the writer fills a QString and writeStartDocument
    // was not called; the text becomes UTF-8 just here, matching what the declaration says.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xml.toUtf8();
}

// Expects the reader on the start tag of the list and leaves it on the list's end tag, so the
// caller's own loop goes on with the next sibling. An empty list gives an empty vector.
std::vector<std::unique_ptr<R::Documento>> leDocumentos(QXmlStreamReader& r) {
    std::vector<std::unique_ptr<R::Documento>> docs;
    while (r.readNextStartElement()) {
        auto d = std::make_unique<R::Documento>();
        // Returns false at the end tag of the current element, and also on an XML error, so broken
        // input ends the loops with what was read so far. Each branch must consume its whole
        // element, or the loop would lose its level.
        while (r.readNextStartElement()) {
            // A view into the reader, valid until the next read: compare it before reading the
            // text. It is the local name, so prefixes and namespaces play no part.
            const auto nome = r.name();
            if (nome == u"ChaveCTe") d->setChaveCTe(r.readElementText());
            else if (nome == u"CodigoMensagem") d->setCodigoMensagem(r.readElementText());
            else if (nome == u"Mensagem") d->setMensagem(r.readElementText());
            else if (nome == u"Status") d->setStatus(r.readElementText());
            else r.skipCurrentElement();
        }
        docs.push_back(std::move(d));
    }
    return docs;
}

R::Carga leAMao(const std::string& xml) {
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    R::Carga carga;
    // Envelope, Body, the wrapper, then the summary.
    for (int nivel = 0; nivel < 4; ++nivel) r.readNextStartElement();
    // The four calls above each entered a first child, so the reader now stands on the summary and
    // this loop visits its fields, in whatever order they come. That needs Body to be the first
    // child of the Envelope.
    while (r.readNextStartElement()) {
        const auto nome = r.name();
        if (nome == u"NumeroCarga") {
            carga.setNumeroCarga(r.readElementText());
        } else if (nome == u"Pedidos") {
            std::vector<std::unique_ptr<R::Pedido>> pedidos;
            while (r.readNextStartElement()) {
                auto p = std::make_unique<R::Pedido>();
                while (r.readNextStartElement()) {
                    const auto m = r.name();
                    // leDocumentos stops on the end tag of CTe, which lets the loop above carry on
                    // with the order's next field.
                    if (m == u"CTe") p->setCTe(leDocumentos(r));
                    else if (m == u"NFSe") p->setNFSe(leDocumentos(r));
                    else if (m == u"NumeroPedidoDavevadiva") p->setNumeroPedidoDavevadiva(r.readElementText());
                    else if (m == u"Protocolo") p->setProtocolo(r.readElementText().toInt());
                    else r.skipCurrentElement();
                }
                pedidos.push_back(std::move(p));
            }
            carga.setPedidos(std::move(pedidos));
        } else if (nome == u"Protocolo") {
            // toInt gives 0 for a text that is not a number; no error is raised.
            carga.setProtocolo(r.readElementText().toInt());
        } else if (nome == u"Situacao") {
            carga.setSituacao(r.readElementText());
        } else {
            // Skips an unknown element with its children; otherwise those children would be taken
            // for fields of the summary.
            r.skipCurrentElement();
        }
    }
    return carga;
}

const R::Carga& carga() {
    // The cross-check in main makes the first call, so the summary is built before the clock runs
    // and both roads write the same object.
    static const R::Carga c = montaCarga();
    return c;
}

void BM_CargaGenerica(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray xml = escreveGenerico(carga());
        // The copy to std::string and the release of the summary read are timed as well; the
        // hand-written road has the same two steps, so they weigh on both sides of the ratio.
        const R::Carga lida = leGenerico(xml.toStdString());
        // Guards the comparison: a reader that dropped orders would have less to do and look
        // faster.
        if (lida.Pedidos().size() != kPedidos) state.SkipWithError("the generic road lost orders");
        benchmark::DoNotOptimize(lida);
    }
}

void BM_CargaAMao(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray xml = escreveAMao(carga());
        const R::Carga lida = leAMao(xml.toStdString());
        if (lida.Pedidos().size() != kPedidos) state.SkipWithError("the hand-written road lost orders");
        benchmark::DoNotOptimize(lida);
    }
}

// Two iterations in each of seven repetitions make 14 round trips per road. Both registrations
// carry the same numbers, so that the medians compare like with like.
BENCHMARK(BM_CargaGenerica)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(2);
BENCHMARK(BM_CargaAMao)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    const bench::ArgumentosComparacao argumentos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Both roads read what the other writes into the same summary.
    const R::Carga cruzada = leGenerico(escreveAMao(carga()).toStdString());
    // The opposite crossing to the one above: here the generic writer's text goes through the
    // hand-written reader. A road that read just its own writing would fail one of the two.
    const R::Carga deVolta = leAMao(escreveGenerico(carga()).toStdString());
    // The counts are tested before back() and front(), which need lists that are not empty. The
    // sample compared is the last order's NFS-e, whose key should be
    // 3526121234567800019057001000009999S on both sides.
    const bool iguais = cruzada.paraValor().fields.size() == deVolta.paraValor().fields.size() &&
                        cruzada.Pedidos().size() == kPedidos && deVolta.Pedidos().size() == kPedidos &&
                        cruzada.Pedidos().back()->NFSe().front()->ChaveCTe() == deVolta.Pedidos().back()->NFSe().front()->ChaveCTe();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto generica = reporter.times.find("BM_CargaGenerica");
    const auto aMao = reporter.times.find("BM_CargaAMao");
    // Happens when a filter left one of the roads out: there is no ratio to judge.
    if (generica == reporter.times.end() || aMao == reporter.times.end()) return 1;
    // Generic over hand-written: 120 ms against 80 ms is 1.5 and passes, 170 ms against 80 ms is
    // 2.125 and returns 2.
    const double razao = generica->second / aMao->second;
    std::printf("\nwriting and reading a summary of %d orders: generic %.1f ms, by hand %.1f ms, ratio %.2f (limit 2)\n",
                kPedidos, generica->second, aMao->second, razao);
    // Reported after the times, so a failed cross-check still leaves the measurements on the
    // console; it turns the exit code to 2 whatever the ratio.
    if (!iguais) std::printf("the two roads do not read each other's summary alike\n");
    return iguais && razao <= 2.0 ? 0 : 2;
}
