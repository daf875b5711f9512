/*
 * Wraps a function that receives the target node; every instance made by createWith, clones
 * included, retains the holder for itself and releases it in the destructor.
 */
#include "engine/CallFuncN.h"

#include "engine/Node.h"

namespace eng {

CallFuncN* CallFuncN::createWith(Ref* holder, std::function<void(Node*)> fn) {
    CallFuncN* a = new CallFuncN();
    a->holder_ = holder;
    if (holder) holder->retain();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return createWith(nullptr, std::move(fn)); }

CallFuncN::~CallFuncN() {
    if (holder_) holder_->release();
}

CallFuncN* CallFuncN::clone() const { return createWith(holder_, fn_); }

void CallFuncN::update(float) {
    if (!fn_) return;
    RefGuard<CallFuncN> keepSelf(this);
    RefGuard<Ref> keepHolder(holder_);
    RefGuard<Node> keepTarget(target_);
    // The copy keeps the running function independent of fn_ during the call.
    std::function<void(Node*)> fn = fn_;
    fn(target_);
}

}  // namespace eng
