#pragma once
// The track layer's data: its twelve segments, its counters, the runner as the track's physics sees
// it, and the buff flags. The run reads and writes these between updates as the track layer's
// fields; the track core changes them in its update.
#include <array>
#include <cstdint>

#include "track/logic/TrackEvent.h"
#include "track/logic/TrackSegment.h"
#include "track/logic/TrackTypes.h"

struct TrackState {
    std::array<TrackSegment, TRACK_SLOTS> segments;
    int16_t lastSlot = 0;
    int16_t segmentY = 0;
    float trackLength = 0;
    int32_t pitsPending = 0;
    int32_t slopeType = SLOPE_FLAT;
    int32_t pitEdgeX = -1;
    int32_t headSlot = 0;

    // The runner.
    int32_t runnerState = AS_IDLE;
    int32_t jumpPhase = JP_LANDED;
    int32_t jumpCount = 0;  // the runner object's jump count: read at take-off, cleared on a platform
    int32_t deathCause = DC_FALL;
    float runnerX = RUNNER_X;
    float runnerScreenY = 0;
    float opponentX = OPPONENT_X;
    double speed = 6.0;
    double runnerY = 0;
    double opponentY = 0;
    double jumpVelocity = 0;
    uint8_t justLanded = 0;

    // Counters.
    int32_t travel = 0;
    int32_t cleanTravel = 0;
    int32_t distanceM = 0;
    int32_t gold = 0;
    int32_t goldScore = 0;
    int32_t itemsTaken = 0;
    int32_t doubleGoldTaken = 0;
    int32_t gourdTaken = 0;
    int32_t buddhaTaken = 0;
    int32_t cloudTaken = 0;
    int32_t shieldTaken = 0;
    int32_t foodTaken = 0;
    int32_t diamonds = 0;
    int32_t kills = 0;
    int32_t killScore = 0;
    int32_t killerKind = EK_NONE;
    int32_t sinceEnemy = 0;
    int32_t sinceItem = 0;
    int32_t sinceCloud = 0;
    int32_t sinceDiamond = 0;
    int32_t sinceOverlay = 0;
    int16_t lastItemContent = -1;

    // Buffs and the knock-back (the run's buff engine advances them).
    int16_t knockPhase = 0;
    int16_t dropReach = 0;
    std::array<int16_t, BUFF_SLOTS> buffTicks{};
    std::array<uint8_t, BUFF_SLOTS> buffOn{};

    // Special pick-ups and generation state.
    int32_t specialSlot = -1;  // slot of the special pick-up placed last
    int32_t specialY = 0;      // its height
    int32_t cloudsPlaced = 0;
    int32_t onlineIndex = TRACK_SLOTS;
    int32_t theme = THEME_0;
    int16_t overlaySlot = -1;  // slot whose segment carries the platform made last

    TrackEvents events;
    // The slot whose new segment is being built: its object events are left out, because the
    // SegmentPlaced event that ends the build carries everything on it.
    int buildingSlot = -1;

    TrackSegment& segment(int slot) { return segments[static_cast<size_t>(slot)]; }
    const TrackSegment& segment(int slot) const { return segments[static_cast<size_t>(slot)]; }
    int prevSlot(int slot) const { return slot == 0 ? lastSlot : slot - 1; }
    int nextSlot(int slot) const { return slot == lastSlot ? 0 : slot + 1; }
    bool buff(int b) const { return buffOn[static_cast<size_t>(b)] != 0; }
    void emit(TrackEventType type, int slot = -1, int index = -1, float x = 0, float y = 0) {
        bool objectEvent = type != TrackEventType::SegmentRemoved && type != TrackEventType::SegmentPlaced;
        if (objectEvent && slot >= 0 && slot == buildingSlot) return;
        events.push_back(TrackEvent{type, slot, index, x, y});
    }
};
