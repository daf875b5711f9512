#pragma once
// Asynchronous HTTP POST on one worker thread. Requests run one at a time in the order sent; the
// completion is delivered on the main thread from the main loop (never while the director's
// animation is stopped). A request keeps its callback target retained until it has completed.
// Requests may carry header fields of their own; the answer's header fields come back with it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

struct HttpResponse {
    bool succeeded = false;  // transport OK and HTTP status 2xx
    long status = 0;         // HTTP status, 0 when no answer came
    std::vector<unsigned char> body;
    std::string error;   // transport error text, empty on success
    int requestTag = 0;  // the tag the request was sent with
    // The final answer's header fields: names in lower case, of a repeated field the last value,
    // values without the surrounding blanks. At most kMaxHeaderFields fields of at most
    // kMaxHeaderLine bytes each are kept; longer lines are dropped.
    std::map<std::string, std::string> headers;
    static constexpr size_t kMaxHeaderFields = 64;
    static constexpr size_t kMaxHeaderLine = 1024;
};

struct HttpRequest {
    std::string url;
    std::vector<unsigned char> body;  // sent as is, zero bytes included
    // Extra header fields (name, value). A request with a name that is not an HTTP token, or a value
    // holding a line break or a zero byte, is not sent: it fails at once.
    std::vector<std::pair<std::string, std::string>> headers;
    int tag = 0;
    Ref* target = nullptr;  // retained from send() until the completion has run
    std::function<void(const HttpResponse&)> onDone;
};

class HttpClient {
public:
    static HttpClient& shared();

    // Time-outs apply to requests started afterwards; 0 means none. The read time-out counts from
    // the moment the connection is up and restarts whenever a byte moves either way, so it ends a
    // server that accepts and then never answers. Both are 10 s until set.
    void setTimeoutForConnect(int seconds);
    void setTimeoutForRead(int seconds);
    // Upper bound on a reply body (1 MiB until set); a longer reply fails with an error.
    void setMaxReplySize(size_t bytes);
    void send(HttpRequest request);

    // Called by the main loop once a frame: runs the completions that have arrived.
    void dispatchCompletions();
    // Number of requests sent and not yet completed on the main thread.
    size_t pendingCount() const;
    // Stops the worker at once (a transfer in flight is aborted); the requests not yet delivered
    // are dropped: their completions never run and their targets are released. The next send()
    // starts a fresh worker. At program exit the worker is stopped the same way, but the targets
    // are left alone.
    void shutdown();

private:
    HttpClient();
    ~HttpClient();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
