#pragma once
// What the Buddha light and the gourd do to the track per tick: the light subdues the ground
// enemies ahead (and behind), the gourd marks coins to be pulled in, and pulled coins fly to the
// runner at 20 points a tick until they are collected.
#include <vector>

struct TrackState;

struct CoinRef {
    int slot = 0;
    int index = 0;
};

struct PulledCoins {
    std::vector<CoinRef> moved;      // move the coin's skeleton to its new (coinX, coinY)
    std::vector<CoinRef> collected;  // hide the coin; sound 32 for each
};

class BuffEffects {
public:
    static constexpr float kBuddhaReach = 500.0f;
    static constexpr float kGourdReach = 550.0f;
    static constexpr float kPullStep = 20.0f;
    static constexpr float kPullTargetBase = 140.0f;
    static constexpr int SND_COIN = 32;

    // Ground enemies (kinds 1..8) still harmful whose x minus runnerX is below 500 lose their
    // harm (hasEnemy cleared, no kill). Returns the slots: they play "shoufu".
    static std::vector<int> buddhaSubdue(TrackState& s, float runnerX);
    // Present coins whose x minus runnerX is below 550 become attracted. Returns how many.
    static int gourdAttract(TrackState& s, float runnerX);
    // One tick of the attracted coins, whether or not the gourd still runs; a collected coin pays
    // its value (doubled under double gold) into gold and the gold score.
    static PulledCoins pull(TrackState& s, float runnerX);
};
