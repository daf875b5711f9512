#pragma once
// A layer of menu items that takes touches as a targeted, swallowing handler (default priority
// -128). It sits at the window centre until placed; its items are its children.
//
// Waiting: a touch is claimed only when the menu is visible and enabled, every ancestor is
// visible, and an enabled, visible item lies under it (hit test in the menu's space, see
// MenuItem::rect); that item is highlighted and the menu tracks the touch. Moves highlight the
// item under the finger (or none). The end unhighlights and activates the highlighted item; a
// cancel unhighlights without activating. The menu and the item are kept alive across the
// activation, which may remove them. Leaving the stage drops a tracked touch.
#include <vector>

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace eng {

class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    enum class State { Waiting, Tracking };

    // Null entries are skipped: Menu::create(a, b, nullptr).
    template <class... I>
    static Menu* create(I... items) {
        return createWithArray(std::vector<MenuItem*>{items...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    [[nodiscard]] bool init() override;
    [[nodiscard]] virtual bool initWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    Menu() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    MenuItem* getSelectedItem() const { return selectedItem_; }
    // Retains the item (null clears).
    void setSelectedItem(MenuItem* item);
    // The enabled, visible item under the touch, topmost first; null when none.
    MenuItem* itemForTouch(Touch* touch) const;

private:
    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;  // retained
    bool enabled_ = true;
};

}  // namespace eng
