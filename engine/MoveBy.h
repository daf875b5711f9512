#pragma once
// Moves the target by an offset from where it is at the start.
#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;
    Vec2 start_, delta_;
};

}  // namespace eng
