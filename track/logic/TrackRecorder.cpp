/*
 * Turns track segments into duel records and rebuilds segments from the opponent's records. Saving
 * copies a segment's map id, overlay, enemy and item fields into the own list; replay reads one
 * opponent record per call, replaces the given slot in the shared track state and then advances
 * onlineIndex. Ground and pit come from the generator, after which overlay, enemy and item are
 * laid on from the record. Coins are not recorded, so replay draws them from the random source.
 */
#include "track/logic/TrackRecorder.h"

#include "core/logic/RandomSource.h"
#include "track/logic/TrackGenerator.h"
#include "track/logic/TrackTables.h"

namespace {
constexpr int kItemBox = 24;
constexpr int kReplayCoinChance = 40;  // a column stays empty when the roll is above this

// Clouds, diamonds and coins are left out, so a record naming one gets a row of coins instead of
// an item box.
bool replayableItem(int content) {
    return content == TC_FOOD || content == TC_DOUBLE_GOLD || content == TC_GOURD || content == TC_BUDDHA ||
           content == TC_SHIELD;
}
}  // namespace

TrackRecorder::TrackRecorder(TrackState& state, TrackGenerator& generator, RandomSource& rng)
    : state_(state), gen_(generator), rng_(rng) {}

stuOnlineMapInfo_tag TrackRecorder::recordOf(const TrackSegment& seg) {
    stuOnlineMapInfo_tag r;
    r.mapId = static_cast<int32_t>(seg.mapResId);
    r.overlayOn = seg.overlayOn;
    r.overlayHeight = static_cast<int32_t>(seg.overlayHeight);
    r.itemKind = seg.itemKind;
    // Without an item this stores 0, which is also TC_FOOD, so a reader must test itemKind before
    // trusting the value.
    r.itemValue = seg.itemExists ? seg.itemContent : 0;
    r.itemX = static_cast<int32_t>(seg.itemX);
    r.itemY = static_cast<int32_t>(seg.itemY);
    r.enemyCode = seg.enemyCode;
    r.spare = 0;
    r.enemyX = static_cast<int32_t>(seg.enemyX);
    r.enemyY = static_cast<int32_t>(seg.enemyY);
    return r;
}

void TrackRecorder::saveOnLineMap(int /*slot*/, const TrackSegment& segment) {
    myMapRecord_.push_back(recordOf(segment));
}

void TrackRecorder::saveTail() {
    // The start slot is computed once, before the list grows. With 30 records, 30 % 12 = 6, so
    // slots 6 to 11 are appended and the total becomes 36; with 24 records all twelve slots are
    // appended.
    for (size_t s = myMapRecord_.size() % TRACK_SLOTS; s < TRACK_SLOTS; ++s) saveOnLineMap(int(s), state_.segments[s]);
}

// The pit level a record may set: 0 or 100 on a pit, none elsewhere.
float TrackRecorder::replayLevel(const stuOnlineMapInfo_tag& r, bool pit) const {
    if (!pit) return -1.0f;
    // Any recorded height other than 100 counts as the low level, so a pit gets one of two levels
    // whatever the record holds.
    return r.overlayHeight == 100 ? 100.0f : 0.0f;
}

// The ground level of the segment a record describes: 0 or 100, or -1 when it has none to compare.
int TrackRecorder::recordLevel(size_t index) const {
    if (index >= opp_.size()) return -1;
    const stuOnlineMapInfo_tag& r = opp_[index];
    const long b = gen_.base();
    if (r.mapId == track::kPitRecord) return r.overlayHeight == 100 ? 100 : 0;
    if (r.mapId == b + 12) return 0;
    if (r.mapId == b + 14) return 100;
    return -1;
}

void TrackRecorder::generateOnLineMap(int slot, int theme, int prevSlot) {
    // With no record left, the slot and onlineIndex stay untouched.
    if (!hasRecordToReplay()) return;
    const size_t index = size_t(state_.onlineIndex);
    const stuOnlineMapInfo_tag& r = opp_[index];
    const long b = gen_.base();

    // Set before anything is placed, so that emit drops object events for this slot while it is
    // being built.
    state_.buildingSlot = slot;
    // A map id the generator does not accept is replaced by the theme's base record.
    long mapId = gen_.isTrackRecord(r.mapId) ? r.mapId : b;
    TrackSegment n = gen_.makeSegment(mapId);
    n.replayed = true;
    state_.segments[size_t(slot)] = std::move(n);
    TrackSegment& seg = state_.segment(slot);

    if (theme == THEME_1) gen_.decorateLamps(prevSlot);

    // Must come before the overlay block, which reads the pit level to choose the platform height.
    seg.overlayHeight = replayLevel(r, seg.isPit());

    if (r.overlayOn == 1) {
        const TrackSegment& prev = state_.segment(prevSlot);
        // In THEME_0 a platform carries on over the next segment, so only the flag is set and no
        // second platform is made. Elsewhere, if no platform is available, the recorded overlay is
        // dropped.
        if (prev.overlayOn && theme == THEME_0) {
            seg.overlayOn = 1;
        } else if (gen_.platformAvailable()) {
            bool low = seg.mapNumber == 30 * theme;
            if (theme == THEME_0 && index + 1 < opp_.size() && opp_[index + 1].overlayHeight == 0 &&
                opp_[index + 1].mapId == track::kPitRecord)
                low = true;
            if (seg.isPit() && theme != THEME_0 && seg.overlayHeight == 0.0f) low = true;
            // A last pit whose level changed under its platform: the platform stands at the old level.
            if (seg.isPit() && theme != THEME_0 && index > 0) {
                int before = recordLevel(index - 1);
                // With the previous level 0 and this pit at 100, low becomes true and the platform
                // stands at 150; with 100 before and 0 now, the earlier low is undone and it
                // stands at 250. A level of -1 changes nothing.
                if (before >= 0 && float(before) != seg.overlayHeight) {
                    seg.overlayHigh = 1;
                    low = before == 0;
                }
            }
            seg.overlayOn = 1;
            seg.platform = true;
            seg.platformX = 0;
            seg.platformY = low ? 150.0f : 250.0f;
        }
    }

    const EnemyKindType kind = track::enemyKindOf(r.enemyCode);
    if (kind != EK_NONE) {
        TrackEnemy e;
        e.exists = true;
        e.code = r.enemyCode;
        e.kind = kind;
        e.actionState = AS_IDLE;
        e.createX = float(r.enemyX);
        // Only the rock's object is raised by 5; seg.enemyY below keeps the recorded height.
        e.createY = float(r.enemyY) + (kind == EK_ROCK ? 5.0f : 0.0f);
        e.idleLoop = (kind >= EK_GROUND_1 && kind <= EK_GROUND_8) || kind == EK_HAZARD || kind == EK_KNOCKER;
        seg.enemy = e;
        seg.hasEnemy = 1;
        if (kind == EK_BARRIER) seg.enemyCode = r.enemyCode;
        seg.enemyX = float(r.enemyX);
        seg.enemyY = float(r.enemyY);
    }

    if (r.itemKind == kItemBox && replayableItem(r.itemValue)) {
        seg.itemExists = true;
        seg.itemContent = r.itemValue;
        seg.itemType = track::toolTypeOf(r.itemValue);
        seg.hasItem = 1;
        seg.itemKind = kItemBox;
        seg.itemX = float(r.itemX);
        seg.itemY = float(r.itemY);
    } else {
        // One draw picks the coin content for the whole segment, so its coins all share one value.
        const int content = TC_COIN_1 + static_cast<int>(rng_.below(3));
        const int L = seg.leftGround, R = seg.rightGround;
        const float span = float(seg.widthTiles) * 50.0f;
        const int columns =
            seg.widthTiles / 2 < TrackGenerator::kMaxColumns ? seg.widthTiles / 2 : TrackGenerator::kMaxColumns;
        for (int k = 0; k < columns; ++k) {
            const float x = 40.0f + 80.0f * float(k);
            // Rolled before the pit test, so a pit uses up random numbers too although it gets no
            // coins.
            if (rng_.below(100) > kReplayCoinChance) continue;
            float y;
            // Coins follow the slope. With a span of 800 and x = 40, a climb from 100 to 200 gives
            // 5 + 115 = 120, and a descent from 200 to 100 gives 95 + 105 = 200.
            if (R > L) y = float(R - 100) * x / span + 115.0f;
            else if (R < L)
                y = (span - x) * float(L - 100) / span + 105.0f;
            else if (seg.isPit())
                continue;
            else
                y = R == 200 ? 215.0f : 115.0f;
            if (seg.enemy.exists && seg.enemyX == x && seg.enemyY == y) continue;
            size_t i = size_t(k);
            seg.coins[i] = 1;
            seg.coinPresent[i] = 1;
            seg.coinContent[i] = content;
            seg.coinKind[i] = track::toolTypeOf(content);
            seg.coinX[i] = x;
            seg.coinY[i] = y;
            seg.coinAttracted[i] = 0;
        }
    }
    // Advanced last, since the neighbouring records above are found relative to the current one.
    state_.onlineIndex += 1;
}
