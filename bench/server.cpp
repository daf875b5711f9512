// The game server in process on a loopback port, asked by 1, 50 and 200 clients at once, each
// request on a connection of its own as the game sends it: requests per second and the 99th
// percentile of a request's time, connection included. Then the cost of one write to the server's
// database (a request that changes a player, committed before its reply) with 1,000 and with
// 100,000 players in it, against a bare SQLite commit of one row under the same settings: it must
// not grow with the number of players. Every write is timed after the write-ahead log has settled
// (writes go on untimed until it has been checkpointed and no longer grows), so no timed write
// pays for growing the log file. Prints the figures, the writes against their goal last.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/ServerAddress.h"
#include "tests/fixtures/LoopbackGameServer.h"
#include "tests/fixtures/ScratchDir.h"
#include "tools/kwed-server/ServerStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRequestsPerRun = 4000;  // shared out among the clients

struct Figures {
    double perSecond = 0;
    double p99Ms = 0;
    int failed = 0;
};

std::map<int, Figures>& figures() {
    static std::map<int, Figures> f;
    return f;
}

// One POST on a connection of its own; whether a reply of the expected type came back.
bool ask(uint16_t port, const std::string& request, int32_t replyType) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return false;
    }
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<size_t>(n));
    ::close(fd);
    const size_t at = reply.find("\r\n\r\n");
    if (reply.rfind("HTTP/1.1 200", 0) != 0 || at == std::string::npos) return false;
    OnlineReply decoded;
    return net::decodeReply(std::vector<uint8_t>(reply.begin() + static_cast<long>(at) + 4, reply.end()), decoded) ==
               net::ReplyStatus::Ok &&
           decoded.type == replyType;
}

std::string postOf(const OnlineRequest& request) {
    const std::vector<uint8_t> body = net::encodeRequest(request);
    return std::string("POST ") + net::kServerScriptPath +
           " HTTP/1.1\r\nHost: bench\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body.begin(), body.end());
}

// Each client is a player of its own asking for its mail box, kRequestsPerRun / clients times.
void BM_ClientsAtOnce(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int each = kRequestsPerRun / clients;
    fixtures::LoopbackGameServer server;
    if (!server.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    std::vector<std::string> requests;
    for (int c = 0; c < clients; ++c) {
        const int32_t id = server.game().addPlayer("bench" + std::to_string(c));
        requests.push_back(postOf(net::makeRequest(REQ_MAIL_BOX, id)));
    }
    std::vector<double> latencies;
    double seconds = 0;
    std::atomic<int> failed{0};
    for (auto _ : state) {
        std::vector<std::vector<double>> times(static_cast<size_t>(clients));
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                ++ready;
                while (!go) std::this_thread::yield();
                for (int i = 0; i < each; ++i) {
                    const auto sent = Clock::now();
                    if (!ask(server.port(), requests[static_cast<size_t>(c)], RPL_MAIL_BOX)) ++failed;
                    times[static_cast<size_t>(c)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
            });
        }
        while (ready < clients) std::this_thread::yield();
        const auto started = Clock::now();
        go = true;
        for (std::thread& t : threads) t.join();
        seconds += std::chrono::duration<double>(Clock::now() - started).count();
        for (const auto& list : times) latencies.insert(latencies.end(), list.begin(), list.end());
    }
    std::sort(latencies.begin(), latencies.end());
    Figures f;
    f.perSecond = seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0;
    f.p99Ms = latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    f.failed = failed;
    figures()[clients] = f;
    state.counters["requests_per_s"] = f.perSecond;
    state.counters["p99_ms"] = f.p99Ms;
    state.counters["failed"] = f.failed;
    if (f.failed > 0) state.SkipWithError("requests went unanswered");
}
BENCHMARK(BM_ClientsAtOnce)->Arg(1)->Arg(50)->Arg(200)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

struct WriteFigures {
    double meanUs = 0;
    double p99Us = 0;
    int settlingWrites = 0;
};

// By players; 0 holds the bare commit.
std::map<int, WriteFigures>& writeFigures() {
    static std::map<int, WriteFigures> f;
    return f;
}

constexpr int kSteadyWrites = 200;    // the log's size unchanged over this many writes: settled
constexpr int kMostSettling = 50000;  // a log that never settles is given up on
constexpr double kMostGrowth = 1.2;   // a write at 100,000 players against one at 1,000

// Writes untimed until the database's write-ahead log stands still; how many it took, or -1 when a
// write failed or the log did not settle.
int settle(const std::string& dbPath, const std::function<bool()>& write) {
    const std::string wal = dbPath + "-wal";
    std::uintmax_t last = 0;
    int steady = 0;
    for (int n = 1; n <= kMostSettling; ++n) {
        if (!write()) return -1;
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(wal, ec);
        steady = !ec && size > 0 && size == last ? steady + 1 : 0;
        last = ec ? 0 : size;
        if (steady >= kSteadyWrites) return n;
    }
    return -1;
}

WriteFigures summary(std::vector<double> times, int settlingWrites) {
    std::sort(times.begin(), times.end());
    WriteFigures f;
    for (double t : times) f.meanUs += t / static_cast<double>(times.size());
    f.p99Us = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 99 / 100)];
    f.settlingWrites = settlingWrites;
    return f;
}

// A database seeded in bulk with `players` players, each with a friend and a mail, and a decided
// match for every tenth; then one player after another renames itself and sends a mail, each
// request one commit.
void BM_OneWrite(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    fixtures::ScratchDir scratch("kwed-bench-store");
    const std::string path = scratch.file("kwed.db");
    {
        GameServerModel model;
        for (int i = 0; i < players; ++i) {
            GameServerModel::Player p;
            p.id = model.nextId++;
            p.name = "p" + std::to_string(p.id);
            if (i > 0) p.friends.push_back(p.id - 1);
            stuOnlineMail_tag mail;
            mail.fromId = p.id;
            net::setFieldText(mail.text, "hello");
            p.mails.push_back(mail);
            model.players.emplace(p.id, std::move(p));
            if (i > 0 && i % 10 == 0) {
                GameServerModel::Match m;
                m.side[0] = model.nextId - 1;
                m.side[1] = model.nextId - 2;
                m.result = MR_SIDE0_WON;
                model.matches.push_back(m);
            }
        }
        ServerStore store;
        std::string error;
        if (!store.open(path, error) || !store.writeAll(model, error)) {
            state.SkipWithError(("the database was not seeded: " + error).c_str());
            return;
        }
    }
    GameServer server;
    std::string error;
    if (!server.useDatabase(path, error)) {
        state.SkipWithError(("the database was not opened: " + error).c_str());
        return;
    }
    std::vector<double> times;
    int32_t next = GameServerModel::kFirstPlayerId;
    long written = 0;
    // One player after another renames itself or sends a mail.
    auto request = [&] {
        const int32_t who = next;
        next = next + 1 < GameServerModel::kFirstPlayerId + players ? next + 1 : GameServerModel::kFirstPlayerId;
        OnlineRequest r = net::makeRequest(written % 2 == 0 ? REQ_SET_NAME : REQ_SEND_MAIL, who, next);
        r.text = "n" + std::to_string(written++);
        return net::encodeRequest(r);
    };
    const int settling = settle(path, [&] {
        benchmark::DoNotOptimize(server.handle(request()));
        return !server.stateWriteFailed();
    });
    if (settling < 0) {
        state.SkipWithError("the write-ahead log did not settle");
        return;
    }
    for (auto _ : state) {
        const std::vector<uint8_t> body = request();
        const auto sent = Clock::now();
        benchmark::DoNotOptimize(server.handle(body));
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
    }
    if (server.stateWriteFailed()) state.SkipWithError("a write failed");
    const WriteFigures f = summary(times, settling);
    writeFigures()[players] = f;
    state.counters["write_mean_us"] = f.meanUs;
    state.counters["write_p99_us"] = f.p99Us;
    state.counters["settling_writes"] = f.settlingWrites;
}
BENCHMARK(BM_OneWrite)->Arg(1000)->Arg(100000)->Iterations(400)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The floor under a write: one row of a small table changed and committed, on a database opened
// as the server opens its own (exclusive lock, write-ahead log, synchronous=FULL).
void BM_BareCommit(benchmark::State& state) {
    fixtures::ScratchDir scratch("kwed-bench-bare");
    const std::string path = scratch.file("bare.db");
    sqlite3* db = nullptr;
    auto run = [&](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    sqlite3_stmt* update = nullptr;
    const bool ready =
        sqlite3_open(path.c_str(), &db) == SQLITE_OK && run("PRAGMA locking_mode = EXCLUSIVE") &&
        run("PRAGMA journal_mode = WAL") && run("PRAGMA synchronous = FULL") &&
        run("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT NOT NULL)") &&
        run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
            "INSERT INTO t SELECT i, 'p' || i FROM n") &&
        sqlite3_prepare_v2(db, "UPDATE t SET name = ?1 WHERE id = ?2", -1, &update, nullptr) == SQLITE_OK;
    long written = 0;
    auto commit = [&] {
        const std::string name = "n" + std::to_string(written);
        bool ok = run("BEGIN");
        ok = ok && sqlite3_bind_text(update, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_int64(update, 2, written % 1000 + 1) == SQLITE_OK && sqlite3_step(update) == SQLITE_DONE;
        sqlite3_reset(update);
        ++written;
        return run(ok ? "COMMIT" : "ROLLBACK") && ok;
    };
    const int settling = ready ? settle(path, commit) : -1;
    std::vector<double> times;
    bool failed = settling < 0;
    for (auto _ : state) {
        if (failed) break;
        const auto sent = Clock::now();
        failed = !commit();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    if (failed) {
        state.SkipWithError("the bare database could not be written");
        return;
    }
    const WriteFigures f = summary(times, settling);
    writeFigures()[0] = f;
    state.counters["commit_mean_us"] = f.meanUs;
    state.counters["settling_writes"] = f.settlingWrites;
}
BENCHMARK(BM_BareCommit)->Iterations(400)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [clients, f] : figures())
        std::printf("%3d client%s: %8.0f requests/s, p99 %6.2f ms, %d unanswered\n", clients, clients == 1 ? " " : "s",
                    f.perSecond, f.p99Ms, f.failed);
    const auto bare = writeFigures().find(0);
    const double floorUs = bare != writeFigures().end() ? bare->second.meanUs : 0;
    if (floorUs > 0) std::printf("bare SQLite commit: mean %7.1f us\n", floorUs);
    for (const auto& [players, f] : writeFigures()) {
        if (players == 0) continue;
        std::printf("one write at %6d players: mean %7.1f us, p99 %7.1f us", players, f.meanUs, f.p99Us);
        if (floorUs > 0) std::printf(", %.2f bare commits", f.meanUs / floorUs);
        std::printf(" (after %d settling writes)\n", f.settlingWrites);
    }
    const auto few = writeFigures().find(1000), many = writeFigures().find(100000);
    if (few != writeFigures().end() && many != writeFigures().end() && few->second.meanUs > 0)
        std::printf("a settled write at 100,000 players costs %.2f of one at 1,000 (goal at most %.1f)\n",
                    many->second.meanUs / few->second.meanUs, kMostGrowth);
    benchmark::Shutdown();
    return 0;
}
