/*
 * Blends linearly between an opacity read at the start and a fixed goal.
 */
#include "engine/FadeTo.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = new FadeTo();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->to_ = opacity;
    a->autorelease();
    return a;
}

FadeTo* FadeTo::clone() const { return create(getDuration(), to_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a clone or a second run begins from the opacity found then.
    from_ = target ? target->getOpacity() : 255;
}

void FadeTo::update(float t) {
    if (!target_) return;
    // From 200 to 100, t = 0.25 gives 175.
    const float v = from_ + (static_cast<float>(to_) - from_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

}  // namespace eng
