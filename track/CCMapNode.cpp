/*
 * Builds the nodes that show one track segment. Tiles are drawn once, during init, from a map
 * record and tile definitions that are either loaded by resource id or passed in. Everything else
 * comes from syncObjects, which may be called again whenever the segment has changed: a filled
 * pointer or slot means the object is already shown, and a counter marks how far the decorations
 * have got. An object that could not be created leaves its pointer null and is tried again on the
 * next call, whereas a decoration without a picture is passed over for good.
 */
#include "track/CCMapNode.h"

#include <vector>

#include "core/CCImageManager.h"
#include "core/CCResManager.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "track/CGameEnemy.h"
#include "track/CGameTools.h"
#include "track/logic/MapRecord.h"
#include "track/logic/TileDefs.h"
#include "track/logic/TrackSegment.h"

namespace {
constexpr int kItemBoxSkeleton = 24;
constexpr int kCoinSkeleton = 21;
constexpr long kTileDefsFile = 4;

// A null node, or a name for which no action can be made, simply leaves the node without a loop.
void loop(CCSpineNode* node, const char* name) {
    if (!node) return;
    if (CCRunSpine* a = CCRunSpine::create(name, node)) node->runAction(eng::RepeatForever::create(a));
}
}  // namespace

CCMapNode* CCMapNode::create(long resId) { return eng::makeAutoreleased<CCMapNode>(resId); }

CCMapNode* CCMapNode::create(long resId, std::shared_ptr<const MapRecord> record, const TileDefs* defs) {
    return eng::makeAutoreleased<CCMapNode>(resId, std::move(record), defs);
}

// The two files are not equally important. Without tile definitions the node is still made, only
// with no tiles; without a valid record init fails.
bool CCMapNode::init(long resId) {
    std::vector<uint8_t> bytes;
    std::string why;
    auto defs = std::make_unique<TileDefs>();
    if (!CCResManager::shared()->LoadFileData(kTileDefsFile, bytes) || !defs->parse(bytes.data(), bytes.size(), &why)) {
        eng::log("map %ld: no tile definitions %s", resId, why.c_str());
        defs.reset();
    }
    auto record = std::make_shared<MapRecord>();
    bytes.clear();
    if (!CCResManager::shared()->LoadFileData(static_cast<unsigned long>(resId), bytes) ||
        !record->parse(bytes.data(), bytes.size(), &why)) {
        eng::log("map %ld: record not loaded %s", resId, why.c_str());
        return false;
    }
    // Stored in the member first, so the definitions have an owner while the other init uses the
    // bare pointer. That pointer is null when they failed to load.
    ownDefs_ = std::move(defs);
    return init(resId, std::move(record), ownDefs_.get());
}

// The record is kept and shared, but defs is used only during this call, so the caller may free it
// afterwards.
bool CCMapNode::init(long resId, std::shared_ptr<const MapRecord> record, const TileDefs* defs) {
    if (!CCMySpriteBatchNode::init()) return false;
    mapResId = resId;
    record_ = std::move(record);
    if (record_ && defs) DrawBG(*defs);
    return true;
}

// Needs record_ to be set. Tiles whose sprite cannot be made are left out of the count as well.
void CCMapNode::DrawBG(const TileDefs& defs) {
    for (const MapTileSprite& t : record_->tileSprites(defs)) {
        eng::Sprite* s = AddMyPng(static_cast<int32_t>(t.imageId), eng::Rect(t.srcX, t.srcY, t.size, t.size));
        if (!s) continue;
        s->setScaleX(t.scaleX);
        s->setScaleY(t.scaleY);
        s->setPosition(t.x, t.y);
        ++tileSprites_;
    }
}

// Relies on decorations only being appended. With three shown the counter is 3, so after two more
// are added the next call starts at index 3 and makes just those two.
void CCMapNode::addDecorations(const TrackSegment& seg) {
    CCImageManager* images = CCImageManager::shared();
    for (; decorationsShown_ < seg.decorations.size(); ++decorationsShown_) {
        const TrackDecoration& d = seg.decorations[decorationsShown_];
        eng::Sprite* s = images->GetCCSpriteById(d.imageId);
        if (!s) continue;
        // With the anchor in the lower left corner, x is the left edge. A picture 200 wide centred
        // on a segment 640 wide gets x = 220.
        s->setAnchorPoint(eng::Vec2(0, 0));
        const float x = d.centred ? (seg.width - s->getContentSize().width) / 2 : d.x;
        s->setPosition(x, d.y);
        if (d.setScaleX || d.scaleX != 1.0f) s->setScaleX(d.scaleX);
        if (d.scaleY != 1.0f) s->setScaleY(d.scaleY);
        // The setting belongs to the texture, so other sprites using the same texture are affected
        // too.
        if (d.aliased && s->getTexture()) s->getTexture()->setAliasTexParameters();
        addChild(s, d.z);
    }
}

void CCMapNode::addEnemy(const TrackSegment& seg) {
    if (!seg.enemy.exists || enemy) return;
    enemy = CGameEnemy::create(seg.enemy.createX, seg.enemy.createY, seg.enemy.code);
    if (!enemy) return;
    addChild(enemy, kObjectZ);
    if (seg.enemy.idleLoop) {
        // Must come before idle(), which does nothing in any other state.
        enemy->actionState = AS_IDLE;
        enemy->idle();
    }
}

void CCMapNode::replaceEnemy(const TrackSegment& seg) {
    if (enemy) enemy->removeFromParentAndCleanup(true);
    // addEnemy refuses while the pointer is set, so it has to be cleared first. If the segment no
    // longer has an enemy, the node ends up with none.
    enemy = nullptr;
    addEnemy(seg);
}

void CCMapNode::syncObjects(const TrackSegment& seg, bool doubleGold) {
    addDecorations(seg);
    addEnemy(seg);
    if (seg.itemExists && !item) {
        // The casts cut the position to whole units: a y of 100.6 plus the lift of 40 becomes 140.
        item = CGameTools::create(float(int(seg.itemX)), float(int(seg.itemY + kItemLift)), kItemBoxSkeleton,
                                  seg.itemContent);
        if (item) {
            addChild(item, kObjectZ);
            loop(item->getSkeleton(), "daoju");
            // A box whose item is gone is still created, but hidden; the filled pointer keeps
            // later calls from making it again.
            if (!seg.hasItem && item->getSkeleton()) item->getSkeleton()->setVisible(false);
        }
    }
    for (size_t i = 0; i < coins.size(); ++i) {
        if (!seg.coins[i] || coins[i]) continue;
        CGameTools* c = CGameTools::create(float(int(seg.coinX[i])), float(int(seg.coinY[i] + kCoinLift)),
                                           kCoinSkeleton, seg.coinContent[i]);
        if (!c) continue;
        coins[i] = c;
        addChild(c, kObjectZ);
        // Only coins created in this call take doubleGold into account; those already shown keep
        // their loop.
        c->playCoin(doubleGold, true);
        if (!seg.coinPresent[i] && c->getSkeleton()) c->getSkeleton()->setVisible(false);
    }
    if (seg.special.kind != SPECIAL_NONE && !specialPickup) {
        specialPickup = CCSpineNode::create(kItemBoxSkeleton);
        if (specialPickup) {
            // Every kind other than the diamond gets the second skin. Visibility is likewise read
            // only once, at creation.
            specialPickup->MySetSking("daojutubiao",
                                      seg.special.kind == SPECIAL_DIAMOND ? "dj_zhunshi0" : "dj_xiangyun0");
            specialPickup->setPosition(TrackSegment::kSpecialX, float(seg.special.y));
            specialPickup->setVisible(seg.special.visible);
            addChild(specialPickup, kSpecialZ);
            loop(specialPickup, "daoju");
        }
    }
}
