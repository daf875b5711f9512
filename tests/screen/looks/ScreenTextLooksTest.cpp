// The small texts and the questions of the menu screens, one picture each, written to
// <build>/screenshots/look-<name>.png for people to look at beside the same pictures of an earlier
// build: the role page's two buy questions over the stage carousel, the lobby's name box, the
// status bar at its widest balances, the wardrobe's rows with their unlock tags, the daily panel,
// the hub's tabs, the list of duels, an opened friend row, the about page, and every kind of
// question and a message box.
//
// Each picture is reached the way a player reaches it; what each must show is checked where its
// screen is tested.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "menus/GameState_DialogBox.h"
#include "online/FriendPanel.h"
#include "online/logic/FriendPanelRules.h"
#include "roles/CGameState_Role_Choose.h"
#include "roles/GameMenu_Chang_Clothes.h"
#include "tests/fixtures/LobbyFriendPanel.h"
#include "tests/screen/toolkit/ToolkitScreen.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/ScreenRegistry.h"

using toolkittest::all;

namespace {

// Writes pictures rather than judging them: each test sets up the shared profile, brings a screen
// up, steps frames so that it settles, and passes the result to look(). Nearly all profile values
// are set before the screen is built. The assertions guard the way there, so that a missing page,
// row or question fails the test instead of passing unnoticed behind a picture of something else.
class ScreenTextLooks : public toolkittest::ToolkitScreen {
protected:
    // gtest calls this even after a fatal assertion, so the waiting layer is hidden on every way
    // out, and before the base class takes down its own set-up.
    void TearDown() override {
        CCLayer_Dialog::HideWait();
        ToolkitScreen::TearDown();
    }
    void look(const std::string& name) { screenshot("look-" + name); }
    // Returns void because gtest's fatal assertions need it; with a null scene nothing is shown or
    // stepped.
    void showScreen(LinkedScreen s, int frames) {
        eng::Scene* scene = ScreenRegistry::makeScene(s);
        ASSERT_NE(scene, nullptr);
        harness().show(scene);
        harness().step(frames);
    }
    // Gives the first item with the tag, in the order all() lists them, or null when there is
    // none, so callers check the result.
    static eng::MenuItem* itemTagged(eng::Node* root, int tag) {
        for (eng::MenuItem* i : all<eng::MenuItem>(root))
            if (i->getTag() == tag) return i;
        return nullptr;
    }
    // snprintf cuts a long name to the size of the array and still ends it with a zero.
    static void nameThePlayer(const char* name) {
        std::snprintf(profile().userData.myName, sizeof profile().userData.myName, "%s", name);
    }
};

}  // namespace

TEST_F(ScreenTextLooks, RolePageBuyQuestions) {
    stuAppSave_tag& save = profile().appSave;
    // Stage 1 is current but not owned before the page is built, so clicking its item brings up
    // the buy question.
    save.stageOwned[1] = 0;
    save.currentStage = 1;
    auto* page = showState<CGameState_Role_Choose>(GS_ROLE_CHOOSE_SINGLE);
    ASSERT_NE(page, nullptr);
    harness().step(30);
    ASSERT_NE(page->getStageItem(1), nullptr);
    page->Click_Change_Stage(page->getStageItem(1));
    harness().step(2);
    ASSERT_NE(page->getChildByTag(CGameState_Role_Choose::TAG_DIALOG), nullptr);
    look("role-stage-buy");
    // Both questions are found under the same tag. If the first stayed, the check after the role
    // click would pass on the old one.
    page->removeChildByTag(CGameState_Role_Choose::TAG_DIALOG);

    save.roleOwned[2] = 0;
    save.trialRuns[0] = 0;
    eng::MenuItem* card = nullptr;
    // Tag 2 alone is not trusted to single out the role card, so its height must match too. There
    // is no break: of several matches the last is used.
    for (eng::MenuItem* i : all<eng::MenuItem>(page))
        if (i->getTag() == 2 && i->getPositionY() == 300) card = i;
    ASSERT_NE(card, nullptr);
    page->Click_Role(card);
    harness().step(2);
    ASSERT_NE(page->getChildByTag(CGameState_Role_Choose::TAG_DIALOG), nullptr);
    look("role-buy");
}

TEST_F(ScreenTextLooks, LobbyNameBox) {
    nameThePlayer("WWWW");
    profile().appSave.playerId = 4321;
    for (int role : {0, 3}) {
        // The role is marked as owned before it becomes the current one, and both are set before
        // the lobby is built.
        profile().appSave.roleOwned[role] = 1;
        profile().appSave.currentRole = uint16_t(role);
        ASSERT_NE(showState<CGameState_Role_Choose>(GS_ROLE_CHOOSE_ONLINE), nullptr);
        harness().step(30);
        look("lobby-name-box-role" + std::to_string(role));
    }
}

TEST_F(ScreenTextLooks, StatusBarAtItsWidestBalances) {
    // The first two cases differ by a single coin with the same diamonds, so their pictures show
    // what that one step changes. The name goes into the file name and must differ per case.
    const struct {
        int gold, diamonds;
        const char* name;
    } cases[] = {{999999, 99999, "status-bar-999999"},
                 {999998, 99999, "status-bar-999998"},
                 {282985, 9999, "status-bar-282985"}};
    for (const auto& c : cases) {
        profile().appSave.gold = c.gold;
        profile().appSave.diamonds = c.diamonds;
        ASSERT_NE(showState(GS_ROLE_CHOOSE_SINGLE), nullptr);
        harness().step(2);
        look(c.name);
    }
}

TEST_F(ScreenTextLooks, WardrobeRowsWithUnlockTags) {
    profile().appSave.level = 1;
    showScreen(LinkedScreen::Wardrobe, 10);
    look("wardrobe-top");
    auto* wardrobe = screen<GameMenu_Chang_Clothes>();
    ASSERT_NE(wardrobe, nullptr);
    // at(0) throws when the page has no scroll view, which fails the test.
    eng::ScrollView* view = all<eng::ScrollView>(wardrobe).at(0);
    // Offset 0 is the lower end of the list, which is why the picture taken before this is the top
    // one.
    view->setContentOffset(eng::Vec2(0, 0), false);
    harness().step(2);
    look("wardrobe-bottom");
}

TEST_F(ScreenTextLooks, DailyPanel) {
    profile().gameMode = MODE_ONLINE;
    profile().appSet.loginStreak = 2;
    profile().appSet.loginRewardDue = 1;
    showScreen(LinkedScreen::LoginReward, 90);
    look("daily-panel");
}

TEST_F(ScreenTextLooks, HubTabs) {
    showScreen(LinkedScreen::UpgradeItems, 30);
    look("hub-tabs");
}

TEST_F(ScreenTextLooks, DuelListAndItsQuickMatchButton) {
    profile().gameMode = MODE_ONLINE;
    // A new profile has player id 0; a nonzero id is what a login leaves behind.
    profile().appSave.playerId = 1;
    showScreen(LinkedScreen::QuickMatch, 30);
    look("duel-list");
}

TEST_F(ScreenTextLooks, OpenedFriendRow) {
    profile().gameMode = MODE_ONLINE;
    profile().appSave.playerId = 1;
    nameThePlayer("Kiko");
    CUserData& client = profile().userData;
    client.friends.clear();
    // Four friends, ids 30 to 33, named Fr30 to Fr33.
    for (int32_t id = 30; id < 34; ++id) {
        stuOnlinePersonInfo_tag p;
        p.playerId = id;
        p.level = 12;
        std::snprintf(p.name, sizeof p.name, "Fr%d", int(id));
        client.friends.push_back(p);
    }
    // The count is kept beside the vector, so it is taken from the vector once that is full, and
    // before the lobby is built.
    client.friendCount = int32_t(client.friends.size());
    auto* lobby = showState<CGameState_Role_Choose>(GS_ROLE_CHOOSE_ONLINE);
    ASSERT_NE(lobby, nullptr);
    harness().step(2);
    FriendPanel* panel = fixtures::openLobbyFriendPanel(lobby, harness());
    ASSERT_NE(panel, nullptr);
    eng::MenuItem* row = itemTagged(panel->friendList(), FriendPanelRules::kRowTag);
    ASSERT_NE(row, nullptr);
    panel->Click_Select_Friend(row);
    harness().step(10);
    look("friend-row-opened");
}

TEST_F(ScreenTextLooks, AboutPage) {
    GameState_DialogBox* page = showState<GameState_DialogBox>(GS_ABOUT);
    ASSERT_NE(page, nullptr);
    // Ten frames past the ready frame, the loading animation is gone from the page.
    harness().step(GameState_DialogBox::kReadyFrame + 10);
    look("about-page");
}

TEST_F(ScreenTextLooks, EveryQuestionAndAMessageBox) {
    // Running up to kKindCount pictures a newly added kind with no change here.
    for (int kind = 0; kind < DialogLayer::kKindCount; ++kind) {
        const int value = kind == DLG_EXCHANGE ? 8 : 2500;
        // A new menu for each kind keeps the previous question out of the next picture.
        ASSERT_NE(showState(GS_MAIN_MENU), nullptr);
        DialogLayer* dialog = DialogLayer::create(nullptr, nullptr, kind, value);
        ASSERT_NE(dialog, nullptr);
        runningScene()->addChild(dialog, 100);
        harness().step(2);
        look("question-kind" + std::to_string(kind));
    }
    ASSERT_NE(showState(GS_MAIN_MENU), nullptr);
    ASSERT_TRUE(CCLayer_Dialog::ShowDialog(MSG_SAVE_READ_ONLY));
    harness().step(2);
    look("message-box");
}
