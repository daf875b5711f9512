#pragma once
// Turns the target by an angle (clockwise degrees) from its rotation at the start.
#include "engine/ActionInterval.h"

namespace eng {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy() = default;

private:
    float start_ = 0, delta_ = 0;
};

}  // namespace eng
