#pragma once
// Switches the target's visibility `times` times over the duration; the visibility it had at the
// start is restored when the blink stops (at its end, or when stopped early).
#include "engine/ActionInterval.h"

namespace eng {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Blink() = default;

private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

}  // namespace eng
