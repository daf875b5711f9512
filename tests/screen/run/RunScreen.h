#pragma once
// The headless game for the run's screen tests: the built content in the managers, a fresh profile
// in a temporary data directory, a fixed seed, and a single run started the way the game starts one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/GameOnContent.h"
#include "toolkit/CGameScene.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "core/SingleTon.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "track/CMyMapLayer.h"

namespace runtest {

class RunScreen : public ::testing::Test {
protected:
    static constexpr long kSeed = 20240611;

    void SetUp() override {
        game_ = std::make_unique<fixtures::GameOnContent>();
        ASSERT_TRUE(game_->ok());
        harness_ = &game_->harness();
        RandomSource::game().seed48(kSeed);
        profile().gameMode = MODE_SINGLE;
    }
    void TearDown() override {
        harness_ = nullptr;
        game_.reset();
    }

    // Starts a run through the game's own scene for GS_RUN and steps one frame.
    CGameLayer* startRun() {
        CGameScene* scene = CGameScene::create(GS_RUN);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        harness_->show(scene);
        return run();
    }
    static CGameLayer* run() { return CCTotalManager::shared()->liveRun; }
    static CCTotalManager& profile() { return *CCTotalManager::shared(); }
    static TrackState& track() { return run()->mapLayer->state(); }
    eng::testing::TestHarness& harness() { return *harness_; }

    // Steps until the predicate holds or the frames run out; true when it held.
    template <class P>
    bool stepUntil(P holds, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (holds()) return true;
            harness_->step();
        }
        return holds();
    }

    void screenshot(const std::string& name) {
        const std::string dir = std::string(KWED_BINARY_DIR) + "/screenshots/";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness_->saveScreenshot(dir + name + ".png"));
    }

    std::unique_ptr<fixtures::GameOnContent> game_;
    eng::testing::TestHarness* harness_ = nullptr;  // the game's
};

}  // namespace runtest
