#include "tests/support/FakeHttpServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace testsupport {

namespace {

bool fakeIEquals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

struct PkeyDeleter {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct X509Deleter {
    void operator()(X509* p) const { X509_free(p); }
};
struct BioDeleter {
    void operator()(BIO* p) const { BIO_free(p); }
};

struct SelfSigned {
    std::unique_ptr<EVP_PKEY, PkeyDeleter> key;
    std::unique_ptr<X509, X509Deleter> cert;
    std::string pem;
};

void fakeCheck(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("FakeHttpServer: falha ao gerar certificado: ") + what);
}

void fakeAddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    fakeCheck(ext != nullptr, "extensão");
    const int ok = X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
    fakeCheck(ok == 1, "extensão");
}

// A self-signed certificate that is its own CA, so that a client trusting its
// PEM verifies the chain and the host name like any other peer.
SelfSigned makeSelfSigned(const std::string& names)
{
    SelfSigned out;
    out.key.reset(EVP_EC_gen("P-256"));
    fakeCheck(out.key != nullptr, "chave");
    out.cert.reset(X509_new());
    X509* cert = out.cert.get();
    fakeCheck(cert != nullptr, "X509_new");
    X509_set_version(cert, 2);
    unsigned char serial[8];
    fakeCheck(RAND_bytes(serial, sizeof serial) == 1, "número de série");
    serial[0] &= 0x7F;
    ASN1_INTEGER* sn = X509_get_serialNumber(cert);
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, sn);
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, out.key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("orbex fake service"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    fakeAddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    fakeAddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    fakeAddExtension(cert, NID_subject_alt_name, names.c_str());
    fakeCheck(X509_sign(cert, out.key.get(), EVP_sha256()) > 0, "assinatura");

    std::unique_ptr<BIO, BioDeleter> bio(BIO_new(BIO_s_mem()));
    fakeCheck(PEM_write_bio_X509(bio.get(), cert) == 1, "PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    out.pem.assign(data, static_cast<size_t>(size));
    return out;
}

std::string fakeTempPemPath()
{
    static std::atomic<int> counter{0};
    const auto name = "orbex-fake-ca-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".pem";
    return (std::filesystem::temp_directory_path() / name).string();
}

} // namespace

TestCertificatePem makeTestCertificate(const std::string& names)
{
    const SelfSigned identity = makeSelfSigned(names);
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new(BIO_s_mem()));
    fakeCheck(PEM_write_bio_PrivateKey(bio.get(), identity.key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM da chave");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return TestCertificatePem{identity.pem, std::string(data, static_cast<size_t>(size))};
}

std::string RecordedRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (fakeIEquals(key, name))
            return value;
    return {};
}

bool RecordedRequest::hasHeader(std::string_view name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return fakeIEquals(h.first, name); });
}

FakeHttpServer::FakeHttpServer() : FakeHttpServer(Options{}) {}

FakeHttpServer::FakeHttpServer(Options options) : host_(std::move(options.host)), tls_(options.tls)
{
    defaultReply_.body = "{}";
    if (tls_) {
        const SelfSigned identity = makeSelfSigned(options.certificateNames);
        caFile_ = fakeTempPemPath();
        std::ofstream(caFile_, std::ios::binary) << identity.pem;
        // SSLServer takes its own references to the certificate and key.
        server_ = std::make_unique<httplib::SSLServer>(identity.cert.get(), identity.key.get());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    if (!server_->is_valid())
        throw std::runtime_error("FakeHttpServer: servidor inválido");

    server_->set_keep_alive_timeout(1);
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_->Get(".*", handler);
    // Bodies are read through a content reader so that multipart parts arrive in
    // the order sent (the library's own parse files them by name).
    const auto bodyHandler = [this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) { handleWithBody(req, res, reader); };
    server_->Post(".*", bodyHandler);
    server_->Put(".*", bodyHandler);
    server_->Patch(".*", bodyHandler);
    server_->Delete(".*", handler);
    server_->Options(".*", handler);

    port_ = server_->bind_to_any_port(host_);
    if (port_ <= 0)
        throw std::runtime_error("FakeHttpServer: não foi possível escutar em " + host_);
    // The socket already listens after the bind, so a client that connects
    // before the loop starts waits in the backlog instead of being refused.
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listenEnded_ = true;
    });
    // stop() only takes effect on a running loop; waiting for it here keeps a
    // server destroyed at once from listening forever.
    while (!server_->is_running() && !listenEnded_)
        std::this_thread::yield();
}

FakeHttpServer::~FakeHttpServer()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    if (thread_.joinable())
        thread_.join();
    if (!caFile_.empty())
        std::remove(caFile_.c_str());
}

std::string FakeHttpServer::baseUrl() const
{
    return std::string(tls_ ? "https://" : "http://") + host_ + ":" + std::to_string(port_);
}

void FakeHttpServer::setDefaultReply(ScriptedReply reply)
{
    std::lock_guard lock(mutex_);
    defaultReply_ = std::move(reply);
}

void FakeHttpServer::enqueueReply(ScriptedReply reply)
{
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(reply));
}

void FakeHttpServer::setDefaultReply(const std::string& path, ScriptedReply reply)
{
    std::lock_guard lock(mutex_);
    pathDefaults_[path] = std::move(reply);
}

void FakeHttpServer::enqueueReply(const std::string& path, ScriptedReply reply)
{
    std::lock_guard lock(mutex_);
    pathQueues_[path].push_back(std::move(reply));
}

std::vector<RecordedRequest> FakeHttpServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

namespace {

RecordedRequest fakeRecord(const httplib::Request& request)
{
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.target = request.target;
    recorded.body = request.body;
    for (const auto& [name, value] : request.headers) {
        // The library files the peer's addresses among the headers.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        recorded.headers.emplace_back(name, value);
    }
    return recorded;
}

} // namespace

void FakeHttpServer::handle(const httplib::Request& request, httplib::Response& response)
{
    answer(fakeRecord(request), response);
}

void FakeHttpServer::handleWithBody(const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader)
{
    RecordedRequest recorded = fakeRecord(request);
    if (request.is_multipart_form_data()) {
        reader(
            [&](const httplib::MultipartFormData& header) {
                recorded.parts.push_back(RecordedPart{header.name, header.filename, header.content_type, {}});
                return true;
            },
            [&](const char* data, size_t length) {
                if (!recorded.parts.empty())
                    recorded.parts.back().content.append(data, length);
                return true;
            });
    } else {
        reader([&](const char* data, size_t length) {
            recorded.body.append(data, length);
            return true;
        });
    }
    answer(std::move(recorded), response);
}

void FakeHttpServer::answer(RecordedRequest recorded, httplib::Response& response)
{
    ScriptedReply reply;
    {
        std::unique_lock lock(mutex_);
        const std::string path = recorded.path;
        requests_.push_back(std::move(recorded));
        if (auto q = pathQueues_.find(path); q != pathQueues_.end() && !q->second.empty()) {
            reply = std::move(q->second.front());
            q->second.pop_front();
        } else if (auto d = pathDefaults_.find(path); d != pathDefaults_.end()) {
            reply = d->second;
        } else if (!queue_.empty()) {
            reply = std::move(queue_.front());
            queue_.pop_front();
        } else {
            reply = defaultReply_;
        }
        if (reply.delay.count() > 0)
            stopping_.wait_for(lock, reply.delay, [this] { return stopped_; });
    }

    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    response.set_content(reply.body, reply.contentType);
}

int FakeHttpServer::unusedPort(const std::string& host)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("FakeHttpServer: socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = 0;
    ::inet_pton(AF_INET, host.c_str(), &addr.sin_addr);
    socklen_t len = sizeof addr;
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    ::close(fd);
    if (!ok)
        throw std::runtime_error("FakeHttpServer: não foi possível reservar uma porta");
    return ntohs(addr.sin_port);
}

} // namespace testsupport
