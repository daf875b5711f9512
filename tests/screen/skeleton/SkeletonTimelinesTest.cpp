// The one action that plays a skeleton animation (CCSpineTimelines) against the key actions it
// stands for: every animation of the built content, played both ways side by side, must give the
// same bone and slot values at every frame; and the ways callers start, loop, change and stop
// animations.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/CCSpineManager.h"
#include "engine/CallFunc.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/testing/TestHarness.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCMoveToActions.h"
#include "toolkit/CCMyScaleToActions.h"
#include "toolkit/CCRotateToActions.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSlotActions.h"
#include "toolkit/CCSpineNode.h"

namespace {

// --- an animation as key actions: a sequence of key actions per property, the properties of a
// node in one spawn, one such action per animated bone and slot.
bool isInstantKey(float duration) { return std::lround(duration * 10000.0f) < 10; }

// Returns null when the index is negative or past the end of act.curves, and the callers read null
// as a straight-line key. The pointer refers into act, so it must not outlive it.
const stuCurveExp* curveOf(const stuActExp& act, int curve) {
    if (curve < 0 || static_cast<size_t>(curve) >= act.curves.size()) return nullptr;
    return &act.curves[curve];
}

// Joins the keys of one property so that they play one after another. An empty list gives null,
// which runTogether drops, and a single key is returned as it is, without a Sequence around it.
eng::FiniteTimeAction* chain(std::vector<eng::FiniteTimeAction*> keys) {
    if (keys.empty()) return nullptr;
    if (keys.size() == 1) return keys.front();
    return eng::Sequence::createWithVector(keys);
}

// Starts all timelines of a node as one action, so they begin on the same frame. Null entries
// stand for properties without keys; if nothing is left, no action is run at all.
void runTogether(eng::Node* node, std::initializer_list<eng::FiniteTimeAction*> timelines) {
    std::vector<eng::FiniteTimeAction*> parts;
    for (eng::FiniteTimeAction* t : timelines)
        if (t) parts.push_back(t);
    if (parts.empty()) return;
    node->runAction(parts.size() == 1 ? parts.front() : eng::Spawn::createWithVector(parts));
}

// Builds one key action per key, in separate lists for rotation, move and scale, then applies
// instant first keys by hand and starts the three chains together. A key with a curve becomes a
// Bezier action that takes the four control values; one without becomes a linear action.
void playBoneWithKeyActions(CCBonesNode* bone, const stuActExp& act, const stuBoneActExp& t) {
    std::vector<eng::FiniteTimeAction*> rotate, move, scale;
    for (const auto& k : t.rotateKeys) {
        const stuCurveExp* c = curveOf(act, k.curve);
        // The two arms create unrelated action classes, so one is cast to the shared base to give
        // the conditional expression a common type.
        rotate.push_back(c ? static_cast<eng::FiniteTimeAction*>(
                                 CCRotateToBezier::create(k.duration, k.rotation, c->cx1, c->cy1, c->cx2, c->cy2))
                           : CCRotateToLine::create(k.duration, k.rotation));
    }
    for (const auto& k : t.moveKeys) {
        const stuCurveExp* c = curveOf(act, k.curve);
        eng::Vec2 p(k.x, k.y);
        move.push_back(c ? static_cast<eng::FiniteTimeAction*>(
                               CCMoveToBezier::create(k.duration, p, c->cx1, c->cy1, c->cx2, c->cy2))
                         : CCMoveToLine::create(k.duration, p));
    }
    for (const auto& k : t.scaleKeys) {
        const stuCurveExp* c = curveOf(act, k.curve);
        scale.push_back(c ? static_cast<eng::FiniteTimeAction*>(CCMyScaleToBezier::create(
                                k.duration, k.scaleX, k.scaleY, c->cx1, c->cy1, c->cx2, c->cy2))
                          : CCMyScaleToLine::create(k.duration, k.scaleX, k.scaleY));
    }
    // A first key that takes no time must show before the first step, so its value is set here as
    // well as being played in the chain. isInstantKey rounds duration * 10000 and compares with
    // 10: 0.0009 s gives 9 and counts as instant, 0.001 s gives 10 and does not.
    if (!move.empty() && isInstantKey(t.moveKeys.front().duration))
        bone->setPosition(t.moveKeys.front().x, t.moveKeys.front().y);
    // A zero-length CCRotateToLine shows its start angle at the first update and the target only
    // at the next. Setting the angle beforehand makes start and target equal, so no frame shows
    // the rest angle.
    if (!rotate.empty() && isInstantKey(t.rotateKeys.front().duration))
        bone->setRotation(t.rotateKeys.front().rotation);
    if (!scale.empty() && isInstantKey(t.scaleKeys.front().duration)) {
        bone->setScaleX(t.scaleKeys.front().scaleX);
        bone->setScaleY(t.scaleKeys.front().scaleY);
    }
    // This has to come after the values above are set, because the actions take their start values
    // from the bone.
    runTogether(bone, {chain(rotate), chain(move), chain(scale)});
}

// The slot counterpart of playBoneWithKeyActions, with two timelines: which picture is shown, and
// colour with opacity. Slot keys carry no curve here.
void playSlotWithKeyActions(CCSkinesNode* slot, const stuSkinActExp& t) {
    std::vector<eng::FiniteTimeAction*> display, colour;
    // The cast turns a display of -1, the value that hides the slot's sprite, into 4294967295 on
    // its way into the action.
    for (const auto& k : t.displayKeys)
        display.push_back(CCMySetDisplay::create(k.duration, static_cast<uint32_t>(k.display)));
    for (const auto& k : t.colorKeys) colour.push_back(CCMySetCol_A::create(k.duration, k.r, k.g, k.b, k.a));
    if (!display.empty() && isInstantKey(t.displayKeys.front().duration))
        slot->SetSkinDisplay(t.displayKeys.front().display);
    if (!colour.empty() && isInstantKey(t.colorKeys.front().duration)) {
        // Colour and opacity are set on the slot's sprite, not on the slot node, which is also
        // where differences reads them.
        const stuColorKeyExp& k = t.colorKeys.front();
        slot->getSprite()->setColor(eng::Color3B(k.r, k.g, k.b));
        slot->getSprite()->setOpacity(k.a);
    }
    runTogether(slot, {chain(display), chain(colour)});
}

// What RunNewAct does, with key actions.
void playWithKeyActions(CCSpineNode* node, const std::string& name) {
    // The reset comes before the lookup, so an unknown name still ends the old animation and
    // leaves the skeleton in its rest pose. It also has to precede the instant first keys, which
    // would otherwise be overwritten.
    node->defaultState(true);
    node->MyStop();
    const stuActExp* act = node->getSpineExp()->findAct(name);
    if (!act) return;
    const auto& bones = node->getAllBones();
    const auto& slots = node->getSlotNodes();
    // Timelines whose bone index lies outside the skeleton are skipped.
    for (const stuBoneActExp& t : act->boneActs)
        if (t.bone >= 0 && t.bone < static_cast<int>(bones.size())) playBoneWithKeyActions(bones[t.bone], *act, t);
    // Besides the range check, the entry itself is tested, because the slot list can hold null.
    for (const stuSkinActExp& t : act->skinActs)
        if (t.slot >= 0 && t.slot < static_cast<int>(slots.size()) && slots[t.slot])
            playSlotWithKeyActions(slots[t.slot], t);
}

// CCRunSpine with key actions: plays the animation when it starts and lasts as long.
class KeyActionRunSpine : public eng::ActionInterval {
public:
    static KeyActionRunSpine* create(const std::string& name, float duration) {
        return eng::makeAutoreleased<KeyActionRunSpine>(name, duration);
    }
    // The length is handed in at creation because no target is known yet, while an enclosing
    // Sequence needs the length of its parts to divide up its time.
    [[nodiscard]] bool init(const std::string& name, float duration) {
        name_ = name;
        return initWithDuration(duration);
    }
    KeyActionRunSpine* clone() const override { return create(name_, getDuration()); }
    // Starting is what plays the animation, so each new round of a RepeatForever resets the pose
    // and starts the key actions again. A target that is not a CCSpineNode plays nothing and gets
    // a duration of 0.
    void startWithTarget(eng::Node* target) override {
        eng::ActionInterval::startWithTarget(target);
        auto* node = dynamic_cast<CCSpineNode*>(target);
        if (node) playWithKeyActions(node, name_);
        // The length given at creation is replaced by the one the target node reports for this
        // animation.
        setDuration(node ? node->GetActDuration(name_) : 0.0f);
    }
    // Nothing to do per frame: the actions on the bones and slots move the pose, and this one only
    // takes up the time.
    void update(float) override {}

private:
    std::string name_;
};

// Every value a frame of the skeleton shows, written out; empty when the two are the same.
std::string differences(CCSpineNode* a, CCSpineNode* b) {
    // Both nodes must be built from the same skeleton, since the loops run over the lists of a and
    // use the same index in b. The positions of the two skeleton nodes are not compared, so a pair
    // may stand in different places.
    std::ostringstream out;
    for (size_t i = 0; i < a->getAllBones().size(); ++i) {
        CCBonesNode* x = a->getAllBones()[i];
        CCBonesNode* y = b->getAllBones()[i];
        // Floats are compared exactly, with no tolerance: both ways of playing have to arrive at
        // identical values, not merely close ones.
        if (x->getPosition() != y->getPosition() || x->getRotation() != y->getRotation() ||
            x->getScaleX() != y->getScaleX() || x->getScaleY() != y->getScaleY())
            out << "bone " << x->getName() << ": (" << x->getPositionX() << "," << x->getPositionY() << ") "
                << x->getRotation() << " " << x->getScaleX() << "x" << x->getScaleY() << " against ("
                << y->getPositionX() << "," << y->getPositionY() << ") " << y->getRotation() << " " << y->getScaleX()
                << "x" << y->getScaleY() << "; ";
    }
    for (size_t i = 0; i < a->getSlotNodes().size(); ++i) {
        CCSkinesNode* x = a->getSlotNodes()[i];
        CCSkinesNode* y = b->getSlotNodes()[i];
        // Only x is tested, as the same skeleton has its null slots at the same indexes in both
        // copies.
        if (!x) continue;
        const eng::Sprite* sx = x->getSprite();
        const eng::Sprite* sy = y->getSprite();
        // The text prints only display and opacity. If those agree in a failure message, the
        // difference lies in position, rotation, visibility or colour.
        if (x->getCurDisplay() != y->getCurDisplay() || x->getPosition() != y->getPosition() ||
            x->getRotation() != y->getRotation() || sx->isVisible() != sy->isVisible() ||
            sx->getOpacity() != sy->getOpacity() || sx->getColor().r != sy->getColor().r ||
            sx->getColor().g != sy->getColor().g || sx->getColor().b != sy->getColor().b)
            out << "slot " << x->getName() << ": display " << x->getCurDisplay() << " opacity " << int(sx->getOpacity())
                << " against display " << y->getCurDisplay() << " opacity " << int(sy->getOpacity()) << "; ";
    }
    return out.str();
}

// Fixture for comparing the two ways of playing. By convention the first node of a pair is played
// through RunNewAct or CCRunSpine and the second with key actions; both are in the same scene, so
// one harness step advances them equally.
class SkeletonTimelines : public fixtures::ScreenTest {
protected:
    // Two copies of the skeleton on a fresh scene: played the new way and with key actions.
    std::pair<CCSpineNode*, CCSpineNode*> pair(uint32_t id) {
        eng::Scene* scene = eng::Scene::create();
        CCSpineNode* a = CCSpineNode::create(static_cast<int>(id));
        CCSpineNode* b = CCSpineNode::create(static_cast<int>(id));
        // Returns before the scene is shown if either copy cannot be created, so callers have to
        // check for null.
        if (!a || !b) return {nullptr, nullptr};
        a->setPosition(200, 200);
        b->setPosition(600, 200);
        scene->addChild(a);
        scene->addChild(b);
        harness().show(scene);
        return {a, b};
    }
    // perAct pairs of hidden copies for each animation of the skeleton, on a fresh scene
    std::vector<std::pair<CCSpineNode*, CCSpineNode*>> hiddenPairs(const stuSpineExp& s, size_t perAct) {
        // The pairs come in blocks of one per animation. With 3 animations and perAct 2 there are
        // 6 pairs: 0 to 2 are the first block, 3 to 5 the second, and animation i owns pairs i and
        // 3 + i.
        std::vector<std::pair<CCSpineNode*, CCSpineNode*>> pairs;
        eng::Scene* scene = eng::Scene::create();
        for (size_t i = 0; i < s.acts.size() * perAct; ++i) {
            CCSpineNode* a = CCSpineNode::create(static_cast<int>(s.id));
            CCSpineNode* b = CCSpineNode::create(static_cast<int>(s.id));
            if (!a || !b) break;
            for (CCSpineNode* n : {a, b}) {
                n->setVisible(false);  // drawing plays no part here
                scene->addChild(n);
            }
            pairs.emplace_back(a, b);
        }
        EXPECT_EQ(pairs.size(), s.acts.size() * perAct) << s.id;
        harness().show(scene);
        return pairs;
    }
    // Frames needed to see an animation through at 60 per second, plus 3 so that the first step at
    // time 0 and the pose after the end are covered: 0.5 s gives 30 + 3 = 33.
    static int framesOf(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f)) + 3; }
    CCBonesNode* bone(CCSpineNode* node, const std::string& name) {
        for (CCBonesNode* b : node->getAllBones())
            if (b->getName() == name) return b;
        return nullptr;
    }
};

}  // namespace

TEST_F(SkeletonTimelines, EveryAnimationOfTheContentMatchesItsKeyActionsFrameByFrame) {
    const auto& skeletons = CCSpineManager::shared()->skeletons();
    // Together with the count of played animations at the end, this keeps the test from passing on
    // empty or nearly empty content.
    ASSERT_GT(skeletons.size(), 10u);
    int played = 0;
    for (const stuSpineExp& s : skeletons) {
        // every animation of the skeleton at once, on pairs of hidden copies
        std::vector<std::pair<CCSpineNode*, CCSpineNode*>> pairs = hiddenPairs(s, 1);
        // The longest animation sets the number of steps; shorter ones go on being compared in
        // their end pose.
        int frames = 0;
        for (size_t i = 0; i < s.acts.size(); ++i) {
            pairs[i].first->RunNewAct(s.acts[i].name);
            playWithKeyActions(pairs[i].second, s.acts[i].name);
            frames = std::max(frames, framesOf(s.acts[i].duration));
            ++played;
        }
        std::vector<std::string> diffs(s.acts.size());
        // Frame -1 compares the poses before any step, which checks the instant first keys.
        for (int frame = -1; frame < frames; ++frame) {
            if (frame >= 0) harness().step();
            // Only the first difference of each animation is kept, since later frames would mostly
            // repeat it.
            for (size_t i = 0; i < s.acts.size(); ++i)
                if (diffs[i].empty()) {
                    std::string d = differences(pairs[i].first, pairs[i].second);
                    if (!d.empty()) diffs[i] = "frame " + std::to_string(frame) + ": " + d;
                }
        }
        for (size_t i = 0; i < s.acts.size(); ++i)
            EXPECT_EQ(diffs[i], "") << "skeleton " << s.id << " animation " << s.acts[i].name;
    }
    EXPECT_GT(played, 100);
}

TEST_F(SkeletonTimelines, AnAnimationChangedHalfWayStartsAgainFromTheRestPoseTheSameWay) {
    for (const stuSpineExp& s : CCSpineManager::shared()->skeletons()) {
        if (s.acts.size() < 2) continue;
        auto [a, b] = pair(s.id);
        ASSERT_NE(a, nullptr) << s.id;
        // Each animation is cut off by its successor on the same pair, so a round begins with
        // whatever pose the previous one left. For two animations of 0.5 s the first runs 33 / 2 =
        // 16 frames and the second 33 / 3 = 11.
        for (size_t i = 0; i + 1 < s.acts.size(); ++i) {
            a->RunNewAct(s.acts[i].name);
            playWithKeyActions(b, s.acts[i].name);
            harness().step(framesOf(s.acts[i].duration) / 2);
            // the bones are left where the first animation had them; the second starts over
            a->RunNewAct(s.acts[i + 1].name);
            playWithKeyActions(b, s.acts[i + 1].name);
            // Checked once before any step, for the reset and the instant keys, and again after
            // some frames. A failure ends the test, as the following rounds would build on a pair
            // that already differs.
            ASSERT_EQ(differences(a, b), "") << s.id << " " << s.acts[i + 1].name;
            harness().step(framesOf(s.acts[i + 1].duration) / 3);
            ASSERT_EQ(differences(a, b), "") << s.id << " " << s.acts[i + 1].name;
        }
    }
}

TEST_F(SkeletonTimelines, LoopsAndChainsStartedWithinAFrameMatchTheirKeyActions) {
    // a loop restarts during the action step; so does the next animation of a chain
    for (const stuSpineExp& s : CCSpineManager::shared()->skeletons()) {
        // Two pairs per animation: the first n play loops, the next n play chains.
        std::vector<std::pair<CCSpineNode*, CCSpineNode*>> pairs = hiddenPairs(s, 2);
        int frames = 0;
        const size_t n = s.acts.size();
        for (size_t i = 0; i < n; ++i) {
            const stuActExp& act = s.acts[i];
            // The last animation is followed by the first; a skeleton with a single animation
            // chains it to itself.
            const stuActExp& then = s.acts[(i + 1) % n];
            auto [loopA, loopB] = pairs[i];
            auto [chainA, chainB] = pairs[n + i];
            loopA->runAction(eng::RepeatForever::create(CCRunSpine::create(act.name)));
            loopB->runAction(eng::RepeatForever::create(KeyActionRunSpine::create(act.name, act.duration)));
            chainA->runAction(
                eng::Sequence::create(CCRunSpine::create(act.name, chainA), CCRunSpine::create(then.name, chainA)));
            chainB->runAction(eng::Sequence::create(KeyActionRunSpine::create(act.name, act.duration),
                                                    KeyActionRunSpine::create(then.name, then.duration)));
            // Long enough for two rounds of the loop and for both parts of the chain. With 0.5 s
            // followed by 1 s that is the larger of 66 and 33 + 63, so 96 frames.
            frames = std::max(frames,
                              std::max(framesOf(act.duration) * 2, framesOf(act.duration) + framesOf(then.duration)));
        }
        std::vector<std::string> diffs(pairs.size());
        for (int frame = 0; frame < frames; ++frame) {
            harness().step();
            for (size_t i = 0; i < pairs.size(); ++i)
                if (diffs[i].empty()) {
                    std::string d = differences(pairs[i].first, pairs[i].second);
                    if (!d.empty()) diffs[i] = "frame " + std::to_string(frame) + ": " + d;
                }
        }
        // Indexes below n are loops and the rest are chains; i % n leads back to the animation
        // that started the pair.
        for (size_t i = 0; i < pairs.size(); ++i)
            EXPECT_EQ(diffs[i], "") << "skeleton " << s.id << (i < n ? " loop of " : " chain from ")
                                    << s.acts[i % n].name;
    }
}

TEST_F(SkeletonTimelines, OneActionPerPlayingSkeleton) {
    eng::Scene* scene = eng::Scene::create();
    CCSpineNode* runner = CCSpineNode::create(0);
    ASSERT_NE(runner, nullptr);
    scene->addChild(runner);
    harness().show(scene);
    runner->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
    harness().step(3);
    // Counts the actions on every bone and slot. The RepeatForever runs on the skeleton node
    // itself and is not part of the sum, so the 1 expected below is the single action that plays
    // all timelines.
    size_t onBones = 0;
    for (CCBonesNode* b : runner->getAllBones()) onBones += b->numberOfRunningActions();
    for (CCSkinesNode* s : runner->getSlotNodes())
        if (s) onBones += s->numberOfRunningActions();
    EXPECT_EQ(onBones, 1u);
    runner->MyStop();
    EXPECT_EQ(runner->getAllBones().front()->numberOfRunningActions(), 0u);
}

TEST_F(SkeletonTimelines, ALoopComesBackToItsFirstPoseEachRound) {
    eng::Scene* scene = eng::Scene::create();
    CCSpineNode* runner = CCSpineNode::create(0);
    ASSERT_NE(runner, nullptr);
    scene->addChild(runner);
    harness().show(scene);
    const float duration = runner->GetActDuration("run");
    ASSERT_GT(duration, 0.0f);
    CCBonesNode* leg = bone(runner, "legF");
    ASSERT_NE(leg, nullptr);
    runner->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
    // The first step shows the animation at time 0, so the recording below starts one frame into
    // the round.
    harness().step();
    const float first = leg->getRotation();
    std::vector<float> round;
    // Steps in one round, for example 30 for 0.5 s. Equal indexes fall on equal poses in later
    // rounds only if the duration is close to a whole number of frames.
    const int frames = static_cast<int>(std::lround(duration * 60.0f));
    for (int i = 0; i < frames; ++i) {
        harness().step();
        round.push_back(leg->getRotation());
    }
    // the next rounds show the same poses at the same frames
    for (int again = 0; again < 2; ++again)
        for (int i = 0; i < frames; ++i) {
            harness().step();
            EXPECT_NEAR(leg->getRotation(), round[static_cast<size_t>(i)], 0.01f) << again << " " << i;
        }
    // Without this, a leg that never moved would pass the comparison above.
    EXPECT_NE(round[static_cast<size_t>(frames / 2)], first);  // it moves in between
}

TEST_F(SkeletonTimelines, StoppingTheSkeletonNodeLetsTheAnimationPlayOutAndMyStopFreezesIt) {
    eng::Scene* scene = eng::Scene::create();
    CCSpineNode* a = CCSpineNode::create(0);
    CCSpineNode* b = CCSpineNode::create(0);
    ASSERT_NE(a, nullptr);
    scene->addChild(a);
    scene->addChild(b);
    harness().show(scene);
    // The loop runs on the skeleton node while the animation it starts runs on a bone. That is why
    // stopAllActions on the node ends only the looping, whereas MyStop reaches the animation
    // itself.
    for (CCSpineNode* n : {a, b}) n->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
    harness().step(5);
    a->stopAllActions();  // the loop ends; the round in progress plays to its end
    b->MyStop();          // the bones stay where they are
    CCBonesNode* legA = bone(a, "legF");
    CCBonesNode* legB = bone(b, "legF");
    const float heldA = legA->getRotation(), heldB = legB->getRotation();
    harness().step(5);
    EXPECT_NE(legA->getRotation(), heldA);
    EXPECT_EQ(legB->getRotation(), heldB);
    // The 65 steps since the stop have to outlast the rest of the round; otherwise the last check
    // would still catch the leg moving.
    harness().step(60);
    const float ended = legA->getRotation();
    harness().step(5);
    EXPECT_EQ(legA->getRotation(), ended);
}

TEST_F(SkeletonTimelines, ASkeletonTakenAwayWhilePlayingLeavesNothingBehind) {
    eng::Scene* scene = eng::Scene::create();
    CCSpineNode* node = CCSpineNode::create(0);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    harness().show(scene);
    int calls = 0;
    node->runAction(eng::Sequence::create(CCRunSpine::create("run", node), eng::CallFunc::create([&] { ++calls; })));
    harness().step(5);
    // The node may be freed here, so it must not be used afterwards. The callback stays uncalled
    // only because 5 frames are too few to finish the animation before the removal.
    node->removeFromParent();  // the skeleton and its running animation go
    harness().step(60);
    EXPECT_EQ(calls, 0);
}
