// The player's files cannot be written: the first failed save of the launch shows one message box
// that says why, on a screen the player is looking at (not over the logos or a run); the game goes
// on, and later failures show nothing more.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "MenusScreen.h"
#include "app/GameHooks.h"
#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "menus/CGameState_MainMenu.h"
#include "tests/fixtures/FileSizeLimit.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/DialogMsgType.h"

using namespace menustest;
using eng::Vec2;

namespace {

const Vec2 kOptions(63, 57);
const Vec2 kEffectsSwitch(63, 57 + 61.0f * 3);
const Vec2 kMusicSwitch(63, 57 + 61.0f * 4);
const Vec2 kMiddle(400, 240);

class SaveFailureBoxTest : public MenusScreen {
protected:
    CGameState_MainMenu* showMenu() {
        CGameState_MainMenu* menu = showState<CGameState_MainMenu>(GS_MAIN_MENU);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    std::string dataPath(const char* name) { return harness().dataDir() + "/" + name; }
    // Folders in the places of the settings and save files.
    void blockWithFolders() {
        for (const char* name : {CCTotalManager::kSettingsFile, CCTotalManager::kSaveFile}) {
            ASSERT_EQ(std::remove(dataPath(name).c_str()), 0) << name;
            ASSERT_EQ(::mkdir(dataPath(name).c_str(), 0755), 0) << name;
        }
    }
    // The code of the open message box; -1 when none is open.
    static int boxCode() { return CCLayer_Dialog::IsShow() ? CCLayer_Dialog::shown()->getCode() : -1; }
    static std::string text(unsigned id) { return CCResManager::shared()->GetText(id); }
};

TEST_F(SaveFailureBoxTest, TheFirstFailedSaveShowsOneBoxAndTheMenuGoesOn) {
    showMenu();
    GameHooks::connectSaveNotice();
    blockWithFolders();
    harness().tap(kOptions);
    harness().step(30);

    harness().tap(kEffectsSwitch);  // effects off: the menu and the sound manager save the settings
    ASSERT_EQ(boxCode(), MSG_SAVE_NOT_A_FILE);
    EXPECT_EQ(fixtures::labelTexts(CCLayer_Dialog::shown()), std::vector<std::string>{text(1082)});
    EXPECT_EQ(profile().appSet.effectsOn, 0) << "the switch took effect, only its saving failed";
    harness().step(5);
    screenshot("save_failure_box");

    harness().tap(kMiddle);  // touched away; the switch below does not answer that touch
    harness().step();
    EXPECT_EQ(boxCode(), -1);
    EXPECT_EQ(profile().appSet.effectsOn, 0);

    // More failed saves in the same launch: the switches, the profile, and a fresh menu.
    harness().tap(kEffectsSwitch);
    harness().tap(kMusicSwitch);
    EXPECT_FALSE(profile().SaveDataData(SAVE_PROFILE | SAVE_SETTINGS));
    EXPECT_EQ(boxCode(), -1);
    EXPECT_EQ(profile().appSet.effectsOn, 1);
    EXPECT_EQ(profile().appSet.musicOn, 0);

    CGameState_MainMenu* fresh = showMenu();
    harness().step(5);
    EXPECT_EQ(boxCode(), -1);
    EXPECT_FALSE(profile().SaveDataData(SAVE_SETTINGS));
    EXPECT_EQ(boxCode(), -1);
    harness().tap(kOptions);  // the game goes on
    harness().step(30);
    EXPECT_TRUE(fresh->isOptionsOpen());
    EXPECT_TRUE(profile().saveNotice.failed());
}

// A full disk at launch: the new files cannot be written before any screen is up. The logos pass
// without the box; it waits for the main menu.
TEST_F(SaveFailureBoxTest, AFailureAtLaunchWaitsForTheMenuNotTheLogos) {
    SingleTon<CCTotalManager>::destroy();
    for (const char* name : {CCTotalManager::kSettingsFile, CCTotalManager::kSaveFile, CCTotalManager::kVersionFile})
        std::remove(dataPath(name).c_str());
    {
        fixtures::FileSizeLimit full(10);  // no new record but the 4-byte version word fits
        profile();
    }
    GameHooks::connectSaveNotice();
    ASSERT_TRUE(profile().saveNotice.pending());

    for (GameStateType logo : {GS_LOGO_PRE, GS_LOGO}) {
        SCOPED_TRACE(logo);
        showState(logo);
        harness().step(5);
        EXPECT_EQ(boxCode(), -1);
    }
    showMenu();
    harness().step(5);
    ASSERT_EQ(boxCode(), MSG_SAVE_DISK_FULL);
    EXPECT_EQ(fixtures::labelTexts(CCLayer_Dialog::shown()), std::vector<std::string>{text(1080)});
    screenshot("save_failure_box_disk_full");
    harness().tap(kMiddle);
    harness().step();
    EXPECT_FALSE(profile().saveNotice.pending());
}

// A box that leaves with its screen before the player touched it comes back on the next screen
// that lets it: not over the run, on the menu after it.
TEST_F(SaveFailureBoxTest, AnUntouchedBoxComesBackAfterTheRun) {
    showMenu();
    GameHooks::connectSaveNotice();
    blockWithFolders();
    EXPECT_FALSE(profile().SaveDataData(SAVE_PROFILE));
    EXPECT_EQ(boxCode(), MSG_SAVE_NOT_A_FILE);

    ASSERT_NE(startRun(), nullptr);
    harness().step();
    EXPECT_EQ(boxCode(), -1) << "it left with the menu";
    EXPECT_FALSE(profile().SaveDataData(SAVE_PROFILE));  // as the run saves its achievements
    harness().step(10);
    EXPECT_EQ(boxCode(), -1) << "nothing over the run";

    showMenu();
    harness().step();
    ASSERT_EQ(boxCode(), MSG_SAVE_NOT_A_FILE);
    harness().tap(kMiddle);
    harness().step();
    showMenu();
    harness().step();
    EXPECT_FALSE(profile().SaveDataData(SAVE_PROFILE));
    EXPECT_EQ(boxCode(), -1);
}

}  // namespace
