#include "engine/MenuItem.h"

namespace eng {

namespace {
// Tags of the image children, so that callers can find them.
constexpr int kNormalTag = 1;
constexpr int kSelectedTag = 2;
constexpr int kDisabledTag = 3;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, MenuHandler handler) {
    return create(normal, selected, nullptr, target, handler);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target, MenuHandler handler) {
    MenuItemSprite* item = new MenuItemSprite();
    if (!item->initWithNormal(normal, selected, disabled, target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormal(Node* normal, Node* selected, Node* disabled, Ref* target, MenuHandler handler) {
    if (!initWithTarget(target, handler)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (slot == image) return;
    if (image && image->getParent()) return;  // already placed elsewhere
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2(0, 0));
        addChild(image, 0, tag);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    if (normal_) setContentSize(normal_->getContentSize());
    hideUnlessShown(normal_);
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
    hideUnlessShown(selectedImage_);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
    hideUnlessShown(disabled_);
}

Node* MenuItemSprite::shownImage() const {
    if (!isEnabled() && disabled_) return disabled_;
    if (isSelected() && selectedImage_) return selectedImage_;
    return normal_;
}

void MenuItemSprite::hideUnlessShown(Node* image) {
    if (image && image != shownImage()) image->setVisible(false);
}

void MenuItemSprite::carryOver(Node* before) {
    Node* after = shownImage();
    if (before == after || !after) return;
    const bool visible = before ? before->isVisible() : true;
    if (before) before->setVisible(false);
    after->setVisible(visible);
}

void MenuItemSprite::selected() {
    Node* before = shownImage();
    MenuItem::selected();
    carryOver(before);
}

void MenuItemSprite::unselected() {
    Node* before = shownImage();
    MenuItem::unselected();
    carryOver(before);
}

void MenuItemSprite::setEnabled(bool enabled) {
    Node* before = shownImage();
    MenuItem::setEnabled(enabled);
    carryOver(before);
}

}  // namespace eng
