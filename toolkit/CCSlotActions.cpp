/*
 * Changes a slot's sprite over the length of a key: one action sets colour and opacity, the other
 * the attachment. Both find the slot by a cast of the target and do nothing on update when the
 * target is not a slot node.
 */
#include "toolkit/CCSlotActions.h"

#include "engine/Sprite.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/MyBezierat.h"

using keytiming::isShort;
using keytiming::pastStep;

CCMySetCol_A* CCMySetCol_A::create(float duration, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return eng::makeAutoreleased<CCMySetCol_A>(duration, r, g, b, a);
}

bool CCMySetCol_A::init(float duration, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!initWithDuration(duration)) return false;
    red = r;
    green = g;
    blue = b;
    alpha = a;
    return true;
}

CCMySetCol_A* CCMySetCol_A::clone() const { return create(getDuration(), red, green, blue, alpha); }

void CCMySetCol_A::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    auto* slot = dynamic_cast<CCSkinesNode*>(target);
    startAlpha = slot ? int16_t(slot->getSprite()->getOpacity()) : int16_t(255);
    // Signed 16-bit values are needed because a fade out is negative: from 255 to 0 the difference
    // is -255.
    deltaAlpha = int16_t(alpha - startAlpha);
}

void CCMySetCol_A::update(float t) {
    auto* slot = dynamic_cast<CCSkinesNode*>(target_);
    if (!slot) return;
    const bool shortKey = isShort(getDuration());
    // A short key uses its end values at once, for the opacity as well as the colour.
    if (shortKey) t = 1.0f;
    if (shortKey || pastStep(t)) slot->getSprite()->setColor(eng::Color3B(red, green, blue));
    // The fraction is cut off: from 255 to 0 at t 0.5 the sum is 127.5 and the opacity 127.
    int opacity = static_cast<int>(startAlpha + deltaAlpha * t);
    slot->getSprite()->setOpacity(static_cast<uint8_t>(opacity & 0xFF));
}

CCMySetDisplay* CCMySetDisplay::create(float duration, uint32_t index) {
    return eng::makeAutoreleased<CCMySetDisplay>(duration, index);
}

bool CCMySetDisplay::init(float duration, uint32_t index) {
    if (!initWithDuration(duration)) return false;
    displayIndex = index;
    return true;
}

CCMySetDisplay* CCMySetDisplay::clone() const { return create(getDuration(), displayIndex); }

void CCMySetDisplay::update(float t) {
    auto* slot = dynamic_cast<CCSkinesNode*>(target_);
    if (!slot) return;
    // The cast turns an index of all ones into -1, which SetSkinDisplay takes as hidden.
    if (isShort(getDuration()) || pastStep(t)) slot->SetSkinDisplay(static_cast<int32_t>(displayIndex));
}
