#pragma once
// How the server client sends a request body and gets its completion; the game uses the engine's
// HTTP client, tests may put a scripted one in its place. The completion runs on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/HttpClient.h"

class OnlineTransport {
public:
    using Completion = std::function<void(const eng::HttpResponse&)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;
    virtual ~OnlineTransport() = default;
    // Posts body with the extra header fields.
    virtual void post(const std::string& url, std::vector<uint8_t> body, Headers headers, int tag, Completion done) = 0;
};

namespace net {

// The transport over eng::HttpClient::shared().
OnlineTransport& engineHttpTransport();

}  // namespace net
