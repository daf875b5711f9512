// A revive after a crash into a wall: the crash pushes the runner's figure back and sinks it; the
// revived runner is drawn at the run's runner place, where the track has it, and runs.
#include "run/GameState_Game_Relive.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/CCSpineNode.h"
#include "track/logic/TrackTypes.h"

using runendtest::RunEndScreen;

namespace {

// Left alone, the run of this seed ends against the front wall of a higher segment.
constexpr long kWallCrashSeed = 1;

GameState_Game_Relive* offerOf(CGameLayer* run) {
    return run ? dynamic_cast<GameState_Game_Relive*>(run->getChildByTag(CGameLayer::TAG_RELIVE_PANEL)) : nullptr;
}

}  // namespace

TEST_F(RunEndScreen, RevivedRunnerAfterAWallCrashIsDrawnWhereTheTrackHasIt) {
    profile().appSave.diamonds = 10;
    RandomSource::game().seed48(kWallCrashSeed);
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(stepUntil([&] { return layer->runner->actionState == AS_DEAD; }, kDeathFrames));
    ASSERT_EQ(track().deathCause, DC_FALL);
    ASSERT_LT(track().runnerX, layer->runnerX) << "not a wall crash";
    CCSpineNode* body = layer->runner->getSkeleton();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(untilPanel(CGameLayer::TAG_RELIVE_PANEL));
    EXPECT_FLOAT_EQ(body->getPositionY(), -150.0f);  // sunk out of sight

    tapMenu(offerOf(layer)->getReviveMenu());
    ASSERT_TRUE(stepUntil([&] { return offerOf(layer) == nullptr; }, 120));
    EXPECT_EQ(layer->runner->actionState, AS_RUN);
    // Drawn at the run's runner place from the frame of the revive on, not only once the camera
    // of a later tick lifts it, and there while the revived run goes on.
    for (int ticks = 0; ticks <= 2; ++ticks) {
        SCOPED_TRACE(ticks);
        if (ticks > 0) harness().step(2);
        const eng::Vec2 drawn = body->getParent()->convertToWorldSpace(body->getPosition());
        EXPECT_FLOAT_EQ(drawn.x, layer->runnerX);
        EXPECT_FLOAT_EQ(drawn.y, layer->runnerScreenY);
    }
    EXPECT_FLOAT_EQ(track().runnerX, layer->runnerX);  // the track has it there too
    EXPECT_TRUE(body->isVisible());
}
