/*
 * Builds the shared pieces of list screens from engine and toolkit parts. Each function gives up
 * with null as soon as a part it needs cannot be made, so callers have to test the result. The
 * back button is added to its screen here, while menus and labels come back without a parent and
 * the caller has to add them.
 */
#include "online/OnlineListParts.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

namespace OnlineListParts {

eng::Scene* sceneOf(eng::Node* screen) {
    if (!screen) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    if (scene) scene->addChild(screen);
    return scene;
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

CCMyMenu* menuOf(eng::MenuItem* item, int priority, eng::Vec2 at) {
    if (!item) return nullptr;
    item->setPosition(at);
    CCMyMenu* menu = CCMyMenu::createWithItem(priority, item);
    if (menu) menu->setPosition(0, 0);
    return menu;
}

eng::Label* lineLabel(const std::string& text, float width, float fontSize, eng::Color3B colour, bool centred,
                      float height) {
    eng::Label* l = eng::Label::create(text, UiStyle::kFont, fontSize);
    if (!l) return nullptr;
    // Starts one step below the size already tried; a fontSize less than one above the least size
    // skips the loop.
    for (float size = fontSize - 1; size >= PanelParts::kMinFontSize && l->getContentSize().width > width; size -= 1)
        l->setFontSize(size);
    const float shown = l->getContentSize().width;
    if (shown > width && height > 0) {
        l = PanelParts::fittedLabel(text, eng::Size(width, height), colour,
                                    centred ? eng::TextHAlignment::CENTER : eng::TextHAlignment::LEFT);
        if (!l) return nullptr;
    } else if (shown > width && shown > 0) {
        l->setScale(width / shown);
    }
    // Colour and anchor come last because l may by now be the wrapped label instead of the first
    // one.
    l->setColor(colour);
    l->setAnchorPoint(eng::Vec2(centred ? 0.5f : 0.0f, 0.5f));
    return l;
}

}  // namespace OnlineListParts
