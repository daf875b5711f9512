/*
 * Feeds hand-made touches to the shared touch dispatcher and compares the calls that reach its
 * handlers with an expected list. The handlers append "name:event" to one log, so a single
 * comparison checks who was called, in which order, and who was left out. A touch is a number that
 * begins, moves and then ends or is cancelled. The dispatcher outlives a test, so it has to be
 * reset before its handlers are released. The last test does the same for the back key and the
 * layers in a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/KeypadDispatcher.h"
#include "engine/TouchDispatcher.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// A handler that logs what it gets and claims when told to.
class Catcher : public Ref, public TouchDelegate {
public:
    // The log is borrowed and must outlive the catcher; the tests share one log so that entries
    // from several handlers keep their relative order.
    Catcher(std::vector<std::string>* log, std::string name, bool claims)
        : log_(log), name_(std::move(name)), claims_(claims) {}
    bool touchBegan(Touch*) override {
        note("began");
        // The hook may remove this very handler from the dispatcher. The entry is written before
        // it runs, and claims_ is read after it, so the object has to survive its own removal; the
        // fixture's reference sees to that.
        if (onBegan) onBegan();
        return claims_;
    }
    void touchMoved(Touch*) override { note("moved"); }
    void touchEnded(Touch*) override { note("ended"); }
    void touchCancelled(Touch*) override { note("cancelled"); }
    // The set-based calls log the same words as the single-touch ones, so only the handler's name,
    // "std" in these tests, shows which route a touch took.
    void touchesBegan(const TouchList&) override { note("began"); }
    void touchesMoved(const TouchList&) override { note("moved"); }
    void touchesEnded(const TouchList&) override { note("ended"); }
    void touchesCancelled(const TouchList&) override { note("cancelled"); }
    std::function<void()> onBegan;

private:
    void note(const char* what) { log_->push_back(name_ + ":" + what); }
    std::vector<std::string>* log_;
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public EngineTest {
protected:
    // The reset comes first, so that no registration is left when the catchers give up their
    // references.
    void TearDown() override {
        TouchDispatcher::shared().reset();
        for (Catcher* c : catchers) c->release();
        EngineTest::TearDown();
    }
    // The creation reference stays in catchers until TearDown, so a test must not release what it
    // gets here.
    Catcher* make(const std::string& name, bool claims) {
        catchers.push_back(new Catcher(&log, name, claims));
        return catchers.back();
    }
    std::vector<Catcher*> catchers;
};

TEST_F(TouchDispatcherTest, PriorityClaimAndSwallow) {
    struct H {
        const char* name;
        int priority;
        bool swallows, claims;
    };
    struct Case {
        const char* what;
        std::vector<H> handlers;  // registered in this order; a standard handler "std" comes last
        std::vector<std::string> expected;
    } cases[] = {
        {"lower number first; a swallowed claim stops the offer",
         {{"x", -1, false, true}, {"y", 5, true, true}, {"m", -128, true, true}},
         {"m:began", "m:moved", "m:ended"}},
        {"equal priority: the newest registration first",
         {{"old", 1, true, true}, {"new", 1, true, true}},
         {"new:began", "new:moved", "new:ended"}},
        {"nobody claims: everyone is offered, the standard handler gets it all",
         {{"b", 2, true, false}, {"a", 1, true, false}},
         {"a:began", "b:began", "std:began", "std:moved", "std:ended"}},
        {"a claim without swallowing goes on down",
         {{"a", 0, false, true}, {"b", 1, true, false}},
         {"a:began", "b:began", "std:began", "a:moved", "std:moved", "a:ended", "std:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchDispatcher& td = TouchDispatcher::shared();
        // Drops the previous case's registrations; its catchers stay alive until TearDown but are
        // no longer called.
        td.reset();
        log.clear();
        for (const H& h : c.handlers) td.addTargetedDelegate(make(h.name, h.claims), h.priority, h.swallows);
        td.addStandardDelegate(make("std", false));
        // In the last case "a" claims without swallowing, so "b" is still offered the touch and
        // refuses it. The move then goes to "a" and "std" but not to "b", because a targeted
        // handler that refused the beginning hears nothing more of that touch.
        td.touchBegan(1, Vec2(5, 5));
        td.touchMoved(1, Vec2(6, 5));
        td.touchEnded(1, Vec2(6, 5));
        EXPECT_EQ(log, c.expected);
        // The end must clear the touch from the dispatcher's books even when no targeted handler
        // claimed it.
        EXPECT_EQ(td.activeTouchCount(), 0u);
    }
}

TEST_F(TouchDispatcherTest, HandlersChangedDuringADispatch) {
    TouchDispatcher& td = TouchDispatcher::shared();
    Catcher* self = make("self", true);
    Catcher* later = make("later", true);
    Catcher* victim = make("victim", true);
    // Runs in the middle of the offer at priority 0: "victim" at 5 is still to come, and "later"
    // at -10 would already have had its turn.
    self->onBegan = [&] {
        td.removeDelegate(self);
        td.removeDelegate(victim);
        td.addTargetedDelegate(later, -10, true);
    };
    td.addTargetedDelegate(victim, 5, true);
    // Registered without swallowing, so that the silence of "victim" can only come from its
    // removal and not from a swallowed touch.
    td.addTargetedDelegate(self, 0, false);
    td.touchBegan(1, Vec2());
    td.touchEnded(1, Vec2());
    // "self" claimed the touch but was removed, so it gets no end, and "later" joins only from the
    // next touch on.
    EXPECT_EQ(log, (std::vector<std::string>{"self:began"}));
    log.clear();
    td.touchBegan(2, Vec2());
    td.touchCancelled(2);
    EXPECT_EQ(log, (std::vector<std::string>{"later:began", "later:cancelled"}));
}

TEST_F(TouchDispatcherTest, AHandlerThatClosesItselfOnItsTouchStillSwallowsIt) {
    // A message box removes itself in its own touch-began: the touch must not reach the button
    // below it, nor the set-based handlers.
    TouchDispatcher& td = TouchDispatcher::shared();
    Catcher* box = make("box", true);
    Catcher* button = make("button", true);
    box->onBegan = [&] { td.removeDelegate(box); };
    td.addTargetedDelegate(button, -128, true);
    // -1000 puts the box ahead of the button at -128, although the button was registered first.
    td.addTargetedDelegate(box, -1000, true);
    td.addStandardDelegate(make("std", false));
    td.touchBegan(1, Vec2());
    td.touchEnded(1, Vec2());
    // The claim counts although the box is gone by the time it returns true; the end of the touch
    // then has nobody to go to.
    EXPECT_EQ(log, (std::vector<std::string>{"box:began"}));
    EXPECT_EQ(td.activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, SwitchingDispatchOffCancelsWhatIsDown) {
    TouchDispatcher& td = TouchDispatcher::shared();
    td.addTargetedDelegate(make("a", true), 0, true);
    td.touchBegan(1, Vec2());
    td.setDispatchEvents(false);
    // Touch 1 was already cancelled by the switch, so its end must not be reported as well.
    td.touchEnded(1, Vec2());
    td.touchBegan(2, Vec2());
    td.setDispatchEvents(true);
    // Touch 2 began while dispatch was off and was never taken up, so its end is ignored even
    // though dispatch is on again.
    td.touchEnded(2, Vec2());
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:cancelled"}));
}

TEST_F(TouchDispatcherTest, TouchKeepsItsLocations) {
    TouchDispatcher& td = TouchDispatcher::shared();
    struct Tracker : Ref, TouchDelegate {
        Vec2 start, previous, location;
        bool touchBegan(Touch*) override { return true; }
        void touchMoved(Touch* t) override {
            start = t->getStartLocation();
            previous = t->getPreviousLocation();
            location = t->getLocation();
        }
    };
    Tracker* t = new Tracker();
    td.addTargetedDelegate(t, 0, true);
    td.touchBegan(3, Vec2(1, 2));
    td.touchMoved(3, Vec2(4, 5));
    // A second move is needed to tell the previous location from the start: it must now be (4, 5),
    // where the first move went, and not (1, 2).
    td.touchMoved(3, Vec2(7, 9));
    EXPECT_EQ(t->start, Vec2(1, 2));
    EXPECT_EQ(t->previous, Vec2(4, 5));
    EXPECT_EQ(t->location, Vec2(7, 9));
    // This handler is not in catchers, so the test itself takes it out of the dispatcher and then
    // gives up its reference.
    td.reset();
    t->release();
}

TEST_F(TouchDispatcherTest, KeysReachEveryRegisteredLayerOldestFirst) {
    std::vector<std::string>& keys = log;
    Scene* scene = runScene();
    for (const char* name : {"first", "second"}) {
        enginetest::Probe* p = enginetest::Probe::create(&keys, name);
        p->setKeypadEnabled(true);
        scene->addChild(p);
    }
    // Enabled for keys but never added to the scene, so the back key must pass it by.
    enginetest::Probe* off = enginetest::Probe::create(&keys, "offstage");
    off->setKeypadEnabled(true);
    // Drops anything logged while the scene was being set up, leaving only what the key causes.
    keys.clear();
    KeypadDispatcher::shared().dispatchBack();
    EXPECT_EQ(keys, (std::vector<std::string>{"first:back", "second:back"}));
}

}  // namespace
