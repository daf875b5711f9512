/*
 * Builds a pick-up either from a given content code or from one drawn out of the game's random
 * source by skeleton and distance. Both init paths make the skeleton first, because the skin is
 * set on it, then turn the code into a kind and skin and set the boxes. playCoin later picks its
 * animation from that kind, so it relies on init having run.
 */
#include "track/CGameTools.h"

#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Log.h"
#include "toolkit/CCSpineNode.h"
#include "track/logic/PickupDraw.h"
#include "track/logic/TrackTables.h"
#include "track/logic/TrackTypes.h"

namespace {
constexpr int kCoinSkeleton = 21;
constexpr const char* kSkinBone = "daojutubiao";
}  // namespace

CGameTools* CGameTools::create(float x, float y, int skeletonId, long distance, int lastContent) {
    return eng::makeAutoreleased<CGameTools>(x, y, skeletonId, distance, lastContent);
}

CGameTools* CGameTools::create(float x, float y, int skeletonId, int content) {
    return eng::makeAutoreleased<CGameTools>(x, y, skeletonId, content);
}

const char* CGameTools::contentSkin(int content, int32_t role) {
    switch (content) {
        case TC_FOOD:
            // Roles 0, 1 and 2 each have their own food skin; every other role value shows the
            // last one.
            return role == 0 ? "dj_taozi" : role == 1 ? "dj_rou" : role == 2 ? "dj_tangseng10" : "dj_baigujing10";
        case TC_DOUBLE_GOLD: return "dj_shuangbeijinbi";
        case TC_GOURD: return "dj_hulu";
        case TC_BUDDHA: return "dj_rulai";
        case TC_CLOUD: return "dj_xiangyun0";
        case TC_SHIELD: return "dj_jingangfu";
        case TC_DIAMOND: return "dj_zhunshi0";
        default: return nullptr;
    }
}

bool CGameTools::makeSkeleton(float x, float y, int skeletonId) {
    skeleton = CCSpineNode::create(skeletonId);
    if (!skeleton) {
        eng::log("pick-up: no skeleton %d", skeletonId);
        return false;
    }
    // The place goes to the skeleton, not to the object, so boxes built from the object's position
    // do not include it.
    skeleton->setPosition(x, y);
    addChild(skeleton, 1);
    return true;
}

void CGameTools::setContent(int content) {
    const ToolType t = track::toolTypeOf(content);
    // Content 2 and unknown codes have no type: the object keeps TT_NONE and no skin.
    kind = t;
    if (const char* skin = contentSkin(content, CCTotalManager::shared()->appSave.currentRole))
        skeleton->MySetSking(kSkinBone, skin);
}

void CGameTools::setSizes() {
    centerToSides = kHalfWidth;
    centerToBottom = kHalfHeight;
    hitbox =
        createBoundingBoxWithOrigin(BoxPoint{-kHalfWidth, -kHalfHeight}, BoxPoint{2 * kHalfWidth, 2 * kHalfHeight});
    // Starts at the hit box's right edge: with the object at the origin it covers x 45 to 65 and y
    // -10 to 10.
    attackBox = createBoundingBoxWithOrigin(BoxPoint{kHalfWidth, -10}, BoxPoint{20, 20});
}

bool CGameTools::init(float x, float y, int skeletonId, int content) {
    if (!eng::Node::init() || !makeSkeleton(x, y, skeletonId)) return false;
    setContent(content);
    setSizes();
    return true;
}

bool CGameTools::init(float x, float y, int skeletonId, long distance, int lastContent) {
    if (!eng::Node::init() || !makeSkeleton(x, y, skeletonId)) return false;
    RandomSource& rng = RandomSource::game();
    const int d = static_cast<int>(distance);
    // Only the item draw takes lastContent. contentCode is set on this path alone; a pick-up made
    // from a given code keeps -1.
    contentCode =
        skeletonId == kCoinSkeleton ? track::drawCoinContent(rng, d) : track::drawItemContent(rng, d, lastContent);
    setContent(contentCode);
    setSizes();
    return true;
}

void CGameTools::idle() {
    if (actionState != AS_IDLE) return;
    idleAction = playForever("daoju");
}

void CGameTools::playCoin(bool doubleGold, bool forever) {
    // Ends a loop started earlier, which would otherwise go on driving the skeleton beside the new
    // animation.
    stopSkeleton();
    const char* name = track::coinAnimation(kind, doubleGold);
    if (forever) playForever(name);
    else
        playOnce(name);
}
