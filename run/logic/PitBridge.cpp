/*
 * Chooses a pit's bridge in two stages: rowFor turns the neighbouring maps into a picture kind,
 * base height and slope, and choose then adds the theme's picture number and height shift. scan
 * runs this for pits near the screen and marks each one, so that later scans pass over it while
 * the mark stands.
 */
#include "run/logic/PitBridge.h"

#include "core/logic/ImageIds.h"
#include "track/logic/TrackState.h"

namespace {

enum class Pic { Ramp, Flat, Generic };  // 7600 + 2t, 7601 + 2t, 7603

struct Row {
    Pic pic;
    bool mirrored;
    float y;
    int slope;
};

// The theme's map k (12..15) of a map number, or 0 when it is none of them.
int themeMap(int mapNumber, int theme) {
    // Map 44 is 14 in theme 1, but in theme 0 it stays 44 and counts as none.
    const int k = mapNumber - 30 * theme;
    return (k >= 12 && k <= 15) ? k : 0;
}

Row rowFor(int prevMap, float prevPitLevel, int nextMap, int theme) {
    const int pk = themeMap(prevMap, theme);
    const int nk = themeMap(nextMap, theme);
    const bool nextPit = nextMap == PitBridge::kPitMap;
    const bool prevPit = prevMap == PitBridge::kPitMap;
    if (pk == 14) {
        if (nk == 13) return {Pic::Ramp, true, 100, 1};
        if (nk == 15 || nextPit) return {Pic::Flat, false, 200, -1};
        return {Pic::Generic, false, 200, -1};
    }
    if (pk == 12) {
        if (nk == 13 || nextPit) return {Pic::Flat, false, 100, -1};
        if (nk == 15) return {Pic::Ramp, false, 100, 0};
        return {Pic::Generic, false, 100, -1};
    }
    // A raised pit acts like map 14 and a base pit like map 12, so a row of pits keeps its level.
    // The exception is a raised pit before some other map, which falls through to the generic
    // bridge at 100 instead of 200.
    if (prevPit && prevPitLevel == 100.0f) {
        if (nk == 13) return {Pic::Ramp, true, 100, 1};
        if (nk == 15 || nextPit) return {Pic::Flat, false, 200, -1};
    }
    if (prevPit && prevPitLevel == 0.0f) {
        if (nk == 13 || nextPit) return {Pic::Flat, false, 100, -1};
        if (nk == 15) return {Pic::Ramp, false, 100, 0};
    }
    return {Pic::Generic, false, 100, -1};
}

}  // namespace

BridgeChoice PitBridge::choose(int prevMap, float prevPitLevel, int nextMap, int theme) {
    if (theme < 0 || theme > 3) theme = 0;
    const Row row = rowFor(prevMap, prevPitLevel, nextMap, theme);
    BridgeChoice c;
    c.mirrored = row.mirrored;
    c.slope = row.slope;
    c.y = row.y;
    switch (row.pic) {
        case Pic::Ramp:
            // A rising ramp in theme 2 becomes picture 7604 at height 100 - 20 = 80.
            c.picture = 7600 + 2 * theme;
            if (theme == 1 || theme == 3) c.y += 20;
            if (theme == 2) c.y -= 20;
            break;
        case Pic::Flat:
            c.picture = 7601 + 2 * theme;
            if (theme == 2) c.y -= 40;
            if (theme == 3) c.y -= 10;
            break;
        case Pic::Generic: c.picture = IMG_BRIDGE1_FLAT; break;
    }
    return c;
}

std::vector<BridgePlaced> PitBridge::scan(TrackState& s, int theme, float windowWidth) {
    std::vector<BridgePlaced> out;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        TrackSegment& seg = s.segment(i);
        // There is no lower bound, so an unmarked pit already behind the screen's left edge is
        // bridged too.
        if (seg.mapNumber != kPitMap || seg.bridged || !(seg.x - windowWidth < kReachAhead)) continue;
        seg.bridged = 1;
        // The slots form a ring: the one before slot 0 is the last.
        const TrackSegment& prev = s.segment(i == 0 ? TRACK_SLOTS - 1 : i - 1);
        const TrackSegment& next = s.segment(i == TRACK_SLOTS - 1 ? 0 : i + 1);
        BridgePlaced placed{i, choose(prev.mapNumber, prev.overlayHeight, next.mapNumber, theme)};
        if (placed.choice.slope >= 0) seg.bridgeSlope = placed.choice.slope;
        out.push_back(placed);
    }
    return out;
}
