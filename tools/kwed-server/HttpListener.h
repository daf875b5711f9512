#pragma once
// A small HTTP/1.1 listener for the game server: each connection is served on its own thread (at
// most kMaxConnections at once; more are answered 503). A connection carries one request: the
// request line, the headers and exactly Content-Length body bytes ("100 Continue" answered when
// asked), then one answer, delivered as the handler says, and the connection is closed.
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/kwed-server/HostileMode.h"

class HttpListener {
public:
    using Handler = std::function<GameServerAnswer(const std::string& method, const std::string& path,
                                                   const std::vector<uint8_t>& body)>;
    static constexpr size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr size_t kMaxBodyBytes = 8 * 1024 * 1024;
    static constexpr int kReceiveTimeoutSeconds = 10;
    static constexpr size_t kMaxConnections = 64;

    explicit HttpListener(Handler handler) : handler_(std::move(handler)) {}
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds an IPv4 address (port 0 picks a free one); false with the reason on stderr.
    [[nodiscard]] bool bind(const std::string& host, uint16_t port);
    uint16_t port() const { return port_; }
    // Serves until stop(); then ends the open connections and waits for their threads.
    void run();
    // Makes run() return soon. Safe from another thread and from a signal handler.
    void stop();

private:
    struct Connection {
        int fd = -1;
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void serve(Connection& connection);
    void handleOne(int fd);
    void reapFinished();
    void waitSilently(int fd);

    Handler handler_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::list<Connection> connections_;  // guarded by mutex_
};
