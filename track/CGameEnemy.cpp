/*
 * Creates an enemy from its numeric code and plays its idle, drop and death animations. init turns
 * the code into a kind, and that kind decides the later choices: pictures or skeleton, animation
 * names and sounds. A barrier consists of plain pictures and has no skeleton, so the animation
 * methods check for one before they touch it. actionState is shared with the caller, who must set
 * it to idle before calling idle(), while run() and dead() set it themselves.
 */
#include "track/CGameEnemy.h"

#include "core/CCImageManager.h"
#include "core/CCSoundManager.h"
#include "engine/CallFuncN.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "track/logic/EnemyTable.h"
#include "track/logic/TrackTables.h"
#include "track/logic/TrackTypes.h"

namespace {
constexpr int kHitEffectSkeleton = 54;
constexpr int kDustSkeleton = 51;
constexpr float kDropAbove = 200.0f;
constexpr float kDropLandOffset = 60.0f;
constexpr float kDropTime = 0.3f;
constexpr float kFlyTime = 1.0f;

// Null means the kind has no idle animation, as with the barrier and the dropper. The range test
// needs the eight ground kinds to stay consecutive in the enum.
const char* idleName(int kind) {
    if (kind >= EK_GROUND_1 && kind <= EK_GROUND_8) return "standby";
    if (kind == EK_HAZARD || kind == EK_KNOCKER) return "animation";
    if (kind == EK_ROCK) return "stand_by";
    return nullptr;
}
}  // namespace

CGameEnemy* CGameEnemy::create(float x, float y, int32_t code) { return eng::makeAutoreleased<CGameEnemy>(x, y, code); }

int CGameEnemy::barrierHeight(int32_t code) { return code == 155 ? 70 : code == 156 ? 80 : 90; }

bool CGameEnemy::init(float x, float y, int32_t code) {
    if (!eng::Node::init()) return false;
    const EnemyKindType k = track::enemyKindOf(code);
    if (k == EK_NONE) {
        eng::log("enemy: unknown code %d", code);
        return false;
    }
    kind = k;
    skeleton = nullptr;
    // The place is kept in whole units, and run() later uses it as the landing point.
    placeX = static_cast<int32_t>(x);
    placeY = static_cast<int32_t>(y);
    hitEffect = CCSpineNode::create(kHitEffectSkeleton);
    if (hitEffect) {
        hitEffect->setPosition(10, 40);
        hitEffect->setVisible(false);
    }
    dust = nullptr;
    if (k == EK_BARRIER) {
        CCImageManager* images = CCImageManager::shared();
        const float h = static_cast<float>(barrierHeight(code));
        const std::array<int, 3> pictures = EnemyTable::barrierImages(code);
        // Draw order of the three pictures, matched by index: the second lies in front, the third
        // just behind it. A missing picture does not shift the others.
        const int zs[3] = {1, 11, 10};
        for (size_t i = 0; i < pictures.size(); ++i) {
            eng::Sprite* s = images->GetCCSpriteById(pictures[i]);
            if (!s) continue;
            // Barriers are raised by their height: code 155 at y = 100 puts all its pictures at y
            // = 170.
            s->setPosition(x, y + h);
            addChild(s, zs[i]);
        }
    } else {
        skeleton = CCSpineNode::create(code);
        if (!skeleton) {
            eng::log("enemy: no skeleton %d", code);
            return false;
        }
        const bool mirrored = (k >= EK_GROUND_1 && k <= EK_GROUND_8) || k == EK_KNOCKER;
        if (mirrored) skeleton->setScaleX(-1.0f);
        // A dropper waits 200 above the top of the window until run() brings it down; in a window
        // 640 high that is y = 840.
        const float sy = k == EK_DROPPER ? eng::Director::shared().getWinSize().height + kDropAbove : y;
        skeleton->setPosition(x, sy);
        addChild(skeleton, 1);
        const bool withHit = (k >= EK_GROUND_1 && k <= EK_GROUND_8) || k == EK_ROCK;
        if (k == EK_ROCK) skeleton->MySetSking("jg_jingshi", "");
        if (withHit && hitEffect) skeleton->addChild(hitEffect);
    }
    // Half sizes are stored and doubled again for the box. A half width of 30 and a hit height of
    // 80 give a box 60 wide and 80 high, reaching from 40 below to 40 above.
    centerToSides = track::enemyHalfWidth(k);
    centerToBottom = track::enemyHitHeight(k) / 2.0f;
    hitbox = createBoundingBoxWithOrigin(BoxPoint{0, -centerToBottom}, BoxPoint{2 * centerToSides, 2 * centerToBottom});
    return true;
}

void CGameEnemy::idle() {
    if (actionState != AS_IDLE || !skeleton) return;
    // Looked up before anything is stopped, so a kind without an idle animation keeps the action
    // it is running.
    const char* name = idleName(kind);
    if (!name) return;
    stopSkeleton();
    idleAction = playForever(name);
}

void CGameEnemy::run() {
    actionState = AS_RUN;
    if (!skeleton) return;
    stopSkeleton();
    // The target is absolute, so the fall takes 0.3 seconds from whatever height it starts. A
    // placeY of 100 ends at y = 160.
    auto* fall = eng::MoveTo::create(kDropTime, eng::Vec2(float(placeX), float(placeY) + kDropLandOffset));
    runAction = skeleton->runAction(eng::Sequence::create(fall, eng::CallFuncN::create(this, &CGameEnemy::luoShi)));
}

// Called by the sequence in run() once the fall has ended. The sound comes first and so does not
// depend on the dust being created.
void CGameEnemy::luoShi(eng::Node*) {
    playEffect(SND_DROP_LAND);
    if (!skeleton) return;
    dust = CCSpineNode::create(kDustSkeleton);
    if (!dust) return;
    // Relative to the skeleton, which has landed 60 above its place, so the dust appears 10 above
    // that place.
    dust->setPosition(10, -50);
    skeleton->addChild(dust);
    if (CCRunSpine* land = CCRunSpine::create("land", dust)) dust->runAction(land);
}

// Maps the number of an enemy kind to its sound. 0 means silence, which dead() tests for.
int CGameEnemy::knockOutSound(int k) {
    switch (k) {
        case 1: return 16;
        case 2: return 18;
        case 3:
        case 6: return 21;
        case 4:
        case 5:
        case 8: return 23;
        case 7: return 22;
        case 11: return 46;
        default: return 0;
    }
}

void CGameEnemy::dead() {
    if (hitEffect && hitEffect->getParent()) {
        hitEffect->setVisible(true);
        hitEffect->stopAllActions();
        if (CCRunSpine* hit = CCRunSpine::create("effect_hit", hitEffect)) hitEffect->runAction(hit);
    }
    if (skeleton) {
        // Ends the idle or fall action first, so that it does not run alongside the death
        // animation. Kinds matching neither branch below just stop.
        stopSkeleton();
        if (kind == EK_ROCK) {
            deadAction = playOnce("breaking");
        } else if (kind >= EK_GROUND_1 && kind <= EK_GROUND_8) {
            CCRunSpine* fly = CCRunSpine::create("fly", skeleton);
            // Both run at once: the skeleton plays its flight while moving 800 right and 800 up
            // within one second.
            deadAction =
                skeleton->runAction(eng::Spawn::create(fly, eng::MoveBy::create(kFlyTime, eng::Vec2(800, 800))));
        }
    }
    const int sound = knockOutSound(kind);
    if (sound) playEffect(sound);
    // Set for every kind, even one with nothing to animate. From here on idle() does nothing until
    // the state is changed back.
    actionState = AS_DEAD;
}
