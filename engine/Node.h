#pragma once
// The node tree: transform, children, life cycle on stage, scheduling and actions.
//
// Transform: node-to-parent = T(position) * R(rotation, clockwise degrees) * S(scaleX, scaleY)
//            * T(-anchor * contentSize). A node whose anchor is ignored for position (layers,
// scenes) uses (0,0). Children are ordered by (z, order of arrival); children with negative z
// are visited before the node's own draw(), the rest after it.
//
// Removing nodes, unscheduling callbacks and stopping actions from inside any callback is safe.
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Action;
class Renderer;
class Node;

// A member callback of a node, called with the time since its last call.
using UpdateSelector = void (Ref::*)(float);
template <class T>
UpdateSelector updateSelector(void (T::*f)(float)) {
    return static_cast<UpdateSelector>(f);
}

class Node : public Ref {
public:
    static Node* create();
    [[nodiscard]] virtual bool init();
    ~Node() override;

    // --- transform
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);  // clockwise positive
    float getRotation() const { return rotation_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    // The node's rectangle in its parent's space.
    Rect boundingBox() const;

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- appearance
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // --- tree (a null child is ignored with a log line)
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int z);
    void sortAllChildren();
    int getZOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // --- life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops all actions and callbacks of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- drawing
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& renderer, const Affine& nodeToWorld);

    // --- scheduling (callbacks run only while the node is on stage and not paused)
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls the selector when the time accumulated since its last call reaches interval
    // (0 = every frame), with that accumulated time; scheduling it again updates the interval.
    void schedule(UpdateSelector selector, float interval = 0);
    void unschedule(UpdateSelector selector);
    bool isScheduled(UpdateSelector selector) const;
    // The same with a function, keyed by name.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    // Calls callback once after delay seconds.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);

    // --- actions (run while the node is on stage)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // Pauses / resumes this node's callbacks and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    Node();
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);
    // Called when the transform inputs change.
    void markTransformDirty() { transformDirty_ = true; }
    // Sorts children if needed; visit() implementations call this first.
    void sortChildrenIfNeeded();

    std::vector<Node*> children_;  // retained

private:
    void insertChild(Node* child, int z, int tag);
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* parent_ = nullptr;  // not retained
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, rotationX_ = 0, rotationY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int z_ = 0;
    int tag_ = -1;
    unsigned arrival_ = 0;
    bool childrenDirty_ = false;
    bool running_ = false;
    // Whether this node ever gave the scheduler or the action manager something to run; a node
    // that never did has nothing there to pause, resume, stop or drop.
    bool usedScheduler_ = false;
    bool usedActions_ = false;
    mutable bool transformDirty_ = true;
    mutable Affine transform_;
    friend class NodeAccess;
};

}  // namespace eng
