#pragma once
// An action with a duration: the part sequences and spawns are made of.
#include "engine/Action.h"

namespace eng {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // May be changed after the start; stepping reads the current value.
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;
    float duration_ = 0;
};

}  // namespace eng
