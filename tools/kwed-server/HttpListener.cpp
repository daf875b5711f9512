#include "tools/kwed-server/HttpListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kTickMs = 100;                     // how often run() looks at the deadlines
constexpr size_t kConnectionMemory = 32 * 1024;  // the request head has to fit in it
constexpr int kListenBacklog = 511;
constexpr int kSilentReadsPerTick = 16;

// The body of a reply cut short: the whole length is announced, half of it is sent, then the
// connection is closed.
struct HalfBody {
    std::vector<uint8_t> body;
};

ssize_t readHalf(void* cls, uint64_t pos, char* buffer, size_t max) {
    const HalfBody& half = *static_cast<HalfBody*>(cls);
    const size_t end = half.body.size() / 2;
    if (pos >= end) return MHD_CONTENT_READER_END_WITH_ERROR;
    const size_t n = std::min(max, end - static_cast<size_t>(pos));
    std::memcpy(buffer, half.body.data() + pos, n);
    return static_cast<ssize_t>(n);
}

void freeHalf(void* cls) { delete static_cast<HalfBody*>(cls); }

// Keeps one header field of the request; the whole head fits in the connection's memory.
MHD_Result keepHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
    if (!key) return MHD_YES;
    std::string name = key;
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    (*static_cast<HttpHeaders*>(cls))[name] = value ? value : "";
    return MHD_YES;
}

// Whether the peer of a silent connection has gone; what it sent meanwhile is dropped.
bool peerGone(int fd) {
    char buffer[512];
    for (int i = 0; i < kSilentReadsPerTick; ++i) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        if (n == 0) return true;
        if (errno == EINTR) continue;
        return errno != EAGAIN && errno != EWOULDBLOCK;
    }
    return false;
}

}  // namespace

struct HttpListener::Request {
    std::string path;
    HttpHeaders headers;
    std::vector<uint8_t> body;
    bool headRead = false;
    bool released = false;  // held silently before: the next call closes the connection
};

// The library's callbacks, each handing over to the listener given as their closure.
struct HttpListenerCallbacks {
    static MHD_Result access(void* cls, MHD_Connection* connection, const char* /*url*/, const char* method,
                             const char* /*version*/, const char* data, size_t* dataSize, void** context) {
        auto* request = static_cast<HttpListener::Request*>(*context);
        if (!request) *context = request = new HttpListener::Request;
        return static_cast<HttpListener*>(cls)->step(connection, *request, method, data, dataSize) ? MHD_YES : MHD_NO;
    }
    static void completed(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        delete static_cast<HttpListener::Request*>(*context);
        *context = nullptr;
    }
    static void* requestLine(void* cls, const char* target, MHD_Connection* connection) {
        static_cast<HttpListener*>(cls)->requestLine(connection, target);
        return nullptr;
    }
    static void connection(void* cls, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto* self = static_cast<HttpListener*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) self->connectionStarted(connection);
        else
            self->connectionClosed(connection);
    }
};

HttpListener::HttpListener(Handler handler, Limits limits) : handler_(std::move(handler)), limits_(limits) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
    }
}

HttpListener::~HttpListener() {
    if (listenFd_ >= 0) ::close(listenFd_);
    if (wakeRead_ >= 0) ::close(wakeRead_);
    if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

bool HttpListener::bind(const std::string& host, uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) {
        std::fprintf(stderr, "not an IPv4 address: %s\n", host.c_str());
        return false;
    }
    if (wakeRead_ < 0) {
        std::perror("pipe");
        return false;
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) {
        std::perror("socket");
        return false;
    }
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, kListenBacklog) != 0) {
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
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        (void)!::write(wakeWrite_, &byte, 1);
    }
}

MHD_Daemon* HttpListener::startDaemon() {
    // The library closes the socket it is given when it stops; it gets a copy, so that the socket
    // bound here is closed here, whatever the library did.
    const int fd = ::fcntl(listenFd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        std::perror("dup");
        return nullptr;
    }
    const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    // clang-format off
    MHD_Daemon* daemon = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &HttpListenerCallbacks::access, this,
        MHD_OPTION_LISTEN_SOCKET, fd,
        MHD_OPTION_THREAD_POOL_SIZE, limits_.threads,
        MHD_OPTION_CONNECTION_LIMIT, limits_.maxConnections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, std::min(limits_.perAddress, limits_.maxConnections),
        MHD_OPTION_CONNECTION_TIMEOUT, limits_.idleSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
        MHD_OPTION_URI_LOG_CALLBACK, &HttpListenerCallbacks::requestLine, this,
        MHD_OPTION_NOTIFY_CONNECTION, &HttpListenerCallbacks::connection, this,
        MHD_OPTION_NOTIFY_COMPLETED, &HttpListenerCallbacks::completed, this,
        MHD_OPTION_END);
    // clang-format on
    if (!daemon) std::fprintf(stderr, "cannot start the HTTP service on port %u\n", port_);
    return daemon;
}

bool HttpListener::run() {
    if (listenFd_ < 0) return false;
    MHD_Daemon* daemon = stopping_ ? nullptr : startDaemon();
    const bool served = stopping_ || daemon;
    if (daemon) {
        while (!stopping_) {
            pollfd p{wakeRead_, POLLIN, 0};
            ::poll(&p, 1, kTickMs);
            enforceDeadlines();
        }
        releaseSilent();
        MHD_stop_daemon(daemon);
    }
    ::close(listenFd_);
    listenFd_ = -1;
    return served;
}

void HttpListener::connectionStarted(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    Tracked t;
    t.accepted = std::chrono::steady_clock::now();
    t.fd = info ? info->connect_fd : -1;
    std::lock_guard<std::mutex> lock(mutex_);
    connections_[connection] = std::move(t);
}

void HttpListener::connectionClosed(MHD_Connection* connection) {
    // The library closes the socket after this: the deadline check never touches a reused number.
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.erase(connection);
}

void HttpListener::requestLine(MHD_Connection* connection, const char* target) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = connections_.find(connection);
    if (it != connections_.end()) it->second.path = target ? target : "";
}

bool HttpListener::step(MHD_Connection* connection, Request& request, const char* method, const char* data,
                        size_t* dataSize) {
    if (!request.headRead) {
        request.headRead = true;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = connections_.find(connection);
            if (it != connections_.end()) request.path = it->second.path;
        }
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &keepHeader, &request.headers);
        // Bodies come with a length only.
        if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING))
            return answer(connection, GameServerAnswer{400, {}, HttpDelivery::Whole, {}});
        // The library has checked that a Content-Length is a number.
        if (const char* length =
                MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH)) {
            const unsigned long long announced = std::strtoull(length, nullptr, 10);
            if (announced > kMaxBodyBytes)
                return answer(connection, GameServerAnswer{413, {}, HttpDelivery::Whole, {}});
        }
        return true;  // the body follows ("100 Continue" is sent now when the client asked)
    }
    if (*dataSize > 0) {
        if (request.body.size() + *dataSize > kMaxBodyBytes) return false;
        request.body.insert(request.body.end(), data, data + *dataSize);
        *dataSize = 0;
        return true;
    }
    if (request.released) return false;
    GameServerAnswer a = handler_(method, request.path, request.body, request.headers);
    if (a.delivery == HttpDelivery::Never) return holdSilently(connection, request);
    return answer(connection, a);
}

bool HttpListener::answer(MHD_Connection* connection, const GameServerAnswer& a) {
    MHD_Response* response = nullptr;
    if (a.delivery == HttpDelivery::HalfBody) {
        auto* half = new HalfBody{a.body};
        response = MHD_create_response_from_callback(a.body.size(), 4096, &readHalf, half, &freeHalf);
        if (!response) delete half;
    } else {
        response =
            MHD_create_response_from_buffer(a.body.size(), const_cast<uint8_t*>(a.body.data()), MHD_RESPMEM_MUST_COPY);
    }
    if (!response) return false;
    for (const auto& [name, value] : a.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const bool queued = MHD_queue_response(connection, static_cast<unsigned>(a.status), response) == MHD_YES;
    MHD_destroy_response(response);
    return queued;
}

bool HttpListener::holdSilently(MHD_Connection* connection, Request& request) {
    // The library is never called under mutex_, so that none of its locks waits on ours: the
    // connection is suspended before run() can see it as silent, and resumed here at once when
    // run() has let the silent ones go meanwhile.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closing_ || connections_.find(connection) == connections_.end()) return false;
    }
    request.released = true;  // seen when the connection is resumed
    MHD_suspend_connection(connection);
    bool keep = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = connections_.find(connection);
        if (!closing_ && it != connections_.end()) keep = it->second.silent = true;
    }
    if (!keep) MHD_resume_connection(connection);
    return true;
}

void HttpListener::enforceDeadlines() {
    const auto now = std::chrono::steady_clock::now();
    const auto deadline = std::chrono::seconds(limits_.requestSeconds);
    std::vector<MHD_Connection*> released;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [connection, t] : connections_) {
            if (t.cutShort || t.fd < 0) continue;
            if (t.silent) {
                if (peerGone(t.fd)) {
                    t.cutShort = true;
                    released.push_back(connection);
                }
            } else if (now - t.accepted > deadline) {
                // Under the lock: the socket is still this connection's. The library sees the end of
                // the stream and closes the connection.
                t.cutShort = true;
                ::shutdown(t.fd, SHUT_RDWR);
            }
        }
    }
    // A suspended connection stays until it is resumed, so these are still there.
    for (MHD_Connection* connection : released) MHD_resume_connection(connection);
}

void HttpListener::releaseSilent() {
    // The library must not be stopped while it holds a suspended connection.
    std::vector<MHD_Connection*> released;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        for (auto& [connection, t] : connections_) {
            if (t.silent && !t.cutShort) {
                t.cutShort = true;
                released.push_back(connection);
            }
        }
    }
    for (MHD_Connection* connection : released) MHD_resume_connection(connection);
}
