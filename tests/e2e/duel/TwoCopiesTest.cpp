// Two built kwed programs, each with its own data directory, against one game server in
// process: each logs in from the main menu as a player of its own, and keeps being that player
// when it is started again.
#include <gtest/gtest.h>

#include "tests/fixtures/KwedPlayer.h"
#include "tests/fixtures/LoopbackGameServer.h"

namespace e2eplay {
namespace {

constexpr long kFrames = 700;

// From the title to the online lobby: the main menu's duel mark logs in.
InputScript logIn() {
    InputScript s;
    s.tap(kTitleFrame, at::kTitle).tap(kTitleFrame + 80, at::kOnlineEntry);
    return s;
}

TEST(TwoCopies, EachLogsInAsItsOwnPlayerAndStaysThatPlayer) {
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());
    const std::string address = server.host() + ":" + std::to_string(server.port());
    KwedPlayer a("duel-a"), b("duel-b");
    ASSERT_TRUE(a.ok());
    ASSERT_TRUE(b.ok());

    std::vector<KwedOutcome> first = playTogether({&a, &b}, {logIn(), logIn()}, kFrames, address);
    ASSERT_EQ(first.size(), 2u);
    for (const KwedOutcome& o : first) {
        EXPECT_EQ(o.exitCode, 0) << o.log;
        ASSERT_TRUE(o.saveRead) << o.log;
        EXPECT_NE(o.save.playerId, 0u) << o.log;
        EXPECT_TRUE(server.game().hasPlayer(static_cast<int32_t>(o.save.playerId)));
    }
    EXPECT_NE(first[0].save.playerId, first[1].save.playerId);

    // Started again, each logs in with the id its data directory kept: no new player.
    KwedOutcome again = a.play(logIn(), kFrames, address);
    EXPECT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(again.save.playerId, first[0].save.playerId);
    EXPECT_FALSE(
        server.game().hasPlayer(static_cast<int32_t>(std::max(first[0].save.playerId, first[1].save.playerId)) + 1));
    server.stop();
}

}  // namespace
}  // namespace e2eplay
