#pragma once

// A mail sink on a loopback address: speaks enough SMTP (EHLO, optional STARTTLS,
// AUTH PLAIN and LOGIN, MAIL, RCPT, DATA, RSET, NOOP, QUIT) for a client to hand
// it messages, and keeps each message as received. The demo's peer program writes
// them to files; the tests' fake mail server reads them back. It serves one
// connection at a time on a thread of its own.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace smtpsink {

struct ReceivedMail {
    std::string from;              // the envelope sender, without brackets
    std::vector<std::string> to;   // the envelope recipients, without brackets
    std::string data;              // the message as sent, dot-stuffing undone, CR LF kept
    bool tls = false;              // the message came over a STARTTLS session
    std::string user;              // the login given (empty: none)
    std::string password;
};

class SmtpSink {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: a free port
        // STARTTLS with this certificate and key (PEM); empty: not offered.
        std::string certificatePem;
        std::string keyPem;
        // With a user, a message is taken only after that login and password.
        std::string user;
        std::string password;
        // Told of each message, on the sink's thread.
        std::function<void(const ReceivedMail&)> onMail;
    };

    // Listens at once; throws std::runtime_error when it cannot.
    explicit SmtpSink(Options options);
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    int port() const { return port_; }
    std::vector<ReceivedMail> mails() const;

private:
    void serve();
    void converse(int fd);

    Options options_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    int port_ = 0;
    void* tlsContext_ = nullptr;  // SSL_CTX*
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<ReceivedMail> mails_;
};

}  // namespace smtpsink
