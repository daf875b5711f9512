/*
 * Checks when timers fire, what time they are given, and how they follow their node on and off the
 * stage. Time advances only through the director's main loop, in equal steps of 1/60 s, so the
 * tests can name the exact frames. Timers are either keyed by a string or bound to a Probe method;
 * scheduling the same one again updates it instead of adding another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::kFrame;
using enginetest::Probe;

namespace {

// The frame is counted from 1 by firesOf; arg is the time the timer passed to its callback.
struct Fire {
    int frame;
    float arg;
};

class SchedulerTest : public EngineTest {};

// Runs a keyed timer for some frames and lists the frames it fired on with the time it got.
std::vector<Fire> firesOf(Node* node, float interval, int frames, float dt) {
    std::vector<Fire> fires;
    int frame = 0;
    // The callback refers to locals of this function, so it reads the current loop counter each
    // time it fires.
    node->schedule([&](float got) { fires.push_back({frame, got}); }, interval, "t");
    for (frame = 1; frame <= frames; ++frame) Director::shared().mainLoop(dt);
    // Must come before the return, or a later frame would call into locals that no longer exist.
    node->unschedule("t");
    return fires;
}

// A frame is about 0.0167 s. For 0.02 one frame is too little and two give 0.0333, which is what
// the callback gets. For 0.025, carrying over the spare 0.0083 would bring the next call forward
// to frame 3; starting from zero keeps it at frame 4. For 0.04 three frames are needed, so only 3
// and 6 fit into 8.
TEST_F(SchedulerTest, IntervalFiresWhenAccumulatedTimeReachesItAndPassesThatTime) {
    struct Case {
        float interval;
        std::vector<int> frames;  // frames fired on, within 8
        float arg;                // what each call received
    } cases[] = {
        {0.02f, {2, 4, 6, 8}, 2 * kFrame},         // the run's tick: every second frame
        {0.0f, {1, 2, 3, 4, 5, 6, 7, 8}, kFrame},  // every frame
        {0.025f, {2, 4, 6, 8}, 2 * kFrame},        // the remainder is dropped, not carried
        {0.04f, {3, 6}, 3 * kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Scene* scene = runScene();
        const std::vector<Fire> fires = firesOf(scene, c.interval, 8, kFrame);
        ASSERT_EQ(fires.size(), c.frames.size());
        for (size_t i = 0; i < fires.size(); ++i) {
            EXPECT_EQ(fires[i].frame, c.frames[i]);
            EXPECT_FLOAT_EQ(fires[i].arg, c.arg);
        }
        // Clears the stage so that the next case's runScene() is again the first scene.
        Director::shared().reset();
    }
}

TEST_F(SchedulerTest, SchedulingAgainChangesTheIntervalWithoutADuplicate) {
    Probe* p = Probe::create(&log, "p");
    runScene()->addChild(p);
    p->schedule(updateSelector(&Probe::tick), 0.02f);
    p->schedule(updateSelector(&Probe::tick), 0.02f);
    EXPECT_EQ(Director::shared().getScheduler().timerCount(p), 1u);
    step(6);
    // At 0.02 the timer fires every second frame, so 6 frames give 3 ticks; a duplicate would have
    // doubled that.
    EXPECT_EQ(p->ticks, 3);
    // The new interval applies to the existing timer, so the next 4 frames add one tick each,
    // giving 7.
    p->schedule(updateSelector(&Probe::tick), 0);
    step(4);
    EXPECT_EQ(p->ticks, 7);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfOrRemoveItsNode) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int aCalls = 0, bCalls = 0;
    a->schedule(
        [&](float) {
            ++aCalls;
            a->unschedule("self");
        },
        0, "self");
    b->schedule(
        [&](float) {
            ++bCalls;
            b->removeFromParent();  // the last reference but the scheduler's guard
        },
        0, "gone");
    // The first frame fires both timers; the other three show that neither comes back.
    step(4);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(SchedulerTest, TimersStartOnEnterAndPauseWhileTheSceneIsCovered) {
    Scene* scene = runScene();
    Probe* p = Probe::create(&log, "p");
    // The probe has no parent during the first steps, so only this reference keeps it when the
    // pool drains.
    RefGuard<Probe> keep(p);
    p->schedule(updateSelector(&Probe::tick), 0);  // before it is on stage
    step(3);
    EXPECT_EQ(p->ticks, 0);
    scene->addChild(p);
    step(3);
    EXPECT_EQ(p->ticks, 3);
    Director::shared().pushScene(Scene::create());
    step(5);  // the push applies at the end of the first of these frames
    EXPECT_EQ(p->ticks, 4);
    Director::shared().popScene();
    // The covered scene gets no tick in this frame, because the pop lands only at its end.
    step(1);
    EXPECT_EQ(p->ticks, 4);  // uncovered at the end of this frame
    step(2);
    EXPECT_EQ(p->ticks, 6);
}

TEST_F(SchedulerTest, PerFrameUpdateAndOneShot) {
    struct Counter : Node {
        int updates = 0;
        float total = 0;
        void update(float dt) override {
            ++updates;
            total += dt;
        }
    };
    Counter* c = new Counter();
    c->autorelease();
    runScene()->addChild(c);
    c->scheduleUpdate();
    // The second call must not add a second update; ten frames still give ten updates.
    c->scheduleUpdate();
    int once = 0;
    // Falls due within the first few frames, leaving enough of the ten to show that it does not
    // repeat.
    c->scheduleOnce([&](float) { ++once; }, 0.05f, "once");
    step(10);
    EXPECT_EQ(c->updates, 10);
    EXPECT_NEAR(c->total, 10 * kFrame, 1e-5);
    EXPECT_EQ(once, 1);
    c->unscheduleUpdate();
    step(2);
    EXPECT_EQ(c->updates, 10);
}

TEST_F(SchedulerTest, ScheduledDuringAFrameStartsCountingNextFrame) {
    Scene* scene = runScene();
    std::vector<int> firedOn;
    int frame = 0;
    // The starter runs every frame and schedules the same key again each time. That neither adds a
    // second timer nor holds back the first: scheduled in frame 1, it fires in frames 2 and 3.
    scene->schedule([&](float) { scene->schedule([&](float) { firedOn.push_back(frame); }, 0, "late"); }, 0, "starter");
    for (frame = 1; frame <= 3; ++frame) step();
    EXPECT_EQ(firedOn, (std::vector<int>{2, 3}));
}

}  // namespace
