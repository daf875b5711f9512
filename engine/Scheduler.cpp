/*
 * Runs per-frame updates and interval timers for nodes. Each target has one live Entry, held in
 * entries_ for the running order and in byTarget_ for lookup; its timers are found by selector or
 * by key. update walks copies of these lists, so callbacks may schedule and unschedule: removal
 * during a tick sets flags that update checks, and purge sweeps up when the outermost update ends.
 * tick_ numbers the frames and keeps whatever was scheduled in a frame from running in that same
 * frame.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace eng {

struct Scheduler::Timer {
    UpdateSelector selector = nullptr;  // or, when null, the key below
    std::string key;
    std::function<void(float)> callback;
    float interval = 0;
    float elapsed = 0;
    unsigned long since = 0;  // the tick during which it was scheduled
    bool once = false;
    bool dead = false;
};

struct Scheduler::Entry {
    Node* target = nullptr;  // not retained; valid while !dead
    bool paused = false;
    bool hasUpdate = false;
    // Same role as Timer::since, for the per-frame update.
    unsigned long updateSince = 0;
    bool dead = false;
    std::vector<std::shared_ptr<Timer>> timers;
};

Scheduler::Entry* Scheduler::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second.get();
}

Scheduler::Entry& Scheduler::entryFor(Node* target) {
    if (Entry* e = find(target)) return *e;
    auto e = std::make_shared<Entry>();
    e->target = target;
    // A node that is not running starts paused, and resumeTarget has to wake it.
    e->paused = !target->isRunning();
    entries_.push_back(e);
    byTarget_[target] = e;
    return *e;
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, UpdateSelector selector) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (auto& t : e->timers)
        if (!t->dead && t->selector && t->selector == selector) return t.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (auto& t : e->timers)
        if (!t->dead && !t->selector && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target) return;
    Entry& e = entryFor(target);
    if (e.hasUpdate) return;
    e.hasUpdate = true;
    e.updateSince = tick_;
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Entry* e = find(target)) e->hasUpdate = false;
    if (!ticking_) purge();
}

void Scheduler::addTimer(Node* target, std::shared_ptr<Timer> timer) {
    // Scheduled inside a tick, this equals the current number and the timer sits the frame out;
    // between ticks the next update has a higher number and counts it at once.
    timer->since = tick_;
    entryFor(target).timers.push_back(std::move(timer));
}

void Scheduler::schedule(Node* target, UpdateSelector selector, float interval) {
    if (!target || !selector) return;
    // A negative interval becomes 0, which fires every frame.
    interval = std::max(0.0f, interval);
    if (Timer* t = findTimer(target, selector)) {
        t->interval = interval;
        return;
    }
    auto t = std::make_shared<Timer>();
    t->selector = selector;
    t->interval = interval;
    addTimer(target, std::move(t));
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                         bool once) {
    if (!target || !callback) return;
    interval = std::max(0.0f, interval);
    // A live timer is changed in place and keeps its elapsed time.
    if (Timer* t = findTimer(target, key)) {
        t->interval = interval;
        t->callback = std::move(callback);
        t->once = once;
        return;
    }
    auto t = std::make_shared<Timer>();
    t->key = key;
    t->callback = std::move(callback);
    t->interval = interval;
    t->once = once;
    addTimer(target, std::move(t));
}

void Scheduler::unschedule(Node* target, UpdateSelector selector) {
    if (Timer* t = findTimer(target, selector)) t->dead = true;
    if (!ticking_) purge();
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = findTimer(target, key)) t->dead = true;
    if (!ticking_) purge();
}

bool Scheduler::isScheduled(const Node* target, UpdateSelector selector) const {
    return findTimer(target, selector) != nullptr;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAll(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Entry& e = *it->second;
    // The flag stops a running update from touching the target again; leaving the map right away
    // lets a later schedule build a fresh entry.
    e.dead = true;
    e.hasUpdate = false;
    for (auto& t : e.timers) t->dead = true;
    byTarget_.erase(it);
    if (!ticking_) purge();
}

void Scheduler::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

size_t Scheduler::timerCount(const Node* target) const {
    Entry* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(
        std::count_if(e->timers.begin(), e->timers.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::update(float dt) {
    ++tick_;
    // A callback may call update again; only the outermost call may purge.
    const bool outer = !ticking_;
    ticking_ = true;
    // The shared pointers also keep the entries alive if clear runs from a callback.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;

    for (const auto& e : snapshot) {
        // The dead flag comes first, because the target pointer may no longer be valid once it is
        // set.
        if (e->dead || e->paused || !e->hasUpdate || e->updateSince == tick_) continue;
        RefGuard<Node> keep(e->target);
        e->target->update(dt);
    }

    for (const auto& e : snapshot) {
        if (e->dead || e->timers.empty()) continue;
        RefGuard<Node> keep(e->target);
        const std::vector<std::shared_ptr<Timer>> timers = e->timers;
        for (const auto& t : timers) {
            // Checked before each timer, since the one before may have paused the target or
            // dropped all its timers.
            if (e->dead || e->paused) break;
            if (t->dead || t->since == tick_) continue;
            t->elapsed += dt;
            // With an interval of 0.5 and a dt of 0.2 the timer fires on the third frame, with
            // 0.6.
            if (t->elapsed < t->interval) continue;
            const float accumulated = t->elapsed;
            t->elapsed = 0;
            // Marked before the call, so that scheduling the same key from inside the callback
            // adds a new timer instead of changing the spent one.
            if (t->once) t->dead = true;
            if (t->selector) {
                Ref* object = e->target;
                (object->*(t->selector))(accumulated);
            } else {
                // A copy: the callback may reschedule its own key and replace the stored one.
                std::function<void(float)> callback = t->callback;
                callback(accumulated);
            }
        }
    }

    if (outer) {
        ticking_ = false;
        purge();
    }
}

void Scheduler::purge() {
    for (auto& e : entries_) {
        e->timers.erase(std::remove_if(e->timers.begin(), e->timers.end(), [](const auto& t) { return t->dead; }),
                        e->timers.end());
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [this](const std::shared_ptr<Entry>& e) {
                                      // Already out of the map. Erasing by target here could
                                      // remove a newer entry for the same node.
                                      if (e->dead) return true;
                                      if (e->hasUpdate || !e->timers.empty()) return false;
                                      // Nothing left: forget it (a later schedule starts afresh).
                                      byTarget_.erase(e->target);
                                      e->dead = true;
                                      return true;
                                  }),
                   entries_.end());
}

void Scheduler::clear() {
    for (auto& e : entries_) {
        // An update in progress still holds its own copies; the flags make it skip them.
        e->dead = true;
        for (auto& t : e->timers) t->dead = true;
    }
    entries_.clear();
    byTarget_.clear();
}

}  // namespace eng
