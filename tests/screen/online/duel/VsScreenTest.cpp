// The duel screen of an open match, against the server in process: what it shows for each turn,
// and where its buttons lead.
#include <chrono>
#include <thread>

#include "core/logic/ImageIds.h"
#include "core/logic/OutfitTable.h"
#include "tests/screen/online/duel/VsScreen.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"

namespace dueltest {
namespace {

// What the countdown line shows: its texts and its number.
struct CountdownView {
    std::vector<std::string> texts;
    std::string seconds;
};
CountdownView countdown(CGameState_VS* screen) {
    CountdownView v;
    eng::Node* line = screen ? screen->getChildByTag(CGameState_VS::TAG_VS_COUNTDOWN) : nullptr;
    if (!line) return v;
    v.texts = labelTexts(line);
    for (CDrawNumber* n : all<CDrawNumber>(line)) v.seconds = fixtures::digitsShown(n, IMG_DIGITS_COUNT);
    return v;
}

// The scores drawn on the board, by their place: "x,y=digits".
std::vector<std::string> boardScores(CGameState_VS* screen) {
    std::vector<std::string> out;
    for (eng::Node* child : screen->getChildren())
        if (auto* n = dynamic_cast<CDrawNumber*>(child))
            out.push_back(std::to_string(int(n->getPosition().x)) + "," + std::to_string(int(n->getPosition().y)) +
                          "=" + fixtures::digitsShown(n, IMG_DIGITS_SMALL));
    return out;
}

TEST_F(VsScreen, FreshTurnShowsBothDressedRolesAndStartsADuelRun) {
    logIn();
    // A stopped local clock: the countdown shows the whole turn however slowly the reply comes.
    client().setClock([] { return int64_t(5000); });
    const int32_t rival = server.game().addPlayer("Rival", 12, 2);
    stuAppSave_tag& s = profile().appSave;
    s.level = 7;
    s.roleClothes[0].weaponEquipped[0] = 0;
    s.roleClothes[0].weaponEquipped[2] = 1;  // the third staff ...
    s.roleClothes[0].weaponEquipped[4] = 1;  // ... comes before the fifth
    s.roleClothes[0].headWorn[1] = 1;
    s.roleClothes[0].headWorn[3] = 1;
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(client().curMatch.mySide, 0);
    EXPECT_EQ(client().curMatch.state, MS_SIDE0_NEW);

    // The first equipped weapon and worn headgear of the role; the opponent's role faces the
    // other way.
    EXPECT_EQ(screen->getMyWeaponId(), WPN_MOBANG);
    EXPECT_EQ(screen->getMyHeadGearId(), HEAD_NANGUATOU);
    ASSERT_NE(screen->getMySkeleton(), nullptr);
    ASSERT_NE(screen->getOppSkeleton(), nullptr);
    EXPECT_EQ(skeletonId(screen->getMySkeleton()), 0);
    EXPECT_EQ(skeletonId(screen->getOppSkeleton()), 2);
    EXPECT_EQ(screen->getMySkeleton()->getScaleX(), 1);
    EXPECT_EQ(screen->getOppSkeleton()->getScaleX(), -1);
    // The plates, the turn in the player's column of round 1, no score yet, the turn's time.
    const std::vector<std::string> texts = labelTexts(screen);
    EXPECT_NE(std::find(texts.begin(), texts.end(), server.game().player(me()).name), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Rival"), texts.end());
    ASSERT_NE(labelAt(screen, eng::Vec2(300, 248)), nullptr);
    EXPECT_EQ(labelAt(screen, eng::Vec2(300, 248))->getString(), text(1003));
    EXPECT_TRUE(boardScores(screen).empty());
    EXPECT_EQ(countdown(screen).texts, std::vector<std::string>{text(1007)});
    EXPECT_EQ(countdown(screen).seconds, std::to_string(GameServer::kTurnSeconds));
    EXPECT_NE(screen->getChildByTag(VS::TAG_VS_ADD_FRIEND), nullptr);
    ASSERT_NE(screen->getPlayButton(), nullptr);
    EXPECT_TRUE(showsImage(screen->getPlayButton(), 7441));  // the online go label
    harness().step(30);
    expectTextsInside(screen);
    screenshot("duel_fresh_turn");

    // Play: the fresh turn is started on the server, then the run is a duel run without an
    // opponent beside the runner.
    profile().vsRevives = 3;
    tapAndSettle(kPlayButton);
    EXPECT_EQ(lastRequest().type, REQ_START_MATCH);
    EXPECT_EQ(lastRequest().targetId, rival);
    harness().step();
    EXPECT_EQ(runningState(), GS_RUN);
    ASSERT_NE(run(), nullptr);
    EXPECT_EQ(run()->opponent, nullptr);
    EXPECT_EQ(profile().vsRevives, 0);
    EXPECT_EQ(profile().gameMode, MODE_ONLINE);
}

TEST_F(VsScreen, TurnLabelAndPlayButtonForEverySideAndState) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival", 3, 1);
    ASSERT_NE(challenge(rival), nullptr);
    struct Case {
        uint8_t side;
        int32_t state;
        eng::Vec2 label;  // where the turn label stands
        unsigned text;
        int32_t request;  // the play button's, 0 for none
    };
    const Case cases[] = {
        {0, MS_SIDE0_NEW, {300, 248}, 1003, REQ_START_MATCH},
        {0, MS_SIDE1_REPLAY, {500, 248}, 1004, 0},
        {0, MS_SIDE1_NEW, {500, 198}, 1004, 0},
        {0, MS_SIDE0_REPLAY, {300, 198}, 1003, REQ_DOWNLOAD_RUN},
        {1, MS_SIDE0_NEW, {500, 248}, 1004, 0},
        {1, MS_SIDE1_REPLAY, {300, 248}, 1003, REQ_DOWNLOAD_RUN},
        {1, MS_SIDE1_NEW, {300, 198}, 1003, REQ_START_MATCH},
        {1, MS_SIDE0_REPLAY, {500, 198}, 1004, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " state " << c.state);
        client().curMatch.mySide = c.side;
        client().curMatch.state = c.state;
        VS* screen = rebuild();
        ASSERT_NE(screen, nullptr);
        eng::Label* label = labelAt(screen, c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text(c.text));
        EXPECT_EQ(label->getColor(), eng::Color3B(190, 30, 26));
        EXPECT_EQ(screen->getPlayButton() != nullptr, c.request != 0);
        EXPECT_EQ(screen->getBoxSkeleton(), nullptr);
        if (!c.request) continue;
        // The server answers by its own match (a fresh turn of side 0): it starts the run or
        // refuses with the notice.
        const size_t before = server.game().received().size();
        tapAndSettle(kPlayButton);
        ASSERT_EQ(server.game().received().size(), before + 1);
        EXPECT_EQ(lastRequest().type, c.request);
        EXPECT_EQ(lastRequest().targetId, rival);
        if (CCLayer_Dialog::IsShow()) {
            harness().tap(eng::Vec2(400, 240));
            harness().step();
        }
    }
}

TEST_F(VsScreen, BoardShowsEachSidesScoresFromThePlayersSide) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    ASSERT_NE(challenge(rival), nullptr);
    stuOnlineMatchInfo_tag& m = client().curMatch;
    m.state = MS_SIDE0_REPLAY;
    m.side0Score1 = 900, m.side1Score1 = 0, m.side1Score2 = 120, m.side0Score2 = 0;
    struct Case {
        uint8_t side;
        std::vector<std::string> scores;
    };
    const Case cases[] = {
        // Zeros are not drawn; a side with 0 and 120 shows 120 in round 2 and in the total.
        {0, {"290,248=900", "510,198=120", "290,148=900", "510,148=120"}},
        {1, {"510,248=900", "290,198=120", "290,148=120", "510,148=900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side));
        m.mySide = c.side;
        VS* screen = rebuild();
        ASSERT_NE(screen, nullptr);
        std::vector<std::string> got = boardScores(screen);
        std::vector<std::string> want = c.scores;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(VsScreen, CountdownRunsOnTheTimeOfTheReplyAndEndsInTheTimeUpLine) {
    int64_t local = 5000;  // the player's clock, far from the server's
    client().setClock([&local] { return local; });
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    const int32_t full = GameServer::kTurnSeconds;
    EXPECT_EQ(countdown(screen).seconds, std::to_string(full));
    local += 61;
    harness().step();
    EXPECT_EQ(screen->getSecondsLeft(), full - 61);
    EXPECT_EQ(countdown(screen).seconds, std::to_string(full - 61));
    // A reply without the server's clock (the friend list) leaves the countdown where it is.
    tapAndSettle(kAddFriend);
    EXPECT_EQ(screen->getSecondsLeft(), full - 61);
    // Run out: only the time-up line; the turn can still be played.
    local += full;
    harness().step();
    EXPECT_LE(screen->getSecondsLeft(), 0);
    EXPECT_EQ(countdown(screen).texts, std::vector<std::string>{text(1001)});
    EXPECT_EQ(countdown(screen).seconds, "");
    EXPECT_NE(screen->getPlayButton(), nullptr);
}

TEST_F(VsScreen, AddFriendGoesOnceTheOpponentIsAFriend) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getChildByTag(VS::TAG_VS_ADD_FRIEND), nullptr);
    tapAndSettle(kAddFriend);
    EXPECT_EQ(lastRequest().type, REQ_ADD_FRIEND);
    EXPECT_EQ(lastRequest().targetId, rival);
    ASSERT_EQ(client().friendCount, 1);
    EXPECT_EQ(client().friends[0].playerId, rival);
    EXPECT_EQ(screen->getChildByTag(VS::TAG_VS_ADD_FRIEND), nullptr);
    EXPECT_EQ(server.game().player(me()).friends, std::vector<int32_t>{rival});
    // A later build has none either.
    screen = rebuild();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getChildByTag(VS::TAG_VS_ADD_FRIEND), nullptr);
}

TEST_F(VsScreen, BackButtonAndBackKeyAskForTheListOfDuels) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        ASSERT_NE(challenge(rival), nullptr);
        if (key) harness().keyBack();
        else
            harness().tap(kBackButton);
        harness().step();
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRequest().type, REQ_MATCH_LIST);
        harness().step();
        ASSERT_NE(runningScene(), nullptr);
        EXPECT_EQ(runningScene()->getTag(), kQuickMatchStandIn);
        EXPECT_EQ(client().matchCount, 1);
    }
}

// With the server gone, back cannot have the list of duels: after the message the player is in
// the lobby all the same, a few seconds after the press at most; a second back leaves at once.
TEST_F(VsScreen, BackWithTheServerDownLeavesForTheLobby) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    struct Case {
        const char* name;
        bool key;
        bool pressAgain;  // back once more over the message, instead of touching it away
    };
    const Case cases[] = {{"back button", false, false}, {"back key", true, false}, {"back key twice", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(challenge(rival), nullptr);
        server.stop();
        const auto pressBack = [&] {
            if (c.key) harness().keyBack();
            else
                harness().tap(kBackButton);
            harness().step();
        };
        pressBack();
        ASSERT_TRUE(settle(3));
        harness().step();
        ASSERT_TRUE(CCLayer_Dialog::IsShow());
        EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), 0);
        EXPECT_NE(vs(), nullptr) << "the message is read on the duel screen";
        if (c.pressAgain) {
            pressBack();
        } else {
            harness().tap(eng::Vec2(400, 240));
            harness().step();
        }
        harness().step(2);
        EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
        EXPECT_EQ(client().requestsInFlight(), 0);
        // The server back for the next case.
        ASSERT_TRUE(server.start());
        client().setServerAddress(server.host(), server.port());
    }
}

TEST_F(VsScreen, BackLeadsToTheLobbyWhenTheListCannotBeShown) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    ScreenRegistry::registerScreen(LinkedScreen::QuickMatch, nullptr);
    ASSERT_NE(challenge(rival), nullptr);
    tapAndSettle(kBackButton);
    harness().step();
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
}

TEST_F(VsScreen, BackKeyWaitsWhileTheScreensRequestIsOut) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    server.game().setHostile(HostileMode::Silence);
    harness().tap(kAddFriend);
    harness().step();
    ASSERT_TRUE(CCLayer_Wait::IsShow());
    // The request goes out on the client's worker: count only once the server holds it, so the
    // count below is what the back key alone could add.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (lastRequest().type != REQ_ADD_FRIEND && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(lastRequest().type, REQ_ADD_FRIEND);
    const size_t before = server.game().received().size();
    harness().keyBack();
    harness().step();
    EXPECT_EQ(client().requestsInFlight(), 1);
    EXPECT_EQ(server.game().received().size(), before);
    EXPECT_EQ(vs(), screen);
    server.stop();  // the silent answer ends as a failure
    ASSERT_TRUE(settle(20));
    if (CCLayer_Dialog::IsShow()) {
        harness().tap(eng::Vec2(400, 240));
        harness().step();
    }
}

TEST_F(VsScreen, PendingTutorialRunsInsteadAndIsSpent) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    profile().appSave.tutorialPending = 1;
    ASSERT_NE(challenge(rival), nullptr);
    tapAndSettle(kPlayButton);
    harness().step();
    EXPECT_EQ(runningState(), GS_TEACH);
    EXPECT_EQ(profile().appSave.tutorialPending, 0);
    EXPECT_EQ(dataFile(CCTotalManager::kSaveFile).at(80), 0);
}

TEST_F(VsScreen, FromTheMainMenuTheTurnIsStillADuelRun) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    showState(GS_MAIN_MENU);
    EXPECT_EQ(profile().gameMode, MODE_MENU);
    // A challenge answered after the player went back to the main menu opens the duel there.
    client().send(net::makeRequest(REQ_MATCH_PLAYER, me(), rival));
    ASSERT_TRUE(settle());
    harness().step();
    VS* screen = vs();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getPlayButton(), nullptr);
    EXPECT_TRUE(showsImage(screen->getPlayButton(), 5216));  // the single-play label, in menu mode
    tapAndSettle(kPlayButton);
    harness().step();
    EXPECT_EQ(runningState(), GS_RUN);
    EXPECT_EQ(profile().gameMode, MODE_ONLINE);
}

TEST_F(VsScreen, RoleThatCannotBePlayedFallsBackWhenTheScreenIsBuilt) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    struct Case {
        int32_t trials;
        int32_t role;
    };
    for (const Case c : {Case{0, 0}, Case{1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.trials << " trial runs");
        showState(GS_ROLE_CHOOSE_ONLINE);  // the lobby has its own fallback: the role is set after it
        stuAppSave_tag& s = profile().appSave;
        s.currentRole = 3;
        s.roleOwned[3] = 0;
        s.trialRuns[1] = c.trials;
        s.weaponId = WPN_SAN;
        VS* screen = challenge(rival);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(s.currentRole, c.role);
        EXPECT_EQ(skeletonId(screen->getMySkeleton()), c.role);
        if (c.trials == 0) {
            EXPECT_EQ(s.weaponId, 0);
            EXPECT_EQ(le32(dataFile(CCTotalManager::kSaveFile), 84), 0) << "saved when reset";
        }
    }
}

TEST_F(VsScreen, OpponentOfAnUnknownRoleRunsAsRoleZero) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival");
    ASSERT_NE(challenge(rival), nullptr);
    for (int32_t role : {7, -1, 210}) {
        client().curMatch.oppRole = role;
        client().curMatch.oppHeadGearId = -5;
        client().curMatch.oppWeaponId = 999;
        VS* screen = rebuild();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(skeletonId(screen->getOppSkeleton()), 0) << role;
    }
}

}  // namespace
}  // namespace dueltest
