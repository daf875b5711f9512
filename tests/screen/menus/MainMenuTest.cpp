// The main menu: where start and single play lead, the options panel and its sound switches, the
// exit confirmation, the ambient sound, the server replies it acts on and the online entry.
#include <gtest/gtest.h>

#include "MenusScreen.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "menus/CGameState_MainMenu.h"
#include "menus/GameState_DialogBox.h"
#include "menus/StartUrlJNI.h"
#include "net/logic/DailyLoginReward.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/OnlineSession.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/ScreenRegistry.h"
#include "unit/net/FakeOnline.h"

using namespace menustest;
using eng::Vec2;

namespace {

// Where the player touches, in design points.
const Vec2 kStart(324, 90);
const Vec2 kSolo(500, 90);
const Vec2 kMoreGames(740, 170);
const Vec2 kOnline(740, 270);
const Vec2 kExit(743, 57);
const Vec2 kOptions(63, 57);
Vec2 optionEntry(int k) { return Vec2(63, 57 + 61.0f * static_cast<float>(k + 1)); }

using fixtures::markedScene;

// The layer of a screen this build does not have yet.
eng::Node* standInLayer() { return eng::Layer::create(); }

class MainMenuTest : public MenusScreen {
protected:
    void SetUp() override {
        MenusScreen::SetUp();
        if (HasFatalFailure()) return;
        // Today's daily reward is taken: a login goes on to the lobby at once (the way through the
        // reward panel has tests of its own).
        profile().appSet.lastLoginDay = static_cast<int32_t>(net::dayOf(profile().userData.now()));
    }
    CGameState_MainMenu* showMenu() {
        CGameState_MainMenu* menu = showState<CGameState_MainMenu>(GS_MAIN_MENU);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
};

TEST_F(MainMenuTest, StartRunsTheTutorialOnTheFirstPlayAndARunAfterwards) {
    ASSERT_EQ(profile().appSave.tutorialPending, 1);  // a new profile
    struct Case {
        Vec2 button;
        int scene;
        int quickStart;
        int pendingAfter;
    };
    const Case cases[] = {
        {kStart, GS_TEACH, 1, 0},  // the flag is cleared and saved before the tutorial starts
        {kStart, GS_RUN, 1, 0},
        {kSolo, GS_ROLE_CHOOSE_SINGLE, 0, 0},  // a stand-in for the role page
    };
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_SINGLE, &standInLayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        showMenu();
        EXPECT_EQ(profile().quickStart, 0);  // every build of the menu clears both flags
        EXPECT_EQ(profile().fromRoleChoose, 0);
        EXPECT_EQ(profile().gameMode, MODE_MENU);
        harness().tap(c.button);
        EXPECT_EQ(profile().appSave.tutorialPending, c.pendingAfter);
        EXPECT_EQ(fileByte(CCTotalManager::kSaveFile, kSaveTutorialPending), c.pendingAfter);
        harness().step();
        EXPECT_EQ(runningState(), c.scene);
        expectFade();
        EXPECT_EQ(profile().quickStart, c.quickStart);
        EXPECT_EQ(profile().gameMode, MODE_SINGLE);
        profile().fromRoleChoose = 1;
    }
}

TEST_F(MainMenuTest, OptionEntriesAnswerOnlyWhileThePanelIsOpenAndTheSwitchesAreSaved) {
    CGameState_MainMenu* menu = showMenu();
    ASSERT_EQ(profile().appSet.effectsOn, 1);
    ASSERT_EQ(profile().appSet.musicOn, 1);
    EXPECT_EQ(played("music", BGM_MENU), 1);

    harness().tap(optionEntry(2));  // folded: nothing answers
    EXPECT_EQ(profile().appSet.effectsOn, 1);
    EXPECT_FALSE(menu->isOptionsOpen());

    harness().tap(kOptions);
    ASSERT_TRUE(menu->isOptionsOpen());
    for (int k = 0; k < CGameState_MainMenu::kOptionCount; ++k) EXPECT_TRUE(menu->getOptionMenu(k)->isEnabled());
    harness().step(30);

    struct Case {
        int entry;
        size_t offset;
        int value;
        const char* heard;  // what the audio engine was told
        int clicks;         // the press clicks only while effects are on
    };
    const Case cases[] = {
        {2, kSettingsEffects, 0, "stop-effects", 1},
        {3, kSettingsMusic, 0, "stop-music", 0},
        {3, kSettingsMusic, 1, nullptr, 0},  // the menu music again, from its start
        {2, kSettingsEffects, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        eng::AudioEngine::shared().clearHistory();
        harness().tap(optionEntry(c.entry));
        EXPECT_EQ(fileByte(CCTotalManager::kSettingsFile, c.offset), c.value);
        const CCTotalManager& p = profile();
        EXPECT_EQ(c.offset == kSettingsMusic ? p.appSet.musicOn : p.appSet.effectsOn, c.value);
        if (c.heard) {
            EXPECT_EQ(historyCount(c.heard), 1);
        }
        if (c.entry == 3 && c.value == 1) {
            EXPECT_EQ(played("music", BGM_MENU), 1);
        }
        EXPECT_EQ(played("effect", SND_CLICK), c.clicks);
    }

    harness().tap(kOptions);  // fold again
    EXPECT_FALSE(menu->isOptionsOpen());
    harness().tap(optionEntry(2));
    EXPECT_EQ(profile().appSet.effectsOn, 1);
}

TEST_F(MainMenuTest, TheTextEntriesOpenTheirPagesWithoutAFade) {
    const struct {
        int entry;
        int state;
        int firstText;
    } cases[] = {{0, GS_HELP, 900}, {1, GS_ABOUT, 850}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        showMenu();
        harness().tap(kOptions);
        harness().tap(optionEntry(c.entry));
        harness().step();
        EXPECT_FALSE(eng::Director::shared().isInTransition());
        EXPECT_EQ(runningState(), c.state);
        auto* page = screen<GameState_DialogBox>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getState(), c.state);
    }
}

TEST_F(MainMenuTest, TheBackKeyAsksOnceAndTheAnswerEndsTheGameOrGivesAFreshMenu) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        CGameState_MainMenu* menu = showMenu();
        harness().tap(kOptions);
        harness().keyBack();
        harness().keyBack();
        harness().tap(kExit);  // under the dialog: the dialog takes the touch
        ASSERT_TRUE(menu->isExitDialogShown());
        std::vector<DialogLayer*> dialogs = all<DialogLayer>(menu);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->getKind(), DLG_EXIT_GAME);
        EXPECT_EQ(dialogs[0]->getTag(), DialogLayer::TAG_DIALOG);
        EXPECT_EQ(dialogs[0]->getZOrder(), DialogLayer::Z_DIALOG);
        std::vector<eng::MenuItem*> buttons = all<eng::MenuItem>(dialogs[0]->getMenu());
        ASSERT_EQ(buttons.size(), 2u);
        tapCentre(buttons[confirm ? 1 : 0]);
        harness().step();
        if (confirm) {
            EXPECT_TRUE(eng::Director::shared().hasEnded());
            break;
        }
        CGameState_MainMenu* fresh = screen<CGameState_MainMenu>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, menu);
        EXPECT_FALSE(fresh->isOptionsOpen());
        EXPECT_FALSE(fresh->isExitDialogShown());
    }
}

TEST_F(MainMenuTest, TheAmbientSoundComesEveryFortiethFrameWhileEffectsAreOn) {
    for (int effects : {1, 0}) {
        SCOPED_TRACE(effects);
        profile().appSet.effectsOn = static_cast<uint8_t>(effects);
        CGameState_MainMenu* menu = showMenu();
        eng::AudioEngine::shared().clearHistory();
        harness().step(39 - menu->getFrameCount());
        EXPECT_EQ(played("effect", SND_TITLE_AMBIENT), 0);
        harness().step();
        EXPECT_EQ(played("effect", SND_TITLE_AMBIENT), effects);
        harness().step(40);
        EXPECT_EQ(played("effect", SND_TITLE_AMBIENT), 2 * effects);
    }
}

TEST_F(MainMenuTest, ALateReplyOpensItsScreenFromTheMenu) {
    ScreenRegistry::registerScreen(LinkedScreen::MailBox, markedScene<1>);
    ScreenRegistry::registerScreen(LinkedScreen::QuickMatch, markedScene<2>);
    ScreenRegistry::registerScreen(LinkedScreen::RankLists, markedScene<3>);
    ScreenRegistry::registerScreen(LinkedScreen::Duel, markedScene<4>);
    ScreenRegistry::registerScreen(LinkedScreen::LoginReward, markedScene<5>);
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_ONLINE, &standInLayer);
    CUserData& client = profile().userData;
    struct Case {
        DoneFlag flag;
        int sceneTag;  // marked scene expected, 0 for a game-state scene
        int state;     // game-state scene expected, 0 when the menu stays
    };
    const Case cases[] = {
        {DoneFlag::Login, 0, GS_ROLE_CHOOSE_ONLINE},  // a stand-in for the lobby
        {DoneFlag::MailBox, 1, 0},
        {DoneFlag::MatchList, 2, 0},
        {DoneFlag::RankLists, 3, 0},
        {DoneFlag::MatchPlayer, 4, 0},
        {DoneFlag::LoginReward, 5, 0},
        {DoneFlag::SendMail, 0, GS_MAIN_MENU},
        {DoneFlag::DeleteFriend, 0, GS_MAIN_MENU},  // no friend panel to host: the menu stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneTag * 100 + c.state);
        client.InitActBool();
        CGameState_MainMenu* menu = showMenu();
        // A flag raised while the menu shows, and one set already when it was built, act alike.
        client.raise(c.flag);
        harness().step(2);
        EXPECT_FALSE(client.take(c.flag));
        if (c.sceneTag) {
            EXPECT_EQ(eng::Director::shared().getRunningScene()->getTag(), c.sceneTag);
        } else {
            EXPECT_EQ(runningState(), c.state);
            if (c.state == GS_MAIN_MENU) {
                EXPECT_EQ(screen<CGameState_MainMenu>(), menu);
            }
        }
    }
    for (LinkedScreen s : {LinkedScreen::MailBox, LinkedScreen::QuickMatch, LinkedScreen::RankLists, LinkedScreen::Duel,
                           LinkedScreen::LoginReward})
        ScreenRegistry::registerScreen(s, nullptr);
}

TEST_F(MainMenuTest, OnlyTheFirstSetFlagIsActedOnAndAScreenNotBuiltYetLeavesTheMenu) {
    ScreenRegistry::registerScreen(LinkedScreen::QuickMatch, nullptr);
    CUserData& client = profile().userData;
    client.raise(DoneFlag::MatchList);  // before the build: seen at the first call
    client.raise(DoneFlag::DeleteFriend);
    CGameState_MainMenu* menu = showMenu();
    if (menu->getFrameCount() == 0) harness().step();
    ASSERT_EQ(menu->getFrameCount(), 1);
    EXPECT_FALSE(client.take(DoneFlag::MatchList));
    EXPECT_TRUE(client.take(DoneFlag::DeleteFriend));
    client.raise(DoneFlag::DeleteFriend);            // put back for the next frame
    EXPECT_EQ(screen<CGameState_MainMenu>(), menu);  // the quick-match list is not registered
    harness().step();
    EXPECT_FALSE(client.take(DoneFlag::DeleteFriend));
}

TEST_F(MainMenuTest, MoreGamesHandsLinkTenToThePlatformQuietly) {
    static std::vector<int> links;
    links.clear();
    SetStartUrlHandler([](int id) { links.push_back(id); });
    CGameState_MainMenu* menu = showMenu();
    eng::AudioEngine::shared().clearHistory();
    harness().tap(kMoreGames);
    harness().step();
    EXPECT_EQ(links, std::vector<int>{CGameState_MainMenu::kMoreGamesLink});
    EXPECT_EQ(played("effect", SND_CLICK), 0);
    EXPECT_EQ(screen<CGameState_MainMenu>(), menu);
    SetStartUrlHandler(nullptr);
    harness().tap(kMoreGames);  // no platform side: nothing happens
    harness().step();
    EXPECT_EQ(screen<CGameState_MainMenu>(), menu);
}

TEST_F(MainMenuTest, GoToShopPushesOneShopOnlyWhileNoneIsOpen) {
    ScreenRegistry::registerScreen(LinkedScreen::Shop, markedScene<9>);
    CGameState_MainMenu* menu = showMenu();
    struct Case {
        bool shopOpen;
        size_t scenes;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.shopOpen);
        static char standIn;  // only ever compared with null
        profile().liveShop = c.shopOpen ? reinterpret_cast<eng::Layer*>(&standIn) : nullptr;
        eng::AudioEngine::shared().clearHistory();
        menu->Go_to_Shop(nullptr);  // the menu stays below a pushed shop
        harness().step();
        EXPECT_EQ(played("effect", SND_CLICK), 1);
        EXPECT_EQ(eng::Director::shared().getSceneCount(), c.scenes);
    }
    EXPECT_EQ(runningScene()->getTag(), 9);
    profile().liveShop = nullptr;
    ScreenRegistry::registerScreen(LinkedScreen::Shop, nullptr);
}

TEST_F(MainMenuTest, TheOnlineEntrySendsTheLoginRequestWithTheWaitingLayer) {
    FakeTransport transport;
    profile().userData.setTransport(&transport);
    profile().appSave.level = 7;
    profile().appSave.currentRole = 1;
    profile().appSave.weaponId = 302;
    profile().appSave.headGearId = 401;
    showMenu();
    harness().step(2);
    EXPECT_TRUE(transport.posts.empty());  // nothing goes out by itself
    harness().tap(kOnline);
    ASSERT_EQ(transport.posts.size(), 1u);
    OnlineRequest sent;
    ASSERT_EQ(net::decodeRequest(transport.posts[0].body, sent), net::RequestStatus::Ok);
    EXPECT_EQ(sent.type, REQ_LOGIN);
    EXPECT_EQ(sent.playerId, 0);
    EXPECT_EQ(sent.replyType, RPL_LOGIN);
    EXPECT_EQ(transport.posts[0].body.size(), 28u);
    EXPECT_EQ(sent.level, 7);
    EXPECT_EQ(sent.role, 1);
    EXPECT_EQ(sent.weaponId, 302);
    EXPECT_EQ(sent.headGearId, 401);
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    harness().tap(kOnline);  // the waiting layer takes every touch
    EXPECT_EQ(transport.posts.size(), 1u);
    transport.fail(0, 500, "down");
    EXPECT_FALSE(CCLayer_Wait::IsShow());
    harness().step(2);
    EXPECT_EQ(runningState(), GS_MAIN_MENU);  // a failed login stays on the menu
}

// The buttons that lead to a screen this build does not have leave the player on the main menu,
// and the menu still answers.
TEST_F(MainMenuTest, PlaySoloAndALoginWithNoScreenToGoToStayOnTheMenu) {
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_SINGLE, nullptr);  // neither page in the table
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_ONLINE, nullptr);
    CGameState_MainMenu* menu = showMenu();
    harness().tap(kSolo);
    harness().step(30);
    EXPECT_FALSE(eng::Director::shared().isInTransition());
    EXPECT_EQ(screen<CGameState_MainMenu>(), menu);
    profile().userData.raise(DoneFlag::Login);  // a successful login: no lobby to open
    harness().step(2);
    EXPECT_FALSE(profile().userData.take(DoneFlag::Login));
    EXPECT_EQ(screen<CGameState_MainMenu>(), menu);
    harness().tap(kStart);  // still answering: the tutorial starts
    harness().step();
    EXPECT_EQ(runningState(), GS_TEACH);
    expectFade();
}

TEST_F(MainMenuTest, ALoginAnsweredByTheGameServerOpensTheOnlineLobby) {
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_ONLINE, [] {
        CCTotalManager::shared()->gameMode = MODE_ONLINE;  // as the lobby's state does
        return standInLayer();
    });
    fixtures::OnlineSession online;
    ASSERT_TRUE(online.start(profile().userData));
    showMenu();
    harness().tap(kOnline);
    (void)fixtures::OnlineSession::waitFor(harness(), [] { return runningState() != GS_MAIN_MENU; });
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
    EXPECT_EQ(profile().gameMode, MODE_ONLINE);
    EXPECT_NE(profile().appSave.playerId, 0u);
    EXPECT_TRUE(online.game().hasPlayer(static_cast<int32_t>(profile().appSave.playerId)));
    EXPECT_FALSE(CCLayer_Wait::IsShow());
    online.stop();
}

TEST_F(MainMenuTest, Screenshots) {
    CGameState_MainMenu* menu = showMenu();
    harness().step(30);
    screenshot("main_menu");
    harness().tap(kOptions);
    harness().step(30);
    ASSERT_TRUE(menu->isOptionsOpen());
    screenshot("main_menu_options");
    harness().keyBack();
    harness().step(5);
    screenshot("main_menu_exit");
}

}  // namespace
