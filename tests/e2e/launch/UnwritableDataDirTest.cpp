// The game started on a data directory that takes no file and holds no pack copy: it plays from
// the package's pack all the same. Through the logos and the title to the main menu, which shows
// its texts and pictures and, once, the message that progress cannot be saved; a second visit to
// the menu shows nothing more. Root writes through any mode bits, so the directories here stop
// every user: a path through a regular file, and a full disk (a file size limit on the process).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/KwedApp.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/SingleTon.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/testing/TestHarness.h"
#include "menus/CGameState_MainMenu.h"
#include "tests/fixtures/FileSizeLimit.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/ScratchDir.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CGameScene.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/ScreenRegistry.h"

namespace {

constexpr const char* kShownLine = "the message that progress cannot be saved is shown";

class UnwritableDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.ok());
        eng::setLogHandler([this](const std::string& line) { logged_.push_back(line); });
    }
    void TearDown() override {
        harness_.reset();
        KwedApp::endGame();
        eng::setLogHandler({});
    }

    void openHarness(const std::string& dataDir) {
        KwedApp::configureEngine();
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = KWED_ASSETS_DIR;
        settings.dataDir = dataDir;
        harness_ = std::make_unique<eng::testing::TestHarness>(settings);
        ASSERT_TRUE(harness_->ok());
    }
    GameStateType state() const {
        auto* scene = dynamic_cast<CGameScene*>(eng::Director::shared().getRunningScene());
        return scene ? scene->getState() : static_cast<GameStateType>(0);
    }
    template <class P>
    bool stepUntil(P holds, int maxFrames) {
        for (int i = 0; i < maxFrames && !holds(); ++i) harness_->step();
        return holds();
    }
    int timesShown() const {
        int n = 0;
        for (const std::string& line : logged_) n += line.find(kShownLine) != std::string::npos;
        return n;
    }
    static int boxCode() { return CCLayer_Dialog::IsShow() ? CCLayer_Dialog::shown()->getCode() : -1; }
    // Share of the frame's pixels that are not (nearly) black.
    double lit() const {
        const eng::Image& img = harness_->lastFrame();
        long n = 0, all = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4, ++all) {
                const eng::Color4B c = img.pixel(x, y);
                n += c.r + c.g + c.b > 60;
            }
        return all ? double(n) / double(all) : 0;
    }
    void screenshot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(KWED_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness_->saveScreenshot((dir / (name + ".png")).string()));
    }

    // From launch to the main menu, the way a player gets there: the logos pass, a touch on the
    // title. The menu and the message over it are checked; then the message is touched away, the
    // menu is left for the help pages and shown again.
    // beforeShot runs once the menu is up, before anything is written to disk by the test.
    void playToTheMenu(uint16_t message, const std::string& shot, const std::function<void()>& beforeShot = {}) {
        ASSERT_TRUE(KwedApp::startGame(GameOptions()));
        EXPECT_NE(CCResManager::shared()->copyError(), 0);
        EXPECT_GT(CCResManager::shared()->stringCount(), 0u) << "the package's pack is served";
        ASSERT_TRUE(stepUntil([&] { return state() == GS_LOGO && !eng::Director::shared().isInTransition(); }, 900));
        EXPECT_EQ(boxCode(), -1) << "nothing over the logos and the title";
        harness_->step(10);
        harness_->tap(eng::Vec2(400, 240));
        ASSERT_TRUE(
            stepUntil([&] { return state() == GS_MAIN_MENU && !eng::Director::shared().isInTransition(); }, 120));
        harness_->step(30);
        if (beforeShot) beforeShot();
        screenshot(shot);

        EXPECT_GT(lit(), 0.5) << "the menu is drawn under the message's dim, not black";
        ASSERT_EQ(boxCode(), message);
        const std::string text = CCResManager::shared()->GetText(1080 + (message - MSG_SAVE_DISK_FULL));
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(fixtures::labelTexts(CCLayer_Dialog::shown()), std::vector<std::string>{text});
        EXPECT_GE(fixtures::all<eng::MenuItem>(eng::Director::shared().getRunningScene()).size(), 5u)
            << "the menu's buttons";
        EXPECT_EQ(timesShown(), 1);

        harness_->tap(eng::Vec2(400, 240));
        harness_->step(5);
        EXPECT_EQ(boxCode(), -1);
        EXPECT_GT(lit(), 0.9) << "the menu itself";
        EXPECT_FALSE(CCTotalManager::shared()->saveNotice.pending());
        harness_->show(ScreenRegistry::makeScene(GS_HELP));
        harness_->step(30);
        harness_->show(ScreenRegistry::makeScene(GS_MAIN_MENU));
        harness_->step(30);
        EXPECT_EQ(state(), GS_MAIN_MENU);
        EXPECT_EQ(boxCode(), -1);
        EXPECT_EQ(timesShown(), 1);
        EXPECT_GT(lit(), 0.9);
    }

    fixtures::ScratchDir scratch_{"kwed-e2e-unwritable"};
    std::vector<std::string> logged_;
    std::unique_ptr<eng::testing::TestHarness> harness_;
};

// No file at all: the data directory's path runs through a regular file, so nothing can be made.
TEST_F(UnwritableDataDir, NoFilesAndNoFolderTheMenuShowsWithTheMessageOnce) {
    ASSERT_TRUE(scratch_.write("blocker", "a file where a folder should be"));
    openHarness(scratch_.file("blocker/data") + "/");
    playToTheMenu(MSG_SAVE_NOT_A_FILE, "unwritable-no-files");
}

// The player's files are there and only the pack copy is missing, on a full disk.
TEST_F(UnwritableDataDir, OnlyThePackMissingOnAFullDiskTheMenuShowsWithTheMessageOnce) {
    const std::string dir = scratch_.folder("data");
    ASSERT_FALSE(dir.empty());
    openHarness(dir);
    CCTotalManager::shared();  // writes the player's new files
    SingleTon<CCTotalManager>::destroy();
    for (const char* name : {CCTotalManager::kSettingsFile, CCTotalManager::kSaveFile, CCTotalManager::kVersionFile})
        ASSERT_TRUE(std::filesystem::exists(dir + name)) << name;
    ASSERT_FALSE(std::filesystem::exists(dir + CCResManager::kPackFile));
    auto full = std::make_unique<fixtures::FileSizeLimit>(0);
    ASSERT_NO_FATAL_FAILURE(playToTheMenu(MSG_SAVE_DISK_FULL, "unwritable-full-disk", [&] { full.reset(); }));
    EXPECT_FALSE(std::filesystem::exists(dir + CCResManager::kPackFile));
}

}  // namespace
