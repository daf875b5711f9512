#pragma once
// Hostile replies, for testing clients: the server decides its honest reply and then damages it or
// its delivery in one way. Replies without the part a mode damages (a list count, a name) go out as
// they are.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class HostileMode {
    None,           // honest replies
    Short,          // a body of 2 bytes: not even a whole type
    Truncated,      // the reply cut one byte short of the fixed part of its type
    NegativeCount,  // the reply's first list count set to -1
    HugeCount,      // the reply's first list count set to 2147483647
    Unterminated,   // every name and text field filled to its width, no zero byte, with '%' signs
    UnknownType,    // the reply type replaced by one no reply has (99)
    HttpError,      // HTTP 500 with the honest body
    Cut,            // the full Content-Length announced, half the body sent, the connection closed
    Silence,        // the request is read and never answered
};

// How an answer leaves the listener.
enum class HttpDelivery {
    Whole,     // status, headers and body
    HalfBody,  // the headers announce the whole body; half of it is sent, then the connection closes
    Never,     // nothing is sent; the connection stays open until the peer or the server ends it
};

// Header fields of a request or an answer: names in lower case, one value each.
using HttpHeaders = std::map<std::string, std::string>;

struct GameServerAnswer {
    int status = 200;
    std::vector<uint8_t> body;
    HttpDelivery delivery = HttpDelivery::Whole;
    HttpHeaders headers;  // sent before the listener's own
};

namespace hostile {

constexpr int32_t kUnknownReplyType = 99;

// The mode of a name ("none", "short", ...), or nothing for an unknown name.
std::optional<HostileMode> parse(const std::string& name);
const char* name(HostileMode mode);
// Every mode with its name and one line saying what it does, for --help.
std::string describeAll();

// The answer that carries `honest` (a reply record the server made) in the given mode.
GameServerAnswer apply(HostileMode mode, std::vector<uint8_t> honest);

}  // namespace hostile
