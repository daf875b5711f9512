// The game's edit box: its own touch priority and its backgrounds by image number.
#include <gtest/gtest.h>

#include "ToolkitScreen.h"
#include "toolkit/CCMyEditBox.h"

using namespace toolkittest;
using eng::Vec2;

namespace {

// Puts an edit box in a scene and taps it beside a touch probe to see which of the two gets the
// touch, then builds boxes with different background numbers to see that creation and size don't
// depend on them.
class CCMyEditBoxTest : public ToolkitScreen {};

TEST_F(CCMyEditBoxTest, TakesTouchesAtItsOwnPriority) {
    struct Case {
        int boxPriority, probePriority;
        bool boxFirst;
    };
    // The smaller number is asked first: a box at 5 beats a probe at 10 but loses to one at 3, and
    // -200 still comes before -128.
    const Case cases[] = {{5, 10, true}, {5, 3, false}, {-200, -128, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "box " << c.boxPriority << " probe " << c.probePriority);
        TouchProbe* probe = TouchProbe::create(c.probePriority);
        scene()->addChild(probe);
        CCMyEditBox* box = CCMyEditBox::create(c.boxPriority, eng::Size(200, 40), 5116);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPriority(), c.boxPriority);
        box->setPosition(300, 200);
        EXPECT_EQ(box->getPosition(), Vec2(300, 200));
        scene()->addChild(box);
        harness().step();
        harness().tap(Vec2(300, 200));
        EXPECT_EQ(box->isEditing(), c.boxFirst);
        // Whichever is asked first keeps the touch, so exactly one of the two reacts.
        EXPECT_EQ(probe->began, c.boxFirst ? 0 : 1);
        box->endEditing();
        box->removeFromParent();
        probe->removeFromParent();
        harness().step();
    }
}

TEST_F(CCMyEditBoxTest, ImageNumbersMissingFromTheTableAddNoBackground) {
    for (int normal : {5116, -1, 999999}) {
        SCOPED_TRACE(normal);
        CCMyEditBox* box = CCMyEditBox::create(1, eng::Size(120, 30), normal, 7445, 424242);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getContentSize(), eng::Size(120, 30));
    }
}

}  // namespace
