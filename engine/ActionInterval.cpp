/*
 * Turns frame times into progress for update; starting again resets the clock.
 */
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cfloat>

namespace eng {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration > 0 ? duration : FLT_EPSILON;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    // With duration 2, an elapsed 0.5 gives 0.25 and 2.1 is clamped to 1. The max keeps the
    // divisor above zero.
    const float t = elapsed_ / std::max(duration_, FLT_EPSILON);
    update(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace eng
