// What a new player meets, one picture each, written to <build>/screenshots/look-<name>.png for
// people to look at and to set beside the same pictures of an earlier build: the no-diamonds
// question, the level-up panel, the pause screen's settings and its quit question, the task and
// result panels, the run's HUD, a knocker beside the wolf and bull that can be beaten, the barriers
// with a runner sliding under each, the tutorial's slide lesson, a run over a pit with the far hills
// behind, and a run with the runner high above the ground.
//
// Each picture is reached the way a player reaches it, through the game's own screens; the checks
// here are that it was reached (what each picture must show is checked where its screen is
// tested), and for the run over a pit, that the backdrop behind it shows no seam and no edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/GameState_Game_ShowTask.h"
#include "run/GameState_Game_Teach.h"
#include "run/PauseLayer.h"
#include "tests/screen/run/RunPlayback.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DialogLayer.h"
#include "track/CGameEnemy.h"

using runendtest::all;
using runendtest::RunEndScreen;

namespace {

const eng::Vec2 kPauseButton(55, 432);
const eng::Color4B kSky(200, 230, 255, 255);

PauseLayer* pauseLayer() {
    std::vector<PauseLayer*> found = all<PauseLayer>(eng::Director::shared().getRunningScene());
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* panelOf(CGameLayer* run, int tag) {
    return run ? dynamic_cast<T*>(run->getChildByTag(tag)) : nullptr;
}

class ScreenLooks : public RunEndScreen {
protected:
    void look(const std::string& name) { screenshot("look-" + name); }

    // A run left alone until its revive offer is up and has settled.
    GameState_Game_Relive* offerUp() {
        CGameLayer* layer = startRun();
        if (!layer || !untilPanel(CGameLayer::TAG_RELIVE_PANEL)) return nullptr;
        harness().step(30);
        return panelOf<GameState_Game_Relive>(layer, CGameLayer::TAG_RELIVE_PANEL);
    }
    // The same, given up: the task panel, settled.
    GameState_Game_ShowTask* tasksUp() {
        GameState_Game_Relive* offer = offerUp();
        if (!offer) return nullptr;
        tapMenu(offer->getGiveUpMenu());
        harness().step(30);
        return panelOf<GameState_Game_ShowTask>(run(), CGameLayer::TAG_TASK_PANEL);
    }
    // The same, gone on: the result panel, settled.
    GameState_Game_End* resultUp() {
        GameState_Game_ShowTask* tasks = tasksUp();
        if (!tasks) return nullptr;
        tapMenu(tasks->getMenu());
        harness().step(240);
        return panelOf<GameState_Game_End>(run(), CGameLayer::TAG_END_PANEL);
    }
    PauseLayer* pausedRun() {
        if (!startRun()) return nullptr;
        harness().step(10);
        harness().tap(kPauseButton);
        harness().step(1);
        return pauseLayer();
    }
    // Plays the run with the autopilot until holds() on a drawn frame; false when it never does
    // within the frames (a new run follows a death).
    template <class P>
    bool playUntil(P holds, int frames) {
        CGameLayer* layer = run() ? run() : startRun();
        for (int f = 0; f < frames && layer; ++f) {
            {
                runtest::Playback playback(harness());
                for (; f < frames && !holds(*layer); ++f) {
                    if (layer->runner->actionState != AS_DEAD) playback.frame(*layer);
                    else if (!(layer = startRun()))
                        return false;
                }
            }
            harness().step(1);  // drawn
            if (holds(*layer)) return true;
        }
        return false;
    }
    // A scene of sky with the nodes on it, some frames on.
    void onSky(const std::vector<eng::Node*>& nodes, int frames) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create(kSky));
        for (eng::Node* n : nodes)
            if (n) scene->addChild(n);
        harness().show(scene);
        harness().step(frames);
    }
};

// The segment slot under the run's runner, or -1.
int slotUnderRunner(const CGameLayer& run) {
    const TrackState& st = run.mapLayer->state();
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        const TrackSegment& g = st.segment(i);
        if (g.x <= st.runnerX && st.runnerX < g.x + g.width) return i;
    }
    return -1;
}

}  // namespace

TEST_F(ScreenLooks, NoDiamondsQuestion) {
    profile().appSave.diamonds = 0;
    GameState_Game_Relive* offer = offerUp();
    ASSERT_NE(offer, nullptr);
    tapMenu(offer->getReviveMenu());
    ASSERT_NE(dynamic_cast<DialogLayer*>(offer->getChildByTag(GameState_Game_Relive::TAG_DIALOG)), nullptr);
    harness().step(1);
    look("no-diamonds");
}

TEST_F(ScreenLooks, LevelUpPanel) {
    stuAppSave_tag& save = profile().appSave;
    save.level = 1;
    save.exp = 95;
    profile().levelAtRunStart = 1;
    GameState_Game_End* end = resultUp();
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->getChildByTag(GameState_Game_End::TAG_LEVEL_UP), nullptr);
    look("level-up");
}

TEST_F(ScreenLooks, PauseSettingsAndQuitQuestion) {
    PauseLayer* pause = pausedRun();
    ASSERT_NE(pause, nullptr);
    look("pause");
    tapMenu(pause->getButtonMenus()[2]);
    ASSERT_NE(pause->getSettingsVeil(), nullptr);
    harness().step(1);
    look("pause-settings");
    tapMenu(pause->getSettingsBackMenu());
    tapMenu(pause->getButtonMenus()[3]);
    ASSERT_NE(pause->getChildByTag(PauseLayer::TAG_DIALOG), nullptr);
    harness().step(1);
    look("pause-quit");
}

TEST_F(ScreenLooks, TaskPanel) {
    ASSERT_NE(tasksUp(), nullptr);
    look("task-panel");
}

TEST_F(ScreenLooks, ResultPanel) {
    ASSERT_NE(resultUp(), nullptr);
    look("result-panel");
}

// The HUD a few hundred metres into a run, with gold taken.
TEST_F(ScreenLooks, RunHud) {
    ASSERT_NE(startRun(), nullptr);
    ASSERT_TRUE(playUntil([](CGameLayer& r) { return r.distance >= 150 && r.gold >= 20; }, 20000));
    look("hud");
}

TEST_F(ScreenLooks, KnockersBesideTheBeatableWolfAndBull) {
    std::vector<eng::Node*> figures;
    const int codes[] = {5, 160, 6, 159};  // wolf, knocking wolf, bull, knocking bull
    for (int i = 0; i < 4; ++i) {
        CCSpineNode* figure = CCSpineNode::create(codes[i]);
        ASSERT_NE(figure, nullptr) << codes[i];
        figure->setPosition(130 + i * 180, 140);
        figure->setScale(2.0f);
        figures.push_back(figure);
    }
    onSky(figures, 1);
    look("knockers-beside-beatable");
}

TEST_F(ScreenLooks, BarriersWithASlidingRunner) {
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(CGameEnemy::create(160 + i * 240, 100, 155 + i));
        CCSpineNode* slider = CCSpineNode::create(i);
        ASSERT_NE(slider, nullptr);
        slider->setPosition(160 + i * 240, 100);
        slider->runAction(CCRunSpine::create("slip"));
        nodes.push_back(slider);
    }
    onSky(nodes, 15);
    look("barriers-with-sliding-runner");
}

TEST_F(ScreenLooks, TutorialSlideLesson) {
    RandomSource::game().seed48(7);
    GameState_Game_Teach* t = showState<GameState_Game_Teach>(GS_TEACH);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }, 3000));  // the jump lesson
    harness().swipe(eng::Vec2(300, 200), eng::Vec2(300, 330), 3);
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }, 3000));  // the slide lesson
    ASSERT_TRUE(t->script.lessons.slipLesson);
    harness().step(30);
    look("tutorial-slide-lesson");
}

// Stage 0, whose far hills stand behind the track: the runner in the air over a pit, with the
// join of the two near hill layers on screen. The backdrop, drawn again without the track, the
// runner and the far layer, shows no seam where one hill layer meets the next; with the far layer,
// no edge shows in the pit where the far layer's picture ends below.
TEST_F(ScreenLooks, RunOverAPit) {
    auto seamOf = [](const CGameLayer& r) {
        for (const eng::Sprite* near : r.backdrop->bgNearLayers)
            if (near && near->getPositionX() > 60 && near->getPositionX() < 740) return near->getPositionX();
        return -1.0f;
    };
    ASSERT_NE(startRun(), nullptr);
    ASSERT_TRUE(playUntil(
        [&](CGameLayer& r) {
            const int s = slotUnderRunner(r);
            return s >= 0 && r.mapLayer->state().segment(s).isPit() && r.backdrop->bgFarLayer &&
                   r.runner->actionState != AS_DEAD && seamOf(r) > 0;
        },
        40000));
    look("run-over-pit");

    CGameLayer* layer = run();
    const TrackSegment& pit = layer->mapLayer->state().segment(slotUnderRunner(*layer));
    const float pitFrom = std::max(0.0f, pit.x) + 8, pitTo = std::min(800.0f, pit.x + pit.width) - 8;
    auto differ = [&](eng::Vec2 a, eng::Vec2 b) {
        const eng::Color4B p = harness().pixelAt(a), q = harness().pixelAt(b);
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    };
    eng::Director::shared().pause();
    layer->mapLayer->setVisible(false);
    layer->runner->setVisible(false);
    // In the pit, across the far layer's lowest rows: no edge between the rows above and below.
    const float farFoot = layer->backdrop->bgFarLayer->getPositionY();
    harness().step(1);
    int edges = 0;
    for (float x = pitFrom; x < pitTo; x += 4) edges += differ({x, farFoot + 3}, {x, farFoot - 3}) ? 1 : 0;
    EXPECT_LE(edges, 2) << "the far layer's foot shows in the pit at y " << farFoot;
    // Across the join of the near layers: the colour goes on, but where a ridge line crosses.
    layer->backdrop->bgFarLayer->setVisible(false);
    harness().step(1);
    const float seam = std::round(seamOf(*layer));
    int seamRows = 0;
    for (float y = 1; y < 230; y += 2) {
        bool jump = false;
        for (float dx = -2; dx <= 3; dx += 1) jump = jump || differ({seam - 3, y}, {seam + dx, y});
        seamRows += jump ? 1 : 0;
    }
    EXPECT_LE(seamRows, 6) << "the near hills show a seam at x " << seam;
    layer->backdrop->bgFarLayer->setVisible(true);
    layer->mapLayer->setVisible(true);
    layer->runner->setVisible(true);
    eng::Director::shared().resume();
}

// The runner at the top of a double jump: the world has sunk under it, by the camera's rule (the
// track lowered by as much as the runner stands above the window's middle, less the camera's 25
// points, the runner's figure kept at mid-height), and the backdrop still fills the window's foot.
TEST_F(ScreenLooks, RunnerHighAboveTheGround) {
    ASSERT_NE(startRun(), nullptr);
    float highest = 0;
    ASSERT_TRUE(playUntil(
        [&](CGameLayer& r) {
            const bool falling = highest > 0 && r.runnerScreenY < highest;
            if (r.runnerScreenY > highest) highest = r.runnerScreenY;
            if (r.runner->actionState != AS_JUMP) highest = 0;
            return falling && highest >= 330;
        },
        20000));
    look("runner-high");
    const CGameLayer* layer = run();
    EXPECT_FLOAT_EQ(layer->trackOffsetY, 240 - layer->runnerScreenY - 25);
    EXPECT_FLOAT_EQ(layer->mapLayer->getPositionY(), layer->trackOffsetY);
    EXPECT_LE(layer->runner->getSkeleton()->getPositionY(), 240.0f);
    for (float x = 1; x < 800; x += 8) {
        const eng::Color4B c = harness().pixelAt({x, 1});
        EXPECT_GT(int(c.r) + c.g + c.b, 0) << "nothing drawn at the window's foot at x " << x;
    }
}
