/*
 * Shows a window onto a container node and moves that container by touch, momentum or animation.
 * These moves go through applyOffset, which tells the delegate. touchBegan stops any motion and
 * claims the touch, touchMoved drags and records velocity_, and the release hands over to
 * decelerate, which coasts, brakes outside the range and ends in a bounce through
 * setContentOffsetInDuration. animateStep and decelerate are scheduled selectors; stopMotion
 * cancels both when a touch or a new offset takes over. Children added to the view go into the
 * container.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace eng {

namespace {

// Momentum: the release speed decays by this factor every 1/60 s; below kStopSpeed it ends.
constexpr float kDecelerationPerFrame = 0.92f;
constexpr float kStopSpeed = 0.5f;
// Beyond the range the momentum is braked much harder, then the content bounces back.
constexpr float kOutOfRangeBrake = 0.5f;
constexpr float kBounceSeconds = 0.2f;
// setContentOffset(offset, true).
constexpr float kAnimatedOffsetSeconds = 0.15f;
constexpr int kTouchPriority = 0;

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Layer::create();
        if (!container) return false;
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() {
    if (container_) container_->release();
}

// --- geometry

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // Calls the base directly, because the override sizes the container instead of the view.
    Node::setContentSize(size);
    onScroll();
}

void ScrollView::setContentSize(Size size) {
    // Layer::init sets a size before there is a container; the view size is set right after.
    if (!container_) return;
    container_->setContentSize(size);
    onScroll();
}

Size ScrollView::getContentSize() const { return container_ ? container_->getContentSize() : Size(); }

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    container->retain();
    if (container_) {
        Node::removeChild(container_, true);
        container_->release();
    }
    container_ = container;
    container_->setAnchorPoint(Vec2(0, 0));
    container_->setPosition(Vec2(0, 0));
    Node::addChild(container_, 0, container_->getTag());
}

// --- offset

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

Vec2 ScrollView::minContainerOffset() const {
    // For a 200 x 200 view, content of 300 x 500 gives a range from (-100, -300) to (0, 0).
    // Content of 100 x 100 gives y = 100 at both ends, so short content is pinned to the top, and
    // x = 0, so narrow content stays at the left.
    const Size content = getContentSize();
    return Vec2(std::min(0.0f, viewSize_.width - content.width), viewSize_.height - content.height);
}

Vec2 ScrollView::maxContainerOffset() const {
    const Size content = getContentSize();
    return Vec2(0.0f, std::max(0.0f, viewSize_.height - content.height));
}

Vec2 ScrollView::clampToRange(Vec2 offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(std::max(lo.x, std::min(hi.x, offset.x)), std::max(lo.y, std::min(hi.y, offset.y)));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetSeconds);
        return;
    }
    stopMotion();
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopMotion();
    // animateStep divides by the duration, so it must be positive; the negated test sends NaN down
    // the direct path too.
    if (!(seconds > 0)) {
        applyOffset(offset);
        return;
    }
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animDuration_ = seconds;
    animElapsed_ = 0;
    animating_ = true;
    schedule(updateSelector(&ScrollView::animateStep));
}

bool ScrollView::isAnimating() const { return animating_ && isScheduled(updateSelector(&ScrollView::animateStep)); }

void ScrollView::animateStep(float dt) {
    animElapsed_ += dt;
    const float t = std::min(1.0f, animElapsed_ / animDuration_);
    if (t >= 1.0f) {
        // Finished before the offset is applied: the delegate may start another animation from its
        // callback, and clearing the state afterwards would cancel that one.
        animating_ = false;
        unschedule(updateSelector(&ScrollView::animateStep));
    }
    applyOffset(lerp(animFrom_, animTo_, t));
}

void ScrollView::placeContainer(Vec2 offset) {
    if (container_) container_->setPosition(offset);
}

void ScrollView::applyOffset(Vec2 offset) {
    if (!container_) return;
    container_->setPosition(offset);
    RefGuard<ScrollView> keep(this);  // the delegate may remove the view
    onScroll();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopMotion() {
    animating_ = false;
    unschedule(updateSelector(&ScrollView::animateStep));
    unschedule(updateSelector(&ScrollView::decelerate));
    velocity_ = Vec2();
}

void ScrollView::startDeceleration() {
    const Vec2 offset = getContentOffset();
    const bool inRange = clampToRange(offset) == offset;
    // Content left out of range needs decelerate even at rest, because the bounce back starts
    // there.
    if (velocity_.length() < kStopSpeed && inRange) return;
    schedule(updateSelector(&ScrollView::decelerate));
}

void ScrollView::decelerate(float dt) {
    // Time in sixtieths of a second: 1/30 s is 2 frames, so the speed falls by 0.92 squared, to
    // about 0.85 of itself. A speed of 10 inside the range drops below kStopSpeed after 36 frames,
    // about 0.6 s.
    const float frames = dt * 60.0f;
    Vec2 offset = getContentOffset() + velocity_ * frames;
    velocity_ = velocity_ * std::pow(kDecelerationPerFrame, frames);
    const Vec2 clamped = clampToRange(offset);
    const bool outside = !(clamped == offset);
    // Without bounce the content stops dead at the edge, and the zero speed ends the motion below.
    if (outside && !bounceable_) {
        offset = clamped;
        velocity_ = Vec2();
    } else if (outside) {
        velocity_ = velocity_ * std::pow(kOutOfRangeBrake, frames);
    }
    applyOffset(offset);
    if (velocity_.length() >= kStopSpeed) return;
    unschedule(updateSelector(&ScrollView::decelerate));
    velocity_ = Vec2();
    const Vec2 target = clampToRange(getContentOffset());
    if (!(target == getContentOffset())) setContentOffsetInDuration(target, kBounceSeconds);
}

Vec2 ScrollView::constrainToDirection(Vec2 delta) const {
    switch (direction_) {
        case ScrollViewDirection::NONE: return Vec2();
        case ScrollViewDirection::HORIZONTAL: return Vec2(delta.x, 0);
        case ScrollViewDirection::VERTICAL: return Vec2(0, delta.y);
        case ScrollViewDirection::BOTH: break;
    }
    return delta;
}

// --- children

void ScrollView::addChild(Node* child, int z, int tag) {
    if (!container_ || !child || child == container_) {
        Node::addChild(child, z, tag);
        return;
    }
    // Positions inside the container thus refer to a child's bottom-left corner, whatever anchor
    // it had.
    child->setAnchorPoint(Vec2(0, 0));
    container_->addChild(child, z, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (container_ && child && child != container_ && child->getParent() == container_) {
        container_->removeChild(child, cleanup);
        return;
    }
    Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but leaves it in place, as the view needs it for scrolling.
    if (container_) container_->removeAllChildrenWithCleanup(cleanup);
    else
        Node::removeAllChildrenWithCleanup(cleanup);
}

// --- touches

bool ScrollView::acceptsTouchAt(Vec2 worldLocation) const {
    if (!isRunning() || !isVisible()) return false;
    // A hidden ancestor hides the view too, though its own flag still says visible.
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    const Vec2 local = convertToNodeSpace(worldLocation);
    return Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local);
}

bool ScrollView::touchBegan(Touch* touch) {
    // A second finger is refused while one is tracked.
    if (touch_ || !acceptsTouchAt(touch->getLocation())) return false;
    stopMotion();
    touch_ = touch;
    dragging_ = false;
    touchMovedFar_ = false;
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch != touch_) return;
    const Vec2 here = convertToNodeSpace(touch->getLocation());
    if (!touchMovedFar_) {
        // Movement below the threshold leaves the content still. Once it is passed, the flag stays
        // set until the next touch begins or the view exits.
        if (here.distance(convertToNodeSpace(touch->getStartLocation())) < kDragThreshold) return;
        touchMovedFar_ = true;
        dragging_ = direction_ != ScrollViewDirection::NONE;
        return;  // the content follows from the next move on, without a jump
    }
    if (!dragging_) return;
    // Both points are converted to node space, so a scaled view still moves its content with the
    // finger.
    const Vec2 delta = constrainToDirection(here - convertToNodeSpace(touch->getPreviousLocation()));
    // The last step becomes the release speed, which decelerate takes as distance per 1/60 s.
    velocity_ = delta;
    Vec2 offset = getContentOffset() + delta;
    if (!bounceable_) offset = clampToRange(offset);
    applyOffset(offset);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch != touch_) return;
    touch_ = nullptr;
    if (!dragging_) return;
    dragging_ = false;
    startDeceleration();
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch != touch_) return;
    touch_ = nullptr;
    if (!dragging_) return;
    dragging_ = false;
    // No momentum after a cancelled touch; startDeceleration then acts only if the content is out
    // of range.
    velocity_ = Vec2();
    startDeceleration();
}

void ScrollView::onExit() {
    // A touch left here would make touchBegan refuse new touches after the view comes back.
    touch_ = nullptr;
    dragging_ = false;
    touchMovedFar_ = false;
    Layer::onExit();
}

// --- drawing

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    const Affine world = parentToWorld * nodeToParentTransform();
    // The clip is in world space and must be popped once the children are drawn, or it would cut
    // off later nodes too.
    renderer.pushClip(applyToRect(world, Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace eng
