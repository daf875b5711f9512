/*
 * A menu with its own touch priority that tells taps from drags and can be limited to a visible
 * area. touchBegan records where the touch started, touchMoved decides whether it has gone far
 * enough to be a drag, and touchEnded lets the engine's menu finish only a tap.
 */
#include "toolkit/CCMyMenu.h"

#include "engine/TouchDispatcher.h"

CCMyMenu* CCMyMenu::createWithItem(int priority, eng::MenuItem* item) { return create(priority, item); }

CCMyMenu* CCMyMenu::create(int priority) { return createWithArray(priority, {}); }

CCMyMenu* CCMyMenu::createWithArray(int priority, const std::vector<eng::MenuItem*>& items) {
    CCMyMenu* menu = new CCMyMenu();
    if (!menu->initWithArray(priority, items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CCMyMenu::init(int priority_) { return initWithArray(priority_, {}); }

bool CCMyMenu::initWithArray(int priority_, const std::vector<eng::MenuItem*>& items) {
    // Stored first: the engine menu turns touches on while initialising, and a menu already on
    // stage would register at once.
    priority = priority_;
    if (!eng::Menu::initWithArray(items)) return false;
    setTouchPriority(priority_);
    return true;
}

void CCMyMenu::registerWithTouchDispatcher() {
    eng::TouchDispatcher::shared().addTargetedDelegate(this, priority, true);
}

bool CCMyMenu::touchBegan(eng::Touch* touch) {
    const eng::Vec2 at = touch->getLocation();
    // A rectangle with zero width or height sets no limit. A touch outside a real one is refused,
    // so it can go on to other handlers.
    if (visibleRect.size.width != 0 && visibleRect.size.height != 0 && !visibleRect.containsPoint(at)) return false;
    touchStart = at;
    moved = false;
    return eng::Menu::touchBegan(touch);
}

void CCMyMenu::touchMoved(eng::Touch* touch) {
    // The fraction is cut off, so 9.9 counts as 9.
    const int distance = static_cast<int>(touchStart.distance(touch->getLocation()));
    if (distance >= kDragDistance) {
        moved = true;
        eng::Menu::touchMoved(touch);
    } else {
        // Coming back near the start makes the touch a tap again.
        moved = false;
    }
}

void CCMyMenu::touchEnded(eng::Touch* touch) {
    if (!moved) {
        eng::Menu::touchEnded(touch);
        return;
    }
    // A drag ends here without activating the item: the menu returns to waiting and the item loses
    // its pressed look.
    if (getState() != State::Tracking) return;
    setState(State::Waiting);
    // Held because clearing the selection could release the item before unselected is called.
    eng::RefGuard<eng::MenuItem> item(getSelectedItem());
    setSelectedItem(nullptr);
    if (item.get()) item.get()->unselected();
}
