/*
 * Reads the node's angle at the start, picks the shorter turn to the wanted angle and then
 * interpolates along it.
 */
#include "engine/RotateTo.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = new RotateTo();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->to_ = degrees;
    a->autorelease();
    return a;
}

RotateTo* RotateTo::clone() const { return create(getDuration(), to_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? std::fmod(target->getRotation(), 360.0f) : 0;
    float delta = std::fmod(to_ - start_, 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20; from 10 to 350 it becomes -20.
    // Exactly 180 stays as it is.
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    delta_ = delta;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace eng
