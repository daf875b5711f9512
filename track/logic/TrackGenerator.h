#pragma once
// Fresh track: the twelve base segments of the set-up, and every further segment. Generation works
// one segment behind: it fills the previous segment with coins, item boxes, enemies and decoration,
// chooses the next record from the previous one's slope and the distance band, and may put an
// overlay platform with three coins over the new segment. It also places the cloud and diamond
// pick-ups. A slot is never left empty: a record that cannot be had is replaced by the theme's base
// record, and that by a built-in plain segment.
#include <functional>
#include <string>

#include "track/logic/TrackSegment.h"
#include "track/logic/TrackState.h"

class MapLibrary;
class RandomSource;

class TrackGenerator {
public:
    static constexpr float kBlankWidth = 100.0f;
    static constexpr int kOverlayGap = 500;
    static constexpr int kMaxColumns = 17;  // coin slots 0..16 lie along a segment

    TrackGenerator(TrackState& state, MapLibrary& maps, RandomSource& rng, int role);

    // Lays the twelve base segments end to end and decorates them; false when the theme's base
    // record could not be had (the slots then hold built-in plain segments).
    [[nodiscard]] bool layBase();

    void generateNewMap(int slot);
    void generateEnemy(float x, float y, int slot);
    void generateTools(float x, float y, int slot, int kind, int pos);
    void generateSpeedUp(int slot);

    // A segment of the record, or of the fallbacks; ok tells whether the record itself was used.
    TrackSegment makeSegment(long resId, bool* ok = nullptr);
    // The record of the overlay platform of the theme can be had.
    bool platformAvailable();
    // Theme 1's lamps (and the pictures between them) along a segment.
    void decorateLamps(int slot);
    // Adds a picture to the segment in slot. Its foot never lies inside the ground's face: a
    // picture set below the surface band of the ground under it stands on the ground's top.
    void addDecoration(int slot, const TrackDecoration& d);

    // The records a track of this theme is made of.
    bool isTrackRecord(long resId) const;

    int theme() const { return state_.theme; }
    long base() const;

private:
    enum class Shape { Rising, Falling, HighFlat, LowFlat, PitRules };

    Shape shapeOf(const TrackSegment& p) const;
    bool fiftyFifty();
    // The height a picture of slot set at d stands at: d.y, or the ground's top under its foot
    // when d.y lies below that top's surface band; overPit tells a foot over a pit, with no ground.
    float standingY(int slot, const TrackDecoration& d, bool& overPit) const;
    void placeAlong(int prev, Shape shape);
    void decorate(int prev, Shape shape);
    void decorateBase(int slot);
    int pitRunLength();
    void overlayTry(int slot, int prev, bool atPitEntry, bool afterFlat, bool afterLowFlat, bool highLevel);

    TrackState& state_;
    MapLibrary& maps_;
    RandomSource& rng_;
    int role_;
};
