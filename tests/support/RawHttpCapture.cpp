#include "tests/support/RawHttpCapture.h"

#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

bool rawWaitReadable(int fd, int millis)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, millis) > 0 && (p.revents & POLLIN) != 0;
}

void rawSendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

RawHttpCapture::RawHttpCapture(ScriptedReply reply) : RawHttpCapture(std::move(reply), Pacing{}) {}

RawHttpCapture::RawHttpCapture(ScriptedReply reply, Pacing pacing) : reply_(std::move(reply)), pacing_(pacing)
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0)
        throw std::runtime_error("RawHttpCapture: socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    ::inet_pton(AF_INET, host_.c_str(), &addr.sin_addr);
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("RawHttpCapture: não foi possível escutar em " + host_);
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawHttpCapture::~RawHttpCapture()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    ::close(listenFd_);
}

std::vector<std::string> RawHttpCapture::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void RawHttpCapture::serve()
{
    while (!stop_) {
        if (!rawWaitReadable(listenFd_, 50))
            continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0)
            continue;
        std::string head;
        char buffer[4096];
        while (!stop_ && head.find("\r\n\r\n") == std::string::npos) {
            if (!rawWaitReadable(fd, 50))
                continue;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(head);
        }
        const std::string cabecalho = "HTTP/1.1 " + std::to_string(reply_.status) + " Resposta\r\nContent-Type: " +
                                      reply_.contentType + "\r\nContent-Length: " +
                                      std::to_string(reply_.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (pacing_.pieceBytes == 0) {
            rawSendAll(fd, cabecalho + reply_.body);
        } else {
            rawSendAll(fd, cabecalho);
            const auto espera = [this](std::chrono::milliseconds quanto) {
                const auto fim = std::chrono::steady_clock::now() + quanto;
                while (!stop_ && std::chrono::steady_clock::now() < fim)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            };
            int pedacos = 0;
            for (size_t inicio = 0; inicio < reply_.body.size() && !stop_; inicio += pacing_.pieceBytes) {
                rawSendAll(fd, reply_.body.substr(inicio, pacing_.pieceBytes));
                if (pacing_.stallAfterPieces > 0 && ++pedacos >= pacing_.stallAfterPieces) {
                    espera(std::chrono::hours(1));
                    break;
                }
                espera(pacing_.pause);
            }
        }
        ::close(fd);
    }
}

}  // namespace testsupport
