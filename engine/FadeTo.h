#pragma once
// Takes the target's opacity from its value at the start to the given one.
#include <cstdint>

#include "engine/ActionInterval.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;

private:
    uint8_t from_ = 255, to_ = 255;
};

}  // namespace eng
