#pragma once

// A stand-in for an outside HTTP service in tests: listens on a loopback
// address on a free port, serves on threads of its own (the module's calls
// block the test's thread), records every request and answers as scripted.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
class ContentReader;
struct Request;
struct Response;
}

namespace testsupport {

using HeaderPairs = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart/form-data request, as received.
struct RecordedPart {
    std::string name;
    std::string fileName;    // empty for a form field
    std::string contentType; // of a file part
    std::string content;
};

struct RecordedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // path and query, as sent
    HeaderPairs headers; // as received, sorted by name
    std::string body;    // empty for a multipart request, whose data is in parts
    std::vector<RecordedPart> parts; // multipart/form-data parts, in the order sent

    // First header of that name, case-insensitively; empty when absent.
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const;
};

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    HeaderPairs headers;
    // Waits this long before answering (cut short when the server stops), to
    // make a client's time-out expire.
    std::chrono::milliseconds delay{0};
};

// A self-signed certificate for `names` (OpenSSL's syntax) that is its own CA, and
// its private key, both in PEM: for fake servers of other protocols.
struct TestCertificatePem {
    std::string certificate;
    std::string key;
};
TestCertificatePem makeTestCertificate(const std::string& names = "IP:127.0.0.1,DNS:localhost");

class FakeHttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        // Serves HTTPS with a freshly made self-signed certificate;
        // caFile() holds it in PEM.
        bool tls = false;
        // The certificate's subject alternative names (OpenSSL's syntax).
        std::string certificateNames = "IP:127.0.0.1,IP:127.0.0.2,DNS:localhost";
    };

    FakeHttpServer();
    explicit FakeHttpServer(Options options);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    const std::string& host() const { return host_; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (https with TLS), no trailing slash.
    std::string baseUrl() const;
    std::string url(std::string_view path) const { return baseUrl() + std::string(path); }
    // PEM file of the server's certificate (TLS only; empty otherwise).
    const std::string& caFile() const { return caFile_; }

    // Answer to every request once the queue is empty (default: 200, "{}").
    void setDefaultReply(ScriptedReply reply);
    // Answers used once each, in order, before the default.
    void enqueueReply(ScriptedReply reply);
    // The same per request path (without the query): a request to `path` takes
    // the path's queued answers, then the path's default, and only then the
    // server-wide ones.
    void setDefaultReply(const std::string& path, ScriptedReply reply);
    void enqueueReply(const std::string& path, ScriptedReply reply);

    std::vector<RecordedRequest> requests() const;

    // A loopback port on which nothing listens (bound once by the system and
    // released), for refused-connection tests.
    static int unusedPort(const std::string& host = "127.0.0.1");

private:
    void handle(const httplib::Request& request, httplib::Response& response);
    void handleWithBody(const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& reader);
    void answer(RecordedRequest recorded, httplib::Response& response);

    std::string host_;
    bool tls_ = false;
    int port_ = 0;
    std::string caFile_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::vector<RecordedRequest> requests_;
    std::deque<ScriptedReply> queue_;
    ScriptedReply defaultReply_;
    std::map<std::string, std::deque<ScriptedReply>> pathQueues_;
    std::map<std::string, ScriptedReply> pathDefaults_;
};

} // namespace testsupport
