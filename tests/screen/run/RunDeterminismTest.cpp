// The run's clock and its numbers: one tick every second frame, and on every tick the travel, the
// distance, the band speed and the score as the speed and score tables give them; and whole runs
// played from the game scene with the same seed and the same swipes come out the same.
#include <climits>
#include <cmath>
#include <vector>

#include "core/logic/RandomSource.h"
#include "tests/screen/run/RunPlayback.h"
#include "tests/screen/run/RunScreen.h"

using runtest::Move;
using runtest::Playback;
using runtest::RunScreen;

namespace {

// Speed bands by distance: the last metre of the band, its speed, its cap and whether it creeps.
struct SpeedRow {
    int top;
    float base;
    float cap;
    bool creeps;
};
constexpr SpeedRow kSpeedRows[] = {
    {60, 7, 7, false},   {133, 7, 8, true},     {650, 8, 9, true},    {1167, 9, 9, false},  {1272, 9, 9, true},
    {1840, 9, 10, true}, {2500, 10, 10, false}, {2605, 10, 11, true}, {3265, 11, 11, true}, {INT_MAX, 11, 12, true},
};
const SpeedRow& speedRow(int d) {
    for (const SpeedRow& r : kSpeedRows)
        if (d <= r.top) return r;
    return kSpeedRows[9];
}

// The distance part of the score: factor x d - offset, by band.
int64_t tier(int64_t d) {
    struct Row {
        int64_t top, factor, offset;
    };
    constexpr Row rows[] = {
        {1000, 10, 0}, {1500, 12, 2000}, {3000, 15, 4500}, {5000, 18, 9000}, {INT64_MAX, 20, 10000}};
    for (const Row& r : rows)
        if (d <= r.top) return r.factor * d - r.offset;
    return 0;
}

// What a tick reads from the tick before it.
struct Before {
    int32_t travel;
    double trackSpeed;
    float runSpeed;
    float creep;
};
Before before(CGameLayer& run) {
    const TrackState& st = run.mapLayer->state();
    return Before{st.travel, st.speed, run.runSpeed, run.speedCreep};
}

// The tick just run, against the tables.
void expectTickOnTheTables(CGameLayer& run, const Before& b, long tick) {
    SCOPED_TRACE(testing::Message() << "tick " << tick << " at " << run.distance << " m");
    const TrackState& st = run.mapLayer->state();
    EXPECT_EQ(st.travel, int32_t(std::trunc(double(b.travel) + b.trackSpeed)));
    EXPECT_EQ(run.distance, st.travel / 30);
    EXPECT_EQ(st.distanceM, run.distance);
    EXPECT_EQ(CCTotalManager::shared()->runDistance, run.distance);

    const SpeedRow& row = speedRow(run.distance);
    float speed = row.base;
    float creep = b.creep;
    if (row.creeps && b.runSpeed < row.cap) {
        creep = float(double(b.creep) + 0.0001);
        speed = row.base + creep;
    } else if (row.creeps) {
        speed = row.cap;
    }
    EXPECT_FLOAT_EQ(run.runSpeed, speed);
    EXPECT_FLOAT_EQ(run.speedCreep, creep);
    const double slope = st.slopeType == SLOPE_UP ? -0.5 : st.slopeType == SLOPE_DOWN ? 0.5 : 0.0;
    EXPECT_DOUBLE_EQ(st.speed, double(run.runSpeed) + slope);

    const int64_t score = tier(run.distance) + st.killScore + st.goldScore;
    EXPECT_EQ(run.score, int32_t(score));
    EXPECT_EQ(CCTotalManager::shared()->runScore, run.score);
}

// A run's outcome as far as a player sees it, and the track it was played on.
struct Outcome {
    int32_t gold = 0, distance = 0, score = 0, kills = 0;
    long deathTick = -1;
    int deathCause = -1;
    int moves = 0;
    std::vector<long> records;  // the records placed as the track went by, in order
    bool operator==(const Outcome& o) const {
        return gold == o.gold && distance == o.distance && score == o.score && kills == o.kills &&
               deathTick == o.deathTick && deathCause == o.deathCause && moves == o.moves && records == o.records;
    }
};

class RunDeterminism : public RunScreen {
protected:
    // A single run from the game scene on seed, played by the autopilot until it dies or the
    // frames run out.
    Outcome play(long seed, int frames) {
        // A run still ticking on the frame its scene is replaced would draw from the source after
        // the seeding: take it off the stage first.
        harness().show(eng::Scene::create());
        harness().step();
        RandomSource::game().seed48(seed);
        CGameLayer* layer = startRun();
        Outcome out;
        if (!layer) return out;
        Playback playback(harness());
        int head = track().headSlot;
        for (int f = 0; f < frames && layer->runner->actionState != AS_DEAD; ++f) {
            playback.frame(*layer);
            for (; head != track().headSlot; head = (head + 1) % TRACK_SLOTS)
                out.records.push_back(track().segment(head).mapResId);
        }
        out.gold = layer->gold;
        out.distance = layer->distance;
        out.score = layer->score;
        out.kills = track().kills;
        out.moves = playback.moves;
        if (layer->runner->actionState == AS_DEAD) {
            out.deathTick = layer->ticksRun();
            out.deathCause = track().deathCause;
        }
        return out;
    }
};

}  // namespace

// From the start: 600 frames are 300 ticks, each on the tables.
TEST_F(RunDeterminism, SixHundredFramesAreThreeHundredTicksOnTheTables) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    Playback playback(harness());
    const long first = layer->ticksRun();
    for (int f = 0; f < 600; ++f) {
        const Before b = before(*layer);
        const long ticks = layer->ticksRun();
        playback.frame(*layer);
        ASSERT_LE(layer->ticksRun() - ticks, 1) << "frame " << f;
        if (layer->ticksRun() > ticks && layer->runner->actionState != AS_DEAD) expectTickOnTheTables(*layer, b, ticks);
        if (HasFailure()) return;
    }
    ASSERT_NE(layer->runner->actionState, AS_DEAD) << "the autopilot lost the run; the cadence is unproven";
    EXPECT_EQ(layer->ticksRun() - first, 300);
    EXPECT_GT(layer->distance, 60);  // into the first creeping band
}

// Across each band's edge: the run is moved a few metres before it and plays on.
TEST_F(RunDeterminism, EveryBandEdgeFollowsTheTables) {
    const int starts[] = {128, 645, 1162, 1267, 1835, 2495, 2600, 3260, 6000};
    for (int d : starts) {
        SCOPED_TRACE(testing::Message() << "from " << d << " m");
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        track().travel = d * 30;
        Playback playback(harness());
        int ticked = 0;
        for (int f = 0; f < 240 && layer->runner->actionState != AS_DEAD && !track().buff(BUFF_CLOUD); ++f) {
            const Before b = before(*layer);
            const long ticks = layer->ticksRun();
            playback.frame(*layer);
            if (layer->ticksRun() == ticks || layer->runner->actionState == AS_DEAD || track().buff(BUFF_CLOUD))
                continue;
            expectTickOnTheTables(*layer, b, ticks);
            ++ticked;
            if (HasFailure()) return;
        }
        EXPECT_GT(ticked, 20);
    }
}

// The game's one random source decides the track: the same seed and the same swipes give the same
// run; another seed another track.
TEST_F(RunDeterminism, SameSeedSameRunOtherSeedOtherTrack) {
    const Outcome a = play(1234, 1500);
    const Outcome again = play(1234, 1500);
    const Outcome other = play(98765, 1500);
    ASSERT_GT(a.records.size(), 20u);
    EXPECT_GT(a.moves, 0);
    EXPECT_GT(a.gold, 0);
    EXPECT_TRUE(a == again) << "gold " << a.gold << "/" << again.gold << ", distance " << a.distance << "/"
                            << again.distance << ", death tick " << a.deathTick << "/" << again.deathTick;
    const size_t n = std::min(a.records.size(), other.records.size());
    EXPECT_NE(std::vector<long>(a.records.begin(), a.records.begin() + long(n)),
              std::vector<long>(other.records.begin(), other.records.begin() + long(n)));
}
