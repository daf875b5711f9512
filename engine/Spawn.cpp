/*
 * Runs its parts side by side: startWithTarget starts them all, and update stretches the shared
 * fraction t to each part's own duration. finished_ records which parts have already been stopped,
 * so that neither update nor stop touches them again until a restart clears it.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace eng {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        durations_.push_back(std::max(0.0f, a->getDuration()));
        longest = std::max(longest, durations_.back());
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return createWithVector(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        // One part that cannot be reversed makes the whole reverse null.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithVector(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) {
            // Marked before the call, so a stop() that comes back in from the part skips it.
            finished_[i] = true;
            actions_[i]->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float whole = getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!target_) return;  // stopped from inside a part
        if (finished_[i]) continue;
        // With a whole of 4 and a part of 1, t = 0.125 gives 0.125 * 4 / 1 = 0.5, and from t =
        // 0.25 on the part is at 1. A part without duration completes on the first update.
        const float local = durations_[i] > 0 ? std::min(1.0f, t * whole / durations_[i]) : 1.0f;
        if (local >= 1.0f) finished_[i] = true;
        actions_[i]->update(local);
        if (finished_[i] && target_) actions_[i]->stop();
    }
}

}  // namespace eng
