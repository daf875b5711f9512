#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    MoveBy* a = new MoveBy();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->delta_ = delta;
    a->autorelease();
    return a;
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), delta_ * -1.0f); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Vec2();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

}  // namespace eng
