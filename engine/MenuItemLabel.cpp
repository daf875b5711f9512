#include "engine/MenuItem.h"

namespace eng {

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, MenuHandler handler) {
    MenuItemLabel* item = new MenuItemLabel();
    if (!item->initWithLabel(label, target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, Ref* target, MenuHandler handler) {
    if (!initWithTarget(target, handler)) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_ || (label && label->getParent())) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label_) return;
    label_->setAnchorPoint(Vec2(0, 0));
    label_->setPosition(Vec2(0, 0));
    addChild(label_);
    setContentSize(label_->getContentSize());
    enabledColor_ = label_->getColor();
    if (!isEnabled()) label_->setColor(disabledColor_);
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    if (label_) {
        if (!enabled) enabledColor_ = label_->getColor();
        label_->setColor(enabled ? enabledColor_ : disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace eng
