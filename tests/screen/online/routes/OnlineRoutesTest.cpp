// Every way between the online screens, with the real screens against the game server in process:
// a table of the screen shown, the button pressed (through a touch where it stands), the request
// the server receives and the screen the player lands on. No button of these screens leaves the
// player where they were without an answer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "menus/CGameState_MainMenu.h"
#include "menus/CGameState_UpGradeItems.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "online/CGameState_DengLu.h"
#include "online/CGameState_GameList.h"
#include "online/CGameState_GameRank.h"
#include "online/CGameState_Quick_Match.h"
#include "online/CGameState_VS.h"
#include "online/CGame_Mail_Box.h"
#include "online/FriendPanel.h"
#include "online/logic/FriendPanelRules.h"
#include "roles/CGameState_Role_Choose.h"
#include "run/CGameLayer.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/OnlineSession.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/CCMyMenu.h"

namespace {

using fixtures::all;
using Lobby = CGameState_Role_Choose;
// Stands in two places for "no request": a route that must send nothing carries it in its table
// row, and lastRequest() returns it when the server has received nothing or when its last message
// does not decode. A malformed request therefore fails a route's comparison instead of passing for
// some other type.
constexpr int kNoRequest = -1;

// The tests share one pattern: show a screen built as the game builds it, find its button, tap it,
// then step frames until the server's answer has been acted on. The helpers return null when any
// stage of that fails, and the test bodies assert on the pointer, so a failed preparation is
// reported before anything is tapped.
class OnlineRoutes : public fixtures::ScreenTest {
protected:
    // An ASSERT in the base SetUp returns only from that function, so its failure has to be asked
    // for before going on. The order below matters too: the session must run before the login can
    // be answered.
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(online_.start(client()));
        profile().gameMode = MODE_ONLINE;
        ASSERT_TRUE(exchange(net::makeRequest(REQ_LOGIN, 0)));
        // The login goes out with player id 0, and the id is read from the profile only after the
        // answer has been stored there. Read before the exchange, it would not yet be the id this
        // server gave.
        me = static_cast<int32_t>(profile().appSave.playerId);
        ASSERT_NE(me, 0);
        rival = server_.game().addPlayer("Rival", 5, 1);
    }
    // The wait layer and the message box are reached through static calls and are not members of
    // the fixture, so they are put away by hand, before the session stops and the base class tears
    // the rest down.
    void TearDown() override {
        CCLayer_Wait::HideWait();
        CCLayer_Dialog::HideWait();
        online_.stop();
        ScreenTest::TearDown();
    }
    // This is a reference into the shared profile, not a copy: what a test writes through it is
    // what the screens read.
    static CUserData& client() { return profile().userData; }

    bool settle() { return online_.settle(harness()); }
    // A request of the test's own, its answer stored and its flag taken down: no screen acts on it.
    bool exchange(OnlineRequest r) {
        // The id comes from the profile and not from me, because the first exchange is the login
        // itself, when me is still 0.
        if (!online_.exchange(harness(), static_cast<int32_t>(profile().appSave.playerId), r)) return false;
        // A flag left up would be taken by the next screen shown as the answer to a request of its
        // own. A test that exchanges a further kind of request needs that request's flag in this
        // list.
        for (DoneFlag flag : {DoneFlag::Login, DoneFlag::MailBox, DoneFlag::MatchList, DoneFlag::RankLists,
                              DoneFlag::QuickMatch, DoneFlag::MatchPlayer, DoneFlag::AddFriend})
            (void)client().take(flag);
        return true;
    }
    // The request the server received last, or kNoRequest.
    int lastRequest() {
        const auto got = server_.game().received();
        OnlineRequest r;
        if (got.empty() || net::decodeRequest(got.back(), r) != net::RequestStatus::Ok) return kNoRequest;
        return r.type;
    }
    // Counts everything received so far, the test's own exchanges included, so it is only
    // meaningful as a difference between two moments.
    size_t requestCount() { return server_.game().received().size(); }
    // Steps (in real time, for the server's answer) until the route's screen stands, fades over.
    bool stepUntilArrived(const std::function<bool()>& arrived) {
        // The limit is wall-clock time and not a number of frames, because the answer does not
        // arrive at a fixed frame. With the pause of a millisecond in each pass, ten seconds allow
        // at most about 10,000 steps.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            // Both conditions must hold in the same pass. The check comes before the step, so a
            // screen that already stands is accepted without another frame.
            if (arrived() && !eng::Director::shared().isInTransition()) return true;
            harness().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static eng::MenuItem* itemTagged(eng::Node* root, int tag) {
        // Null is accepted so that callers can pass the result of a lookup straight in. With
        // several items of the same tag the first one found is returned, so the root has to be
        // narrow enough for the tag to be unambiguous.
        if (!root) return nullptr;
        for (eng::MenuItem* i : all<eng::MenuItem>(root))
            if (i->getTag() == tag) return i;
        return nullptr;
    }
    // The only button of a menu child of the screen.
    static eng::MenuItem* onlyItem(eng::Node* menu) {
        // Both no button and more than one give null: if a menu gains a second button, the route
        // fails here instead of pressing whichever comes first.
        const std::vector<eng::MenuItem*> items = menu ? all<eng::MenuItem>(menu) : std::vector<eng::MenuItem*>();
        return items.size() == 1 ? items[0] : nullptr;
    }
    // The button nearest a point of the window among the screen's.
    template <class T>
    static eng::MenuItem* buttonNear(eng::Vec2 at) {
        eng::MenuItem* best = nullptr;
        // Distances are kept squared, since only their order matters: for the point (78, 74), a
        // button at (81, 78) scores 9 + 16 = 25. The starting value equals a distance of over
        // 31,000 units, far beyond the window. There is no other limit, so the nearest button is
        // returned however far away it is.
        float bestDistance = 1e9f;
        for (eng::MenuItem* i : all<eng::MenuItem>(screen<T>())) {
            // An item's position is relative to its parent, so the parent does the conversion; the
            // item's own conversion would add its offset a second time.
            const eng::Vec2 p = i->getParent()->convertToWorldSpace(i->getPosition());
            const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
            if (d < bestDistance) best = i, bestDistance = d;
        }
        return best;
    }

    // ---- the screens the routes start from ----
    Lobby* lobby() { return showState<Lobby>(GS_ROLE_CHOOSE_ONLINE); }
    // Opens the panel as a player does, by tapping the lobby's friend button. The step after the
    // tap lets the press take effect before the panel is looked for.
    FriendPanel* lobbyPanel() {
        Lobby* l = lobby();
        if (!l) return nullptr;
        eng::MenuItem* open = onlyItem(l->getChildByTag(Lobby::TAG_FRIEND_BUTTON));
        if (!open) return nullptr;
        tapCentre(open);
        harness().step();
        return FriendPanel::of(l);
    }
    template <class T>
    T* show(LinkedScreen s) {
        // The scene comes from the registry, the same source the links between screens use. One
        // frame is run before the screen is returned, so that callers find it set up; the result
        // is null if the running screen is not a T.
        eng::Scene* scene = ScreenRegistry::makeScene(s);
        if (!scene) return nullptr;
        harness().show(scene);
        harness().step();
        return screen<T>();
    }
    // A duel with the rival that the player's client knows of.
    bool knownDuel() {
        // The order matters: the first request creates the match on the server, and the list
        // fetched afterwards contains it. If the first fails, the second is not sent.
        return exchange(net::makeRequest(REQ_MATCH_PLAYER, me, rival)) &&
               exchange(net::makeRequest(REQ_MATCH_LIST, me));
    }
    bool rivalIsFriend() { return exchange(net::makeRequest(REQ_ADD_FRIEND, me, rival)); }
    // The friend list as the client knows it: the player alone.
    void onlySelfAsFriend() {
        // Only the client's copy is written and the server is told nothing. The one row then names
        // the player, so challenging it is a challenge of oneself. The count is set along with the
        // list to keep the two in agreement.
        stuOnlinePersonInfo_tag self;
        self.playerId = me;
        self.level = 1;
        net::setFieldText(self.name, "Me");
        client().friends = {self};
        client().friendCount = 1;
    }
    // The challenge button of the panel's first friend.
    eng::MenuItem* panelChallenge(FriendPanel* p) {
        if (!p || !p->friendList()) return nullptr;
        // Selecting the row is what brings up its challenge button, so the button is looked for
        // only after a frame has passed. The list is asked for again at that point and not kept
        // from before the selection.
        p->Click_Select_Friend(itemTagged(p->friendList(), FriendPanelRules::kRowTag));
        harness().step();
        return p->friendList() ? itemTagged(p->friendList(), FriendPanelRules::kChallengeTag) : nullptr;
    }
    // The search showing the player of this name (the box takes four characters), found through
    // its name box.
    eng::MenuItem* searchedChallenge(const char* name) {
        auto* search = show<CGameState_GameRank>(LinkedScreen::PlayerSearch);
        if (!search || !search->getNameBox()) return nullptr;
        // Typed text is handed over through a static call that names no box, so the box must be
        // tapped into editing first. The old text is cleared so that the name is not appended to
        // it.
        tapCentre(search->getNameBox());
        harness().step();
        search->getNameBox()->setText("");
        if (!eng::EditBox::handleTextInput(name)) return nullptr;
        tapCentre(search->getSearchButton());
        harness().step();
        if (!settle()) return nullptr;
        harness().step();  // the answer is read on the next frame
        return search->getChallengeButton();
    }
    // The order of the test matters: shown() is dereferenced only once a box is known to be up.
    static bool noticeShown() { return CCLayer_Dialog::IsShow() && CCLayer_Dialog::shown()->getCode() == 1; }

    template <class T>
    static bool shows() {
        // Evaluated at each call against the screen running then, which lets the tables store it
        // both as a sign of arrival and as a check that nothing has changed.
        return screen<T>() != nullptr;
    }
    static bool inState(int state) { return runningState() == state; }

    fixtures::OnlineSession online_;
    // Must stay declared after online_: members are initialised in the order of declaration, and
    // this reference is taken from that object.
    fixtures::LoopbackGameServer& server_ = online_.server();
    int32_t me = 0;
    int32_t rival = 0;
};

// All rows share one server, one profile and one login, so matches and friends made by an earlier
// row are still there for the later ones. Each row therefore sets up what it relies on itself. A
// failed ASSERT ends the whole table, not just its row.
TEST_F(OnlineRoutes, EveryButtonLeadsWhereItSays) {
    struct Route {
        const char* name;
        // Runs only when the loop reaches its row, so its screen is built on the state left by the
        // rows before it. Null means that the screen or its button could not be had.
        std::function<eng::MenuItem*()> press;  // shows the screen; the button to press
        int request;                            // what the server receives, or kNoRequest
        std::function<bool()> arrived;
    };
    const Route routes[] = {
        {"lobby go",
         [&] {
             Lobby* l = lobby();
             return l ? static_cast<eng::MenuItem*>(l->getGoItem()) : nullptr;
         },
         REQ_MATCH_LIST, shows<CGameState_Quick_Match>},
        {"quick match",
         [&] {
             auto* q = show<CGameState_Quick_Match>(LinkedScreen::QuickMatch);
             return q ? q->getQuickMatchButton() : nullptr;
         },
         REQ_QUICK_MATCH, shows<CGameState_VS>},
        {"quick-match card",
         [&] {
             // The cast is needed because the lambda's return type is deduced: a bare nullptr has
             // a type of its own and would conflict with the pointer returned below.
             if (!knownDuel()) return static_cast<eng::MenuItem*>(nullptr);
             show<CGameState_Quick_Match>(LinkedScreen::QuickMatch);
             return itemTagged(screen<CGameState_Quick_Match>(), 0);
         },
         REQ_MATCH_PLAYER, shows<CGameState_VS>},
        {"quick-match back",
         [&] {
             auto* q = show<CGameState_Quick_Match>(LinkedScreen::QuickMatch);
             return q ? q->getBackButton() : nullptr;
         },
         kNoRequest, [] { return inState(GS_ROLE_CHOOSE_ONLINE); }},
        {"duel back",
         [&] {
             // EXPECT is used because ASSERT returns without a value, which does not compile in a
             // lambda that returns a pointer. The empty list is therefore handled separately,
             // before its first entry is read.
             EXPECT_TRUE(knownDuel());
             if (client().matches.empty()) return static_cast<eng::MenuItem*>(nullptr);
             client().curMatch = client().matches[0];
             auto* vs = show<CGameState_VS>(LinkedScreen::Duel);
             EXPECT_NE(vs, nullptr);
             return vs ? vs->getBackButton() : nullptr;
         },
         REQ_MATCH_LIST, shows<CGameState_Quick_Match>},
        {"duel play",
         [&] {
             if (!exchange(net::makeRequest(REQ_MATCH_PLAYER, me, rival))) return static_cast<eng::MenuItem*>(nullptr);
             // With a tutorial pending, the same button leads to GS_TEACH instead of GS_RUN.
             profile().appSave.tutorialPending = 0;
             auto* vs = show<CGameState_VS>(LinkedScreen::Duel);
             return vs ? vs->getPlayButton() : nullptr;
         },
         REQ_START_MATCH, [] { return inState(GS_RUN); }},
        {"hub rank tab",
         [&] {
             showState(GS_ROLE_CHOOSE_ONLINE);
             auto* hub = show<CGameState_UpGradeItems>(LinkedScreen::UpgradeItems);
             // the tabs' menus stand on the hub itself; the items' buttons have tags of their own
             if (hub)
                 for (eng::Node* child : hub->getChildren())
                     if (dynamic_cast<CCMyMenu*>(child))
                         if (eng::MenuItem* tab = itemTagged(child, CGameState_UpGradeItems::TAB_RANK_LISTS))
                             return tab;
             return static_cast<eng::MenuItem*>(nullptr);
         },
         REQ_RANK_LISTS, shows<CGameState_GameList>},
        {"rank-list challenge",
         [&] {
             if (!exchange(net::makeRequest(REQ_RANK_LISTS, me))) return static_cast<eng::MenuItem*>(nullptr);
             auto* lists = show<CGameState_GameList>(LinkedScreen::RankLists);
             // The loop ends at the first row without a challenge button, or at once if the screen
             // is missing. Row i belongs to entry i of topRanks; at() throws if the list is
             // shorter than the rows, instead of reading past its end.
             for (size_t i = 0; lists && lists->getChallenge(i); ++i) {
                 // the rival's row: challenging oneself is the server's to refuse
                 if (client().topRanks.at(i).playerId == rival) return lists->getChallenge(i);
             }
             return static_cast<eng::MenuItem*>(nullptr);
         },
         REQ_MATCH_PLAYER, shows<CGameState_VS>},
        {"rank-list back",
         [&] {
             auto* l = show<CGameState_GameList>(LinkedScreen::RankLists);
             return l ? l->getBackButton() : nullptr;
         },
         kNoRequest, shows<CGameState_UpGradeItems>},
        {"friend panel search",
         [&] {
             FriendPanel* p = lobbyPanel();
             // The panel's pieces are children of its host, not of the panel, and their tags count
             // up from a base held by the panel. Using that base finds the piece whichever screen
             // hosts it.
             return p ? onlyItem(p->getParent()->getChildByTag(p->tags().firstPiece + FriendPanelRules::PIECE_SEARCH))
                      : nullptr;
         },
         kNoRequest, shows<CGameState_GameRank>},
        {"friend panel mail",
         [&] {
             FriendPanel* p = lobbyPanel();
             return p ? onlyItem(p->getParent()->getChildByTag(p->tags().firstPiece + FriendPanelRules::PIECE_MAIL))
                      : nullptr;
         },
         REQ_MAIL_BOX, shows<CGame_Mail_Box>},
        {"friend panel challenge",
         [&] {
             // The friendship is stored in the client before the lobby is shown, so that the panel
             // opens with a row to select.
             if (!rivalIsFriend()) return static_cast<eng::MenuItem*>(nullptr);
             FriendPanel* p = lobbyPanel();
             if (!p || !p->friendList()) return static_cast<eng::MenuItem*>(nullptr);
             p->Click_Select_Friend(itemTagged(p->friendList(), FriendPanelRules::kRowTag));
             harness().step();
             return p->friendList() ? itemTagged(p->friendList(), 800) : nullptr;
         },
         REQ_MATCH_PLAYER, shows<CGameState_VS>},
        {"mail-box back",
         [&] {
             show<CGame_Mail_Box>(LinkedScreen::MailBox);
             // The back button is found by its place in the window, and the arrival state confirms
             // that it was the right one.
             return buttonNear<CGame_Mail_Box>(eng::Vec2(78, 74));
         },
         kNoRequest, [] { return inState(GS_ROLE_CHOOSE_ONLINE); }},
        {"search back",
         [&] {
             show<CGameState_GameRank>(LinkedScreen::PlayerSearch);
             return buttonNear<CGameState_GameRank>(eng::Vec2(78, 74));
         },
         kNoRequest, [] { return inState(GS_ROLE_CHOOSE_ONLINE); }},
        {"daily panel back",
         [&] {
             show<CGameState_DengLu>(LinkedScreen::LoginReward);
             return buttonNear<CGameState_DengLu>(eng::Vec2(78, 74));
         },
         kNoRequest, [] { return inState(GS_MAIN_MENU); }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        // Set again for each row, because a route may end outside the online screens, as the one
        // to the main menu does.
        profile().gameMode = MODE_ONLINE;
        eng::MenuItem* button = r.press();
        ASSERT_NE(button, nullptr);
        // Showing a screen may itself send a request. Only once that is answered does the count
        // below separate the press from the preparation.
        ASSERT_TRUE(settle());
        const size_t before = requestCount();
        tapCentre(button);
        ASSERT_TRUE(stepUntilArrived(r.arrived)) << "still on the screen after the press";
        if (r.request == kNoRequest) {
            // A route without a request must leave the count exactly as it was. The others need at
            // least one more, with the expected type last.
            EXPECT_EQ(requestCount(), before);
        } else {
            ASSERT_GT(requestCount(), before);
            EXPECT_EQ(lastRequest(), r.request);
        }
        // An answer still on its way would otherwise reach the next row's screen.
        ASSERT_TRUE(settle());
        CCLayer_Wait::HideWait();
        // The next route starts on a screen of its own.
        harness().show(eng::Scene::create());
        harness().step();
    }
}

// A challenge that the server answers with its notice (reply 14; it answers a challenge of oneself
// so), or with a match against someone else, opens no duel from any place a challenge is sent: the
// player stays where they were, with the notice's message box over the screen.
TEST_F(OnlineRoutes, AChallengeAnsweredByANoticeStaysOnItsScreenWithTheNotice) {
    const int32_t third = server_.game().addPlayer("Third", 3, 0);
    // A well-formed match reply that names someone other than the player challenged. It shows that
    // the screens check whom the answer is about, and not only its type.
    OnlineReply otherMatch;
    otherMatch.type = RPL_MATCH_PLAYER;
    otherMatch.match.oppId = third;
    net::setFieldText(otherMatch.match.oppName, "Third");
    OnlineReply notice;
    notice.type = RPL_NOTICE;
    struct Host {
        const char* name;
        std::function<eng::MenuItem*()> press;  // shows the screen; the challenge to press
        // Checked before the press as well as after it; without the first check, a screen that
        // never came up could not be told from one that was left.
        std::function<bool()> stays;
    };
    const Host hosts[] = {
        {"rank lists, own row",
         [&] {
             if (!exchange(net::makeRequest(REQ_RANK_LISTS, me))) return static_cast<eng::MenuItem*>(nullptr);
             auto* lists = show<CGameState_GameList>(LinkedScreen::RankLists);
             for (size_t i = 0; lists && lists->getChallenge(i); ++i)
                 if (client().topRanks.at(i).playerId == me) return lists->getChallenge(i);
             return static_cast<eng::MenuItem*>(nullptr);
         },
         shows<CGameState_GameList>},
        {"rank lists, a match with someone else",
         [&] {
             if (!exchange(net::makeRequest(REQ_RANK_LISTS, me))) return static_cast<eng::MenuItem*>(nullptr);
             // The reply is scripted for match requests alone, so the rank-list exchange above
             // does not use it up.
             server_.game().scriptReply(REQ_MATCH_PLAYER, net::encodeReply(otherMatch));
             auto* lists = show<CGameState_GameList>(LinkedScreen::RankLists);
             for (size_t i = 0; lists && lists->getChallenge(i); ++i)
                 if (client().topRanks.at(i).playerId == rival) return lists->getChallenge(i);
             return static_cast<eng::MenuItem*>(nullptr);
         },
         shows<CGameState_GameList>},
        {"quick-match card",
         [&] {
             if (!knownDuel() || client().matches.empty()) return static_cast<eng::MenuItem*>(nullptr);
             // Only the client's copy changes; the server still holds the duel with the rival. The
             // press therefore asks for a match with oneself, which the server refuses unscripted.
             client().matches[0].oppId = me;  // a card naming the player
             show<CGameState_Quick_Match>(LinkedScreen::QuickMatch);
             return itemTagged(screen<CGameState_Quick_Match>(), 0);
         },
         shows<CGameState_Quick_Match>},
        {"lobby's friend panel",
         [&] {
             onlySelfAsFriend();
             return panelChallenge(lobbyPanel());
         },
         shows<Lobby>},
        {"main menu's friend panel",
         [&] {
             onlySelfAsFriend();
             auto* menu = showState<CGameState_MainMenu>(GS_MAIN_MENU);
             if (!menu) return static_cast<eng::MenuItem*>(nullptr);
             // Raising the flag by hand stands in for that reply, so no deletion is sent. The step
             // lets the menu see the flag before the panel is looked for.
             client().raise(DoneFlag::DeleteFriend);  // the panel opens on a deletion's reply
             harness().step();
             return panelChallenge(FriendPanel::of(menu));
         },
         shows<CGameState_MainMenu>},
        {"search",
         [&] {
             server_.game().addPlayer("Bea", 2, 0);
             eng::MenuItem* challenge = searchedChallenge("Bea");
             // Bea is a valid opponent whom the server would accept, so the notice has to be
             // scripted here.
             server_.game().scriptReply(REQ_MATCH_PLAYER, net::encodeReply(notice));
             return challenge;
         },
         shows<CGameState_GameRank>},
    };
    for (const Host& h : hosts) {
        SCOPED_TRACE(h.name);
        const bool first = &h == &hosts[0];
        profile().gameMode = MODE_ONLINE;
        eng::MenuItem* button = h.press();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(h.stays());
        const size_t before = requestCount();
        tapCentre(button);
        // The tap is handled within a frame, so this step comes before settling; otherwise there
        // might be no request yet to wait for.
        harness().step();
        ASSERT_TRUE(settle());
        ASSERT_GT(requestCount(), before);
        EXPECT_EQ(lastRequest(), REQ_MATCH_PLAYER);
        // A few more frames give a wrongly opened duel the time to show itself before its absence
        // is checked.
        harness().step(3);
        EXPECT_TRUE(h.stays()) << "the challenge left its screen";
        EXPECT_FALSE(eng::Director::shared().isInTransition());
        EXPECT_EQ(screen<CGameState_VS>(), nullptr);
        // A flag left up here would open the duel later, from whichever screen took it next.
        EXPECT_FALSE(client().take(DoneFlag::MatchPlayer));
        EXPECT_TRUE(noticeShown());
        if (first) screenshot("notice_over_rank_lists");
        // The box must go before the next host is tried, or it would satisfy noticeShown() there
        // without a new notice.
        CCLayer_Dialog::HideWait();
        CCLayer_Wait::HideWait();
        harness().show(eng::Scene::create());
        harness().step();
    }
}

// The duel screen's play answered by a notice (a match the server does not know: the player's own
// name on it) starts no run and spends no pending tutorial.
TEST_F(OnlineRoutes, AStartMatchNoticeStartsNoRunAndSpendsNoTutorial) {
    ASSERT_TRUE(exchange(net::makeRequest(REQ_MATCH_PLAYER, me, rival)));
    profile().appSave.tutorialPending = 1;
    // The pending tutorial is saved too, so that the profile in memory and the one on disk agree
    // before the press.
    ASSERT_TRUE(profile().SaveDataData(SAVE_PROFILE));
    // The exchange above left the rival as the opponent; overwriting the id makes the start
    // request name a match that the server does not hold.
    client().curMatch.oppId = me;
    auto* vs = show<CGameState_VS>(LinkedScreen::Duel);
    ASSERT_NE(vs, nullptr);
    ASSERT_NE(vs->getPlayButton(), nullptr);
    tapCentre(vs->getPlayButton());
    harness().step();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastRequest(), REQ_START_MATCH);
    harness().step(3);
    // Compares the pointer and not just the type, so replacing the screen with a new duel screen
    // would fail as well.
    EXPECT_EQ(screen<CGameState_VS>(), vs);
    EXPECT_FALSE(eng::Director::shared().isInTransition());
    EXPECT_NE(runningState(), GS_RUN);
    // Both destinations are ruled out, since a pending tutorial decides which of the two the play
    // button leads to.
    EXPECT_NE(runningState(), GS_TEACH);
    EXPECT_EQ(profile().appSave.tutorialPending, 1);
    EXPECT_EQ(profile().gameMode, MODE_ONLINE);
    EXPECT_TRUE(noticeShown());
    screenshot("notice_over_duel_screen");

    // The same button, with the match the server knows, goes on to the tutorial and spends it.
    CCLayer_Dialog::HideWait();
    client().curMatch.oppId = rival;
    tapCentre(vs->getPlayButton());
    // The screen is destroyed once the next one replaces it, so the pointer is dropped before the
    // frames that do so.
    vs = nullptr;
    ASSERT_TRUE(stepUntilArrived([] { return inState(GS_TEACH); }));
    // Together with the check after the notice, this shows that the tutorial is spent by a start
    // the server accepts, and not by the press itself.
    EXPECT_EQ(profile().appSave.tutorialPending, 0);
}

}  // namespace
