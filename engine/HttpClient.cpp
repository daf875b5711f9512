#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {

namespace {

constexpr int kDefaultTimeoutSeconds = 10;
constexpr size_t kDefaultMaxReply = 1u << 20;
// How long the worker sleeps in one wait for socket activity; shutdown wakes it at once anyway.
constexpr int kPollMilliseconds = 100;

struct Settings {
    int connectTimeout = kDefaultTimeoutSeconds;
    int readTimeout = kDefaultTimeoutSeconds;
    size_t maxReply = kDefaultMaxReply;
};

struct Completion {
    HttpRequest request;
    HttpResponse response;
};

// Collects the reply body up to the cap.
struct BodySink {
    std::vector<unsigned char>* body;
    size_t limit;
    bool overflow = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // makes the transfer fail with a write error
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

// Collects the header fields of the final answer: a status line starts the fields afresh, since an
// interim answer ("100 Continue") comes first with fields of its own.
size_t keepHeader(char* data, size_t size, size_t count, void* user) {
    auto* fields = static_cast<std::map<std::string, std::string>*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        fields->clear();
        return n;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0 || n > HttpResponse::kMaxHeaderLine) return n;
    std::string name = line.substr(0, colon);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const size_t from = line.find_first_not_of(" \t", colon + 1);
    const size_t to = line.find_last_not_of(" \t\r\n");
    std::string value = from == std::string::npos || to < from ? std::string() : line.substr(from, to - from + 1);
    if (fields->count(name) || fields->size() < HttpResponse::kMaxHeaderFields) (*fields)[name] = std::move(value);
    return n;
}

bool isToken(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c <= ' ' || c >= 127 || std::strchr("()<>@,;:\\\"/[]?={}", c)) return false;
    return true;
}

bool isFieldValue(const std::string& value) {
    for (char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

// Tracks when bytes last moved, for the read time-out, and lets shutdown abort the transfer.
struct Progress {
    using Clock = std::chrono::steady_clock;
    const std::atomic<bool>* abort = nullptr;
    bool connected = false;
    Clock::time_point lastActivity;
    curl_off_t up = 0, down = 0;

    void touch() { lastActivity = Clock::now(); }
};

int onProgress(void* user, curl_off_t, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
    auto* progress = static_cast<Progress*>(user);
    if (downNow != progress->down || upNow != progress->up) {
        progress->down = downNow;
        progress->up = upNow;
        progress->touch();
    }
    return progress->abort->load() ? 1 : 0;
}

// Called once the connection is up, right before the request goes out: the read clock starts here.
int onConnected(void* user, char*, char*, int, int) {
    auto* progress = static_cast<Progress*>(user);
    progress->connected = true;
    progress->touch();
    return CURL_PREREQFUNC_OK;
}

}  // namespace

struct HttpClient::Impl {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<HttpRequest> queue;    // sent, not started
    std::deque<Completion> finished;  // done on the worker, waiting for the main thread
    std::thread worker;
    CURLM* multi = nullptr;
    bool stopping = false;
    std::atomic<bool> abort{false};
    Settings settings;
    size_t pending = 0;       // sent and not yet delivered
    unsigned generation = 0;  // bumped by shutdown; completions of an older one are dropped
    bool dispatching = false;

    void startWorker() {
        if (worker.joinable()) return;
        multi = curl_multi_init();
        stopping = false;
        abort = false;
        worker = std::thread([this] { run(); });
    }

    void run() {
        for (;;) {
            HttpRequest request;
            Settings now;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) return;
                request = std::move(queue.front());
                queue.pop_front();
                now = settings;
            }
            HttpResponse response = perform(request, now);
            // The request goes back to the main thread in every case, so its callback and target are
            // only ever touched there.
            std::lock_guard<std::mutex> lock(mutex);
            finished.push_back({std::move(request), std::move(response)});
        }
    }

    HttpResponse perform(const HttpRequest& request, const Settings& now) {
        HttpResponse response;
        response.requestTag = request.tag;
        CURL* easy = curl_easy_init();
        if (!easy || !multi) {
            response.error = "cannot start a transfer";
            if (easy) curl_easy_cleanup(easy);
            return response;
        }
        curl_slist* headers = nullptr;
        // An empty Expect header: the body goes out at once instead of waiting for "100 Continue".
        headers = curl_slist_append(headers, "Expect:");
        headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
        for (const auto& [name, value] : request.headers) {
            if (!isToken(name) || !isFieldValue(value)) {
                response.error = "a request header that cannot be sent";
                curl_slist_free_all(headers);
                curl_easy_cleanup(easy);
                return response;
            }
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        char errorText[CURL_ERROR_SIZE] = {0};
        BodySink sink{&response.body, now.maxReply};

        static const char kEmpty[] = "";
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         request.body.empty() ? kEmpty : reinterpret_cast<const char*>(request.body.data()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (now.connectTimeout > 0)
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(now.connectTimeout));
        Progress progress;
        progress.abort = &abort;
        progress.touch();
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, onConnected);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, &progress);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(now.maxReply));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, keepHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response.headers);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &progress);

        CURLcode result = CURLE_FAILED_INIT;
        bool cancelled = false;
        bool timedOut = false;
        // Read time-out: once connected, the transfer fails when no byte has moved either way for
        // that long, which covers a server that accepts and then never answers.
        const auto readLimit = std::chrono::seconds(now.readTimeout);
        if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
            int running = 1;
            while (running > 0) {
                if (abort) {
                    cancelled = true;
                    break;
                }
                if (curl_multi_perform(multi, &running) != CURLM_OK) break;
                if (running == 0) break;
                if (now.readTimeout > 0 && progress.connected &&
                    Progress::Clock::now() - progress.lastActivity >= readLimit) {
                    timedOut = true;
                    break;
                }
                curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
            curl_multi_remove_handle(multi, easy);
        }

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
        if (cancelled) {
            response.error = "request cancelled";
        } else if (timedOut) {
            response.error = "no reply within " + std::to_string(now.readTimeout) + " s";
        } else if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "reply larger than " + std::to_string(now.maxReply) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            response.error = "HTTP status " + std::to_string(status);
        } else {
            response.succeeded = true;
        }
        // A broken transfer hands back no partial body; an HTTP error keeps the page it sent.
        if (result != CURLE_OK || cancelled || timedOut) {
            response.body.clear();
            response.headers.clear();
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
        return response;
    }

    // Stops and joins the worker, handing back everything that was not delivered.
    void stopWorker(std::deque<HttpRequest>& queued, std::deque<Completion>& done) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        abort = true;
        wake.notify_all();
        if (multi) curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        if (multi) curl_multi_cleanup(multi);
        multi = nullptr;
        std::lock_guard<std::mutex> lock(mutex);
        queued.swap(queue);
        done.swap(finished);
        pending = 0;
        ++generation;
        stopping = false;
        abort = false;
    }
};

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : impl_(new Impl) { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
    // At program exit: end the worker, but leave the targets alone, since whatever they would
    // release may already be gone.
    std::deque<HttpRequest> queued;
    std::deque<Completion> done;
    impl_->stopWorker(queued, done);
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->settings.connectTimeout = seconds < 0 ? 0 : seconds;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->settings.readTimeout = seconds < 0 ? 0 : seconds;
}

void HttpClient::setMaxReplySize(size_t bytes) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->settings.maxReply = bytes;
}

void HttpClient::send(HttpRequest request) {
    if (request.target) request.target->retain();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->startWorker();
    impl_->queue.push_back(std::move(request));
    ++impl_->pending;
    impl_->wake.notify_one();
}

void HttpClient::dispatchCompletions() {
    if (impl_->dispatching) return;
    std::deque<Completion> batch;
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->finished.empty()) return;
        batch.swap(impl_->finished);
        generation = impl_->generation;
    }
    impl_->dispatching = true;
    for (Completion& done : batch) {
        // A callback that shut the client down abandons the rest of the batch.
        bool live;
        {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            live = generation == impl_->generation;
            if (live && impl_->pending > 0) --impl_->pending;
        }
        if (live && done.request.onDone) done.request.onDone(done.response);
        if (done.request.target) done.request.target->release();
    }
    impl_->dispatching = false;
}

size_t HttpClient::pendingCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->pending;
}

void HttpClient::shutdown() {
    std::deque<HttpRequest> queued;
    std::deque<Completion> done;
    impl_->stopWorker(queued, done);
    for (HttpRequest& request : queued)
        if (request.target) request.target->release();
    for (Completion& completion : done)
        if (completion.request.target) completion.request.target->release();
}

}  // namespace eng
