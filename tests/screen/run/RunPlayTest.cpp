// Playing a run headless: the tick's cadence, swipes on the runner, the pause screen and its way
// back, going to the background, and a run left alone until it dies.
#include "app/GameHooks.h"
#include "engine/Director.h"
#include "run/logic/AchievementRules.h"
#include "tests/screen/run/RunScreen.h"
#include "toolkit/CCSpineNode.h"

using runtest::RunScreen;

namespace {
const eng::Vec2 kSwipeFrom(300, 200);
const eng::Vec2 kPauseButton(55, 432);
const eng::Vec2 kResumeButton(400, 373);  // the pause screen's first button

bool paused(CGameLayer* layer) {
    eng::Director& d = eng::Director::shared();
    return d.getSceneCount() == 2 && d.getRunningScene() != layer->getParent() &&
           layer->getChildByTag(CGameLayer::TAG_PAUSE_DIM) != nullptr && layer->runActive == 0;
}
}  // namespace

TEST_F(RunScreen, TickFiresOnEverySecondFrame) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    const long before = layer->ticksRun();
    harness().step(60);
    EXPECT_EQ(layer->ticksRun() - before, 30);
    EXPECT_EQ(layer->distance, track().travel / 30);
    EXPECT_EQ(profile().runDistance, layer->distance);
}

// One swipe of each direction from a running runner, through the run layer's touches.
TEST_F(RunScreen, SwipesActOnTheRunner) {
    struct Case {
        const char* name;
        eng::Vec2 to;
        int state;
    };
    const Case cases[] = {
        {"up", eng::Vec2(300, 280), AS_JUMP},       {"down", eng::Vec2(300, 120), AS_SLIP},
        {"right", eng::Vec2(380, 210), AS_ATTACK},  {"left", eng::Vec2(220, 200), AS_RUN},
        {"too short", eng::Vec2(300, 249), AS_RUN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        harness().step(4);
        harness().swipe(kSwipeFrom, c.to, 3);
        EXPECT_EQ(layer->runner->actionState, c.state);
        EXPECT_EQ(profile().runJumps, c.state == AS_JUMP ? 1 : 0);
    }
}

TEST_F(RunScreen, SecondSwipeUpDoubleJumpsAndAThirdIsRefused) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    harness().step(4);
    harness().swipe(kSwipeFrom, eng::Vec2(300, 280), 3);
    ASSERT_EQ(layer->runner->actionState, AS_JUMP);
    // The track lifts the runner, and the camera follows it on screen.
    ASSERT_TRUE(stepUntil([&] { return track().runnerY < -40; }, 30));
    harness().step(2);  // the next tick's camera
    EXPECT_GT(layer->runnerScreenY, 135.0f);
    EXPECT_EQ(layer->runner->getSkeleton()->getPositionY(), layer->runnerScreenY);
    const double heightBefore = track().runnerY;

    harness().swipe(kSwipeFrom, eng::Vec2(300, 280), 3);
    EXPECT_EQ(profile().runJumps, 1);
    EXPECT_EQ(profile().runDoubleJumps, 1);
    EXPECT_EQ(layer->runner->jumpCount, 2);
    harness().step(10);
    EXPECT_LT(track().runnerY, heightBefore);  // the second take-off lifts it further

    harness().swipe(kSwipeFrom, eng::Vec2(300, 280), 3);
    EXPECT_EQ(layer->runner->jumpCount, 2);
    EXPECT_EQ(profile().runDoubleJumps, 1);

    // It comes down and runs again.
    EXPECT_TRUE(stepUntil([&] { return layer->runner->actionState == AS_RUN; }, 240));
    EXPECT_EQ(layer->runner->jumpCount, 0);
}

// The pause button and the back key both open the pause screen over the dimmed run, which stands
// still until a touch (or the back key) on the pause screen resumes it.
TEST_F(RunScreen, PauseOpensAndResumes) {
    enum class Via { Button, BackKey };
    struct Case {
        const char* name;
        Via open;
        Via close;
    };
    const Case cases[] = {{"button, touch", Via::Button, Via::Button},
                          {"back key, back key", Via::BackKey, Via::BackKey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        harness().step(10);
        if (c.open == Via::Button) harness().tap(kPauseButton);
        else
            harness().keyBack();
        harness().step(1);
        ASSERT_TRUE(paused(layer));
        const long ticks = layer->ticksRun();
        const int travel = track().travel;
        harness().step(30);
        EXPECT_EQ(layer->ticksRun(), ticks);
        EXPECT_EQ(track().travel, travel);

        if (c.close == Via::Button) harness().tap(kResumeButton);
        else
            harness().keyBack();
        harness().step(4);  // the pop, then a tick
        // Back on the run, which did not see the key or the touch itself.
        EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
        EXPECT_EQ(eng::Director::shared().getRunningScene(), layer->getParent());
        EXPECT_EQ(layer->runActive, 1);
        EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_PAUSE_DIM), nullptr);
        EXPECT_EQ(profile().resumeRequested, 0);
        const long resumed = layer->ticksRun();
        harness().step(20);
        EXPECT_EQ(layer->ticksRun() - resumed, 10);  // the normal rate, not doubled
    }
}

TEST_F(RunScreen, GoingToTheBackgroundPausesALiveRun) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    harness().step(10);
    GameHooks::pauseLiveRun();
    harness().step(1);
    ASSERT_TRUE(paused(layer));
    EXPECT_FALSE(layer->isScheduled(eng::updateSelector(&CGameLayer::myUpdate)));
    GameHooks::pauseLiveRun();  // already paused: nothing more is opened
    harness().step(1);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2u);

    harness().tap(kResumeButton);
    harness().step(4);
    EXPECT_EQ(eng::Director::shared().getRunningScene(), layer->getParent());
    EXPECT_TRUE(layer->isScheduled(eng::updateSelector(&CGameLayer::myUpdate)));
    const long ticks = layer->ticksRun();
    harness().step(10);
    EXPECT_EQ(layer->ticksRun() - ticks, 5);
}

// Left alone, the runner meets a pit or an enemy; the death raises its counter, stops the track
// and, 41 ticks later, ends the tick for what follows a death.
TEST_F(RunScreen, RunLeftAloneDies) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    const int role = profile().appSave.currentRole;
    const stuRoleClothes_tag countsBefore = profile().appSave.roleClothes[role];
    ASSERT_TRUE(stepUntil([&] { return layer->runner->actionState == AS_DEAD; }, 1800));
    const long deathTick = layer->ticksRun();
    const int cause = track().deathCause;
    EXPECT_TRUE(cause == DC_FALL || cause == DC_ENEMY || cause == DC_HAZARD || cause == DC_BARRIER ||
                cause == DC_DROPPER || cause == DC_ROCK || cause == DC_KNOCKED_OFF);
    const int counter = AchievementRules::deathCounterIndex(role, cause, track().killerKind);
    const stuRoleClothes_tag& after = profile().appSave.roleClothes[role];
    for (int k = 0; k < kDeathCauses; ++k)
        EXPECT_EQ(after.deathCounts[k], countsBefore.deathCounts[k] + (k == counter ? 1 : 0)) << "counter " << k;
    EXPECT_EQ(track().speed, 0.0);
    EXPECT_EQ(layer->layerStep, 0.0);

    const int distance = layer->distance;
    harness().step(120);
    EXPECT_EQ(layer->ticksRun(), deathTick + 41);
    EXPECT_FALSE(layer->isScheduled(eng::updateSelector(&CGameLayer::myUpdate)));
    EXPECT_EQ(layer->distance, distance);
    for (int b = 0; b < BUFF_SLOTS; ++b) EXPECT_EQ(track().buffOn[size_t(b)], 0);
    screenshot("run-death");
}
