/*
 * Checks which achievement ids are granted at settlement, run start, each tick, death, revive and
 * after a task slot. Each test prepares a save, calls the matching AchievementRules method and
 * compares the ids that a RecordingSink collected, in order, so a missing, extra or misplaced
 * grant fails. The honors in the save are the shared state: an id already held is not granted
 * again, which is why table cases start with a fresh save and sink. Tests that build up progress
 * keep one save across their calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RecordingSink.h"
#include "run/logic/AchievementRules.h"
#include "run/logic/LevelTable.h"
#include "run/logic/RunResult.h"
#include "track/logic/TrackTypes.h"

namespace {

using Ids = std::vector<int>;

stuAppSave_tag fresh(int role = 0) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    // Clearing the equipped weapons of every role means an outfit case has just the weapons it
    // lists, without the starting one.
    for (stuRoleClothes_tag& c : s.roleClothes) {
        for (uint8_t& w : c.weaponEquipped) w = 0;
    }
    s.currentRole = role;
    return s;
}

}  // namespace

TEST(AchievementRules, GrantIsOnceWithSoundAndSave) {
    stuAppSave_tag s = fresh();
    RecordingSink sink;
    EXPECT_TRUE(AchievementRules::grant(s, 17, sink));
    // Of the four calls only the first may count. The second finds 17 already held, and 60 and -1
    // are outside the ids, so one grant and one save remain.
    EXPECT_FALSE(AchievementRules::grant(s, 17, sink));
    EXPECT_FALSE(AchievementRules::grant(s, 60, sink));
    EXPECT_FALSE(AchievementRules::grant(s, -1, sink));
    EXPECT_EQ(s.honors[17], 1);
    EXPECT_EQ(sink.granted, Ids{17});
    EXPECT_EQ(sink.saves, 1);
}

TEST(AchievementRules, SettlementConditions) {
    struct Case {
        const char* name;
        // The level is a separate value because settlement takes it as its own argument, next to
        // the save and the run.
        std::function<void(stuAppSave_tag&, RunResult&, int32_t& levelBefore)> setUp;
        Ids granted;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, {}},
        {"0 menu run",
         [](auto& s, auto&, auto&) {
             // Three role runs would grant 1, as the next case shows, but a single quick start run
             // goes first and gives 0 alone.
             s.quickStartRuns = 1;
             s.roleChooseRuns = 3;
         },
         {0}},
        {"1 role runs 3",
         [](auto& s, auto&, auto&) {
             // With a second quick start run the condition for 0 no longer holds, so the three
             // role runs count.
             s.quickStartRuns = 2;
             s.roleChooseRuns = 3;
         },
         {1}},
        {"2 role runs 100", [](auto& s, auto&, auto&) { s.roleChooseRuns = 100; }, {2}},
        {"2 needs the exact value", [](auto& s, auto&, auto&) { s.roleChooseRuns = 101; }, {}},
        {"3 duel runs 5", [](auto& s, auto&, auto&) { s.onlineRuns = 5; }, {3}},
        {"4 duel runs 25", [](auto& s, auto&, auto&) { s.onlineRuns = 25; }, {4}},
        {"38 exactly 100 m", [](auto&, auto& r, auto&) { r.distance = 100; }, {38}},
        {"7 15000 m", [](auto&, auto& r, auto&) { r.distance = 15000; }, {7}},
        {"8 total distance", [](auto& s, auto&, auto&) { s.stats[STAT_TOTAL_DISTANCE] = 3141592; }, {8}},
        {"8 not at 3141591", [](auto& s, auto&, auto&) { s.stats[STAT_TOTAL_DISTANCE] = 3141591; }, {}},
        {"9 total score", [](auto& s, auto&, auto&) { s.stats[STAT_TOTAL_SCORE] = 40075700; }, {9}},
        {"10 two diamonds", [](auto&, auto& r, auto&) { r.diamonds = 2; }, {10}},
        {"11 777 gold", [](auto&, auto& r, auto&) { r.gold = 777; }, {11}},
        {"17 gold tally", [](auto& s, auto&, auto&) { s.stats[STAT_TOTAL_GOLD] = 10000; }, {17}},
        {"18 items", [](auto& s, auto&, auto&) { s.stats[STAT_TOTAL_ITEMS] = 100; }, {18}},
        {"19 level 5", [](auto&, auto&, auto& l) { l = 5; }, {19}},
        {"19 not at level 4", [](auto&, auto&, auto& l) { l = 4; }, {}},
        {"20 level 15", [](auto&, auto&, auto& l) { l = 15; }, {20}},
        {"21 level 25", [](auto&, auto&, auto& l) { l = 25; }, {21}},
        {"40 double jumps", [](auto& s, auto&, auto&) { s.totalDoubleJumps = 500; }, {40}},
        {"41 kills", [](auto& s, auto&, auto&) { s.stats[STAT_TOTAL_KILLS] = 1000; }, {41}},
        {"42 run kills", [](auto&, auto& r, auto&) { r.kills = 100; }, {42}},
        {"43 jumps", [](auto& s, auto&, auto&) { s.stats[STAT_TOTAL_JUMPS] = 500; }, {43}},
        {"order",
         [](auto& s, auto& r, auto& l) {
             // Four conditions are met at once, and the ids must come in this order. Gold of 800
             // passes the 777 mark, and level 20 lies between the 15 and 25 steps, so it gives 20
             // without also giving 19.
             s.onlineRuns = 25;
             r.gold = 800;
             l = 20;
             r.kills = 100;
         },
         {4, 11, 20, 42}},
    };
    for (const Case& c : cases) {
        stuAppSave_tag s = fresh();
        RunResult run;
        int32_t level = 1;
        c.setUp(s, run, level);
        RecordingSink sink;
        AchievementRules::settlement(s, run, level, sink);
        // Comparing whole vectors checks the order of the grants as well as the ids.
        EXPECT_EQ(sink.granted, c.granted) << c.name;
    }
}

TEST(AchievementRules, RunStartByRoleAndOutfit) {
    struct Case {
        const char* name;
        int role;
        std::vector<int> weapons;
        std::vector<int> heads;
        Ids granted;
        bool half0, half1;
    };
    // The role gives the first id, 45 plus the role number, and the outfit can add one more. For
    // role 0, headgear 5 with weapon 1 gives 51, while headgear 5 without that weapon only stores
    // a half of 54. With headgear 6, 1 and 2 all flagged, 6 wins and only 52 is added.
    const Case cases[] = {
        {"role 0 bare", 0, {}, {}, {45}, false, false},
        {"role 0 w2 h0", 0, {2}, {0}, {45, 50}, false, false},
        {"role 0 w1 h5: 51, no half", 0, {1}, {5}, {45, 51}, false, false},
        {"role 0 h4", 0, {}, {4}, {45, 56}, false, false},
        {"role 0 h5 half", 0, {}, {5}, {45}, true, false},
        {"role 1 w2 h0", 1, {2}, {0}, {46, 50}, false, false},
        {"role 1 w3", 1, {3}, {}, {46, 57}, false, false},
        {"role 1 h5 half", 1, {}, {5}, {46}, false, true},
        {"role 2 w2", 2, {2}, {}, {47, 58}, false, false},
        {"role 3 w1", 3, {1}, {}, {48, 59}, false, false},
        {"head 6 first", 2, {}, {6, 1, 2}, {47, 52}, false, false},
        {"head 1", 3, {}, {1, 2}, {48, 53}, false, false},
        {"head 2", 1, {}, {2}, {46, 55}, false, false},
        {"bad role reads as 0", 9, {}, {}, {45}, false, false},
    };
    for (const Case& c : cases) {
        stuAppSave_tag s = fresh(c.role);
        // Role 9 stays in the save for runStart to deal with, while the test itself uses role 0's
        // clothes to keep its index inside the array.
        stuRoleClothes_tag& cl = s.roleClothes[c.role >= 0 && c.role < 4 ? c.role : 0];
        for (int w : c.weapons) cl.weaponEquipped[w] = 1;
        for (int h : c.heads) cl.headWorn[h] = 1;
        RecordingSink sink;
        AchievementRules::runStart(s, sink);
        EXPECT_EQ(sink.granted, c.granted) << c.name;
        // The halves are fields of the save, not grants, so the sink does not show them and they
        // are checked apart.
        EXPECT_EQ(s.honor54Role0 == 1, c.half0) << c.name;
        EXPECT_EQ(s.honor54Role1 == 1, c.half1) << c.name;
    }
}

TEST(AchievementRules, FiftyFourTakesBothHalves) {
    stuAppSave_tag s = fresh(0);
    s.roleClothes[0].headWorn[5] = 1;
    s.roleClothes[1].headWorn[5] = 1;
    RecordingSink sink;
    // The first start stores role 0's half and grants only 45. The second, as role 1, grants 46,
    // finds both halves and adds 54, so the half has to survive in the save between runs.
    AchievementRules::runStart(s, sink);
    EXPECT_EQ(s.honors[54], 0);
    s.currentRole = 1;
    AchievementRules::runStart(s, sink);
    EXPECT_EQ(s.honors[54], 1);
    EXPECT_EQ(sink.granted, (Ids{45, 46, 54}));
}

TEST(AchievementRules, PerTickFoodAndDiamonds) {
    struct Case {
        int role;
        int food;
        int diamonds;
        Ids granted;
    };
    // Ten food gives a different id for roles 0, 1 and 3, and ten diamonds count for role 3 but
    // not for role 2. When role 3 reaches both in one tick, food is granted before diamonds: 16,
    // then 15.
    const Case cases[] = {{0, 10, 0, {12}}, {1, 10, 0, {13}}, {2, 12, 0, {14}},     {3, 10, 0, {16}},
                          {3, 9, 10, {15}}, {2, 9, 10, {}},   {3, 10, 10, {16, 15}}};
    for (const Case& c : cases) {
        stuAppSave_tag s = fresh(c.role);
        RecordingSink sink;
        AchievementRules::perTick(s, c.food, c.diamonds, sink);
        EXPECT_EQ(sink.granted, c.granted) << c.role << " " << c.food << " " << c.diamonds;
    }
}

TEST(AchievementRules, DeathCountersAndTheirAchievements) {
    struct Case {
        const char* name;
        int role;
        int cause;
        int killer;
        std::function<void(stuAppSave_tag&)> before;
        // With a role of -1 no counter matches in the check below, so all of them must stay
        // unchanged.
        int counterRole, counter;  // the counter that rises (-1 for none)
        Ids granted;
    };
    auto set = [](int role, int k, int v) {
        // Role, counter and value are captured by copy because the returned function runs later,
        // when the arguments of this call are gone.
        return [=](stuAppSave_tag& s) { s.roleClothes[role].deathCounts[k] = v; };
    };
    auto none = [](stuAppSave_tag&) {};
    // Some totals run over all roles and others belong to one. Role 1's 24 falls plus one by role
    // 2 make 25 and grant 25, while role 0 needs five dropper deaths of its own for 30. A death
    // grants at most one id here: a hazard death of role 3 gives 28 and not 29 when role 1 already
    // stands at 10. Id 32 looks at role 0's counter whoever died, so role 2's death grants it
    // while that counter is exactly 5.
    const Case cases[] = {
        {"fall", 0, DC_FALL, 0, none, 0, 2, {}},
        {"fall 25th over roles", 2, DC_FALL, 0, set(1, 2, 24), 2, 2, {25}},
        {"barrier 25th", 3, DC_BARRIER, 0, set(3, 4, 24), 3, 4, {26}},
        {"hazard role 1 tenth", 1, DC_HAZARD, 0, set(1, 0, 9), 1, 0, {28}},
        {"hazard role 3", 3, DC_HAZARD, 0, none, 3, 0, {29}},
        {"hazard 28 first", 3, DC_HAZARD, 0, set(1, 0, 10), 3, 0, {28}},
        {"dropper below both counts", 0, DC_DROPPER, 0, set(2, 1, 20), 0, 1, {}},
        {"dropper role 0 fifth", 0, DC_DROPPER, 0, set(0, 1, 4), 0, 1, {30}},
        {"dropper 25th", 1, DC_DROPPER, 0, set(2, 1, 24), 1, 1, {24}},
        {"knocked off 25th", 0, DC_KNOCKED_OFF, 0, set(0, 3, 24), 0, 3, {27}},
        {"rock counts nothing", 0, DC_ROCK, 11, none, -1, 0, {}},
        {"role 3 kind 1 third", 3, DC_ENEMY, EK_GROUND_1, set(3, 5, 2), 3, 5, {35}},
        {"role 3 kind 2", 3, DC_ENEMY, EK_GROUND_2, none, 3, 6, {}},
        {"role 3 kind 4 completes 36",
         3,
         DC_ENEMY,
         EK_GROUND_4,
         [](stuAppSave_tag& s) {
             // Role 3 has one death each in counters 5 and 6, and the kind 4 death fills counter
             // 7, so all three are nonzero and 36 is due.
             s.roleClothes[3].deathCounts[5] = 1;
             s.roleClothes[3].deathCounts[6] = 1;
         },
         3,
         7,
         {36}},
        {"role 3 kind 3 counts nothing", 3, DC_ENEMY, EK_GROUND_3, none, -1, 0, {}},
        {"role 0 kind 6 fifth", 0, DC_ENEMY, EK_GROUND_6, set(0, 6, 4), 0, 6, {32}},
        {"32 only at exactly 5", 0, DC_ENEMY, EK_GROUND_6, set(0, 6, 5), 0, 6, {}},
        {"role 0 kind 3 third", 0, DC_ENEMY, EK_GROUND_3, set(0, 8, 2), 0, 8, {31}},
        {"role 1 kinds 6 and 3 fifth", 1, DC_ENEMY, EK_GROUND_3, set(1, 6, 4), 1, 8, {33}},
        {"role 2 ground tenth", 2, DC_ENEMY, EK_GROUND_8, set(2, 7, 9), 2, 9, {34}},
        {"role 2 can grant 32", 2, DC_ENEMY, EK_GROUND_5, set(0, 6, 5), 2, 5, {32}},
        {"kind 4 counts nothing for role 1", 1, DC_ENEMY, EK_GROUND_4, none, -1, 0, {}},
        {"kinds 5 and 7", 0, DC_ENEMY, EK_GROUND_7, none, 0, 7, {}},
    };
    for (const Case& c : cases) {
        stuAppSave_tag s = fresh(c.role);
        c.before(s);
        // The copy is taken after the preset counts, so the differences below show only what
        // onDeath added.
        stuAppSave_tag was = s;
        RecordingSink sink;
        AchievementRules::onDeath(s, c.cause, c.killer, sink);
        EXPECT_EQ(sink.granted, c.granted) << c.name;
        // All ten counters of all four roles are compared, which catches a death booked to the
        // wrong role or to a second counter.
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 10; ++k) {
                const int rise = (r == c.counterRole && k == c.counter) ? 1 : 0;
                EXPECT_EQ(s.roleClothes[r].deathCounts[k] - was.roleClothes[r].deathCounts[k], rise)
                    << c.name << " " << r << "/" << k;
            }
        }
    }
}

TEST(AchievementRules, ReviveAndTaskLadders) {
    stuAppSave_tag s = fresh();
    RecordingSink sink;
    s.totalRevives = 1;
    AchievementRules::afterRevive(s, sink);
    // The same save goes on from one revive to 25, so 22 is already held and only 23 is new.
    s.totalRevives = 25;
    AchievementRules::afterRevive(s, sink);
    // Ten slots at step 5 and five at step 6 give 50 + 30 = 80, the sum at which 44 is granted.
    for (int t = 0; t < 15; ++t) s.taskStep[t] = t < 10 ? 5 : 6;  // 80
    AchievementRules::afterTaskSlot(s, sink);
    EXPECT_EQ(sink.granted, (Ids{22, 23, 44}));
    stuAppSave_tag s79 = fresh();
    // One more slot at step 5 gives 55 + 24 = 79, a single step short, so nothing may be granted.
    // The new save matters because the first one already holds 44.
    for (int t = 0; t < 15; ++t) s79.taskStep[t] = t < 11 ? 5 : 6;
    RecordingSink sink79;
    AchievementRules::afterTaskSlot(s79, sink79);
    EXPECT_TRUE(sink79.granted.empty());
}
