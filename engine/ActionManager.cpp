/*
 * Keeps the running actions grouped by target and steps them in the order they were added.
 * entries_ owns the groups and byTarget_ points into them, so the two must change together. While
 * updating_ is set, removal empties slots or marks entries dead, and the references wait in
 * releasing_; the outermost update then calls purge and releases them. Outside a step, removal
 * takes effect at once.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {

// Held through unique_ptr, so its address stays the same when entries_ grows; update and byTarget_
// rely on that. live is kept apart from actions.size(), which also counts emptied slots.
struct ActionManager::Entry {
    Node* target = nullptr;  // not retained; valid while !dead
    bool paused = false;
    bool dead = false;
    bool holes = false;            // some slots were emptied during a step
    size_t live = 0;               // slots that hold an action
    std::vector<Action*> actions;  // retained; null is an emptied slot
};

ActionManager::ActionManager() = default;
// what is still running at the end is left to the process, as a node tree left on stage is
ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// paused matters only when the target has no entry yet; an existing entry keeps its own state.
// Adding an action already listed for this target does nothing.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        entries_.push_back(std::make_unique<Entry>());
        e = entries_.back().get();
        e->target = target;
        e->paused = paused;
        byTarget_[target] = e;
    }
    if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    action->retain();
    e->actions.push_back(action);
    ++e->live;
    // Comes last, when the action is retained, listed and counted, so a start that calls back into
    // the manager finds it complete.
    action->startWithTarget(target);
}

void ActionManager::releaseLater(Action* action) {
    if (updating_) releasing_.push_back(action);
    else
        action->release();
}

// The slot must hold an action. Erasing during a step would shift the list under update's index:
// with slot 1 of three erased, the old slot 2 would be skipped.
void ActionManager::vacate(Entry& e, size_t slot) {
    Action* action = e.actions[slot];
    if (updating_) {
        e.actions[slot] = nullptr;
        e.holes = true;
    } else {
        e.actions.erase(e.actions.begin() + static_cast<std::ptrdiff_t>(slot));
    }
    --e.live;
    releaseLater(action);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The original target is used because Action::stop clears the current one.
    Entry* e = find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    // Outside a step vacate releases at once, perhaps the last reference; this guard keeps the
    // action alive for stop.
    RefGuard<Action> keep(action);
    vacate(*e, static_cast<size_t>(it - e->actions.begin()));
    action->stop();
    if (!updating_) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) {
            // Returns right after the removal, which may have changed the list being walked. Only
            // the first match goes.
            removeAction(a);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    std::vector<Action*> actions;
    if (updating_) {
        // the slots stay, empty, so the step in progress keeps its place in the list
        actions.reserve(e->live);
        for (Action*& a : e->actions)
            if (a) {
                actions.push_back(a);
                a = nullptr;
            }
        e->holes = true;
    } else {
        actions.swap(e->actions);
    }
    // Zeroed before the stop calls, so an action added by one of them is counted and keeps the
    // entry from being purged.
    e->live = 0;
    for (Action* a : actions) {
        a->stop();
        releaseLater(a);
    }
    if (!updating_) purge();
}

void ActionManager::dropAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Entry* e = it->second;
    e->dead = true;
    // Unlinked at once, even during a step: a later addAction for the same address then gets a
    // fresh entry, and this one's target is not used again.
    byTarget_.erase(it);
    std::vector<Action*> actions;
    actions.swap(e->actions);
    e->live = 0;
    for (Action* a : actions)
        if (a) releaseLater(a);
    if (!updating_) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    return e ? e->live : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    // An update called from within a step also steps the actions, but leaves the clean-up to the
    // outer one.
    const bool outer = !updating_;
    if (outer) ++stepCount_;
    updating_ = true;
    // entries and actions added during the step come after these counts and wait a frame
    const size_t entryCount = entries_.size();
    // Walks by index because a callback may add entries and make the vector reallocate. It does
    // not shrink meanwhile, as purge waits for the end.
    for (size_t i = 0; i < entryCount; ++i) {
        Entry* e = entries_[i].get();
        if (e->dead || e->paused || e->live == 0) continue;
        RefGuard<Node> keepTarget(e->target);
        const size_t actionCount = e->actions.size();
        for (size_t k = 0; k < actionCount && k < e->actions.size(); ++k) {
            Action* a = e->actions[k];
            if (!a) continue;
            a->step(dt);
            // a removed action stays alive in releasing_ until the step is over
            if (e->dead || e->paused) break;
            // If the step removed the action itself, its slot is already null and stop has run;
            // the comparison prevents doing both twice.
            if (e->actions[k] == a && a->isDone()) {
                vacate(*e, k);
                a->stop();
            }
        }
    }
    if (outer) {
        updating_ = false;
        purge();
        // Swapped out first, since a release may destroy objects that call back into the manager.
        std::vector<Action*> releasing;
        releasing.swap(releasing_);
        for (Action* a : releasing) a->release();
    }
}

void ActionManager::purge() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [this](const std::unique_ptr<Entry>& e) {
                                      // Leaves byTarget_ alone, because the same target may
                                      // already map to a newer entry.
                                      if (e->dead) return true;
                                      if (e->holes) {
                                          e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr),
                                                           e->actions.end());
                                          e->holes = false;
                                      }
                                      // An entry without actions is dropped together with its
                                      // paused flag.
                                      if (e->live > 0) return false;
                                      byTarget_.erase(e->target);
                                      return true;
                                  }),
                   entries_.end());
}

// Releases the actions without calling stop.
void ActionManager::clear() {
    if (updating_) {
        // the step in progress still walks the entries; they go when it is over
        byTarget_.clear();
        for (auto& e : entries_) {
            e->dead = true;
            e->live = 0;
            for (Action* a : e->actions)
                if (a) releasing_.push_back(a);
            e->actions.clear();
        }
        return;
    }
    std::vector<std::unique_ptr<Entry>> entries;
    // Both containers are emptied before the releases, so code run by a destructor finds an empty
    // manager.
    entries.swap(entries_);
    byTarget_.clear();
    for (auto& e : entries) {
        for (Action* a : e->actions)
            if (a) a->release();
        e->actions.clear();
    }
    std::vector<Action*> releasing;
    releasing.swap(releasing_);
    for (Action* a : releasing) a->release();
}

}  // namespace eng
