// A run in progress on each of the four stages, caught when the screen shows the ground with a ramp
// or a pit, coins, an item box and an enemy, and the runner standing on flat ground. The pictures
// go to screenshots/stage-<n>.png of the build; under the runner's feet the track is drawn, just
// above them it is not.
#include <cmath>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "run/CGameTools.h"
#include "track/CCMapNode.h"
#include "tests/screen/run/RunPlayback.h"
#include "tests/screen/run/RunScreen.h"

using runtest::Playback;
using runtest::RunScreen;

namespace {

constexpr float kScreenWidth = 800.0f;

bool onScreen(float x, float margin = 0) { return x >= margin && x < kScreenWidth - margin; }

// What the frame shows and where the runner stands, read from the track.
struct Scene {
    bool rampOrPit = false, coins = false, item = false, enemy = false;
    bool runnerOnFlat = false;  // running, on flat ground that is not a pit
    bool complete() const { return rampOrPit && coins && item && enemy && runnerOnFlat; }
};

Scene sceneOf(CGameLayer& run) {
    const TrackState& st = run.mapLayer->state();
    Scene s;
    const float rx = st.runnerX;
    bool flatUnder = false;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        const TrackSegment& g = st.segment(i);
        if (g.x >= kScreenWidth || g.x + g.width <= 0) continue;
        if (g.leftGround != g.rightGround || g.isPit()) s.rampOrPit = true;
        for (int k = 0; k < COIN_SLOTS; ++k) {
            if (!g.coins[size_t(k)] || !g.coinPresent[size_t(k)]) continue;
            const float cx = g.x + g.coinX[size_t(k)];
            s.coins = s.coins || onScreen(cx, 20);
        }
        s.item = s.item || (g.hasItem && onScreen(g.x + g.itemX, 30));
        s.enemy = s.enemy || (g.hasEnemy && g.enemy.exists && g.enemy.actionState != AS_DEAD && onScreen(g.x + g.enemy.createX, 40));
        // The ground under the runner and 10 points to each side is one flat, not a pit.
        if (g.x <= rx - 10 && rx + 10 < g.x + g.width && g.leftGround == g.rightGround && !g.isPit()) {
            const double level = g.leftGround == 200 ? -100.0 : 0.0;
            flatUnder = st.runnerY == level;
        }
    }
    s.runnerOnFlat = flatUnder && run.runner->actionState == AS_RUN && st.runnerState == AS_RUN &&
                     run.runnerScreenY < 240;
    return s;
}

uint32_t rgb(eng::Color4B c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

class StageScreenshots : public RunScreen {
protected:
    // Plays runs on the stage (a new one after each death) until the scene is complete on a drawn
    // frame; false when it never is within the frames.
    int seen[7] = {0,0,0,0,0,0,0};
    bool playToAFullScreen(int frames) {
        CGameLayer* layer = startRun();
        for (int f = 0; f < frames && layer; ++f) {
            {
                Playback playback(harness());
                for (; f < frames && !sceneOf(*layer).complete(); ++f) { Scene q = sceneOf(*layer); seen[0] += q.rampOrPit; seen[1] += q.coins; seen[2] += q.item; seen[3] += q.enemy; seen[4] += q.runnerOnFlat; seen[5] += q.item && q.enemy; seen[6] += q.item && q.enemy && q.runnerOnFlat;
                    if (layer->runner->actionState == AS_DEAD) layer = startRun();
                    else playback.frame(*layer);
                }
            }
            std::printf("seen %d %d %d %d %d %d %d at f %d\n", seen[0], seen[1], seen[2], seen[3], seen[4], seen[5], seen[6], f);
            harness().step(1);  // drawn
            if (sceneOf(*layer).complete()) return true;
        }
        return false;
    }

    // The frame drawn again with the run standing still, without the runner and the coins, with
    // and without the track.
    void frozenFrames(CGameLayer& run, eng::Image& withTrack, eng::Image& withoutTrack) {
        eng::Director& d = eng::Director::shared();
        d.pause();
        run.runner->setVisible(false);
        std::vector<eng::Node*> hidden;
        for (CCMapNode* seg : run.mapLayer->segments) {
            if (!seg) continue;
            for (CGameTools* coin : seg->coins)
                if (coin && coin->isVisible()) hidden.push_back(coin);
        }
        for (eng::Node* n : hidden) n->setVisible(false);
        harness().step(1);
        withTrack = harness().lastFrame();
        run.mapLayer->setVisible(false);
        harness().step(1);
        withoutTrack = harness().lastFrame();
        run.mapLayer->setVisible(true);
        run.runner->setVisible(true);
        for (eng::Node* n : hidden) n->setVisible(true);
        d.resume();
    }
};

}  // namespace

TEST_F(StageScreenshots, Search) {
    for (int stage = 0; stage < 4; ++stage) for (long seed = 1; seed <= 12; ++seed) {
        stuAppSave_tag& save = profile().appSave;
        save.currentStage = stage;
        for (int s = 0; s < 4; ++s) save.stageOwned[s] = 1;
        RandomSource::game().seed48(seed);
        seen[6] = 0;
        bool ok = playToAFullScreen(3000);
        std::printf("RESULT stage %d seed %ld ok %d frames %d\n", stage, seed, ok, int(harness().framesRun()));
    }
}
