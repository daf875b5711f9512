// The duel list against the game server: the player's duels newest first, each card's status and
// detail with its seconds counted down on every frame, the pause after a touch, a card held while
// the cards are renewed, a late list reply, the quick-match button and the way back.
#include <algorithm>
#include <string>

#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "net/CUserData.h"
#include "online/CGameState_Quick_Match.h"
#include "roles/CGameState_Role_Choose.h"
#include "tests/fixtures/DrawnDigits.h"
#include "tests/screen/online/matchlists/MatchListsScreen.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/PanelParts.h"
#include "tools/kwed-server/ServerLimits.h"

namespace matchliststest {
namespace {

using List = CGameState_Quick_Match;

class QuickMatchList : public MatchListsScreen {
protected:
    // The player's duels in every kind of state, oldest first; long names among them.
    void seedDuels() {
        // A duel whose turn ran out: its deadline passes before the others are made, and the
        // server decides it at the player's next request as the rival's forfeit.
        timeUp = rival("Tortoise", 3, ROLE_PIG);
        serve(REQ_MATCH_PLAYER, timeUp, me);
        advance(GameServer::kTurnSeconds + 60);
        // Side 1, the rival has run: the player's turn.
        myTurn = rival("Bartholomew Quicksilver-Runner", 12, ROLE_MONK);
        serve(REQ_MATCH_PLAYER, myTurn, me);
        uploadRun(myTurn, me, 640);
        // Side 0, just challenged: the player's turn again, with the player's own name on the card.
        challenged = rival("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 25, ROLE_BONE_DEMON);
        serve(REQ_MATCH_PLAYER, me, challenged);
        // Decided for the player, box still closed.
        won = rival("Dora", 7, ROLE_MONKEY);
        serve(REQ_MATCH_PLAYER, won, me);
        uploadRun(won, me, 300);
        uploadScore(me, won, 500);
        uploadRun(me, won, 400);
        uploadScore(won, me, 100);
        // Decided against the player, box opened.
        lost = rival("Evander", 18, ROLE_PIG);
        serve(REQ_MATCH_PLAYER, me, lost);
        uploadRun(me, lost, 10);
        uploadScore(lost, me, 900);
        uploadRun(lost, me, 900);
        uploadScore(me, lost, 10);
        serve(REQ_OPEN_BOX, me, lost);
        // Side 1, just challenged: the rival's turn.
        theirTurn = rival("Fen", 2, ROLE_MONKEY);
        serve(REQ_MATCH_PLAYER, theirTurn, me);
    }

    // The list as the online lobby opens it: a match-list reply while the lobby shows.
    List* openList() {
        if (!showState(GS_ROLE_CHOOSE_ONLINE)) return nullptr;
        client().send(net::makeRequest(REQ_MATCH_LIST, me));
        List* list = stepUntilShown<List>();
        EXPECT_NE(list, nullptr);
        return list;
    }

    // The card of a row in view, or null.
    static eng::TableViewCell* card(List* list, unsigned row) { return list->getTable()->cellAtIndex(row); }
    static eng::MenuItem* cardButton(List* list, unsigned row) {
        eng::TableViewCell* c = card(list, row);
        std::vector<eng::MenuItem*> items = c ? all<eng::MenuItem>(c) : std::vector<eng::MenuItem*>();
        return items.size() == 1 ? items[0] : nullptr;
    }
    // What the card's seconds show; empty for no number.
    static std::string countdown(List* list, unsigned row) {
        eng::TableViewCell* c = card(list, row);
        std::vector<CDrawNumber*> numbers = c ? all<CDrawNumber>(c) : std::vector<CDrawNumber*>();
        return numbers.empty() ? std::string() : fixtures::digitsShown(numbers[0], IMG_DIGITS_COUNT);
    }
    // The texts on the card's normal face.
    static std::vector<std::string> faceTexts(List* list, unsigned row) {
        eng::MenuItem* button = cardButton(list, row);
        auto* sprite = dynamic_cast<eng::MenuItemSprite*>(button);
        return sprite ? labelTexts(sprite->getNormalImage()) : std::vector<std::string>();
    }
    static bool has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    // The seconds a deadline has left on the client's clock, counted as the card counts them.
    int32_t secondsTo(int32_t deadline) const {
        return static_cast<int32_t>(deadline - client().serverTime + client().localTimeAtReply - localNow());
    }
    // Scrolls the cards so that row is the first one in view.
    void scrollTo(List* list, unsigned row) {
        list->getTable()->setContentOffset(eng::Vec2(-List::kCellWidth * static_cast<float>(row), 0));
        harness().step();
    }

    int32_t timeUp = 0, myTurn = 0, challenged = 0, won = 0, lost = 0, theirTurn = 0;
};

TEST_F(QuickMatchList, CardsRunNewestFirstWithTheirStatusAndCountdown) {
    ASSERT_TRUE(exchange([] {
        OnlineRequest r = net::makeRequest(REQ_SET_NAME, 0);
        r.text = "Marathon Monkey of the Far West";
        return r;
    }()));
    seedDuels();
    List* list = openList();
    ASSERT_NE(list, nullptr);
    const auto& shown = list->shownMatches();
    ASSERT_EQ(shown.size(), 6u);
    ASSERT_EQ(list->getTable()->numberOfCells(), 6u);

    struct Expect {
        int32_t opponent;
        std::string name;  // the name line: side 0's name
        unsigned status, detail, detail2;
        bool counts;
    };
    const std::string mine = "Marathon Monkey of the Far West";
    // Newest first: row 0 shows the last record of the reply.
    const Expect rows[] = {
        {theirTurn, "Fen", 1004, 1007, 0, true},
        {lost, mine, 1005, 1009, 0, false},
        {won, "Dora", 1006, 1008, 0, false},
        {challenged, mine, 1003, 1007, 0, true},
        {myTurn, "Bartholomew Quicksilver-Runner", 1003, 1007, 0, true},
        {timeUp, "Tortoise", 1006, 1008, 0, false},
    };
    for (unsigned row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const Expect& e = rows[row];
        if (!card(list, row)) scrollTo(list, row);
        ASSERT_NE(card(list, row), nullptr);
        eng::MenuItem* button = cardButton(list, row);
        ASSERT_NE(button, nullptr);
        const int record = button->getTag();
        EXPECT_EQ(record, 5 - static_cast<int>(row));
        EXPECT_EQ(shown[size_t(record)].oppId, e.opponent);
        const std::vector<std::string> texts = faceTexts(list, row);
        EXPECT_TRUE(has(texts, e.name));
        EXPECT_TRUE(has(texts, PanelParts::text(1000)));
        EXPECT_TRUE(has(texts, PanelParts::text(e.counts || e.detail == 1010 ? 1001 : 1002)));
        EXPECT_TRUE(has(texts, PanelParts::text(e.status)));
        EXPECT_TRUE(has(texts, PanelParts::text(e.detail)));
        if (e.detail2) {
            EXPECT_TRUE(has(texts, PanelParts::text(e.detail2)));
        }
        const std::string seconds = countdown(list, row);
        if (e.counts) {
            EXPECT_EQ(seconds, std::to_string(secondsTo(shown[size_t(record)].deadline)));
            EXPECT_GT(std::stoi(seconds), GameServer::kTurnSeconds - 5);
        } else {
            EXPECT_EQ(seconds, "");
        }
        // the opponent's figure, facing left
        std::vector<CCSpineNode*> figures = all<CCSpineNode>(card(list, row));
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_LT(figures[0]->getScaleX(), 0);
    }

    // The seconds run on the local clock, every frame.
    scrollTo(list, 0);
    harness().step(List::kPauseFrames + 1);  // the scroll paused the refresh
    const int before = std::stoi(countdown(list, 0));
    advance(7);
    harness().step();
    EXPECT_EQ(std::stoi(countdown(list, 0)), before - 7);
    screenshot("quickmatch_list");
    scrollTo(list, 3);
    harness().step(List::kPauseFrames + 1);
    screenshot("quickmatch_list_end");
}

TEST_F(QuickMatchList, ATouchHoldsTheCountdownForNineFrames) {
    seedDuels();
    List* list = openList();
    ASSERT_NE(list, nullptr);
    harness().step(List::kPauseFrames + 1);
    const std::string before = countdown(list, 0);
    ASSERT_FALSE(before.empty());

    harness().tap(eng::Vec2(720, 440));  // the background
    EXPECT_TRUE(list->isRefreshPaused());
    advance(3);
    harness().step(List::kPauseFrames);
    EXPECT_EQ(countdown(list, 0), before);
    EXPECT_FALSE(list->isRefreshPaused());
    harness().step();
    EXPECT_EQ(std::stoi(countdown(list, 0)), std::stoi(before) - 3);
}

// The cards are built anew on every frame; a card held down keeps its button until it is let go,
// so the press opens that duel.
TEST_F(QuickMatchList, ACardHeldWhileTheCardsAreRenewedStillOpensItsDuel) {
    seedDuels();
    List* list = openList();
    ASSERT_NE(list, nullptr);
    harness().step(List::kPauseFrames + 1);
    eng::MenuItem* button = cardButton(list, 1);
    ASSERT_NE(button, nullptr);
    const int32_t opponent = list->shownMatches()[size_t(button->getTag())].oppId;
    const eng::Vec2 at =
        button->convertToWorldSpace(eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    const std::string before = countdown(list, 0);

    harness().press(at);
    for (int f = 0; f < 40; ++f) {
        advance(1);
        harness().step();
    }
    EXPECT_EQ(list->fingersDown(), 1);
    EXPECT_EQ(countdown(list, 0), before);  // held: nothing renewed under the finger
    harness().release(at);
    EXPECT_EQ(client().requestsInFlight(), 1);
    ASSERT_TRUE(settle());
    const OnlineRequest sent = lastReceived();
    EXPECT_EQ(sent.type, REQ_MATCH_PLAYER);
    EXPECT_EQ(sent.playerId, me);
    EXPECT_EQ(sent.targetId, opponent);
    EXPECT_EQ(client().curMatch.oppId, opponent);
    harness().step();
    EXPECT_TRUE(duelShown());
}

// A match-list reply that comes while the list shows replaces the client's records; the cards keep
// showing, and challenging, the records the list was opened with.
TEST_F(QuickMatchList, ALateReplyThatShortensTheListChangesNoCard) {
    seedDuels();
    List* list = openList();
    ASSERT_NE(list, nullptr);
    const std::vector<stuOnlineMatchInfo_tag> opened = list->shownMatches();
    OnlineReply late;
    late.type = RPL_MATCH_LIST;
    late.serverTime = client().serverTime;
    late.matches.resize(1);
    late.matches[0].oppId = 4242;
    deliverLate(REQ_MATCH_LIST, late);
    ASSERT_EQ(client().matchCount, 1);

    harness().step(List::kPauseFrames + 2);  // renewed from the list's own records
    scrollTo(list, 3);
    harness().step(List::kPauseFrames + 2);
    EXPECT_EQ(list->getTable()->numberOfCells(), 6u);
    eng::MenuItem* last = cardButton(list, 5);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getTag(), 0);
    EXPECT_TRUE(has(faceTexts(list, 5), "Tortoise"));
    tapCentre(last);
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastReceived().targetId, opened[0].oppId);
    harness().step();
    EXPECT_TRUE(duelShown());
}

TEST_F(QuickMatchList, AnEmptyListStillOffersAQuickMatchThatOpensTheDuel) {
    const int32_t someone = rival("Gale", 4, ROLE_MONK);
    List* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTable()->numberOfCells(), 0u);
    EXPECT_EQ(list->getTable()->usedCellCount(), 0u);
    const std::vector<std::string> texts = labelTexts(list);
    EXPECT_TRUE(has(texts, PanelParts::text(1019)));
    screenshot("quickmatch_empty");
    tapCentre(list->getQuickMatchButton());
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastReceived().type, REQ_QUICK_MATCH);
    EXPECT_EQ(client().curMatch.oppId, someone);
    EXPECT_EQ(client().curMatch.mySide, 0);
    harness().step();
    EXPECT_TRUE(duelShown());
}

TEST_F(QuickMatchList, AQuickMatchWithNobodyToMeetLeavesThePlayerOnTheList) {
    List* list = openList();
    ASSERT_NE(list, nullptr);
    tapCentre(list->getQuickMatchButton());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(client().take(DoneFlag::QuickMatch));  // the server's notice: nobody else plays
    harness().step(3);
    EXPECT_EQ(screen<List>(), list);
}

TEST_F(QuickMatchList, BackAndTheBackKeyReturnToTheOnlineLobby) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        List* list = openList();
        ASSERT_NE(list, nullptr);
        if (key) harness().keyBack();
        else
            tapCentre(list->getBackButton());
        harness().step();
        EXPECT_TRUE(eng::Director::shared().isInTransition());
        ASSERT_NE(stepUntilShown<CGameState_Role_Choose>(), nullptr);
        EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
    }
}

// Twelve thousand strangers challenge the player; the server keeps a bounded list, and the
// player's program opens it and shows its cards.
TEST_F(QuickMatchList, AListFloodedWithChallengesStillOpens) {
    for (int i = 0; i < 12000; ++i) {
        const int32_t stranger = serve(REQ_LOGIN, 0).playerId;
        ASSERT_NE(stranger, 0);
        serve(REQ_MATCH_PLAYER, stranger, me);
    }
    List* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(client().matchCount, static_cast<int32_t>(server_limits::kMatchesPerPlayer));
    EXPECT_EQ(list->shownMatches().size(), server_limits::kMatchesPerPlayer);
    EXPECT_EQ(list->getTable()->numberOfCells(), server_limits::kMatchesPerPlayer);
    harness().step(List::kPauseFrames + 1);
    eng::MenuItem* newest = cardButton(list, 0);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(list->shownMatches()[size_t(newest->getTag())].oppId, list->shownMatches().back().oppId);
    screenshot("quickmatch_flooded");
}

}  // namespace
}  // namespace matchliststest
