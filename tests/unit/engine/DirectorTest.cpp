/*
 * Drives the shared Director through whole frames and checks when scene changes land, who receives
 * touches, keys and timer ticks, and what gets torn down. A test queues a request, calls step() to
 * run the main loop, then compares the running scene with the log that its Probe layers write.
 * Only the first scene goes on stage at once; later requests wait for the end of a frame, so the
 * checks on their outcome follow a step. Renderers here are locals, so each test that installs one
 * sets nullptr again before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionFade.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::kFrame;
using enginetest::Probe;

namespace {

// Counts what reaches the backend.
class CountingRenderer : public Renderer {
public:
    // An empty batch counts as a call but leaves lastAlpha alone, since there is no v[0] to read.
    // A lastAlpha of -1 means no vertex has arrived yet.
    void drawTriangles(Texture*, const Vertex* v, int count) override {
        ++calls;
        if (count > 0) lastAlpha = v[0].color.a;
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    long calls = 0;
    int lastAlpha = -1;
};

// A node that draws one triangle.
class Dot : public Node {
public:
    // One call per draw makes the renderer's call count equal the number of times the node was
    // drawn.
    void draw(Renderer& r, const Affine&) override {
        const Vertex v[3] = {};
        r.drawTriangles(nullptr, v, 3);
    }
};

class DirectorTest : public EngineTest {
protected:
    // A scene holding one probe layer that takes targeted touches and keys and ticks each frame.
    Scene* probeScene(const std::string& name, Probe** probe = nullptr) {
        Scene* s = Scene::create();
        Probe* p = Probe::create(&log, name);
        p->setTouchMode(Layer::TouchMode::OneByOne);
        p->setTouchEnabled(true);
        p->setKeypadEnabled(true);
        // Interval 0 asks for a tick on every frame. The probe is not on stage yet, so ticking
        // begins only once its scene enters.
        p->schedule(updateSelector(&Probe::tick), 0);
        s->addChild(p);
        // The caller gets a plain pointer with no reference. A test that reads the probe after its
        // scene is gone must hold a RefGuard.
        if (probe) *probe = p;
        return s;
    }
    // Goes straight to the dispatcher without running a frame, so the touch lines reach the log
    // before the ticks of a later step().
    static void tap() {
        TouchDispatcher::shared().touchBegan(0, Vec2(10, 10));
        TouchDispatcher::shared().touchEnded(0, Vec2(10, 10));
    }
    bool logged(const std::string& line) const {
        for (const std::string& l : log)
            if (l == line) return true;
        return false;
    }
};

TEST_F(DirectorTest, ReplaceTakesEffectAfterTheFrameAndTheLastRequestWins) {
    Probe* a = nullptr;
    Director& d = Director::shared();
    d.runWithScene(probeScene("a", &a));
    // The scene that owns the probe is dropped during step(), and timerCount(a) still needs a live
    // pointer afterwards.
    RefGuard<Probe> keepA(a);
    Scene* b = probeScene("b");
    Scene* c = probeScene("c");
    Scene* seenInCallback = nullptr;
    // Makes both requests from inside a timer, in the middle of a frame, where an immediate switch
    // would pull the scene away from under its own callback.
    a->scheduleOnce(
        [&](float) {
            d.replaceScene(b);
            d.replaceScene(c);
            seenInCallback = d.getRunningScene();
        },
        0, "switch");
    Scene* first = d.getRunningScene();
    step();
    EXPECT_EQ(seenInCallback, first);
    EXPECT_EQ(d.getRunningScene(), c);
    EXPECT_TRUE(logged("a:exit"));
    EXPECT_TRUE(logged("a:cleanup"));
    // b was displaced by c while still waiting, so it never got on stage.
    EXPECT_FALSE(logged("b:enter"));
    EXPECT_EQ(d.getScheduler().timerCount(a), 0u);
    EXPECT_EQ(d.getSceneCount(), 1u);
}

TEST_F(DirectorTest, PushCoversAndPopUncovers) {
    Probe* a = nullptr;
    Director& d = Director::shared();
    d.runWithScene(probeScene("a", &a));
    step(2);
    d.pushScene(probeScene("top"));
    step();
    // a has ticked three times by now: two frames alone, and the frame at whose end the push took
    // effect.
    const int ticksWhenCovered = a->ticks;
    log.clear();
    tap();
    KeypadDispatcher::shared().dispatchBack();
    step(3);
    EXPECT_EQ(a->ticks, ticksWhenCovered);
    // The exact list shows that the covered scene gets no input at all, not merely that the top
    // one gets it first.
    EXPECT_EQ(log,
              (std::vector<std::string>{"top:began", "top:ended", "top:back", "top:tick", "top:tick", "top:tick"}));
    EXPECT_FALSE(logged("a:cleanup"));

    d.popScene();
    step();
    // Drops what top logged in the frame that ended with the pop, leaving only a's share to
    // compare.
    log.clear();
    tap();
    KeypadDispatcher::shared().dispatchBack();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:ended", "a:back", "a:tick"}));
    EXPECT_EQ(d.getSceneCount(), 1u);
}

TEST_F(DirectorTest, PoppingTheLastSceneIsHarmless) {
    Director& d = Director::shared();
    Scene* only = probeScene("a");
    d.runWithScene(only);
    d.popScene();
    step();
    EXPECT_EQ(d.getRunningScene(), only);
    EXPECT_FALSE(logged("a:exit"));
}

TEST_F(DirectorTest, PushThenPopInOneFrameCancelOut) {
    Director& d = Director::shared();
    Scene* base = probeScene("a");
    d.runWithScene(base);
    d.pushScene(probeScene("b"));
    d.popScene();
    // Both requests are settled in this one frame. The stack is back where it began, so b never
    // enters and a is never disturbed.
    step();
    EXPECT_EQ(d.getRunningScene(), base);
    EXPECT_FALSE(logged("b:enter"));
    EXPECT_FALSE(logged("a:exit"));
}

TEST_F(DirectorTest, FadeSwapsHalfwayBlocksInputAndEndsOnTheIncomingScene) {
    struct Case {
        bool push;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push);
        // The fixture's SetUp runs once per test, not once per case, so each case starts over by
        // hand.
        Director::shared().reset();
        log.clear();
        CountingRenderer renderer;
        Director& d = Director::shared();
        d.setRenderer(&renderer);
        d.runWithScene(probeScene("a"));
        Scene* b = probeScene("b");
        TransitionFade* fade = TransitionFade::create(0.4f, b, Color3B::white());
        if (c.push) d.pushScene(fade);
        else
            d.replaceScene(fade);
        // This frame only puts the fade on stage. Its 0.4 s are counted from the next frame, which
        // is why the steps below add up as 11, 13 and 25 frames.
        step();
        EXPECT_TRUE(d.isInTransition());
        // The incoming scene is already reported as running while the fade is on stage, long
        // before b logs its enter.
        EXPECT_EQ(d.getRunningScene(), b);
        log.clear();
        tap();
        KeypadDispatcher::shared().dispatchBack();
        EXPECT_TRUE(log.empty());

        step(11);  // 0.183 s: still the first half
        EXPECT_FALSE(logged("a:exit"));
        EXPECT_FALSE(logged("b:enter"));
        step(2);  // past 0.2 s
        EXPECT_TRUE(logged("a:exit"));
        // A replaced scene is cleaned up when it leaves; a pushed-over one stays on the stack, so
        // it exits without cleanup.
        EXPECT_EQ(logged("a:cleanup"), !c.push);
        EXPECT_TRUE(logged("b:enter"));
        // At 13 frames, about 0.217 s, the last batch drawn is still close to full alpha, so the
        // swap happens behind a nearly solid colour.
        EXPECT_GT(renderer.lastAlpha, 200);
        step(12);  // past 0.4 s
        EXPECT_FALSE(d.isInTransition());
        EXPECT_EQ(d.getRunningScene(), b);
        EXPECT_EQ(d.getSceneCount(), c.push ? 2u : 1u);
        log.clear();
        tap();
        EXPECT_EQ(log, (std::vector<std::string>{"b:began", "b:ended"}));
        d.setRenderer(nullptr);
    }
}

TEST_F(DirectorTest, ReplaceDuringAFadeAbortsIt) {
    Director& d = Director::shared();
    d.runWithScene(probeScene("a"));
    d.replaceScene(TransitionFade::create(0.4f, probeScene("b")));
    // The first frame starts the fade and the other 14 give 0.233 s, beyond the 0.2 s midpoint.
    step(15);  // b is on stage now
    Scene* c = probeScene("c");
    d.replaceScene(c);
    step();
    EXPECT_FALSE(d.isInTransition());
    EXPECT_EQ(d.getRunningScene(), c);
    EXPECT_TRUE(logged("b:cleanup"));
    // Half a second is longer than the whole fade, so a fade that was still alive would finish
    // here and put b back.
    step(30);
    EXPECT_EQ(d.getRunningScene(), c);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingAndRestartsWithZeroDelta) {
    Probe* a = nullptr;
    CountingRenderer renderer;
    Director& d = Director::shared();
    d.setRenderer(&renderer);
    d.runWithScene(probeScene("a", &a));
    RefGuard<Probe> keepA(a);  // read after its scene is replaced
    // Dot has no create(), so the test hands it to the autorelease pool itself; the scene keeps it
    // from then on.
    Dot* dot = new Dot();
    dot->autorelease();
    d.getRunningScene()->addChild(dot);
    step(2);
    const long draws = renderer.calls;
    EXPECT_EQ(draws, 2);
    const unsigned long frames = d.getFrameCount();
    d.stopAnimation();
    Scene* next = probeScene("n");
    // The request is accepted while stopped but waits, because no frame reaches its end until
    // startAnimation().
    d.replaceScene(next);
    step(5);
    EXPECT_EQ(a->ticks, 2);
    EXPECT_EQ(renderer.calls, draws);
    EXPECT_EQ(d.getFrameCount(), frames);
    EXPECT_NE(d.getRunningScene(), next);
    d.startAnimation();
    // The frame is given 5 s, yet the timer must see 0, so time spent stopped does not arrive as
    // one big jump. a ticks once more in this frame before next takes over at its end.
    step(1, 5.0f);
    EXPECT_EQ(a->ticks, 3);
    EXPECT_EQ(a->lastDt, 0.0f);
    EXPECT_EQ(d.getRunningScene(), next);
    d.setRenderer(nullptr);
}

TEST_F(DirectorTest, PauseHoldsTimersAndResumeWhenRunningIsANoOp) {
    Probe* a = nullptr;
    Director& d = Director::shared();
    d.runWithScene(probeScene("a", &a));
    // Without a pause before it, resume must leave the clock alone: the next ticks still get the
    // full frame time, not zero.
    d.resume();
    step(2);
    EXPECT_EQ(a->lastDt, kFrame);
    d.pause();
    // Frames go on while paused, but a's timer does not, so its count stays at 2.
    step(3);
    EXPECT_EQ(a->ticks, 2);
    d.resume();
    step(1);
    EXPECT_EQ(a->ticks, 3);
}

TEST_F(DirectorTest, FrameDrainsTheAutoreleasePool) {
    runScene();
    // Nobody takes a reference to this node, so the pool is its only owner until the frame ends.
    Node::create();
    EXPECT_GT(AutoreleasePool::shared().size(), 0u);
    step();
    EXPECT_EQ(AutoreleasePool::shared().size(), 0u);
}

TEST_F(DirectorTest, EndTearsDownAfterTheFrame) {
    Director& d = Director::shared();
    d.runWithScene(probeScene("a"));
    // Only asks for the end. The scene stays until the next frame has run, so a callback may call
    // this in mid-frame.
    d.end();
    EXPECT_FALSE(d.hasEnded());
    step();
    EXPECT_TRUE(d.hasEnded());
    EXPECT_TRUE(logged("a:cleanup"));
    EXPECT_EQ(d.getRunningScene(), nullptr);
}

}  // namespace
