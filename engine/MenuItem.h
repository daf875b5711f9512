#pragma once
// Menu items: a target object and a handler called with the item as sender, an enabled flag and
// a highlight. MenuItemSprite shows a normal, a selected and a disabled image node; the images
// are children of the item anchored at (0,0), and the item's content size is the normal image's
// (callers may set another). MenuItemToggle cycles through sub-items and flips before it calls
// its handler. MenuItemLabel wraps a label node.
//
// The handler's target is not retained (it is usually the layer that owns the menu); the item and
// its target are kept alive during the call.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/Node.h"

namespace eng {

using MenuHandler = void (Ref::*)(Ref* sender);
template <class T>
MenuHandler menuHandler(void (T::*f)(Ref*)) {
    static_assert(std::is_base_of<Ref, T>::value, "the target must be reference counted");
    return static_cast<MenuHandler>(f);
}

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, MenuHandler handler);
    [[nodiscard]] bool init() override;
    [[nodiscard]] bool initWithTarget(Ref* target, MenuHandler handler);

    void setTarget(Ref* target, MenuHandler handler);
    void setCallback(std::function<void(Ref* sender)> callback);
    // Calls the handler (when enabled).
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The touch area in the parent's space: position, anchor and content size.
    Rect rect() const;

protected:
    MenuItem();
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    Ref* target_ = nullptr;  // not retained
    MenuHandler handler_ = nullptr;
    std::function<void(Ref*)> callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// Switching between the images carries the shown image's visibility over to the image shown next,
// so an image made invisible by its owner stays invisible through presses (the item still takes
// touches).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, MenuHandler handler);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, MenuHandler handler);
    [[nodiscard]] bool initWithNormal(Node* normal, Node* selected, Node* disabled, Ref* target, MenuHandler handler);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    void replaceImage(Node*& slot, Node* image, int tag);
    Node* shownImage() const;
    void hideUnlessShown(Node* image);
    // Shows the image for the current state with the visibility the one shown before had.
    void carryOver(Node* before);

    Node* normal_ = nullptr;  // children of the item
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemToggle : public MenuItem {
public:
    // Null entries are skipped: MenuItemToggle::create(target, handler, a, b, nullptr).
    template <class... I>
    static MenuItemToggle* create(Ref* target, MenuHandler handler, I... items) {
        return createWithItems(target, handler, std::vector<MenuItem*>{items...});
    }
    static MenuItemToggle* createWithItems(Ref* target, MenuHandler handler, const std::vector<MenuItem*>& items);
    [[nodiscard]] bool initWithItems(Ref* target, MenuHandler handler, const std::vector<MenuItem*>& items);
    ~MenuItemToggle() override;

    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;

    // Moves to the next sub-item, then calls the handler.
    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    std::vector<MenuItem*> items_;  // retained
    unsigned index_ = 0;
};

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Ref* target = nullptr, MenuHandler handler = nullptr);
    [[nodiscard]] bool initWithLabel(Node* label, Ref* target, MenuHandler handler);
    void setLabel(Node* label);

    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    Node* label_ = nullptr;  // child of the item
    Color3B enabledColor_;
    Color3B disabledColor_{126, 126, 126};
};

}  // namespace eng
