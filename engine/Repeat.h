#pragma once
// Runs an action a number of times; duration = the inner duration (fixed when made) x times.
#include "engine/ActionInterval.h"

namespace eng {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    [[nodiscard]] bool initWithAction(FiniteTimeAction* action, unsigned times);
    [[nodiscard]] bool init(FiniteTimeAction* action, unsigned times) { return initWithAction(action, times); }
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Repeat() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned times_ = 1;
    unsigned count_ = 0;  // rounds finished
    bool innerRunning_ = false;
};

}  // namespace eng
