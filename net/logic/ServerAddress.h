#pragma once
// The game server's address: a setting (--server HOST[:PORT] or KWED_SERVER), 127.0.0.1:80 until
// one is given. The script path is fixed.
#include <string>

namespace net {

constexpr const char* kServerScriptPath = "/kwed_1213/kwed_1213.asp";
constexpr const char* kServerEnvironment = "KWED_SERVER";
constexpr int kDefaultServerPort = 80;

struct ServerAddress {
    std::string host = "127.0.0.1";
    int port = kDefaultServerPort;
};

// HOST, HOST:PORT, [IPV6] or [IPV6]:PORT. The host takes letters, digits, '.', '-' and '_' (or hex
// digits, ':' and '.' inside brackets); the port 1..65535. False, out unchanged, for anything else.
bool parseServerAddress(const std::string& text, ServerAddress& out);

// KWED_SERVER when it is set and valid, else the default.
ServerAddress serverAddressFromEnvironment();

// "http://HOST:PORT/kwed_1213/kwed_1213.asp"
std::string serverUrl(const ServerAddress& address);

}  // namespace net
