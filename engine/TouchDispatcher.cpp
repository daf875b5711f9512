/*
 * Keeps two handler lists sorted by priority and a map of the touches that are down, and routes
 * each event through them. touchBegan offers a new touch to the targeted handlers and records who
 * claimed it; moves, ends and cancels all go through dispatchLater, which consults those claims.
 * Callbacks may add or remove handlers or cancel touches, so each dispatch walks a copy of the
 * list and checks the removed flag before each call. An end or a cancel takes the touch out of the
 * map before any handler hears of it.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

// Shared between the lists and the copies made for a dispatch. Removal erases it from its list,
// but a running dispatch can still read removed here and so leaves the delegate alone.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;  // valid while !removed
    Ref* owner = nullptr;               // the delegate as a Ref, when it is one; retained per call
    int priority = 0;
    bool swallows = false;
    bool removed = false;
    std::vector<int> claimed;  // ids of the touches it claimed
};

namespace {

// A template because Handler is a private nested type that a free function cannot name.
template <class H>
bool claims(const H& h, int id) {
    return std::find(h.claimed.begin(), h.claimed.end(), id) != h.claimed.end();
}

template <class H>
void unclaim(H& h, int id) {
    h.claimed.erase(std::remove(h.claimed.begin(), h.claimed.end(), id), h.claimed.end());
}

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    // Allocated once and never deleted, so no destructor runs for it at program exit.
    static TouchDispatcher* instance = new TouchDispatcher();
    return *instance;
}

void TouchDispatcher::insertHandler(std::vector<std::shared_ptr<Handler>>& list, std::shared_ptr<Handler> handler) {
    // Newest first among equal priorities: before the first with the same or a higher number.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const std::shared_ptr<Handler>& h) { return h->priority >= handler->priority; });
    list.insert(at, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    // The check covers both lists, so a delegate is either targeted or standard, not both.
    if (!delegate || isRegistered(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->owner = dynamic_cast<Ref*>(delegate);
    h->priority = priority;
    h->swallows = swallowsTouches;
    insertHandler(targeted_, std::move(h));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate || isRegistered(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->owner = dynamic_cast<Ref*>(delegate);
    h->priority = priority;
    insertHandler(standard_, std::move(h));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    for (std::vector<std::shared_ptr<Handler>>* list : {&targeted_, &standard_}) {
        for (auto it = list->begin(); it != list->end();) {
            if ((*it)->delegate == delegate) {
                (*it)->removed = true;
                it = list->erase(it);
            } else {
                ++it;
            }
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    for (std::vector<std::shared_ptr<Handler>>* list : {&targeted_, &standard_}) {
        for (auto& h : *list) h->removed = true;
        list->clear();
    }
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    for (std::vector<std::shared_ptr<Handler>>* list : {&targeted_, &standard_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const std::shared_ptr<Handler>& h) { return h->delegate == delegate; });
        if (it == list->end()) continue;
        std::shared_ptr<Handler> h = *it;
        list->erase(it);
        h->priority = priority;
        // The same Handler object goes back in, so its claims on touches that are down survive the
        // new priority.
        insertHandler(*list, std::move(h));
    }
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (const std::vector<std::shared_ptr<Handler>>* list : {&targeted_, &standard_})
        for (const auto& h : *list)
            if (h->delegate == delegate) return true;
    return false;
}

void TouchDispatcher::dispatchStandard(Touch* touch, int phase) {
    // The copy keeps the loop valid when a callback changes standard_, and keeps handlers added
    // meanwhile out of this event.
    const std::vector<std::shared_ptr<Handler>> snapshot = standard_;
    const TouchList touches{touch};
    for (const auto& h : snapshot) {
        if (h->removed) continue;
        RefGuard<Ref> keep(h->owner);
        switch (phase) {
            case 0: h->delegate->touchesBegan(touches); break;
            case 1: h->delegate->touchesMoved(touches); break;
            case 2: h->delegate->touchesEnded(touches); break;
            default: h->delegate->touchesCancelled(touches); break;
        }
    }
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (!dispatchEvents_) return;
    if (active_.count(id)) {
        log("touch %d began twice; the first is cancelled", id);
        // Ends the earlier touch properly, so its claimers get a cancel and drop the id before it
        // is used again.
        touchCancelled(id);
    }
    Touch* touch = Touch::create(id, location);
    touch->retain();
    active_[id] = ActiveTouch{touch, false};
    // A handler may cancel this touch while it is being offered, which releases the map's
    // reference. This one keeps the object alive until the method returns.
    RefGuard<Touch> keepTouch(touch);

    bool swallowed = false;
    const std::vector<std::shared_ptr<Handler>> snapshot = targeted_;
    for (const auto& h : snapshot) {
        if (h->removed) continue;
        RefGuard<Ref> keep(h->owner);
        const bool claimed = h->delegate->touchBegan(touch);
        if (!claimed) continue;
        // A handler that removed itself while claiming (a box closed by the touch) still keeps
        // the touch from the handlers below; it just follows it no further.
        if (!h->removed) h->claimed.push_back(id);
        if (h->swallows) {
            swallowed = true;
            break;
        }
    }
    // Looked up afresh because callbacks may have changed the map. Comparing the pointer also
    // catches a touch that was cancelled and replaced by a new one under the same id.
    auto it = active_.find(id);
    if (it == active_.end() || it->second.touch != touch) return;  // cancelled meanwhile
    it->second.swallowed = swallowed;
    if (!swallowed) dispatchStandard(touch, 0);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    if (!dispatchEvents_) return;
    dispatchLater(id, Phase::Moved, location);
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    if (!dispatchEvents_) return;
    dispatchLater(id, Phase::Ended, location);
}

void TouchDispatcher::touchCancelled(int id) {
    // Does not test dispatchEvents_, unlike the other entry points, so a touch can still be
    // cancelled while input is off.
    auto it = active_.find(id);
    if (it == active_.end()) return;
    dispatchLater(id, Phase::Cancelled, it->second.touch->getLocation());
}

void TouchDispatcher::cancelAllTouches() {
    // The ids are copied first because each cancel erases from active_. An id that a callback has
    // already ended is simply ignored.
    std::vector<int> ids;
    for (const auto& entry : active_) ids.push_back(entry.first);
    for (int id : ids) touchCancelled(id);
}

void TouchDispatcher::dispatchLater(int id, Phase phase, Vec2 location) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Touch* touch = it->second.touch;
    // Read before the entry is erased, since the standard handlers are served last and still
    // depend on it.
    const bool swallowed = it->second.swallowed;
    RefGuard<Touch> keepTouch(touch);
    if (phase != Phase::Cancelled) touch->moveTo(location);
    if (phase != Phase::Moved) {
        // The touch is over: later events with this id belong to a new touch.
        active_.erase(it);
        touch->release();
    }

    const std::vector<std::shared_ptr<Handler>> snapshot = targeted_;
    for (const auto& h : snapshot) {
        if (h->removed || !claims(*h, id)) continue;
        // Dropped before the callback, so a claim the handler makes on a new touch with the same
        // id during the call is not wiped.
        if (phase != Phase::Moved) unclaim(*h, id);
        RefGuard<Ref> keep(h->owner);
        switch (phase) {
            case Phase::Moved: h->delegate->touchMoved(touch); break;
            case Phase::Ended: h->delegate->touchEnded(touch); break;
            case Phase::Cancelled: h->delegate->touchCancelled(touch); break;
        }
    }
    // A touch claimed only by handlers that do not swallow goes to the standard handlers as well.
    // The numbers match the cases in dispatchStandard.
    if (!swallowed) dispatchStandard(touch, phase == Phase::Moved ? 1 : phase == Phase::Ended ? 2 : 3);
}

void TouchDispatcher::setDispatchEvents(bool on) {
    // Cancels go out while the flag is still on, and only on the change from on to off.
    if (dispatchEvents_ && !on) cancelAllTouches();
    dispatchEvents_ = on;
}

void TouchDispatcher::reset() {
    // With the handlers gone first, the touches are released silently and nobody receives a
    // cancel.
    removeAllDelegates();
    for (auto& entry : active_) entry.second.touch->release();
    active_.clear();
    dispatchEvents_ = true;
}

}  // namespace eng
