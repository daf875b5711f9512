#pragma once
// Actions one after the other. The split points are fixed when the sequence is made, from the
// children's durations then. Passing into a later child gives the current one update(1) and stop,
// then starts the next, which so captures the values the previous one left; a child that the time
// skips altogether is still started, given update(1) and stopped. Duration = sum of the children.
#include <vector>

#include "engine/ActionInterval.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped: Sequence::create(a, b, c, nullptr).
    template <class... A>
    static Sequence* create(A... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    [[nodiscard]] bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    [[nodiscard]] bool init(const std::vector<FiniteTimeAction*>& actions) { return initWithActions(actions); }
    ~Sequence() override;

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    size_t size() const { return actions_.size(); }

protected:
    Sequence() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<float> ends_;                 // end of each child as a fraction of the whole
    int running_ = -1;                        // child started and not yet finished
    int next_ = 0;                            // first child not yet started
    bool finished_ = false;
};

}  // namespace eng
