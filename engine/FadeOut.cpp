/*
 * Sets opacity from the remaining progress, whatever the target had before.
 */
#include "engine/FadeOut.h"

#include <cmath>

#include "engine/FadeIn.h"
#include "engine/Node.h"

namespace eng {

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }

FadeOut* FadeOut::clone() const { return create(getDuration()); }

ActionInterval* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

void FadeOut::update(float t) {
    // At t = 0.25 this is 191.25, stored as 191.
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(255.0f * (1.0f - t))));
}

}  // namespace eng
