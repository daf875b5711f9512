/*
 * Small builders shared by the page's parts. They pass a missing image or item on as null or do
 * nothing, so calls can be nested without a check at each step.
 */
#include "roles/RolePageParts.h"

#include <cstdio>

#include "core/CCImageManager.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/PanelParts.h"

namespace RolePageParts {

eng::Scale9Sprite* nineSlice(int imageId, eng::Size size) {
    eng::SpriteFrame* frame = CCImageManager::shared()->GetCCFrameById(imageId);
    eng::Scale9Sprite* sprite = frame ? eng::Scale9Sprite::createWithSpriteFrame(frame) : nullptr;
    if (sprite) sprite->setPreferredSize(size);
    return sprite;
}

eng::Sprite* pictureWithLabel(int faceId, int labelId) {
    eng::Sprite* face = PanelParts::picture(faceId);
    if (!face) return nullptr;
    const eng::Size s = face->getContentSize();
    // The label becomes a child of the face and moves with it; if the label is missing, the plain
    // face is still returned.
    place(face, PanelParts::picture(labelId), eng::Vec2(s.width / 2, s.height / 2));
    return face;
}

void place(eng::Node* parent, eng::Node* node, eng::Vec2 at) {
    if (!parent || !node) return;
    node->setPosition(at);
    parent->addChild(node);
}

CCMyMenu* menuOf(eng::MenuItem* item, int priority, eng::Vec2 at) {
    if (!item) return nullptr;
    item->setPosition(at);
    CCMyMenu* menu = CCMyMenu::createWithItem(priority, item);
    // With the menu at the origin, the item's position is also its position on the menu's parent.
    if (menu) menu->setPosition(0, 0);
    return menu;
}

CDrawNumber* digits(int value, int stripId) {
    // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return CDrawNumber::create(text, stripId, 10, '0', CDrawNumber::ALIGN_LEFT);
}

}  // namespace RolePageParts
