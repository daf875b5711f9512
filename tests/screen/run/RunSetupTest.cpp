// A run started the way the game starts one: what it builds, by stage, and a duel replay whose
// recorded head is out of range.
#include <set>

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "tests/screen/run/RunScreen.h"
#include "toolkit/CCSpineNode.h"
#include "track/CCMapNode.h"

using runtest::RunScreen;

TEST_F(RunScreen, ShowsTheTrackAndTheRunner) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    harness().step(60);
    screenshot("run");

    ASSERT_NE(layer->runner, nullptr);
    EXPECT_EQ(layer->runner->actionState, AS_RUN);
    EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_RUNNER), layer->runner);
    EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_TRACK), layer->mapLayer);
    for (int s = 0; s < TRACK_SLOTS; ++s) {
        CCMapNode* node = layer->mapLayer->segments[size_t(s)];
        ASSERT_NE(node, nullptr) << "slot " << s;
        EXPECT_GT(node->tileSpriteCount(), 0) << "slot " << s;
        EXPECT_EQ(node->getPositionX(), track().segment(s).x);
    }
    // A drawn picture, not an empty frame: the ground under the runner, the sky above it, the
    // runner's figure and the HUD all differ.
    const eng::Image& frame = harness().lastFrame();
    std::set<uint32_t> colours;
    for (int y = 0; y < frame.height(); y += 4)
        for (int x = 0; x < frame.width(); x += 4) {
            const eng::Color4B c = frame.pixel(x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 50u);
    const eng::Color4B ground = harness().pixelAt(eng::Vec2(600, 40));
    const eng::Color4B sky = harness().pixelAt(eng::Vec2(600, 440));
    EXPECT_NE(uint32_t(ground.r) << 16 | ground.g << 8 | ground.b, uint32_t(sky.r) << 16 | sky.g << 8 | sky.b);
    EXPECT_EQ(profile().liveRun, layer);
}

// The stage a single run is built for, its background, and the track record it starts from.
TEST_F(RunScreen, StageFollowsTheOwnedSelection) {
    struct Case {
        int selected;
        bool owned;
        int stage;
        long baseRecord;
        bool farLayer;
    };
    const Case cases[] = {
        {0, true, 0, 100, true}, {1, true, 1, 160, true},  {2, true, 2, 130, false},
        {3, true, 3, 190, true}, {2, false, 0, 100, true}, {7, true, 0, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.selected << (c.owned ? " owned" : " not owned"));
        stuAppSave_tag& save = profile().appSave;
        save.currentStage = c.selected;
        for (int s = 0; s < 4; ++s) save.stageOwned[s] = s == 0 || (c.owned && s == c.selected);
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->stage, c.stage);
        EXPECT_EQ(layer->mapLayer->segments[0]->getResId(), c.baseRecord);
        EXPECT_EQ(layer->backdrop->getChildByTag(CGameLayer::TAG_BG_FAR) != nullptr, c.farLayer);
        EXPECT_NE(layer->backdrop->getChildByTag(CGameLayer::TAG_BG_NEAR), nullptr);
        EXPECT_NE(layer->backdrop->getChildByTag(CGameLayer::TAG_BG_NEAR2), nullptr);
        harness().step(4);
    }
}

// The far layers' decorations: stage 1's first far layer carries one and the layers that replace it
// carry none; stage 3 decorates every far layer; stage 0's carry none.
TEST_F(RunScreen, FarLayersCarryTheirStagesDecoration) {
    struct Case {
        int stage;
        bool firstDecorated, nextDecorated;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        stuAppSave_tag& save = profile().appSave;
        save.currentStage = c.stage;
        for (int s = 0; s < 4; ++s) save.stageOwned[s] = s == 0 || s == c.stage;
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->stage, c.stage);
        eng::Sprite* first = layer->backdrop->bgFarLayer;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getChildren().size(), c.firstDecorated ? 1u : 0u);
        if (c.stage == 1) {
            EXPECT_NE(first->getChildByTag(1), nullptr);
        }
        for (int n = 1; n <= 3; ++n) {  // three replacements, each drawn afresh
            SCOPED_TRACE(n);
            layer->backdrop->bgFarLayer->setPositionX(-800);
            ASSERT_TRUE(stepUntil(
                [&] { return layer->backdrop->getChildByTag(CGameLayer::TAG_BG_FAR)->getPositionX() > 0; }, 4));
            eng::Node* next = layer->backdrop->getChildByTag(CGameLayer::TAG_BG_FAR);
            EXPECT_EQ(next, layer->backdrop->bgFarLayer);
            EXPECT_EQ(next->getChildren().size(), c.nextDecorated ? 1u : 0u);
        }
        harness().step(2);
    }
}

// A duel replay whose recorded head holds a stage and a role outside their tables and no state
// nodes: the run is built on stage 0 with a role-0 opponent inside the track, and it runs.
TEST_F(RunScreen, ReplayWithAnOutOfRangeHeadStillRuns) {
    profile().gameMode = MODE_ONLINE;
    DuelRunInput& turn = profile().duelRun;
    turn.replay = true;
    turn.oppRunHead.stage = 9;
    turn.oppRunHead.role = 9;
    turn.oppStateNodes.clear();
    turn.oppMapInfos.clear();
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->stage, 0);
    ASSERT_NE(layer->opponent, nullptr);
    EXPECT_EQ(layer->opponent->kind, 0);
    EXPECT_EQ(layer->opponent->getParent(), layer->mapLayer);
    harness().step(40);
    EXPECT_EQ(layer->ticksRun(), 20);
    EXPECT_EQ(layer->opponent->actionState, AS_DEAD);  // past the last (missing) node at once
    EXPECT_EQ(profile().vsStage, 0);
}
