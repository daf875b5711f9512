#pragma once
// Duel tracks: the record of every segment of a fresh duel run that leaves the screen, and the
// rebuilding of segments from the opponent's records. Records come from a peer, so every value is
// checked before it shapes a segment.
#include <vector>

#include "net/logic/OnlineRecords.h"
#include "track/logic/TrackState.h"

class RandomSource;
class TrackGenerator;

class TrackRecorder {
public:
    TrackRecorder(TrackState& state, TrackGenerator& generator, RandomSource& rng);

    // The record of a segment as it was built.
    static stuOnlineMapInfo_tag recordOf(const TrackSegment& segment);
    // Appends the record of a segment to the own run's track.
    void saveOnLineMap(int slot, const TrackSegment& segment);
    // The settlement's tail: the live segments of slots (records so far mod 12) to 11.
    void saveTail();
    const std::vector<stuOnlineMapInfo_tag>& myMapRecord() const { return myMapRecord_; }
    void clearRecord() { myMapRecord_.clear(); }

    void setOpponentRecords(std::vector<stuOnlineMapInfo_tag> records) { opp_ = std::move(records); }
    bool hasRecordToReplay() const { return state_.onlineIndex >= 0 && size_t(state_.onlineIndex) < opp_.size(); }
    // Builds the segment of a slot from record onlineIndex and advances onlineIndex.
    void generateOnLineMap(int slot, int theme, int prevSlot);

private:
    float replayLevel(const stuOnlineMapInfo_tag& r, bool pit) const;
    int recordLevel(size_t index) const;

    TrackState& state_;
    TrackGenerator& gen_;
    RandomSource& rng_;
    std::vector<stuOnlineMapInfo_tag> myMapRecord_;
    std::vector<stuOnlineMapInfo_tag> opp_;
};
