#pragma once
// The root of what the director shows: a window-sized node with its origin at the bottom-left.
#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    [[nodiscard]] bool init() override;
    // True for transitions, which the director drives itself.
    virtual bool isTransition() const { return false; }

protected:
    Scene() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
};

}  // namespace eng
