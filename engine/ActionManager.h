#pragma once
// Steps the running actions once per frame. An action starts on its target when it is added,
// is stepped from the next frame on, and is stopped and released when it is done. Actions of a
// paused target (a node off stage) are not stepped. During a step the action and its target are
// kept alive, so a callback may remove the target, an ancestor or the action itself.
//
// Stepping walks the entries and their action lists in place. What is removed during a step leaves
// an empty slot and is released after the step; what is added goes to the end of its list and is
// first stepped on the next frame. The slots are closed up once the step is over.
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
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
    // Whether a step is in progress, and how many steps have begun so far.
    bool isStepping() const { return updating_; }
    unsigned long stepCount() const { return stepCount_; }

private:
    struct Entry;
    Entry* find(const Node* target) const;
    // Takes the action out of its slot; while stepping the release waits for the step's end.
    void vacate(Entry& e, size_t slot);
    void releaseLater(Action* action);
    void purge();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    std::vector<Action*> releasing_;  // removed during the step, released at its end
    bool updating_ = false;
    unsigned long stepCount_ = 0;
};

}  // namespace eng
