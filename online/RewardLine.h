#pragma once
// The reward line the duel box and the daily panel show: the title centred above, and below it
// the words of the reward (RewardWords) end to end in one row, starting 60 left of the middle. A
// long row moves left, and one wider than the room between the back button and the window's right
// edge is drawn smaller.
#include "engine/Geometry.h"
#include "online/logic/RewardWords.h"

namespace eng {
class Layer;
}

class RewardLine {
public:
    static constexpr float kTitleY = 90;
    static constexpr float kRowY = 40;
    static constexpr float kRowStart = 60;       // left of the middle
    static constexpr float kRowLeftLimit = 130;  // clear of the back button
    static constexpr float kRowRightLimit = 20;
    static constexpr float kSize = 20;

    // A plain layer at (0, 0) holding the title label and the row; null when it cannot be made.
    static eng::Layer* create(const RewardWords::Reward& reward, float windowWidth, eng::Color3B titleColour);
};
