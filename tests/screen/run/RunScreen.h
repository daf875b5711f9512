#pragma once
// The headless game for the run's screen tests (see ScreenTest): a fixed seed and a single run
// started the way the game starts one.
#include <gtest/gtest.h>

#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "tests/fixtures/ScreenTest.h"
#include "track/CMyMapLayer.h"

namespace runtest {

class RunScreen : public fixtures::ScreenTest {
protected:
    static constexpr long kSeed = 20240611;

    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        RandomSource::game().seed48(kSeed);
        profile().gameMode = MODE_SINGLE;
    }

    static TrackState& track() { return run()->mapLayer->state(); }
};

}  // namespace runtest
