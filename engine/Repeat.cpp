/*
 * Plays an inner action a fixed number of times by mapping overall progress onto rounds. count_
 * holds the finished rounds, and innerRunning_ tells whether the current one was started but not
 * yet finished.
 */
#include "engine/Repeat.h"

#include <algorithm>
#include <cmath>

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return makeAutoreleased<Repeat>(action, times); }

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    times_ = times;
    return initWithDuration(std::max(0.0f, action->getDuration()) * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    Node* target = target_;
    if (!target || count_ >= times_) return;
    // With times_ 3, a jump from 0 to t = 0.9 gives rounds 2.7 and reached 2: the loop finishes
    // two whole rounds and the third gets about 0.7 below. From t = 1 on, the loop's second
    // condition finishes the remaining rounds whatever the rounding gave.
    const float rounds = t * static_cast<float>(times_);
    const unsigned reached = std::min(times_, static_cast<unsigned>(std::floor(rounds)));
    while (count_ < reached || (t >= 1.0f && count_ < times_)) {
        if (!innerRunning_) inner_->startWithTarget(target);
        innerRunning_ = false;
        inner_->update(1);
        // A target_ cleared during the inner step ends the update before the round is counted.
        if (!target_) return;
        inner_->stop();
        ++count_;
    }
    if (count_ >= times_) return;
    if (!innerRunning_) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
    inner_->update(std::clamp(rounds - static_cast<float>(count_), 0.0f, 1.0f));
}

}  // namespace eng
