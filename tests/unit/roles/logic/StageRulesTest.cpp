// The stages' prices, their purchase for gold, and which current stage go may run.
#include <gtest/gtest.h>

#include "roles/logic/StageRules.h"

TEST(StageRules, PricesInGold) {
    const int16_t expected[] = {0, 5000, 5000, 5000};
    for (int s = 0; s < kStageCount; ++s) EXPECT_EQ(StageRules::price(s), expected[s]) << s;
    // Ids outside 0 to 3 answer 0, the same as stage 0, so a price of 0 alone does not mean a
    // stage can be had for nothing: buy answers NotForSale for -1 and 4.
    EXPECT_EQ(StageRules::price(-1), 0);
    EXPECT_EQ(StageRules::price(4), 0);
}

TEST(StageRules, BuyingAStagePaysOwnsAndMakesItCurrent) {
    struct Case {
        int stage;
        int32_t gold;
        StageRules::Purchase result;
        int32_t goldAfter;
        int currentAfter;
    };
    // The price is the exact boundary: 4999 gold is refused, while 5000 buys and leaves 0. A
    // refusal must keep gold and the current stage as they were, even when gold is below zero.
    const Case cases[] = {
        {1, 4999, StageRules::Purchase::TooLittleGold, 4999, 0},
        {1, 5000, StageRules::Purchase::Bought, 0, 1},
        {3, 12000, StageRules::Purchase::Bought, 7000, 3},
        {2, -10, StageRules::Purchase::TooLittleGold, -10, 0},
        {4, 99999, StageRules::Purchase::NotForSale, 99999, 0},
        {-1, 99999, StageRules::Purchase::NotForSale, 99999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " with " << c.gold);
        stuAppSave_tag save = stuAppSave_tag::newFile();
        save.gold = c.gold;
        EXPECT_EQ(StageRules::buy(save, c.stage), c.result);
        EXPECT_EQ(save.gold, c.goldAfter);
        EXPECT_EQ(save.currentStage, c.currentAfter);
        for (int s = 0; s < kStageCount; ++s) {
            // Stage 0 is owned in a new file. Beyond it only the bought stage may be flagged, so a
            // purchase that set a neighbour's flag fails here.
            const bool owned = s == 0 || (c.result == StageRules::Purchase::Bought && s == c.stage);
            EXPECT_EQ(save.stageOwned[s] != 0, owned) << s;
        }
    }
}

TEST(StageRules, OnlyAnOwnedCurrentStageCanBeRun) {
    struct Case {
        int32_t current;
        bool ownedSecond;
        bool runs;
    };
    const Case cases[] = {
        {0, false, true},   // stage 0, always owned
        {1, false, false},  // turned to but not bought
        {1, true, true},    // bought
        {3, true, false},   // another stage bought, not this one
        {7, true, false},   // out of range never runs
        {-1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        stuAppSave_tag save = stuAppSave_tag::newFile();
        // The current stage is written directly, past buy, because canRunCurrent has to judge
        // saves whose current stage is not owned or, as with 7 and -1, lies outside the stages.
        save.currentStage = c.current;
        save.stageOwned[1] = c.ownedSecond ? 1 : 0;
        EXPECT_EQ(StageRules::canRunCurrent(save), c.runs);
    }
}
