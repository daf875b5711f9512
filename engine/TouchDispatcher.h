#pragma once
// Hands touches to the registered handlers.
//
// Targeted handlers are offered a new touch in priority order (lower number first); among equal
// priorities the most recently registered handler comes first. A handler claims the touch by
// returning true from touchBegan; moves, the end and a cancel of that touch then go to the
// claimers only. A claim by a swallowing handler stops the offer. Standard (set-based) handlers
// come after the targeted ones and get every touch that was not swallowed, ordered the same way.
//
// Handlers added during a dispatch do not get the event being dispatched; removed ones are
// skipped at once. The backend, the input script and the test harness feed touches through the
// touchBegan/Moved/Ended/Cancelled entry points, with locations in design points (y up).
#include <map>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TouchDelegate.h"

namespace eng {

class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    // Registering a handler that is already registered is ignored.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority = 0);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // Changes the priority; the handler then counts as registered now.
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;

    // --- input
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    // Cancels every touch that is down.
    void cancelAllTouches();
    size_t activeTouchCount() const { return active_.size(); }

    // While off (during a scene transition), input is dropped; switching off cancels the
    // touches that are down.
    void setDispatchEvents(bool on);

    // Drops every handler and touch (tests, director reset).
    void reset();

private:
    TouchDispatcher() = default;
    struct Handler;
    struct ActiveTouch {
        Touch* touch = nullptr;  // retained
        bool swallowed = false;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void insertHandler(std::vector<std::shared_ptr<Handler>>& list, std::shared_ptr<Handler> handler);
    void dispatchLater(int id, Phase phase, Vec2 location);
    void dispatchStandard(Touch* touch, int phase);

    std::vector<std::shared_ptr<Handler>> targeted_;
    std::vector<std::shared_ptr<Handler>> standard_;
    std::map<int, ActiveTouch> active_;
    bool dispatchEvents_ = true;
};

}  // namespace eng
