#pragma once
// The game's button menu: the engine's menu registered at a priority of its creator's choosing,
// with an optional visible rectangle (world coordinates; a zero width or height means no
// restriction) outside which it refuses new touches, and a press that turns into a drag, and is
// not fired, once the last move of the finger lies 20 points or more from where it went down.
// A cancelled touch is handled as by the engine's menu: the highlight goes, nothing fires, and the
// menu waits again.
#include <vector>

#include "engine/Menu.h"

class CCMyMenu : public eng::Menu {
public:
    // Moves shorter than this (fraction dropped) keep the press.
    static constexpr int kDragDistance = 20;

    static CCMyMenu* createWithItem(int priority, eng::MenuItem* item);
    // The items up to the first null.
    template <class... I>
    static CCMyMenu* create(int priority, I... items) {
        std::vector<eng::MenuItem*> all{items...};
        std::vector<eng::MenuItem*> upToNull;
        for (eng::MenuItem* item : all) {
            if (!item) break;
            upToNull.push_back(item);
        }
        return createWithArray(priority, upToNull);
    }
    static CCMyMenu* create(int priority);
    static CCMyMenu* createWithArray(int priority, const std::vector<eng::MenuItem*>& items);
    [[nodiscard]] virtual bool initWithArray(int priority, const std::vector<eng::MenuItem*>& items);
    [[nodiscard]] virtual bool init(int priority);

    void setVisibleRect(const eng::Rect& rect) { visibleRect = rect; }
    eng::Rect getVisibleRect() const { return visibleRect; }
    int getPriority() const { return priority; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

protected:
    CCMyMenu() = default;
    using eng::Menu::init;
    using eng::Menu::initWithArray;

    int priority = 0;
    bool moved = false;
    eng::Vec2 touchStart;
    eng::Rect visibleRect;
};
