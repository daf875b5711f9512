#include "tools/kwed-server/HttpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/kwed-server/HttpWire.h"

namespace {

constexpr int kAcceptPollMs = 100;

// The status line, the headers announcing the whole body, and the body (or half of it).
void answer(int fd, int status, const std::vector<uint8_t>& body, HttpDelivery delivery) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + http_wire::reasonPhrase(status) +
                       "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    size_t sent = delivery == HttpDelivery::HalfBody ? body.size() / 2 : body.size();
    if (http_wire::sendAll(fd, head.data(), head.size()) && sent > 0) http_wire::sendAll(fd, body.data(), sent);
    ::shutdown(fd, SHUT_WR);
}

}  // namespace

HttpListener::~HttpListener() {
    if (listenFd_ >= 0) ::close(listenFd_);
}

bool HttpListener::bind(const std::string& host, uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) {
        std::fprintf(stderr, "not an IPv4 address: %s\n", host.c_str());
        return false;
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        std::perror("socket");
        return false;
    }
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0) {
        std::fprintf(stderr, "cannot listen on %s:%u: %s\n", host.c_str(), port, std::strerror(errno));
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    return true;
}

void HttpListener::stop() {
    stopping_ = true;
    if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);
}

void HttpListener::reapFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (it->done) {
            it->thread.join();
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpListener::run() {
    while (!stopping_ && listenFd_ >= 0) {
        pollfd p{listenFd_, POLLIN, 0};
        int ready = ::poll(&p, 1, kAcceptPollMs);
        reapFinished();
        if (ready <= 0) {
            if (ready < 0 && errno != EINTR) break;
            continue;
        }
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EAGAIN) continue;
            if (!stopping_) std::perror("accept");
            break;
        }
        timeval tv{kReceiveTimeoutSeconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        std::lock_guard<std::mutex> lock(mutex_);
        if (connections_.size() >= kMaxConnections) {
            answer(fd, 503, {}, HttpDelivery::Whole);
            ::close(fd);
            continue;
        }
        Connection& c = connections_.emplace_back();
        c.fd = fd;
        c.thread = std::thread([this, &c] { serve(c); });
    }
    // Wake every connection (a silent one included) and wait for them.
    std::list<Connection> open;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Connection& c : connections_)
            if (!c.done) ::shutdown(c.fd, SHUT_RDWR);
        open.splice(open.end(), connections_);
    }
    for (Connection& c : open) c.thread.join();
}

void HttpListener::waitSilently(int fd) {
    // Until the peer gives up or the server stops; what the peer sends meanwhile is dropped.
    char buf[512];
    while (!stopping_) {
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, kAcceptPollMs);
        if (ready < 0 && errno != EINTR) return;
        if (ready > 0) {
            ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return;
        }
    }
}

void HttpListener::serve(Connection& connection) {
    const int fd = connection.fd;
    handleOne(fd);
    // Closed under the lock so that run() never shuts down a number already given to another socket.
    std::lock_guard<std::mutex> lock(mutex_);
    ::close(fd);
    connection.done = true;
}

void HttpListener::handleOne(int fd) {
    std::string head;
    std::vector<uint8_t> body;
    char buf[4096];
    size_t end = std::string::npos;
    while ((end = head.find("\r\n\r\n")) == std::string::npos) {
        if (head.size() > kMaxHeaderBytes) return answer(fd, 400, {}, HttpDelivery::Whole);
        const ssize_t n = http_wire::receiveSome(fd, buf, sizeof buf);
        if (n <= 0) return;
        head.append(buf, static_cast<size_t>(n));
    }
    body.assign(head.begin() + static_cast<long>(end) + 4, head.end());
    head.resize(end);

    http_wire::RequestHead request;
    if (!http_wire::parseRequestHead(head, request)) return answer(fd, 400, {}, HttpDelivery::Whole);
    size_t length = 0;
    bool expectContinue = false;
    for (const auto& [name, value] : request.headers) {
        if (name == "content-length") {
            if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
                return answer(fd, 400, {}, HttpDelivery::Whole);
            length = std::stoul(value);
        } else if (name == "transfer-encoding") {
            return answer(fd, 400, {}, HttpDelivery::Whole);  // bodies come with a length only
        } else if (name == "expect" && http_wire::lowerCase(value) == "100-continue") {
            expectContinue = true;
        }
    }
    if (length > kMaxBodyBytes) return answer(fd, 413, {}, HttpDelivery::Whole);
    if (expectContinue && body.size() < length) {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        if (!http_wire::sendAll(fd, kContinue, sizeof kContinue - 1)) return;
    }
    while (body.size() < length) {
        const ssize_t n = http_wire::receiveSome(fd, buf, std::min(sizeof buf, length - body.size()));
        if (n <= 0) return;
        body.insert(body.end(), buf, buf + n);
    }
    body.resize(length);
    GameServerAnswer a = handler_(request.method, request.path, body);
    if (a.delivery == HttpDelivery::Never) return waitSilently(fd);
    answer(fd, a.status, a.body, a.delivery);
}
