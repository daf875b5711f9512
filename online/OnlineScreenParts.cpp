/*
 * Assembles buttons, pictures, menus and labels for the online screens out of toolkit parts. A
 * missing face or menu gives null, while a missing label picture only leaves the face bare. Apart
 * from the back button, which is added to its screen here, the results have no parent yet and the
 * caller places them in its own tree.
 */
#include "online/OnlineScreenParts.h"

#include "core/CCTotalManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

namespace OnlineScreenParts {

namespace {

// The label is placed in the face's own coordinates, from its lower left corner: a 120 by 48 face
// puts it at (60, 24).
eng::Node* sizedFace(int faceId, eng::Size size, int labelId) {
    eng::Scale9Sprite* face = PanelParts::frame(size, faceId);
    if (!face) return nullptr;
    if (eng::Sprite* label = PanelParts::picture(labelId)) {
        label->setPosition(size.width / 2, size.height / 2);
        face->addChild(label);
    }
    return face;
}

}  // namespace

eng::MenuItemSprite* sizedButton(int faceId, eng::Size size, int labelId, eng::Ref* target, eng::MenuHandler handler) {
    // Two separate faces are needed: a node can have only one parent, and the pressed one is
    // altered below without touching the normal one.
    eng::Node* normal = sizedFace(faceId, size, labelId);
    eng::Node* pressed = sizedFace(faceId, size, labelId);
    if (!normal || !pressed) return nullptr;
    ButtonFactory::makePressedImage(pressed);
    return eng::MenuItemSprite::create(normal, pressed, target, handler);
}

eng::Sprite* pictureWithLabel(int faceId, int labelId) {
    eng::Sprite* face = PanelParts::picture(faceId);
    if (!face) return nullptr;
    if (eng::Sprite* label = PanelParts::picture(labelId)) {
        // Centres on the picture's natural size, since no size is passed in here.
        label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        face->addChild(label);
    }
    return face;
}

CCMyMenu* menuOf(eng::MenuItem* item, eng::Vec2 at, eng::Rect clip) {
    if (!item) return nullptr;
    CCMyMenu* menu = CCMyMenu::createWithItem(TOUCH_PRIO_MENU, item);
    if (!menu) return nullptr;
    // With the menu at the origin, the item's position counts directly in the coordinates of the
    // menu's parent.
    menu->setPosition(eng::Vec2(0, 0));
    item->setPosition(at);
    // The clip is not moved with the item or the list, so a caller whose list window moves has to
    // set it again.
    menu->setVisibleRect(clip);
    return menu;
}

// Read from the shared save on each call and not cached, so a changed id shows at the next call.
int32_t playerId() { return static_cast<int32_t>(CCTotalManager::shared()->appSave.playerId); }

eng::Node* boxedText(const std::string& text, eng::Size box, eng::Color3B colour, eng::TextHAlignment alignment) {
    return PanelParts::fittedLabel(text, box, colour, alignment);
}

eng::MenuItemSprite* addBackButton(eng::Node* screen, eng::Ref* target, eng::MenuHandler handler) {
    eng::MenuItemSprite* item = ButtonFactory::labelButton(IMG_ROUND_FACE, IMG_LABEL_BACK, target, handler);
    if (!item) return nullptr;
    item->setPosition(kBackX, kBackY);
    eng::Menu* menu = eng::Menu::create(item);
    if (!menu) return nullptr;
    menu->setPosition(0, 0);
    screen->addChild(menu);
    return item;
}

eng::Label* lineLabel(const std::string& text, float width, float fontSize, eng::Color3B colour, bool centred,
                      float height) {
    eng::Label* l = eng::Label::create(text, UiStyle::kFont, fontSize);
    if (!l) return nullptr;
    // Drops one point at a time and stops at the first size that fits. From 24 the sizes tried are
    // 23, 22 and so on, never below the least size.
    for (float size = fontSize - 1; size >= PanelParts::kMinFontSize && l->getContentSize().width > width; size -= 1)
        l->setFontSize(size);
    const float shown = l->getContentSize().width;
    // Reached with a line too wide even after shrinking. With a height the text is laid out afresh
    // in a box; with height 0 it stays one line, and 125 wide for a width of 100 becomes scale
    // 0.8.
    if (shown > width && height > 0) {
        l = PanelParts::fittedLabel(text, eng::Size(width, height), colour,
                                    centred ? eng::TextHAlignment::CENTER : eng::TextHAlignment::LEFT);
        if (!l) return nullptr;
    } else if (shown > width && shown > 0) {
        l->setScale(width / shown);
    }
    l->setColor(colour);
    // The vertical anchor is the middle in both cases, so a caller can line up texts of different
    // final sizes on one y.
    l->setAnchorPoint(eng::Vec2(centred ? 0.5f : 0.0f, 0.5f));
    return l;
}

}  // namespace OnlineScreenParts
