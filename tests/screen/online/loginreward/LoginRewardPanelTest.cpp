// The daily-login reward against the game server in process: the day's first login from the main
// menu asks for the reward, the reply pays it once (saved) and the main menu opens the panel; the
// panel's back returns to the menu and the next login goes on to the lobby, on that day without
// asking again. The panel's marks, today's notice and mark, the seventh day's banner once, and a
// login whose server says it is still the same day. Screenshots of a mid-week day and day 7.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "core/CCImageManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "core/logic/SaveIndexes.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/CGameState_MainMenu.h"
#include "net/logic/OnlineRequest.h"
#include "online/CGameState_DengLu.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/OnlineSession.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/PanelParts.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kToday = 20000;  // a day number
const eng::Vec2 kOnline(740, 270);
const eng::Vec2 kBack(78, 74);

using Panel = CGameState_DengLu;

class LoginRewardTest : public fixtures::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(online.start(client()));
        client().setClock([this] { return localNow.load(); });
    }
    void TearDown() override {
        online.stop();
        ScreenTest::TearDown();
    }
    static CUserData& client() { return profile().userData; }
    // Both clocks at a time of a day.
    void setDay(int64_t day, int64_t localAhead = 0) {
        serverNow = day * kDay + 3600 * 10;
        localNow = serverNow + localAhead;
    }
    // The settings as the last reward left them.
    static void lastReward(int64_t day, int32_t streak) {
        profile().appSet.lastLoginDay = static_cast<int32_t>(day);
        profile().appSet.loginStreak = streak;
        profile().appSet.loginRewardDue = 0;
    }

    bool stepUntilReal(const std::function<bool()>& done) { return fixtures::OnlineSession::waitFor(harness(), done); }
    // From a fresh main menu, the online entry pressed; the screen it leads to once the server has
    // answered and no fade runs.
    void loginFromTheMenu() {
        ASSERT_NE(showState(GS_MAIN_MENU), nullptr);
        harness().tap(kOnline);
        ASSERT_TRUE(stepUntilReal([] {
            return runningState() != GS_MAIN_MENU && !CCLayer_Wait::IsShow() &&
                   !eng::Director::shared().isInTransition();
        }));
        harness().step();
    }
    int requestsOf(int32_t type) {
        int n = 0;
        for (const auto& body : server.game().received()) {
            OnlineRequest r;
            if (net::decodeRequest(body, r) == net::RequestStatus::Ok && r.type == type) ++n;
        }
        return n;
    }
    // The day columns carrying a day mark, by streak index; "x" marked, "." not.
    static std::string marks(Panel* panel) {
        eng::SpriteFrame* mark = CCImageManager::shared()->GetCCFrameById(IMG_MARK_DAY);
        std::string s(7, '.');
        for (eng::Node* child : panel->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (!sprite || !mark || !sprite->isFrameDisplayed(mark)) continue;
            for (int k = 0; k < 7; ++k)
                if (sprite->getPositionX() == Panel::columnX(k)) s[size_t(k)] = 'x';
        }
        return s;
    }
    static std::vector<std::string> noticeTexts(Panel* panel) {
        eng::Node* notice = panel->getChildByTag(Panel::TAG_NOTICE);
        return notice ? fixtures::labelTexts(notice) : std::vector<std::string>{};
    }
    static stuAppSave_tag savedRecord(const std::vector<uint8_t>& bytes) {
        stuAppSave_tag save;
        EXPECT_TRUE(stuAppSave_tag::decode(bytes.data(), bytes.size(), save));
        return save;
    }

    std::atomic<int64_t> serverNow{kToday * kDay};
    std::atomic<int64_t> localNow{kToday * kDay};
    fixtures::OnlineSession online{[this] { return serverNow.load(); }};
    fixtures::LoopbackGameServer& server = online.server();
};

TEST_F(LoginRewardTest, ANewDaysLoginOpensThePanelPaysOnceAndTheSameDayGoesToTheLobby) {
    lastReward(kToday - 1, 2);  // days 1 to 3 taken
    profile().appSave.diamonds = 10;
    profile().appSave.gold = 500;
    setDay(kToday);
    loginFromTheMenu();
    Panel* panel = screen<Panel>();
    ASSERT_NE(panel, nullptr) << "the reward panel after the login";
    EXPECT_EQ(requestsOf(REQ_LOGIN), 1);
    EXPECT_EQ(requestsOf(REQ_LOGIN_REWARD), 1);
    EXPECT_EQ(server.game().received().back().size(), 12u);
    EXPECT_EQ(server.game().received().back()[4], 0);  // the reward request names no player
    // Day 4's diamond, paid and saved.
    EXPECT_EQ(profile().appSet.loginStreak, 3);
    EXPECT_EQ(profile().appSet.loginRewardDue, 1);
    EXPECT_EQ(profile().appSave.diamonds, 11);
    EXPECT_EQ(profile().appSave.gold, 500);
    EXPECT_EQ(savedRecord(dataFile(CCTotalManager::kSaveFile)).diamonds, 11);
    EXPECT_EQ(marks(panel), "xxx....");
    EXPECT_EQ(noticeTexts(panel),
              (std::vector<std::string>{PanelParts::text(1012), PanelParts::text(1020), " 1", PanelParts::text(1025)}));
    ASSERT_NE(panel->getTodayMark(), nullptr);
    EXPECT_EQ(panel->getTodayMark()->getPositionX(), Panel::columnX(3));
    harness().step(20);
    screenshot("login_reward_day4");
    harness().keyBack();  // the panel takes no keys
    harness().step();
    EXPECT_EQ(screen<Panel>(), panel);
    harness().step(4 * 60);  // the mark's animation and its three seconds
    EXPECT_EQ(panel->getChildByTag(Panel::TAG_NOTICE), nullptr);
    EXPECT_TRUE(fixtures::all<Add_Scrool_Effect>(panel).empty());

    harness().tap(kBack);
    harness().step();
    panel = nullptr;
    EXPECT_EQ(runningState(), GS_MAIN_MENU);  // without a fade
    EXPECT_FALSE(eng::Director::shared().isInTransition());

    // The same day again, later on: straight to the lobby, nothing asked, nothing paid.
    localNow += 3600;
    serverNow += 3600;
    loginFromTheMenu();
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
    EXPECT_EQ(requestsOf(REQ_LOGIN), 2);
    EXPECT_EQ(requestsOf(REQ_LOGIN_REWARD), 1);
    EXPECT_EQ(profile().appSave.diamonds, 11);

    // The next day the panel comes again, on day 5.
    setDay(kToday + 1);
    loginFromTheMenu();
    panel = screen<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(requestsOf(REQ_LOGIN_REWARD), 2);
    EXPECT_EQ(profile().appSet.loginStreak, 4);
    EXPECT_EQ(profile().appSave.gold, 500 + 598);
    EXPECT_EQ(profile().appSave.stats[STAT_TOTAL_GOLD], 598);
    EXPECT_EQ(marks(panel), "xxxx...");
    EXPECT_EQ(noticeTexts(panel), (std::vector<std::string>{PanelParts::text(1012), PanelParts::text(1020), " 598",
                                                            PanelParts::text(1021)}));
}

TEST_F(LoginRewardTest, TheSeventhDayShowsItsBannerOnce) {
    lastReward(kToday - 1, 5);
    setDay(kToday);
    loginFromTheMenu();
    Panel* panel = screen<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(profile().appSet.loginStreak, 6);
    EXPECT_NE(profile().appSave.honors[ACH_LOGIN_7_DAYS], 0);
    EXPECT_EQ(profile().streakNoticePending, 1);
    EXPECT_EQ(marks(panel), "xxxxxx.");
    EXPECT_EQ(noticeTexts(panel),
              (std::vector<std::string>{PanelParts::text(1012), PanelParts::text(1020), " 5", PanelParts::text(1022)}));
    harness().step(20);
    screenshot("login_reward_day7");
    // The notice goes about three seconds after the mark has played, and the banner comes with it.
    harness().step(60 + 3 * 60 - 30);
    EXPECT_NE(panel->getChildByTag(Panel::TAG_NOTICE), nullptr);
    EXPECT_TRUE(fixtures::all<Add_Scrool_Effect>(panel).empty());
    harness().step(30);
    EXPECT_EQ(panel->getChildByTag(Panel::TAG_NOTICE), nullptr);
    EXPECT_EQ(fixtures::all<Add_Scrool_Effect>(panel).size(), 1u);
    EXPECT_EQ(profile().streakNoticePending, 0);
    harness().step(10);
    screenshot("login_reward_day7_banner");

    // The same panel built again (the seventh day still stands, due): no second banner.
    harness().show(Panel::scene());
    panel = screen<Panel>();
    ASSERT_NE(panel, nullptr);
    harness().step(5 * 60);
    EXPECT_EQ(panel->getChildByTag(Panel::TAG_NOTICE), nullptr);
    EXPECT_TRUE(fixtures::all<Add_Scrool_Effect>(panel).empty());
}

TEST_F(LoginRewardTest, AServerStillOnTheSameDayShowsTheDaysTakenAndTheNextLoginGoesOn) {
    // The local clock is a day ahead of the server's: the client asks, the server's day is the day
    // of the last reward, nothing is paid.
    lastReward(kToday, 2);
    profile().appSave.diamonds = 10;
    setDay(kToday, kDay);
    loginFromTheMenu();
    Panel* panel = screen<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(profile().appSet.loginRewardDue, 0);
    EXPECT_EQ(profile().appSet.loginStreak, 2);
    EXPECT_EQ(profile().appSave.diamonds, 10);
    EXPECT_EQ(marks(panel), "xxx....");  // today's too
    EXPECT_EQ(panel->getChildByTag(Panel::TAG_NOTICE), nullptr);
    EXPECT_EQ(panel->getTodayMark(), nullptr);
    screenshot("login_reward_taken");
    harness().tap(kBack);
    harness().step();
    panel = nullptr;
    ASSERT_EQ(runningState(), GS_MAIN_MENU);
    loginFromTheMenu();  // asked once this day: on to the lobby
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
    EXPECT_EQ(requestsOf(REQ_LOGIN_REWARD), 1);
}

TEST_F(LoginRewardTest, AFailedAskIsAskedAgainOnTheNextLogin) {
    lastReward(kToday - 1, 0);
    setDay(kToday);
    server.game().scriptReply(REQ_LOGIN_REWARD, {}, 500);
    ASSERT_NE(showState(GS_MAIN_MENU), nullptr);
    harness().tap(kOnline);
    ASSERT_TRUE(stepUntilReal([this] { return requestsOf(REQ_LOGIN_REWARD) == 1 && !CCLayer_Wait::IsShow(); }));
    harness().step(2);
    EXPECT_EQ(runningState(), GS_MAIN_MENU);  // the network message; no panel, no lobby
    EXPECT_EQ(profile().appSet.loginStreak, 0);
    harness().tap(eng::Vec2(400, 240));  // the message away
    harness().step(2);
    harness().tap(kOnline);
    ASSERT_TRUE(stepUntilReal([] { return screen<Panel>() != nullptr; }));
    EXPECT_EQ(requestsOf(REQ_LOGIN_REWARD), 2);
    EXPECT_EQ(profile().appSet.loginStreak, 1);
}

}  // namespace
