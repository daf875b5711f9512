/*
 * Tests the shared HTTP client against small servers on the loopback interface, each scripted to
 * answer, stall or break off. Requests are handed to a worker that carries them out one after
 * another, but their callbacks run only when dispatchCompletions is called, so the tests pump that
 * call until the expected completions are in or a deadline passes. The callbacks therefore run on
 * the test's own thread and may fill local variables without a lock. Limits are set afresh before
 * a test and the client is shut down after it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/HttpClient.h"
#include "tests/fixtures/LoopbackHttpServer.h"

using fixtures::HttpExchange;
using fixtures::HttpReply;
using fixtures::LoopbackHttpServer;

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A callback target that reports when it is destroyed.
class Probe : public eng::Ref {
public:
    // The flag is borrowed and written in the destructor, so it must outlive the last reference to
    // the probe.
    explicit Probe(bool* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The client is shared and some tests change these limits, so a test starts from 5 seconds
        // for each timeout and a cap of 1,048,576 bytes.
        client().setTimeoutForConnect(5);
        client().setTimeoutForRead(5);
        client().setMaxReplySize(1 << 20);
    }
    // Ends any request still running and drops completions that were not dispatched, so none of
    // them can run during a later test.
    void TearDown() override { client().shutdown(); }

    static eng::HttpClient& client() { return eng::HttpClient::shared(); }

    // Pumps the main-loop side until `count` completions ran or the deadline passed.
    static void pumpUntil(const std::vector<eng::HttpResponse>& seen, size_t count, double seconds = 15) {
        // Running out of time is not reported here; the caller has to check how many completions
        // it got. The default of 15 seconds leaves room for a connect and a read that both use up
        // their 5 seconds.
        auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (seen.size() < count && Clock::now() < deadline) {
            client().dispatchCompletions();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Sends one request with `body` to `url` and waits for its completion.
    static eng::HttpResponse post(const std::string& url, Bytes body = bytes("ping")) {
        std::vector<eng::HttpResponse> seen;
        eng::HttpRequest request;
        request.url = url;
        request.body = std::move(body);
        // An arbitrary mark that must come back in the response, which shows that the answer
        // belongs to this request.
        request.tag = 7;
        request.onDone = [&seen](const eng::HttpResponse& r) { seen.push_back(r); };
        client().send(std::move(request));
        pumpUntil(seen, 1);
        // A fatal assertion cannot be used in a function that returns a value, so a missing
        // completion is noted here and a default response is returned.
        EXPECT_EQ(seen.size(), 1u) << "no completion for " << url;
        return seen.empty() ? eng::HttpResponse{} : seen.front();
    }
};

// A server's reply and what the client must make of it. If keepsBody is false, the response's body
// must be empty whatever the server sent.
struct ReplyCase {
    const char* name;
    HttpReply reply;
    bool succeeded;
    long status;
    bool keepsBody;
};

TEST_F(HttpClientTest, SuccessMeansTransportOkAndStatus2xx) {
    // Status and success are judged separately. A 500 with "oops" is a failure that still hands
    // over its status and body, while a 200 whose body breaks off keeps its status but fails and
    // loses the partial body.
    const ReplyCase cases[] = {
        {"ok with body", HttpReply::of(HttpReply::Kind::Answer, 200, bytes("hello")), true, 200, true},
        {"no content", HttpReply::of(HttpReply::Kind::Answer, 204), true, 204, true},
        {"server error page", HttpReply::of(HttpReply::Kind::Answer, 500, bytes("oops")), false, 500, true},
        {"not found", HttpReply::of(HttpReply::Kind::Answer, 404, bytes("where")), false, 404, true},
        {"body shorter than announced", HttpReply::of(HttpReply::Kind::TruncatedBody, 200, Bytes(400, 1)), false, 200,
         false},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server([&c](const HttpExchange&) { return c.reply; });
        ASSERT_TRUE(server.start());
        eng::HttpResponse r = post(server.url("/kwed"));
        EXPECT_EQ(r.succeeded, c.succeeded);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.requestTag, 7);
        // The error text is empty exactly when the request succeeded, so an error page such as the
        // 404 must carry one too.
        EXPECT_EQ(r.error.empty(), c.succeeded);
        if (c.keepsBody) EXPECT_EQ(r.body, c.reply.body);
        else
            EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(HttpClientTest, HeaderFieldsGoOutAndComeBack) {
    HttpReply reply = HttpReply::of(HttpReply::Kind::Answer, 200, bytes("ok"));
    // Covers the reading of reply fields: the blanks around "forty two" are trimmed but the inner
    // one stays, names are looked up in lower case, the later of two equal names wins, and a field
    // without a value is present but empty.
    reply.extraHead = "X-Answer:   forty two  \r\nX-Twice: 1\r\nx-twice: 2\r\nX-Empty:\r\n";
    LoopbackHttpServer server([&reply](const HttpExchange&) { return reply; });
    ASSERT_TRUE(server.start());
    std::vector<eng::HttpResponse> seen;
    eng::HttpRequest request;
    request.url = server.url("/kwed");
    request.body = bytes("ping");
    // An empty value is allowed, unlike an empty name, and must not make the request fail.
    request.headers = {{"X-Token", "abc def"}, {"X-Other", ""}};
    request.onDone = [&seen](const eng::HttpResponse& r) { seen.push_back(r); };
    client().send(std::move(request));
    pumpUntil(seen, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].succeeded) << seen[0].error;
    EXPECT_EQ(seen[0].headers.at("x-answer"), "forty two");
    EXPECT_EQ(seen[0].headers.at("x-twice"), "2");
    EXPECT_EQ(seen[0].headers.at("x-empty"), "");
    EXPECT_EQ(seen[0].headers.at("content-length"), "2");
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].headers.at("x-token"), "abc def");

    // A field that would break the request's head is never sent: the request fails at once.
    const std::pair<std::string, std::string> broken[] = {
        {"X-Token", "a\r\nX-Injected: 1"}, {"X-Token", std::string("a\0b", 3)}, {"X Token", "a"}, {"", "a"}};
    // The line break would start a second field of its own and the zero byte would cut the value
    // short; a name may be neither spaced nor empty. The zero-byte value is built with an explicit
    // length of 3, as the string would otherwise end after "a".
    for (const auto& field : broken) {
        seen.clear();
        eng::HttpRequest bad;
        bad.url = server.url("/kwed");
        bad.headers = {field};
        bad.onDone = [&seen](const eng::HttpResponse& r) { seen.push_back(r); };
        client().send(std::move(bad));
        pumpUntil(seen, 1);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(seen[0].succeeded);
        // Status 0 stands for no reply at all.
        EXPECT_EQ(seen[0].status, 0);
    }
    // Still only the first request: none of the four broken ones reached the server.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpReply::of(HttpReply::Kind::NeverAnswer); });
    ASSERT_TRUE(server.start());
    // One second replaces the fixture's five, so finishing in under 5 seconds shows that the new
    // limit is the one in force.
    client().setTimeoutForRead(1);
    auto started = Clock::now();
    eng::HttpResponse r = post(server.url());
    double took = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_FALSE(r.succeeded);
    // The connection was made but no status line came, so the status stays 0 and the error text
    // has to tell what happened.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_LT(took, 5.0) << r.error;
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
    // A port that was just free and has nobody listening on it.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The port is left at 0, which makes bind pick a free one.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Writes the chosen port back into the address. The socket never listens and is closed before
    // the request goes out, so the connection is refused.
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
    ::close(fd);

    eng::HttpResponse r = post("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, RequestsRunOneAtATimeInTheOrderSent) {
    // The first is answered slowly; were they run side by side, the second would finish first.
    LoopbackHttpServer server([](const HttpExchange& e) {
        HttpReply reply;
        reply.body = e.body;
        // Only the first reply is held back, by 300 ms, which also keeps both requests pending
        // while they are counted below.
        reply.delayMs = e.body == bytes("first") ? 300 : 0;
        return reply;
    });
    ASSERT_TRUE(server.start());
    std::vector<eng::HttpResponse> seen;
    for (const char* text : {"first", "second"}) {
        eng::HttpRequest request;
        request.url = server.url();
        request.body = bytes(text);
        request.onDone = [&seen](const eng::HttpResponse& r) { seen.push_back(r); };
        client().send(std::move(request));
    }
    EXPECT_EQ(client().pendingCount(), 2u);
    pumpUntil(seen, 2);
    ASSERT_EQ(seen.size(), 2u);
    // The bodies are echoed, so they show which request each completion belongs to.
    EXPECT_EQ(seen[0].body, bytes("first"));
    EXPECT_EQ(seen[1].body, bytes("second"));
    EXPECT_EQ(client().pendingCount(), 0u);
    auto log = server.received();
    ASSERT_EQ(log.size(), 2u);
    // The server's own record confirms the order of sending, not just the order of completion.
    EXPECT_EQ(log[0].body, bytes("first"));
}

TEST_F(HttpClientTest, BinaryBodyWithZeroBytesArrivesIntactWithoutContinueWait) {
    Bytes body;
    // Bytes 0, 7, 14 and so on are zero and the rest hold the low eight bits of their index. As
    // the very first byte is zero, code that treated the body as a C string would send nothing.
    for (int i = 0; i < 3000; ++i) body.push_back(static_cast<unsigned char>(i % 7 == 0 ? 0 : i));
    LoopbackHttpServer server([](const HttpExchange& e) {
        HttpReply reply;
        reply.body = e.body;  // echo
        return reply;
    });
    ASSERT_TRUE(server.start());
    eng::HttpResponse r = post(server.url("/kwed_1213/kwed_1213.asp"), body);
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(r.body, body);
    auto log = server.received();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/kwed_1213/kwed_1213.asp");
    EXPECT_EQ(log[0].body, body);
    // An Expect header would ask the server for an interim answer before the body is sent; its
    // absence shows that the client does not wait for one.
    EXPECT_EQ(log[0].headers.count("expect"), 0u);
}

TEST_F(HttpClientTest, ReplyLargerThanTheCapFails) {
    LoopbackHttpServer server([](const HttpExchange&) {
        HttpReply reply;
        reply.body = Bytes(5000, 'z');
        return reply;
    });
    ASSERT_TRUE(server.start());
    client().setMaxReplySize(4096);
    eng::HttpResponse r = post(server.url());
    EXPECT_FALSE(r.succeeded);
    // Nothing of an oversized reply is handed over, not even the part that fitted under the cap.
    EXPECT_TRUE(r.body.empty());
    // The cap is inclusive: 5000 bytes pass a cap of 5000. It also shows that a changed cap
    // applies to the next request.
    client().setMaxReplySize(5000);
    EXPECT_TRUE(post(server.url()).succeeded);
}

TEST_F(HttpClientTest, CompletionRunsOnlyFromDispatchAndTargetLivesUntilThen) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpReply{}; });
    ASSERT_TRUE(server.start());
    bool destroyed = false;
    bool called = false;
    bool aliveInCallback = false;
    std::thread::id callbackThread;
    auto* target = new Probe(&destroyed);
    eng::HttpRequest request;
    request.url = server.url();
    request.target = target;
    request.onDone = [&](const eng::HttpResponse&) {
        called = true;
        // Noted inside the callback, because the probe may be gone as soon as the callback has
        // returned.
        aliveInCallback = !destroyed;
        callbackThread = std::this_thread::get_id();
    };
    client().send(std::move(request));
    target->release();  // the caller lets go at once; the client keeps it
    EXPECT_FALSE(destroyed);

    // The reply arrives on the worker, but nothing runs until the main loop dispatches.
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (server.received().empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The server has the request, but its reply still has to travel back. The pause gives the
    // worker time to finish, so that a callback not yet run means it was held back and not merely
    // late.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(called);
    EXPECT_FALSE(destroyed);

    // Shares the ten-second deadline with the wait above.
    while (!called && Clock::now() < deadline) {
        client().dispatchCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(called);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    // Once the callback has run, the client gives up its reference, which was the last one.
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, ShutdownWithRequestInFlightEndsPromptlyAndDropsCompletions) {
    LoopbackHttpServer server([](const HttpExchange&) { return HttpReply::of(HttpReply::Kind::NeverAnswer); });
    ASSERT_TRUE(server.start());
    // Far longer than the one second allowed below, so a prompt shutdown cannot be explained by
    // the request timing out.
    client().setTimeoutForRead(30);
    bool destroyed = false;
    bool called = false;
    for (int i = 0; i < 2; ++i) {  // one in flight, one still queued
        eng::HttpRequest request;
        request.url = server.url();
        if (i == 0) request.target = new Probe(&destroyed);
        request.onDone = [&called](const eng::HttpResponse&) { called = true; };
        // The pointer is copied before the request is moved from, since the test still has to
        // release its own reference afterwards.
        eng::Ref* target = request.target;
        client().send(std::move(request));
        if (target) target->release();
    }
    auto deadline = Clock::now() + std::chrono::seconds(10);
    // Waits until the server has seen the first request, so that the shutdown really interrupts a
    // transfer; the second is still queued because requests run one at a time.
    while (server.received().empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    auto started = Clock::now();
    client().shutdown();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - started).count(), 1.0);
    // Gives any completion that survived the shutdown its chance to run; called must stay false.
    client().dispatchCompletions();
    EXPECT_FALSE(called);
    // A dropped request must still give up its target, or the probe would leak.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(client().pendingCount(), 0u);

    // The client works again after a shutdown.
    LoopbackHttpServer fresh([](const HttpExchange&) { return HttpReply{}; });
    ASSERT_TRUE(fresh.start());
    EXPECT_TRUE(post(fresh.url()).succeeded);
}

}  // namespace
