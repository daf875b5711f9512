// The run's timed buffs on screen: the knock-back, the five buffs' icons (in the HUD) and effect
// nodes, the cloud sprint's sparks, bridges and speed, the Buddha light, double gold and the gourd's
// pulled coins.
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "run/logic/BuffEffects.h"
#include "run/logic/CloudSparks.h"
#include "run/logic/KnockBack.h"
#include "run/logic/PitBridge.h"
#include "run/logic/SpeedBands.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "track/CCMapNode.h"
#include "track/CGameEnemy.h"
#include "track/CGameTools.h"
#include "track/CMyMapLayer.h"
#include "track/logic/TrackTables.h"

namespace {
constexpr int kSparkSkeleton = 19;
constexpr int kSparkZ = 12;
constexpr int kBridgeZ = 16;
constexpr int kBridgeTag = 100;
// Five blinks in 0.4 s, so 0.08 s for each.
constexpr float kKnockBlinkTime = 0.4f;
constexpr unsigned kKnockBlinks = 5;

eng::Size winSize() { return eng::Director::shared().getWinSize(); }

// Old actions are stopped first, so restarting a buff does not leave two loops driving one
// skeleton. A null node is ignored; if the animation cannot be made, the node just stands still.
void loop(CCSpineNode* node, const char* name) {
    if (!node) return;
    node->stopAllActions();
    if (CCRunSpine* a = CCRunSpine::create(name, node)) node->runAction(eng::RepeatForever::create(a));
}
}  // namespace

// One tick of all buffs. Finished sparks are collected first so that cloudTick can reuse them in
// the same tick, and pulledCoins runs last, after gourdTick has had its chance to attract coins.
void CGameLayer::gameBuff() {
    CCTotalManager* total = CCTotalManager::shared();
    TrackState& st = mapLayer->state();
    dropFinishedSparks();
    knockBack();
    for (int b : BuffTimers::kOrder) {
        const size_t i = size_t(b);
        const BuffTick t = BuffTimers::step(b, total->appSave.itemLevel[i], st.buffTicks[i], st.buffOn[i], iconSlots);
        // A negative slot means no change. Removal goes before adding, so an icon that moves
        // within one tick is not drawn twice.
        if (t.iconRemovedFrom >= 0) hud->buffIconRemove(b);
        if (t.iconAddedAt >= 0) hud->buffIconAdd(b, t.iconAddedAt);
        switch (b) {
            case BUFF_SHIELD: shieldTick(t); break;
            case BUFF_CLOUD: cloudTick(t); break;
            case BUFF_BUDDHA: buddhaTick(t); break;
            case BUFF_DOUBLE_GOLD: doubleGoldTick(t); break;
            default: gourdTick(t); break;
        }
        // Comes after the icon was added above, so there is an icon to blink even on the tick that
        // adds it.
        if (t.blink) hud->buffIconBlink(b);
        if (t.sound) playEffect(t.sound);
    }
    pulledCoins();
}

void CGameLayer::knockBack() {
    // The step runs before the skeleton is checked, so the track's knock-back state advances even
    // when there is no figure to show it on.
    const KnockStep k = KnockBack::step(mapLayer->state(), runnerX);
    CCSpineNode* body = runner->getSkeleton();
    if (!body) return;
    if (k.blink) body->runAction(eng::Blink::create(kKnockBlinkTime, kKnockBlinks));
    // Only x follows the push; the figure's height is left alone.
    if (k.moved) body->setPositionX(runnerX);
}

void CGameLayer::shieldTick(const BuffTick& t) {
    if (!shieldEffect) return;
    switch (t.phase) {
        case BuffPhase::Off:
        // Off is handled like Expired, so the effect is hidden again on every idle tick and cannot
        // stay behind if the expiry tick was missed, as after a revive.
        case BuffPhase::Expired: shieldEffect->setVisible(false); return;
        case BuffPhase::Started:
            shieldEffect->setVisible(true);
            loop(shieldEffect, "animation");
            break;
        case BuffPhase::Running: break;
    }
    // The shield follows the runner only up to half the screen height. On a 480 high screen it
    // tracks up to y = 240 and stays at its last place while the runner is above that.
    if (runnerScreenY <= winSize().height * 0.5f) shieldEffect->setPosition(runnerX, runnerScreenY);
}

void CGameLayer::cloudTick(const BuffTick& t) {
    TrackState& st = mapLayer->state();
    if (t.phase == BuffPhase::Expired) {
        // The track takes over runSpeed, which the sprint's own ticks have been adjusting through
        // cloudStep.
        st.speed = runSpeed;
        return;
    }
    if (t.phase == BuffPhase::Off) return;
    for (const CloudSpark& s : CloudSparks::place(st, runnerX, runnerScreenY, RandomSource::game())) {
        CCMapNode* node = mapLayer->segments[size_t(s.slot)];
        // The node is checked before a spark is taken, because a spare one taken without being
        // placed would drop out of both lists and never be released.
        CCSpineNode* spark = node ? newSpark() : nullptr;
        if (!spark) continue;
        spark->setPosition(s.x, s.y);
        spark->setRotation(s.rotation);
        spark->RunNewAct("effect_speedup");  // played once; the spark needs no action of its own
        // Hung on the segment rather than on this layer, so the spark travels with the ground and
        // goes away if the segment is recycled.
        node->addChild(spark, kSparkZ);
        // Appending keeps the list in starting order, which dropFinishedSparks relies on.
        playingSparks_.push_back(spark);
    }
    for (const BridgePlaced& b : PitBridge::scan(st, st.theme, winSize().width)) {
        CCMapNode* node = mapLayer->segments[size_t(b.slot)];
        eng::Sprite* p = node ? PanelParts::picture(b.choice.picture) : nullptr;
        if (!p) continue;
        p->setAnchorPoint(eng::Vec2(0.5f, 0));
        // With the anchor at the middle of the bottom edge, mirroring flips the picture in place
        // and x needs no correction.
        if (b.choice.mirrored) p->setScaleX(-1.0f);
        p->setPosition(PitBridge::kSpriteX, b.choice.y);
        node->addChild(p, kBridgeZ, kBridgeTag);
    }
    const int32_t level = CCTotalManager::shared()->appSave.itemLevel[BUFF_CLOUD];
    // Each step starts from the previous tick's runSpeed, so the speed builds on itself through
    // the sprint, given the ticks, the level's full length and the distance run.
    runSpeed = SpeedBands::cloudStep(runSpeed, t.ticks, BuffTimers::lengthTicks(level), distance);
}

void CGameLayer::dropFinishedSparks() {
    // All sparks play the same fade for the same time, so they finish in the order they started.
    while (!playingSparks_.empty()) {
        CCSpineNode* spark = playingSparks_.front();
        // The front spark is the oldest, so if it still plays, all behind it do too and the search
        // can stop. A spark without a parent counts as finished.
        if (spark->getParent() && !spark->animationPlayedThrough()) break;
        playingSparks_.pop_front();
        if (spark->getParent()) {
            // Removing it drops the segment's reference; the one taken in newSpark keeps the spark
            // alive in the spare list.
            spark->removeFromParentAndCleanup(true);
            spareSparks_.push_back(spark);
        } else {
            spark->release();  // went with its recycled segment while it played
        }
    }
}

// A spark ready to be placed and played (retained): a spare one, or a new one. Playing the
// animation puts a spare spark back into its rest pose, as new.
CCSpineNode* CGameLayer::newSpark() {
    if (!spareSparks_.empty()) {
        CCSpineNode* spark = spareSparks_.back();
        spareSparks_.pop_back();
        return spark;
    }
    CCSpineNode* spark = CCSpineNode::create(kSparkSkeleton);
    // This reference belongs to the layer and is held while the spark moves between the playing
    // and spare lists. It ends in dropFinishedSparks, when the segment took the spark away, or in
    // the destructor.
    if (spark) spark->retain();
    return spark;
}

void CGameLayer::buddhaTick(const BuffTick& t) {
    // The light is looked up by tag and built anew if it is no longer a child of this layer.
    if (!getChildByTag(TAG_BUDDHA_LIGHT)) buildBuddhaLight();
    if (!buddhaLight) return;
    if (t.phase == BuffPhase::Off || t.phase == BuffPhase::Expired) {
        buddhaLight->setVisible(false);
        return;
    }
    const eng::Size w = winSize();
    const eng::Size s = buddhaLight->getContentSize();
    // Centred, then shifted with the track. The 25 cancels the resting offset of -25: with height
    // 480 and a light 200 high, y is 140 + 25 - 25 = 140, and any other offset moves it from
    // there.
    buddhaLight->setPositionY((w.height - s.height) * 0.5f + 25 + trackOffsetY);
    buddhaLight->setVisible(true);
    const int32_t level = CCTotalManager::shared()->appSave.itemLevel[BUFF_BUDDHA];
    // Without a value for this tick the light keeps the scale it had.
    if (std::optional<float> scale = BuffTimers::buddhaScale(t.ticks, level)) buddhaLight->setScale(*scale);
    for (int slot : BuffEffects::buddhaSubdue(mapLayer->state(), runnerX)) {
        CCMapNode* node = mapLayer->segments[size_t(slot)];
        CCSpineNode* body = node && node->enemy ? node->enemy->getSkeleton() : nullptr;
        if (!body) continue;
        // The enemy's current animation is halted and its pose reset before "shoufu" starts, so
        // the two do not mix. It is run without a repeat, unlike the looping effects.
        body->stopAllActions();
        body->MyStop();
        body->defaultState(true);
        if (CCRunSpine* a = CCRunSpine::create("shoufu", body)) body->runAction(a);
    }
}

void CGameLayer::reanimateCoins(bool doubled) {
    TrackState& st = mapLayer->state();
    for (int s = 0; s < TRACK_SLOTS; ++s) {
        CCMapNode* node = mapLayer->segments[size_t(s)];
        if (!node) continue;
        const TrackSegment& seg = st.segment(s);
        for (size_t i = 0; i < size_t(COIN_SLOTS); ++i) {
            // Both must hold: the track still counts the coin as present, and the segment has a
            // node for it.
            if (seg.coinPresent[i] && node->coins[i]) node->coins[i]->playCoin(doubled, false);
        }
    }
}

void CGameLayer::doubleGoldTick(const BuffTick& t) {
    // Coins are switched over only on the ticks where the buff starts or ends; the running ticks
    // leave them alone.
    if (t.phase == BuffPhase::Started) reanimateCoins(true);
    else if (t.phase == BuffPhase::Expired)
        reanimateCoins(false);
}

void CGameLayer::gourdTick(const BuffTick& t) {
    if (!gourdEffect) return;
    switch (t.phase) {
        case BuffPhase::Off:
        case BuffPhase::Expired: gourdEffect->setVisible(false); return;
        case BuffPhase::Started:
            gourdEffect->setVisible(true);
            loop(gourdEffect, "animation");
            break;
        case BuffPhase::Running: break;
    }
    // Sits 10 right of and 30 above the runner, so at (250, 125) it is drawn at (260, 155). Like
    // the shield, it stops following above half the screen height.
    if (runnerScreenY <= winSize().height * 0.5f) gourdEffect->setPosition(runnerX + 10, runnerScreenY + 30);
    // Reached only on the starting and running ticks, since the other phases have returned above.
    BuffEffects::gourdAttract(mapLayer->state(), runnerX);
}

void CGameLayer::pulledCoins() {
    TrackState& st = mapLayer->state();
    // Called in every phase of the gourd, so coins already on their way are still followed after
    // the buff has ended.
    const PulledCoins pulled = BuffEffects::pull(st, runnerX);
    for (const CoinRef& c : pulled.moved) {
        CCMapNode* node = mapLayer->segments[size_t(c.slot)];
        CGameTools* coin = node ? node->coins[size_t(c.index)] : nullptr;
        const TrackSegment& seg = st.segment(c.slot);
        // The track state owns the coin's place; the picture copies it and is raised by kCoinLift.
        if (coin && coin->getSkeleton())
            coin->getSkeleton()->setPosition(seg.coinX[size_t(c.index)],
                                             seg.coinY[size_t(c.index)] + CCMapNode::kCoinLift);
    }
    for (const CoinRef& c : pulled.collected) {
        CCMapNode* node = mapLayer->segments[size_t(c.slot)];
        CGameTools* coin = node ? node->coins[size_t(c.index)] : nullptr;
        // Hidden rather than removed, because the segment's coins array still points to it. The
        // sound plays for each collected coin, with or without a picture.
        if (coin && coin->getSkeleton()) coin->getSkeleton()->setVisible(false);
        playEffect(BuffEffects::SND_COIN);
    }
}
