// The timed buffs on screen: icons in the HUD slots, effect nodes, and a slot freed at expiry.
#include "engine/Sprite.h"
#include "tests/screen/run/RunScreen.h"
#include "toolkit/CCSpineNode.h"

using runtest::RunScreen;

namespace {
// x of HUD icon slot i.
float slotX(int i) { return float(int((800 - 300) * 0.5f + 60.0f * float(i))); }
}  // namespace

TEST_F(RunScreen, BuffsStartedTogetherTakeTheIconSlotsInOrder) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    harness().step(2);
    TrackState& st = track();
    for (int b = 0; b < kTimedBuffs; ++b) {
        st.buffOn[size_t(b)] = 1;
        st.buffTicks[size_t(b)] = 0;
    }
    harness().step(2);
    struct Case {
        int buff;
        int slot;
    };
    const Case cases[] = {{BUFF_SHIELD, 0}, {BUFF_CLOUD, 1}, {BUFF_BUDDHA, 2}, {BUFF_DOUBLE_GOLD, 3}, {BUFF_GOURD, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buff " << c.buff);
        eng::Sprite* icon = layer->buffIcons[size_t(c.buff)];
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getParent(), layer);
        EXPECT_EQ(icon->getPositionX(), slotX(c.slot));
        EXPECT_EQ(layer->iconSlots.slotOf[size_t(c.buff)], c.slot);
        EXPECT_EQ(icon->getChildrenCount(), 1u);  // the buff's picture in the frame
    }
    EXPECT_TRUE(layer->shieldEffect->isVisible());
    EXPECT_TRUE(layer->gourdEffect->isVisible());
    EXPECT_TRUE(layer->getChildByTag(CGameLayer::TAG_BUDDHA_LIGHT)->isVisible());
    screenshot("run-buffs");

    // The shield runs out (level 0: 300 ticks): its effect goes at once, its icon a tick later,
    // and the next buff to start takes the freed slot.
    st.buffTicks[BUFF_SHIELD] = 300;
    harness().step(2);
    EXPECT_EQ(st.buffOn[BUFF_SHIELD], 0);
    EXPECT_FALSE(layer->shieldEffect->isVisible());
    EXPECT_NE(layer->buffIcons[BUFF_SHIELD], nullptr);
    harness().step(2);
    EXPECT_EQ(layer->buffIcons[BUFF_SHIELD], nullptr);
    EXPECT_EQ(layer->iconSlots.slotUsed[0], 0);
    st.buffOn[BUFF_SHIELD] = 1;
    harness().step(2);
    ASSERT_NE(layer->buffIcons[BUFF_SHIELD], nullptr);
    EXPECT_EQ(layer->buffIcons[BUFF_SHIELD]->getPositionX(), slotX(0));
}
