/*
 * Blends a node's colour channel by channel, from the colour read in startWithTarget to the one
 * given to create.
 */
#include "engine/TintTo.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    TintTo* a = new TintTo();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->to_ = Color3B(r, g, b);
    a->autorelease();
    return a;
}

TintTo* TintTo::clone() const { return create(getDuration(), to_.r, to_.g, to_.b); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target ? target->getColor() : Color3B::white();
}

void TintTo::update(float t) {
    if (!target_) return;
    auto mix = [t](uint8_t a, uint8_t b) {
        // Rounds to the nearest step: 200 to 100 at t = 0.25 gives 175, and 0 to 255 at t = 0.5
        // gives 127.5, stored as 128.
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

}  // namespace eng
