#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Actions.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// Records every update it gets; may set its own duration when it starts.
class Recorder : public ActionInterval {
public:
    static Recorder* create(float duration, std::vector<float>* ts, float durationOnStart = -1) {
        Recorder* r = new Recorder();
        if (!r->initWithDuration(duration)) {
            delete r;
            return nullptr;
        }
        r->ts_ = ts;
        r->durationOnStart_ = durationOnStart;
        r->autorelease();
        return r;
    }
    Recorder* clone() const override { return create(getDuration(), ts_, durationOnStart_); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++starts;
        if (durationOnStart_ >= 0) setDuration(durationOnStart_);
    }
    void update(float t) override {
        if (ts_) ts_->push_back(t);
    }
    int starts = 0;

private:
    std::vector<float>* ts_ = nullptr;
    float durationOnStart_ = -1;
};

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, IntervalContract) {
    struct Case {
        const char* name;
        float duration;
        float durationOnStart;  // < 0: unchanged
        float dt;
        std::vector<float> ts;  // updates seen, in order, until removed
    } cases[] = {
        {"first tick is 0 and ignores dt", 1.0f, -1, 0.25f, {0, 0.25f, 0.5f, 0.75f, 1}},
        {"zero duration: start value, then end value", 0.0f, -1, 0.25f, {0, 1}},
        {"long frames clamp to 1", 0.3f, -1, 0.25f, {0, 0.25f / 0.3f, 1}},
        {"duration set on start is the one used", 1.0f, 0.5f, 0.25f, {0, 0.5f, 1}},
        {"duration set to 0 on start: done at its first frame", 1.0f, 0.0f, 0.25f, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> ts;
        node->runAction(Recorder::create(c.duration, &ts, c.durationOnStart));
        step(8, c.dt);
        ASSERT_EQ(ts.size(), c.ts.size());
        for (size_t i = 0; i < ts.size(); ++i) EXPECT_NEAR(ts[i], c.ts[i], 1e-5) << i;
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
    EXPECT_EQ(DelayTime::create(0)->getDuration(), FLT_EPSILON);
}

TEST_F(ActionTest, SequenceStartsEachStepFromThePreviousEndValue) {
    node->setPosition(Vec2(0, 0));
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 50)), nullptr));
    step(1, 0.25f);  // t = 0
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    step(2, 0.25f);  // t = 0.5: the move is finished, the second starts from its end
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    step(1, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 25));
    step(1, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceGivesSkippedStepsTheirEndAndFiresEachCallOnce) {
    int calls = 0;
    std::vector<float> a, b;
    auto count = [&] { ++calls; };
    node->runAction(Sequence::create(CallFunc::create(count), Recorder::create(0.1f, &a), CallFunc::create(count),
                                     Recorder::create(0.1f, &b), CallFunc::create(count), nullptr));
    step(1, 0.0f);  // first tick: the leading call
    EXPECT_EQ(calls, 1);
    step(3, 1.0f);  // one long frame passes everything
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(a.back(), 1.0f);
    EXPECT_EQ(b.back(), 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceSplitPointsAreFixedWhenItIsMade) {
    std::vector<float> first, second;
    // The first child turns itself into 0.25 s when it starts; the split stays at half of 1 s.
    Sequence* seq = Sequence::create(Recorder::create(0.5f, &first, 0.25f), Recorder::create(0.5f, &second), nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.0f);
    node->runAction(seq);
    step(3, 0.25f);  // t = 0, 0.25, 0.5
    EXPECT_EQ(first, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(second, (std::vector<float>{0}));
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestPart) {
    node->setPosition(Vec2(0, 0));
    node->setOpacity(255);
    Spawn* spawn = Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), FadeOut::create(1.0f), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node->runAction(spawn);
    step(3, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getOpacity(), 128);
    step(2, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverRestartsAtMostOncePerFrame) {
    struct Case {
        float duration, dt;
        int frames, starts;
    } cases[] = {
        {0.0f, 0.25f, 10, 11},  // an empty inner action restarts each frame, no spinning
        {0.5f, 0.25f, 8, 4},    // restarts on frames 3, 5 and 7: a round takes its duration
        {0.1f, 1.0f, 4, 4},     // a frame much longer than a round still restarts only once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Recorder* inner = Recorder::create(1.0f, nullptr, c.duration);
        Action* forever = node->runAction(RepeatForever::create(inner));
        step(c.frames, c.dt);
        EXPECT_EQ(inner->starts, c.starts);
        node->stopAction(forever);
    }
}

TEST_F(ActionTest, RepeatRunsTheGivenNumberOfRounds) {
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    step(10, 0.25f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BlinkRestoresVisibility) {
    for (bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly);
        node->setVisible(true);
        Action* blink = node->runAction(Blink::create(1.0f, 2));
        step(2, 0.1f);  // t = 0.1: hidden half of the first blink
        EXPECT_FALSE(node->isVisible());
        if (stopEarly) node->stopAllActions();
        else
            step(20, 0.1f);
        EXPECT_TRUE(node->isVisible());
        (void)blink;
    }
}

TEST_F(ActionTest, CallbackMayRemoveTheTargetOrItsParent) {
    Node* parent = Node::create();
    Node* child = Node::create();
    RefGuard<Node> keep(child);
    scene->addChild(parent);
    parent->addChild(child);
    std::vector<float> after;
    child->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->getParent()->removeFromParent(); }),
                                      Recorder::create(1.0f, &after), nullptr));
    child->runAction(Recorder::create(1.0f, &after));
    step(3);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // only `node` is left
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    // The second action of the removed node got at most the update of the frame it was removed in.
    EXPECT_LE(after.size(), 1u);
}

// Calls its hook on every step and runs until it is stopped.
class Hook : public ActionInterval {
public:
    static Hook* create(std::function<void()> hook) {
        Hook* h = new Hook();
        if (!h->initWithDuration(1000.0f)) {
            delete h;
            return nullptr;
        }
        h->hook_ = std::move(hook);
        h->autorelease();
        return h;
    }
    Hook* clone() const override { return create(hook_); }
    void update(float) override {
        if (hook_) hook_();
    }

private:
    std::function<void()> hook_;
};

TEST_F(ActionTest, ActionsAddedOrRemovedDuringAStep) {
    // The node runs: before, the hook, after. On the first frame the hook changes the node's
    // actions; the table says how many updates each one has had after that frame and two more.
    enum Change { RemoveItself, RemoveBefore, RemoveAfter, AddOne, StopAll, StopAllThenAdd };
    struct Case {
        Change change;
        size_t before, after, added;
        size_t running;
    } cases[] = {
        {RemoveItself, 3, 3, 0, 2}, {RemoveBefore, 1, 3, 0, 2},
        {RemoveAfter, 3, 0, 0, 2},  {AddOne, 3, 3, 2, 4},  // the new one waits for the next frame
        {StopAll, 1, 0, 0, 0},      {StopAllThenAdd, 1, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        Node* target = Node::create();
        scene->addChild(target);
        std::vector<float> before, after, added;
        Action* first = target->runAction(Recorder::create(100.0f, &before));
        Action* hook = nullptr;
        Action* last = nullptr;
        bool changed = false;
        hook = target->runAction(Hook::create([&] {
            if (changed) return;
            changed = true;
            switch (c.change) {
                case RemoveItself: target->stopAction(hook); break;
                case RemoveBefore: target->stopAction(first); break;
                case RemoveAfter: target->stopAction(last); break;
                case AddOne: target->runAction(Recorder::create(100.0f, &added)); break;
                case StopAll: target->stopAllActions(); break;
                case StopAllThenAdd:
                    target->stopAllActions();
                    target->runAction(Recorder::create(100.0f, &added));
                    break;
            }
        }));
        last = target->runAction(Recorder::create(100.0f, &after));
        step(3);
        // a recorder's first update is its start at t = 0
        EXPECT_EQ(before.size(), c.before);
        EXPECT_EQ(after.size(), c.after);
        EXPECT_EQ(added.size(), c.added);
        EXPECT_EQ(target->numberOfRunningActions(), c.running);
        target->removeFromParent();
    }
}

TEST_F(ActionTest, StopAllActionsStopsOnlyThatNode) {
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    child->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    step(2, 0.25f);
    node->stopAllActions();
    step(4, 0.25f);
    EXPECT_EQ(node->getPositionX(), 2.5f);
    EXPECT_EQ(child->getPositionX(), 10.0f);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOffStage) {
    Node* loose = Node::create();
    RefGuard<Node> keep(loose);  // off stage nothing else holds it past the frame
    loose->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    step(5, 0.25f);
    EXPECT_EQ(loose->getPositionX(), 0.0f);
    scene->addChild(loose);
    step(3, 0.25f);
    EXPECT_EQ(loose->getPositionX(), 10.0f);
}

TEST_F(ActionTest, AFirstActionWhileOffStageWaitsAndTheNodeAnswersForNoneBefore) {
    Node* fresh = Node::create();
    RefGuard<Node> keep(fresh);
    scene->addChild(fresh);
    step(1, 0.25f);
    // no action so far: nothing to stop, find or count, and being taken off and back is harmless
    fresh->stopAllActions();
    EXPECT_EQ(fresh->getActionByTag(3), nullptr);
    EXPECT_EQ(fresh->numberOfRunningActions(), 0u);
    fresh->removeFromParent();
    fresh->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    EXPECT_EQ(fresh->numberOfRunningActions(), 1u);
    step(4, 0.25f);
    EXPECT_EQ(fresh->getPositionX(), 0.0f);  // off stage it waits
    scene->addChild(fresh);
    step(3, 0.25f);
    EXPECT_EQ(fresh->getPositionX(), 10.0f);
}

TEST_F(ActionTest, CloneKeepsTheArguments) {
    Sequence* seq = Sequence::create(MoveBy::create(0.5f, Vec2(4, 0)), FadeTo::create(0.5f, 10), nullptr);
    node->runAction(seq->clone());
    step(5, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(4, 0));
    EXPECT_EQ(node->getOpacity(), 10);
    MoveBy* back = MoveBy::create(1, Vec2(4, 0))->reverse();
    node->runAction(back);
    step(5, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

}  // namespace
