// The pause screen over a run: its buttons by game mode, resume, restart, quit with its
// confirmation, and the music and effect switches of its settings panel.
#include "engine/MenuItem.h"
#include "run/PauseLayer.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/DialogLayer.h"

using runendtest::all;
using runendtest::RunEndScreen;

namespace {
const eng::Vec2 kPauseButton(55, 432);

PauseLayer* pauseLayer() {
    std::vector<PauseLayer*> found = all<PauseLayer>(eng::Director::shared().getRunningScene());
    return found.empty() ? nullptr : found.front();
}
}  // namespace

class PauseScreen : public RunEndScreen {
protected:
    // Starts a run and pauses it with its pause button.
    PauseLayer* pausedRun() {
        if (!startRun()) return nullptr;
        harness().step(10);
        harness().tap(kPauseButton);
        harness().step(1);
        return pauseLayer();
    }
    void tapButton(PauseLayer* pause, int index) { tapMenu(pause->getButtonMenus()[size_t(index)]); }
};

TEST_F(PauseScreen, ButtonsByGameMode) {
    struct Case {
        const char* name;
        int32_t mode;
        std::vector<int> actions;
    };
    const Case cases[] = {
        {"single",
         MODE_SINGLE,
         {PauseLayer::PAUSE_ACTION_RESUME, PauseLayer::PAUSE_ACTION_RESTART, PauseLayer::PAUSE_ACTION_SETTINGS,
          PauseLayer::PAUSE_ACTION_QUIT}},
        {"duel",
         MODE_ONLINE,
         {PauseLayer::PAUSE_ACTION_RESUME, PauseLayer::PAUSE_ACTION_SETTINGS, PauseLayer::PAUSE_ACTION_QUIT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().gameMode = c.mode;
        PauseLayer* pause = pausedRun();
        ASSERT_NE(pause, nullptr);
        ASSERT_EQ(pause->buttonCount(), int(c.actions.size()));
        for (size_t k = 0; k < c.actions.size(); ++k) {
            eng::MenuItem* item = itemOf(pause->getButtonMenus()[k]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getTag(), c.actions[k]);
            EXPECT_EQ(item->getPosition(), eng::Vec2(400, 373 - 76.0f * float(k)));
        }
        if (c.mode == MODE_SINGLE) screenshot("runend-pause");
    }
}

// Restart pops the pause screen and the run's next tick starts a new run.
TEST_F(PauseScreen, RestartStartsANewRun) {
    PauseLayer* pause = pausedRun();
    ASSERT_NE(pause, nullptr);
    CGameLayer* old = run();
    ASSERT_GT(old->distance + track().travel, 0);
    tapButton(pause, 1);
    harness().step(3);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
    ASSERT_NE(run(), nullptr);
    EXPECT_NE(run(), old);
    EXPECT_EQ(profile().restartRequested, 0);
    EXPECT_EQ(run()->distance, 0);
}

// Quit asks first. The back key closes the question and keeps the pause screen; confirming leaves
// the run for the main menu.
TEST_F(PauseScreen, QuitAsksThenLeavesForTheMainMenu) {
    PauseLayer* pause = pausedRun();
    ASSERT_NE(pause, nullptr);
    tapButton(pause, 3);
    auto* ask = dynamic_cast<DialogLayer*>(pause->getChildByTag(PauseLayer::TAG_DIALOG));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getKind(), DLG_QUIT_RUN);
    screenshot("runend-pause-quit");
    harness().keyBack();
    harness().step(1);
    EXPECT_EQ(pause->getChildByTag(PauseLayer::TAG_DIALOG), nullptr);
    EXPECT_EQ(pauseLayer(), pause);
    EXPECT_EQ(pause->active, 1);

    tapButton(pause, 3);
    ask = dynamic_cast<DialogLayer*>(pause->getChildByTag(PauseLayer::TAG_DIALOG));
    ASSERT_NE(ask, nullptr);
    std::vector<eng::MenuItem*> buttons = all<eng::MenuItem>(ask->getMenu());
    ASSERT_EQ(buttons.size(), 2u);
    tapNode(buttons[1]);
    harness().step(3);
    auto* scene = dynamic_cast<CGameScene*>(runningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getState(), GS_MAIN_MENU);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
    EXPECT_EQ(run(), nullptr);
}

// The settings panel disables the pause buttons; each switch flips its setting and writes the
// settings file; its back button gives the buttons back, and the back key resumes the run.
TEST_F(PauseScreen, SettingsSwitchesWriteTheSettingsFile) {
    PauseLayer* pause = pausedRun();
    ASSERT_NE(pause, nullptr);
    tapButton(pause, 2);
    ASSERT_NE(pause->getSettingsVeil(), nullptr);
    for (eng::Menu* m : pause->getButtonMenus()) {
        if (m) {
            EXPECT_FALSE(m->isEnabled());
        }
    }
    screenshot("runend-pause-settings");
    std::vector<eng::MenuItemToggle*> switches = all<eng::MenuItemToggle>(pause->getSettingsVeil());
    ASSERT_EQ(switches.size(), 2u);

    struct Case {
        const char* name;
        int index;
        size_t fileOffset;
    };
    const Case cases[] = {{"music", 0, 0}, {"effects", 1, 1}, {"music back", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> before = dataFile(CCTotalManager::kSettingsFile);
        const stuAppSet_tag set = profile().appSet;
        const bool wasOn = (c.fileOffset == 0 ? set.musicOn : set.effectsOn) != 0;
        EXPECT_EQ(switches[size_t(c.index)]->getSelectedIndex(), wasOn ? 0u : 1u);
        tapNode(switches[size_t(c.index)]);
        const stuAppSet_tag now = profile().appSet;
        EXPECT_EQ((c.fileOffset == 0 ? now.musicOn : now.effectsOn) != 0, !wasOn);
        EXPECT_EQ((c.fileOffset == 0 ? now.effectsOn : now.musicOn), (c.fileOffset == 0 ? set.effectsOn : set.musicOn));
        EXPECT_EQ(switches[size_t(c.index)]->getSelectedIndex(), wasOn ? 1u : 0u);
        const std::vector<uint8_t> after = dataFile(CCTotalManager::kSettingsFile);
        ASSERT_EQ(after.size(), stuAppSet_tag::kSize);
        ASSERT_EQ(before.size(), after.size());
        EXPECT_EQ(after[c.fileOffset], wasOn ? 0 : 1);
        EXPECT_EQ(after[1 - c.fileOffset], before[1 - c.fileOffset]);
    }

    tapMenu(pause->getSettingsBackMenu());
    EXPECT_EQ(pause->getSettingsVeil(), nullptr);
    for (eng::Menu* m : pause->getButtonMenus()) {
        if (m) {
            EXPECT_TRUE(m->isEnabled());
        }
    }

    tapButton(pause, 2);  // open again, then the back key resumes at once
    ASSERT_NE(pause->getSettingsVeil(), nullptr);
    CGameLayer* layer = run();
    harness().keyBack();
    harness().step(3);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
    EXPECT_EQ(layer->runActive, 1);
    EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_PAUSE_DIM), nullptr);
}
