// The timed buffs on screen: icons in the HUD slots, effect nodes, a slot freed at expiry, the
// cloud sprint's sparks, and the HUD numbers above the icons.
#include <algorithm>
#include <string>

#include "engine/Sprite.h"
#include "tests/screen/run/RunScreen.h"
#include "toolkit/CCSpineNode.h"
#include "track/CCMapNode.h"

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
        eng::Sprite* icon = layer->hud->buffIcons[size_t(c.buff)];
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getParent(), layer->hud);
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
    EXPECT_NE(layer->hud->buffIcons[BUFF_SHIELD], nullptr);
    harness().step(2);
    EXPECT_EQ(layer->hud->buffIcons[BUFF_SHIELD], nullptr);
    EXPECT_EQ(layer->iconSlots.slotUsed[0], 0);
    st.buffOn[BUFF_SHIELD] = 1;
    harness().step(2);
    ASSERT_NE(layer->hud->buffIcons[BUFF_SHIELD], nullptr);
    EXPECT_EQ(layer->hud->buffIcons[BUFF_SHIELD]->getPositionX(), slotX(0));
}

namespace {
// The cloud sprint's sparks on the track's segments (skeleton nodes at z 12), and of them those
// still playing their fade.
struct SparkCount {
    size_t onTrack = 0;
    size_t playing = 0;
};
SparkCount sparksOf(const CMyMapLayer& map) {
    SparkCount n;
    for (const CCMapNode* segment : map.segments) {
        if (!segment) continue;
        for (const eng::Node* child : segment->getChildren()) {
            const auto* spark = dynamic_cast<const CCSpineNode*>(child);
            if (!spark || child->getZOrder() != 12) continue;
            ++n.onTrack;
            if (!spark->animationPlayedThrough()) ++n.playing;
        }
    }
    return n;
}
}  // namespace

// Four sparks a tick, each fading out in 0.4 s (12 ticks): a faded one shows nothing and leaves its
// segment by the next tick, so a long sprint holds no more than the sparks of the last 13 ticks.
TEST_F(RunScreen, FadedCloudSparksLeaveTheTrack) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    harness().step(2);
    TrackState& st = track();
    st.buffOn[BUFF_CLOUD] = 1;
    st.buffTicks[BUFF_CLOUD] = 0;
    size_t most = 0;
    for (int tick = 0; tick < 90; ++tick) {
        harness().step(2);
        ASSERT_EQ(st.buffOn[BUFF_CLOUD], 1);
        const SparkCount n = sparksOf(*layer->mapLayer);
        most = std::max(most, n.onTrack);
        EXPECT_GE(n.playing + 4, n.onTrack) << "tick " << tick;  // only this tick's finished ones wait
    }
    EXPECT_GE(most, 40u);
    EXPECT_LE(most, 4u * 13u);
    screenshot("run-cloud-sparks");
    // After the sprint the last sparks fade and go.
    st.buffTicks[BUFF_CLOUD] = 300;
    harness().step(40);
    EXPECT_EQ(sparksOf(*layer->mapLayer).onTrack, 0u);
}

// The HUD numbers show the run's values and stay drawn above the buff icons that come later.
TEST_F(RunScreen, HudNumbersShowTheirValuesAboveLaterIcons) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    harness().step(20);
    track().buffOn[BUFF_SHIELD] = 1;
    track().buffTicks[BUFF_SHIELD] = 0;
    harness().step(30);
    ASSERT_NE(layer->hud->buffIcons[BUFF_SHIELD], nullptr);
    layer->hud->sortAllChildren();
    const std::vector<eng::Node*>& children = layer->hud->getChildren();
    auto indexOf = [&](const eng::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    const auto icon = indexOf(layer->hud->buffIcons[BUFF_SHIELD]);
    struct Case {
        int tag;
        int32_t value;
    };
    const Case cases[] = {{CGameLayer::TAG_HUD_DISTANCE, layer->distance},
                          {CGameLayer::TAG_HUD_GOLD, layer->gold},
                          {CGameLayer::TAG_HUD_SCORE, layer->score}};
    long previous = icon;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tag " << c.tag);
        const eng::Node* n = layer->hud->getChildByTag(c.tag);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getChildrenCount(), std::to_string(c.value).size());  // one glyph a digit
        EXPECT_GT(indexOf(n), previous);  // distance, gold, score, in that order, above the icon
        previous = indexOf(n);
    }
    EXPECT_GT(layer->distance, 0);
}
