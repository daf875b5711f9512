#pragma once
// Calls a function once. The member-function form retains its target object until the action is
// released, and both the target and the action are kept alive during the call.
#include <functional>
#include <type_traits>

#include "engine/ActionInstant.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    template <class T>
    static CallFunc* create(T* target, void (T::*fn)()) {
        static_assert(std::is_base_of<Ref, T>::value, "the target must be reference counted");
        if (!target || !fn) return create(std::function<void()>());
        return createWith(target, [target, fn]() { (target->*fn)(); });
    }
    ~CallFunc() override;

    CallFunc* clone() const override;
    void update(float t) override;

protected:
    CallFunc() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    static CallFunc* createWith(Ref* holder, std::function<void()> fn);
    Ref* holder_ = nullptr;  // retained
    std::function<void()> fn_;
};

}  // namespace eng
