/*
 * Turns what the track core reports into segment nodes on screen. init builds the core on top of
 * the map library and applies its first events at once. After that each mapUpdate packs the runner
 * and duel state into an input, lets the core advance, applies the resulting events in their order
 * and moves each segment node to the x held in the track state. Nodes are found by slot, and
 * events that need a node are skipped when the slot has none.
 */
#include "track/CMyMapLayer.h"

#include <vector>

#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "track/CCMapNode.h"
#include "track/CGameEnemy.h"
#include "track/CGameTools.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/TrackCore.h"
#include "track/logic/TrackTables.h"

namespace {
constexpr int kSegmentZ = 10;
constexpr int kDustSkeleton = 51;
}  // namespace

CMyMapLayer* CMyMapLayer::create() { return eng::makeAutoreleased<CMyMapLayer>(); }

CMyMapLayer::CMyMapLayer() {
    CCTotalManager* total = CCTotalManager::shared();
    // The run's counters restart as soon as a layer is constructed, before init and whether or not
    // it succeeds.
    total->runKills = 0;
    total->runJumps = 0;
    total->runDoubleJumps = 0;
}

CMyMapLayer::~CMyMapLayer() = default;

int CMyMapLayer::chooseTheme() {
    CCTotalManager* total = CCTotalManager::shared();
    const stuAppSave_tag& save = total->appSave;
    // Modes other than single and online keep stage 0.
    int stage = 0;
    if (total->gameMode == MODE_ONLINE && total->duelRun.replay) {
        // The opponent's stage is taken as recorded, without asking whether the player owns it.
        stage = total->duelRun.oppRunHead.stage;
    } else if (total->gameMode == MODE_SINGLE || total->gameMode == MODE_ONLINE) {
        const int s = save.currentStage;
        // The range is tested before stageOwned is indexed, so a saved stage of -1 or kStageCount
        // falls back to 0 instead of reading outside the array.
        stage = (s >= 0 && s < kStageCount && save.stageOwned[s]) ? s : 0;
    }
    return track::themeForStage(stage);
}

bool CMyMapLayer::init() {
    CCTotalManager* total = CCTotalManager::shared();
    // Cleared before anything can fail, so records of an earlier run do not remain.
    total->myMapRecord.clear();
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    maps_ = std::make_unique<MapLibrary>(
        [](long id, std::vector<uint8_t>& out) {
            // A negative id is refused before the cast, which would turn it into a very large
            // unsigned one.
            return id >= 0 && CCResManager::shared()->LoadFileData(static_cast<unsigned long>(id), out);
        },
        [](const std::string& line) { eng::log("track: %s", line.c_str()); });
    const int role = total->appSave.currentRole;
    // The core is built on *maps_, so the library has to exist first and stay in place as long as
    // the core uses it.
    core_ = std::make_unique<TrackCore>(*maps_, RandomSource::game(), chooseTheme(), role);
    // Handed over before core_->init(), whose events are shown right after.
    if (total->gameMode == MODE_ONLINE && total->duelRun.replay) core_->setOpponentRecords(total->duelRun.oppMapInfos);
    // A failed core init is only logged; the layer still reports success and goes on.
    if (!core_->init()) eng::log("track: the theme's base record is missing; plain segments instead");
    applyEvents(core_->takeEvents());
    return true;
}

TrackState& CMyMapLayer::state() { return core_->state(); }
const TrackState& CMyMapLayer::state() const { return core_->state(); }

int CMyMapLayer::addTotalGoldScore(int gold, long distance) { return TrackCore::addTotalGoldScore(gold, distance); }

void CMyMapLayer::mapUpdate(float dt) {
    CCTotalManager* total = CCTotalManager::shared();
    TrackState& st = state();
    TrackInput in;
    in.runnerState = st.runnerState;
    in.jumpPhase = st.jumpPhase;
    // The runner's own jump count is preferred when there is a runner; the core's updated count is
    // written back to it after the update.
    in.jumpCount = runner ? runner->jumpCount : st.jumpCount;
    in.runnerScreenY = st.runnerScreenY;
    in.opponentX = st.opponentX;
    in.shieldShowing = shieldShowing;
    const bool duel = total->gameMode == MODE_ONLINE;
    in.recording = duel && !total->duelRun.replay;
    in.replaying = duel && total->duelRun.replay;
    const TrackOutput out = core_->update(dt, in);
    if (runner) runner->jumpCount = out.jumpCount;
    // Copied only when the length has changed, which spares a full copy on the other updates.
    if (in.recording && total->myMapRecord.size() != core_->myMapRecord().size())
        total->myMapRecord = core_->myMapRecord();
    applyEvents(core_->takeEvents());
    // Runs after the events, so the slots already hold the nodes placed in this update. Slots left
    // empty are passed over.
    for (int s = 0; s < TRACK_SLOTS; ++s) {
        if (segments[size_t(s)]) segments[size_t(s)]->setPosition(st.segment(s).x, 0);
    }
}

void CMyMapLayer::removeSegment(int slot) {
    // The host is told even when the slot holds no node, and placeSegment comes through here as
    // well, so it can be told again for a slot already emptied.
    if (host) host->segmentRemoved(slot);
    // A reference to the array entry, so that setting it to null below empties the slot itself.
    CCMapNode*& node = segments[size_t(slot)];
    if (node) {
        // The platform is a child of its segment and goes with it, so the pointer must be dropped
        // first. A platform standing on another segment is kept.
        if (overlayNode && overlayNode->getParent() == node) overlayNode = nullptr;
        node->removeFromParentAndCleanup(true);
    }
    node = nullptr;
}

void CMyMapLayer::placeSegment(int slot) {
    removeSegment(slot);
    TrackState& st = state();
    const TrackSegment& seg = st.segment(slot);
    const TileDefs* defs = maps_->tileDefs();
    CCMapNode* node = CCMapNode::create(seg.mapResId, seg.blank ? nullptr : seg.record, defs);
    // The slot then stays null, and later events and position updates for it do nothing to a node.
    if (!node) return;
    if (seg.platform) {
        const long platformId = track::baseRecord(st.theme) + 10;
        if (CCMapNode* p = CCMapNode::create(platformId, maps_->record(platformId), defs)) {
            // Placed in the segment's coordinates, so it scrolls along with the segment.
            p->setPosition(seg.platformX, seg.platformY);
            node->addChild(p, CCMapNode::kPlatformZ);
            node->overlayNode = p;
            overlayNode = p;
        }
    }
    node->syncObjects(seg, st.buff(BUFF_DOUBLE_GOLD));
    node->setPosition(seg.x, 0);
    addChild(node, kSegmentZ, slot);
    segments[size_t(slot)] = node;
}

void CMyMapLayer::applyEvents(const TrackEvents& events) {
    TrackState& st = state();
    for (const TrackEvent& e : events) {
        // Checked before segments is indexed, since an event's slot may lie outside the array.
        const bool hasSlot = e.slot >= 0 && e.slot < TRACK_SLOTS;
        CCMapNode* node = hasSlot ? segments[size_t(e.slot)] : nullptr;
        switch (e.type) {
            case TrackEventType::SegmentRemoved:
                // Removal and placement go by slot and not by node, since they also have to work
                // on an empty slot.
                if (hasSlot) removeSegment(e.slot);
                break;
            case TrackEventType::SegmentPlaced:
                if (hasSlot) placeSegment(e.slot);
                break;
            case TrackEventType::DecorationAdded:
            case TrackEventType::ItemPlaced:
            case TrackEventType::CoinPlaced:
            case TrackEventType::SpecialPlaced:
                if (node) node->syncObjects(st.segment(e.slot), st.buff(BUFF_DOUBLE_GOLD));
                break;
            case TrackEventType::EnemyPlaced:
                if (node) node->replaceEnemy(st.segment(e.slot));
                break;
            case TrackEventType::SpecialTaken:
                if (node && node->specialPickup) node->specialPickup->setVisible(false);
                break;
            case TrackEventType::CoinTaken:
                if (node && e.index >= 0 && e.index < COIN_SLOTS) {
                    CGameTools* c = node->coins[size_t(e.index)];
                    // Hidden, not removed: the coin's node stays in the segment's array until the
                    // segment itself goes.
                    if (c && c->getSkeleton()) c->getSkeleton()->setVisible(false);
                }
                break;
            case TrackEventType::ItemTaken:
                if (node && node->item && node->item->getSkeleton()) node->item->getSkeleton()->setVisible(false);
                break;
            case TrackEventType::EnemyAttack:
                if (node && node->enemy && node->enemy->getSkeleton()) {
                    CCSpineNode* body = node->enemy->getSkeleton();
                    // The loop running so far must stop first, or it would play together with the
                    // attack loop.
                    body->stopAllActions();
                    if (CCRunSpine* a = CCRunSpine::create("attack", body))
                        body->runAction(eng::RepeatForever::create(a));
                    node->enemy->actionState = AS_ATTACK;
                }
                break;
            case TrackEventType::EnemyKnockedOut:
                if (node && node->enemy) node->enemy->dead();
                break;
            // For this event index carries the sound's number, not a coin's.
            case TrackEventType::Sound: playEffect(e.index); break;
            case TrackEventType::Dust:
                if (node) {
                    if (CCSpineNode* dust = CCSpineNode::create(kDustSkeleton)) {
                        // The position is local to the segment, so the puff moves with the ground.
                        dust->setPosition(e.x, e.y);
                        if (CCRunSpine* a = CCRunSpine::create("land", dust)) dust->runAction(a);
                        node->addChild(dust, CCMapNode::kDustZ);
                    }
                }
                break;
            case TrackEventType::RunnerMoved:
                if (runner && runner->getSkeleton()) runner->getSkeleton()->setPositionX(st.runnerX);
                break;
            case TrackEventType::FallDust:
                if (host) host->runnerFalls();
                break;
        }
    }
}
