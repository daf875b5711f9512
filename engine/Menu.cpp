#include "engine/Menu.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const Size win = Director::shared().getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));
    for (MenuItem* item : items)
        if (item) addChild(item);
    state_ = State::Waiting;
    return true;
}

Menu::~Menu() { setSelectedItem(nullptr); }

void Menu::setSelectedItem(MenuItem* item) {
    if (item == selectedItem_) return;
    if (item) item->retain();
    if (selectedItem_) selectedItem_->release();
    selectedItem_ = item;
}

void Menu::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, getTouchPriority(), isSwallowsTouches());
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*>& children = getChildren();
    // Topmost first: later children (and higher z) are drawn over earlier ones.
    std::vector<Node*> ordered(children.begin(), children.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Node* l, const Node* r) { return l->getZOrder() < r->getZOrder(); });
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (state_ != State::Waiting || !isVisible() || !enabled_) return false;
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    setSelectedItem(item);
    state_ = State::Tracking;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (state_ != State::Tracking) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    setSelectedItem(item);
    if (item) item->selected();
}

void Menu::touchEnded(Touch*) {
    if (state_ != State::Tracking) return;
    state_ = State::Waiting;
    RefGuard<Menu> keepSelf(this);
    RefGuard<MenuItem> item(selectedItem_);
    setSelectedItem(nullptr);
    if (!item.get()) return;
    item.get()->unselected();
    // An item taken out of the menu while it was held is not fired.
    if (item.get()->getParent() == this) item.get()->activate();
}

void Menu::touchCancelled(Touch*) {
    if (state_ != State::Tracking) return;
    state_ = State::Waiting;
    RefGuard<MenuItem> item(selectedItem_);
    setSelectedItem(nullptr);
    if (item.get()) item.get()->unselected();
}

void Menu::onExit() {
    if (state_ == State::Tracking) {
        RefGuard<MenuItem> item(selectedItem_);
        setSelectedItem(nullptr);
        if (item.get()) item.get()->unselected();
        state_ = State::Waiting;
    }
    Layer::onExit();
}

}  // namespace eng
