/*
 * The counterpart of FadeIn: reverse() on either builds the other with the same duration, as a new
 * action.
 */
#pragma once
// Takes the target's opacity from 255 to 0.
#include "engine/ActionInterval.h"

namespace eng {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    [[nodiscard]] bool init(float duration) { return initWithDuration(duration); }
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;

protected:
    FadeOut() = default;
    // Gives makeAutoreleased access to the protected constructor.
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

}  // namespace eng
