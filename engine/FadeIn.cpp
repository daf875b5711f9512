/*
 * Sets opacity from progress alone, whatever the target had before.
 */
#include "engine/FadeIn.h"

#include <cmath>

#include "engine/FadeOut.h"
#include "engine/Node.h"

namespace eng {

FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }

FadeIn* FadeIn::clone() const { return create(getDuration()); }

ActionInterval* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

void FadeIn::update(float t) {
    // Rounded, not truncated: t = 0.5 gives 127.5, stored as 128.
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(255.0f * t)));
}

}  // namespace eng
