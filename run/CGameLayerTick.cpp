// The run's tick: pause requests, camera, duel replay, parallax, the track update, and what the
// run reads back from it (shown in the HUD).
#include <cstdio>

#include "core/CCImageManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "run/logic/AchievementRules.h"
#include "run/logic/DeathDelay.h"
#include "run/logic/OpponentReplay.h"
#include "run/logic/RunScore.h"
#include "run/logic/SpeedBands.h"
#include "run/logic/StateNodeRecorder.h"
#include "run/logic/TaskRules.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "track/CCMapNode.h"
#include "track/CGameEnemy.h"
#include "track/CMyMapLayer.h"
#include "track/logic/EnemyTable.h"
#include "track/logic/TrackTypes.h"

namespace {
// The runner's window height while its track height is 0. camera() subtracts runnerY from it, so a
// negative runnerY stands higher: -100 gives 95 + 100 = 195.
constexpr float kScreenBase = 95.0f;
constexpr float kCameraLift = 25.0f;
constexpr float kOpponentBase = 125.0f;
constexpr float kFallSinkY = -150.0f;
constexpr float kFallSinkTime = 0.5f;
constexpr int kDropReach = 600;

eng::Size winSize() { return eng::Director::shared().getWinSize(); }

// Plays an animation on a skeleton, once or looped.
void play(CCSpineNode* node, const char* name, bool forever) {
    // A null skeleton or an animation that can't be made is passed over, so callers need no check
    // of their own. Nothing already running is stopped here: a caller that wants the new animation
    // to replace the old one calls stopAndReset first.
    if (!node) return;
    CCRunSpine* a = CCRunSpine::create(name, node);
    if (!a) return;
    if (forever) node->runAction(eng::RepeatForever::create(a));
    else
        node->runAction(a);
}
void stopAndReset(CCSpineNode* node) {
    if (!node) return;
    node->stopAllActions();
    node->MyStop();
    node->defaultState(true);
}
}  // namespace

// The runner and the track state each hold an action state and a jump phase. The tick copies the
// runner's values into the track state, lets the track update change them, and at the end
// stateChange and jumpPhaseChange carry any difference back to the runner. Copying after the track
// update would wipe out what the track decided.
void CGameLayer::myUpdate(float dt) {
    ++ticksRun_;
    CCTotalManager* total = CCTotalManager::shared();

    // 1-2. What the pause screen asked for.
    if (total->restartRequested) {
        // Cleared before the restart, so one request starts one new run.
        total->restartRequested = 0;
        restartGame(nullptr);
        return;  // the new run has reset the profile's run counters: this run writes nothing more
    }
    if (total->quitRequested) {
        // quitRequested stays set, so later ticks still arrive here. The latch keeps them from
        // asking for the menu again, and the return below holds the run still meanwhile.
        if (!quitAsked_) {
            ScreenRegistry::replaceWith(GS_MAIN_MENU);
            quitAsked_ = true;
        }
        return;
    }
    if (total->resumeRequested) {
        removeChildByTag(TAG_PAUSE_DIM);
        // The request is kept while a child with this tag remains, so a later tick tries the
        // removal again.
        if (!getChildByTag(TAG_PAUSE_DIM)) total->resumeRequested = 0;
    }
    if (!runner || !mapLayer) return;
    TrackState& st = mapLayer->state();
    const bool online = total->gameMode == MODE_ONLINE;

    // 3-4.
    if (runner->actionState != AS_DEAD) {
        // Comes first because it sets runnerScreenY and trackOffsetY, which the backdrop and the
        // track state take further down. A dead runner skips it: the view stays where it was, and
        // the body's sinking move is not overwritten by camera's setPositionY.
        camera();
        if (online) {
            ReplayState rs{tickCount, replayNode, opponentX};
            OpponentReplay::countTick(rs);
            // Stored before replayStep, which builds its own ReplayState from the members and
            // would otherwise work with the old count.
            tickCount = rs.tickCount;
            replayNode = rs.replayNode;
            if (total->duelRun.replay && opponent) replayStep();
        }
    }
    // 5-8.
    jingSeMove();
    mapLayer->runner = runner;
    st.runnerState = runner->actionState;
    st.jumpPhase = runner->jumpPhase;
    st.runnerScreenY = runnerScreenY;
    // Taken before the track update. A runner who dies in this update still goes through the
    // read-back below, so the last distance, gold and score reach the HUD; the delay starts with
    // the next tick.
    const bool wasDead = runner->actionState == AS_DEAD;
    gameBuff();
    mapLayer->shieldShowing = shieldEffect && shieldEffect->isVisible();
    mapLayer->mapUpdate(dt);

    if (wasDead) {
        // 9.
        deathDelay();
    } else {
        // 10-13.
        distance = RunScore::distanceOf(st.travel);
        total->runDistance = distance;
        hud->setNumber(TAG_HUD_DISTANCE, distance);
        gold = st.gold;
        total->runGold = gold;
        hud->setNumber(TAG_HUD_GOLD, gold);
        itemsTaken = st.itemsTaken;
        total->runItems = itemsTaken;
        diamonds = st.diamonds;
        score = RunScore::score(st.distanceM, st.killScore, st.goldScore);
        total->runScore = score;
        hud->setNumber(TAG_HUD_SCORE, score);
        // 14.
        if (TaskRules::cleanDistanceReached(total->appSave, st.cleanTravel)) cleanDistanceDone = 1;
        // 15.
        if (!st.buff(BUFF_CLOUD)) {
            RunSpeedState rs{runSpeed, speedCreep};
            SpeedBands::update(rs, distance);
            runSpeed = rs.runSpeed;
            speedCreep = rs.speedCreep;
        }
        // The speed adjusted for the slope goes into the track state alone. runSpeed stays free of
        // it, so slopes do not add up from tick to tick.
        st.speed = SpeedBands::trackSpeed(runSpeed, st.slopeType);
        // 16.
        for (int s = 0; s < TRACK_SLOTS; ++s) {
            barrierStep(s);
            dropperStep(s);
        }
        // 17.
        AchievementRules::perTick(total->appSave, st.foodTaken, diamonds, *this);
    }
    // 18-19.
    stateChange();
    jumpPhaseChange();
}

void CGameLayer::camera() {
    const eng::Size w = winSize();
    runnerScreenY = kScreenBase - static_cast<float>(mapLayer->state().runnerY);
    CCSpineNode* body = runner->getSkeleton();
    // From half the window's height upwards the body keeps its last height and the track moves
    // down instead. In a window 480 high, a runnerScreenY of 295 gives 240 - 295 - 25 = -80.
    if (runnerScreenY >= w.height / 2) {
        trackOffsetY = w.height / 2 - runnerScreenY - kCameraLift;
        mapLayer->setPositionY(trackOffsetY);
    } else {
        // Below the middle the track is at most 25 points down. That is also what the other branch
        // gives exactly at the middle, so the two meet there; an offset above -25 is kept.
        if (trackOffsetY < -kCameraLift) trackOffsetY = -kCameraLift;
        mapLayer->setPositionY(trackOffsetY);
        if (body) body->setPositionY(runnerScreenY);
    }
}

void CGameLayer::replayStep() {
    CCTotalManager* total = CCTotalManager::shared();
    const std::vector<stuOnlineStateNode_tag>& nodes = total->duelRun.oppStateNodes;
    TrackState& st = mapLayer->state();
    // A working copy for the step and the drift. The members get its values at the end, once both
    // have had their turn.
    ReplayState rs{tickCount, replayNode, opponentX};
    const ReplayStep r = OpponentReplay::step(rs, nodes, distance);
    switch (r.applied) {
        case ReplayOp::Attack: opponent->attack(opponent->kind, opponent->weaponId); break;
        case ReplayOp::Slip: opponent->slip(); break;
        case ReplayOp::Run: opponent->run(); break;
        case ReplayOp::Dead: opponent->dead(); break;
        case ReplayOp::None: break;
    }
    CCSpineNode* body = opponent->getSkeleton();
    if (r.nodeApplied) {
        st.opponentX = rs.opponentX;
        if (body) body->setPositionX(rs.opponentX);
    }
    if (r.outRun) opponent->dead();
    // Read after the actions above, so an opponent who has just died drifts in this same tick. The
    // range test below relies on the order of the state values from AS_RUN to AS_SLIP.
    const int s = opponent->actionState;
    if (s >= AS_RUN && s <= AS_SLIP) {
        opponentScreenY = kOpponentBase - static_cast<float>(st.opponentY);
        if (body) body->setPositionY(opponentScreenY);
    } else if (s == AS_DEAD) {
        OpponentReplay::deadDrift(rs, nodes, distance);
        st.opponentX = rs.opponentX;
        if (body) body->setPositionX(rs.opponentX);
    }
    tickCount = rs.tickCount;
    replayNode = rs.replayNode;
    opponentX = rs.opponentX;
}

void CGameLayer::jingSeMove() {
    if (backdrop) backdrop->jingSeMove(layerStep, farLayerStep, trackOffsetY);
}

void CGameLayer::barrierStep(int slot) {
    TrackSegment& g = mapLayer->state().segment(slot);
    if (!g.enemy.exists || g.enemy.kind != EK_BARRIER) return;
    const size_t s = size_t(slot);
    const int code = g.enemyCode;
    const float h = static_cast<float>(CGameEnemy::barrierHeight(code));
    // The first call for a barrier builds its three pictures and later calls move them.
    // barrierShown is set even when a picture is missing, so creation is not repeated on each
    // tick; moving needs all three.
    if (!g.barrierShown) {
        const std::array<int, 3> ids = EnemyTable::barrierImages(code);
        const int zs[3] = {10, 13, 12};
        eng::Sprite** slots[3] = {&obstacleSprites0[s], &obstacleSprites1[s], &obstacleSprites2[s]};
        for (int i = 0; i < 3; ++i) {
            eng::Sprite* p = PanelParts::picture(ids[size_t(i)]);
            *slots[i] = p;
            if (!p) continue;
            // Parks the picture to the left until the next tick gives it its place.
            p->setPositionX(-200);
            addChild(p, zs[i]);
        }
        g.barrierShown = 1;
    } else if (obstacleSprites0[s] && obstacleSprites1[s] && obstacleSprites2[s]) {
        // Cut to whole points: 123.9 becomes 123. The pictures are children of this layer and not
        // of the track layer, so the track layer's own height has to be added to y.
        const float x = float(int(g.x + g.enemyX));
        const float y = float(int(mapLayer->getPositionY() + g.enemyY + h));
        for (eng::Sprite* p : {obstacleSprites0[s], obstacleSprites1[s], obstacleSprites2[s]}) p->setPosition(x, y);
    }
}

void CGameLayer::dropperStep(int slot) {
    TrackState& st = mapLayer->state();
    // Drawn for each slot on each tick, even for one without an enemy. Moving it below the return
    // would change the sequence that later users of the shared random source get, jumpPhaseChange
    // among them.
    st.dropReach = static_cast<int16_t>(kDropReach * RandomSource::game().below(2));
    TrackSegment& g = st.segment(slot);
    if (!g.hasEnemy) return;
    const float dx = runnerX - g.x;
    // The enemy starts when the runner is within reach before it or up to 10 points past it. With
    // enemyX 800 and a reach of 600, dx from 200 to 810 counts; with a reach of 0, from 800 to
    // 810.
    if (g.enemyX - st.dropReach <= dx && dx <= g.enemyX + 10 && !g.dropStarted && g.enemy.kind == EK_DROPPER) {
        g.dropStarted = 1;
        CCMapNode* node = mapLayer->segments[size_t(slot)];
        if (node && node->enemy) node->enemy->run();
    }
}

void CGameLayer::stateChange() {
    TrackState& st = mapLayer->state();
    // st.runnerState is the new state and runner->actionState the old one. A state without a case
    // below leaves the runner as it is, and the next tick copies the runner's state over the
    // track's again.
    if (st.runnerState == runner->actionState) return;
    CCTotalManager* total = CCTotalManager::shared();
    StateNodeRecorder::trackStateChanged(total->myStateNodes, total->gameMode, st.runnerState, distance, tickCount);
    // The list can still be empty after the recorder's call, and back() on an empty vector is
    // undefined.
    if (!total->myStateNodes.empty() && total->gameMode == MODE_ONLINE)
        total->pendingStateNode = total->myStateNodes.back();
    CCSpineNode* body = runner->getSkeleton();
    switch (st.runnerState) {
        case AS_ON_PLATFORM:
            if (runner->dust) {
                runner->dust->setVisible(true);
                runner->dust->stopAllActions();
                runner->dust->setPosition(-30, 0);
                play(runner->dust, "run", true);
            }
            stopAndReset(body);
            play(body, "run", true);
            runner->actionState = AS_ON_PLATFORM;
            break;
        case AS_JUMP: runner->actionState = AS_JUMP; break;
        case AS_FALL:
            runner->actionState = AS_FALL;
            stopAndReset(body);
            play(body, "jump_step3", true);
            break;
        case AS_DEAD:
            if (runner->actionState != AS_DEAD) deathSteps();
            break;
        default: break;
    }
}

void CGameLayer::deathSteps() {
    TrackState& st = mapLayer->state();
    CCTotalManager* total = CCTotalManager::shared();
    playEffect(SND_DEATH);
    BuffTimers::clearTimed(st.buffTicks, st.buffOn);
    if (!getChildByTag(TAG_BUDDHA_LIGHT)) buildBuddhaLight();
    if (eng::Node* light = getChildByTag(TAG_BUDDHA_LIGHT)) light->setVisible(false);
    if (shieldEffect) shieldEffect->setVisible(false);
    if (gourdEffect) gourdEffect->setVisible(false);
    // Once the runner is dead the tick no longer works out st.speed, so this zero is not
    // overwritten there. stateChange runs after that calculation, so it also holds in the tick of
    // the death.
    st.speed = 0;
    layerStep = 0;
    farLayerStep = 0;
    // Set here because the fall branch below does not go through runner->dead(), which would set
    // it.
    runner->actionState = AS_DEAD;
    AchievementRules::onDeath(total->appSave, st.deathCause, st.killerKind, *this);
    if (st.deathCause == DC_FALL) {
        CCSpineNode* body = runner->getSkeleton();
        if (body) {
            stopAndReset(body);
            CCRunSpine* sinking = CCRunSpine::create("jump_step3", body);
            // Spawn runs both at once: the body moves down to y -150 in half a second while the
            // falling animation plays, in place of the "fail" animation of other deaths.
            body->runAction(
                eng::Spawn::create(eng::MoveTo::create(kFallSinkTime, eng::Vec2(runnerX, kFallSinkY)), sinking));
        }
        if (runner->dust) runner->dust->setVisible(false);
    } else {
        runner->dead();
    }
}

void CGameLayer::deathDelay() {
    CCTotalManager* total = CCTotalManager::shared();
    const DeathDelayStep step = DeathDelay::tick(deathTicks, total->gameMode, total->vsRevives);
    if (step == DeathDelayStep::Counting) return;
    TrackState& st = mapLayer->state();
    BuffTimers::clearAll(st.buffTicks, st.buffOn);
    // Unscheduled before gameOver, so the next tick cannot end the same run again.
    unschedule(eng::updateSelector(&CGameLayer::myUpdate));
    gameOver();
}

void CGameLayer::jumpPhaseChange() {
    TrackState& st = mapLayer->state();
    if (st.jumpPhase == runner->jumpPhase) return;
    CCSpineNode* body = runner->getSkeleton();
    if (body) body->setVisible(true);
    runner->jumpPhase = st.jumpPhase;
    const int role = runner->kind;
    const int level = CCTotalManager::shared()->appSave.level;
    const long r = RandomSource::game().below(3);
    const char* name = "jump_step2_a";
    // The variants are tied to a level for role 0 alone. Role 0 at level 3 may get "_b" on a draw
    // of 1, but on a draw of 2 it stays with "_a", because "_c" needs level 4.
    if (r == 1 && (role != 0 || level >= 2)) name = "jump_step2_b";
    if (r == 2 && (role != 0 || level >= 4)) name = "jump_step2_c";
    switch (st.jumpPhase) {
        case JP_RISE:
            if (runner->dust) runner->dust->stopAllActions();
            play(body, name, false);
            break;
        case JP_FALL:
            if (role == 1) {
                // Role 1 has a fall animation of its own, played on a draw of 2; on other draws
                // whatever the skeleton is playing goes on.
                if (r == 2) play(body, "jump_step3_forc", false);
            } else {
                play(body, "jump_step3", false);
            }
            break;
        case JP_LANDED:
            play(body, "jump_step4", false);
            if (runner->dust) {
                runner->dust->stopAllActions();
                play(runner->dust, "land", false);
            }
            runner->run();
            // The phase rests at takeoff and not at landed. The next tick hands takeoff to the
            // track, so a later landing shows up as a change again.
            runner->jumpPhase = JP_TAKEOFF;
            break;
        default: break;
    }
}
