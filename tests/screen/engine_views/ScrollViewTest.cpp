// The scroll view: clipping, offsets as seen on screen, animation, dragging and its children.
#include "ViewTestSupport.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"

using namespace eng;
using namespace viewtest;

namespace {

struct ScrollCounter : ScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

// A handler below the scroll view that claims every touch.
class TouchProbe : public Layer {
public:
    static TouchProbe* create(int priority) {
        auto* probe = new TouchProbe();
        if (!probe->init()) {
            delete probe;
            return nullptr;
        }
        probe->setTouchMode(TouchMode::OneByOne);
        probe->setTouchPriority(priority);
        probe->setTouchEnabled(true);
        probe->autorelease();
        return probe;
    }
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class ScrollViewTest : public StageTest {
protected:
    // A 200 x 100 view at (100, 100) over a strip of red, green and blue blocks of 200 x 100.
    ScrollView* makeStrip() {
        ScrollView* view = ScrollView::create(Size(200, 100));
        view->setPosition(Vec2(100, 100));
        view->setContentSize(Size(600, 100));
        view->addChild(block(kRed, 200, 100, 0, 0));
        view->addChild(block(kGreen, 200, 100, 200, 0));
        view->addChild(block(kBlue, 200, 100, 400, 0));
        scene_->addChild(view);
        return view;
    }
};

TEST_F(ScrollViewTest, DrawsOnlyInsideTheViewAtTheOffsetSet) {
    ScrollView* view = makeStrip();
    struct Case {
        Vec2 offset;
        Color4B leftHalf, rightHalf;  // at view x 50 and 150
    };
    const Case cases[] = {
        {{0, 0}, kRed, kRed},       {{-100, 0}, kRed, kGreen}, {{-200, 0}, kGreen, kGreen},
        {{-400, 0}, kBlue, kBlue},  {{150, 0}, kBlack, kRed},  // before the start: not clamped back
        {{-500, 0}, kBlue, kBlack},                            // past the end
        {{0, 60}, kBlack, kBlack},                             // pushed up: the middle row of the view is empty
        {{0, -30}, kRed, kRed},                                // pulled down a little: still covers the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
        view->setContentOffset(c.offset);
        harness_->step(3);
        EXPECT_EQ(view->getContentOffset(), c.offset);
        expectColourAt(Vec2(150, 150), c.leftHalf);
        expectColourAt(Vec2(250, 150), c.rightHalf);
        // Outside the view the strip never shows, wherever it lies.
        expectColourAt(Vec2(50, 150), kBlack);
        expectColourAt(Vec2(350, 150), kBlack);
        expectColourAt(Vec2(200, 50), kBlack);
        expectColourAt(Vec2(200, 250), kBlack);
    }
    if (HasFailure()) {
        EXPECT_TRUE(harness_->saveScreenshot(std::string(KWED_BINARY_DIR) + "/scroll-clip.png"));
    }
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesAndCanBeStoppedByUnscheduling) {
    ScrollView* view = makeStrip();
    ScrollCounter counter;
    view->setDelegate(&counter);
    view->setContentOffsetInDuration(Vec2(-400, 0), 0.5f);
    harness_->step(15);
    EXPECT_GT(view->getContentOffset().x, -300);
    EXPECT_LT(view->getContentOffset().x, -100);
    harness_->step(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0));
    EXPECT_FALSE(view->isAnimating());
    expectColourAt(Vec2(200, 150), kBlue);
    EXPECT_GE(counter.scrolls, 15);

    // Stopping every callback of the view stops the glide where it is; a new glide still runs.
    view->setContentOffsetInDuration(Vec2(0, 0), 1.0f);
    harness_->step(10);
    view->unscheduleAllSelectors();
    const Vec2 stoppedAt = view->getContentOffset();
    harness_->step(10);
    EXPECT_EQ(view->getContentOffset(), stoppedAt);
    view->setContentOffsetInDuration(Vec2(0, 330), 0.2f);  // outside the range: kept
    harness_->step(30);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 330));
    view->setDelegate(nullptr);
}

TEST_F(ScrollViewTest, DragFollowsTheDirectionAndBouncesBackIntoRange) {
    // A column: view 200 x 100, content 200 x 300; the range of y offsets is [-200, 0].
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setPosition(Vec2(100, 100));
    view->setContentSize(Size(200, 300));
    view->setDirection(ScrollViewDirection::VERTICAL);
    scene_->addChild(view);
    view->setContentOffset(Vec2(0, -10));
    harness_->step();

    // Dragged up by 60 points from near the top of the range: past it while the finger is down...
    harness_->press(Vec2(200, 110));
    for (int k = 1; k <= 12; ++k) {
        harness_->step();
        harness_->moveTo(Vec2(200 + 3 * k, 110 + 6 * k));
    }
    harness_->step();
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset().x, 0);
    EXPECT_GT(view->getContentOffset().y, 20);
    harness_->release(Vec2(236, 182));
    // ...and back at the end of the range once it has settled.
    harness_->step(120);
    EXPECT_FALSE(view->isDragging());
    EXPECT_NEAR(view->getContentOffset().y, 0, 0.01);
    EXPECT_EQ(view->getContentOffset().x, 0);

    // With touches off the same drag does nothing.
    view->setTouchEnabled(false);
    harness_->swipe(Vec2(200, 110), Vec2(200, 180), 10);
    harness_->step(30);
    EXPECT_NEAR(view->getContentOffset().y, 0, 0.01);
}

TEST_F(ScrollViewTest, TouchesInsideTheViewStillReachHandlersBelow) {
    ScrollView* view = makeStrip();
    TouchProbe* probe = TouchProbe::create(5);
    scene_->addChild(probe);
    harness_->step();
    harness_->tap(Vec2(200, 150));  // inside the view
    harness_->tap(Vec2(500, 400));  // outside it
    harness_->step();
    EXPECT_EQ(probe->began, 2);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, NodesAddedThroughTheViewArePlacedByTheirLowerLeftCorner) {
    ScrollView* view = makeStrip();
    Node* viaView = Node::create();
    viaView->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->addChild(viaView, 3, 42);
    Node* viaContainer = Node::create();
    viaContainer->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->getContainer()->addChild(viaContainer);

    EXPECT_EQ(viaView->getParent(), view->getContainer());
    EXPECT_EQ(viaView->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(viaView->getTag(), 42);
    EXPECT_EQ(viaContainer->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // A sized node added through the view shows with its lower-left corner at its position.
    LayerColor* marker = block(kGreen, 20, 20);
    Node* holder = Node::create();
    holder->setContentSize(Size(20, 20));
    holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    holder->setPosition(Vec2(10, 10));
    holder->addChild(marker);
    view->addChild(holder, 5);
    harness_->step();
    expectColourAt(Vec2(115, 115), kGreen);  // the marker covers (110..130) from the view's origin (100,100)
    expectColourAt(Vec2(105, 105), kRed);

    RefGuard<Node> keep(viaView);
    view->removeChild(viaView);
    EXPECT_EQ(viaView->getParent(), nullptr);
    EXPECT_EQ(view->getContainer()->getChildByTag(42), nullptr);
}

}  // namespace
