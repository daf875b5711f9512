/*
 * Looks up distance tables to set the run's speed tick by tick. Normal running goes through
 * update, which changes RunSpeedState, while cloudStep takes a speed and returns the next one
 * without touching the state. Both tables are scanned upward and end at INT32_MAX, so rows must
 * stay sorted by top.
 */
#include "run/logic/SpeedBands.h"

#include "track/logic/TrackTypes.h"

namespace {

struct SpeedBand {
    int32_t top;  // last metre of the band
    float base;
    float cap;
    bool creeps;
};

constexpr SpeedBand kBands[] = {
    {60, 7, 7, false},   {133, 7, 8, true},     {650, 8, 9, true},    {1167, 9, 9, false},  {1272, 9, 9, true},
    {1840, 9, 10, true}, {2500, 10, 10, false}, {2605, 10, 11, true}, {3265, 11, 11, true}, {INT32_MAX, 11, 12, true},
};

const SpeedBand& bandAt(int32_t d) {
    for (const SpeedBand& b : kBands) {
        if (d <= b.top) return b;
    }
    return kBands[sizeof kBands / sizeof kBands[0] - 1];
}

struct CloudBand {
    int32_t top;
    float cap;
    float floor;
};

constexpr CloudBand kCloud[] = {
    {60, 9, 7}, {133, 10, 8}, {1272, 11, 9}, {2500, 12, 10}, {3265, 13, 11}, {INT32_MAX, 13, 13},
};

const CloudBand& cloudAt(int32_t d) {
    for (const CloudBand& b : kCloud) {
        if (d <= b.top) return b;
    }
    return kCloud[sizeof kCloud / sizeof kCloud[0] - 1];
}

constexpr int32_t kCloudHoldTop = 3265;  // beyond it the sprint holds its cap on every tick
constexpr int32_t kRampDownTicks = 120;

}  // namespace

void SpeedBands::update(RunSpeedState& s, int32_t d) {
    const SpeedBand& b = bandAt(d);
    if (!b.creeps) {
        s.runSpeed = b.base;
    } else if (s.runSpeed < b.cap) {
        // The creep carries over between bands: with 0.3 gathered by 133 m, the first tick at 134
        // m gives 8 + 0.3001 = 8.3001.
        s.speedCreep = static_cast<float>(static_cast<double>(s.speedCreep) + kCreepStep);
        s.runSpeed = b.base + s.speedCreep;
    } else {
        s.runSpeed = b.cap;
    }
}

double SpeedBands::trackSpeed(float runSpeed, int32_t slopeType) {
    double speed = runSpeed;
    if (slopeType == SLOPE_UP) speed -= kSlopeAdjust;
    else if (slopeType == SLOPE_DOWN)
        speed += kSlopeAdjust;
    return speed;
}

float SpeedBands::cloudCap(int32_t d) { return cloudAt(d).cap; }
float SpeedBands::cloudFloor(int32_t d) { return cloudAt(d).floor; }

float SpeedBands::cloudStep(float runSpeed, int32_t ticks, int32_t sprintTicks, int32_t d) {
    if (d > kCloudHoldTop) return cloudCap(d);
    // With 600 sprint ticks the turn is tick 480: the speed rises before it, holds on it, then
    // falls for 120 ticks, by at most about 0.6.
    const int32_t turn = sprintTicks - kRampDownTicks;
    if (ticks == turn) return runSpeed;
    if (ticks < turn) {
        const float cap = cloudCap(d);
        // A step may pass the cap slightly; the next tick sets it back.
        return runSpeed < cap ? static_cast<float>(static_cast<double>(runSpeed) + kCloudRise) : cap;
    }
    const float floor = cloudFloor(d);
    return runSpeed > floor ? static_cast<float>(static_cast<double>(runSpeed) - kCloudDrop) : floor;
}
