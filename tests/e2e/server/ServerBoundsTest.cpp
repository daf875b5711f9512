// The built kwed-server against strangers: a flood of challenges, turns left unplayed (with a short
// --turn-seconds), and many slow connections from one address while another address is served.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/ServerAddress.h"
#include "tests/fixtures/RunRecordFor.h"
#include "tests/fixtures/ScratchDir.h"
#include "tools/kwed-server/ServerLimits.h"

extern char** environ;

namespace {

const std::string kProgram = std::string(KWED_BINARY_DIR) + "/tools/kwed-server";

std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program on a free port of 127.0.0.1, killed with the object.
class Server {
public:
    Server(const std::string& dir, std::vector<std::string> args) : out_(dir + "/out.txt") {
        std::vector<std::string> all = {kProgram, "--port", "0"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, kProgram.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        static const std::regex line("kwed-server on http://127\\.0\\.0\\.1:([0-9]+)/");
        for (int i = 0; pid_ > 0 && i < 500 && port_ == 0; ++i) {
            std::smatch m;
            const std::string out = slurp(out_);
            if (std::regex_search(out, m, line)) port_ = static_cast<uint16_t>(std::stoi(m[1]));
            else
                ::usleep(10000);
        }
    }
    ~Server() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    uint16_t port() const { return port_; }

private:
    std::string out_;
    pid_t pid_ = -1;
    uint16_t port_ = 0;
};

int connectFrom(const char* source, uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A client as the game is one: it keeps the key the server hands out with an id, if any, and
// sends it with that id's requests.
class Client {
public:
    Client(uint16_t port, const char* source = "127.0.0.1") : port_(port), source_(source) {}

    // The HTTP status (0 when no answer came) and the reply body.
    std::pair<int, std::vector<uint8_t>> post(const OnlineRequest& request) {
        const std::vector<uint8_t> body = net::encodeRequest(request);
        const int fd = connectFrom(source_, port_);
        if (fd < 0) return {0, {}};
        std::string head = std::string("POST ") + net::kServerScriptPath +
                           " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        auto key = keys_.find(request.playerId);
        if (key != keys_.end()) head += "X-Kwed-Key: " + key->second + "\r\n";
        const std::string all = head + "\r\n" + std::string(body.begin(), body.end());
        ::send(fd, all.data(), all.size(), MSG_NOSIGNAL);
        std::string reply;
        char buf[8192];
        ssize_t n;
        while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<size_t>(n));
        ::close(fd);
        const size_t at = reply.find("\r\n\r\n");
        if (reply.size() < 12 || at == std::string::npos) return {0, {}};
        std::vector<uint8_t> bytes(reply.begin() + static_cast<long>(at) + 4, reply.end());
        OnlineReply decoded;
        static const std::regex keyLine("\r\nX-Kwed-Key: *([^\r]*)", std::regex::icase);
        std::smatch m;
        const std::string headers = reply.substr(0, at);
        if (std::regex_search(headers, m, keyLine) && net::decodeReply(bytes, decoded) == net::ReplyStatus::Ok &&
            decoded.type == RPL_LOGIN)
            keys_[decoded.playerId] = m[1];
        return {std::stoi(reply.substr(9, 3)), std::move(bytes)};
    }
    OnlineReply ask(const OnlineRequest& request) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(post(request).second, reply), net::ReplyStatus::Ok);
        return reply;
    }
    OnlineReply ask(int32_t type, int32_t from, int32_t target = 0) {
        return ask(net::makeRequest(type, from, target));
    }

private:
    uint16_t port_;
    const char* source_;
    std::map<int32_t, std::string> keys_;
};

class ServerBounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.ok());
        // Room for the slow connections and the server's side of them.
        rlimit files{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 8192);
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    fixtures::ScratchDir scratch{"kwed-server-bounds"};
};

TEST_F(ServerBounds, AFloodOfChallengesLeavesTheVictimsListWithinTheClientsCap) {
    Server server(scratch.path(), {});
    ASSERT_NE(server.port(), 0);
    Client c(server.port());
    const int32_t victim = c.ask(REQ_LOGIN, 0).playerId;
    ASSERT_NE(victim, 0);
    int refused = 0;
    for (int i = 0; i < 12000; ++i) {
        const int32_t stranger = c.ask(REQ_LOGIN, 0).playerId;
        ASSERT_NE(stranger, 0);
        if (c.ask(REQ_MATCH_PLAYER, stranger, victim).type == RPL_NOTICE) ++refused;
    }
    EXPECT_EQ(refused, 12000 - static_cast<int>(server_limits::kMatchesPerPlayer));
    const auto [status, body] = c.post(net::makeRequest(REQ_MATCH_LIST, victim));
    EXPECT_EQ(status, 200);
    EXPECT_LE(body.size(), server_limits::kClientReplyBytes);
    OnlineReply list;
    ASSERT_EQ(net::decodeReply(body, list), net::ReplyStatus::Ok);
    EXPECT_EQ(list.type, RPL_MATCH_LIST);
    EXPECT_EQ(list.matches.size(), server_limits::kMatchesPerPlayer);
}

TEST_F(ServerBounds, AnUnplayedTurnIsLostOnceItsDeadlinePasses) {
    Server server(scratch.path(), {"--turn-seconds", "1"});
    ASSERT_NE(server.port(), 0);
    Client c(server.port());
    const int32_t ann = c.ask(REQ_LOGIN, 0).playerId, ben = c.ask(REQ_LOGIN, 0).playerId;
    const OnlineReply made = c.ask(REQ_MATCH_PLAYER, ann, ben);
    ASSERT_EQ(made.type, RPL_MATCH_PLAYER);
    EXPECT_EQ(made.match.deadline, made.serverTime + 1);
    OnlineRequest up = net::makeRequest(REQ_UPLOAD_RUN, ann);
    up.runHead = {ben, 1, 0, 0, 420, 2};
    up.mapInfos = fixtures::runRecordFor(420);
    ASSERT_EQ(c.ask(up).type, RPL_RUN_SAVED);
    // Ben never runs Ann's track: a clock second past the deadline his turn is lost.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const OnlineReply list = c.ask(REQ_MATCH_LIST, ben);
    ASSERT_EQ(list.matches.size(), 1u);
    EXPECT_EQ(list.matches[0].result, MR_SIDE0_WON);
    EXPECT_EQ(c.ask(REQ_DOWNLOAD_RUN, ben, ann).type, RPL_NOTICE);
    const OnlineReply annBox = c.ask(REQ_OPEN_BOX, ann, ben), benBox = c.ask(REQ_OPEN_BOX, ben, ann);
    ASSERT_EQ(annBox.type, RPL_BOX_OPENED);
    ASSERT_EQ(benBox.type, RPL_BOX_OPENED);
    EXPECT_EQ(annBox.boxReward.gold, 100);
    EXPECT_EQ(annBox.boxReward.diamonds, 1);
    EXPECT_EQ(benBox.boxReward.gold, 30);
    EXPECT_EQ(benBox.boxReward.diamonds, 0);
    const OnlineReply after = c.ask(REQ_MATCH_LIST, ann);
    ASSERT_EQ(after.matches.size(), 1u);
    EXPECT_EQ(after.matches[0].boxOpened[0] + after.matches[0].boxOpened[1], 2);
}

TEST_F(ServerBounds, SlowConnectionsFromOneAddressLeaveAnotherServed) {
    Server server(scratch.path(), {});
    ASSERT_NE(server.port(), 0);
    // 1,100 connections from 127.0.0.1, each with half a request head, held open.
    const std::string partial = std::string("POST ") + net::kServerScriptPath + " HTTP/1.1\r\nContent-Le";
    std::vector<int> slow;
    for (int i = 0; i < 1100; ++i) {
        const int fd = connectFrom("127.0.0.1", server.port());
        ASSERT_GE(fd, 0) << i;
        ::send(fd, partial.data(), partial.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    Client other(server.port(), "127.0.0.2");
    const auto start = std::chrono::steady_clock::now();
    const auto [status, body] = other.post(net::makeRequest(REQ_LOGIN, 0));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(status, 200);
    OnlineReply login;
    ASSERT_EQ(net::decodeReply(body, login), net::ReplyStatus::Ok);
    EXPECT_EQ(login.type, RPL_LOGIN);
    EXPECT_LT(took, std::chrono::seconds(1));
    for (int fd : slow) ::close(fd);
}

TEST_F(ServerBounds, TheTurnLengthOption) {
    const std::string out = scratch.file("help.txt");
    auto runToEnd = [&out](std::vector<std::string> args) {
        std::vector<std::string> all = {kProgram};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        pid_t pid = -1;
        const bool started = posix_spawn(&pid, kProgram.c_str(), &files, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&files);
        int status = 0;
        if (started) ::waitpid(pid, &status, 0);
        return started && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(runToEnd({"--help"}), 0);
    const std::string help = slurp(out);
    EXPECT_NE(help.find("--turn-seconds N"), std::string::npos) << help;
    EXPECT_NE(help.find("forfeit"), std::string::npos) << help;
    for (const char* bad : {"0", "-5", "1x", "99999999999", "31708801"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(runToEnd({"--turn-seconds", bad}), 2);
        EXPECT_NE(slurp(out).find("not a turn length in seconds"), std::string::npos);
    }
}

}  // namespace
