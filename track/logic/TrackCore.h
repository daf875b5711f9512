#pragma once
// The engine-free core of the track layer: twelve segments laid end to end, their generation or
// duel replay, and the per-tick update: scroll, recycling, and one pass over the slots with the
// runner's physics and contacts. The track layer owns one, calls update once per tick and draws
// what it reads back; the run reads and writes state() as the track layer's fields.
#include <vector>

#include "net/logic/OnlineRecords.h"
#include "track/logic/ContactRules.h"
#include "track/logic/RunnerPhysics.h"
#include "track/logic/TrackGenerator.h"
#include "track/logic/TrackHandover.h"
#include "track/logic/TrackRecorder.h"
#include "track/logic/TrackState.h"

class MapLibrary;
class RandomSource;

class TrackCore {
public:
    static constexpr float kRecycleMargin = 50.0f;
    static constexpr float kScrollScale = 50.0f;

    // theme: TrackThemeType (clamped to 0..3); role: the player's current role (ground enemies).
    TrackCore(MapLibrary& maps, RandomSource& rng, int theme, int role);
    TrackCore(const TrackCore&) = delete;
    TrackCore& operator=(const TrackCore&) = delete;

    // Lays the first twelve segments. False when the theme's base record could not be had; the
    // slots then hold built-in plain segments, so the track still runs.
    [[nodiscard]] bool init();

    // The opponent's recorded track, replayed from record 12 on while TrackInput::replaying.
    void setOpponentRecords(std::vector<stuOnlineMapInfo_tag> records);

    // One tick: dt is the tick's time in seconds (about 1/30).
    TrackOutput update(float dt, const TrackInput& input);

    TrackState& state() { return state_; }
    const TrackState& state() const { return state_; }
    // The events since the last call (set-up, updates), oldest first.
    TrackEvents takeEvents();

    // The own duel run's track, and the settlement's tail of live segments.
    const std::vector<stuOnlineMapInfo_tag>& myMapRecord() const { return recorder_.myMapRecord(); }
    void saveTail() { recorder_.saveTail(); }

    TrackGenerator& generator() { return generator_; }

    static int addTotalGoldScore(int gold, long distance) { return ContactRules::addTotalGoldScore(gold, distance); }

private:
    void scroll(float dt);
    void recycle(const TrackInput& input);
    void pass(const TrackInput& input);

    TrackState state_;
    TrackGenerator generator_;
    TrackRecorder recorder_;
    RunnerPhysics physics_;
    ContactRules contacts_;
};
