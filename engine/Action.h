#pragma once
// The base of every action. An action runs on a target node: startWithTarget once, then step(dt)
// once per frame until isDone, then stop. Actions are reference counted; the action manager
// retains the ones that run.
#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    // A copy of the same kind with the same creation arguments, autoreleased.
    virtual Action* clone() const = 0;
    // The action that undoes this one, autoreleased; null when there is none.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t runs from 0 to 1 over the action.
    virtual void update(float t);
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;          // not retained: the action manager keeps the pair together
    Node* originalTarget_ = nullptr;  // not retained

private:
    int tag_ = -1;
};

}  // namespace eng
