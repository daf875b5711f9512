/*
 * An instant action that adds no state of its own, so clone makes a fresh one and reverse returns
 * the opposite action.
 */
#pragma once
// Makes the target visible.
#include "engine/ActionInstant.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    [[nodiscard]] bool init() { return true; }
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Show() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

}  // namespace eng
