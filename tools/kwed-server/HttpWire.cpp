/*
 * Moves bytes over sockets and splits the text of a request head into method, path and headers. No
 * state is kept between calls: the caller owns the descriptor, does the buffering and finds the
 * end of the head before parsing it. Header names go through lowerCase, so a lookup has to use the
 * lower-case name.
 */
#include "tools/kwed-server/HttpWire.h"

#include <sys/socket.h>

#include <cctype>
#include <cerrno>

namespace http_wire {

namespace {

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    // The end also drops '\r', which the start does not, so " a \r" comes out as "a".
    const size_t e = s.find_last_not_of(" \t\r");
    // Nothing but blanks (a stray '\r' among them): an empty value.
    if (b == std::string::npos || e == std::string::npos || e < b) return std::string();
    return s.substr(b, e - b + 1);
}

}  // namespace

bool sendAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // send may take only part of the data; the next turn sends the rest.
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

ssize_t receiveSome(int fd, void* buffer, size_t size) {
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, size, 0);
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? -1 : n;
    }
}

bool parseRequestHead(const std::string& head, RequestHead& out) {
    const size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t s1 = requestLine.find(' ');
    const size_t s2 = s1 == std::string::npos ? std::string::npos : requestLine.find(' ', s1 + 1);
    if (s2 == std::string::npos) return false;
    // For "GET / HTTP/1.1" the spaces are at 3 and 5, so the method is the first 3 characters and
    // the path the single one at 4.
    out.method = requestLine.substr(0, s1);
    out.path = requestLine.substr(s1 + 1, s2 - s1 - 1);
    out.headers.clear();
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t next = head.find("\r\n", pos);
        if (next == std::string::npos) next = head.size();
        const std::string line = head.substr(pos, next - pos);
        pos = next + 2;
        // Only the first colon splits, so "Host: localhost:80" keeps the port in its value.
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        out.headers.emplace_back(lowerCase(trim(line.substr(0, colon))), trim(line.substr(colon + 1)));
    }
    return true;
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return status >= 500 ? "Server Error" : "Status";
    }
}

std::string lowerCase(std::string text) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace http_wire
