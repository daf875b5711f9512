#pragma once
// An action spread over a duration.
//
// initWithDuration(0) stores FLT_EPSILON. startWithTarget sets the elapsed time to 0 and arms
// the first tick: the first step calls update(0) and ignores its dt. Every later step adds dt to
// the elapsed time and calls update(clamp(elapsed / max(duration, FLT_EPSILON), 0, 1)). The
// action is done once elapsed >= duration; both read the current duration.
#include "engine/FiniteTimeAction.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    [[nodiscard]] bool initWithDuration(float duration);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    ActionInterval() = default;

private:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

}  // namespace eng
