/*
 * Turns each post into one eng::HttpRequest for the shared HTTP client; the transport holds no
 * state, so the one object behind engineHttpTransport serves all its callers.
 */
#include <utility>

#include "net/OnlineTransport.h"

namespace net {

namespace {

class EngineHttpTransport : public OnlineTransport {
public:
    void post(const std::string& url, std::vector<uint8_t> body, Headers headers, int tag, Completion done) override {
        eng::HttpRequest request;
        request.url = url;
        request.body.assign(body.begin(), body.end());
        request.headers = std::move(headers);
        request.tag = tag;
        request.onDone = std::move(done);
        eng::HttpClient::shared().send(std::move(request));
    }
};

}  // namespace

OnlineTransport& engineHttpTransport() {
    // Built on the first call, then reused.
    static EngineHttpTransport transport;
    return transport;
}

}  // namespace net
