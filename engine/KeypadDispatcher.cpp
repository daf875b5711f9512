/*
 * Delivers back and menu keys to registered handlers in order of registration, and stays correct
 * when a handler adds or removes others while it runs. Each dispatch walks a copy of the list
 * whose entries share their Handler records with the live list. Removal therefore both erases the
 * entry and marks the record, and the mark is what a running dispatch sees.
 */
#include "engine/KeypadDispatcher.h"

#include <algorithm>

#include "engine/Ref.h"

namespace eng {

struct KeypadDispatcher::Handler {
    KeypadDelegate* delegate = nullptr;  // valid while !removed
    Ref* owner = nullptr;
    bool removed = false;
};

KeypadDispatcher& KeypadDispatcher::shared() {
    // It is never deleted, so it can still be used while other statics are being destroyed at
    // exit.
    static KeypadDispatcher* instance = new KeypadDispatcher();
    return *instance;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    // The owner is null when the delegate is not also a Ref.
    h->owner = dynamic_cast<Ref*>(delegate);
    handlers_.push_back(std::move(h));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto it = handlers_.begin(); it != handlers_.end();) {
        if ((*it)->delegate == delegate) {
            (*it)->removed = true;
            it = handlers_.erase(it);
        } else {
            ++it;
        }
    }
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const std::shared_ptr<Handler>& h) { return h->delegate == delegate; });
}

void KeypadDispatcher::dispatchBack() { dispatch(true); }

void KeypadDispatcher::dispatchMenu() { dispatch(false); }

void KeypadDispatcher::dispatch(bool back) {
    if (!dispatchEvents_) return;
    // Iterating over handlers_ itself would break as soon as a callback changed it. New handlers
    // are not in the copy and so miss this key.
    const std::vector<std::shared_ptr<Handler>> snapshot = handlers_;
    for (const auto& h : snapshot) {
        // This must be tested before the delegate is touched, since a removed delegate may already
        // have been destroyed.
        if (h->removed) continue;
        RefGuard<Ref> keep(h->owner);
        if (back) h->delegate->keyBackClicked();
        else
            h->delegate->keyMenuClicked();
    }
}

void KeypadDispatcher::reset() {
    // Marking comes before clearing so that a dispatch in progress also stops calling these
    // handlers.
    for (auto& h : handlers_) h->removed = true;
    handlers_.clear();
    dispatchEvents_ = true;
}

}  // namespace eng
