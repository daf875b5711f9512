// What the runner meets: enemies by kind, coins, item boxes, special pick-ups and gold score.
#include <gtest/gtest.h>

#include "track/logic/ContactRules.h"
#include "track/logic/TrackTables.h"

namespace {

// Puts one segment under the runner and parks the others far to the right, so a test meets just
// what it places in slot 4. The tests build a state by hand, call apply on a slot and read the
// result back from s.
class ContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assigning in place keeps rules bound to the same object. The table tests call SetUp
        // again for each case, so no buff, count or event carries over; a case's own values must
        // therefore be set after it.
        s = TrackState();
        s.lastSlot = TRACK_SLOTS - 1;
        for (int i = 0; i < TRACK_SLOTS; ++i) {
            s.segment(i).x = 2000.0f + 100.0f * float(i);
            s.segment(i).width = 100;
        }
        s.segment(4).x = 200;  // dx = 50 for the runner at 250
        s.runnerState = AS_RUN;
    }
    // Places the enemy 50 into the segment, level with the runner at the default dx of 50. The
    // returned segment lets a caller move it further.
    TrackSegment& placeEnemy(EnemyKindType kind) {
        TrackSegment& seg = s.segment(4);
        seg.hasEnemy = 1;
        seg.enemy.exists = true;
        seg.enemy.kind = kind;
        seg.enemyX = 50;
        seg.enemyY = 115;
        return seg;
    }
    // Looks through the events gathered since the last SetUp or clear; a sound's number travels in
    // the event's index.
    bool heard(int sound) const {
        for (const auto& e : s.events)
            if (e.type == TrackEventType::Sound && e.index == sound) return true;
        return false;
    }
    TrackState s;
    // Declared after s because it is built on it, and members are constructed in order of
    // declaration.
    ContactRules rules{s};
};

TEST_F(ContactTest, EnemyRules) {
    // A shield that is on and one that is showing differ: the ground enemy is stopped only by a
    // showing one, while hazard and knocker yield to one just switched on. Rock and barrier kill
    // through a showing shield and leave it unspent.
    enum Shield { NoShield, ShieldOn, ShieldShowing };
    // A shield that works is used up and removes the enemy without counting a kill. An attack also
    // clears the rock without a kill, but does nothing against a hazard. The cause column is
    // compared only when the runner dies, so its 0 elsewhere is a filler.
    struct Case {
        const char* name;
        EnemyKindType kind;
        int state;
        bool cloud;
        Shield shield;
        int dropReach;
        bool dies;
        int cause;
        bool enemyStays;
        int kills;
        bool shieldAfter;
        bool knockHit;
    } cases[] = {
        {"ground, running", EK_GROUND_1, AS_RUN, false, NoShield, 0, true, DC_ENEMY, true, 0, false, false},
        {"ground, attacking", EK_GROUND_3, AS_ATTACK, false, NoShield, 0, false, 0, false, 1, false, false},
        {"ground, cloud", EK_GROUND_8, AS_RUN, true, NoShield, 0, false, 0, false, 1, false, false},
        {"ground, shield shown", EK_GROUND_1, AS_RUN, false, ShieldShowing, 0, false, 0, false, 0, false, false},
        {"ground, shield not yet shown", EK_GROUND_1, AS_RUN, false, ShieldOn, 0, true, DC_ENEMY, true, 0, true, false},
        {"ground, already dead", EK_GROUND_2, AS_DEAD, false, NoShield, 0, true, DC_ENEMY, true, 0, false, false},
        {"hazard, running", EK_HAZARD, AS_RUN, false, NoShield, 0, true, DC_HAZARD, true, 0, false, false},
        {"hazard, attacking", EK_HAZARD, AS_ATTACK, false, NoShield, 0, true, DC_HAZARD, true, 0, false, false},
        {"hazard, cloud", EK_HAZARD, AS_RUN, true, NoShield, 0, false, 0, true, 0, false, false},
        {"hazard, shield at once", EK_HAZARD, AS_RUN, false, ShieldOn, 0, false, 0, false, 0, false, false},
        {"knocker, running", EK_KNOCKER, AS_RUN, false, NoShield, 0, false, 0, true, 0, false, true},
        {"knocker, shield", EK_KNOCKER, AS_RUN, false, ShieldOn, 0, false, 0, false, 0, false, false},
        {"knocker, cloud", EK_KNOCKER, AS_RUN, true, NoShield, 0, false, 0, true, 0, false, false},
        {"rock, running", EK_ROCK, AS_RUN, false, NoShield, 0, true, DC_ROCK, true, 0, false, false},
        {"rock, attacking breaks it", EK_ROCK, AS_ATTACK, false, NoShield, 0, false, 0, false, 0, false, false},
        {"rock, shield is no help", EK_ROCK, AS_RUN, false, ShieldShowing, 0, true, DC_ROCK, true, 0, true, false},
        {"dropper, reach 600", EK_DROPPER, AS_RUN, false, NoShield, 600, true, DC_DROPPER, true, 0, false, false},
        {"dropper, reach 0", EK_DROPPER, AS_RUN, false, NoShield, 0, false, 0, true, 0, false, false},
        {"barrier, sliding", EK_BARRIER, AS_SLIP, false, NoShield, 0, false, 0, true, 0, false, false},
        {"barrier, running", EK_BARRIER, AS_RUN, false, ShieldShowing, 0, true, DC_BARRIER, true, 0, true, false},
        {"barrier, cloud", EK_BARRIER, AS_RUN, true, NoShield, 0, false, 0, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        placeEnemy(c.kind);
        s.runnerState = c.state;
        // Starts from a cause no row expects, so a fatal contact has to write its own. The row
        // with a runner already dead shows that the contact still replaces the earlier cause.
        s.deathCause = DC_FALL;
        s.buffOn[BUFF_CLOUD] = c.cloud;
        s.buffOn[BUFF_SHIELD] = c.shield != NoShield;
        s.dropReach = int16_t(c.dropReach);
        s.distanceM = 2000;
        s.cleanTravel = 500;
        // The last argument tells apply that the shield is showing; the buff itself is set
        // separately above, which is what makes the ShieldOn rows possible.
        rules.apply(4, 0, c.shield == ShieldShowing);
        EXPECT_EQ(s.runnerState == AS_DEAD, c.dies) << c.name;
        if (c.dies) {
            EXPECT_EQ(s.deathCause, c.cause) << c.name;
            EXPECT_EQ(s.cleanTravel, 0) << c.name;
        }
        EXPECT_EQ(bool(s.segment(4).hasEnemy), c.enemyStays) << c.name;
        EXPECT_EQ(s.kills, c.kills) << c.name;
        // At 2000 m a kill is worth 300.
        EXPECT_EQ(s.killScore, 300 * c.kills) << c.name;
        EXPECT_EQ(bool(s.buffOn[BUFF_SHIELD]), c.shieldAfter) << c.name;
        EXPECT_EQ(bool(s.buffOn[BUFF_KNOCKBACK]), c.knockHit) << c.name;
        // Only kinds up to EK_HAZARD are recorded as killer, so this relies on the order of the
        // enum. A death by rock, dropper or barrier leaves EK_NONE.
        int killer = (c.dies && c.kind <= EK_HAZARD) ? c.kind : EK_NONE;
        EXPECT_EQ(s.killerKind, killer) << c.name;
    }
}

// Sideways the window includes its edges: with the enemy at 50, dx 90 is 40 away and meets, 91 is
// 41 away and misses, and likewise 10 and 9. Upwards the edge is excluded: a runner 89 up is hit,
// one 90 up is clear.
TEST_F(ContactTest, EnemyWindowAndAttackStart) {
    struct Case {
        float runnerY;
        float dx;
        bool meets;
    } cases[] = {{-89, 50, true}, {-90, 50, false}, {0, 90, true}, {0, 91, false}, {0, 10, true}, {0, 9, false}};
    for (const Case& c : cases) {
        SetUp();
        placeEnemy(EK_GROUND_1);  // half width 40, hit box 90 high
        s.segment(4).x = 250 - c.dx;
        s.runnerY = c.runnerY;
        rules.apply(4, 0, false);
        EXPECT_EQ(s.runnerState == AS_DEAD, c.meets) << c.runnerY << " " << c.dx;
    }
    // The attack start hangs on enemy.x, as enemyX stays at 50 in all four rows. 550 is the last
    // position that starts it; the Buddha buff holds it off, and the hazard does not attack even
    // at 400.
    struct Attack {
        float x;
        EnemyKindType kind;
        bool buddha;
        bool attacks;
    } attacks[] = {{550, EK_GROUND_1, false, true},
                   {551, EK_GROUND_1, false, false},
                   {400, EK_GROUND_1, true, false},
                   {400, EK_HAZARD, false, false}};
    for (const Attack& a : attacks) {
        SetUp();
        placeEnemy(a.kind).x = a.x;
        s.buffOn[BUFF_BUDDHA] = a.buddha;
        rules.apply(4, 0, false);
        EXPECT_EQ(s.segment(4).enemy.actionState == AS_ATTACK, a.attacks) << a.x;
    }
}

// Slots 0 and 17 stand for a low and a high coin with different reach. Measured from dx 50, slot 0
// is taken up to 60 ahead (110, not 111) and slot 17 up to 100 ahead (150, not 151). Slot 17 needs
// height: missed at 100 up, taken at 120 and 170, missed at 171. In the last row the second
// argument of apply, -100, brings slot 0 within reach of a runner 150 up, though 120 up is too
// high when it is 0.
TEST_F(ContactTest, Coins) {
    struct Case {
        int slot;
        float coinX;
        double runnerY;
        float g;
        bool taken;
    } cases[] = {
        {0, 50, 0, 0, true},      {0, 50, -120, 0, false}, {17, 50, 0, 0, false},    {17, 50, -120, 0, true},
        {0, 110, 0, 0, true},     {0, 111, 0, 0, false},   {17, 150, -120, 0, true}, {17, 151, -120, 0, false},
        {17, 50, -100, 0, false}, {17, 50, -170, 0, true}, {17, 50, -171, 0, false}, {0, 50, -150, -100, true},
    };
    for (const Case& c : cases) {
        SetUp();
        TrackSegment& seg = s.segment(4);
        seg.coinPresent[size_t(c.slot)] = 1;
        seg.coinX[size_t(c.slot)] = c.coinX;
        seg.coinKind[size_t(c.slot)] = TT_COIN_1;
        s.runnerY = c.runnerY;
        rules.apply(4, c.g, false);
        EXPECT_EQ(!seg.coinPresent[size_t(c.slot)], c.taken) << c.slot << " " << c.coinX << " " << c.runnerY;
        EXPECT_EQ(s.gold, c.taken ? 1 : 0);
    }
    SetUp();
    TrackSegment& seg = s.segment(4);
    seg.coinPresent[0] = 1;
    seg.coinX[0] = 50;
    seg.coinKind[0] = TT_COIN_3;
    s.buffOn[BUFF_DOUBLE_GOLD] = 1;
    s.distanceM = 1200;
    s.runnerState = AS_DEAD;  // a dead runner still picks up what it overlaps
    rules.apply(4, 0, false);
    // The coin counts 3 and the buff doubles it to 6; at 1200 m each gold scores 20, giving 120.
    EXPECT_EQ(s.gold, 6);
    EXPECT_EQ(s.goldScore, 120);
    EXPECT_TRUE(heard(ContactRules::SND_COIN));
}

// A buff of -1 marks a box that gives gold or a diamond instead; those two do not count in
// itemsTaken.
TEST_F(ContactTest, ItemBoxes) {
    struct Case {
        ToolType type;
        int sound;
        int buff;
        int gold, items, diamonds;
    } cases[] = {
        {TT_DOUBLE_GOLD, 36, BUFF_DOUBLE_GOLD, 0, 1, 0},
        {TT_GOURD, 36, BUFF_GOURD, 0, 1, 0},
        {TT_BUDDHA, 36, BUFF_BUDDHA, 0, 1, 0},
        {TT_CLOUD, 36, BUFF_CLOUD, 0, 1, 0},
        {TT_SHIELD, 36, BUFF_SHIELD, 0, 1, 0},
        {TT_FOOD, 36, -1, 10, 0, 0},
        {TT_DIAMOND, 33, -1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        TrackSegment& seg = s.segment(4);
        seg.hasItem = 1;
        seg.itemType = c.type;
        seg.itemX = 50;
        s.buffOn[BUFF_DOUBLE_GOLD] = c.type == TT_FOOD;  // food gold is never doubled
        // One unit below the box's upper edge, the highest whole position that still takes it.
        s.runnerY = -77;
        rules.apply(4, 0, false);
        EXPECT_FALSE(seg.hasItem) << c.type;
        EXPECT_TRUE(heard(c.sound)) << c.type;
        if (c.buff >= 0) {
            EXPECT_TRUE(s.buff(c.buff)) << c.type;
        }
        EXPECT_EQ(s.gold, c.gold) << c.type;
        EXPECT_EQ(s.itemsTaken, c.items) << c.type;
        EXPECT_EQ(s.diamonds, c.diamonds) << c.type;
    }
    SetUp();
    TrackSegment& seg = s.segment(4);
    seg.hasItem = 1;
    seg.itemType = TT_SHIELD;
    seg.itemX = 50;
    s.runnerY = -78;  // the box is 78 high
    rules.apply(4, 0, false);
    EXPECT_TRUE(seg.hasItem);
    // The missed box is still in place, so the same one serves for the second half once the runner
    // is back on the ground.
    s.runnerY = 0;
    s.buffOn[BUFF_SHIELD] = 1;
    s.buffTicks[BUFF_SHIELD] = 50;
    rules.apply(4, 0, false);
    EXPECT_EQ(s.buffTicks[BUFF_SHIELD], 1);  // a second shield restarts the first
    EXPECT_EQ(s.shieldTaken, 1);
}

// Both pick-ups share one x, so height alone decides which is taken.
TEST_F(ContactTest, SpecialPickups) {
    // An older cloud on slot 2 and a newer diamond on slot 3, the one placed last.
    for (int i : {2, 3}) {
        TrackSegment& seg = s.segment(i);
        seg.x = 350;
        seg.special.visible = true;
        seg.special.y = i == 2 ? 300 : 400;
        (i == 2 ? seg.hasCloud : seg.hasDiamond) = 1;
    }
    // The shared fields describe only the newest pick-up. The cloud on slot 2 has to be judged by
    // its own y of 300: judged by 400, a runner 100 up would be below the window and miss it.
    s.specialSlot = 3;
    s.specialY = 400;
    s.runnerY = -100;  // h 100: inside the cloud's window [50, 201), below the diamond's [150, 301)
    rules.apply(2, 0, false);
    rules.apply(3, 0, false);
    EXPECT_FALSE(s.segment(2).hasCloud);
    EXPECT_FALSE(s.segment(2).special.visible);
    EXPECT_TRUE(s.segment(3).hasDiamond);
    EXPECT_TRUE(s.segment(3).special.visible);
    EXPECT_TRUE(s.buff(BUFF_CLOUD));
    EXPECT_EQ(s.cloudTaken, 1);
    EXPECT_EQ(s.itemsTaken, 1);
    // Dropped so that the sound check below hears the diamond's pick-up alone.
    s.events.clear();
    s.runnerY = -200;
    rules.apply(3, 0, false);
    EXPECT_EQ(s.diamonds, 1);
    // Unlike a diamond from an item box, this one counts as an item too.
    EXPECT_EQ(s.itemsTaken, 2);
    EXPECT_FALSE(heard(ContactRules::SND_DIAMOND));  // a diamond pick-up makes no sound
}

// The steps include their upper end: 1000 still scores 10 per gold and 1001 scores 20, with the
// same edge at 1500 and 5000. A negative distance scores 0, whatever the gold. A kill at 1000 or
// 5001 is worth ten times what one gold scores there.
TEST(GoldScoreTest, ByDistance) {
    struct Case {
        int gold;
        long d;
        int score;
    } cases[] = {{1, 1000, 10}, {1, 1001, 20}, {1, 1500, 20}, {1, 1501, 30}, {1, 3001, 40},
                 {1, 5000, 40}, {1, 5001, 50}, {5, -1, 0},    {3, 0, 30}};
    for (const Case& c : cases) EXPECT_EQ(ContactRules::addTotalGoldScore(c.gold, c.d), c.score) << c.d;
    EXPECT_EQ(track::killScore(-1), 0);
    EXPECT_EQ(track::killScore(1000), 100);
    EXPECT_EQ(track::killScore(5001), 500);
}

}  // namespace
