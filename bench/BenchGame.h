#pragma once
// What the game benchmarks share: the game on its built content as the screen tests have it
// (fixtures::GameOnContent) with a fixed seed; and a runner that dies played out and revived, so a
// run keeps going.
#include <functional>

#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Scheduler.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "tests/fixtures/GameOnContent.h"

class BenchGame {
public:
    BenchGame() : game_(settings()) {
        if (game_.ok()) RandomSource::game().seed48(4242);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool ok() const { return game_.ok(); }
    eng::testing::TestHarness& harness() { return game_.harness(); }

    static bool running(CGameLayer* run) { return run && run->isScheduled(eng::updateSelector(&CGameLayer::myUpdate)); }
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
    // The sound engine's record is for tests; a benchmark keeps none.
    static eng::testing::TestHarness::Settings settings() {
        eng::testing::TestHarness::Settings s;
        s.recordSound = false;
        return s;
    }
    fixtures::GameOnContent game_;
};
