// HTTP as the server reads it: each input is written, as it comes, to the server's own listener
// (HttpListener on libmicrohttpd) on a loopback socket, and the socket's sending side is closed.
// Whatever the bytes, the listener sends nothing or one answer and then ends the connection; an
// answer of 200 holds a reply the client reads whole and takes (never over its cap); and
// afterwards the listener still answers a well-formed request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzCheck.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/ServerAddress.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/HttpListener.h"
#include "tools/kwed-server/ServerLimits.h"

namespace {

// The listener, started once; every input meets a fresh game server behind it.
struct Served {
    std::mutex mutex;
    std::unique_ptr<GameServer> game;
    std::unique_ptr<HttpListener> listener;
    std::thread thread;

    Served() {
        HttpListener::Limits limits;
        limits.threads = 1;
        limits.idleSeconds = 1;
        limits.requestSeconds = 2;
        listener = std::make_unique<HttpListener>(
            [this](const std::string& method, const std::string& path, const std::vector<uint8_t>& body,
                   const HttpHeaders& headers) {
                std::lock_guard<std::mutex> lock(mutex);
                return game->handleHttp(method, path, body, headers);
            },
            limits);
        fresh();
        if (!listener->bind("127.0.0.1", 0)) {
            std::fprintf(stderr, "the listener cannot bind a loopback port\n");
            std::exit(1);
        }
        thread = std::thread([this] { listener->run(); });
    }
    void fresh() {
        std::lock_guard<std::mutex> lock(mutex);
        game = std::make_unique<GameServer>([] { return int64_t(1700000000); });
        game->addPlayer("one", 3, 0);
    }
};

Served& served() {
    static Served* s = new Served();  // lives until the process ends, its thread with it
    return *s;
}

// How long a connection waits for the listener's next bytes. A request cut short is not answered:
// the listener waits for the rest until its own deadline, so such an input is given up (closed)
// after this wait instead.
constexpr long kWaitMicros = 250000;

struct Answer {
    bool closed = false;  // the listener ended the connection after what it sent
    std::string bytes;
};

Answer exchange(const std::string& bytes) {
    Answer a;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    FUZZ_CHECK(fd >= 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(served().listener->port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv{0, kWaitMicros};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    FUZZ_CHECK(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0);
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the listener stopped reading: it has answered or closed
        sent += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    char buf[16384];
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            a.bytes.append(buf, static_cast<size_t>(n));
            FUZZ_CHECK(a.bytes.size() <= server_limits::kClientReplyBytes + 4096);
            continue;
        }
        a.closed = n == 0 || errno == ECONNRESET;
        break;
    }
    ::close(fd);
    return a;
}

// The status of an answer, 0 for none; the body after the head.
int statusOf(const std::string& answer, std::string& body) {
    if (answer.compare(0, 9, "HTTP/1.1 ") != 0 && answer.compare(0, 9, "HTTP/1.0 ") != 0) return 0;
    const size_t end = answer.find("\r\n\r\n");
    FUZZ_CHECK(end != std::string::npos);
    body = answer.substr(end + 4);
    return std::atoi(answer.substr(9, 3).c_str());
}

std::string post(const std::vector<uint8_t>& body) {
    return std::string("POST ") + net::kServerScriptPath +
           " HTTP/1.1\r\nHost: k\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body.begin(), body.end());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)served();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    served().fresh();
    const Answer a = exchange(std::string(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(a.bytes.empty() || a.closed);  // an answer ends its connection
    std::string body;
    const int status = statusOf(a.bytes, body);
    FUZZ_CHECK(status == 0 ? a.bytes.empty() : status >= 100 && status < 600);
    if (status == 200) {
        OnlineReply reply;
        FUZZ_CHECK(server_limits::fitsClient(body.size()));
        FUZZ_CHECK(net::decodeReply(std::vector<uint8_t>(body.begin(), body.end()), reply) == net::ReplyStatus::Ok &&
                   reply.complete);
    }

    // The listener still serves.
    const Answer probe = exchange(post(net::encodeRequest(net::makeRequest(REQ_LOGIN_REWARD, 0))));
    std::string probeBody;
    FUZZ_CHECK(statusOf(probe.bytes, probeBody) == 200);
    OnlineReply time;
    FUZZ_CHECK(net::decodeReply(std::vector<uint8_t>(probeBody.begin(), probeBody.end()), time) ==
                   net::ReplyStatus::Ok &&
               time.type == RPL_SERVER_TIME);
    return 0;
}
