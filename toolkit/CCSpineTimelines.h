#pragma once
// One action that plays every bone and slot timeline of one skeleton animation. Each timeline
// goes through its keys as the key actions (toolkit/CCRotateToActions, CCMoveToActions,
// CCMyScaleToActions, CCSlotActions) chained one after the other would, and the timelines of a
// node run side by side as in a spawn: the same split points, the same start values taken from
// the node when a key begins, the same value at every step. A timeline stops when its own time is
// up and keeps its end value; the action is done when the longest is.
//
// It runs on the skeleton's first root bone, so it pauses with the figure, CCSpineNode::MyStop
// stops it, and the actions on the skeleton node itself leave it alone.
//
// Timing follows the action manager as one action per node would have it: every timeline takes its
// first step (at time 0) on the manager's next step, or in the current one when the animation
// starts during a step; then a timeline whose node was left without a running action before this
// step (its previous timeline had ended, or it had none) waits for the next step.
#include <cstdint>
#include <vector>

#include "core/logic/SpineDefs.h"
#include "engine/Action.h"
#include "engine/Geometry.h"

class CCBonesNode;
class CCSkinesNode;
class CCSpineNode;

class CCSpineTimelines : public eng::Action {
public:
    // Null when the animation moves nothing on this skeleton.
    static CCSpineTimelines* create(CCSpineNode* skeleton, const stuActExp* act);
    [[nodiscard]] bool init(CCSpineNode* skeleton, const stuActExp* act);
    CCSpineTimelines* clone() const override;
    // Takes over from the animation played before on the same skeleton (null for none), before
    // the start: see the timing above.
    void followOn(const CCSpineTimelines* previous);

    // Sets the values of zero-length first keys, then begins the lone keys (they take their start
    // value now, the keys of longer timelines when they are reached).
    void startWithTarget(eng::Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    // Every timeline has reached its end by stepping (not by a stop or a detach).
    bool playedThrough() const;
    // The skeleton is going away: nothing more is touched.
    void detach();

private:
    enum class Kind : uint8_t { Rotate, Move, Scale, Display, Colour };
    // The keys of one property of one node.
    struct Channel {
        Kind kind = Kind::Rotate;
        int keyCount = 0;
        int keysFrom = 0;       // first key in keys_
        float duration = 0;     // of the whole chain
        int running = -1;       // key begun and not yet finished
        int next = 0;           // first key not yet begun
        bool finished = false;  // the last key reached its end
        bool partDone = false;  // done as a part of its node's timelines
        // the running key's start value and way to go
        float start0 = 0, start1 = 0, delta0 = 0, delta1 = 0;
        int16_t startAlpha = 255, deltaAlpha = 0;
    };
    // The timelines of one bone or slot.
    struct Group {
        // what each step reads first
        float duration = 0;
        float elapsed = 0;
        int channelCount = 0;
        bool firstTick = true;
        bool late = false;  // waits for the step after the one it started in
        bool done = false;
        bool ended = false;        // done or stopped
        bool endedInStep = false;  // ... during a step of the action manager
        unsigned long endStep = 0;
        CCBonesNode* node = nullptr;
        CCSkinesNode* slot = nullptr;  // slots only
        const stuBoneActExp* bone = nullptr;
        const stuSkinActExp* skin = nullptr;
        Channel channels[3];  // rotate, move, scale or display, colour: those with keys
    };

    // What the stepping needs of a key, found once.
    struct Key {
        float duration = 0;  // as a timed action has it (never 0)
        float end = 1;       // where it ends in its chain, as a fraction of the whole
        bool shortKey = false;
        const stuCurveExp* curve = nullptr;
    };

    void addChannel(Group& g, Kind kind, int keyCount);
    float storedDuration(const Group& g, Kind kind, int key) const;
    int storedCurve(const Group& g, Kind kind, int key) const;
    void beginKey(const Group& g, Channel& c, int key);
    void updateKey(const Group& g, Channel& c, int key, float t);
    void updateChannel(const Group& g, Channel& c, float t);
    void updateGroup(Group& g, float t);
    void applyFirstKeys(const Group& g);
    void end(Group& g);
    // Whether the node has a timeline here that runs still, or ended in the step going on.
    bool keepsItsPlace(const CCBonesNode* node) const;

    CCSpineNode* skeleton_ = nullptr;
    const stuActExp* act_ = nullptr;
    std::vector<Group> groups_;
    std::vector<Key> keys_;
    size_t running_ = 0;           // groups not done
    unsigned long startStep_ = 0;  // the manager's step the late timelines wait out
    bool detached_ = false;
};
