#include "engine/MenuItem.h"

namespace eng {

MenuItemToggle* MenuItemToggle::createWithItems(Ref* target, MenuHandler handler, const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = new MenuItemToggle();
    if (!toggle->initWithItems(target, handler, items)) {
        delete toggle;
        return nullptr;
    }
    toggle->autorelease();
    return toggle;
}

bool MenuItemToggle::initWithItems(Ref* target, MenuHandler handler, const std::vector<MenuItem*>& items) {
    if (!initWithTarget(target, handler)) return false;
    for (MenuItem* item : items) {
        if (!item) continue;
        item->retain();
        items_.push_back(item);
    }
    index_ = static_cast<unsigned>(-1);
    setSelectedIndex(0);
    return true;
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : items_) item->release();
}

MenuItem* MenuItemToggle::getSelectedItem() const { return index_ < items_.size() ? items_[index_] : nullptr; }

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (items_.empty() || index >= items_.size() || index == index_) return;
    if (MenuItem* old = getSelectedItem()) removeChild(old, false);
    index_ = index;
    MenuItem* item = items_[index_];
    if (item->getParent()) return;
    addChild(item, 0);
    const Size s = item->getContentSize();
    setContentSize(s);
    item->setPosition(Vec2(s.width / 2, s.height / 2));
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    if (!items_.empty()) setSelectedIndex((index_ + 1) % static_cast<unsigned>(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : items_) item->setEnabled(enabled);
}

}  // namespace eng
