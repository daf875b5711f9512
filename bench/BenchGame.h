#pragma once
// What the game benchmarks share: the engine and the managers on the built content, as the game
// has them (the screen table filled, a fixed seed), torn down again at the end; and a runner that
// dies played out and revived, so a run keeps going.
#include <functional>
#include <memory>

#include "app/KwedApp.h"
#include "app/ScreenTable.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/SingleTon.h"
#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "toolkit/ScreenRegistry.h"

class BenchGame {
public:
    BenchGame() {
        KwedApp::configureEngine();
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = KWED_ASSETS_DIR;
        harness_ = std::make_unique<eng::testing::TestHarness>(settings);
        ok_ = harness_->ok() && CCResManager::Reload();
        if (!ok_) return;
        CCDefManager::Reload();
        ScreenTable::fill();
        RandomSource::game().seed48(4242);
    }
    ~BenchGame() {
        harness_.reset();
        ScreenRegistry::clear();
        SingleTon<CCTotalManager>::destroy();
        SingleTon<CCDefManager>::destroy();
        SingleTon<CCResManager>::destroy();
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool ok() const { return ok_; }
    eng::testing::TestHarness& harness() { return *harness_; }

    static bool running(CGameLayer* run) {
        return run && run->isScheduled(eng::updateSelector(&CGameLayer::myUpdate));
    }
    // A dying runner's death is played out by step (one frame a call) and the runner revived;
    // false when the run could not be revived (it ended, or no revive offer came).
    static bool revive(CGameLayer* run, const std::function<void()>& step) {
        for (int frame = 0; frame < 600 && running(run) && CCTotalManager::shared()->liveRun == run; ++frame) step();
        if (CCTotalManager::shared()->liveRun != run || running(run)) return false;
        if (!run->getChildByTag(CGameLayer::TAG_RELIVE_PANEL)) return false;
        CCTotalManager::shared()->appSave.diamonds = 1000000;
        run->gameRelive(nullptr);
        return running(run);
    }

private:
    std::unique_ptr<eng::testing::TestHarness> harness_;
    bool ok_ = false;
};
