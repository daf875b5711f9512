/*
 * Settles finished runs into a save record and checks the totals, bests, experience, level and
 * task rewards that result. A run's figures, mode and start flags go into gameJieSuan, which
 * updates the record in place, fills the rewards and tells the sink about draws and saves. The
 * first test keeps tasks out of reach so that the run's own share can be checked exactly, the
 * second lets two tasks pay, and the last pins the level thresholds both rely on.
 */
#include <gtest/gtest.h>

#include "RecordingSink.h"
#include "core/logic/RandomSource.h"
#include "run/logic/LevelTable.h"
#include "run/logic/Settlement.h"

namespace {

int32_t le32(const std::vector<uint8_t>& b, size_t off) {
    // Lowest byte first. The bytes are widened to unsigned before shifting, because a high top
    // byte shifted left by 24 as an int would reach the sign bit. The caller must make sure that
    // off + 3 lies inside the vector.
    return int32_t(uint32_t(b[off]) | uint32_t(b[off + 1]) << 8 | uint32_t(b[off + 2]) << 16 |
                   uint32_t(b[off + 3]) << 24);
}

// A profile whose tasks no test run here meets: runs of 100 000 m at least, a clean run.
stuAppSave_tag quietProfile() {
    // A met task would add its own experience and gold and break the exact sums in the test. The
    // longest run there is 9999 m, the most diamonds are 2, and no run sets cleanDistanceDone, so
    // the three tasks stay unmet.
    stuAppSave_tag s = stuAppSave_tag::newFile();
    s.tasks[0].type = TASK_RUN_DISTANCE;
    s.tasks[0].step = 9;  // 10000 m
    s.tasks[1].type = TASK_CLEAN_DISTANCE;
    s.tasks[2].type = TASK_RUN_DIAMONDS;
    s.tasks[2].step = 2;  // 3 diamonds
    return s;
}

}  // namespace

TEST(Settlement, RunsIntoTheSaveRecord) {
    struct Case {
        const char* name;
        int32_t mode;
        bool quick, roleChoose;
        RunResult run;
        int32_t levelBefore, expBefore;
        int32_t levelAfter, expAfter;
    };
    auto run = [](int32_t d, int32_t score, int32_t gold, int32_t dia, int32_t items, int32_t kills, int32_t jumps,
                  int32_t dj) {
        RunResult r;
        r.distance = d, r.score = score, r.gold = gold, r.diamonds = dia, r.itemsTaken = items;
        r.kills = kills, r.jumps = jumps, r.doubleJumps = dj;
        return r;
    };
    // The experience gained fits distance / 50 plus distance / 100, each rounded down: 1234 m
    // gives 24 + 12 = 36, and 9999 m gives 199 + 99 = 298. Added to 200 that makes 498, which
    // passes the thresholds up to 380 but not 600, hence level 5 in one go.
    const Case cases[] = {
        {"short run", MODE_SINGLE, true, false, run(49, 490, 3, 0, 1, 0, 2, 0), 1, 0, 1, 0},
        {"first level", MODE_SINGLE, true, true, run(1234, 12800, 40, 1, 4, 3, 10, 2), 1, 0, 2, 36},
        {"several levels at once", MODE_SINGLE, false, false, run(9999, 100000, 300, 2, 9, 20, 50, 9), 1, 200, 5, 498},
        {"duel run", MODE_ONLINE, false, false, run(3000, 40500, 77, 2, 3, 5, 12, 4), 3, 200, 4, 290},
        {"24 to 25 and no further", MODE_SINGLE, true, false, run(9999, 1, 1, 0, 0, 0, 0, 0), 24, 36000, 25, 36298},
        {"25 stays", MODE_SINGLE, true, false, run(5000, 1, 1, 0, 0, 0, 0, 0), 25, 90000, 25, 90150},
    };
    for (const Case& c : cases) {
        stuAppSave_tag s = quietProfile();
        s.currentRole = 2;
        s.roleClothes[2].headWorn[3] = 1;
        // Two pieces are worn at once and the run counts for both, although headGearOf would name
        // a single one.
        s.roleClothes[2].headWorn[6] = 1;
        s.level = c.levelBefore;
        s.exp = c.expBefore;
        s.gold = 1000;
        s.diamonds = 5;
        s.stats[STAT_BEST_SCORE] = 500;
        s.stats[STAT_BEST_DISTANCE] = 49;  // an equal best is not rewritten (and stays 49)
        // Copied before settling, since the record is changed in place.
        const stuAppSave_tag was = s;
        SettlementInput in{c.run, c.mode, c.quick, c.roleChoose};
        TaskRewards rewards{};
        RandomSource rng(1);
        RecordingSink sink;
        SettlementOutcome out = Settlement::gameJieSuan(s, in, rewards, rng, sink);

        const RunResult& r = c.run;
        EXPECT_EQ(out.levelBefore, c.levelBefore) << c.name;
        EXPECT_EQ(s.level, c.levelAfter) << c.name;
        EXPECT_EQ(s.exp, c.expAfter) << c.name;
        EXPECT_EQ(s.roleRuns[2], 1) << c.name;
        EXPECT_EQ(s.headRuns[3], 1) << c.name;
        EXPECT_EQ(s.headRuns[6], 1) << c.name;
        EXPECT_EQ(s.headRuns[0], 0) << c.name;
        EXPECT_EQ(s.stats[STAT_TOTAL_DISTANCE], r.distance) << c.name;
        // The run of 49 m equals the stored best; the others beat it.
        EXPECT_EQ(s.stats[STAT_BEST_DISTANCE], std::max(49, r.distance)) << c.name;
        EXPECT_EQ(s.stats[STAT_BEST_SCORE], std::max(500, r.score)) << c.name;
        EXPECT_EQ(s.stats[STAT_TOTAL_GOLD], r.gold) << c.name;
        EXPECT_EQ(s.gold, 1000 + r.gold) << c.name;
        EXPECT_EQ(s.diamonds, 5 + r.diamonds) << c.name;
        EXPECT_EQ(s.bestDiamonds, r.diamonds) << c.name;
        EXPECT_EQ(s.totalDiamonds, r.diamonds) << c.name;
        EXPECT_EQ(s.stats[STAT_TOTAL_ITEMS], r.itemsTaken) << c.name;
        EXPECT_EQ(s.stats[STAT_BEST_KILLS], r.kills) << c.name;
        EXPECT_EQ(s.stats[STAT_TOTAL_JUMPS], r.jumps) << c.name;
        EXPECT_EQ(s.totalDoubleJumps, r.doubleJumps) << c.name;
        EXPECT_EQ(s.stats[STAT_SPARE], 0) << c.name;
        // A role choice outranks the quick start: the row with both flags set counts just as a
        // role choice run.
        EXPECT_EQ(s.quickStartRuns, (c.mode == MODE_SINGLE && c.quick && !c.roleChoose) ? 1 : 0) << c.name;
        EXPECT_EQ(s.roleChooseRuns, (c.mode == MODE_SINGLE && c.roleChoose) ? 1 : 0) << c.name;
        EXPECT_EQ(s.onlineRuns, c.mode == MODE_ONLINE ? 1 : 0) << c.name;
        // A duel run leaves the tasks unjudged, yet it still earns experience and gold.
        EXPECT_EQ(out.tasksJudged, c.mode != MODE_ONLINE) << c.name;
        EXPECT_EQ(s.taskStep[0], was.taskStep[0]) << c.name;
        EXPECT_GE(sink.saves, 1) << c.name;

        // The record still encodes to its 868 bytes, with the fields at their places.
        std::vector<uint8_t> bytes = s.encode();
        // Has to be fatal, because the reads below index the vector without a bounds check.
        ASSERT_EQ(bytes.size(), 868u);
        EXPECT_EQ(le32(bytes, 104), c.levelAfter) << c.name;
        EXPECT_EQ(le32(bytes, 108), c.expAfter) << c.name;
        EXPECT_EQ(le32(bytes, 112), 1000 + r.gold) << c.name;
        // Stats are 32-bit entries from byte 140, and the run counts per role start at 232, so
        // role 2 sits at 240.
        EXPECT_EQ(le32(bytes, 140 + 4 * STAT_TOTAL_SCORE), r.score) << c.name;
        EXPECT_EQ(le32(bytes, 232 + 4 * 2), 1) << c.name;
    }
}

TEST(Settlement, TasksArePaidOnceAndLevelUsesThePaidExperience) {
    stuAppSave_tag s = stuAppSave_tag::newFile();  // tasks: run distance, run score, run gold
    s.level = 1;
    RunResult r;
    r.distance = 800;  // meets 500 m; exp 16 + 8 = 24
    r.score = 5000;    // meets 5000
    r.gold = 10;       // misses 100
    SettlementInput in{r, MODE_SINGLE, true, false};
    TaskRewards rewards{};
    RandomSource rng(11);
    RecordingSink sink;
    SettlementOutcome out = Settlement::gameJieSuan(s, in, rewards, rng, sink);
    EXPECT_TRUE(out.taskMet[0]);
    EXPECT_TRUE(out.taskMet[1]);
    EXPECT_FALSE(out.taskMet[2]);
    EXPECT_EQ(rewards[0].exp, 10);
    EXPECT_EQ(rewards[1].gold, 50);
    EXPECT_EQ(rewards[2].gold, 0);
    EXPECT_EQ(s.exp, 10 + 15 + 24);  // tasks, then the run
    EXPECT_EQ(s.level, 2);           // 49: past 20, short of 90
    // The run's 10 gold plus the rewards of 30 and 50: rewards count towards the lifetime total as
    // well as the purse.
    EXPECT_EQ(s.stats[STAT_TOTAL_GOLD], 10 + 30 + 50);
    EXPECT_EQ(s.gold, 10 + 30 + 50);
    // Slots are redrawn in order and just where the task was met; slot 2 keeps its task.
    EXPECT_EQ(sink.drawn, (std::vector<int>{0, 1}));
    EXPECT_NE(s.tasks[0].type, s.tasks[1].type);
    EXPECT_EQ(s.honors[0], 1);  // the first quick-start run
}

TEST(Settlement, LevelTableThresholds) {
    const int32_t thresholds[] = {20,   90,   210,  380,   600,   870,   1190,  1560,  1980,  2480,  3080,  3980,
                                  5180, 6680, 8480, 10580, 12980, 15680, 18680, 21780, 24980, 28380, 32080, 36180};
    // A threshold is the first experience value of the next level: for l = 1, 19 stays at level 1
    // and 20 gives level 2. Starting from level 1 each time also makes l = 24 climb 24 levels in
    // one call.
    for (int32_t l = 1; l <= 24; ++l) {
        EXPECT_EQ(LevelTable::expToLeave(l), thresholds[l - 1]) << l;
        EXPECT_EQ(LevelTable::levelAfter(1, thresholds[l - 1] - 1), l) << l;
        EXPECT_EQ(LevelTable::levelAfter(1, thresholds[l - 1]), l + 1) << l;
    }
    EXPECT_EQ(LevelTable::levelAfter(25, 1000000), 25);
    EXPECT_EQ(LevelTable::levelAfter(40, 1000000), 40);  // out of range: not raised, never indexed
    EXPECT_EQ(LevelTable::runExp(1234), 36);
}
