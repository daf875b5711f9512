/*
 * An instant action without state of its own, so a clone is simply a new one.
 */
#pragma once
// Makes the target invisible.
#include "engine/ActionInstant.h"

namespace eng {

class Hide : public ActionInstant {
public:
    static Hide* create();
    [[nodiscard]] bool init() { return true; }
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Hide() = default;
    // makeAutoreleased() needs friendship to reach the protected constructor.
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

}  // namespace eng
