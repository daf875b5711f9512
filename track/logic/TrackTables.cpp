/*
 * Holds the track's balance tables and the small conversions between codes, kinds and scores. The
 * band lookups turn a distance into a row index through bandOf, so the four band tables must keep
 * one row per band in the same order. The other functions map a code, kind, stage or distance
 * directly, and give a fixed fallback for values they do not know. Nothing here keeps changing
 * state.
 */
#include "track/logic/TrackTables.h"

namespace track {
namespace {

// Inclusive upper ends in ascending order, which the first-match search in bandOf relies on. The
// last band has no upper end and so no entry.
constexpr int kBandTop[kBandCount - 1] = {60, 133, 650, 1167, 1272, 1840, 2500, 2605, 3265};

constexpr PlacementBand kPlacement[kBandCount] = {
    {4500, 300, 5, 95, 5, 90, 100},  {3600, 300, 10, 90, 10, 85, 100}, {2700, 250, 15, 40, 60, 40, 80},
    {1800, 300, 20, 40, 60, 60, 80}, {1800, 300, 20, 30, 70, 30, 80},  {1800, 380, 20, 25, 75, 30, 80},
    {1800, 200, 20, 20, 80, 25, 70}, {1800, 200, 20, 18, 82, 25, 85},  {1800, 180, 20, 15, 85, 20, 85},
    {900, 600, 30, 70, 30, 70, 90},
};

constexpr RecordBand kRecord[kBandCount] = {
    {10, 5, 95, 50, 25, 25},  {25, 20, 80, 40, 30, 30}, {30, 50, 50, 40, 30, 30}, {60, 25, 75, 15, 70, 15},
    {20, 55, 45, 40, 30, 30}, {60, 20, 80, 5, 50, 45},  {60, 25, 75, 15, 30, 65}, {20, 60, 40, 50, 25, 25},
    {60, 65, 35, 10, 15, 75}, {75, 55, 45, 0, 0, 100},
};

// The lower a row's sum, the more is left for the dropper: the fourth row sums to 30, while the
// second sums to 100 and leaves it nothing.
constexpr EnemyBand kEnemy[kBandCount] = {
    {5, 5, 0, 5, 80}, {80, 5, 5, 5, 5},  {5, 40, 5, 40, 5}, {5, 5, 10, 5, 5},     {0, 5, 5, 0, 80},
    {5, 40, 5, 5, 0}, {0, 25, 5, 40, 5}, {5, 0, 40, 40, 5}, {15, 20, 20, 15, 15}, {20, 15, 15, 15, 15},
};

// In each row the three coin chances total 100, and so do the four item chances; keep both sums
// when changing a row.
constexpr PickupBand kPickup[kBandCount] = {
    {100, 0, 0, 5, 85, 5, 5},     {100, 0, 0, 5, 85, 5, 5},    {100, 0, 0, 20, 15, 55, 10},
    {70, 25, 5, 25, 20, 20, 35},  {45, 45, 10, 80, 10, 10, 0}, {20, 65, 15, 10, 10, 40, 40},
    {10, 45, 45, 15, 15, 35, 35}, {5, 25, 70, 40, 30, 10, 20}, {0, 0, 100, 25, 25, 20, 30},
    {0, 0, 100, 40, 20, 20, 20},
};

struct HalfSize {
    float sides, bottom;
};
// Indexed by EnemyKindType, so the order must match the enum, with EK_NONE first.
constexpr HalfSize kEnemyHalfSizes[14] = {
    {0, 0},   {40, 45}, {37, 45}, {23, 45}, {41, 51}, {40, 50}, {39, 49},
    {21, 46}, {38, 41}, {25, 25}, {30, 17}, {20, 30}, {50, 40}, {50, 60},
};

constexpr int kFirstClouds[6] = {500, 700, 1000, 1800, 2500, 3200};

}  // namespace

int bandOf(int distanceM) {
    // A distance of 60 gives band 0, 61 gives band 1 and 3266 falls through to band 9. Negative
    // distances also land in band 0.
    for (int b = 0; b < kBandCount - 1; ++b) {
        if (distanceM <= kBandTop[b]) return b;
    }
    return kBandCount - 1;
}

const PlacementBand& placementBand(int distanceM) { return kPlacement[bandOf(distanceM)]; }
const RecordBand& recordBand(int distanceM) { return kRecord[bandOf(distanceM)]; }
const EnemyBand& enemyBand(int distanceM) { return kEnemy[bandOf(distanceM)]; }
const PickupBand& pickupBand(int distanceM) { return kPickup[bandOf(distanceM)]; }

int killScore(int d) {
    if (d < 0) return 0;
    if (d <= 1000) return 100;
    if (d <= 1500) return 200;
    if (d <= 3000) return 300;
    if (d <= 5000) return 400;
    return 500;
}

// Follows the kill score's steps, giving 10 to 50, or 0 for a negative distance.
int goldScoreFactor(int d) { return killScore(d) / 10; }

int cloudDistance(int n) {
    if (n < 0) return kFirstClouds[0];
    if (n < 6) return kFirstClouds[n];
    // Continues the table in steps of 500: n = 5 gives 3200 and n = 6 gives 3700.
    return 500 * n + 700;
}

EnemyKindType enemyKindOf(int code) {
    // Codes 0 and 1 shift up to kinds 1 and 2, while 3 to 8 are their own kind. Code 2 is not
    // accepted and ends as EK_NONE.
    if (code == 0 || code == 1 || (code >= 3 && code <= 8)) return EnemyKindType(code == 0 ? 1 : code == 1 ? 2 : code);
    if (code == 150) return EK_DROPPER;
    if (code >= 151 && code <= 154) return EK_HAZARD;
    if (code >= 155 && code <= 157) return EK_BARRIER;
    if (code >= 158 && code <= 160) return EK_KNOCKER;
    if (code >= 161 && code <= 163) return EK_ROCK;
    return EK_NONE;
}

float enemyHalfWidth(EnemyKindType kind) { return (kind >= 0 && kind <= 13) ? kEnemyHalfSizes[kind].sides : 0.0f; }

float enemyHitHeight(EnemyKindType kind) {
    return (kind >= 0 && kind <= 13) ? 2.0f * kEnemyHalfSizes[kind].bottom : 0.0f;
}

// Content codes and pick-up types are numbered differently, so a cast would be wrong: TC_COIN_1 is
// 8 but TT_COIN_1 is 0, and 8 as a type means TT_COIN_2.
ToolType toolTypeOf(int content) {
    switch (content) {
        case TC_FOOD: return TT_FOOD;
        case TC_DOUBLE_GOLD: return TT_DOUBLE_GOLD;
        case TC_GOURD: return TT_GOURD;
        case TC_BUDDHA: return TT_BUDDHA;
        case TC_CLOUD: return TT_CLOUD;
        case TC_SHIELD: return TT_SHIELD;
        case TC_DIAMOND: return TT_DIAMOND;
        case TC_COIN_1: return TT_COIN_1;
        case TC_COIN_2: return TT_COIN_2;
        case TC_COIN_3: return TT_COIN_3;
        default: return TT_NONE;
    }
}

int coinValue(int toolType) {
    switch (toolType) {
        case TT_COIN_1: return 1;
        case TT_COIN_2: return 2;
        case TT_COIN_3: return 3;
        default: return 0;
    }
}

int themeForStage(int stage) {
    // Stages 0 and 3 pass through to the final return unchanged.
    if (stage < 0 || stage > 3) return THEME_0;
    if (stage == 1) return THEME_2;
    if (stage == 2) return THEME_1;
    return stage;
}

}  // namespace track

namespace track {
const char* coinAnimation(int toolType, bool doubleGold) {
    static const char* const kPlain[] = {"1", "2", "3"};
    static const char* const kDoubled[] = {"2", "4", "6"};
    int v = coinValue(toolType);
    // Anything that is not a coin is shown as a coin of value 1, which also keeps v - 1 inside the
    // arrays.
    if (v == 0) v = 1;
    return doubleGold ? kDoubled[v - 1] : kPlain[v - 1];
}
}  // namespace track
