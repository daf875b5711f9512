// Long runs of the track core on the content the build made, every theme: no slot is ever empty or
// built in, the segments stay end to end, every record is one of the theme's, and nothing is
// logged. The distance goes back to 0 now and then, so every band is crossed many times.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "RealContentTrack.h"
#include "track/logic/TrackTables.h"

namespace {

constexpr int kTicks = 100000;
constexpr int kRunTicks = 12500;  // ticks between returns to distance 0: band 10 is reached in each

// Empty when the track is whole, else what is wrong with it.
std::string trackFault(TrackCore& core) {
    const TrackState& s = core.state();
    std::ostringstream out;
    float total = 0;
    int slot = s.headSlot;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        const TrackSegment& seg = s.segment(slot);
        if (!seg.record || seg.blank || seg.width <= 0)
            out << "slot " << slot << " empty (record " << seg.mapResId << "); ";
        if (!core.generator().isTrackRecord(seg.mapResId))
            out << "slot " << slot << " holds record " << seg.mapResId << "; ";
        const int next = s.nextSlot(slot);
        if (i + 1 < TRACK_SLOTS && std::abs(s.segment(next).x - (seg.x + seg.width)) > 0.05f)
            out << "gap after slot " << slot << "; ";
        total += seg.width;
        slot = next;
    }
    if (std::abs(s.trackLength - total) > 0.05f) out << "length " << s.trackLength << " for " << total << "; ";
    return out.str();
}

TEST(RealContentSoak, EveryThemeRunsOnTheBuiltPack) {
    realtrack::BuiltContent content(KWED_ASSETS_DIR);
    ASSERT_TRUE(content.ok()) << "the built pack cannot be read";
    for (int theme = THEME_0; theme <= THEME_3; ++theme) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        realtrack::Track t(content.logged, theme, 1000 + theme);
        ASSERT_TRUE(t.initOk);
        ASSERT_EQ(trackFault(t.core), "");
        std::set<long> records;
        std::set<int> bands;
        int pitsSeen = 0;
        for (int tick = 1; tick <= kTicks; ++tick) {
            t.tick();
            for (const TrackEvent& e : t.core.takeEvents()) {
                if (e.type != TrackEventType::SegmentPlaced) continue;
                const TrackSegment& seg = t.st().segment(e.slot);
                records.insert(seg.mapResId);
                pitsSeen += seg.isPit();
            }
            bands.insert(track::bandOf(t.st().distanceM));
            const std::string fault = trackFault(t.core);
            ASSERT_EQ(fault, "") << "tick " << tick;
            if (tick % kRunTicks == 0) t.st().travel = 0;
        }
        EXPECT_EQ(bands.size(), size_t(track::kBandCount));
        // Ramps both ways, both flats and both kinds of pit run were laid.
        const long b = track::baseRecord(theme);
        for (long id : {b, b + 1, b + 12, b + 13, b + 14, b + 15, track::kPitRecord})
            EXPECT_EQ(records.count(id), 1u) << "record " << id;
        EXPECT_TRUE(records.count(b + 4) || records.count(b + 5) || records.count(b + 6));
        EXPECT_TRUE(records.count(b + 7) || records.count(b + 8) || records.count(b + 9));
        EXPECT_GT(pitsSeen, 100);
        EXPECT_GT(t.deaths, 0);  // the runner met the track's dangers and the soak went on
    }
    EXPECT_TRUE(content.logged.empty()) << content.logged.size() << " lines, the first: " << content.logged.front();
}

}  // namespace
