#include "tools/kwed-server/HttpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool sendAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 503: return "Service Unavailable";
    default: return status >= 500 ? "Server Error" : "Status";
    }
}

constexpr int kAcceptPollMs = 100;

// The status line, the headers announcing the whole body, and the body (or half of it).
void answer(int fd, int status, const std::vector<uint8_t>& body, HttpDelivery delivery) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                       "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    size_t sent = delivery == HttpDelivery::HalfBody ? body.size() / 2 : body.size();
    if (sendAll(fd, head.data(), head.size()) && sent > 0) sendAll(fd, body.data(), sent);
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
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        head.append(buf, static_cast<size_t>(n));
    }
    body.assign(head.begin() + static_cast<long>(end) + 4, head.end());
    head.resize(end);

    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t s1 = requestLine.find(' ');
    size_t s2 = s1 == std::string::npos ? std::string::npos : requestLine.find(' ', s1 + 1);
    if (s2 == std::string::npos) return answer(fd, 400, {}, HttpDelivery::Whole);
    std::string method = requestLine.substr(0, s1);
    std::string path = requestLine.substr(s1 + 1, s2 - s1 - 1);

    size_t length = 0;
    bool expectContinue = false;
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t next = head.find("\r\n", pos);
        if (next == std::string::npos) next = head.size();
        std::string line = head.substr(pos, next - pos);
        pos = next + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = lower(trim(line.substr(0, colon)));
        std::string value = trim(line.substr(colon + 1));
        if (name == "content-length") {
            if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
                return answer(fd, 400, {}, HttpDelivery::Whole);
            length = std::stoul(value);
        } else if (name == "transfer-encoding") {
            return answer(fd, 400, {}, HttpDelivery::Whole);  // bodies come with a length only
        } else if (name == "expect" && lower(value) == "100-continue") {
            expectContinue = true;
        }
    }
    if (length > kMaxBodyBytes) return answer(fd, 413, {}, HttpDelivery::Whole);
    if (expectContinue && body.size() < length) {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        if (!sendAll(fd, kContinue, sizeof kContinue - 1)) return;
    }
    while (body.size() < length) {
        ssize_t n = ::recv(fd, buf, std::min(sizeof buf, length - body.size()), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        body.insert(body.end(), buf, buf + n);
    }
    body.resize(length);
    GameServerAnswer a = handler_(method, path, body);
    if (a.delivery == HttpDelivery::Never) return waitSilently(fd);
    answer(fd, a.status, a.body, a.delivery);
}
