/*
 * Derives visibility from the progress t alone, so skipped or uneven updates cannot put the
 * blinking out of step.
 */
#include "engine/Blink.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

Blink* Blink::create(float duration, unsigned times) {
    Blink* a = new Blink();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    // At least one slice is needed, as update divides by times_.
    a->times_ = times > 0 ? times : 1;
    a->autorelease();
    return a;
}

Blink* Blink::clone() const { return create(getDuration(), times_); }

Blink* Blink::reverse() const { return clone(); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target ? target->isVisible() : true;
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each of the `times` slices is hidden for its first half and shown for the second.
    const float slice = 1.0f / static_cast<float>(times_);
    // With two times a slice is 0.5: t = 0.6 gives m = 0.1, hidden, and t = 0.8 gives 0.3, shown.
    const float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

}  // namespace eng
