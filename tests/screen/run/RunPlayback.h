#pragma once
// Playing a run headless at full speed: frames stepped without drawing (the director has no
// renderer while a Playback lives), the autopilot's swipes made on the way.
#include "engine/Director.h"
#include "engine/testing/TestHarness.h"
#include "tests/screen/run/RunAutopilot.h"

namespace runtest {

class Playback {
public:
    explicit Playback(eng::testing::TestHarness& harness)
        : harness_(harness), renderer_(eng::Director::shared().getRenderer()) {
        eng::Director::shared().setRenderer(nullptr);
    }
    ~Playback() { eng::Director::shared().setRenderer(renderer_); }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // One frame; the autopilot's move first, when the run wants one. Returns the move made.
    Move frame(CGameLayer& run) {
        const Move m = run.runner && run.mapLayer ? RunAutopilot::choose(run) : Move::None;
        if (m == Move::None) {
            harness_.step(1);
        } else {
            harness_.swipe(RunAutopilot::swipeStart(), RunAutopilot::swipeEnd(m), 1);
            ++moves;
        }
        return m;
    }

    int moves = 0;

private:
    eng::testing::TestHarness& harness_;
    eng::Renderer* renderer_;
};

}  // namespace runtest
