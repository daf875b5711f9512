#pragma once
// Runs an action again and again. When the inner action is done it is stopped, started afresh and
// given its first tick in the same frame; it is restarted at most once per frame, so an inner
// action of no duration runs once a frame and never spins. Never done.
#include "engine/ActionInterval.h"

namespace eng {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    [[nodiscard]] bool initWithAction(ActionInterval* action);
    [[nodiscard]] bool init(ActionInterval* action) { return initWithAction(action); }
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    RepeatForever() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace eng
