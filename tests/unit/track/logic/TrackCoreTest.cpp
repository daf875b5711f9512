// The whole track core tick by tick: scrolling, recycling, seeded determinism, broken content and
// long runs on every theme.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "SyntheticTrack.h"

namespace {

using synth::Track;

constexpr float kDt = 1.0f / 30.0f;

// Drives a track the way the run does, keeping the runner going: a dead runner is put back on its
// feet, a landed one runs on, and the speed follows the distance.
struct Autopilot {
    // Kept between ticks: the state one update returns is fed to the next.
    TrackInput in;
    TrackOutput tick(Track& t) {
        TrackState& s = t.st();
        // This is a whole-number division, so the speed goes up by 1 for every 700 of distance,
        // from 7 to at most 12 at 3500.
        s.speed = 7.0 + std::min(5, s.distanceM / 700);
        TrackOutput out = t.core.update(kDt, in);
        in.runnerState = out.runnerState;
        in.jumpPhase = out.jumpPhase;
        in.jumpCount = out.jumpCount;
        if (out.runnerState == AS_DEAD) {
            // A crash moves the runner back and a fall leaves it below ground, so both coordinates
            // have to be restored along with the state.
            in.runnerState = AS_RUN;
            s.runnerY = 0;
            s.runnerX = RUNNER_X;
        } else if (out.runnerState == AS_JUMP && out.jumpPhase == JP_LANDED) {
            in.runnerState = AS_RUN;
            in.jumpPhase = JP_TAKEOFF;
        } else if (out.runnerState == AS_RUN && t.rng.below(40) == 0) {
            // The draw comes from the track's own generator, so the pilot's jumps are part of the
            // seeded sequence. It is made only while the runner is running, and on average one
            // such tick in 40 starts a jump.
            in.runnerState = AS_JUMP;
            in.jumpPhase = JP_TAKEOFF;
            in.jumpCount = 1;
        }
        // runnerY is negative above the ground, so the screen height grows as the runner rises:
        // -130 gives 225.
        in.runnerScreenY = float(95 - s.runnerY);
        return out;
    }
};

// A failed ASSERT leaves just this function, not the calling test, which is why the long loops
// look at HasFatalFailure after the call.
void expectWholeTrack(const TrackState& s, const char* where) {
    float total = 0;
    int slot = s.headSlot;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        const TrackSegment& seg = s.segment(slot);
        ASSERT_GT(seg.width, 0.0f) << where;
        ASSERT_TRUE(seg.record || seg.blank) << where;
        int next = s.nextSlot(slot);
        // The slot after the last one is the head again, at the other end of the track, so that
        // pair is not compared.
        if (i + 1 < TRACK_SLOTS) {
            ASSERT_NEAR(s.segment(next).x, seg.x + seg.width, 0.05) << where;
        }
        for (int k = 0; k < COIN_SLOTS; ++k) {
            // The first 17 coin slots go by width, one for every two tiles: a segment of 4 tiles
            // may use slots 0 and 1. Those from 17 on need a platform.
            bool allowed = k < 17 ? k < seg.widthTiles / 2 : seg.platform;
            if (seg.coins[size_t(k)]) {
                ASSERT_TRUE(allowed) << where << " coin " << k;
            }
        }
        total += seg.width;
        slot = next;
    }
    ASSERT_NEAR(s.trackLength, total, 0.01) << where;
}

TEST(TrackCoreTest, RecyclingBoundary) {
    for (float x : {-150.0f, -149.9f}) {
        Track t(0);
        // With no speed the tick does not scroll, so x meets the boundary exactly as set. Taking
        // the events before the update discards those left from init.
        t.st().speed = 0;
        t.seg(0).x = x;
        t.core.takeEvents();
        t.core.update(kDt, TrackInput());
        bool recycled = x <= -150.0f;
        EXPECT_EQ(t.st().headSlot, recycled ? 1 : 0) << x;
        auto events = t.core.takeEvents();
        bool removed = !events.empty() && events.front().type == TrackEventType::SegmentRemoved;
        EXPECT_EQ(removed, recycled) << x;
        if (recycled) {
            EXPECT_FLOAT_EQ(t.seg(0).x, x + 1200.0f);
        }
    }
}

TEST(TrackCoreTest, HeadSlotWrapsAndTheTrackStaysWhole) {
    Track t(0);
    Autopilot pilot;
    std::vector<int> order;
    for (int tick = 0; tick < 600; ++tick) {
        pilot.tick(t);
        for (const auto& e : t.core.takeEvents())
            if (e.type == TrackEventType::SegmentRemoved) order.push_back(e.slot);
        expectWholeTrack(t.st(), "tick");
    }
    ASSERT_GT(order.size(), 13u);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], int(i % TRACK_SLOTS));
}

TEST(TrackCoreTest, CountersGainTheWholeSpeed) {
    Track t(0);
    t.st().speed = 7.9;
    t.st().sinceOverlay = 10;
    for (int i = 0; i < 30; ++i) {
        // Set again before each tick so that the sum is known. The fraction is dropped: 30 ticks *
        // 7 = 210, a distance of 210 / 30 = 7, and 10 + 210 = 220 for sinceOverlay.
        t.st().speed = 7.9;
        t.core.update(kDt, TrackInput());
    }
    EXPECT_EQ(t.st().travel, 210);
    EXPECT_EQ(t.st().distanceM, 7);
    EXPECT_EQ(t.st().sinceEnemy, 210);
    EXPECT_EQ(t.st().sinceOverlay, 220);
    EXPECT_EQ(t.st().cleanTravel, 210);
}

uint64_t mix(uint64_t h, int64_t v) {
    // The old digest is shifted into each new value, so the order of the values counts as well as
    // the values themselves.
    h ^= uint64_t(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// A digest of every segment placed and of the counters after a number of ticks.
uint64_t runDigest(int theme, long seed, int ticks) {
    Track t(theme, synth::standardPack(), seed);
    Autopilot pilot;
    uint64_t h = 1469598103934665603ULL;
    for (int i = 0; i < ticks; ++i) {
        pilot.tick(t);
        for (const auto& e : t.core.takeEvents()) {
            if (e.type != TrackEventType::SegmentPlaced) continue;
            const TrackSegment& seg = t.seg(e.slot);
            h = mix(h, seg.mapResId);
            h = mix(h, seg.overlayOn);
            h = mix(h, seg.special.kind);
            // The raw bits of the float are taken, so even the smallest shift in position changes
            // the digest.
            int32_t bits;
            std::memcpy(&bits, &seg.x, 4);
            h = mix(h, bits);
            const TrackSegment& prev = t.seg(t.st().prevSlot(e.slot));
            h = mix(h, prev.enemyCode);
            h = mix(h, prev.itemContent);
            // Multiplying by the flag makes a missing coin count as 0, whatever its content field
            // still holds.
            for (int k = 0; k < COIN_SLOTS; ++k) h = mix(h, prev.coinContent[size_t(k)] * prev.coins[size_t(k)]);
        }
    }
    const TrackState& s = t.st();
    for (int64_t v : {int64_t(s.travel), int64_t(s.gold), int64_t(s.goldScore), int64_t(s.kills), int64_t(s.diamonds),
                      int64_t(s.itemsTaken), int64_t(std::llround(s.runnerY * 1000))})
        h = mix(h, v);
    return h;
}

TEST(TrackCoreTest, SeededRunsRepeat) {
    // Digests of seed 42 on the synthetic content: a change to the order or number of random draws,
    // or to any rule that shapes the track, shows here. Update them only for an intended change.
    const uint64_t pinned[4] = {2199744407878192657ULL, 9172004998023810980ULL, 11844281297605642863ULL,
                                16914548302475552019ULL};
    for (int theme = 0; theme < 4; ++theme) {
        uint64_t a = runDigest(theme, 42, 3000);
        EXPECT_EQ(a, pinned[theme]) << theme;
        EXPECT_EQ(a, runDigest(theme, 42, 3000)) << theme;
        EXPECT_NE(a, runDigest(theme, 43, 3000)) << theme;
    }
}

// Checks the runs of pits in a recorded track: an entry, one to four pits at the entry's level
// (the last may change it), then the exit of the last pit's level.
void expectPitRuns(const std::vector<stuOnlineMapInfo_tag>& recs, int theme) {
    const long b = track::baseRecord(theme);
    for (size_t i = 0; i < recs.size(); ++i) {
        // Reached only for pits at the start of the list: after a checked run, i is set so that
        // the next record looked at is its exit.
        if (recs[i].mapId == track::kPitRecord) continue;
        bool entry = recs[i].mapId == b + 12 || recs[i].mapId == b + 14;
        size_t j = i + 1;
        while (j < recs.size() && recs[j].mapId == track::kPitRecord) ++j;
        size_t pits = j - i - 1;
        if (!entry) {
            ASSERT_EQ(pits, 0u) << "pits after record " << recs[i].mapId << " at " << i;
            continue;
        }
        // The recording stopped inside this run, so there is no exit to check.
        if (j >= recs.size()) break;
        ASSERT_GE(pits, 1u) << i;
        ASSERT_LE(pits, 4u) << i;
        int level = recs[i].mapId == b + 12 ? 0 : 100;
        // Stops before the last pit, which may change the level. With an entry at 5 and pits at 6
        // and 7, j is 8 and only pit 6 is compared with the entry.
        for (size_t k = i + 1; k + 1 < j; ++k) ASSERT_EQ(recs[k].overlayHeight, level) << k;
        // A record that is no exit gives -1, which matches neither pit level, so the check below
        // fails.
        int exitLevel = recs[j].mapId == b + 13 ? 0 : recs[j].mapId == b + 15 ? 100 : -1;
        ASSERT_EQ(recs[j - 1].overlayHeight, exitLevel) << "exit at " << j;
        i = j - 1;
    }
}

TEST(TrackCoreTest, SoakEveryTheme) {
    for (int theme = 0; theme < 4; ++theme) {
        Track t(theme, synth::standardPack(), 7 + theme);
        Autopilot pilot;
        pilot.in.recording = true;
        for (int tick = 0; tick < 100000; ++tick) {
            pilot.tick(t);
            t.core.takeEvents();
            if (tick % 97 == 0) {
                expectWholeTrack(t.st(), "soak");
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
        // At 7 or more a tick, 100000 ticks make at least 700000 of travel, a distance of about
        // 23333 and so well past 3266.
        EXPECT_GT(t.st().distanceM, 3266) << "every band reached";
        EXPECT_EQ(t.count("err map init"), 0) << theme;
        const auto& recs = t.core.myMapRecord();
        for (const auto& r : recs) ASSERT_TRUE(t.core.generator().isTrackRecord(r.mapId)) << r.mapId;
        expectPitRuns(recs, theme);
    }
}

// Content that is missing or broken in one way or another still gives a track that runs.
TEST(TrackCoreTest, BrokenContentNeverEmptiesASlot) {
    auto without = [](std::initializer_list<long> ids) {
        synth::Pack p = synth::standardPack();
        for (long id : ids) p.files.erase(id);
        return p;
    };
    // The edits below rely on the byte layout: the tile size is at byte 4 and a record's width at
    // byte 8. Without objects or paths, the object count starts 4 bytes before the end. Cutting a
    // record to 30 bytes leaves its 28-byte head and a single cell.
    auto edited = [](long id, std::function<void(std::vector<uint8_t>&)> edit) {
        synth::Pack p = synth::standardPack();
        edit(p.files[id]);
        return p;
    };
    struct Case {
        const char* name;
        synth::Pack pack;
        bool initOk;
        bool logsMapError;
    } cases[] = {
        {"no tile definitions", without({MapLibrary::kTileDefsId}), false, true},
        {"tile size 0", edited(MapLibrary::kTileDefsId, [](auto& b) { b[4] = b[5] = 0; }), false, true},
        {"no base record", without({100}), false, true},
        {"no pit", without({121}), true, true},
        {"truncated ramps", edited(104, [](auto& b) { b.resize(30); }), true, true},
        {"zero-width ramp", edited(105, [](auto& b) { b[8] = b[9] = 0; }), true, true},
        {"lying object count", edited(106, [](auto& b) { b[b.size() - 4] = 0xff; }), true, true},
        {"no platform", without({110}), true, false},
        {"no exits", without({113, 115}), true, true},
    };
    for (Case& c : cases) {
        Track t(0, std::move(c.pack), 3);
        // A failed init does not end the case: the same 6000 ticks follow, and the track has to
        // stay whole through them.
        EXPECT_EQ(t.initOk, c.initOk) << c.name;
        Autopilot pilot;
        for (int tick = 0; tick < 6000; ++tick) {
            pilot.tick(t);
            t.core.takeEvents();
            expectWholeTrack(t.st(), c.name);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // At 7 or more a tick, 6000 ticks give at least 42000, so no tick may stand still.
        EXPECT_GT(t.st().travel, 6000 * 7 - 1) << c.name;
        // The missing platform is the one row that is expected to log no map error.
        EXPECT_EQ(t.count("err map init") > 0, c.logsMapError) << c.name;
    }
}

}  // namespace
