// The HTTP pieces the game server's listener and the tests' loopback server share: the request
// head as read, and socket reads and writes that a signal does not break off.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/kwed-server/HttpWire.h"

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Each case is one request head as a string, without the closing blank line, and the result
// expected of parseRequestHead. The expected headers are an ordered list of pairs, so their order
// is compared as well.
TEST(HttpWire, RequestHeadsAreReadOrRefused) {
    struct Case {
        const char* name;
        std::string head;
        // When this is false the remaining fields are placeholders, and the loop below never looks
        // at them.
        bool ok;
        std::string method, path;
        Headers headers;
    };
    const Case cases[] = {
        {"plain",
         "POST /kwed.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 12",
         true,
         "POST",
         "/kwed.php",
         {{"host", "127.0.0.1"}, {"content-length", "12"}}},
        {"names lowered, values trimmed",
         "GET / HTTP/1.1\r\nEXPECT:\t100-continue  \r\nX-Odd :v",
         true,
         "GET",
         "/",
         {{"expect", "100-continue"}, {"x-odd", "v"}}},
        {"a value of blanks and a stray CR is empty",
         "GET / HTTP/1.1\r\nHost: \r\nA:\t\r \r\nB: \rx",
         true,
         "GET",
         "/",
         {{"host", ""}, {"a", ""}, {"b", "\rx"}}},
        {"lines without a colon skipped", "GET /a HTTP/1.0\r\nnonsense\r\nA: 1", true, "GET", "/a", {{"a", "1"}}},
        {"no headers", "GET /a HTTP/1.0", true, "GET", "/a", {}},
        {"no version", "GET /a\r\nA: 1", false, "", "", {}},
        {"one word", "GET", false, "", "", {}},
        {"empty", "", false, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http_wire::RequestHead head;
        ASSERT_EQ(http_wire::parseRequestHead(c.head, head), c.ok);
        // A refused head has no promised contents, so nothing more is compared for it.
        if (!c.ok) continue;
        EXPECT_EQ(head.method, c.method);
        EXPECT_EQ(head.path, c.path);
        EXPECT_EQ(head.headers, c.headers);
    }
}

// Sends SIGUSR2, whose handler does nothing and does not restart calls, to a thread; a socket call
// blocked in that thread fails with EINTR unless its caller tries again.
class Interruptions {
public:
    // With sa_flags at 0 there is no SA_RESTART, so a blocked call returns EINTR instead of being
    // resumed by the kernel.
    Interruptions() {
        struct sigaction sa {};
        // The lambda captures nothing, as it must to convert to a plain handler pointer, and it
        // does no more than bump an atomic, which fits a signal handler.
        sa.sa_handler = [](int) { ++caught; };
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;
        sigaction(SIGUSR2, &sa, &previous_);
    }
    ~Interruptions() { sigaction(SIGUSR2, &previous_, nullptr); }
    // Sleeps before each signal so that the thread has time to block in its call; five hits take
    // about 100 ms. The thread must not have been joined yet, since its native handle is used.
    void hit(std::thread& thread, int times) {
        for (int i = 0; i < times; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            pthread_kill(thread.native_handle(), SIGUSR2);
        }
    }
    // Static because the handler has no object to reach. It is never reset, so a test compares it
    // with the value it read beforehand.
    static inline std::atomic<int> caught{0};

private:
    struct sigaction previous_ {};
};

class HttpWireSocket : public ::testing::Test {
protected:
    void SetUp() override {
        // If this fails the test body is skipped but TearDown still runs, and close(-1) then
        // merely returns an error.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        // A side that waits for bytes that never come gives up instead of hanging the test.
        const timeval limit{2, 0};
        for (int fd : fds) ASSERT_EQ(::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit), 0);
    }
    void TearDown() override {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    int fds[2] = {-1, -1};
};

TEST_F(HttpWireSocket, ReadingWaitsOutSignals) {
    Interruptions signals;
    const int caughtBefore = Interruptions::caught;
    // A read returns -1 on failure and 0 at the end of the stream, so -2 means that no result was
    // stored.
    ssize_t got = -2;
    char buffer[16] = {};
    std::thread reader([&] { got = http_wire::receiveSome(fds[0], buffer, sizeof buffer); });
    // The signals come before the write, while the reader has nothing to read; their 100 ms stay
    // well below the two-second receive limit.
    signals.hit(reader, 5);
    ASSERT_EQ(::write(fds[1], "hello", 5), 5);
    reader.join();
    EXPECT_GT(Interruptions::caught, caughtBefore);
    EXPECT_EQ(got, 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
}

TEST_F(HttpWireSocket, WritingCarriesOnThroughSignalsAndEndsAtAClosedPeer) {
    int small = 4096;
    // The small buffer cannot hold the 1 MiB payload, so the writer has to block until this thread
    // reads.
    ASSERT_EQ(::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
    std::string payload(1 << 20, '\0');
    // Since 7 is odd, the pattern passes through all 256 byte values before it repeats; index 37
    // gives 259, stored as 3. Lost or shifted pieces would show in the comparison.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7);

    Interruptions signals;
    const int caughtBefore = Interruptions::caught;
    bool sent = false;
    std::thread writer([&] { sent = http_wire::sendAll(fds[1], payload.data(), payload.size()); });
    signals.hit(writer, 5);  // the writer is stuck on the full buffer meanwhile
    std::string received;
    char buffer[65536];
    while (received.size() < payload.size()) {
        const ssize_t n = http_wire::receiveSome(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the writer gave up
        received.append(buffer, static_cast<size_t>(n));
    }
    // Joining first makes the writer's plain bool readable here without a race.
    writer.join();
    EXPECT_GT(Interruptions::caught, caughtBefore);
    EXPECT_TRUE(sent);
    EXPECT_EQ(received.size(), payload.size());
    EXPECT_TRUE(received == payload);

    ::shutdown(fds[0], SHUT_RDWR);
    // Writing to a shut-down peer raises SIGPIPE unless that is suppressed or ignored, and its
    // default action ends the process. The call has to come back with false instead.
    EXPECT_FALSE(http_wire::sendAll(fds[1], payload.data(), payload.size()));
}

}  // namespace
