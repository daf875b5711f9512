/*
 * Builds a runner's skeleton and moves it from one action state to another. init settles the role,
 * then dresses and measures the skeleton. After that the actions, apart from dead, check
 * actionState before they stop the current animation and start their own. run is where attack,
 * slip and idle return through a callback; jump1, dead and hurtWithDamage have none, so another
 * call must lead the runner out of those states. jump1 and run share jumpCount, which one raises
 * and the other clears.
 */
#include "run/CGamePlayer.h"

#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "engine/CallFuncN.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "run/logic/RunnerOutfit.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DressOutfit.h"
#include "toolkit/EffectSound.h"
#include "track/logic/TrackTypes.h"

namespace {
constexpr int kDustSkeleton = 51;
constexpr float kDustX = -30.0f;
}  // namespace

CGamePlayer* CGamePlayer::create(float x, float y, int32_t role, bool other) {
    return eng::makeAutoreleased<CGamePlayer>(x, y, role, other);
}

bool CGamePlayer::init(float x, float y, int32_t role, bool other) {
    if (!eng::Node::init()) return false;
    // Checked before the role is used to make the skeleton, look up sizes or fill kind, so all of
    // them see the same valid role.
    role = RunnerOutfit::validRole(role);
    skeleton = CCSpineNode::create(role);
    if (!skeleton) {
        eng::log("runner: no skeleton %d", role);
        return false;
    }
    skeleton->setPosition(x, y);
    addChild(skeleton, 1);
    dust = CCSpineNode::create(kDustSkeleton);
    // As a child of the skeleton the dust follows its moves. It may be missing: init still
    // succeeds, and the methods here test it for null.
    if (dust) skeleton->addChild(dust);
    kind = static_cast<int16_t>(role);
    changeSkin(role, other);
    const HalfSizes half = RunnerOutfit::halfSizes(role);
    centerToSides = half.centerToSides;
    centerToBottom = half.centerToBottom;
    // The box starts at the left edge and reaches as far above the origin as below it. Half sizes
    // of 30 and 50 give a corner at (0, -50) and a size of 60 x 100; the attack box then starts at
    // (30, -60).
    hitbox = createBoundingBoxWithOrigin(BoxPoint{0, -centerToBottom}, BoxPoint{2 * centerToSides, 2 * centerToBottom});
    attackBox = createBoundingBoxWithOrigin(BoxPoint{centerToSides, -centerToBottom - 10}, BoxPoint{40, 20});
    return true;
}

void CGamePlayer::changeSkin(int32_t role, bool other) {
    role = RunnerOutfit::validRole(role);
    CCTotalManager* total = CCTotalManager::shared();
    const stuRoleClothes_tag& clothes = total->appSave.roleClothes[role];
    const stuOnlineRunHead_tag& head = total->duelRun.oppRunHead;
    // An opponent wears what the duel recorded, while the player's own runner is dressed from the
    // saved clothes of this role.
    headGearId = other ? RunnerOutfit::recordedId(head.headGearId) : RunnerOutfit::headGearOf(clothes, headGearId);
    weaponId = other ? RunnerOutfit::recordedId(head.weaponId) : RunnerOutfit::weaponOf(role, clothes, weaponId);
    DressOutfit(skeleton, static_cast<int16_t>(role), headGearId, weaponId);
}

void CGamePlayer::showDust(const char* name, bool forever) {
    if (!dust) return;
    dust->setVisible(true);
    dust->stopAllActions();
    CCRunSpine* play = CCRunSpine::create(name, dust);
    if (!play) return;
    if (forever) dust->runAction(eng::RepeatForever::create(play));
    else
        dust->runAction(play);
}

void CGamePlayer::run(eng::Node*) {
    // A runner already running is left alone, so repeated calls do not restart the loop or the
    // dust.
    if (actionState == AS_RUN) return;
    skeleton->setVisible(true);
    previousState = actionState;
    if (dust) dust->setPosition(kDustX, 0);
    showDust("run", true);
    // Makes both jumps available again; nothing else here lowers the count.
    jumpCount = 0;
    actionState = AS_RUN;
    stopSkeleton();
    runAction = playForever("run");
}

int CGamePlayer::attackSound(int16_t weapon) {
    // Weapons that share a sound share a case. The 0 for an unlisted weapon means silence, as
    // attack plays just values above 0.
    switch (weapon) {
        case 5401: return 24;
        case 5402:
        case 5411:
        case 5416: return 25;
        case 5403: return 26;
        case 5406:
        case 5409: return 27;
        case 5405: return 28;
        case 5408: return 29;
        case 5414:
        case 5415: return 30;
        case 5407: return 31;
        default: return 0;
    }
}

int CGamePlayer::attackChoice(int32_t role, int16_t weapon) {
    if (role == 2) {
        if (weapon == 5405) return 2;
        return 1;  // 5415, 5407, and any other weapon: the plain attack ends and returns to running
    }
    if (role == 3) {
        if (weapon == 5414) return 2;
        if (weapon == 5403) return 3;
        return 1;
    }
    return 1;
}

void CGamePlayer::attack(int32_t role, int16_t weapon) {
    if (actionState != AS_RUN) return;
    if (const int sound = attackSound(weapon); sound > 0) playEffect(sound);
    previousState = AS_RUN;
    actionState = AS_ATTACK;
    // Makes a fresh callback when called, so just the chosen animation gets one. It brings the
    // runner back to running when the animation ends.
    auto back = [this]() { return eng::CallFuncN::create(this, &CGamePlayer::run); };
    stopSkeleton();
    switch (attackChoice(role, weapon)) {
        case 2: attack2Action = playOnce("attack2", back()); break;
        case 3: attack3Action = playOnce("attack3", back()); break;
        default: attackAction = playOnce("attack", back()); break;
    }
}

void CGamePlayer::slip() {
    if (actionState != AS_RUN) return;
    actionState = AS_SLIP;
    stopSkeleton();
    runAction = playOnce("slip", eng::CallFuncN::create(this, &CGamePlayer::run));
    playEffect(SND_SLIP);
}

int CGamePlayer::jumpSound(int32_t role) {
    static const int kSounds[4] = {15, 17, 19, 20};
    // validRole keeps the index inside the four entries.
    return kSounds[RunnerOutfit::validRole(role)];
}

void CGamePlayer::jump1(int32_t role) {
    switch (actionState) {
        case AS_RUN:
        case AS_ATTACK:
        case AS_SLIP:
        case AS_JUMP:
        case AS_ON_PLATFORM:
        case AS_FALL: break;
        // Idle, hurt and dead runners cannot jump.
        default: return;
    }
    previousState = actionState;
    if (dust) dust->setVisible(false);
    if (jumpCount >= 2) return;
    playEffect(jumpSound(role));
    CCTotalManager* total = CCTotalManager::shared();
    // A double jump raises each counter once: the first press counts as a jump, the second as a
    // double jump.
    if (jumpCount == 0) total->runJumps += 1;
    else if (jumpCount == 1)
        total->runDoubleJumps += 1;
    jumpCount += 1;
    actionState = AS_JUMP;
    // Starts the phases afresh for the second jump too; the next tick hands this value to the
    // track.
    jumpPhase = JP_TAKEOFF;
    stopSkeleton();
    jumpAction = playOnce("jump_step1");
}

void CGamePlayer::dead() {
    if (dust) dust->setVisible(false);
    actionState = AS_DEAD;
    stopSkeleton();
    deadAction = playOnce("fail");
}

void CGamePlayer::idle() {
    if (actionState != AS_IDLE) return;
    stopSkeleton();
    idleAction = playOnce("shandby", eng::CallFuncN::create(this, &CGamePlayer::run));
}

void CGamePlayer::hurtWithDamage(int) {
    // A dead runner must not go back to hurt. Unlike in dead, "fail" is looped here.
    if (actionState == AS_DEAD) return;
    stopSkeleton();
    playForever("fail");
    actionState = AS_HURT;
}
