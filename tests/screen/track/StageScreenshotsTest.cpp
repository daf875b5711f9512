// A run in progress on each of the four stages, caught when the screen shows the ground with a ramp
// or a pit, coins, an item box and an enemy, and the runner standing on flat ground. The pictures
// go to screenshots/stage-<n>.png of the build; under the runner's feet the track is drawn, just
// above them it is not.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "tests/screen/run/RunPlayback.h"
#include "tests/screen/run/RunScreen.h"
#include "track/CCMapNode.h"
#include "track/CGameTools.h"

using runtest::Playback;
using runtest::RunScreen;

namespace {

constexpr float kScreenWidth = 800.0f;
constexpr float kScreenHeight = 480.0f;
constexpr float kGrass = 12.0f;  // the drawn surface (a grass or snow band) may rise this far above the feet
constexpr float kLookAbove = 40.0f;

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
        s.enemy = s.enemy || (g.hasEnemy && g.enemy.exists && g.enemy.actionState != AS_DEAD &&
                              onScreen(g.x + g.enemy.createX, 40));
        // The ground under the runner and 10 points to each side is one flat, not a pit.
        if (g.x <= rx - 10 && rx + 10 < g.x + g.width && g.leftGround == g.rightGround && !g.isPit()) {
            const double level = g.leftGround == 200 ? -100.0 : 0.0;
            flatUnder = st.runnerY == level;
        }
    }
    s.runnerOnFlat =
        flatUnder && run.runner->actionState == AS_RUN && st.runnerState == AS_RUN && run.runnerScreenY < 240;
    return s;
}

uint32_t rgb(eng::Color4B c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

class StageScreenshots : public RunScreen {
protected:
    // Plays runs on the stage (a new one after each death) until the scene is complete on a drawn
    // frame; false when it never is within the frames.
    bool playToAFullScreen(int frames) {
        CGameLayer* layer = startRun();
        for (int f = 0; f < frames && layer; ++f) {
            {
                Playback playback(harness());
                for (; f < frames && !sceneOf(*layer).complete(); ++f) {
                    if (layer->runner->actionState != AS_DEAD) playback.frame(*layer);
                    else if (!(layer = startRun()))
                        return false;
                }
            }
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

// The seeds give each stage such a moment within a few runs.
TEST_F(StageScreenshots, EachStageShowsARunOnItsGround) {
    struct Case {
        int stage;
        int theme;
        long seed;
    };
    const Case cases[] = {{0, THEME_0, kSeed}, {1, THEME_2, 9}, {2, THEME_1, 8}, {3, THEME_3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        stuAppSave_tag& save = profile().appSave;
        save.currentStage = c.stage;
        for (int s = 0; s < 4; ++s) save.stageOwned[s] = s == 0 || s == c.stage;
        RandomSource::game().seed48(c.seed);
        ASSERT_TRUE(playToAFullScreen(20000));
        CGameLayer* layer = run();
        ASSERT_EQ(layer->stage, c.stage);
        ASSERT_EQ(track().theme, c.theme);
        screenshot("stage-" + std::to_string(c.stage));

        // Where the track is drawn in the columns at the runner's feet: under them in every
        // column, and its top (the least covered column's, past a flower or a lamp) no more than
        // the grass's thickness above them.
        eng::Image withTrack, withoutTrack;
        frozenFrames(*layer, withTrack, withoutTrack);
        ASSERT_FALSE(withTrack.empty());
        const float feet = layer->runnerScreenY;
        auto drawn = [&](float x, float y) {  // design points, y up
            const int px = int(x * float(withTrack.width()) / kScreenWidth);
            const int py = int((kScreenHeight - y) * float(withTrack.height()) / kScreenHeight);
            return rgb(withTrack.pixel(px, py)) != rgb(withoutTrack.pixel(px, py));
        };
        float top = feet + kLookAbove;
        for (float x = RUNNER_X - 12; x <= RUNNER_X + 12; x += 6) {
            SCOPED_TRACE(testing::Message() << "x " << x << ", feet at " << feet);
            EXPECT_TRUE(drawn(x, feet - 3) && drawn(x, feet - 8)) << "no ground under the feet";
            float y = feet - 3;
            while (y < feet + kLookAbove && drawn(x, y + 1)) y += 1;
            top = std::min(top, y);
        }
        EXPECT_GE(top, feet) << "the ground's top is below the feet: the runner floats";
        EXPECT_LE(top, feet + kGrass) << "the ground's top is above the feet: the runner is sunk";
    }
}
