/*
 * Builds the sprites and menu items of a wardrobe row from pictures and digit strips, keeping no
 * state of its own. The two button makers build their face twice through labelFace or priceFace,
 * scale each copy, shift the pressed one with pressedAt and hand both to a MenuItemSprite. A
 * missing base picture ends in null, while a missing icon, label, lock or number is left out and
 * the rest still appears.
 */
#include "roles/WardrobeRowParts.h"

#include <string>

#include "core/CCImageManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Sprite.h"
#include "roles/logic/WardrobeRules.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/PanelParts.h"

using PanelParts::picture;

namespace {

constexpr unsigned kDigitCells = 10;

constexpr float kFaceScaleX = 0.9f;
constexpr float kPressedScaleX = 0.85f;
// Half of the 0.05 by which the width scale falls from 0.9 to 0.85, so 0.025 of the face's size.
constexpr float kPressedShift = 1.0f / 40;
constexpr float kIconX = 30;
// The tag is drawn at its own size, upright, so that its level reads: the level's light digits
// on its left, a smaller lock on its right.
constexpr float kLockRight = 4;  // the lock's right edge from the plate's
constexpr float kLockScale = 0.55f;
constexpr float kLevelX = 18;

// Either pointer may be null; a base without its child is left bare, so a missing label still
// gives a button.
void centreOn(eng::Sprite* base, eng::Node* child) {
    if (!base || !child) return;
    child->setPosition(base->getContentSize().width / 2, base->getContentSize().height / 2);
    base->addChild(child);
}

void pressedAt(eng::Sprite* pressed, eng::Sprite* normal) {
    const eng::Size size = normal->getContentSize();
    pressed->setPosition(size.width * kPressedShift, size.height * kPressedShift);
}

eng::Sprite* labelFace(int labelId) {
    eng::Sprite* face = picture(IMG_BASE_BUTTON);
    if (face) centreOn(face, picture(labelId));
    return face;
}

eng::Sprite* priceFace(bool inGold, int32_t price) {
    eng::Sprite* face = picture(IMG_BASE_BUTTON);
    if (!face) return nullptr;
    const eng::Size size = face->getContentSize();
    if (eng::Sprite* icon = picture(inGold ? IMG_COIN : IMG_DIAMOND)) {
        icon->setPosition(kIconX, size.height / 2);
        face->addChild(icon);
    }
    if (CDrawNumber* digits =
            CDrawNumber::create(std::to_string(price), IMG_DIGITS_PRICE, kDigitCells, '0', CDrawNumber::ALIGN_LEFT)) {
        // The digits are left-aligned, so the start moves further left for longer prices: 8 starts
        // 10 left of the middle, 3000 starts 30 left.
        digits->setPosition(size.width / 2 - static_cast<float>(WardrobeRules::priceDigitShift(price)),
                            size.height / 2);
        face->addChild(digits);
    }
    return face;
}

}  // namespace

eng::Sprite* WardrobeRowParts::iconFrame(int frameId, int iconId) {
    eng::Sprite* frame = picture(frameId);
    if (frame) centreOn(frame, picture(iconId));
    return frame;
}

eng::MenuItemSprite* WardrobeRowParts::wearButton(int labelId, eng::Ref* target, eng::MenuHandler handler) {
    eng::Sprite* normal = labelFace(labelId);
    eng::Sprite* pressed = labelFace(labelId);
    // pressedAt uses both pointers without a test of its own.
    if (!normal || !pressed) return nullptr;
    normal->setScaleX(kFaceScaleX);
    pressed->setScaleX(kPressedScaleX);
    pressedAt(pressed, normal);
    return eng::MenuItemSprite::create(normal, pressed, target, handler);
}

eng::MenuItemSprite* WardrobeRowParts::priceButton(bool inGold, int32_t price, eng::Ref* target,
                                                   eng::MenuHandler handler) {
    eng::Sprite* normal = priceFace(inGold, price);
    eng::Sprite* pressed = priceFace(inGold, price);
    if (!normal || !pressed) return nullptr;
    normal->setScaleX(kFaceScaleX);
    // Unlike in wearButton, the pressed face shrinks in height too, and its icon and digits shrink
    // with it as children.
    pressed->setScale(kPressedScaleX);
    pressedAt(pressed, normal);
    return eng::MenuItemSprite::create(normal, pressed, target, handler);
}

eng::Sprite* WardrobeRowParts::lockPlate(int level) {
    eng::Sprite* plate = picture(IMG_PLATE_LOCK);
    if (!plate) return nullptr;
    const eng::Size size = plate->getContentSize();
    if (eng::Sprite* lock = picture(IMG_LOCK_SMALL)) {
        lock->setScale(kLockScale);
        // The content size is taken as unscaled, hence the factor on the lock's width. On a plate
        // 80 wide, a lock 20 wide is centred at 80 - 4 - 5.5 = 70.5, so its right edge is at 76.
        lock->setPosition(size.width - kLockRight - kLockScale * lock->getContentSize().width / 2, size.height / 2);
        plate->addChild(lock);
    }
    if (CDrawNumber* digits =
            CDrawNumber::create(std::to_string(level), IMG_DIGITS_SMALL, kDigitCells, '0', CDrawNumber::ALIGN_CENTER)) {
        digits->setPosition(kLevelX, size.height / 2);
        plate->addChild(digits);
    }
    return plate;
}
