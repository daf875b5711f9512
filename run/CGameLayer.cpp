/*
 * Builds the playing screen and looks after its lifetime. The constructor clears the shared run
 * totals, init picks the stage and adds the HUD, backdrop, track, runner and effect nodes, and the
 * destructor gives back the retained sparks. The finished layer is published as the profile's
 * liveRun, which live() hands out. Achievement rules get the layer as their sink and report back
 * through achievementGranted and saveProfile, while the track reaches it through the host pointer
 * to clear a slot's pictures or show a fall.
 */
#include "run/CGameLayer.h"

#include <cstdio>

#include "core/CCImageManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "run/CGamePlayer.h"
#include "run/logic/AchievementRules.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CGameScene.h"
#include "toolkit/EffectSound.h"
#include "track/CMyMapLayer.h"
#include "track/logic/TrackTypes.h"

namespace {
constexpr int kBuddhaSkeleton = 20;
constexpr int kGourdSkeleton = 22;
constexpr int kShieldSkeleton = 23;
constexpr int kHudZ = 15;
constexpr int kEffectZ = 300;
constexpr int kNoticeZ = 30;
// The replayed opponent runs see-through beneath the player's own runner, so the two read apart
// where they overlap.
constexpr uint8_t kOpponentOpacity = 140;
constexpr int kBackdropZ = 0;
// Pixels per tick: at kTickInterval of 0.02 s, about 50 ticks a second, 0.2 comes to some 10
// pixels a second and 0.6 to some 30.
constexpr double kNearLayerStep = 0.2;
constexpr double kFarLayerStep = 0.6;

eng::Size winSize() { return eng::Director::shared().getWinSize(); }
}  // namespace

CGameLayer* CGameLayer::create() { return eng::makeAutoreleased<CGameLayer>(); }

// The totals live in the shared profile and outlast a layer, so each new run has to clear what the
// previous one left before init builds anything.
CGameLayer::CGameLayer() {
    CCImageManager::shared()->CleanMem();
    CCTotalManager* total = CCTotalManager::shared();
    total->myMapRecord.clear();
    total->myStateNodes.clear();
    total->runDistance = total->runScore = total->runItems = total->runGold = total->runRevives = 0;
    total->restartRequested = total->quitRequested = total->resumeRequested = 0;
}

CGameLayer::~CGameLayer() {
    // Both lists hold a reference of their own to each spark, taken in newSpark, so each must be
    // released once here, whether it is still playing or spare.
    for (CCSpineNode* spark : playingSparks_) spark->release();
    for (CCSpineNode* spark : spareSparks_) spark->release();
    runner = nullptr;
    CCTotalManager* total = CCTotalManager::shared();
    // Cleared only while it still points here: if another run has already registered itself, its
    // pointer must survive this layer's end.
    if (total->liveRun == this) total->liveRun = nullptr;
}

CGameLayer* CGameLayer::live() {
    // Only a run layer ever sets the profile's liveRun, to itself.
    return static_cast<CGameLayer*>(CCTotalManager::shared()->liveRun);
}

bool CGameLayer::init() {
    CCTotalManager* total = CCTotalManager::shared();
    const stuAppSave_tag& save = total->appSave;
    const bool replay = total->gameMode == MODE_ONLINE && total->duelRun.replay;
    if (replay) {
        stage = total->duelRun.oppRunHead.stage;
    } else {
        stage = save.currentStage;
        // The range is tested first, so stageOwned is never indexed out of bounds. A saved stage 2
        // that is not owned becomes stage 0.
        if (stage < 0 || stage >= kStageCount || !save.stageOwned[stage]) stage = 0;
    }
    // A recorded stage comes from a peer: outside 0..3 it is read as stage 0.
    if (stage < 0 || stage >= kStageCount) stage = 0;

    if (!eng::Layer::init()) return false;
    runActive = 1;
    hud = RunHud::create(score, distance, gold, this, eng::menuHandler(&CGameLayer::OpenGameMenu));
    if (!hud) return false;
    addChild(hud, kHudZ);
    backdrop = RunBackdrop::create(stage);
    if (!backdrop) return false;
    addChild(backdrop, kBackdropZ);
    layerStep = kNearLayerStep;
    farLayerStep = kFarLayerStep;
    buildBuddhaLight();

    trackOffsetX = 0;
    trackOffsetY = -25;
    mapLayer = CMyMapLayer::create();
    if (!mapLayer) return false;
    // Set before the track is put on screen, so that its calls to segmentRemoved and runnerFalls
    // have a run to reach.
    mapLayer->host = this;
    mapLayer->setPosition(trackOffsetX, trackOffsetY);
    addChild(mapLayer, 10, TAG_TRACK);

    runnerX = RUNNER_X;
    runnerScreenY = 125;
    runner = CGamePlayer::create(RUNNER_X, runnerScreenY, save.currentRole, false);
    if (!runner) return false;
    addChild(runner, 12, TAG_RUNNER);
    runner->actionState = AS_IDLE;
    runner->run();

    if (total->gameMode == MODE_ONLINE) {
        // Taken from the runner as it was built; gameLose later copies these four values into the
        // duel's upload.
        total->vsRole = runner->kind;
        total->vsHeadGearId = runner->headGearId;
        total->vsWeaponId = runner->weaponId;
        total->vsStage = stage;
        if (replay) {
            opponentX = 250;
            opponentScreenY = 95;
            // A child of the track, not of this layer, so its position is relative to mapLayer and
            // shifts with the track's offset. If it cannot be created, the duel runs on without a
            // visible opponent.
            opponent = CGamePlayer::create(opponentX, opponentScreenY, total->duelRun.oppRunHead.role, true);
            if (opponent) {
                if (CCSpineNode* body = opponent->getSkeleton()) body->setDrawOpacity(kOpponentOpacity);
                mapLayer->addChild(opponent, 11, TAG_RUNNER);
                opponent->actionState = AS_IDLE;
                opponent->run();
            }
        }
    }

    runStartAchievements();

    // This effect and the shield start hidden and are shown by gourdTick and shieldTick when their
    // buff starts. Either may be null, which is no reason for init to fail.
    gourdEffect = CCSpineNode::create(kGourdSkeleton);
    if (gourdEffect) {
        gourdEffect->setPosition(runnerX, runnerScreenY + 20);
        gourdEffect->setVisible(false);
        addChild(gourdEffect, kEffectZ);
    }
    shieldEffect = CCSpineNode::create(kShieldSkeleton);
    if (shieldEffect) {
        shieldEffect->setPosition(runnerX, runnerScreenY);
        shieldEffect->setVisible(false);
        addChild(shieldEffect, kEffectZ);
    }

    scheduleTick();
    schedule(eng::updateSelector(&CGameLayer::OnTimer), 0);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_STAGE0 + stage);
    // Set last, after every early return, so a layer whose init failed is never reachable through
    // live().
    total->liveRun = this;
    return true;
}

void CGameLayer::scheduleTick() { schedule(eng::updateSelector(&CGameLayer::myUpdate), kTickInterval); }

// ---- set-up pieces ------------------------------------------------------------------------------

void CGameLayer::buildBuddhaLight() {
    buddhaLight = CCSpineNode::create(kBuddhaSkeleton);
    if (!buddhaLight) return;
    const eng::Size w = winSize();
    const eng::Size s = buddhaLight->getContentSize();
    // Leaves equal margins on both sides: a 200 wide light on an 800 wide screen gets x = 300.
    // buddhaTick recomputes y later, so only x lasts.
    buddhaLight->setPosition((w.width - s.width) / 2, (w.height - s.height) / 2);
    buddhaLight->setVisible(false);
    if (CCRunSpine* glow = CCRunSpine::create("foguang", buddhaLight))
        buddhaLight->runAction(eng::RepeatForever::create(glow));
    addChild(buddhaLight, 3, TAG_BUDDHA_LIGHT);
}

// Whatever the rules grant comes back at once through achievementGranted and saveProfile on this
// layer.
void CGameLayer::runStartAchievements() { AchievementRules::runStart(CCTotalManager::shared()->appSave, *this); }

// ---- achievements -------------------------------------------------------------------------------

void CGameLayer::gameHonorFinish(int id) { AchievementRules::grant(CCTotalManager::shared()->appSave, id, *this); }

void CGameLayer::achievementGranted(int id) {
    playEffect(AchievementRules::SND_ACHIEVEMENT);
    if (Add_Scrool_Effect* notice = Add_Scrool_Effect::create(id)) addChild(notice, kNoticeZ);
}

void CGameLayer::saveProfile() {
    // A failed save is only logged; the run carries on with the profile in memory.
    if (!CCTotalManager::shared()->SaveDataData(SAVE_PROFILE)) eng::log("run: the profile could not be saved");
}

// ---- barrier pictures ---------------------------------------------------------------------------

void CGameLayer::runnerFalls() {
    if (runner && runner->dust) {
        runner->dust->setVisible(true);
        // Cancels what the dust was playing, so no action left over from running goes on changing
        // it.
        runner->dust->stopAllActions();
    }
}

void CGameLayer::removeObstacleSprites(int slot) {
    // A slot outside the track is ignored, since it would index past the arrays below.
    if (slot < 0 || slot >= TRACK_SLOTS) return;
    for (auto* arr : {&obstacleSprites0, &obstacleSprites1, &obstacleSprites2}) {
        // A reference to the array entry, so the null written below lands in the array. Without
        // it, a later call for the recycled slot would use a sprite that has already been removed.
        eng::Sprite*& s = (*arr)[size_t(slot)];
        if (s) s->removeFromParentAndCleanup(true);
        s = nullptr;
    }
}
