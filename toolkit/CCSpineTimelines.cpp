/*
 * Plays all bone and slot timelines of one animation as a single action. Creation turns the
 * animation into groups, one for each timeline entry with a usable node, each with a channel for
 * every kind of key it has and timings in one shared key list. A step advances each group's own
 * clock, updateGroup converts that to channel time, updateChannel finds the key, and beginKey and
 * updateKey read and write the node. followOn must be called before the action first steps, while
 * the previous animation still exists.
 */
#include "toolkit/CCSpineTimelines.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/MyBezierat.h"

using keytiming::isShort;
using keytiming::pastStep;

namespace {

// A key whose stored duration is below 10 (under a millisecond) sets its value before the
// first frame.
bool isInstantKey(float duration) { return std::lround(duration * 10000.0f) < 10; }

// A timed action's duration: a zero or negative one is kept as the smallest step.
float asActionDuration(float d) { return d > 0 ? d : FLT_EPSILON; }

eng::ActionManager& manager() { return eng::Director::shared().getActionManager(); }

// An index outside the animation's curves gives null, which updateKey treats as linear motion.
const stuCurveExp* curveOf(const stuActExp& act, int curve) {
    if (curve < 0 || static_cast<size_t>(curve) >= act.curves.size()) return nullptr;
    return &act.curves[curve];
}

}  // namespace

CCSpineTimelines* CCSpineTimelines::create(CCSpineNode* skeleton, const stuActExp* act) {
    return eng::makeAutoreleased<CCSpineTimelines>(skeleton, act);
}

bool CCSpineTimelines::init(CCSpineNode* skeleton, const stuActExp* act) {
    if (!skeleton || !act) return false;
    skeleton_ = skeleton;
    act_ = act;
    const std::vector<CCBonesNode*>& bones = skeleton->getAllBones();
    const std::vector<CCSkinesNode*>& slots = skeleton->getSlotNodes();
    size_t keyCount = 0;
    for (const stuBoneActExp& t : act->boneActs)
        keyCount += t.rotateKeys.size() + t.moveKeys.size() + t.scaleKeys.size();
    for (const stuSkinActExp& t : act->skinActs) keyCount += t.displayKeys.size() + t.colorKeys.size();
    groups_.reserve(act->boneActs.size() + act->skinActs.size());
    // Channels find their keys by index and not by pointer, so this reservation only saves
    // reallocations.
    keys_.reserve(keyCount);
    for (const stuBoneActExp& t : act->boneActs) {
        // An entry for a bone the skeleton does not have is left out, and the rest of the
        // animation still plays.
        if (t.bone < 0 || t.bone >= static_cast<int>(bones.size())) continue;
        Group g;
        g.node = bones[static_cast<size_t>(t.bone)];
        g.bone = &t;
        addChannel(g, Kind::Rotate, static_cast<int>(t.rotateKeys.size()));
        addChannel(g, Kind::Move, static_cast<int>(t.moveKeys.size()));
        addChannel(g, Kind::Scale, static_cast<int>(t.scaleKeys.size()));
        if (g.channelCount > 0) groups_.push_back(g);
    }
    for (const stuSkinActExp& t : act->skinActs) {
        // Slots without attachments are null in the list, and their entries are passed over.
        if (t.slot < 0 || t.slot >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(t.slot)]) continue;
        Group g;
        g.slot = slots[static_cast<size_t>(t.slot)];
        // A slot is a bone node as well, so keepsItsPlace can compare both sorts of group through
        // the same field.
        g.node = g.slot;
        g.skin = &t;
        addChannel(g, Kind::Display, static_cast<int>(t.displayKeys.size()));
        addChannel(g, Kind::Colour, static_cast<int>(t.colorKeys.size()));
        if (g.channelCount > 0) groups_.push_back(g);
    }
    // An animation without a usable key produces no action; RunNewAct then starts nothing and
    // still returns the stored duration.
    if (groups_.empty()) return false;
    // A lone timeline runs by itself; several run side by side for as long as the longest.
    for (Group& g : groups_) {
        if (g.channelCount == 1) {
            g.duration = g.channels[0].duration;
            continue;
        }
        float longest = 0;
        for (int i = 0; i < g.channelCount; ++i) longest = std::max(longest, g.channels[i].duration);
        // A group lasts as long as its longest channel: with channels of 0.5 and 2 seconds it
        // lasts 2, and updateGroup lets the shorter one finish early.
        g.duration = asActionDuration(longest);
    }
    return true;
}

// Adds the keys of one kind to the shared list and works out where each ends as a fraction of the
// channel. Keys of 0.5 and 1.5 seconds total 2 and end at 0.25 and 1. A kind without keys adds no
// channel.
void CCSpineTimelines::addChannel(Group& g, Kind kind, int keyCount) {
    if (keyCount <= 0) return;
    Channel c;
    c.kind = kind;
    c.keyCount = keyCount;
    // The channel's keys lie next to each other from here on, so they must all be appended before
    // another channel is begun.
    c.keysFrom = static_cast<int>(keys_.size());
    float total = 0;
    for (int k = 0; k < keyCount; ++k) {
        Key key;
        // A stored duration of zero or less becomes FLT_EPSILON here, so later sums and divisions
        // work with positive values.
        key.duration = asActionDuration(storedDuration(g, kind, k));
        key.shortKey = isShort(key.duration);
        key.curve = kind == Kind::Display || kind == Kind::Colour ? nullptr : curveOf(*act_, storedCurve(g, kind, k));
        keys_.push_back(key);
        total += std::max(0.0f, key.duration);
    }
    // A lone key needs no end fraction, since updateChannel hands it the channel time directly.
    if (keyCount == 1) {
        c.duration = keys_.back().duration;
        g.channels[g.channelCount++] = c;
        return;
    }
    // the split points of a chain: where each key ends, as a fraction of the whole
    float sum = 0;
    for (int k = 0; k < keyCount; ++k) {
        Key& key = keys_[static_cast<size_t>(c.keysFrom + k)];
        sum += std::max(0.0f, key.duration);
        key.end = total > 0 ? sum / total : 0.0f;
    }
    // Set to exactly 1, so that channel time 1 gives local time 1 in the last key and the channel
    // can finish.
    keys_.back().end = 1.0f;
    c.duration = asActionDuration(total);
    g.channels[g.channelCount++] = c;
}

// The kind decides which pointer is read: the first three need g.bone and the other two g.skin,
// and init sets only the one that fits the group.
float CCSpineTimelines::storedDuration(const Group& g, Kind kind, int key) const {
    const size_t k = static_cast<size_t>(key);
    switch (kind) {
        case Kind::Rotate: return g.bone->rotateKeys[k].duration;
        case Kind::Move: return g.bone->moveKeys[k].duration;
        case Kind::Scale: return g.bone->scaleKeys[k].duration;
        case Kind::Display: return g.skin->displayKeys[k].duration;
        case Kind::Colour: return g.skin->colorKeys[k].duration;
    }
    return 0;
}

int CCSpineTimelines::storedCurve(const Group& g, Kind kind, int key) const {
    const size_t k = static_cast<size_t>(key);
    switch (kind) {
        case Kind::Rotate: return g.bone->rotateKeys[k].curve;
        case Kind::Move: return g.bone->moveKeys[k].curve;
        case Kind::Scale: return g.bone->scaleKeys[k].curve;
        case Kind::Display:
        case Kind::Colour: break;
    }
    return -1;
}

// Rebuilt from the skeleton and the animation data, without the progress made. After detach the
// skeleton is null and init refuses it.
CCSpineTimelines* CCSpineTimelines::clone() const { return create(skeleton_, act_); }

// Cuts the action off from the nodes, which it does not own. From then on step, startWithTarget
// and playedThrough return before reading a group's node.
void CCSpineTimelines::detach() {
    detached_ = true;
    skeleton_ = nullptr;
}

bool CCSpineTimelines::isDone() const { return detached_ || running_ == 0; }

// Asks for done, which only step sets on reaching the duration. A group that was merely stopped is
// ended but not done, so an interrupted animation does not count as played through.
bool CCSpineTimelines::playedThrough() const {
    if (detached_ || groups_.empty()) return false;
    for (const Group& g : groups_)
        if (!g.done) return false;
    return true;
}

// Sets the values of very short first keys as the action starts, before any step. The stored
// duration is tested: 0.0009 seconds rounds to 9 and qualifies, 0.001 gives 10 and does not.
void CCSpineTimelines::applyFirstKeys(const Group& g) {
    if (g.bone) {
        const stuBoneActExp& t = *g.bone;
        if (!t.moveKeys.empty() && isInstantKey(t.moveKeys.front().duration))
            g.node->setPosition(t.moveKeys.front().x, t.moveKeys.front().y);
        if (!t.rotateKeys.empty() && isInstantKey(t.rotateKeys.front().duration))
            g.node->setRotation(t.rotateKeys.front().rotation);
        if (!t.scaleKeys.empty() && isInstantKey(t.scaleKeys.front().duration)) {
            g.node->setScaleX(t.scaleKeys.front().scaleX);
            g.node->setScaleY(t.scaleKeys.front().scaleY);
        }
        return;
    }
    const stuSkinActExp& t = *g.skin;
    if (!t.displayKeys.empty() && isInstantKey(t.displayKeys.front().duration))
        g.slot->SetSkinDisplay(t.displayKeys.front().display);
    if (!t.colorKeys.empty() && isInstantKey(t.colorKeys.front().duration)) {
        const stuColorKeyExp& k = t.colorKeys.front();
        g.slot->getSprite()->setColor(eng::Color3B(k.r, k.g, k.b));
        g.slot->getSprite()->setOpacity(k.a);
    }
}

// Decides which groups sit out the step in which they were created. When the manager is in the
// middle of a step, a group goes along at once only if the previous animation held a place for the
// same node; otherwise it is late and begins with the next step. Outside a step no group is late.
void CCSpineTimelines::followOn(const CCSpineTimelines* previous) {
    const eng::ActionManager& m = manager();
    startStep_ = m.stepCount();
    for (Group& g : groups_) g.late = m.isStepping() && !(previous && previous->keepsItsPlace(g.node));
}

bool CCSpineTimelines::keepsItsPlace(const CCBonesNode* node) const {
    const eng::ActionManager& m = manager();
    for (const Group& g : groups_) {
        if (g.node != node) continue;
        if (!g.ended) return true;
        // A group that ended within the step now running still holds its place. This covers
        // RunNewAct, which stops the old animation just before it calls followOn.
        if (g.endedInStep && m.isStepping() && g.endStep == m.stepCount()) return true;
    }
    return false;
}

void CCSpineTimelines::end(Group& g) {
    // The first end counts: a stop after the natural end must not overwrite the step that was
    // recorded, because keepsItsPlace compares it.
    if (g.ended) return;
    g.ended = true;
    g.endedInStep = manager().isStepping();
    g.endStep = manager().stepCount();
}

void CCSpineTimelines::stop() {
    for (Group& g : groups_) end(g);
    eng::Action::stop();
}

// Puts every group and channel back to the beginning, so the action can be started again with the
// same keys.
void CCSpineTimelines::startWithTarget(eng::Node* target) {
    eng::Action::startWithTarget(target);
    if (detached_) return;
    running_ = 0;
    for (Group& g : groups_) {
        g.elapsed = 0;
        g.firstTick = true;
        g.done = false;
        ++running_;
        g.ended = false;
        // This must come before beginKey, so that a lone key reads the pose its instant value has
        // already set.
        applyFirstKeys(g);
        for (int i = 0; i < g.channelCount; ++i) {
            Channel& c = g.channels[i];
            // -1 means that no key is in progress, and next is the first key not yet begun.
            c.running = -1;
            c.next = 0;
            c.finished = false;
            c.partDone = false;
            // Only a lone key begins here. Keys of a chain begin in updateChannel when time
            // reaches them, so that each starts from the pose the one before it left.
            if (c.keyCount == 1) beginKey(g, c, 0);
        }
    }
}

// Records the node's present value and the way to the key's value. It must run once before
// updateKey is called for that key, and after the preceding key has set its end value.
void CCSpineTimelines::beginKey(const Group& g, Channel& c, int key) {
    const size_t k = static_cast<size_t>(key);
    switch (c.kind) {
        case Kind::Rotate: {
            c.start0 = g.node->getRotation();
            float delta = g.bone->rotateKeys[k].rotation - c.start0;
            // The shorter way round is taken: from 350 to 10 the difference is -340 and becomes
            // 20, so the turn ends at 370.
            if (delta > 180) delta -= 360;
            if (delta < -180) delta += 360;
            c.delta0 = delta;
            break;
        }
        case Kind::Move: {
            const eng::Vec2 from = g.node->getPosition();
            const eng::Vec2 by = eng::Vec2(g.bone->moveKeys[k].x, g.bone->moveKeys[k].y) - from;
            c.start0 = from.x;
            c.start1 = from.y;
            c.delta0 = by.x;
            c.delta1 = by.y;
            break;
        }
        case Kind::Scale:
            c.start0 = g.node->getScaleX();
            c.start1 = g.node->getScaleY();
            c.delta0 = g.bone->scaleKeys[k].scaleX - c.start0;
            c.delta1 = g.bone->scaleKeys[k].scaleY - c.start1;
            break;
        // An attachment has no value in between, so there is nothing to record.
        case Kind::Display: break;
        case Kind::Colour:
            c.startAlpha = int16_t(g.slot->getSprite()->getOpacity());
            c.deltaAlpha = int16_t(g.skin->colorKeys[k].a - c.startAlpha);
            break;
    }
}

// Writes the key's value for time t, which runs from 0 to 1 within this key and not over the
// channel. The values recorded by beginKey are only read, so repeated calls do not add up.
void CCSpineTimelines::updateKey(const Group& g, Channel& c, int key, float t) {
    const size_t k = static_cast<size_t>(key);
    const Key& timing = keys_[static_cast<size_t>(c.keysFrom + key)];
    const bool shortKey = timing.shortKey;
    const stuCurveExp* curve = timing.curve;
    switch (c.kind) {
        case Kind::Rotate: {
            // turns have no short-key rule
            const float f = curve ? MyBezierat(curve->cx1, curve->cy1, curve->cx2, curve->cy2, t) : t;
            g.node->setRotation(c.start0 + f * c.delta0);
            break;
        }
        case Kind::Move: {
            // A short key uses time 1 whatever t is, so its first update already reaches the
            // target position.
            const float s = shortKey ? 1.0f : t;
            const float f = curve ? MyBezierat(curve->cx1, curve->cy1, curve->cx2, curve->cy2, s) : s;
            g.node->setPosition(eng::Vec2(c.start0, c.start1) + eng::Vec2(c.delta0, c.delta1) * f);
            break;
        }
        case Kind::Scale: {
            const float s = shortKey ? 1.0f : t;
            const float f = curve ? MyBezierat(curve->cx1, curve->cy1, curve->cx2, curve->cy2, s) : s;
            g.node->setScaleX(c.start0 + f * c.delta0);
            g.node->setScaleY(c.start1 + f * c.delta1);
            break;
        }
        case Kind::Display:
            // the attachment changes at the end of its key
            if (shortKey || pastStep(t))
                g.slot->SetSkinDisplay(static_cast<int32_t>(static_cast<uint32_t>(g.skin->displayKeys[k].display)));
            break;
        case Kind::Colour: {
            // the colour jumps at the end of the key, the opacity fades over it
            const stuColorKeyExp& colour = g.skin->colorKeys[k];
            if (shortKey) t = 1.0f;
            if (shortKey || pastStep(t)) g.slot->getSprite()->setColor(eng::Color3B(colour.r, colour.g, colour.b));
            // The sum is cut to a whole number: fading from 255 to 0 at t 0.25 gives 191.25, shown
            // as 191.
            const int opacity = static_cast<int>(c.startAlpha + c.deltaAlpha * t);
            g.slot->getSprite()->setOpacity(static_cast<uint8_t>(opacity & 0xFF));
            break;
        }
    }
}

// The keys one after the other: passing into a later key ends the running one (its end value),
// and a key the time skips is still begun and ended, so the next begins where it left off.
void CCSpineTimelines::updateChannel(const Group& g, Channel& c, float t) {
    if (c.keyCount == 1) {
        updateKey(g, c, 0, t);
        return;
    }
    // Once the last key has shown its end value the channel leaves the node alone.
    if (c.finished) return;
    const Key* keys = &keys_[static_cast<size_t>(c.keysFrom)];
    const int n = c.keyCount;
    // The last key is the fallback for t 1, which lies below no end. The test is strict: with ends
    // at 0.25 and 1, a t of exactly 0.25 already belongs to the second key.
    int index = n - 1;
    for (int i = 0; i < n; ++i)
        if (t < keys[i].end) {
            index = i;
            break;
        }
    // Begins every key up to the one that holds t. If key 0 is running and t falls in key 2, key 0
    // is set to its end, key 1 is begun and ended, and key 2 is begun from there.
    while (c.next <= index) {
        if (c.running >= 0) {
            const int done = c.running;
            c.running = -1;
            updateKey(g, c, done, 1);
        }
        c.running = c.next++;
        beginKey(g, c, c.running);
        if (c.running < index) {
            const int skipped = c.running;
            c.running = -1;
            updateKey(g, c, skipped, 1);
        }
    }
    // A time that falls before the running key changes nothing, since keys are not begun twice.
    if (c.running != index) return;
    const float begin = index == 0 ? 0.0f : keys[index - 1].end;
    const float span = keys[index].end - begin;
    // Converts channel time to key time: in a key from 0.25 to 1, a t of 0.625 gives 0.375 / 0.75,
    // or 0.5. A last key too short to widen the total has a span of 0 and shows its end value at
    // once.
    const float local = span > 0 ? std::clamp((t - begin) / span, 0.0f, 1.0f) : 1.0f;
    if (index == n - 1 && local >= 1.0f) c.finished = true;
    updateKey(g, c, index, local);
    if (c.finished) c.running = -1;
}

void CCSpineTimelines::updateGroup(Group& g, float t) {
    if (g.channelCount == 1) {
        updateChannel(g, g.channels[0], t);
        return;
    }
    // side by side: each part at its own pace, a shorter one keeps its end value
    const float whole = g.duration;
    for (int i = 0; i < g.channelCount; ++i) {
        Channel& c = g.channels[i];
        if (c.partDone) continue;
        // Group time becomes channel time: in a group of 2 seconds, t 0.1 is 0.2 seconds, which is
        // 0.4 of a channel lasting 0.5. From t 0.25 on that channel is at 1.
        const float local = c.duration > 0 ? std::min(1.0f, t * whole / c.duration) : 1.0f;
        // The mark is set before the update below, so the channel still gets one last call at time
        // 1 and is then passed over.
        if (local >= 1.0f) c.partDone = true;
        updateChannel(g, c, local);
    }
}

// Each group keeps its own clock, because late groups start a step after the others and groups
// differ in length.
void CCSpineTimelines::step(float dt) {
    if (detached_) return;
    const unsigned long now = manager().stepCount();
    for (Group& g : groups_) {
        // A late group is held back only while the step counter still has the value followOn saw;
        // its first tick comes with the next step.
        if (g.done || (g.late && now == startStep_)) continue;
        // the first step shows time 0 whatever dt is
        if (g.firstTick) {
            g.firstTick = false;
            g.elapsed = 0;
        } else {
            g.elapsed += dt;
        }
        const float t = g.elapsed / std::max(g.duration, FLT_EPSILON);
        updateGroup(g, std::clamp(t, 0.0f, 1.0f));
        // Tested after the update, so the end pose is already on the node when the group counts as
        // done. The first tick has elapsed 0 and durations are above 0, so even the shortest group
        // needs a second step.
        if (g.elapsed >= g.duration) {
            g.done = true;
            // isDone turns true when this count reaches 0, that is, when the last group has
            // finished.
            --running_;
            end(g);
        }
    }
}
