/*
 * Interpolates both scale axes from the values read at the start; ScaleBy builds on it by
 * replacing the end values after that.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = new ScaleTo();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    a->autorelease();
    return a;
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target ? target->getScaleX() : 1;
    startY_ = target ? target->getScaleY() : 1;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Going from 1 to 3, t = 0.5 gives 2 and t = 1 lands on the end value.
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

}  // namespace eng
