#pragma once
// A clipped window onto a larger container that can be dragged.
//
// The scroll view is placed by its lower-left corner and shows viewSize points of its container;
// drawing is clipped to that rectangle. The container's position is the content offset: (0, 0)
// puts the container's lower-left corner on the view's. Nodes added to the scroll view go into
// the container with their anchor reset to (0, 0), so they are placed by their lower-left corner
// (nodes added to the container itself keep their anchors).
//
// Size names: setContentSize / getContentSize (through a ScrollView) are the container's size,
// the scrollable area; setViewSize / getViewSize are the window's. Through a plain Node the
// content size is the view size, which is what hit tests use.
//
// Offsets set by a caller, directly or animated, are never clamped. The range that a released
// drag bounces back into is x in [min(0, view - content), 0] and y in
// [view - content, max(0, view - content)], so short content sits at the top-left of the view.
//
// Touches: a targeted handler at priority 0 that claims touches inside the view and does not
// swallow them, so buttons inside keep working. Its own motion (momentum, bounce, animated
// offsets) runs on scheduled callbacks of the scroll view, so unscheduleAllSelectors() stops it.
#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"

namespace eng {

enum class ScrollViewDirection { NONE, HORIZONTAL, VERTICAL, BOTH };

class ScrollView : public Layer {
public:
    // container: null makes an empty layer. The container is retained.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    [[nodiscard]] bool initWithViewSize(Size viewSize, Node* container = nullptr);
    [[nodiscard]] bool init() override;
    ~ScrollView() override;

    // --- geometry
    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    void setContentSize(Size size) override;  // the container's size
    Size getContentSize() const;
    Node* getContainer() const { return container_; }
    // Replaces the container (retained); its position becomes the offset (0, 0).
    void setContainer(Node* container);

    // --- offset
    void setContentOffset(Vec2 offset, bool animated = false);
    // Moves the offset linearly to `offset` over `seconds` (0: at once).
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // True while an animated offset is under way.
    bool isAnimating() const;
    // True while a finger drags the content.
    bool isDragging() const { return dragging_; }

    // --- behaviour
    void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    ScrollViewDirection getDirection() const { return direction_; }
    // Not retained; clear it before the delegate goes away.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    // --- children go to the container
    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // --- touches
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    ScrollView() = default;
    // Called after every change of the offset, before the delegate hears of it.
    virtual void onScroll() {}
    // Moves the container without telling anyone (layout by subclasses).
    void placeContainer(Vec2 offset);
    // The touch is inside the view and the view is shown (it and all its ancestors visible).
    bool acceptsTouchAt(Vec2 worldLocation) const;
    // Distance a finger must move before the content follows it.
    static constexpr float kDragThreshold = 5.0f;
    // Whether the finger that is down has moved far enough to count as a drag.
    bool touchMovedFar() const { return touchMovedFar_; }

private:
    void applyOffset(Vec2 offset);
    Vec2 clampToRange(Vec2 offset) const;
    Vec2 constrainToDirection(Vec2 delta) const;
    void stopMotion();
    void startDeceleration();
    void decelerate(float dt);
    void animateStep(float dt);

    Size viewSize_;
    Node* container_ = nullptr;  // retained, also our child
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollViewDirection direction_ = ScrollViewDirection::BOTH;
    bool bounceable_ = true;
    bool clipping_ = true;

    Touch* touch_ = nullptr;  // the finger being tracked (not retained: the dispatcher owns it)
    bool dragging_ = false;
    bool touchMovedFar_ = false;
    Vec2 velocity_;  // points per 1/60 s, from the last moves

    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animDuration_ = 0, animElapsed_ = 0;
};

}  // namespace eng
