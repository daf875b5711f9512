#pragma once
// Turns the target to an angle (clockwise degrees) the short way round.
#include "engine/ActionInterval.h"

namespace eng {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo() = default;

private:
    float to_ = 0, start_ = 0, delta_ = 0;
};

}  // namespace eng
