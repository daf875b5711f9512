#pragma once
// The pieces of HTTP/1.1 that the tests' loopback server is built on: socket writes and reads that
// carry on when a signal interrupts them, and the reading of a request's head (request line and
// headers). The game server's own listener is libmicrohttpd (HttpListener).
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace http_wire {

struct RequestHead {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, values trimmed
};

// Sends all size bytes (never raising SIGPIPE); false when the peer is gone or the socket fails.
bool sendAll(int fd, const void* data, size_t size);
// One read of at most size bytes: the count read, 0 at the end of the stream, -1 on an error or a
// receive time-out.
[[nodiscard]] ssize_t receiveSome(int fd, void* buffer, size_t size);

// Reads head (everything before the blank line); false when the request line is not
// "METHOD PATH VERSION". Header lines without a colon are skipped.
[[nodiscard]] bool parseRequestHead(const std::string& head, RequestHead& out);
// The reason phrase of a status line.
const char* reasonPhrase(int status);
std::string lowerCase(std::string text);

}  // namespace http_wire
