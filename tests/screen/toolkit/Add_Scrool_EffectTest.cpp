// The notice scroll: the title appears on the eighth frame, in its colour, only as far as the
// scroll has opened, and the banner goes when the unrolling ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ToolkitScreen.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/PanelParts.h"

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
            if (c.id == 37 && banner->getFrameCount() == 12) screenshot("notice_scroll_opening");
            if (c.id == 37 && banner->getFrameCount() == 20) screenshot("notice_scroll");
        }
        EXPECT_EQ(banner->getParent(), nullptr) << "the banner stays after its animation";
        EXPECT_GT(framesWithText, 0);
        if (c.textId) {
            EXPECT_FALSE(text(c.textId).empty());
        }
    }
}

// Pixels of the title's colour in the rows of a title line at y, and the lowest and highest x
// where they lie.
struct TitleInk {
    int count = 0;
    int minX = 10000, maxX = -1;
};
TitleInk titleInk(eng::testing::TestHarness& h, float y) {
    TitleInk ink;
    for (int py = static_cast<int>(y) - 14; py <= static_cast<int>(y) + 14; ++py)
        for (int px = 0; px < 800; ++px) {
            const eng::Color4B c = h.pixelAt(Vec2(px + 0.5f, py + 0.5f));
            if (c.r > 100 && c.g < 90 && c.b > 170) {
                ++ink.count;
                ink.minX = std::min(ink.minX, px);
                ink.maxX = std::max(ink.maxX, px);
            }
        }
    return ink;
}

TEST_F(Add_Scrool_EffectTest, TitleShowsOnlyAsFarAsTheScrollHasOpened) {
    constexpr int kHatCollector = 37;
    // The whole title, drawn alone above, to compare with.
    eng::Label* whole =
        PanelParts::label(text(Add_Scrool_Effect::kTitleTexts + kHatCollector), eng::Color3B(153, 0, 255));
    ASSERT_NE(whole, nullptr);
    whole->setPosition(Vec2(400, 300));
    scene()->addChild(whole);
    Add_Scrool_Effect* banner = Add_Scrool_Effect::create(kHatCollector);
    ASSERT_NE(banner, nullptr);
    eng::RefGuard<Add_Scrool_Effect> keep(banner);
    scene()->addChild(banner, 30);

    int lastWidth = 0, framesClipped = 0, framesWhole = 0;
    for (int frame = 0; frame < 120 && banner->getParent(); ++frame) {
        harness().step();
        if (!banner->getParent() || banner->getFrameCount() < Add_Scrool_Effect::kTextFrame) continue;
        SCOPED_TRACE(::testing::Message() << "frame " << banner->getFrameCount());
        eng::Rect opened;
        ASSERT_TRUE(banner->openedRect(opened));
        const TitleInk full = titleInk(harness(), 300);
        const TitleInk shown = titleInk(harness(), 44);
        ASSERT_GT(full.count, 100);
        if (shown.count > 0) {
            EXPECT_GE(shown.minX, static_cast<int>(std::floor(opened.minX())));
            EXPECT_LE(shown.maxX, static_cast<int>(std::ceil(opened.maxX())));
        }
        // The title over the paper blends its edges otherwise than over the window: its extent
        // tells whether it shows whole.
        const int width = shown.count ? shown.maxX - shown.minX : 0;
        EXPECT_GE(width, lastWidth) << "the title shrank while the scroll opened";
        lastWidth = width;
        if (width < full.maxX - full.minX - 4) ++framesClipped;
        if (shown.minX <= full.minX + 1 && shown.maxX >= full.maxX - 1) ++framesWhole;
    }
    EXPECT_EQ(banner->getParent(), nullptr);
    EXPECT_GT(framesClipped, 0) << "the title never waited for the scroll";
    EXPECT_GT(framesWhole, 0) << "the opened scroll never showed the whole title";
}

}  // namespace
