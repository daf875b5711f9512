// HTTP as the server side reads it: a request head (up to the blank line) and a body. A head
// that parses gives a method and a path without spaces, header names in lower case without the
// colon and values without the blanks around them; the server answers 404 for another path, 405
// for another method and otherwise a reply the client reads whole.
#include <string>

#include "FuzzCheck.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/ServerAddress.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/HttpWire.h"

namespace {

// Blanks before a value are spaces and tabs; after it the line's stray '\r' goes too.
bool leadingBlank(char c) { return c == ' ' || c == '\t'; }
bool trailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t end = text.find("\r\n\r\n");
    const std::string head = text.substr(0, end);
    const std::string bodyText = end == std::string::npos ? std::string() : text.substr(end + 4);

    http_wire::RequestHead request;
    if (!http_wire::parseRequestHead(head, request)) return 0;
    FUZZ_CHECK(request.method.find(' ') == std::string::npos);
    FUZZ_CHECK(request.path.find(' ') == std::string::npos);
    for (const auto& [name, value] : request.headers) {
        FUZZ_CHECK(name.find(':') == std::string::npos);
        FUZZ_CHECK(name == http_wire::lowerCase(name));
        FUZZ_CHECK(value.empty() || (!leadingBlank(value.front()) && !trailingBlank(value.back())));
    }

    GameServer server([] { return int64_t(1700000000); });
    server.addPlayer("one", 3, 0);
    const std::vector<uint8_t> body(bodyText.begin(), bodyText.end());
    GameServerAnswer answer = server.handleHttp(request.method, request.path, body);
    if (request.path != net::kServerScriptPath) {
        FUZZ_CHECK(answer.status == 404);
    } else if (request.method != "POST") {
        FUZZ_CHECK(answer.status == 405);
    } else {
        FUZZ_CHECK(answer.status == 200);
        OnlineReply reply;
        FUZZ_CHECK(net::decodeReply(answer.body, reply) == net::ReplyStatus::Ok && reply.complete);
    }
    return 0;
}
