#pragma once
// The run's head-up display, drawn above the track and the runner: the score, distance and gold
// rows in the top right corner (numbers tagged 200, 201 and 202), the pause button's menu (tag 400)
// in the top left, and the icons of the running buffs in the slots along the top edge. All of it
// stands at one depth, in the order it arrives, and a number shown again is moved to the end of
// that order, so the numbers stay drawn above the icons that came after them.
#include <array>
#include <cstdint>

#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "run/logic/BuffTimers.h"

namespace eng {
class Sprite;
}

class RunHud : public eng::Node {
public:
    enum Tag : int { TAG_HUD_SCORE = 200, TAG_HUD_DISTANCE = 201, TAG_HUD_GOLD = 202, TAG_PAUSE_MENU = 400 };

    // The rows showing their first values, and the pause button calling onPause on target.
    static RunHud* create(int32_t score, int32_t distance, int32_t gold, eng::Ref* target, eng::MenuHandler onPause);
    using eng::Node::init;
    [[nodiscard]] bool init(int32_t score, int32_t distance, int32_t gold, eng::Ref* target, eng::MenuHandler onPause);

    // A row's number (tag 200..202) showing value: kept while it shows it, rebuilt otherwise.
    void setNumber(int tag, int32_t value);
    // The pause button stops taking touches (a panel is over the run).
    void disablePauseButton();

    // The icon of a buff (BuffType) in HUD slot 0..4, its removal, and its blinking at the end.
    void buffIconAdd(int buff, int slot);
    void buffIconRemove(int buff);
    void buffIconBlink(int buff);
    void removeBuffIcons();
    // The icons by BuffType (children of this node), null where none shows.
    std::array<eng::Sprite*, kTimedBuffs> buffIcons{};

protected:
    RunHud() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void buildRows(int32_t score, int32_t distance, int32_t gold);
    void buildPauseButton(eng::Ref* target, eng::MenuHandler onPause);

    // The numbers as last built, by tag from TAG_HUD_SCORE (the node only to compare with).
    struct ShownNumber {
        const eng::Node* node = nullptr;
        int32_t value = 0;
        eng::Vec2 at;
    };
    std::array<ShownNumber, 3> shownNumbers_{};
};
