#pragma once
// The run's speed: the band speed by distance with its slow creep, the track speed on slopes, and
// the cloud sprint's ramp up to a cap and down to a floor.
#include <cstdint>

struct RunSpeedState {
    float runSpeed = 0;    // the run's speed for the next track update
    float speedCreep = 0;  // added to a creeping band's base; never reset during a run
};

class SpeedBands {
public:
    static constexpr double kCreepStep = 0.0001;
    static constexpr double kSlopeAdjust = 0.5;
    static constexpr double kCloudRise = 0.01;
    static constexpr double kCloudDrop = 0.005;

    // The band speed for this tick at distance d (metres). Not called while the cloud runs.
    static void update(RunSpeedState& s, int32_t d);
    // The track's speed: runSpeed less 0.5 uphill, plus 0.5 downhill (SlopeType).
    static double trackSpeed(float runSpeed, int32_t slopeType);

    // The cloud sprint's speed on a tick: ticks is the cloud's counter after this tick's step,
    // sprintTicks its whole length (60 x duration); the last 120 ticks ramp down.
    static float cloudStep(float runSpeed, int32_t ticks, int32_t sprintTicks, int32_t d);
    static float cloudCap(int32_t d);
    static float cloudFloor(int32_t d);
};
