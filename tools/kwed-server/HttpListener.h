#pragma once
// A small blocking HTTP/1.1 listener for the kwed-server tool: one connection at a time, the request
// line, the headers and exactly Content-Length body bytes ("100 Continue" answered when asked),
// one answer, then the connection is closed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/kwed-server/GameServer.h"

class HttpListener {
public:
    using Handler = std::function<GameServerAnswer(const std::string& method, const std::string& path,
                                                   const std::vector<uint8_t>& body)>;
    static constexpr size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr size_t kMaxBodyBytes = 8 * 1024 * 1024;
    static constexpr int kReceiveTimeoutSeconds = 10;

    explicit HttpListener(Handler handler) : handler_(std::move(handler)) {}
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds an IPv4 address (port 0 picks a free one); false with the reason on stderr.
    [[nodiscard]] bool bind(const std::string& host, uint16_t port);
    uint16_t port() const { return port_; }
    // Serves until stop() is called from another thread or a signal interrupts accept.
    void run();
    void stop();

private:
    void serve(int fd);

    Handler handler_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    volatile bool stopping_ = false;
};
