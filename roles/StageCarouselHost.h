#pragma once
// What the stage carousel asks of the page it stands on.
#include "engine/MenuItem.h"

class StageCarouselHost {
public:
    virtual ~StageCarouselHost() = default;
    // The cards were drawn again: whatever follows the current stage (the go button) follows it.
    virtual void stagesShown() = 0;
    // A price question over the page; its confirm calls handler on target.
    virtual void askPrice(eng::Ref* target, eng::MenuHandler handler, int kind, int value) = 0;
    // The price question answered: taken off the page.
    virtual void closePrice() = 0;
};
