/*
 * An interval action that only lets its duration pass, for spacing out other actions.
 */
#pragma once
// Waits.
#include "engine/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    [[nodiscard]] bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    // Progress changes nothing on the target; the duration alone has an effect.
    void update(float) override {}

protected:
    DelayTime() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

}  // namespace eng
