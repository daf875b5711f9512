#pragma once
// Steps the running actions once per frame. An action starts on its target when it is added,
// is stepped from the next frame on, and is stopped and released when it is done. Actions of a
// paused target (a node off stage) are not stepped. During a step the action and its target are
// kept alive, so a callback may remove the target, an ancestor or the action itself.
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    // Stops (Action::stop) and releases.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // Releases without calling stop (the target is going away).
    void dropAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    void clear();

private:
    struct Entry;
    Entry* find(const Node* target) const;
    void purge();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::shared_ptr<Entry>> byTarget_;
    bool updating_ = false;
};

}  // namespace eng
