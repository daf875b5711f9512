#pragma once
// Calls a function once with the action's target node. The member-function form retains its
// target object until the action is released. During the call the node, the action and that
// object are kept alive, so the function may remove the node or one of its ancestors.
#include <functional>
#include <type_traits>

#include "engine/ActionInstant.h"

namespace eng {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    template <class T>
    static CallFuncN* create(T* target, void (T::*fn)(Node*)) {
        static_assert(std::is_base_of<Ref, T>::value, "the target must be reference counted");
        if (!target || !fn) return create(std::function<void(Node*)>());
        return createWith(target, [target, fn](Node* node) { (target->*fn)(node); });
    }
    ~CallFuncN() override;

    CallFuncN* clone() const override;
    void update(float t) override;

protected:
    CallFuncN() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    static CallFuncN* createWith(Ref* holder, std::function<void(Node*)> fn);
    Ref* holder_ = nullptr;  // retained
    std::function<void(Node*)> fn_;
};

}  // namespace eng
