/*
 * Builds menu buttons from picture numbers. Both button makers create the normal and the pressed
 * look as separate nodes, since a node can hang under one parent only, then pass the second
 * through makePressedImage and hand the pair to the menu item.
 */
#include "toolkit/ButtonFactory.h"

#include "engine/Sprite.h"
#include "toolkit/PanelParts.h"

namespace {

constexpr float kPressedScale = 0.95f;
// Half of what the scaling frees: a 200 wide image is drawn 190 wide and moved by 5, which leaves
// 5 on each side.
constexpr float kPressedShift = 1.0f / 40;

eng::Sprite* faceWithLabel(int faceId, int labelId) {
    eng::Sprite* face = PanelParts::picture(faceId);
    if (!face) return nullptr;
    // A missing label is tolerated: the bare face is still returned.
    if (eng::Sprite* label = PanelParts::picture(labelId)) {
        const eng::Size size = face->getContentSize();
        label->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        face->addChild(label);
    }
    return face;
}

}  // namespace

void ButtonFactory::makePressedImage(eng::Node* image) {
    const eng::Size size = image->getContentSize();
    image->setScale(kPressedScale);
    image->setPosition(eng::Vec2(size.width * kPressedShift, size.height * kPressedShift));
}

eng::MenuItemSprite* ButtonFactory::imageButton(int imageId, eng::Ref* target, eng::MenuHandler handler) {
    eng::Sprite* normal = PanelParts::picture(imageId);
    eng::Sprite* pressed = PanelParts::picture(imageId);
    if (!normal || !pressed) return nullptr;
    makePressedImage(pressed);
    return eng::MenuItemSprite::create(normal, pressed, target, handler);
}

eng::MenuItemSprite* ButtonFactory::labelButton(int faceId, int labelId, eng::Ref* target, eng::MenuHandler handler) {
    eng::Sprite* normal = faceWithLabel(faceId, labelId);
    eng::Sprite* pressed = faceWithLabel(faceId, labelId);
    if (!normal || !pressed) return nullptr;
    makePressedImage(pressed);
    return eng::MenuItemSprite::create(normal, pressed, target, handler);
}
