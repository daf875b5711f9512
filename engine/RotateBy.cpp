/*
 * Turns a node by interpolating from the angle read at the start, so each update sets an absolute
 * angle and rounding errors do not add up from frame to frame.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* a = new RotateBy();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->delta_ = degrees;
    a->autorelease();
    return a;
}

RotateBy* RotateBy::clone() const { return create(getDuration(), delta_); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -delta_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getRotation() : 0;
}

void RotateBy::update(float t) {
    // Starting at 30 with a delta of 90, t = 0.5 gives 75.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace eng
