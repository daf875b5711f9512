#include "engine/MenuItem.h"

namespace eng {

MenuItem::MenuItem() = default;

MenuItem* MenuItem::create() { return makeAutoreleased<MenuItem>(); }

MenuItem* MenuItem::create(Ref* target, MenuHandler handler) {
    MenuItem* item = new MenuItem();
    if (!item->initWithTarget(target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::init() { return initWithTarget(nullptr, nullptr); }

bool MenuItem::initWithTarget(Ref* target, MenuHandler handler) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    target_ = target;
    handler_ = handler;
    return true;
}

void MenuItem::setTarget(Ref* target, MenuHandler handler) {
    target_ = target;
    handler_ = handler;
}

void MenuItem::setCallback(std::function<void(Ref*)> callback) { callback_ = std::move(callback); }

void MenuItem::activate() {
    if (!enabled_) return;
    RefGuard<MenuItem> keepSelf(this);
    RefGuard<Ref> keepTarget(target_);
    if (target_ && handler_) (target_->*handler_)(this);
    if (callback_) {
        std::function<void(Ref*)> callback = callback_;
        callback(this);
    }
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const {
    const Size s = getContentSize();
    const Vec2 a = getAnchorPoint();
    const Vec2 p = getPosition();
    return Rect(p.x - s.width * a.x, p.y - s.height * a.y, s.width, s.height);
}

}  // namespace eng
