// The built kwed keeps the key the server gave in its data directory: started again on the same
// directory it is still the same player, its key accepted, and the key is in no log of either side.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "core/CCTotalManager.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/PlayerKey.h"
#include "tests/fixtures/KwedPlayer.h"
#include "tests/fixtures/LoopbackGameServer.h"

namespace e2eplay {
namespace {

constexpr long kFrames = 700;

InputScript logIn() {
    InputScript s;
    s.tap(kTitleFrame, at::kTitle).tap(kTitleFrame + 80, at::kOnlineEntry);
    return s;
}

std::vector<uint8_t> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeyFile, SurvivesARestartAndIsInNoLog) {
    fixtures::LoopbackGameServer server;
    std::mutex mutex;
    std::vector<std::string> serverLog;
    server.game().setLog([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        serverLog.push_back(line);
    });
    ASSERT_TRUE(server.start());
    const std::string address = server.host() + ":" + std::to_string(server.port());
    KwedPlayer player("keys");
    ASSERT_TRUE(player.ok());
    const std::string keyPath = player.dataDir() + "/" + CCTotalManager::kKeyFile;

    KwedOutcome first = player.play(logIn(), kFrames, address);
    EXPECT_EQ(first.exitCode, 0) << first.log;
    ASSERT_TRUE(first.saveRead);
    const int32_t id = static_cast<int32_t>(first.save.playerId);
    ASSERT_NE(id, 0) << first.log;
    const std::vector<uint8_t> keyBytes = slurp(keyPath);
    net::PlayerKeyRecord key;
    ASSERT_TRUE(net::decodePlayerKey(keyBytes, key)) << "no key file beside the player's files";
    EXPECT_EQ(key.playerId, id);

    KwedOutcome second = player.play(logIn(), kFrames, address);
    EXPECT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(static_cast<int32_t>(second.save.playerId), id);
    EXPECT_EQ(slurp(keyPath), keyBytes);
    server.stop();

    // Both logins went through as the player; the second with the kept key.
    {
        std::lock_guard<std::mutex> lock(mutex);
        const std::string asPlayer = "request 1 from player " + std::to_string(id) + " ";
        int logins = 0;
        for (const std::string& line : serverLog) {
            EXPECT_EQ(line.find("HTTP 403"), std::string::npos) << line;
            EXPECT_EQ(line.find(key.key), std::string::npos) << "the key reached the server's log";
            if (line.rfind(asPlayer, 0) == 0 && line.find("reply 7,") != std::string::npos) ++logins;
        }
        EXPECT_EQ(logins, 1) << "the second start did not log in as the player";
    }
    EXPECT_EQ(first.log.find(key.key), std::string::npos) << "the key reached the program's output";
    EXPECT_EQ(second.log.find(key.key), std::string::npos) << "the key reached the program's output";
    // Anybody else with the id alone is refused.
    const GameServerAnswer stranger = server.game().handleHttp("POST", net::kServerScriptPath,
                                                               net::encodeRequest(net::makeRequest(REQ_MAIL_BOX, id)));
    EXPECT_EQ(stranger.status, 403);
}

}  // namespace
}  // namespace e2eplay
