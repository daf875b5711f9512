#pragma once
// What the runner meets on a segment, once per slot of the update's pass: the cloud or diamond
// pick-up, the coins, the item box and the enemy, with their counters, buffs and deaths.
#include "track/logic/TrackState.h"

class ContactRules {
public:
    static constexpr int SND_COIN = 32;
    static constexpr int SND_DIAMOND = 33;
    static constexpr int SND_ITEM = 36;
    static constexpr int SND_HAZARD_HIT = 38;
    static constexpr int SND_CHASER_HIT = 44;
    static constexpr int kDropReach = 600;
    static constexpr float kAttackRange = 300.0f;

    explicit ContactRules(TrackState& state) : s_(state) {}

    // Steps for one slot with the pass's current ground g. shieldShowing: the run's shield effect
    // is on screen (it protects against ground enemies only then).
    void apply(int slot, float g, bool shieldShowing);

    // Score of picked-up gold at a distance in metres.
    static int addTotalGoldScore(int gold, long distance);
    // Starts a buff, or restarts its duration when it already runs.
    static void startBuff(TrackState& s, int buff);

private:
    void special(int slot, int h);
    void coins(int slot, int h, float g);
    void item(int slot, int h, float g);
    void enemy(int slot, int h, float g, bool shieldShowing);
    void hurt(int cause);
    void kill(int slot);

    TrackState& s_;
};
