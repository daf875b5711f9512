#pragma once
// The runner's vertical motion as the track sees it, one step per segment slot of the update's
// pass (twelve steps a tick): the ground under the runner, running, jumping, falling into pits,
// platforms, the front wall of a higher segment, and the ground under a replayed opponent.
// Heights grow downward: 0 is the base level, -100 the raised level.
#include "track/logic/TrackState.h"

class RunnerPhysics {
public:
    static constexpr double kTakeOffVelocity = 2.0;
    static constexpr double kRise = 0.014;
    static constexpr double kFall = 0.018;
    static constexpr double kDeathDepth = 250.0;
    static constexpr float kPitZoneEnd = 40.0f;       // a pit is walked into until this far from its right edge
    static constexpr float kPitLandingInset = 60.0f;  // the last pit of a row is landable from here
    static constexpr float kPitLandingDepth = 30.0f;
    static constexpr float kWallReach = 50.0f;
    static constexpr float kWallPushBack = 20.0f;
    static constexpr float kPlatformReach = 30.0f;

    explicit RunnerPhysics(TrackState& state) : s_(state) {}

    // Whether a map number is one of the theme's raised maps.
    bool raisedMap(int mapNumber) const;

    // Ground under the runner when it is over this slot's segment: sets g, slopeType, pitEdgeX
    // and justLanded, and drops a runner off a raised map into a pit below it.
    void ground(int slot, float& g, bool cloud);
    // The runner's motion for this slot, by its state.
    void motion(int slot, float g, bool cloud);
    // A crash into the left edge of a higher segment just ahead.
    void frontWall(int slot, bool cloud);
    // Ground under the replayed opponent.
    void opponentGround(int slot);

private:
    void physicsStep(int slot, float g, bool cloud);
    bool platformLanding(int slot, float g);
    void fallTail();
    void die();

    TrackState& s_;
};
