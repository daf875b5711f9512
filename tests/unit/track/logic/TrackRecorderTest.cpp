// Duel tracks: recording, the wire round trip, replay, and records a peer may have broken.
#include <gtest/gtest.h>

#include <cmath>

#include "SyntheticTrack.h"

namespace {

using synth::Track;

// One update is a thirtieth of a second, so 300 ticks make ten seconds of running.
constexpr float kDt = 1.0f / 30.0f;

// The defaults describe an empty segment: -1 stands for no level, no item and no enemy. An item is
// marked by itemKind 24, with its content in itemValue.
stuOnlineMapInfo_tag rec(int mapId, int overlayOn = 0, int overlayHeight = -1, int itemKind = -1, int itemValue = 0,
                         int itemX = -1, int itemY = -1, int enemyCode = -1, int enemyX = -1, int enemyY = -1) {
    stuOnlineMapInfo_tag r;
    r.mapId = mapId;
    r.overlayOn = overlayOn;
    r.overlayHeight = overlayHeight;
    r.itemKind = itemKind;
    r.itemValue = itemValue;
    r.itemX = itemX;
    r.itemY = itemY;
    r.enemyCode = enemyCode;
    r.enemyX = enemyX;
    r.enemyY = enemyY;
    return r;
}

// Twelve base records, then the given ones.
std::vector<stuOnlineMapInfo_tag> recording(int theme, std::vector<stuOnlineMapInfo_tag> tail) {
    // The base records take the indexes 0 to 11, which a replay skips, so the tail starts at the
    // first index that is replayed.
    std::vector<stuOnlineMapInfo_tag> all(TRACK_SLOTS, rec(int(track::baseRecord(theme))));
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// Runs a track until n records have been replayed; returns the replayed segments in order.
std::vector<TrackSegment> replay(Track& t, size_t n) {
    TrackInput in;
    in.replaying = true;
    in.runnerState = AS_RUN;
    // Segments are copied, since the ring has twelve slots and a later segment overwrites an
    // earlier one.
    std::vector<TrackSegment> out;
    t.core.takeEvents();  // the set-up's
    // The tick limit ends the loop if the records are not all placed. The result can then be
    // short, so a caller checks its size before indexing into it.
    for (int tick = 0; tick < 20000 && out.size() < n; ++tick) {
        // Speed and the cloud are set again before each update, so a change made to them during
        // the run does not last into the next tick.
        t.st().speed = 9;
        t.st().buffOn[BUFF_CLOUD] = 1;
        t.core.update(kDt, in);
        for (const auto& e : t.core.takeEvents())
            if (e.type == TrackEventType::SegmentPlaced) out.push_back(t.seg(e.slot));
    }
    return out;
}

// One track records a run, the records go through the wire format, and a second track replays
// them. Comparing with the decoded list checks the encoding and the replay together.
TEST(TrackRecorderTest, RecordReplayRoundTrip) {
    for (int theme = 0; theme < 4; ++theme) {
        Track a(theme, synth::standardPack(), 11);
        TrackInput in;
        in.recording = true;
        in.runnerState = AS_RUN;
        for (int tick = 0; tick < 3000; ++tick) {
            // The integer division raises the speed in steps: 7 for the first 600 ticks, 8 for the
            // next 600, and 11 for the last.
            a.st().speed = 7.0 + tick / 600;
            a.st().buffOn[BUFF_CLOUD] = 1;  // the runner survives everything
            a.core.update(kDt, in);
        }
        size_t recycled = a.core.myMapRecord().size();
        a.core.saveTail();
        std::vector<stuOnlineMapInfo_tag> recs = a.core.myMapRecord();
        // The tail fills the list up to the next multiple of twelve, and adds a full twelve when
        // the count is one already: 30 recycled get 6 more, 24 get 12 more.
        ASSERT_EQ(recs.size(), recycled + (TRACK_SLOTS - recycled % TRACK_SLOTS));
        for (size_t i = 0; i < TRACK_SLOTS; ++i) EXPECT_EQ(recs[i].mapId, track::baseRecord(theme));

        std::vector<uint8_t> wire;
        net::WireWriter w(wire);
        net::encodeList(w, recs);
        // The size leaves no room for a count in front of the list, so decodeList has to be told
        // how many records to expect. The 44 bytes match the ten fields that rec sets plus spare,
        // at four bytes each.
        ASSERT_EQ(wire.size(), 44 * recs.size());
        std::vector<stuOnlineMapInfo_tag> back;
        net::WireReader r(wire);
        ASSERT_TRUE(net::decodeList(r, int32_t(recs.size()), back));

        Track b(theme, synth::standardPack(), 99);
        b.core.setOpponentRecords(back);
        std::vector<TrackSegment> segs = replay(b, back.size() - TRACK_SLOTS);
        ASSERT_EQ(segs.size(), back.size() - TRACK_SLOTS);
        for (size_t i = 0; i < segs.size(); ++i) {
            // The first twelve records are not replayed, so segment 0 belongs to record 12.
            const stuOnlineMapInfo_tag& want = back[i + TRACK_SLOTS];
            const TrackSegment& got = segs[i];
            EXPECT_EQ(want.spare, 0);
            ASSERT_TRUE(got.replayed);
            EXPECT_EQ(got.mapResId, want.mapId) << i;
            EXPECT_EQ(got.overlayOn, want.overlayOn) << i;
            // The record has whole numbers and the segment floats, so the segment's value is cut
            // to what a record can carry before comparing.
            EXPECT_EQ(int(got.overlayHeight), want.overlayHeight) << i;
            EXPECT_EQ(got.special.kind, SPECIAL_NONE);
            if (want.itemKind == 24) {
                EXPECT_EQ(got.itemContent, want.itemValue) << i;
                EXPECT_EQ(int(got.itemX), want.itemX);
                EXPECT_EQ(int(got.itemY), want.itemY);
                for (int k = 0; k < COIN_SLOTS; ++k) EXPECT_FALSE(got.coins[size_t(k)]) << i;
            } else {
                EXPECT_FALSE(got.hasItem);
            }
            EXPECT_EQ(got.enemy.exists, want.enemyCode >= 0) << i;
            if (want.enemyCode >= 0) {
                EXPECT_EQ(got.enemy.code, want.enemyCode) << i;
                EXPECT_EQ(int(got.enemyX), want.enemyX);
                EXPECT_EQ(int(got.enemyY), want.enemyY);
                // A barrier leaves its code on the segment as well. For the other kinds that field
                // stays -1 and the code is found in enemy.code.
                EXPECT_EQ(got.enemyCode, got.enemy.kind == EK_BARRIER ? want.enemyCode : -1);
            }
        }
        // The index ends one past the last record, so the whole list has been used.
        EXPECT_EQ(b.st().onlineIndex, int(back.size()));
        EXPECT_TRUE(b.core.myMapRecord().empty());  // a replay records nothing
    }
}

// 17 recycled records are 7 short of 24, and 30 are 6 short of 36. With none recycled, the tail is
// the twelve segments laid at set-up.
TEST(TrackRecorderTest, SettlementTail) {
    for (size_t n : {0u, 17u, 30u}) {
        Track t(0);
        TrackInput in;
        in.recording = true;
        t.st().speed = 9;
        // The loop stops at the first size that is not below n. The check for exactly n after it
        // would fail if one update added several records and jumped past it.
        while (t.core.myMapRecord().size() < n) {
            t.st().speed = 9;
            t.core.update(kDt, in);
        }
        ASSERT_EQ(t.core.myMapRecord().size(), n);
        t.core.saveTail();
        size_t expect = n == 0 ? 12 : n == 17 ? 24 : 36;
        EXPECT_EQ(t.core.myMapRecord().size(), expect);
    }
}

// Twelve records are just the base ones, and a replay starts at index 12, which is already the
// end. The index must stay there and the run must go on with segments of its own, although
// replaying is set.
TEST(TrackRecorderTest, ShortRecordingReplaysNothing) {
    Track t(0);
    t.core.setOpponentRecords(recording(0, {}));
    TrackInput in;
    in.replaying = true;
    bool anyReplayed = false;
    for (int tick = 0; tick < 300; ++tick) {
        t.st().speed = 9;
        t.core.update(kDt, in);
        // Looked at after each update, because a replayed segment could be overwritten before the
        // run ends.
        for (const auto& s : t.st().segments) anyReplayed = anyReplayed || s.replayed;
    }
    EXPECT_FALSE(anyReplayed);
    EXPECT_EQ(t.st().onlineIndex, 12);
}

// The records carry codes and positions. The kind of enemy, the platform and its height, and the
// drawing position have to be worked out again by the replay.
TEST(TrackRecorderTest, ReplayedObjects) {
    Track t(0);
    t.core.setOpponentRecords(
        recording(0, {
                         rec(100, 0, -1, 24, 3, 40, 115),                // gourd box: no coins
                         rec(100, 0, -1, -1, 0, -1, -1, 155, 120, 115),  // barrier: the segment keeps its code
                         rec(100, 0, -1, -1, 0, -1, -1, 150, 120, 115),  // dropper: no idle loop
                         rec(100, 0, -1, -1, 0, -1, -1, 161, 180, 115),  // rock: drawn where generation put it
                         rec(100, 1, -1),                                // platform on a base map: low
                         rec(100, 1, -1),                                // theme 0: the previous one reaches over
                     }));
    std::vector<TrackSegment> segs = replay(t, 6);
    ASSERT_EQ(segs.size(), 6u);
    EXPECT_TRUE(segs[0].hasItem);
    EXPECT_EQ(segs[0].itemType, TT_GOURD);
    for (int k = 0; k < COIN_SLOTS; ++k) EXPECT_FALSE(segs[0].coins[size_t(k)]);
    EXPECT_EQ(segs[1].enemyCode, 155);
    EXPECT_EQ(segs[1].enemy.kind, EK_BARRIER);
    EXPECT_EQ(segs[2].enemy.kind, EK_DROPPER);
    EXPECT_FALSE(segs[2].enemy.idleLoop);
    EXPECT_EQ(segs[2].enemyCode, -1);
    // The recorded y is 115. The rock's lift of 5 is added again, as it is when the generator
    // places one.
    EXPECT_FLOAT_EQ(segs[3].enemy.createY, 120);
    EXPECT_TRUE(segs[4].platform);
    // The record gives no height, so it follows from the map: the flat 100 gives 150, as in
    // generation.
    EXPECT_FLOAT_EQ(segs[4].platformY, 150);
    // Two marked records in a row make one platform in theme 0, so the second has the overlay but
    // no platform of its own.
    EXPECT_TRUE(segs[5].overlayOn);
    EXPECT_FALSE(segs[5].platform);
}

// The stored level is the one the last pit ended with, so the replay has to tell from what comes
// before whether it changed there. In the first row a low entry is followed by level 100: the flag
// is raised and the platform stays at 150, the height for level 0. In the second the level fell
// from 100 to 0 and the platform stays at 250. Where the flag is false, the stored 100 gives 250.
TEST(TrackRecorderTest, LastPitKeepsItsRaisedPlatform) {
    struct Case {
        const char* name;
        int theme;
        std::vector<stuOnlineMapInfo_tag> tail;
        bool high;
        float platformY;
    } cases[] = {
        // the recorder's single pit after a low entry turned high at its exit, under its platform
        {"level changed", 2, {rec(172), rec(121, 1, 100), rec(175)}, true, 150},
        {"high to low", 3, {rec(204), rec(121, 1, 0), rec(203)}, true, 250},
        {"level kept", 2, {rec(174), rec(121, 1, 100), rec(121, 1, 100), rec(175)}, false, 250},
        {"theme 0 keeps none", 0, {rec(112), rec(121, 1, 100), rec(115)}, false, 250},
    };
    for (const Case& c : cases) {
        Track t(c.theme);
        t.core.setOpponentRecords(recording(c.theme, c.tail));
        std::vector<TrackSegment> segs = replay(t, c.tail.size());
        ASSERT_EQ(segs.size(), c.tail.size()) << c.name;
        // The tail ends with the exit, so the last pit is the record before it.
        const TrackSegment& last = segs[c.tail.size() - 2];
        EXPECT_EQ(bool(last.overlayHigh), c.high) << c.name;
        EXPECT_TRUE(last.platform) << c.name;
        EXPECT_FLOAT_EQ(last.platformY, c.platformY) << c.name;
    }
}

// A bad field costs only itself. A map id that cannot be used becomes the base record 100, a bad
// enemy or item is dropped while its map stays, and the pit levels 37 and -5000 become 0. On a
// flat even level 100 is refused and -1 remains. The last row is the counter-check: an enemy with
// code 158 has to come through.
TEST(TrackRecorderTest, HostileRecords) {
    struct Case {
        const char* name;
        stuOnlineMapInfo_tag r;
        long mapId;
        bool enemy, item;
        float level;
    } cases[] = {
        {"sound data as a map", rec(2), 100, false, false, -1},
        {"tile table as a map", rec(4), 100, false, false, -1},
        {"platform as a map", rec(110), 100, false, false, -1},
        {"no such record", rec(999), 100, false, false, -1},
        {"negative id", rec(-1), 100, false, false, -1},
        {"another theme's map", rec(131), 100, false, false, -1},
        {"enemy code 2", rec(100, 0, -1, -1, 0, -1, -1, 2, 40, 115), 100, false, false, -1},
        {"enemy code 200", rec(100, 0, -1, -1, 0, -1, -1, 200, 40, 115), 100, false, false, -1},
        {"item content 2", rec(100, 0, -1, 24, 2, 40, 115), 100, false, false, -1},
        {"item content 99", rec(100, 0, -1, 24, 99, 40, 115), 100, false, false, -1},
        {"diamond box", rec(100, 0, -1, 24, 7, 40, 115), 100, false, false, -1},
        {"pit level 37", rec(121, 0, 37), 121, false, false, 0},
        {"pit level -5000", rec(121, 1, -5000), 121, false, false, 0},
        {"level on a flat", rec(100, 0, 100), 100, false, false, -1},
        {"good enemy", rec(100, 0, -1, -1, 0, -1, -1, 158, 40, 115), 100, true, false, -1},
    };
    for (const Case& c : cases) {
        Track t(0);
        t.core.setOpponentRecords(recording(0, {c.r}));
        std::vector<TrackSegment> segs = replay(t, 1);
        ASSERT_EQ(segs.size(), 1u) << c.name;
        EXPECT_EQ(segs[0].mapResId, c.mapId) << c.name;
        EXPECT_GT(segs[0].width, 0) << c.name;
        EXPECT_EQ(segs[0].enemy.exists, c.enemy) << c.name;
        EXPECT_EQ(bool(segs[0].hasItem), c.item) << c.name;
        EXPECT_EQ(segs[0].overlayHeight, c.level) << c.name;
        // and the run goes on, generating afresh
        TrackInput in;
        for (int tick = 0; tick < 200; ++tick) {
            t.st().speed = 9;
            t.core.update(kDt, in);
        }
        // The right side works out as false for each row: where 100 is expected, the record's own
        // id is one of those excluded here, and 121 fails the first term. So the message must not
        // appear in any of the runs, not even after a refused map id.
        EXPECT_EQ(t.count("err map init") > 0, c.mapId == 100 && c.r.mapId != 100 && c.r.mapId != 2 && c.r.mapId != 4 &&
                                                   c.r.mapId != 110 && c.r.mapId != 999 && c.r.mapId != -1 &&
                                                   c.r.mapId != 131)
            << c.name;
    }
}

// Generating a segment also fills the one before it, as the generator's tests show with slots 0
// and 11. Here the one before is the last replayed segment, which has to stay as recorded: its
// item, no coins and no enemy.
TEST(TrackRecorderTest, GenerationAfterTheLastRecordAddsNoCoinsToIt) {
    Track t(0);
    t.core.setOpponentRecords(recording(0, {rec(100, 0, -1, 24, 3, 40, 115)}));
    t.core.takeEvents();
    TrackInput in;
    in.replaying = true;
    int replayedSlot = -1;
    bool followed = false;
    for (int tick = 0; tick < 400 && !followed; ++tick) {
        t.st().speed = 9;
        t.st().sinceEnemy = 100000;  // generation would place anything it could
        t.core.update(kDt, in);
        for (const auto& e : t.core.takeEvents()) {
            if (e.type != TrackEventType::SegmentPlaced) continue;
            // The replayed slot is noted first. A placement that is not replayed, in the slot
            // after it, then shows that the generator has run with the replayed segment as its
            // predecessor.
            if (t.seg(e.slot).replayed) replayedSlot = e.slot;
            else if (replayedSlot >= 0 && e.slot == t.st().nextSlot(replayedSlot))
                followed = true;
        }
    }
    // Without this check the ones below could pass on a run in which no generated segment ever
    // followed.
    ASSERT_TRUE(followed);
    const TrackSegment& last = t.seg(replayedSlot);
    ASSERT_TRUE(last.replayed);
    EXPECT_TRUE(last.hasItem);
    for (int k = 0; k < COIN_SLOTS; ++k) EXPECT_FALSE(last.coins[size_t(k)]);
    EXPECT_FALSE(last.enemy.exists);
}

}  // namespace
