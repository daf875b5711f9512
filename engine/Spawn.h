#pragma once
// Actions at the same time. Duration = the longest part; a shorter part finishes (update(1),
// stop) when its own time is up and keeps its end value.
#include <vector>

#include "engine/ActionInterval.h"

namespace eng {

class Spawn : public ActionInterval {
public:
    // Null entries are skipped: Spawn::create(a, b, nullptr).
    template <class... A>
    static Spawn* create(A... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    [[nodiscard]] bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    [[nodiscard]] bool init(const std::vector<FiniteTimeAction*>& actions) { return initWithActions(actions); }
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Spawn() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<float> durations_;            // fixed when made
    std::vector<bool> finished_;
};

}  // namespace eng
