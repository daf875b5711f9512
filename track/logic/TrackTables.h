#pragma once
// The track's tables by distance band: placement gaps and chances, the next-record choice on flats,
// the length of pit runs, enemy weights, pick-up contents, kill and gold scores, cloud distances,
// and the enemy kinds with their half sizes.
#include <cstdint>

#include "track/logic/TrackTypes.h"

namespace track {

constexpr int kBandCount = 10;

// Band index 0..9 of a distance in metres (0 to 60 is band 0, above 3265 band 9).
int bandOf(int distanceM);

struct PlacementBand {  // gaps and chances of the placement loop and the overlay platform
    int itemGap, enemyGap, pA, pB, pC, pD, pE;
};
struct RecordBand {  // next record on flats (q1..q3) and pit-run length (p1..p3)
    int q1, q2, q3, p1, p2, p3;
};
struct EnemyBand {  // enemy weights; the rest up to 99 gives the dropper
    int hazard, ground, rock, barrier, knocker;
};
struct PickupBand {  // coin values and item-box contents, percent
    int c1, c2, c3, doubleGold, gourd, buddha, shield;
};

const PlacementBand& placementBand(int distanceM);
const RecordBand& recordBand(int distanceM);
const EnemyBand& enemyBand(int distanceM);
const PickupBand& pickupBand(int distanceM);

// Score of one kill and of picked-up gold at a distance.
int killScore(int distanceM);
int goldScoreFactor(int distanceM);

// The distance at which the n-th cloud pick-up of a run (from 0) is placed.
int cloudDistance(int n);

// The enemy kind of a track enemy code, EK_NONE for a code the track does not make.
EnemyKindType enemyKindOf(int code);
// Half width and hit-box height (twice the half height) of an enemy kind; 0 for EK_NONE.
float enemyHalfWidth(EnemyKindType kind);
float enemyHitHeight(EnemyKindType kind);
// Hit-box height of every pick-up.
constexpr float kPickupHitHeight = 78.0f;

// The pick-up type a content code gives, TT_NONE for TC_NONE and unknown codes.
ToolType toolTypeOf(int content);
// Gold of a coin type (1, 2, 3), 0 for anything that is not a coin.
int coinValue(int toolType);

// Themes: the base record of a theme, and the theme of a stage (stages 1 and 2 exchanged;
// anything outside 0..3 counts as stage 0).
constexpr long kPitRecord = 121;
constexpr int kPitMapNumber = 21;
constexpr long baseRecord(int theme) { return 100 + 30 * theme; }
int themeForStage(int stage);

}  // namespace track

namespace track {
// The animation a coin loops: "1", "2", "3" by value, "2", "4", "6" under double gold.
const char* coinAnimation(int toolType, bool doubleGold);
}  // namespace track
