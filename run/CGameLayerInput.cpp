// The run layer's input, its pause entry and what follows a death.
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "run/PauseLayer.h"
#include "run/logic/AchievementRules.h"
#include "run/logic/RevivePrice.h"
#include "run/logic/StateNodeRecorder.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ReplyTable.h"
#include "toolkit/ScreenRegistry.h"
#include "track/CMyMapLayer.h"
#include "track/logic/TrackTypes.h"

namespace {
// Above everything this layer adds, the effects at 300 and the panels at 15 included, so the whole
// run is dimmed.
constexpr int kDimZ = 1000;
constexpr double kRevivedNearStep = 0.5;
constexpr double kRevivedFarStep = 1.0;

// Reads the first touch only, so the list must not be empty; both callers check that.
SwipePoint pointOf(const eng::TouchList& touches) {
    const eng::Vec2 p = touches.front()->getLocation();
    return SwipePoint{p.x, p.y};
}
}  // namespace

void CGameLayer::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    swipe.begin(pointOf(touches));
}

void CGameLayer::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty() || !runner) return;
    // Gestures are recognised while the finger is still moving, so the runner reacts before it is
    // lifted and touchesEnded has nothing to do. No value means there is nothing yet to act on or
    // record.
    const std::optional<SwipeGesture> g = swipe.move(pointOf(touches));
    if (!g) return;
    switch (*g) {
        case SwipeGesture::Attack: runner->attack(runner->kind, runner->weaponId); break;
        case SwipeGesture::Jump: runner->jump1(runner->kind); break;
        case SwipeGesture::Slip: runner->slip(); break;
        case SwipeGesture::None: break;
    }
    CCTotalManager* total = CCTotalManager::shared();
    // Recorded after the runner has acted, so the node holds the state the swipe led to, not the
    // one before it.
    StateNodeRecorder::swiped(total->myStateNodes, total->gameMode, runner->actionState, distance, tickCount);
}

void CGameLayer::touchesEnded(const eng::TouchList&) {}

void CGameLayer::keyBackClicked() { OpenGameMenu(nullptr); }

void CGameLayer::OpenGameMenu(eng::Ref*) {
    // With a revive, task or end panel up, the run is already past pausing, and the back key is
    // ignored too.
    if (getChildByTag(TAG_RELIVE_PANEL) || getChildByTag(TAG_TASK_PANEL) || getChildByTag(TAG_END_PANEL)) return;
    // Already paused (a second request in the frame that opened it): one pause screen only.
    if (!runActive) return;
    // Cleared at once, so a second request stops at the check above.
    runActive = 0;
    playEffect(SND_CLICK);
    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_MENU);
    // The veil goes on before the snapshot is taken, so the pause screen's picture of the run is
    // already dimmed. The tag keeps a second veil from being stacked.
    if (!getChildByTag(TAG_PAUSE_DIM)) {
        if (eng::LayerColor* dim = PanelParts::veil()) addChild(dim, kDimZ, TAG_PAUSE_DIM);
    }
    const eng::Size w = eng::Director::shared().getWinSize();
    eng::RenderTexture* snapshot = eng::RenderTexture::create(int(w.width), int(w.height));
    if (snapshot) {
        snapshot->begin();
        // Renders the parent when there is one, so the picture also holds what lies beside this
        // layer.
        snapshot->render(getParent() ? getParent() : this);
        snapshot->end();
    }
    ScreenRegistry::pushScreen(PauseLayer::scene(snapshot));
}

void CGameLayer::OnTimer(float) {
    // The upload's message touched away: back to the duel screen.
    if (!ReplyTable::followFirst({DoneFlag::ScoreDialogClosed, DoneFlag::RunDialogClosed})) return;
    // Runs only once a closed dialog has led to another screen; from then on live() no longer
    // offers this run.
    CCTotalManager::shared()->liveRun = nullptr;
}

void CGameLayer::restartGame(eng::Ref*) { ScreenRegistry::replaceWith(GS_RUN); }

// ---- after a death ------------------------------------------------------------------------------

void CGameLayer::gameOver() {
    CCTotalManager* total = CCTotalManager::shared();
    // Both ways lead on from the death: showReviveOffer itself falls back to gameJieSuan when its
    // panel cannot be built.
    if (RevivePrice::offerAfterDeath(total->gameMode, total->vsRevives)) showReviveOffer();
    else
        gameJieSuan(nullptr);
}

void CGameLayer::gameRelive(eng::Ref*) {
    CCTotalManager* total = CCTotalManager::shared();
    CCSoundManager::shared()->setBackSound(CCSoundManager::IsBackSound(), BGM_STAGE0 + stage);
    // The settlement stops the backdrop by setting both steps to 0; a revived run scrolls at 0.5
    // and 1.0 instead of the opening 0.2 and 0.6.
    layerStep = kRevivedNearStep;
    farLayerStep = kRevivedFarStep;
    removeChildByTag(TAG_RELIVE_PANEL);
    // The counters are passed in a small copy, so the new values have to be written back below;
    // relivesThisRun and the profile are handed over directly.
    ReviveCounters counters{total->runRevives, total->vsRevives};
    RevivePrice::applyRevive(total->gameMode, counters, relivesThisRun, total->appSave);
    total->runRevives = counters.runRevives;
    total->vsRevives = counters.vsRevives;
    if (runner) {
        // A crash into a wall pushed the figure back and sank it; it comes back where the run
        // keeps its runner, which is where the track has it from the next tick on.
        if (CCSpineNode* body = runner->getSkeleton()) body->setPosition(runnerX, runnerScreenY);
        runner->run();
    }
    TrackState& st = mapLayer->state();
    const std::array<bool, kIconSlots> freed = BuffTimers::revive(st.buffTicks, st.buffOn, st.knockPhase, iconSlots);
    (void)freed;
    // The buffs end with the death, so the HUD drops all icons at once and the list of freed slots
    // is not needed.
    if (hud) hud->removeBuffIcons();
    // Saved once for the revive itself, before achievements are judged, and again afterwards for
    // whatever that check changed.
    saveProfile();
    AchievementRules::afterRevive(total->appSave, *this);
    saveProfile();
    // Done last, so the next tick finds the runner, buffs and counters already restored.
    scheduleTick();
}

// showReviveOffer, gameJieSuan and gameLose: CGameLayerEnd.cpp.
