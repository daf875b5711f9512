/*
 * Wraps a function as an action; both factories and clone go through createWith, so each copy
 * holds its own reference to the holder and releases it on destruction.
 */
#include "engine/CallFunc.h"

#include "engine/Node.h"

namespace eng {

CallFunc* CallFunc::createWith(Ref* holder, std::function<void()> fn) {
    CallFunc* a = new CallFunc();
    a->holder_ = holder;
    if (holder) holder->retain();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

CallFunc* CallFunc::create(std::function<void()> fn) { return createWith(nullptr, std::move(fn)); }

CallFunc::~CallFunc() {
    if (holder_) holder_->release();
}

CallFunc* CallFunc::clone() const { return createWith(holder_, fn_); }

void CallFunc::update(float) {
    if (!fn_) return;
    RefGuard<CallFunc> keepSelf(this);
    RefGuard<Ref> keepHolder(holder_);
    RefGuard<Node> keepTarget(target_);
    // Calls a copy, so the running function does not depend on fn_ staying unchanged.
    std::function<void()> fn = fn_;
    fn();
}

}  // namespace eng
