// The rank lists against the game server: opened from the hub's rank-list tab, each tab's list
// with its first row at the top, a challenge that opens the duel, a late rank-list reply, and the
// way back to a new hub.
#include <algorithm>
#include <string>

#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "menus/CGameState_UpGradeItems.h"
#include "online/CGameState_GameList.h"
#include "online/logic/RankListLayout.h"
#include "tests/screen/online/matchlists/MatchListsScreen.h"
#include "toolkit/PanelParts.h"

namespace matchliststest {
namespace {

using Lists = CGameState_GameList;

const eng::Vec2 kHubRankTab(600, 70);  // the hub's rank-list tab, in online play

class RankLists : public MatchListsScreen {
protected:
    // Rivals with best and total scores (each ran against the player), three of them friends;
    // the player has run too.
    void seedScores() {
        const struct {
            const char* name;
            int32_t role;
            int32_t runs[2];
            bool isFriend;
        } rivals[] = {
            {"Ann", ROLE_MONKEY, {1200, 0}, true},
            {"Bartholomew Quicksilver-Runner", ROLE_MONK, {2400, 0}, false},
            {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", ROLE_PIG, {980, 0}, true},
            {"Cid", ROLE_BONE_DEMON, {4100, 0}, false},
            {"Dora", ROLE_MONKEY, {1500, 0}, false},
            {"Evander", ROLE_PIG, {310, 0}, true},
            {"Fen", ROLE_MONK, {2222, 0}, false},
        };
        for (const auto& r : rivals) {
            const int32_t id = rival(r.name, 10, r.role);
            ids.push_back(id);
            serve(REQ_MATCH_PLAYER, id, me);
            uploadRun(id, me, r.runs[0]);
            uploadScore(me, id, 700);
            if (r.isFriend) serve(REQ_ADD_FRIEND, me, id);
        }
    }

    // The lists as the hub opens them: its rank-list tab, the reply, the fade.
    Lists* openLists() {
        eng::Scene* hub = ScreenRegistry::makeScene(LinkedScreen::UpgradeItems);
        if (!hub) return nullptr;
        harness().show(hub);
        CGameState_UpGradeItems* page = screen<CGameState_UpGradeItems>();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        harness().tap(kHubRankTab);
        Lists* lists = stepUntilShown<Lists>();
        EXPECT_NE(lists, nullptr);
        return lists;
    }

    // Where the top of row i's frame stands on screen.
    static float rowTop(Lists* lists, size_t i) {
        eng::MenuItem* button = lists->getChallenge(i);
        return button->convertToWorldSpace(eng::Vec2(0, button->getContentSize().height / 2)).y +
               RankListLayout::kRowHeight / 2;
    }

    static std::vector<std::string> rowTexts(Lists* lists) { return labelTexts(lists->getListView()); }

    std::vector<int32_t> ids;
};

TEST_F(RankLists, EachTabShowsItsListFromTheTop) {
    seedScores();
    Lists* lists = openLists();
    ASSERT_NE(lists, nullptr);
    const CUserData& c = client();
    ASSERT_EQ(c.topRankCount, 8);
    ASSERT_EQ(c.friendRankCount, 4);  // the player and three friends

    struct Tab {
        int tag;
        const std::vector<stuOnlineRankItem_tag>* rows;
        const char* shot;
    };
    const Tab tabs[] = {{RANK_TOP, &c.topRanks, "ranklist_top"},
                        {RANK_FRIENDS, &c.friendRanks, "ranklist_friends"},
                        {RANK_TOTAL, &c.totalRanks, "ranklist_total"}};
    bool first = true;
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tag);
        if (!first) {
            // Scrolled down first: the new list starts at its top all the same.
            harness().swipe(eng::Vec2(300, 200), eng::Vec2(300, 330), 8);
            harness().step(30);
            tapCentre(lists->getTab(t.tag));
            harness().step();
        }
        first = false;
        ASSERT_EQ(screen<Lists>(), lists);
        EXPECT_EQ(lists->shownList(), t.tag);
        ASSERT_EQ(lists->shownRows().size(), t.rows->size());
        EXPECT_FLOAT_EQ(lists->getListView()->getContentOffset().y, RankListLayout::firstRowOffset(t.rows->size()));
        EXPECT_FLOAT_EQ(rowTop(lists, 0), Lists::kListBottom + RankListLayout::kViewHeight);
        // In the order received: place, name and score of every row; each button challenges its row.
        const std::vector<std::string> texts = rowTexts(lists);
        ASSERT_EQ(texts.size(), 3 * t.rows->size());
        for (size_t i = 0; i < t.rows->size(); ++i) {
            const stuOnlineRankItem_tag& row = (*t.rows)[i];
            EXPECT_EQ(texts[3 * i], std::to_string(row.leftValue));
            EXPECT_EQ(texts[3 * i + 1], net::fieldText(row.name));
            EXPECT_EQ(texts[3 * i + 2], std::to_string(row.rightValue));
            ASSERT_NE(lists->getChallenge(i), nullptr);
            EXPECT_EQ(lists->getChallenge(i)->getTag(), Lists::TAG_CHALLENGE + static_cast<int>(i));
        }
        for (int tab = 0; tab < RANK_LIST_COUNT; ++tab) ASSERT_NE(lists->getTab(tab), nullptr);
        screenshot(t.shot);
    }
}

TEST_F(RankLists, AChallengeAsksForThatRowsPlayerAndOpensTheDuel) {
    seedScores();
    Lists* lists = openLists();
    ASSERT_NE(lists, nullptr);
    tapCentre(lists->getTab(RANK_TOTAL));
    harness().step();
    ASSERT_GE(lists->shownRows().size(), 3u);
    const int32_t target = client().totalRanks[2].playerId;
    ASSERT_NE(target, me);
    tapCentre(lists->getChallenge(2));
    ASSERT_TRUE(settle());
    const OnlineRequest sent = lastReceived();
    EXPECT_EQ(sent.type, REQ_MATCH_PLAYER);
    EXPECT_EQ(sent.playerId, me);
    EXPECT_EQ(sent.targetId, target);
    EXPECT_EQ(client().curMatch.oppId, target);
    harness().step();
    EXPECT_TRUE(duelShown());
}

// A row scrolled out of the list takes no touch, though its button stands under the finger.
TEST_F(RankLists, AButtonScrolledOutOfTheListTakesNoTouch) {
    seedScores();
    Lists* lists = openLists();
    ASSERT_NE(lists, nullptr);
    // Row 0 lies above the list once the list is scrolled to its end.
    lists->getListView()->setContentOffset(eng::Vec2(0, 0));
    harness().step();
    eng::MenuItem* hidden = lists->getChallenge(0);
    ASSERT_GT(rowTop(lists, 0) - RankListLayout::kRowHeight / 2, Lists::kListBottom + RankListLayout::kViewHeight);
    const size_t before = game().received().size();
    tapCentre(hidden);
    harness().step(3);
    EXPECT_EQ(game().received().size(), before);
    EXPECT_EQ(client().requestsInFlight(), 0);
    EXPECT_EQ(screen<Lists>(), lists);
}

// A rank-list reply that comes while the lists show replaces the client's lists; the rows keep
// showing, and challenging, the players they showed until a tab builds the list again.
TEST_F(RankLists, ALateReplyThatShortensTheListsMovesNoRow) {
    seedScores();
    Lists* lists = openLists();
    ASSERT_NE(lists, nullptr);
    const std::vector<stuOnlineRankItem_tag> shown = lists->shownRows();
    ASSERT_EQ(shown.size(), 8u);
    OnlineReply late;
    late.type = RPL_RANK_LISTS;
    late.topRanks.resize(1);
    late.topRanks[0].playerId = 4242;
    deliverLate(REQ_RANK_LISTS, late);
    ASSERT_EQ(client().topRankCount, 1);
    ASSERT_EQ(client().friendRankCount, 0);

    harness().step();
    lists->getListView()->setContentOffset(eng::Vec2(0, 0));  // the last rows in view
    harness().step();
    tapCentre(lists->getChallenge(7));
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastReceived().targetId, shown[7].playerId);
    harness().step();
    EXPECT_TRUE(duelShown());
}

TEST_F(RankLists, ATabAfterALateReplyShowsTheNewListAndAnEmptyOneStillHasItsTabsAndBack) {
    seedScores();
    Lists* lists = openLists();
    ASSERT_NE(lists, nullptr);
    OnlineReply late;
    late.type = RPL_RANK_LISTS;
    late.topRanks.resize(1);
    late.topRanks[0].playerId = 4242;
    net::setFieldText(late.topRanks[0].name, "Newcomer");
    deliverLate(REQ_RANK_LISTS, late);
    tapCentre(lists->getTab(RANK_TOP));
    harness().step();
    ASSERT_EQ(lists->shownRows().size(), 1u);
    EXPECT_EQ(rowTexts(lists)[1], "Newcomer");
    EXPECT_FLOAT_EQ(rowTop(lists, 0), Lists::kListBottom + RankListLayout::kViewHeight);
    tapCentre(lists->getTab(RANK_FRIENDS));
    harness().step();
    EXPECT_TRUE(lists->shownRows().empty());
    EXPECT_EQ(lists->getChallenge(0), nullptr);
    const std::vector<std::string> texts = labelTexts(lists);
    EXPECT_NE(std::find(texts.begin(), texts.end(), PanelParts::text(1018)), texts.end());
    screenshot("ranklist_empty");
    for (int tab = 0; tab < RANK_LIST_COUNT; ++tab) EXPECT_NE(lists->getTab(tab), nullptr);
    EXPECT_NE(lists->getBackButton(), nullptr);
}

TEST_F(RankLists, BackGoesToANewHubThroughAFadeAndTheBackKeyDoesNothing) {
    Lists* lists = openLists();
    ASSERT_NE(lists, nullptr);
    harness().keyBack();
    harness().step(2);
    EXPECT_EQ(screen<Lists>(), lists);
    tapCentre(lists->getBackButton());
    harness().step();
    EXPECT_TRUE(eng::Director::shared().isInTransition());
    ASSERT_NE(stepUntilShown<CGameState_UpGradeItems>(), nullptr);
    EXPECT_EQ(screen<Lists>(), nullptr);
}

}  // namespace
}  // namespace matchliststest
