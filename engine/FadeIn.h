/*
 * A timed action that keeps no state of its own beyond its duration, so clone and reverse need
 * only that.
 */
#pragma once
// Takes the target's opacity from 0 to 255.
#include "engine/ActionInterval.h"

namespace eng {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    [[nodiscard]] bool init(float duration) { return initWithDuration(duration); }
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;

protected:
    FadeIn() = default;
    // makeAutoreleased needs this to reach the protected constructor.
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

}  // namespace eng
