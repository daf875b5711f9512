#pragma once
// Takes the target's colour from its value at the start to the given one.
#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace eng {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo() = default;

private:
    Color3B from_, to_;
};

}  // namespace eng
