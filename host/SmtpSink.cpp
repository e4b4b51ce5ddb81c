#include "host/SmtpSink.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace smtpsink {

namespace {

std::string sinkBase64Decode(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        const auto pos = alphabet.find(c);
        if (pos == std::string::npos) continue;
        value = (value << 6) | static_cast<unsigned>(pos);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

std::string sinkUpper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// "<a@b>" or "a@b" after "MAIL FROM:" / "RCPT TO:", without parameters.
std::string sinkPath(const std::string& argument)
{
    std::string p = argument;
    const auto lt = p.find('<');
    const auto gt = p.find('>');
    if (lt != std::string::npos && gt != std::string::npos && gt > lt) return p.substr(lt + 1, gt - lt - 1);
    const auto space = p.find(' ');
    return space == std::string::npos ? p : p.substr(0, space);
}

// One client's connection, plain or upgraded to TLS.
class SinkConnection {
public:
    explicit SinkConnection(int fd) : fd_(fd) {}
    ~SinkConnection() {
        if (ssl_ != nullptr) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
    }
    bool startTls(SSL_CTX* context) {
        ssl_ = SSL_new(context);
        if (ssl_ == nullptr) return false;
        SSL_set_fd(ssl_, fd_);
        buffer_.clear();
        return SSL_accept(ssl_) == 1;
    }
    bool tls() const { return ssl_ != nullptr; }
    bool send(const std::string& text) {
        if (ssl_ != nullptr) return SSL_write(ssl_, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // A line without its CR LF; false when the peer closed or went quiet.
    bool readLine(std::string& line) {
        for (;;) {
            const auto end = buffer_.find("\r\n");
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return true;
            }
            if (buffer_.size() > 1'000'000) return false;
            char chunk[4096];
            const int n = ssl_ != nullptr ? SSL_read(ssl_, chunk, sizeof chunk)
                                          : static_cast<int>(::recv(fd_, chunk, sizeof chunk, 0));
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_;
    SSL* ssl_ = nullptr;
    std::string buffer_;
};

}  // namespace

SmtpSink::SmtpSink(Options options) : options_(std::move(options))
{
    if (!options_.certificatePem.empty()) {
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        if (context == nullptr) throw std::runtime_error("SmtpSink: SSL_CTX_new");
        tlsContext_ = context;
        std::unique_ptr<BIO, decltype(&BIO_free)> certBio(
            BIO_new_mem_buf(options_.certificatePem.data(), static_cast<int>(options_.certificatePem.size())), &BIO_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new_mem_buf(options_.keyPem.data(), static_cast<int>(options_.keyPem.size())),
                                                         &BIO_free);
        X509* cert = PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr);
        EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr);
        const bool ok = cert != nullptr && key != nullptr && SSL_CTX_use_certificate(context, cert) == 1 &&
                        SSL_CTX_use_PrivateKey(context, key) == 1;
        X509_free(cert);
        EVP_PKEY_free(key);
        if (!ok) {
            SSL_CTX_free(context);
            throw std::runtime_error("SmtpSink: certificado ou chave inválidos");
        }
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("SmtpSink: socket");
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(options_.port));
    if (::inet_pton(AF_INET, options_.host.c_str(), &address.sin_addr) != 1 ||
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        if (tlsContext_ != nullptr) SSL_CTX_free(static_cast<SSL_CTX*>(tlsContext_));
        throw std::runtime_error("SmtpSink: não foi possível escutar em " + options_.host + ":" + std::to_string(options_.port));
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (::pipe2(wakeFds_, O_CLOEXEC) != 0) throw std::runtime_error("SmtpSink: pipe");
    thread_ = std::thread([this] { serve(); });
}

SmtpSink::~SmtpSink()
{
    stopping_ = true;
    const char wake = 1;
    [[maybe_unused]] const auto written = ::write(wakeFds_[1], &wake, 1);
    if (thread_.joinable()) thread_.join();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
    if (tlsContext_ != nullptr) SSL_CTX_free(static_cast<SSL_CTX*>(tlsContext_));
}

std::vector<ReceivedMail> SmtpSink::mails() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mails_;
}

void SmtpSink::serve()
{
    while (!stopping_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if ((fds[1].revents & POLLIN) != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // A client that goes quiet does not hold the sink for ever.
        timeval quiet{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &quiet, sizeof quiet);
        converse(fd);
        ::close(fd);
    }
}

void SmtpSink::converse(int fd)
{
    SinkConnection c(fd);
    const bool offersTls = tlsContext_ != nullptr;
    ReceivedMail mail;
    bool authenticated = false;
    if (!c.send("220 orbex-sink ESMTP\r\n")) return;
    std::string line;
    while (!stopping_ && c.readLine(line)) {
        const std::string verb = sinkUpper(line.substr(0, line.find(' ')));
        const std::string argument = line.find(' ') == std::string::npos ? std::string() : line.substr(line.find(' ') + 1);
        if (verb == "EHLO") {
            std::string reply = "250-orbex-sink\r\n";
            if (offersTls && !c.tls()) reply += "250-STARTTLS\r\n";
            // A login is offered over TLS, or where the sink has no TLS at all.
            if (c.tls() || !offersTls) reply += "250-AUTH PLAIN LOGIN\r\n";
            reply += "250 8BITMIME\r\n";
            c.send(reply);
        } else if (verb == "HELO" || verb == "NOOP") {
            c.send("250 OK\r\n");
        } else if (verb == "STARTTLS" && offersTls && !c.tls()) {
            c.send("220 2.0.0 Ready to start TLS\r\n");
            if (!c.startTls(static_cast<SSL_CTX*>(tlsContext_))) return;
            mail = ReceivedMail{};
            authenticated = false;
        } else if (verb == "AUTH") {
            const std::string mechanism = sinkUpper(argument.substr(0, argument.find(' ')));
            std::string initial = argument.find(' ') == std::string::npos ? std::string() : argument.substr(argument.find(' ') + 1);
            std::string user;
            std::string password;
            if (mechanism == "PLAIN") {
                if (initial.empty()) {
                    c.send("334 \r\n");
                    if (!c.readLine(initial)) return;
                }
                const std::string decoded = sinkBase64Decode(initial);
                const auto first = decoded.find('\0');
                const auto second = first == std::string::npos ? std::string::npos : decoded.find('\0', first + 1);
                if (second != std::string::npos) {
                    user = decoded.substr(first + 1, second - first - 1);
                    password = decoded.substr(second + 1);
                }
            } else if (mechanism == "LOGIN") {
                std::string answer = initial;
                if (answer.empty()) {
                    c.send("334 VXNlcm5hbWU6\r\n");
                    if (!c.readLine(answer)) return;
                }
                user = sinkBase64Decode(answer);
                c.send("334 UGFzc3dvcmQ6\r\n");
                if (!c.readLine(answer)) return;
                password = sinkBase64Decode(answer);
            } else {
                c.send("504 5.5.4 Unrecognized authentication type\r\n");
                continue;
            }
            if (!options_.user.empty() && (user != options_.user || password != options_.password)) {
                c.send("535 5.7.8 Authentication credentials invalid\r\n");
                continue;
            }
            authenticated = true;
            mail.user = user;
            mail.password = password;
            c.send("235 2.7.0 Authentication successful\r\n");
        } else if (verb == "MAIL") {
            if (!options_.user.empty() && !authenticated) {
                c.send("530 5.7.0 Authentication required\r\n");
                continue;
            }
            mail.from = sinkPath(argument.substr(argument.find(':') + 1));
            mail.to.clear();
            c.send("250 OK\r\n");
        } else if (verb == "RCPT") {
            mail.to.push_back(sinkPath(argument.substr(argument.find(':') + 1)));
            c.send("250 OK\r\n");
        } else if (verb == "DATA") {
            c.send("354 End data with <CR><LF>.<CR><LF>\r\n");
            std::string data;
            for (;;) {
                if (!c.readLine(line)) return;
                if (line == ".") break;
                if (!line.empty() && line[0] == '.') line.erase(0, 1);
                data += line + "\r\n";
            }
            ReceivedMail received = mail;
            received.data = std::move(data);
            received.tls = c.tls();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                mails_.push_back(received);
            }
            if (options_.onMail) options_.onMail(received);
            c.send("250 OK queued\r\n");
        } else if (verb == "RSET") {
            mail.from.clear();
            mail.to.clear();
            c.send("250 OK\r\n");
        } else if (verb == "QUIT") {
            c.send("221 Bye\r\n");
            return;
        } else {
            c.send("502 5.5.2 Command not implemented\r\n");
        }
    }
}

}  // namespace smtpsink
