/*
 * Splits a HOST[:PORT] text into host and port, and joins them into the server's URL. Parsing
 * works on a local copy that starts with the defaults, so a missing port stays 80 and a failure
 * leaves the caller's value alone.
 */
#include "net/logic/ServerAddress.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace net {

namespace {

bool hostNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'; }

bool ipv6Char(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }

bool parsePort(const std::string& text, int& port) {
    // Five digits reach 99999 at most, so value cannot overflow before the range check.
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

bool parseServerAddress(const std::string& text, ServerAddress& out) {
    ServerAddress parsed;
    std::string rest;
    if (!text.empty() && text[0] == '[') {
        size_t close = text.find(']');
        if (close == std::string::npos || close == 1) return false;
        // The brackets stay part of the host, so serverUrl can append ":" and the port directly.
        parsed.host = text.substr(0, close + 1);
        for (size_t i = 1; i < close; ++i)
            if (!ipv6Char(text[i])) return false;
        rest = text.substr(close + 1);
        if (!rest.empty() && rest[0] != ':') return false;
    } else {
        size_t colon = text.find(':');
        parsed.host = text.substr(0, colon);
        if (parsed.host.empty()) return false;
        for (char c : parsed.host)
            if (!hostNameChar(c)) return false;
        rest = colon == std::string::npos ? std::string() : text.substr(colon);
    }
    // rest still begins with its colon. "host:" therefore hands parsePort an empty text and fails,
    // and "a:1:2" fails on the second colon.
    if (!rest.empty() && !parsePort(rest.substr(1), parsed.port)) return false;
    out = parsed;
    return true;
}

ServerAddress serverAddressFromEnvironment() {
    ServerAddress address;
    const char* value = std::getenv(kServerEnvironment);
    // An unset or empty variable gives the default silently. A bad one leaves address untouched,
    // so the message prints the default really used.
    if (value && *value && !parseServerAddress(value, address))
        std::fprintf(stderr, "%s is not HOST[:PORT]; using %s:%d\n", kServerEnvironment, address.host.c_str(),
                     address.port);
    return address;
}

std::string serverUrl(const ServerAddress& address) {
    return "http://" + address.host + ":" + std::to_string(address.port) + kServerScriptPath;
}

}  // namespace net
