// Generation with scripted rolls: the placement loop, the next record, pit runs, platforms,
// enemies and the special pick-ups.
#include <gtest/gtest.h>

#include "SyntheticTrack.h"

namespace {

using synth::Track;

// Queues rolls for the generator to draw in order. The tests then compare scriptedLeft with the
// number that should remain, which catches a branch that draws fewer rolls than its row lists.
void script(RandomSource& rng, const std::vector<long>& rolls) {
    for (long v : rolls) rng.pushScripted(v);
}

// Puts a segment of the record into a slot, keeping the slot's place.
void put(Track& t, int slot, long record) {
    // The assignment replaces the whole segment, x included, so the place is read first and put
    // back afterwards.
    float x = t.seg(slot).x;
    t.seg(slot) = t.core.generator().makeSegment(record);
    t.seg(slot).x = x;
}

// Generating slot 0 does two jobs: it fills the segment before it, slot 11 in the ring of twelve,
// and picks the record for slot 0. So the objects are checked in slot 11 and the next record in
// slot 0. Rows two and three share the rolls 5 and 8: on the flat, 8 is above 5 and misses the
// item; on the slope it is within 95 and gives one.
TEST(TrackGeneratorTest, PlacementColumn) {
    struct Case {
        const char* name;
        long prev;
        std::vector<long> rolls;
        bool item, enemy, coin;
        long next;
    } cases[] = {
        // low flat at 30 m: first roll 5 goes on; second 3 is an item (s <= pC 5), 8 an enemy try
        {"low flat, item", 100, {5, 3, 50, 99, 50, 99, 0}, true, false, false, 104},
        {"low flat, enemy try falls to a coin", 100, {5, 8, 0, 0, 99, 50, 99, 0}, false, false, true, 104},
        // on a slope the item share is s <= pB 95
        {"rising, item", 104, {5, 8, 50, 99}, true, false, false, 101},
        {"first roll 100 - pD goes on", 100, {10, 3, 50, 99, 50, 99, 0}, true, false, false, 104},
        {"first roll above goes to a coin", 100, {11, 0, 0, 99, 50, 99, 0}, false, false, true, 104},
    };
    for (const Case& c : cases) {
        Track t(0);
        put(t, 11, c.prev);
        t.st().distanceM = 30;
        // These counters are the same for each row. With sinceEnemy at 0 no row expects an enemy,
        // and the enemy try with roll 8 has to end as a coin.
        t.st().sinceItem = 5000;
        t.st().sinceEnemy = 0;
        script(t.rng, c.rolls);
        t.core.generator().generateNewMap(0);
        const TrackSegment& p = t.seg(11);
        EXPECT_EQ(bool(p.hasItem), c.item) << c.name;
        EXPECT_EQ(bool(p.hasEnemy), c.enemy) << c.name;
        EXPECT_EQ(bool(p.coinPresent[0]), c.coin) << c.name;
        EXPECT_EQ(t.seg(0).mapResId, c.next) << c.name;
        EXPECT_EQ(t.rng.scriptedLeft(), 0u) << c.name;
        if (c.item) {
            EXPECT_EQ(p.itemType, TT_GOURD) << c.name;
            EXPECT_FLOAT_EQ(p.itemX, 40);
            EXPECT_EQ(t.st().sinceItem, 0);
            EXPECT_EQ(t.st().lastItemContent, TT_GOURD);
        }
    }
}

// The new segment goes into slot 1, so the one being filled is slot 0. With the pit exit 113
// before it the enemy is refused although sinceEnemy is 1000, and the second roll of 50 leads to a
// coin. After the flat 100 the same roll leads to an enemy.
TEST(TrackGeneratorTest, NoEnemyRightAfterAPitExit) {
    for (long before : {113L, 100L}) {
        Track t(0);
        put(t, 11, before);
        t.st().distanceM = 30;
        t.st().sinceEnemy = 1000;
        bool exit = before == 113;
        // slot 0 is P, so the segment before it is slot 11
        script(t.rng,
               exit ? std::vector<long>{5, 50, 0, 0, 99, 50, 99, 0} : std::vector<long>{5, 50, 3, 0, 99, 50, 99, 0});
        t.core.generator().generateNewMap(1);
        const TrackSegment& p = t.seg(0);
        EXPECT_EQ(bool(p.hasEnemy), !exit);
        EXPECT_EQ(bool(p.coinPresent[0]), exit);
        if (!exit) {
            EXPECT_EQ(p.enemyCode, 151);  // band 1 roll 3: a hazard, placed 10 to the left
            EXPECT_FLOAT_EQ(p.enemyX, 30);
            EXPECT_EQ(t.st().sinceEnemy, 0);
        }
        EXPECT_EQ(t.rng.scriptedLeft(), 0u);
    }
}

// The entry 112 is followed by a pit in each row, and pitsPending counts those still to come after
// it: 0 means a run of one pit, 3 a run of four. How many rolls are drawn depends on their values,
// from one to five here.
TEST(TrackGeneratorTest, PitRunLengthInTheLastBand) {
    struct Case {
        std::vector<long> rolls;
        int pending;
    } cases[] = {{{0}, 1}, {{7, 7, 0}, 2}, {{7, 7, 7, 7, 50}, 3}, {{7, 0, 7, 50}, 3}, {{7, 0, 0}, 0}};
    for (const Case& c : cases) {
        Track t(0);
        put(t, 11, 112);
        t.st().distanceM = 4000;
        script(t.rng, c.rolls);
        t.core.generator().generateNewMap(0);
        EXPECT_EQ(t.st().pitsPending, c.pending);
        EXPECT_EQ(t.seg(0).mapResId, 121);
        // A run entered through 112 begins at level 0, whatever its length.
        EXPECT_EQ(t.seg(0).overlayHeight, 0.0f);
        EXPECT_EQ(t.rng.scriptedLeft(), 0u);
    }
}

// The level of the last pit is settled only when the segment after it is generated: the call
// writes slot 0 and also rewrites the height and the flag in slot 11. In theme 2 a pit at level
// 100 drops to 0 with roll 50 and leaves by offset 13, while roll 51 keeps 100 and leaves by 15.
// The flag marks a changed level, except in theme 0.
TEST(TrackGeneratorTest, PitRunAndExit) {
    struct Case {
        int theme;
        float level;
        long roll;
        long exitRecord;  // of theme base
        float newLevel;
        bool high;
    } cases[] = {
        {2, 0, 10, 15, 100, true},    {2, 0, 60, 13, 0, false},   {2, 100, 50, 13, 0, true},
        {2, 100, 51, 15, 100, false}, {0, 0, 10, 15, 100, false},  // theme 0 never raises the flag
    };
    for (const Case& c : cases) {
        Track t(c.theme);
        // pitsPending is left as a new track has it, so this pit is the last of its run and the
        // exit roll is drawn.
        put(t, 11, 121);
        t.seg(11).overlayHeight = c.level;
        t.seg(11).overlayOn = 1;
        script(t.rng, {c.roll});
        t.core.generator().generateNewMap(0);
        // The expected exit is an offset from the theme's first record: theme 0 starts at 100, so
        // 15 means 115.
        EXPECT_EQ(t.seg(0).mapResId, track::baseRecord(c.theme) + c.exitRecord);
        EXPECT_EQ(t.seg(11).overlayHeight, c.newLevel);
        EXPECT_EQ(bool(t.seg(11).overlayHigh), c.high);
        EXPECT_EQ(t.rng.scriptedLeft(), 0u);
    }
    // A pit with more to come makes another at its level.
    Track t(0);
    put(t, 11, 121);
    t.seg(11).overlayHeight = 100;
    // No roll is scripted for this step. The level is taken over from slot 11 and the count drops
    // from 2 to 1.
    t.st().pitsPending = 2;
    t.core.generator().generateNewMap(0);
    EXPECT_EQ(t.seg(0).mapResId, 121);
    EXPECT_EQ(t.seg(0).overlayHeight, 100.0f);
    EXPECT_EQ(t.st().pitsPending, 1);
}

// The seventh roll decides on the platform: 0 passes and 5 fails. In the second row the gap of 499
// stops the attempt before that roll, so it and the three after it are left over, which makes 4. A
// failed roll leaves sinceOverlay at 500, while the low flat of theme 1 clears it from 900 to 0
// without building anything.
TEST(TrackGeneratorTest, OverlayPlatform) {
    struct Case {
        const char* name;
        int theme;
        long prev;
        int sinceOverlay;
        std::vector<long> rolls;
        bool platform, prevOn;
        float platformY;
        int sinceAfter;
        size_t left;
    } cases[] = {
        {"theme 0 after a low flat", 0, 100, 500, {99, 99, 0, 99, 50, 0, 0, 0, 0, 0}, true, true, 150, 0, 0},
        {"499 is too soon", 0, 100, 499, {99, 99, 0, 99, 50, 0, 0, 0, 0, 0}, false, false, 0, 499, 4},
        {"roll at pA fails", 0, 100, 500, {99, 99, 0, 99, 50, 0, 5}, false, false, 0, 500, 0},
        {"theme 1 low flat: none, gap reset",
         1,
         130,
         900,
         {99, 99, 0, 99, 50, 0, 9, 9, 9, 9, 0},
         false,
         false,
         0,
         0,
         0},
        {"theme 1 high flat", 1, 131, 900, {99, 99, 0, 99, 50, 0, 0, 0, 0, 0}, true, false, 260, 0, 0},
    };
    for (const Case& c : cases) {
        Track t(c.theme);
        put(t, 11, c.prev);
        t.st().distanceM = 30;
        t.st().sinceOverlay = c.sinceOverlay;
        script(t.rng, c.rolls);
        t.core.generator().generateNewMap(0);
        const TrackSegment& n = t.seg(0);
        EXPECT_EQ(n.platform, c.platform) << c.name;
        EXPECT_EQ(bool(n.overlayOn), c.platform) << c.name;
        // In theme 0 the platform also marks the segment before it; on the high flat of theme 1 it
        // does not.
        EXPECT_EQ(bool(t.seg(11).overlayOn), c.prevOn) << c.name;
        EXPECT_EQ(t.st().sinceOverlay, c.sinceAfter) << c.name;
        EXPECT_EQ(t.rng.scriptedLeft(), c.left) << c.name;
        if (c.platform) {
            EXPECT_FLOAT_EQ(n.platformY, c.platformY) << c.name;
            // A platform brings its own coins in slots 17 to 19, and their height follows it: a
            // platform at 150 has its last coin at 250, one at 260 has it at 360.
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(n.coinPresent[size_t(17 + i)]) << c.name;
            EXPECT_FLOAT_EQ(n.coinX[17], -100);
            EXPECT_FLOAT_EQ(n.coinY[19], c.platformY + 100);
        }
    }
}

// The first roll selects a band, whose limits depend on the distance, and the second an enemy
// within it. At 100 m a roll of 80 still gives 154 and 81 starts the next band. At 700 m a roll of
// 30 gives 158, while 31 gives 150 without a second roll.
TEST(TrackGeneratorTest, EnemyChoice) {
    struct Case {
        int distance, role;
        std::vector<long> rolls;
        int code;
    } cases[] = {
        {100, 0, {0, 0}, 151},  {100, 0, {80, 3}, 154}, {100, 0, {81, 0}, 5},   {100, 0, {81, 4}, 3},
        {100, 3, {81, 2}, 4},   {100, 0, {86, 2}, 163}, {100, 0, {91, 1}, 156}, {100, 0, {96, 0}, 158},
        {100, 0, {99, 2}, 160}, {700, 0, {30, 0}, 158}, {700, 0, {31}, 150},    {30, 0, {10, 0}, 5},
    };
    for (const Case& c : cases) {
        Track t(0, synth::standardPack(), 1, c.role);
        t.st().distanceM = c.distance;
        script(t.rng, c.rolls);
        t.core.generator().generateEnemy(200, 115, 3);
        const TrackSegment& s = t.seg(3);
        EXPECT_EQ(s.enemyCode, c.code) << c.distance << " " << c.rolls[0];
        EXPECT_EQ(s.enemy.kind, track::enemyKindOf(c.code));
        EXPECT_TRUE(s.hasEnemy);
        EXPECT_EQ(t.rng.scriptedLeft(), 0u);
    }
    Track t(0);
    t.st().distanceM = 100;
    t.rng.script({86, 0});
    t.core.generator().generateEnemy(200, 115, 3);
    // The place where the enemy is drawn differs from the one the segment keeps. Both have x = 200
    // - 20 = 180, but only createY is raised, to 115 + 5 = 120.
    EXPECT_FLOAT_EQ(t.seg(3).enemy.createX, 180);
    EXPECT_FLOAT_EQ(t.seg(3).enemy.createY, 120);
    EXPECT_FLOAT_EQ(t.seg(3).enemyX, 180);
    EXPECT_FLOAT_EQ(t.seg(3).enemyY, 115);
}

// A diamond is looked for once sinceDiamond reaches 15000, or 30000 after the first one. The look
// draws one roll and clears the counter even when the gold is short, as the row with 1499 shows.
// Below the limit no roll is drawn and the counter stays as it was.
TEST(TrackGeneratorTest, SpecialPickups) {
    struct Case {
        const char* name;
        int diamonds, sinceDiamond, gold, distance, cloudsPlaced;
        std::vector<long> rolls;
        SpecialKind kind;
        int sinceDiamondAfter;
    } cases[] = {
        {"1499 gold: no diamond", 0, 15000, 1499, 0, 0, {0}, SPECIAL_NONE, 0},
        {"1500 gold: a diamond", 0, 15000, 1500, 0, 0, {99}, SPECIAL_DIAMOND, 0},
        {"not yet checked", 0, 14999, 5000, 0, 0, {}, SPECIAL_NONE, 14999},
        {"after the first, 3900 gold", 1, 30000, 3900, 0, 0, {99}, SPECIAL_DIAMOND, 0},
        {"after the first, not yet", 1, 29999, 3900, 0, 0, {}, SPECIAL_NONE, 29999},
        {"seventh cloud at 3699", 0, 0, 0, 3699, 6, {}, SPECIAL_NONE, 0},
        {"seventh cloud at 3700", 0, 0, 0, 3700, 6, {}, SPECIAL_CLOUD, 0},
        {"diamond first, no cloud", 0, 15000, 1500, 1000, 1, {0}, SPECIAL_DIAMOND, 0},
    };
    for (const Case& c : cases) {
        Track t(0);
        TrackState& s = t.st();
        s.diamonds = c.diamonds;
        s.sinceDiamond = c.sinceDiamond;
        s.gold = c.gold;
        s.distanceM = c.distance;
        s.cloudsPlaced = c.cloudsPlaced;
        script(t.rng, c.rolls);
        t.core.generator().generateSpeedUp(5);
        EXPECT_EQ(t.seg(5).special.kind, c.kind) << c.name;
        EXPECT_EQ(bool(t.seg(5).hasDiamond), c.kind == SPECIAL_DIAMOND) << c.name;
        EXPECT_EQ(bool(t.seg(5).hasCloud), c.kind == SPECIAL_CLOUD) << c.name;
        EXPECT_EQ(s.sinceDiamond, c.sinceDiamondAfter) << c.name;
        EXPECT_EQ(t.rng.scriptedLeft(), 0u) << c.name;
        // At 1000 m with one cloud placed the second cloud is due too, but a segment has a single
        // special and the diamond takes it. The cloud is only put off, not lost.
        if (c.kind == SPECIAL_DIAMOND && c.distance == 1000) {
            t.core.generator().generateSpeedUp(6);  // the cloud comes with the next segment
            EXPECT_EQ(t.seg(6).special.kind, SPECIAL_CLOUD);
            EXPECT_EQ(s.cloudsPlaced, 2);
        }
    }
}

// Record 121 serves pits of both levels, so there the height comes from overlayHeight: level 100
// gives 400 and level 0 gives 300. For the others it follows the map, 300 on the low flat 100 and
// 400 on the slope 104 and the high flat 101.
TEST(TrackGeneratorTest, SpecialHeight) {
    struct Case {
        long record;
        float level;
        int y;
    } cases[] = {{121, 100, 400}, {121, 0, 300}, {104, -1, 400}, {100, -1, 300}, {101, -1, 400}};
    for (const Case& c : cases) {
        Track t(0);
        put(t, 5, c.record);
        t.seg(5).overlayHeight = c.level;
        // A new track has neither gold nor distance since a diamond, so the distance run has to
        // bring the special.
        t.st().distanceM = 500;
        t.core.generator().generateSpeedUp(5);
        EXPECT_EQ(t.seg(5).special.y, c.y) << c.record;
        EXPECT_EQ(t.st().specialY, c.y);
        EXPECT_EQ(t.st().specialSlot, 5);
    }
}

TEST(TrackGeneratorTest, SetUpLaysTwelveBaseSegments) {
    for (int theme = 0; theme < 4; ++theme) {
        Track t(theme);
        ASSERT_TRUE(t.initOk);
        EXPECT_EQ(t.st().lastSlot, 11);
        EXPECT_FLOAT_EQ(t.st().trackLength, 1200);
        for (int i = 0; i < TRACK_SLOTS; ++i) {
            EXPECT_EQ(t.seg(i).mapResId, track::baseRecord(theme));
            EXPECT_FLOAT_EQ(t.seg(i).x, 100.0f * float(i));
        }
        bool lampOnLast = false;
        for (const auto& d : t.seg(11).decorations) lampOnLast = lampOnLast || d.imageId == 7304;
        EXPECT_FALSE(lampOnLast);
    }
    // A new track starts with the layer's defaults.
    Track t(0);
    const TrackState& s = t.st();
    EXPECT_EQ(s.speed, 6.0);
    EXPECT_EQ(s.runnerX, 250);
    EXPECT_EQ(s.opponentX, 300);
    EXPECT_EQ(s.jumpPhase, JP_LANDED);
    EXPECT_EQ(s.lastItemContent, -1);
    // A recording opens with the twelve base segments that a track lays by itself, so a replay
    // starts at record 12.
    EXPECT_EQ(s.onlineIndex, 12);
    EXPECT_EQ(s.travel + s.gold + s.kills + s.diamonds + s.sinceOverlay, 0);
    EXPECT_EQ(track::themeForStage(1), 2);
    EXPECT_EQ(track::themeForStage(2), 1);
    EXPECT_EQ(track::themeForStage(7), 0);
}

}  // namespace
