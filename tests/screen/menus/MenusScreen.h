#pragma once
// The headless game for the menu screens (see ScreenTest): the screen on stage, its fades, the
// profile files read back and the sounds it played.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/SaveFileLayout.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CGameScene.h"
#include "toolkit/OnlineUiLayers.h"
#include "toolkit/ScreenRegistry.h"

namespace menustest {

class MenusScreen : public fixtures::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        profile().userData.setUi(&ui_);
        eng::AudioEngine::shared().clearHistory();
    }
    void TearDown() override {
        profile().userData.setUi(nullptr);
        profile().userData.setTransport(nullptr);
        ScreenTest::TearDown();
    }

    // A scene change that has just begun fades for 0.4 seconds (24 frames); steps through it.
    void expectFade() {
        EXPECT_TRUE(eng::Director::shared().isInTransition());
        harness().step(22);
        EXPECT_TRUE(eng::Director::shared().isInTransition());
        harness().step(3);
        EXPECT_FALSE(eng::Director::shared().isInTransition());
    }

    // The byte at offset in a profile file; -1 past its end.
    int fileByte(const char* name, size_t offset) const {
        const std::vector<uint8_t> bytes = dataFile(name);
        return offset < bytes.size() ? bytes[offset] : -1;
    }

    // How often the audio history holds "<kind> <file of sound id>" (kind "effect" or "music").
    static int played(const char* kind, int soundId) {
        CCSoundManager* sound = CCSoundManager::shared();
        const int index = sound->GetSoundById(soundId);
        if (index < 0) return -1;
        return historyCount(std::string(kind) + " " + sound->table()[size_t(index)].file);
    }
    static int historyCount(const std::string& entry) {
        int n = 0;
        for (const std::string& line : eng::AudioEngine::shared().history()) n += line == entry;
        return n;
    }

    OnlineUiLayers ui_;
};

using fixtures::all;
using fixtures::collect;

// Offsets in the profile files.
constexpr size_t kSettingsMusic = 0;
constexpr size_t kSettingsEffects = 1;
using fixtures::savefile::kSaveTutorialPending;

}  // namespace menustest
