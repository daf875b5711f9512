/*
 * Works as a ScaleTo whose end scale is computed afresh at each start from the node's current
 * scale.
 */
#include "engine/ScaleBy.h"

#include "engine/Node.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* a = new ScaleBy();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->byX_ = factorX;
    a->byY_ = factorY;
    a->autorelease();
    return a;
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), byX_, byY_); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so there is no reverse.
    if (byX_ == 0 || byY_ == 0) return nullptr;
    return create(getDuration(), 1.0f / byX_, 1.0f / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must run first, as it reads the start scale used below.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

}  // namespace eng
