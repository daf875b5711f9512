#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {

struct ActionManager::Entry {
    Node* target = nullptr;  // not retained; valid while !dead
    bool paused = false;
    bool dead = false;
    std::vector<Action*> actions;  // retained
};

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        auto fresh = std::make_shared<Entry>();
        fresh->target = target;
        fresh->paused = paused;
        entries_.push_back(fresh);
        byTarget_[target] = fresh;
        e = fresh.get();
    }
    if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* e = find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    e->actions.erase(it);
    RefGuard<Action> keep(action);
    action->release();
    action->stop();
    if (!updating_) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (Action* a : e->actions)
        if (a->getTag() == tag) {
            removeAction(a);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    std::vector<Action*> actions;
    actions.swap(e->actions);
    for (Action* a : actions) {
        a->stop();
        a->release();
    }
    if (!updating_) purge();
}

void ActionManager::dropAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    std::shared_ptr<Entry> e = it->second;
    e->dead = true;
    byTarget_.erase(it);
    std::vector<Action*> actions;
    actions.swap(e->actions);
    for (Action* a : actions) a->release();
    if (!updating_) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    return e ? e->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    const bool outer = !updating_;
    updating_ = true;
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& e : snapshot) {
        if (e->dead || e->paused || e->actions.empty()) continue;
        RefGuard<Node> keepTarget(e->target);
        std::vector<Action*> actions = e->actions;
        for (Action* a : actions) a->retain();
        for (Action* a : actions) {
            if (e->dead || e->paused) break;
            if (std::find(e->actions.begin(), e->actions.end(), a) == e->actions.end()) continue;
            a->step(dt);
            if (e->dead) break;
            auto it = std::find(e->actions.begin(), e->actions.end(), a);
            if (it != e->actions.end() && a->isDone()) {
                e->actions.erase(it);
                a->stop();
                a->release();
            }
        }
        for (Action* a : actions) a->release();
    }
    if (outer) {
        updating_ = false;
        purge();
    }
}

void ActionManager::purge() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [this](const std::shared_ptr<Entry>& e) {
                                      if (e->dead) return true;
                                      if (!e->actions.empty()) return false;
                                      byTarget_.erase(e->target);
                                      e->dead = true;
                                      return true;
                                  }),
                   entries_.end());
}

void ActionManager::clear() {
    std::vector<std::shared_ptr<Entry>> entries;
    entries.swap(entries_);
    byTarget_.clear();
    for (auto& e : entries) {
        e->dead = true;
        std::vector<Action*> actions;
        actions.swap(e->actions);
        for (Action* a : actions) a->release();
    }
}

}  // namespace eng
