#pragma once
// The game server's HTTP/1.1 listener, on libmicrohttpd: a few event-driven threads share every
// connection, so clients that are slow to send keep only their own socket. A connection carries one
// request: the request line, the headers and exactly Content-Length body bytes ("100 Continue"
// answered when asked; a chunked body is refused with 400, a body over kMaxBodyBytes with 413), then
// one answer, delivered as the handler says, and the connection is closed. The handler gets the
// request's header fields (names in lower case; of a repeated field, the last).
//
// Two deadlines bound a connection: it is closed when it has sent nothing for idleSeconds, and when
// it is still open requestSeconds after it was accepted, however steadily it trickles bytes. A
// connection the handler keeps silent (HttpDelivery::Never) is exempt from both: it stays open until
// the peer closes it or stop() is called. One client address holds at most perAddress of the
// connections, so slow clients from one address cannot keep the others out.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/kwed-server/HostileMode.h"

struct MHD_Daemon;
struct MHD_Connection;

class HttpListener {
public:
    using Handler = std::function<GameServerAnswer(const std::string& method, const std::string& path,
                                                   const std::vector<uint8_t>& body, const HttpHeaders& headers)>;
    static constexpr size_t kMaxBodyBytes = 8 * 1024 * 1024;

    struct Limits {
        unsigned threads = 4;            // event threads sharing the connections
        unsigned maxConnections = 1024;  // open at once; more are closed at once by the library
        unsigned perAddress = 256;       // open at once from one client address; more closed at once
        unsigned idleSeconds = 10;       // nothing received for this long: closed
        unsigned requestSeconds = 15;    // still open this long after it was accepted: closed
    };

    explicit HttpListener(Handler handler) : HttpListener(std::move(handler), Limits()) {}
    HttpListener(Handler handler, Limits limits);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds an IPv4 address (port 0 picks a free one); false with the reason on stderr.
    [[nodiscard]] bool bind(const std::string& host, uint16_t port);
    uint16_t port() const { return port_; }
    // Serves until stop(); then ends the open connections, silent ones included, and returns true.
    // False at once when the service cannot start (the reason on stderr) or nothing is bound.
    bool run();
    // Makes run() return soon. Safe from another thread and from a signal handler.
    void stop();

private:
    friend struct HttpListenerCallbacks;
    struct Request;
    struct Tracked {
        std::chrono::steady_clock::time_point accepted;
        int fd = -1;
        std::string path;       // the request target as it came, query and escapes included
        bool silent = false;    // suspended by the handler's HttpDelivery::Never
        bool cutShort = false;  // shut down by the deadline, or a silent one released
    };

    void connectionStarted(MHD_Connection* connection);
    void connectionClosed(MHD_Connection* connection);
    void requestLine(MHD_Connection* connection, const char* target);
    // One call of the library's access callback; true to go on, false to close the connection.
    bool step(MHD_Connection* connection, Request& request, const char* method, const char* data, size_t* dataSize);
    static bool answer(MHD_Connection* connection, const GameServerAnswer& a);
    bool holdSilently(MHD_Connection* connection, Request& request);
    void enforceDeadlines();
    void releaseSilent();
    MHD_Daemon* startDaemon();

    Handler handler_;
    Limits limits_;
    int listenFd_ = -1;
    int wakeRead_ = -1, wakeWrite_ = -1;  // stop() writes a byte here for run()
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    bool closing_ = false;                                      // guarded by mutex_
    std::unordered_map<MHD_Connection*, Tracked> connections_;  // guarded by mutex_
};
