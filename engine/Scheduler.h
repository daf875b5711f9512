#pragma once
// Timer bookkeeping behind Node::schedule*. Callbacks of a paused target (a node off stage, or
// paused explicitly) neither run nor accumulate time.
//
// Each frame the per-frame updates run first (in the order the targets were first scheduled),
// then the timers. A timer adds dt to its accumulated time and fires on the first frame at which
// that reaches its interval, with the accumulated time as argument; it then restarts from 0 (the
// remainder is dropped). Callbacks scheduled during a frame start counting with the next frame.
// Unscheduling, also from inside the callback itself, and destroying targets are safe at any time.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"

namespace eng {

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);

    // Scheduling an existing selector or key again changes its interval only.
    void schedule(Node* target, UpdateSelector selector, float interval);
    void schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                  bool once = false);
    void unschedule(Node* target, UpdateSelector selector);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, UpdateSelector selector) const;
    bool isScheduled(const Node* target, const std::string& key) const;
    // Timers and the per-frame update of the target.
    void unscheduleAll(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    // Forgets every target (director reset).
    void clear();
    // Live timers of a target (tests).
    size_t timerCount(const Node* target) const;

private:
    struct Timer;
    struct Entry;
    Entry* find(const Node* target) const;
    Entry& entryFor(Node* target);
    Timer* findTimer(const Node* target, UpdateSelector selector) const;
    Timer* findTimer(const Node* target, const std::string& key) const;
    void addTimer(Node* target, std::shared_ptr<Timer> timer);
    void purge();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::shared_ptr<Entry>> byTarget_;
    unsigned long tick_ = 0;
    bool ticking_ = false;
};

}  // namespace eng
