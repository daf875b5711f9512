// A fresh turn from the duel screen to the server and back: the run the play button starts is
// a duel run, its end uploads the recorded track with the score, and the message of the upload
// leads back to the duel screen, where it is now the opponent's turn.
#include "engine/Menu.h"
#include "run/GameState_Game_End.h"
#include "tests/screen/online/duel/VsScreen.h"

namespace dueltest {
namespace {

constexpr int kDeathFrames = 2400;

TEST_F(VsScreen, FreshTurnIsUploadedAndComesBackAsTheOpponentsTurn) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival", 4, 1);
    ASSERT_NE(challenge(rival), nullptr);
    tapAndSettle(kPlayButton);
    harness().step();
    ASSERT_EQ(runningState(), GS_RUN);
    ASSERT_NE(run(), nullptr);
    profile().vsRevives = 2;  // no revive offer: the first death ends the turn
    ASSERT_TRUE(stepUntil([] { return run() && run()->getChildByTag(CGameLayer::TAG_END_PANEL); }, kDeathFrames));
    auto* end = dynamic_cast<GameState_Game_End*>(run()->getChildByTag(CGameLayer::TAG_END_PANEL));
    ASSERT_NE(end, nullptr);
    const int32_t score = run()->score;
    const std::vector<stuOnlineMapInfo_tag> track = profile().myMapRecord;
    ASSERT_FALSE(end->getLowerMenu()->getChildren().empty());
    tapCentre(end->getLowerMenu()->getChildren()[0]);
    harness().step();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastRequest().type, REQ_UPLOAD_RUN);

    // The server holds the round: the score and the track as recorded.
    const std::vector<GameServer::Match> matches = server.game().matches();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].state, MS_SIDE1_REPLAY);
    EXPECT_EQ(matches[0].side0Score1, score);
    ASSERT_TRUE(matches[0].runs[0].present);
    ASSERT_EQ(matches[0].runs[0].mapInfos.size(), track.size());
    for (size_t i = 0; i < track.size(); ++i) EXPECT_TRUE(sameRecord(matches[0].runs[0].mapInfos[i], track[i])) << i;

    // The upload's message touched away: the duel screen, the opponent's turn.
    ASSERT_TRUE(CCLayer_Dialog::IsShow());
    harness().tap(eng::Vec2(400, 240));
    harness().step(2);
    VS* screen = vs();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(client().curMatch.state, MS_SIDE1_REPLAY);
    EXPECT_EQ(screen->getPlayButton(), nullptr);
    eng::Label* turn = labelAt(screen, eng::Vec2(500, 248));
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getString(), text(1004));
    harness().step(30);
    expectTextsInside(screen);
    screenshot("duel_after_fresh_turn");
}

}  // namespace
}  // namespace dueltest
