#pragma once
// The headless game for the menu screens: the built content in the managers, a fresh profile in a
// temporary data directory, and helpers to find the screen on stage, press its controls and read
// the profile files back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/GameOnContent.h"
#include "fixtures/NodeSearch.h"
#include "toolkit/CGameScene.h"
#include "toolkit/ScreenRegistry.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/SingleTon.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/testing/TestHarness.h"
#include "toolkit/OnlineUiLayers.h"

namespace menustest {

class MenusScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<fixtures::GameOnContent>();
        ASSERT_TRUE(game_->ok());
        harness_ = &game_->harness();
        profile().userData.setUi(&ui_);
        eng::AudioEngine::shared().clearHistory();
    }
    void TearDown() override {
        profile().userData.setUi(nullptr);
        profile().userData.setTransport(nullptr);
        harness_ = nullptr;
        game_.reset();
    }

    static CCTotalManager& profile() { return *CCTotalManager::shared(); }
    eng::testing::TestHarness& harness() { return *harness_; }

    // Shows a fresh scene of the state and returns its screen layer.
    template <class T>
    T* showState(GameStateType state) {
        harness().show(ScreenRegistry::makeScene(state));
        return screen<T>();
    }
    // The screen layer of type T on the running scene, or null.
    template <class T>
    static T* screen() {
        eng::Scene* scene = runningScene();
        if (!scene) return nullptr;
        for (eng::Node* child : scene->getChildren())
            if (T* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }
    // The running scene (during a fade, the scene it brings in).
    static eng::Scene* runningScene() { return eng::Director::shared().getRunningScene(); }
    // A scene change that has just begun fades for 0.4 seconds (24 frames); steps through it.
    void expectFade() {
        EXPECT_TRUE(eng::Director::shared().isInTransition());
        harness().step(22);
        EXPECT_TRUE(eng::Director::shared().isInTransition());
        harness().step(3);
        EXPECT_FALSE(eng::Director::shared().isInTransition());
    }
    // The state of the running game-state scene; 0 when it is not one.
    static int runningState() {
        auto* scene = dynamic_cast<CGameScene*>(runningScene());
        return scene ? static_cast<int>(scene->getState()) : 0;
    }

    // Taps the centre of an item as the player would.
    void tapItem(eng::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        const eng::Size s = item->getContentSize();
        harness().tap(item->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)));
    }

    std::vector<uint8_t> fileBytes(const char* name) const {
        std::ifstream in(harness_->dataDir() + "/" + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int fileByte(const char* name, size_t offset) const {
        std::vector<uint8_t> bytes = fileBytes(name);
        return offset < bytes.size() ? bytes[offset] : -1;
    }

    // How often the audio history holds "<kind> <file of sound id>" (kind "effect" or "music").
    static int played(const char* kind, int soundId) {
        CCSoundManager* sound = CCSoundManager::shared();
        const int index = sound->GetSoundById(soundId);
        if (index < 0) return -1;
        const std::string entry = std::string(kind) + " " + sound->table()[size_t(index)].file;
        int n = 0;
        for (const std::string& line : eng::AudioEngine::shared().history()) n += line == entry;
        return n;
    }
    static int historyCount(const std::string& entry) {
        int n = 0;
        for (const std::string& line : eng::AudioEngine::shared().history()) n += line == entry;
        return n;
    }

    void screenshot(const std::string& name) {
        const std::string dir = std::string(KWED_BINARY_DIR) + "/screenshots/";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness_->saveScreenshot(dir + name + ".png"));
    }

    std::unique_ptr<fixtures::GameOnContent> game_;
    eng::testing::TestHarness* harness_ = nullptr;  // the game's
    OnlineUiLayers ui_;
};

using fixtures::all;
using fixtures::collect;

// Offsets in the profile files.
constexpr size_t kSettingsMusic = 0;
constexpr size_t kSettingsEffects = 1;
constexpr size_t kSaveTutorialPending = 80;

}  // namespace menustest
