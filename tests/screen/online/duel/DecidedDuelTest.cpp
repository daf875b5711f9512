// A decided duel on the duel screen, against the server in process: the reward box, its opening
// and payout into the profile and the save file, and the win or loss counted once per match.
#include "core/DataFiles.h"
#include "core/SingleTon.h"
#include "core/logic/SaveIndexes.h"
#include "online/PaidDuelsFile.h"
#include "tests/screen/online/duel/VsScreen.h"
#include "toolkit/Add_Scrool_Effect.h"

namespace dueltest {
namespace {

// The texts of the reward line, numbers included, in order; empty without one.
std::vector<std::string> rewardLine(CGameState_VS* screen) {
    eng::Node* line = screen ? screen->getChildByTag(CGameState_VS::TAG_VS_REWARD_LINE) : nullptr;
    return line ? labelTexts(line) : std::vector<std::string>{};
}

bool showsWaitingText(CGameState_VS* screen) {
    const std::vector<std::string> texts = labelTexts(screen);
    return std::find(texts.begin(), texts.end(), PanelParts::text(1009)) != texts.end();
}

class DecidedDuel : public VsScreen {
protected:
    // Both programs end and start again: the server keeps its matches, the game reads its
    // profile back from the data directory.
    void restartBoth() {
        online.stop();
        harness().show(eng::Scene::create());
        harness().step();
        SingleTon<CCTotalManager>::destroy();
        profile().gameMode = MODE_ONLINE;
        ASSERT_TRUE(online.start(client()));
    }
    // The decided match of the pair on the server, newest first.
    GameServer::Match decidedOnServer(int32_t rival) {
        const std::vector<GameServer::Match> all = server.game().matches();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->result != MR_OPEN && (it->side[0] == rival || it->side[1] == rival)) return *it;
        return GameServer::Match();
    }
    // Steps until the box has opened and gone; whether it went.
    bool boxReleased(VS* screen) {
        return stepUntil([screen] { return screen->getChildByTag(VS::TAG_VS_BOX) == nullptr; }, 120);
    }
};

TEST_F(DecidedDuel, WinIsCountedOnceWhenItsBoxIsPaid) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival", 9, 1);
    // A whole match, this player on side 0: 900 + 650 against 700 + 800.
    ASSERT_EQ(decidedMatch(me(), rival, 900, 700, 800, 650).match.result, MR_SIDE0_WON);
    stuAppSave_tag& s = profile().appSave;
    s.gold = 50, s.stats[STAT_TOTAL_GOLD] = 400, s.diamonds = 2, s.totalDiamonds = 6, s.vsWins = 9;

    // The box stands on every build, and no build counts.
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    for (int build = 0; build < 3; ++build) {
        SCOPED_TRACE(testing::Message() << "build " << build);
        if (build > 0) screen = rebuild();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getBoxSkeleton(), nullptr);
        EXPECT_EQ(skeletonId(screen->getBoxSkeleton()), 210);
        eng::Node* area = screen->getChildByTag(VS::TAG_VS_BOX_BUTTON);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getZOrder(), -1);
        EXPECT_TRUE(showsImage(area, 7102));
        EXPECT_EQ(screen->getPlayButton(), nullptr);
        EXPECT_TRUE(labelTexts(screen->getChildByTag(VS::TAG_VS_COUNTDOWN)).empty());
        EXPECT_FALSE(showsWaitingText(screen));
        EXPECT_EQ(s.vsWins, 9);
    }
    EXPECT_EQ(le32(dataFile(CCTotalManager::kSaveFile), kSaveVsWins), 0);
    harness().step(40);  // dropped in
    screenshot("duel_decided_box_closed");

    // Pressing the box opens it on the server; the answer pays and counts, and is saved.
    tapAndSettle(kBox);
    EXPECT_EQ(lastRequest().type, REQ_OPEN_BOX);
    EXPECT_EQ(lastRequest().targetId, rival);
    EXPECT_EQ(rewardLine(screen),
              (std::vector<std::string>{PanelParts::text(1012), PanelParts::text(1020), " 100", PanelParts::text(1021),
                                        PanelParts::text(1027), " 1", PanelParts::text(1025)}));
    EXPECT_EQ(s.vsWins, 10);
    EXPECT_EQ(s.honors[ACH_VS_WINS_10], 1);
    EXPECT_EQ(s.gold, 150);
    EXPECT_EQ(s.stats[STAT_TOTAL_GOLD], 500);
    EXPECT_EQ(s.diamonds, 3);
    EXPECT_EQ(s.totalDiamonds, 7);
    EXPECT_EQ(client().boxReward.gold, 0);
    EXPECT_EQ(client().boxReward.diamonds, 0);
    EXPECT_EQ(client().boxReward.kind, 0);
    const std::vector<uint8_t> file = dataFile(CCTotalManager::kSaveFile);
    EXPECT_EQ(le32(file, kSaveVsWins), 10);
    EXPECT_EQ(le32(file, kSaveGold), 150);
    EXPECT_EQ(le32(file, kSaveStats + 4 * STAT_TOTAL_GOLD), 500);
    EXPECT_EQ(le32(file, kSaveDiamonds), 3);
    EXPECT_EQ(le32(file, kSaveTotalDiamonds), 7);
    ASSERT_GT(file.size(), kSaveHonors + ACH_VS_WINS_10);
    EXPECT_EQ(file[kSaveHonors + ACH_VS_WINS_10], 1);
    harness().step(24);
    expectTextsInside(screen);
    screenshot("duel_reward_box_open");

    // The box and the line stay until the opening has run; then the waiting text, and the
    // banner of the tenth win.
    EXPECT_NE(screen->getChildByTag(VS::TAG_VS_BOX), nullptr);
    EXPECT_FALSE(showsWaitingText(screen));
    EXPECT_TRUE(all<Add_Scrool_Effect>(screen).empty());
    ASSERT_TRUE(boxReleased(screen));
    EXPECT_EQ(screen->getChildByTag(VS::TAG_VS_BOX_BUTTON), nullptr);
    EXPECT_EQ(screen->getChildByTag(VS::TAG_VS_REWARD_LINE), nullptr);
    EXPECT_TRUE(showsWaitingText(screen));
    EXPECT_EQ(all<Add_Scrool_Effect>(screen).size(), 1u) << "the banner of the tenth win";
    harness().step(30);
    screenshot("duel_tenth_win_banner");
    harness().step(240);
    expectTextsInside(screen);
    screenshot("duel_decided_waiting");

    // Later builds show the waiting text only, and count nothing. (A new challenge of the rival
    // would start the next match: this one is over for this player.)
    screen = rebuild();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBoxSkeleton(), nullptr);
    EXPECT_TRUE(showsWaitingText(screen));
    EXPECT_EQ(s.vsWins, 10);

    // A second open of the same box (a stale view of the match) gets the same answer again, which
    // is paid already: nothing is counted or paid, and the box goes.
    client().curMatch.boxOpened[0] = 0;
    screen = rebuild();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getBoxSkeleton(), nullptr);
    tapAndSettle(kBox);
    EXPECT_EQ(lastRequest().type, REQ_OPEN_BOX);
    EXPECT_FALSE(CCLayer_Dialog::IsShow());
    EXPECT_EQ(s.vsWins, 10);
    EXPECT_EQ(s.gold, 150);
    EXPECT_EQ(le32(dataFile(CCTotalManager::kSaveFile), kSaveVsWins), 10);
    EXPECT_EQ(screen->getBoxSkeleton(), nullptr);
    EXPECT_TRUE(rewardLine(screen).empty());
    EXPECT_TRUE(showsWaitingText(screen));

    // The opponent's own box is still there, and opened again it answers the same.
    EXPECT_EQ(as(rival, REQ_OPEN_BOX, me()).boxReward.gold, GameServer::kLossGold);
    const OnlineReply again = as(rival, REQ_OPEN_BOX, me());
    EXPECT_EQ(again.type, RPL_BOX_OPENED);
    EXPECT_EQ(again.boxReward.gold, GameServer::kLossGold);
    EXPECT_EQ(again.match.boxOpened[1], 1);
}

// The second box opened: nobody is left to wait for, and the screen says how the duel ended.
TEST_F(DecidedDuel, SecondBoxOpenedSaysHowTheDuelEnded) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    struct Case {
        const char* name;
        int32_t s0a, s1a, s1b, s0b;
        unsigned said;
    };
    const Case cases[] = {{"won", 900, 700, 800, 650, 1006}, {"lost", 100, 700, 800, 650, 1005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(decidedMatch(me(), rival, c.s0a, c.s1a, c.s1b, c.s0b).match.result, MR_OPEN);
        VS* screen = challenge(rival);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(as(rival, REQ_OPEN_BOX, me()).type, RPL_BOX_OPENED);
        tapAndSettle(kBox);
        ASSERT_TRUE(boxReleased(screen));
        const std::vector<std::string> texts = labelTexts(screen);
        EXPECT_FALSE(showsWaitingText(screen));
        EXPECT_NE(std::find(texts.begin(), texts.end(), PanelParts::text(c.said)), texts.end());
        harness().step(240);
        expectTextsInside(screen);
        if (c.said == 1006) screenshot("duel_decided_both_open");
        // Built again for the same record, the screen says the same.
        screen = rebuild();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getBoxSkeleton(), nullptr);
        const std::vector<std::string> again = labelTexts(screen);
        EXPECT_NE(std::find(again.begin(), again.end(), PanelParts::text(c.said)), again.end());
    }
}

TEST_F(DecidedDuel, DecidingRunComesBackToTheBox) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    // Round 1 and the rival's half of round 2 played: this player's replay turn decides.
    as(me(), REQ_MATCH_PLAYER, rival);
    uploadRun(me(), rival, 900);
    uploadScore(rival, me(), 100);
    uploadRun(rival, me(), 100);
    ASSERT_NE(challenge(rival), nullptr);
    ASSERT_EQ(client().curMatch.state, MS_SIDE0_REPLAY);
    // The turn's run ends with its score, as the run sends it; its message touched away leads
    // back to the duel screen, now with the box.
    ASSERT_NE(startRun(), nullptr);
    OnlineRequest score = net::makeRequest(REQ_UPLOAD_SCORE, me(), rival);
    score.score = 50;
    client().send(score);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(CCLayer_Dialog::IsShow());
    harness().tap(eng::Vec2(400, 240));
    harness().step(2);
    VS* screen = vs();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(client().curMatch.result, MR_SIDE0_WON);
    EXPECT_EQ(skeletonId(screen->getBoxSkeleton()), 210);
    EXPECT_EQ(profile().appSave.vsWins, 0);
    tapAndSettle(kBox);
    EXPECT_EQ(profile().appSave.vsWins, 1);
}

TEST_F(DecidedDuel, EachSideGetsItsBoxAndTheRewardItNames) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    struct Case {
        const char* name;
        bool meSide0;
        int32_t s0a, s1a, s1b, s0b;
        int box;  // 0 win, 1 loss
        stuOnlineBoxReward_tag reward;
        std::vector<std::string> line;  // after the title
        int32_t wins, losses, gold, diamonds, trial2, trial3;
    };
    auto reward = [](int32_t g, int32_t d, int32_t k) {
        stuOnlineBoxReward_tag r;
        r.gold = g, r.diamonds = d, r.kind = k;
        return r;
    };
    const std::string lead = PanelParts::text(1020), gold = PanelParts::text(1021), dia = PanelParts::text(1022);
    const Case cases[] = {
        {"side 1 wins on result 2: the win box",
         false,
         100,
         300,
         300,
         100,
         0,
         reward(0, 2, 1),
         {lead, " 2", dia, PanelParts::text(1027), PanelParts::text(1023)},
         1,
         0,
         0,
         2,
         1,
         0},
        {"side 1 loses on result 1: the loss box",
         false,
         500,
         100,
         100,
         500,
         1,
         reward(30, 0, 2),
         {lead, " 30", gold, PanelParts::text(1027), PanelParts::text(1024)},
         1,
         1,
         30,
         2,
         1,
         1},
        {"side 0 loses on result 2", true, 100, 300, 300, 100, 1, reward(0, 0, 3), {lead}, 1, 2, 30, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t side0 = c.meSide0 ? me() : rival, side1 = c.meSide0 ? rival : me();
        const OnlineReply decided = decidedMatch(side0, side1, c.s0a, c.s1a, c.s1b, c.s0b);
        ASSERT_NE(decided.match.result, MR_OPEN);
        VS* screen = challenge(rival);
        ASSERT_NE(screen, nullptr);
        const int side = c.meSide0 ? 0 : 1;
        ASSERT_EQ(client().curMatch.mySide, side);
        EXPECT_EQ(skeletonId(screen->getBoxSkeleton()), 210 + c.box);
        EXPECT_TRUE(showsImage(screen->getChildByTag(VS::TAG_VS_BOX_BUTTON), 7102 + 3 * c.box));
        // The server's answer, with the reward of the case.
        OnlineReply answer;
        answer.type = RPL_BOX_OPENED;
        answer.match = client().curMatch;
        answer.match.boxOpened[side] = 1;
        answer.boxReward = c.reward;
        server.game().scriptReply(REQ_OPEN_BOX, net::encodeReply(answer));
        tapAndSettle(kBox);
        std::vector<std::string> line = rewardLine(screen);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(std::vector<std::string>(line.begin() + 1, line.end()), c.line);
        expectTextsInside(screen);
        if (c.box == 1 && c.reward.kind == 2) {
            harness().step(24);
            screenshot("duel_reward_box_open_longest_line");
        }
        const stuAppSave_tag& s = profile().appSave;
        EXPECT_EQ(s.vsWins, c.wins);
        EXPECT_EQ(s.vsLosses, c.losses);
        EXPECT_EQ(s.gold, c.gold);
        EXPECT_EQ(s.diamonds, c.diamonds);
        EXPECT_EQ(s.trialRuns[0], c.trial2);
        EXPECT_EQ(s.trialRuns[1], c.trial3);
        const std::vector<uint8_t> file = dataFile(CCTotalManager::kSaveFile);
        EXPECT_EQ(le32(file, kSaveVsLosses), c.losses);
        EXPECT_EQ(le32(file, kSaveTrialRuns + 4), c.trial3);
        ASSERT_TRUE(boxReleased(screen));
        // The scripted answer left the server's box closed: open it there, so the next case
        // plays a new match.
        EXPECT_EQ(as(me(), REQ_OPEN_BOX, rival).type, RPL_BOX_OPENED);
        as(rival, REQ_OPEN_BOX, me());
    }
}

TEST_F(DecidedDuel, TenthLossShowsItsBanner) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    profile().appSave.vsLosses = 9;
    ASSERT_EQ(decidedMatch(me(), rival, 10, 500, 500, 10).match.result, MR_SIDE1_WON);
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(skeletonId(screen->getBoxSkeleton()), 211);
    EXPECT_TRUE(all<Add_Scrool_Effect>(screen).empty());
    tapAndSettle(kBox);
    EXPECT_EQ(profile().appSave.vsLosses, 10);
    EXPECT_EQ(profile().appSave.honors[ACH_VS_LOSSES_10], 1);
    EXPECT_EQ(profile().appSave.honors[ACH_VS_WINS_10], 0);
    ASSERT_TRUE(boxReleased(screen));
    std::vector<Add_Scrool_Effect*> banners = all<Add_Scrool_Effect>(screen);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->getZOrder(), VS::Z_BANNER_RUN);
    EXPECT_EQ(profile().appSave.gold, GameServer::kLossGold);
}

TEST_F(DecidedDuel, FailedOpenKeepsTheBoxClosedAndPaysNothing) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    ASSERT_EQ(decidedMatch(me(), rival, 900, 1, 1, 900).match.result, MR_SIDE0_WON);
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    server.game().scriptReply(REQ_OPEN_BOX, {}, 500);
    tapAndSettle(kBox);
    ASSERT_TRUE(CCLayer_Dialog::IsShow());
    EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), 0);
    harness().tap(eng::Vec2(400, 240));
    harness().step();
    EXPECT_EQ(profile().appSave.vsWins, 0);
    EXPECT_EQ(profile().appSave.gold, 0);
    ASSERT_NE(screen->getBoxSkeleton(), nullptr);
    // Pressed again, it opens.
    tapAndSettle(kBox);
    EXPECT_EQ(profile().appSave.vsWins, 1);
    EXPECT_EQ(profile().appSave.gold, GameServer::kWinGold);
}

// The server opens the box but its answer is lost on the way: the box is there again (on the same
// screen, or after both programs started again, on the next duel with the rival), opened again it
// pays, and the win and the reward are had exactly once, however often the answer comes.
TEST_F(DecidedDuel, BoxWhoseAnswerWasLostIsPaidOnce) {
    logIn();
    struct Case {
        const char* name;
        bool restart;
    };
    const Case cases[] = {{"on the same screen", false}, {"after a restart of both programs", true}};
    int32_t wins = 0, gold = 0, diamonds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t rival = server.game().addPlayer(c.restart ? "Ruby" : "Rex");
        ASSERT_EQ(decidedMatch(me(), rival, 900, 700, 800, 650).match.result, MR_SIDE0_WON);
        VS* screen = challenge(rival);
        ASSERT_NE(screen, nullptr);

        server.game().setHostile(HostileMode::HttpError);
        tapAndSettle(kBox);
        server.game().setHostile(HostileMode::None);
        EXPECT_EQ(decidedOnServer(rival).boxOpened[0], 1) << "the server opened it";
        ASSERT_TRUE(CCLayer_Dialog::IsShow());
        EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), 0);
        harness().tap(eng::Vec2(400, 240));
        harness().step();
        EXPECT_EQ(profile().appSave.vsWins, wins);
        EXPECT_EQ(profile().appSave.gold, gold);

        if (c.restart) {
            restartBoth();
            if (HasFatalFailure()) return;
            EXPECT_EQ(profile().appSave.gold, gold);
            // The server's box is open, so the rival's card brings the next duel; the earlier
            // box stands on it.
            screen = challenge(rival);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(client().curMatch.result, MR_OPEN);
            EXPECT_NE(screen->getPlayButton(), nullptr);
        }
        ASSERT_NE(screen->getBoxSkeleton(), nullptr);
        tapAndSettle(kBox);
        EXPECT_FALSE(CCLayer_Dialog::IsShow());
        wins += 1, gold += GameServer::kWinGold, diamonds += GameServer::kWinDiamonds;
        EXPECT_EQ(profile().appSave.vsWins, wins);
        EXPECT_EQ(profile().appSave.gold, gold);
        EXPECT_EQ(profile().appSave.diamonds, diamonds);
        EXPECT_EQ(le32(dataFile(CCTotalManager::kSaveFile), kSaveVsWins), wins);
        EXPECT_EQ(le32(dataFile(CCTotalManager::kSaveFile), kSaveGold), gold);
        ASSERT_TRUE(boxReleased(screen));
        if (c.restart) {
            // The screen still stands for the duel it shows.
            EXPECT_EQ(client().curMatch.result, MR_OPEN);
            EXPECT_FALSE(showsWaitingText(screen));
        }

        // The same answer again pays nothing.
        client().send(net::makeRequest(REQ_OPEN_BOX, me(), rival));
        ASSERT_TRUE(settle());
        harness().step();
        EXPECT_EQ(profile().appSave.vsWins, wins);
        EXPECT_EQ(profile().appSave.gold, gold);
        EXPECT_EQ(screen->getBoxSkeleton(), nullptr);

        // Nor does a later start, nor a later duel screen: no box stands again.
        if (c.restart) {
            restartBoth();
            if (HasFatalFailure()) return;
            screen = challenge(rival);
        } else {
            screen = rebuild();
        }
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getBoxSkeleton(), nullptr);
        EXPECT_EQ(profile().appSave.vsWins, wins);
        EXPECT_EQ(profile().appSave.gold, gold);
    }
}

// The record of paid duels, from the data directory: a broken one reads as empty, and a paid
// duel's key survives a write and a read.
// A box the server opened for this player before the game kept its record of paid duels (an
// earlier version of the game paid it then), or whose record was lost, is not paid again.
TEST_F(DecidedDuel, BoxOpenedBeforeThePaidRecordIsNotPaidAgain) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    ASSERT_EQ(decidedMatch(me(), rival, 900, 700, 800, 650).match.result, MR_SIDE0_WON);
    const OnlineReply opened = as(me(), REQ_OPEN_BOX, rival);
    ASSERT_EQ(opened.type, RPL_BOX_OPENED);
    ASSERT_EQ(PaidDuelsFile::load().size(), 0u);
    const int32_t gold = profile().appSave.gold, wins = profile().appSave.vsWins;
    client().curMatch = opened.match;
    VS* screen = rebuild();
    ASSERT_NE(screen, nullptr);
    harness().step(60);
    EXPECT_EQ(screen->getBoxSkeleton(), nullptr);
    harness().tap(kBox);
    EXPECT_TRUE(settle());
    EXPECT_EQ(profile().appSave.gold, gold);
    EXPECT_EQ(profile().appSave.vsWins, wins);
}

TEST_F(DecidedDuel, PaidRecordIsReadBackFromTheDataDirectory) {
    stuOnlineMatchInfo_tag m;
    m.oppId = 1002, m.mySide = 1, m.deadline = 86400, m.result = MR_SIDE1_WON;
    m.side0Score1 = 5, m.side1Score1 = 6, m.side1Score2 = 7, m.side0Score2 = 8;
    PaidDuels paid;
    paid.add(PaidDuels::keyOf(1001, m));
    ASSERT_TRUE(PaidDuelsFile::save(paid));
    EXPECT_TRUE(PaidDuelsFile::load().contains(PaidDuels::keyOf(1001, m)));
    std::vector<uint8_t> broken = dataFile(PaidDuelsFile::kFile);
    ASSERT_FALSE(broken.empty());
    broken.pop_back();
    ASSERT_TRUE(DataFiles::writeFileAtomic(DataFiles::writablePath() + PaidDuelsFile::kFile, broken));
    EXPECT_EQ(PaidDuelsFile::load().size(), 0u);
}

}  // namespace
}  // namespace dueltest
