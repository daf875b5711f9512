/*
 * Steps the timed-buff, knock-back, coin-pull, pit-bridge and cloud-spark rules by hand and checks
 * the numbers they give back. The timer tests keep their state in one Buffs object and pass it to
 * BuffTimers::tick again and again, so a check depends on the ticks run before it. The other tests
 * fill in a few fields of a TrackState, call the rule and read both its result and what it wrote
 * into that state. Many expected values are tick counts, so a changed duration, speed or limit
 * shows up as a shifted number.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/logic/RandomSource.h"
#include "run/logic/BuffEffects.h"
#include "run/logic/BuffTimers.h"
#include "run/logic/CloudSparks.h"
#include "run/logic/KnockBack.h"
#include "run/logic/PitBridge.h"
#include "track/logic/TrackState.h"

namespace {

// State that outlives a tick. It starts zeroed, so a test that sets no level runs at level 0 with
// all buffs off. The arrays have two different bounds: check an index against kTimedBuffs before
// using it with levels.
struct Buffs {
    uint16_t levels[kTimedBuffs] = {};
    std::array<int16_t, BUFF_SLOTS> ticks{};
    std::array<uint8_t, BUFF_SLOTS> on{};
    BuffIcons icons;

    // Mimics a pick-up. A new buff starts at counter 0, which makes the next tick report Started;
    // one that is already on goes back to 1, so the tick sees a running buff and gives no second
    // start or icon.
    void start(int b) {
        if (!on[size_t(b)]) {
            on[size_t(b)] = 1;
            ticks[size_t(b)] = 0;
        } else {
            ticks[size_t(b)] = 1;
        }
    }
    // Advances all buffs by one tick and returns the report of b alone. Calling it for two buffs
    // in turn therefore spends two ticks. Without a report for b the result is a default BuffTick.
    BuffTick tickOf(int b) {
        for (const BuffTick& t : BuffTimers::tick(levels, ticks, on, icons)) {
            if (t.buff == b) return t;
        }
        return BuffTick{};
    }
};

}  // namespace

TEST(BuffTimers, LengthBlinkAndExpiryByLevel) {
    struct Case {
        uint16_t level;
        int length;
    };
    // The lengths are 60 ticks times 5, 7, 9, 12, 15 and 20. Level 9 is above the upgraded levels
    // listed and gets the 300 ticks of level 0.
    const Case cases[] = {{0, 300}, {1, 420}, {2, 540}, {3, 720}, {4, 900}, {5, 1200}, {9, 300}};
    for (const Case& c : cases) {
        Buffs b;
        b.levels[BUFF_GOURD] = c.level;
        b.start(BUFF_GOURD);
        int onTicks = 0;
        int blinkAt = -1;
        int expiredAt = -1;
        int iconGoneAt = -1;
        // Three ticks past the length cover the expiry, the icon removal one tick later and one
        // more tick. At level 0 these are ticks 301, 302 and 303.
        for (int t = 1; t <= c.length + 3; ++t) {
            BuffTick r = b.tickOf(BUFF_GOURD);
            if (r.phase == BuffPhase::Started || r.phase == BuffPhase::Running) ++onTicks;
            // The latest tick is kept, so a blink repeated during the final 120 ticks would leave
            // a larger number and fail the check.
            if (r.blink) blinkAt = t;
            if (r.phase == BuffPhase::Expired) expiredAt = t;
            if (r.iconRemovedFrom >= 0) iconGoneAt = t;
        }
        EXPECT_EQ(onTicks, c.length) << c.level;
        EXPECT_EQ(blinkAt, c.length - 120) << c.level;
        EXPECT_EQ(expiredAt, c.length + 1) << c.level;
        EXPECT_EQ(iconGoneAt, c.length + 2) << c.level;
    }
}

TEST(BuffTimers, SoundsOfCloudAndBuddhaAtLevelZero) {
    Buffs b;
    b.start(BUFF_CLOUD);
    b.start(BUFF_BUDDHA);
    std::map<int, std::vector<int>> sounds;
    for (int t = 1; t <= 301; ++t) {
        for (const BuffTick& r : BuffTimers::tick(b.levels, b.ticks, b.on, b.icons)) {
            // Sound 0 means that there is nothing to play. The buff's own counter is stored: with
            // 300 ticks the cloud sounds once, 120 before its end, and the Buddha light at half
            // time and at its last tick.
            if (r.sound) sounds[r.sound].push_back(r.ticks);
        }
    }
    EXPECT_EQ(sounds[BuffTimers::SND_CLOUD], (std::vector<int>{180}));
    EXPECT_EQ(sounds[BuffTimers::SND_BUDDHA], (std::vector<int>{150, 300}));
}

TEST(BuffTimers, IconSlotsInTickOrderAndReuse) {
    Buffs b;
    b.levels[BUFF_SHIELD] = 0;
    // The start order differs on purpose from the expected slots: icons are handed out inside
    // tick, so the order of the pick-ups must not matter.
    for (int buff : {BUFF_DOUBLE_GOLD, BUFF_GOURD, BUFF_BUDDHA, BUFF_CLOUD, BUFF_SHIELD}) b.start(buff);
    BuffTimers::tick(b.levels, b.ticks, b.on, b.icons);
    // Within one tick: shield, cloud, Buddha light, double gold, gourd.
    EXPECT_EQ(b.icons.slotOf[BUFF_SHIELD], 0);
    EXPECT_EQ(b.icons.slotOf[BUFF_CLOUD], 1);
    EXPECT_EQ(b.icons.slotOf[BUFF_BUDDHA], 2);
    EXPECT_EQ(b.icons.slotOf[BUFF_DOUBLE_GOLD], 3);
    EXPECT_EQ(b.icons.slotOf[BUFF_GOURD], 4);

    // The Buddha light ends; its freed slot goes to the next buff that starts.
    b.on[BUFF_BUDDHA] = 0;
    // Clearing the flag alone leaves the icon in place; the next tick notices it and reports the
    // slot that it freed.
    EXPECT_EQ(b.tickOf(BUFF_BUDDHA).iconRemovedFrom, 2);
    b.on[BUFF_GOURD] = 0;
    // This tick lets the gourd give up slot 4 before it restarts. Slots 2 and 4 are then both
    // free, and the restart takes the lower one instead of its old one.
    BuffTimers::tick(b.levels, b.ticks, b.on, b.icons);
    b.start(BUFF_GOURD);
    EXPECT_EQ(b.tickOf(BUFF_GOURD).iconAddedAt, 2);
}

TEST(BuffTimers, SecondPickUpExtendsWithoutASecondIcon) {
    Buffs b;
    b.start(BUFF_DOUBLE_GOLD);
    EXPECT_EQ(b.tickOf(BUFF_DOUBLE_GOLD).phase, BuffPhase::Started);
    // With the starting tick this makes 100 of 300, so the second pick-up meets a buff that is
    // still running.
    for (int t = 0; t < 99; ++t) b.tickOf(BUFF_DOUBLE_GOLD);
    b.start(BUFF_DOUBLE_GOLD);  // restarts at 1
    BuffTick r = b.tickOf(BUFF_DOUBLE_GOLD);
    EXPECT_EQ(r.phase, BuffPhase::Running);  // no start actions: coins are not re-animated
    EXPECT_EQ(r.iconAddedAt, -1);
    // Starts at 1 to count r too. The counter climbs from 1 to 300 in 299 ticks, and the tick
    // after that reports Expired.
    int more = 1;
    while (b.tickOf(BUFF_DOUBLE_GOLD).phase != BuffPhase::Expired) ++more;
    EXPECT_EQ(more, 299);  // 60 x D - 1 further ticks
}

TEST(BuffTimers, NoIconWhenAllSlotsAreTaken) {
    Buffs b;
    // A full icon bar must not block the buff itself: it still reports Started, and only the icon
    // is left out.
    b.icons.slotUsed.fill(1);
    b.start(BUFF_SHIELD);
    BuffTick r = b.tickOf(BUFF_SHIELD);
    EXPECT_EQ(r.phase, BuffPhase::Started);
    EXPECT_EQ(r.iconAddedAt, -1);
    EXPECT_FALSE(b.icons.hasIcon[BUFF_SHIELD]);
}

TEST(BuffTimers, DeathAndReviveClearTheRightSlots) {
    Buffs b;
    for (int buff : {BUFF_CLOUD, BUFF_SHIELD}) b.start(buff);
    BuffTimers::tick(b.levels, b.ticks, b.on, b.icons);
    // Set by hand with a counter other than 0, so that the checks can tell clearTimed, which
    // leaves the knock-back on, from clearAll, which resets its counter as well.
    b.on[BUFF_KNOCKBACK] = 1;
    b.ticks[BUFF_KNOCKBACK] = 50;
    BuffTimers::clearTimed(b.ticks, b.on);
    EXPECT_EQ(b.on[BUFF_CLOUD], 0);
    EXPECT_EQ(b.on[BUFF_KNOCKBACK], 1);
    BuffTimers::clearAll(b.ticks, b.on);
    EXPECT_EQ(b.ticks[BUFF_KNOCKBACK], 0);

    // Phase 2 is what a knock-off leaves behind. Revive turns it into 1, the walk back, and
    // switches the cloud on at counter 0 so that the next tick starts it afresh.
    int16_t knockPhase = 2;
    auto removed = BuffTimers::revive(b.ticks, b.on, knockPhase, b.icons);
    EXPECT_TRUE(removed[0] && removed[1]);
    EXPECT_EQ(knockPhase, 1);
    EXPECT_EQ(b.on[BUFF_CLOUD], 1);
    EXPECT_EQ(b.ticks[BUFF_CLOUD], 0);
    BuffTick r = b.tickOf(BUFF_CLOUD);
    EXPECT_EQ(r.phase, BuffPhase::Started);
    // Shield and cloud held slots 0 and 1. Revive freed both, so the cloud now gets 0 instead of
    // its former 1.
    EXPECT_EQ(r.iconAddedAt, 0);
}

TEST(BuffTimers, BuddhaLightGrowsHoldsAndShrinks) {
    struct Case {
        int ticks;
        int level;
        float scale;
        bool set;
    };
    // Growth is ticks / 240 up to tick 119. From 120 on no scale is given until 120 ticks before
    // the end, where the values fit (length - ticks) / 240: at level 0, (300 - 180) / 240 = 0.5.
    // Level 5 lasts 1200 ticks, so it shrinks from 1080.
    const Case cases[] = {{1, 0, 1 / 240.f, true}, {119, 0, 119 / 240.f, true}, {120, 0, 0, false},
                          {179, 0, 0, false},      {180, 0, 0.5f, true},        {300, 0, 0, true},
                          {1079, 5, 0, false},     {1080, 5, 0.5f, true}};
    for (const Case& c : cases) {
        auto s = BuffTimers::buddhaScale(c.ticks, c.level);
        // Must be an ASSERT: it leaves the test before an empty optional is dereferenced below.
        ASSERT_EQ(s.has_value(), c.set) << c.ticks;
        if (c.set) {
            EXPECT_FLOAT_EQ(*s, c.scale) << c.ticks;
        }
    }
}

TEST(KnockBack, PushWaitWalkBackAndKnockOff) {
    TrackState s;
    float x = 250;
    s.buffOn[BUFF_KNOCKBACK] = 1;  // a knocker's hit
    KnockStep first = KnockBack::step(s, x);
    EXPECT_TRUE(first.blink);
    EXPECT_FLOAT_EQ(x, 249);
    int pushTicks = 1;
    // Phase 0 lasts as long as the push. The call that finds x at 100 moves nothing, clears the
    // buff and sets phase 1, hence 151 calls for 150 points.
    while (s.knockPhase == 0) {
        KnockStep k = KnockBack::step(s, x);
        EXPECT_FALSE(k.blink);
        ++pushTicks;
    }
    EXPECT_EQ(pushTicks, 151);  // 150 points, then the push ends at 100
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(s.runnerX, 100);
    EXPECT_EQ(s.buffOn[BUFF_KNOCKBACK], 0);
    int waited = 0;
    // Exact comparison works here because small whole numbers have no rounding error in a float.
    while (x == 100.0f) {
        KnockBack::step(s, x);
        ++waited;
    }
    EXPECT_EQ(waited, 181);  // 180 ticks of waiting, then the first step back
    while (s.knockPhase == 1) KnockBack::step(s, x);
    EXPECT_FLOAT_EQ(x, 250);
    EXPECT_EQ(s.buffTicks[BUFF_KNOCKBACK], 0);

    // A hit during the walk back pushes on to -30 and kills.
    s.knockPhase = 1;
    // A push that begins in phase 1 does not stop at 100 as the first one did. The way to -30 is
    // 210 points, and the guard ends the loop if the knock-off never comes.
    x = 180;
    s.buffOn[BUFF_KNOCKBACK] = 1;
    KnockStep k;
    int guard = 0;
    do k = KnockBack::step(s, x);
    while (!k.knockedOff && ++guard < 1000);
    EXPECT_TRUE(k.knockedOff);
    EXPECT_FLOAT_EQ(x, -30);
    EXPECT_EQ(s.knockPhase, 2);
    EXPECT_EQ(s.runnerState, AS_DEAD);
    EXPECT_EQ(s.deathCause, DC_KNOCKED_OFF);
}

TEST(KnockBack, CloudWalksBackAtOnceAndHomeEndsThePhase) {
    TrackState s;
    s.knockPhase = 1;
    s.buffOn[BUFF_CLOUD] = 1;
    // This is where a knock-off leaves the runner. With the cloud on, the 180 ticks of waiting are
    // skipped, otherwise 281 steps would not be enough.
    float x = -30;
    int steps = 0;
    while (s.knockPhase == 1 && steps < 1000) {
        KnockBack::step(s, x);
        ++steps;
    }
    EXPECT_EQ(steps, 281);  // 280 points at 1 a tick, then back to phase 0
    EXPECT_FLOAT_EQ(x, 250);

    TrackState home;
    home.knockPhase = 1;
    home.buffOn[BUFF_CLOUD] = 1;
    float hx = 250;
    KnockBack::step(home, hx);
    EXPECT_EQ(home.knockPhase, 0);  // a revived runner at 250 returns to phase 0 at once
}

TEST(BuffEffects, GourdPullsCoinsInAndPaysThem) {
    TrackState s;
    s.runnerY = 0;
    s.distanceM = 100;
    TrackSegment& seg = s.segment(0);
    seg.x = 200;
    seg.coinPresent[0] = 1;
    seg.coinKind[0] = TT_COIN_2;
    seg.coinX[0] = 120;  // 320: 70 ahead of the runner
    seg.coinY[0] = 180;
    seg.coinPresent[1] = 1;
    seg.coinKind[1] = TT_COIN_1;
    seg.coinX[1] = 700;  // 650 ahead: out of reach
    // Attracting comes first and counts the coins in reach; pull then moves them tick by tick.
    EXPECT_EQ(BuffEffects::gourdAttract(s, 250), 1);
    // Switched on after the coin was attracted, yet it still doubles the pay, so the buff is
    // looked up at collection.
    s.buffOn[BUFF_DOUBLE_GOLD] = 1;
    int ticks = 0;
    PulledCoins p;
    do {
        p = BuffEffects::pull(s, 250);
        ++ticks;
    } while (p.collected.empty() && ticks < 100);
    EXPECT_EQ(ticks, 5);  // 320 -> 300 -> 280 -> 260 -> 240, collected on the next tick
    EXPECT_FLOAT_EQ(seg.coinY[0], 140);
    EXPECT_EQ(seg.coinPresent[0], 0);
    EXPECT_EQ(s.gold, 4);  // 2, doubled
    EXPECT_GT(s.goldScore, 0);
    EXPECT_EQ(seg.coinPresent[1], 1);
}

TEST(BuffEffects, BuddhaSubduesGroundEnemiesOnly) {
    TrackState s;
    struct Case {
        EnemyKindType kind;
        float x;
        bool subdued;
    };
    // The runner is at 250, so the reach ends just short of 500 ahead: 749 is subdued and 750 is
    // not. An enemy behind the runner counts too, while rock and knocker stay although they are
    // near.
    const Case cases[] = {{EK_GROUND_1, 600, true},  {EK_GROUND_8, 749, true}, {EK_GROUND_3, 750, false},
                          {EK_GROUND_5, -100, true}, {EK_ROCK, 300, false},    {EK_KNOCKER, 300, false}};
    for (int i = 0; i < 6; ++i) {
        TrackSegment& seg = s.segment(i);
        seg.hasEnemy = 1;
        seg.enemy.exists = true;
        seg.enemy.kind = cases[i].kind;
        seg.x = cases[i].x;
        seg.enemyX = 0;
    }
    std::vector<int> slots = BuffEffects::buddhaSubdue(s, 250);
    for (int i = 0; i < 6; ++i) {
        const bool inList = std::find(slots.begin(), slots.end(), i) != slots.end();
        EXPECT_EQ(inList, cases[i].subdued) << i;
        EXPECT_EQ(s.segment(i).hasEnemy == 0, cases[i].subdued) << i;
    }
}

TEST(PitBridge, PictureHeightAndRampByNeighbours) {
    struct Case {
        int prev;
        float level;
        int next;
        int theme;
        int picture;
        bool mirrored;
        float y;
        int slope;
    };
    // Map 21 takes its height from level: with 100 its rows match those of map 14, with 0 those of
    // map 12. Slope 1 comes with a mirrored picture in each row. As an example, 74 and 73 in theme
    // 2 are maps 14 and 13, so picture 7600 becomes 7604.
    const Case cases[] = {
        {14, -1, 13, 0, 7600, true, 100, 1},
        {14, -1, 15, 0, 7601, false, 200, -1},
        {14, -1, 21, 0, 7601, false, 200, -1},
        {14, -1, 5, 0, 7603, false, 200, -1},
        {12, -1, 13, 0, 7601, false, 100, -1},
        {12, -1, 15, 0, 7600, false, 100, 0},
        {12, -1, 3, 0, 7603, false, 100, -1},
        {21, 100, 13, 0, 7600, true, 100, 1},
        {21, 100, 21, 0, 7601, false, 200, -1},
        {21, 0, 21, 0, 7601, false, 100, -1},
        {21, 0, 15, 0, 7600, false, 100, 0},
        {21, 0, 3, 0, 7603, false, 100, -1},
        {5, -1, 13, 0, 7603, false, 100, -1},
        // Theme offsets: map k of theme t is 30 t + k; pictures move by 2 t and heights by theme.
        {74, -1, 73, 2, 7604, true, 80, 1},
        {72, -1, 73, 2, 7605, false, 60, -1},
        {102, -1, 105, 3, 7606, false, 120, 0},
        {104, -1, 105, 3, 7607, false, 190, -1},
        {44, -1, 43, 1, 7602, true, 120, 1},
        {14, -1, 13, 1, 7603, false, 100, -1},
    };
    for (const Case& c : cases) {
        BridgeChoice b = PitBridge::choose(c.prev, c.level, c.next, c.theme);
        EXPECT_EQ(b.picture, c.picture) << c.prev << "/" << c.next << " t" << c.theme;
        EXPECT_EQ(b.mirrored, c.mirrored) << c.prev << "/" << c.next;
        EXPECT_FLOAT_EQ(b.y, c.y) << c.prev << "/" << c.next << " t" << c.theme;
        EXPECT_EQ(b.slope, c.slope) << c.prev << "/" << c.next;
    }
}

TEST(PitBridge, ScanBridgesEachNearPitOnce) {
    TrackState s;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        s.segment(i).mapNumber = 1;
        s.segment(i).x = 100.0f * i;
    }
    s.segment(0).mapNumber = 21;  // its previous slot is 11
    s.segment(11).mapNumber = 12;
    s.segment(1).mapNumber = 15;
    s.segment(9).mapNumber = 21;
    s.segment(9).x = 900;  // 100 beyond the window: not yet
    // Slot 0 lies between maps 12 and 15, as in the table row with picture 7600 and slope 0. A
    // second scan of the same window returns nothing, so a caller has to use the list at once.
    auto placed = PitBridge::scan(s, 0, 800);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].slot, 0);
    EXPECT_EQ(placed[0].choice.picture, 7600);
    EXPECT_EQ(s.segment(0).bridgeSlope, 0);
    EXPECT_TRUE(PitBridge::scan(s, 0, 800).empty());
}

TEST(CloudSparks, RotationsWrapWithoutOverflow) {
    // The first rotation reduces its draw modulo 100 and then multiplies: 123 gives 23 and 1840.
    // The other multiplies first and reduces modulo 50; for 2^31 - 1 the 32-bit product is -80,
    // which leaves -30.
    EXPECT_FLOAT_EQ(CloudSparks::firstRotation(123), 23 * 80);
    EXPECT_FLOAT_EQ(CloudSparks::otherRotation(7), 10);  // 560 % 50
    // 2^31 - 1 times 80 wraps to a negative product; its remainder keeps the sign.
    EXPECT_FLOAT_EQ(CloudSparks::otherRotation(2147483647L), -30);
    TrackState s;
    s.segment(3).x = 200;
    s.segment(3).widthTiles = 4;
    // Moves the other segments far away so that only segment 3 lies under the runner at 250.
    for (int i = 0; i < TRACK_SLOTS; ++i)
        if (i != 3) s.segment(i).x = 2000;
    RandomSource rng;
    rng.script({1, 2, 3, 4});
    auto sparks = CloudSparks::place(s, 250, 100, rng);
    ASSERT_EQ(sparks.size(), 4u);
    EXPECT_FLOAT_EQ(sparks[1].x, 45);
    EXPECT_FLOAT_EQ(sparks[3].y, 170);
    EXPECT_FLOAT_EQ(sparks[0].rotation, 80);
}
