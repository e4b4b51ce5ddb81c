#pragma once

// A loopback listener that keeps each request head exactly as its bytes arrived,
// for tests that compare a client's request with a golden one byte for byte: the
// parsed fake (FakeHttpServer) files headers by name and loses their order and
// spelling. Each connection gets one scripted reply and is closed.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FakeHttpServer.h"

namespace testsupport {

class RawHttpCapture {
public:
    // How the reply's body goes out: all at once (pieceBytes 0), or in pieces of
    // pieceBytes with a pause after each; with stallAfterPieces > 0 the server
    // falls silent for good after that many pieces (until it is destroyed).
    struct Pacing {
        size_t pieceBytes = 0;
        std::chrono::milliseconds pause{0};
        int stallAfterPieces = 0;
    };

    explicit RawHttpCapture(ScriptedReply reply);
    RawHttpCapture(ScriptedReply reply, Pacing pacing);
    ~RawHttpCapture();
    RawHttpCapture(const RawHttpCapture&) = delete;
    RawHttpCapture& operator=(const RawHttpCapture&) = delete;

    const std::string& host() const { return host_; }
    int port() const { return port_; }

    // The request line and headers up to and including the blank line, one entry
    // per connection, in arrival order.
    std::vector<std::string> requests() const;

private:
    void serve();

    std::string host_ = "127.0.0.1";
    ScriptedReply reply_;
    Pacing pacing_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace testsupport
