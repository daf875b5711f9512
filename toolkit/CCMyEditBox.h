#pragma once
// The engine's edit box with a touch priority of its own and backgrounds given by image number
// (nine-slice sprites of the images' frames). An image number the image table lacks adds no
// background for that state.
#include "engine/EditBox.h"

namespace eng {
class Scale9Sprite;
}

class CCMyEditBox : public eng::EditBox {
public:
    static CCMyEditBox* create(int priority, eng::Size size, int normalId, int highlightedId = -1, int disabledId = -1);
    [[nodiscard]] virtual bool init(int priority, eng::Size size, eng::Scale9Sprite* background);

    void registerWithTouchDispatcher() override;
    void setPosition(eng::Vec2 p) override;
    using eng::EditBox::setPosition;
    int getPriority() const { return priority; }

protected:
    CCMyEditBox() = default;
    using eng::EditBox::init;

    int priority = 0;
};
