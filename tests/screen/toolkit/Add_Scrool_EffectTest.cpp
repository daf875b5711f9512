// The notice scroll: the title appears on the eighth frame, in its colour, and the banner goes
// when the unrolling ends.
#include <gtest/gtest.h>

#include "ToolkitScreen.h"
#include "toolkit/Add_Scrool_Effect.h"

using namespace toolkittest;
using eng::Vec2;

namespace {

class Add_Scrool_EffectTest : public ToolkitScreen {};

TEST_F(Add_Scrool_EffectTest, TitleAppearsOnTheEighthFrameAndTheBannerRemovesItself) {
    struct Case {
        int id;
        unsigned textId;  // 0: no text in the table
    };
    const Case cases[] = {{0, 200}, {37, 237}, {59, 259}, {75, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Add_Scrool_Effect* banner = Add_Scrool_Effect::create(c.id);
        ASSERT_NE(banner, nullptr);
        eng::RefGuard<Add_Scrool_Effect> keep(banner);
        scene()->addChild(banner, 30);
        int framesWithText = 0;
        for (int frame = 0; frame < 120 && banner->getParent(); ++frame) {
            harness().step();
            const std::vector<eng::Label*> labels = all<eng::Label>(banner);
            EXPECT_EQ(!labels.empty(), banner->getFrameCount() >= Add_Scrool_Effect::kTextFrame)
                << "frame " << banner->getFrameCount();
            if (labels.empty()) continue;
            ++framesWithText;
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0]->getString(), c.textId ? text(c.textId) : std::string());
            EXPECT_EQ(labels[0]->getPosition(), Vec2(400, 44));
            EXPECT_EQ(labels[0]->getColor(), eng::Color3B(153, 0, 255));
            if (c.id == 37 && banner->getFrameCount() == 20) screenshot("notice_scroll");
        }
        EXPECT_EQ(banner->getParent(), nullptr) << "the banner stays after its animation";
        EXPECT_GT(framesWithText, 0);
        if (c.textId) {
            EXPECT_FALSE(text(c.textId).empty());
        }
    }
}

}  // namespace
