// A whole visit, headless, from launch: the logos, the title, a touch, the main menu, start, a
// run, its death, the result screen, and back to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/KwedApp.h"
#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/GameState_Game_ShowTask.h"
#include "run/logic/LevelTable.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CGameScene.h"

namespace {

// A fixed seed, handed to the engine options before the game starts.
constexpr long kSeed = 777;
const eng::Vec2 kStartButton(324, 90);  // the main menu's start button

// Holds the harness and the helpers that step frames and touch the screen. The game itself is
// started by the test body, while TearDown ends it, after the harness is gone.
class Journey : public ::testing::Test {
protected:
    void SetUp() override {
        KwedApp::configureEngine();
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = KWED_ASSETS_DIR;
        harness_ = std::make_unique<eng::testing::TestHarness>(settings);
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(harness_->ok());
    }
    void TearDown() override {
        harness_.reset();
        KwedApp::endGame();
    }

    // With no running scene, or one that is not a CGameScene, the cast gives null and the result
    // is 0, so this can be polled on any frame.
    GameStateType state() const {
        auto* scene = dynamic_cast<CGameScene*>(eng::Director::shared().getRunningScene());
        return scene ? scene->getState() : static_cast<GameStateType>(0);
    }
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more at the end, so one that comes true on the last allowed step still counts. It may be
    // called twice on the same frame and should have no side effects.
    template <class P>
    bool stepUntil(P holds, int maxFrames) {
        for (int i = 0; i < maxFrames && !holds(); ++i) harness_->step();
        return holds();
    }
    // Taps the centre of the first child that is a menu item, converted from the item's own space:
    // a 100 by 40 item is touched at its local (50, 20). The extra step lets the game handle the
    // touch before the caller looks for the next panel. A fatal assertion in here leaves only this
    // helper, so the test body carries on to its own checks.
    void tapMenu(eng::Menu* menu) {
        ASSERT_NE(menu, nullptr);
        for (eng::Node* child : menu->getChildren()) {
            if (auto* item = dynamic_cast<eng::MenuItem*>(child)) {
                eng::Size s = item->getContentSize();
                harness_->tap(item->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)));
                harness_->step();
                return;
            }
        }
        FAIL() << "menu without an item";
    }
    void screenshot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(KWED_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        // A picture that cannot be saved marks the test failed but lets the journey continue.
        EXPECT_TRUE(harness_->saveScreenshot((dir / (name + ".png")).string()));
    }

    std::unique_ptr<eng::testing::TestHarness> harness_;
};

}  // namespace

TEST_F(Journey, FromLaunchThroughARunAndBackToTheMainMenu) {
    GameOptions options;
    options.engine.hasSeed = true;
    options.engine.seed = kSeed;
    ASSERT_TRUE(KwedApp::startGame(options));
    CCTotalManager* profile = CCTotalManager::shared();
    // A player who has seen the tutorial already: start goes straight to a run.
    profile->appSave.tutorialPending = 0;
    ASSERT_TRUE(profile->SaveDataData(SAVE_PROFILE));
    // Taken before the run, so the last check measures what this run added whatever the total was.
    const int32_t distanceBefore = profile->appSave.stats[STAT_TOTAL_DISTANCE];

    harness_->step(120);
    EXPECT_EQ(state(), GS_LOGO_PRE);  // a touch during the logos does nothing
    harness_->tap(eng::Vec2(400, 240));
    // The new state alone is not enough: the title is touched only once the transition has ended
    // too.
    ASSERT_TRUE(stepUntil([&] { return state() == GS_LOGO && !eng::Director::shared().isInTransition(); }, 400));
    harness_->step(10);
    harness_->tap(eng::Vec2(400, 240));  // the title goes on at a touch
    ASSERT_TRUE(stepUntil([&] { return state() == GS_MAIN_MENU; }, 60));
    harness_->step(30);
    screenshot("journey-main-menu");

    harness_->tap(kStartButton);
    ASSERT_TRUE(stepUntil([&] { return state() == GS_RUN && !eng::Director::shared().isInTransition(); }, 120));
    CGameLayer* run = CGameLayer::live();
    ASSERT_NE(run, nullptr);
    harness_->step(90);
    screenshot("journey-run");

    // Left alone the runner dies and the revive offer comes; giving up settles the run.
    ASSERT_TRUE(stepUntil([&] { return run->getChildByTag(CGameLayer::TAG_RELIVE_PANEL) != nullptr; }, 2400));
    auto* offer = dynamic_cast<GameState_Game_Relive*>(run->getChildByTag(CGameLayer::TAG_RELIVE_PANEL));
    ASSERT_NE(offer, nullptr);
    harness_->step(30);
    tapMenu(offer->getGiveUpMenu());
    // No waiting here or for the result panel below: each must be up after the frames tapMenu
    // stepped.
    auto* tasks = dynamic_cast<GameState_Game_ShowTask*>(run->getChildByTag(CGameLayer::TAG_TASK_PANEL));
    ASSERT_NE(tasks, nullptr);
    tapMenu(tasks->getMenu());
    auto* result = dynamic_cast<GameState_Game_End*>(run->getChildByTag(CGameLayer::TAG_END_PANEL));
    ASSERT_NE(result, nullptr);
    harness_->step(5);
    screenshot("journey-result");
    // Noted while the result screen is still up, for comparison with the file after the run is
    // gone.
    const int32_t distance = profile->runDistance;
    EXPECT_GT(distance, 0);

    tapMenu(result->getLowerMenu());
    ASSERT_TRUE(stepUntil([&] { return state() == GS_MAIN_MENU && !eng::Director::shared().isInTransition(); }, 120));
    EXPECT_EQ(profile->liveRun, nullptr);

    // The save file on disk holds the run.
    std::ifstream in(harness_->dataDir() + "/" + CCTotalManager::kSaveFile, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The exact size is required first, so a truncated or overlong file fails here and not in the
    // decoding.
    ASSERT_EQ(file.size(), stuAppSave_tag::kSize);
    stuAppSave_tag saved;
    ASSERT_TRUE(stuAppSave_tag::decode(file.data(), file.size(), saved));
    // Shows the run was added exactly once: a total of 1000 before and a run of 250 must give
    // 1250, not 1500.
    EXPECT_EQ(saved.stats[STAT_TOTAL_DISTANCE], distanceBefore + distance);
    EXPECT_EQ(saved.tutorialPending, 0);
}
