#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {
// Order of arrival across all nodes: only its relative order among siblings matters.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}

Scheduler& scheduler() { return Director::shared().getScheduler(); }
ActionManager& actions() { return Director::shared().getActionManager(); }

// The children as they are now, retained, for walks whose callbacks may change the list.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<Node*>& children) : nodes_(children) {
        for (Node* n : nodes_) n->retain();
    }
    ~ChildSnapshot() {
        for (Node* n : nodes_) n->release();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    std::vector<Node*> nodes_;
};
}  // namespace

Node::Node() = default;

Node* Node::create() { return makeAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    if (usedScheduler_) scheduler().unscheduleAll(this);
    if (usedActions_) actions().dropAllActionsFromTarget(this);
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- transform

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = rotationX_ = rotationY_ = degrees;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

Rect Node::boundingBox() const {
    return applyToRect(nodeToParentTransform(), Rect(0, 0, contentSize_.width, contentSize_.height));
}

Affine Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // The local x axis turned clockwise by rotationX, the y axis by rotationY, then scaled.
    constexpr float kRadians = 3.14159265358979f / 180.0f;
    const float rx = rotationX_ * kRadians, ry = rotationY_ * kRadians;
    Affine t;
    t.a = scaleX_ * std::cos(rx);
    t.b = -scaleX_ * std::sin(rx);
    t.c = scaleY_ * std::sin(ry);
    t.d = scaleY_ * std::cos(ry);
    Vec2 anchorPoints = ignoreAnchor_ ? Vec2() : Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    t.tx = position_.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
    t.ty = position_.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

// --- tree

void Node::addChild(Node* child) {
    if (!child) {
        log("addChild: null child ignored");
        return;
    }
    addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        log("addChild: null child ignored");
        return;
    }
    addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        log("addChild: null child ignored");
        return;
    }
    if (child == this || child->parent_) {
        log("addChild: the node already has a parent; ignored");
        return;
    }
    insertChild(child, z, tag);
}

void Node::insertChild(Node* child, int z, int tag) {
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
    if (running_) {
        child->onEnter();
        if (child->parent_ == this && running_) child->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    RefGuard<Node> keep(child);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* child : children) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
}

void Node::sortAllChildren() {
    std::stable_sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->z_ != r->z_ ? l->z_ < r->z_ : l->arrival_ < r->arrival_;
    });
    childrenDirty_ = false;
}

void Node::sortChildrenIfNeeded() {
    if (childrenDirty_) sortAllChildren();
}

// --- life cycle

void Node::onEnter() {
    running_ = true;
    resumeSchedulerAndActions();
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) child->cleanup();
}

// --- drawing

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine world = parentToWorld * nodeToParentTransform();
    sortChildrenIfNeeded();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Affine&) {}

// --- scheduling

void Node::scheduleUpdate() {
    usedScheduler_ = true;
    scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (usedScheduler_) scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(UpdateSelector selector, float interval) {
    if (!selector) return;
    usedScheduler_ = true;
    scheduler().schedule(this, selector, interval);
}

void Node::unschedule(UpdateSelector selector) {
    if (usedScheduler_) scheduler().unschedule(this, selector);
}

bool Node::isScheduled(UpdateSelector selector) const {
    return usedScheduler_ && scheduler().isScheduled(this, selector);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    if (!callback) return;
    usedScheduler_ = true;
    scheduler().schedule(this, key, std::move(callback), interval);
}

void Node::unschedule(const std::string& key) {
    if (usedScheduler_) scheduler().unschedule(this, key);
}

void Node::unscheduleAllSelectors() {
    if (usedScheduler_) scheduler().unscheduleAll(this);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    if (!callback) return;
    usedScheduler_ = true;
    scheduler().schedule(this, key, std::move(callback), delay, true);
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("runAction: null action ignored");
        return nullptr;
    }
    usedActions_ = true;
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (usedActions_) actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (usedActions_ && action && action->getOriginalTarget() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (usedActions_) actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const { return usedActions_ ? actions().getActionByTag(tag, this) : nullptr; }

size_t Node::numberOfRunningActions() const {
    return usedActions_ ? actions().numberOfRunningActionsInTarget(this) : 0;
}

void Node::pauseSchedulerAndActions() {
    if (usedScheduler_) scheduler().pauseTarget(this);
    if (usedActions_) actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    if (usedScheduler_) scheduler().resumeTarget(this);
    if (usedActions_) actions().resumeTarget(this);
}

}  // namespace eng
