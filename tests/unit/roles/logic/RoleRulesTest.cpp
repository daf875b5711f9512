// The role cards' rules: prices, who may be highlighted, what a card shows, the purchase, trial
// runs as the page and the run see them, and the headgear the figures are dressed in.
#include <gtest/gtest.h>

#include <vector>

#include "core/logic/OutfitTable.h"
#include "core/logic/RoleFallback.h"
#include "roles/logic/RoleRules.h"

namespace {

stuAppSave_tag profileWith(int role, bool owned, int32_t trials) {
    stuAppSave_tag save = stuAppSave_tag::newFile();
    if (role >= 0 && role < kRoleCount) save.roleOwned[role] = owned ? 1 : 0;
    if (int32_t* t = save.trialRunsOf(role)) *t = trials;
    return save;
}

}  // namespace

TEST(RoleRules, PricesAndWhoMayBeHighlighted) {
    struct Case {
        int role;
        bool owned;
        int32_t trials;
        int16_t price;
        bool highlight;
    };
    const Case cases[] = {
        {0, true, 0, 0, true},       // a new profile's role
        {1, false, 0, 50, false},    // role 1 never has trial runs
        {1, true, 0, 50, true},      // bought
        {2, false, 0, 100, false},   // locked
        {2, false, 2, 100, true},    // playable on trial without being bought
        {2, false, -3, 100, false},  // a negative count is no trial run
        {2, true, 0, 100, true},     // bought
        {3, false, 0, 150, false},   // locked
        {3, false, 1, 150, true},    // one trial run left
        {4, false, 0, 0, false},     // outside the four roles
        {-1, false, 0, 0, false},    // outside the four roles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " owned " << c.owned << " trials " << c.trials);
        const stuAppSave_tag save = profileWith(c.role, c.owned, c.trials);
        EXPECT_EQ(RoleRules::price(c.role), c.price);
        EXPECT_EQ(RoleRules::canHighlight(save, c.role), c.highlight);
    }
}

TEST(RoleRules, WhatEachCardShows) {
    struct Case {
        const char* what;
        int role;
        int highlighted;
        bool owned;
        int32_t trials;
        RoleRules::CardLook look;  // selectedMark, lock, trialRuns, price
    };
    const Case cases[] = {
        {"a new profile's role 0", 0, 0, true, 0, {true, false, 0, false}},
        {"locked role 1", 1, 0, false, 0, {false, true, 0, true}},
        {"locked role 3", 3, 0, false, 0, {false, true, 0, true}},
        {"role 2 on trial: the count instead of the lock, the price still", 2, 0, false, 2, {false, false, 2, true}},
        {"role 2 on trial and highlighted", 2, 2, false, 2, {true, false, 2, true}},
        {"bought role 3", 3, 0, true, 0, {false, false, 0, false}},
        {"owned role 2 with trial runs left shows no count", 2, 2, true, 4, {true, false, 0, false}},
        {"role 0 not owned (a damaged file): a lock, no price", 0, 1, false, 0, {false, true, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const stuAppSave_tag save = profileWith(c.role, c.owned, c.trials);
        const RoleRules::CardLook look = RoleRules::cardLook(save, c.role, c.highlighted);
        EXPECT_EQ(look.selectedMark, c.look.selectedMark);
        EXPECT_EQ(look.lock, c.look.lock);
        EXPECT_EQ(look.trialRuns, c.look.trialRuns);
        EXPECT_EQ(look.price, c.look.price);
    }
}

TEST(RoleRules, BuyingARolePaysOwnsAndMakesItCurrent) {
    struct Case {
        int role;
        int32_t diamonds;
        RoleRules::Purchase result;
        int32_t diamondsAfter;
        int currentAfter;
    };
    const Case cases[] = {
        {1, 49, RoleRules::Purchase::TooFewDiamonds, 49, 0},
        {1, 50, RoleRules::Purchase::Bought, 0, 1},
        {2, 120, RoleRules::Purchase::Bought, 20, 2},
        {3, 149, RoleRules::Purchase::TooFewDiamonds, 149, 0},
        {3, 1000, RoleRules::Purchase::Bought, 850, 3},
        {0, 1000, RoleRules::Purchase::TooFewDiamonds, 1000, 0},  // role 0 is not sold
        {7, 1000, RoleRules::Purchase::TooFewDiamonds, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " with " << c.diamonds);
        stuAppSave_tag save = stuAppSave_tag::newFile();
        save.diamonds = c.diamonds;
        const stuAppSave_tag before = save;
        EXPECT_EQ(RoleRules::buy(save, c.role), c.result);
        EXPECT_EQ(save.diamonds, c.diamondsAfter);
        EXPECT_EQ(save.currentRole, c.currentAfter);
        for (int r = 0; r < kRoleCount; ++r) {
            const bool bought = c.result == RoleRules::Purchase::Bought && r == c.role;
            EXPECT_EQ(save.roleOwned[r], bought ? 1 : before.roleOwned[r]) << r;
        }
    }
}

// A trial run is seen on the page (highlight, count) and spent when the run is created; a role
// whose trials are gone falls back to role 0 at the next run or page.
TEST(RoleRules, TrialRunsOnThePageAndInTheRun) {
    struct Case {
        int role;
        bool owned;
        int32_t trials;
        bool highlight;
        bool preview;  // a locked role's dress-up preview
        int32_t trialsAfterRun;
        int roleOfTheRun;
        int roleOnTheNextPage;
    };
    const Case cases[] = {
        {2, false, 2, true, false, 1, 2, 2},
        {3, false, 1, true, false, 0, 3, 0},  // the last trial is played, then role 0
        {3, false, 0, false, true, 0, 0, 0},  // nothing left: role 0 before anything is played
        {2, true, 3, true, false, 3, 2, 2},   // an owned role spends none
        {1, false, 0, false, true, 0, 1, 1},  // role 1 never falls back (it can only be current when bought)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " owned " << c.owned << " trials " << c.trials);
        stuAppSave_tag save = profileWith(c.role, c.owned, c.trials);
        save.currentRole = c.role;
        EXPECT_EQ(RoleRules::canHighlight(save, c.role), c.highlight);
        EXPECT_EQ(RoleRules::showsPreview(save, c.role), c.preview);
        RoleFallback::startRun(save);
        EXPECT_EQ(RoleRules::trialRunsLeft(save, c.role), c.trialsAfterRun);
        EXPECT_EQ(save.currentRole, c.roleOfTheRun);
        RoleFallback::apply(save);
        EXPECT_EQ(save.currentRole, c.roleOnTheNextPage);
    }
}

TEST(RoleRules, ThePreviewPicksAHeadgearSlotOrTheOwnHead) {
    const int16_t expected[RoleRules::kPreviewChoices] = {HEAD_ALALEI,   HEAD_NANGUATOU, HEAD_HULUWA,   HEAD_YUHANGYUAN,
                                                          HEAD_SAIYAREN, HEAD_YANGYANG,  HEAD_QIUZHANG, HEAD_NONE};
    for (long n = 0; n < RoleRules::kPreviewChoices; ++n) EXPECT_EQ(RoleRules::previewHead(n), expected[n]) << n;
    EXPECT_EQ(RoleRules::previewHead(-1), HEAD_NONE);
    EXPECT_EQ(RoleRules::previewHead(8), HEAD_NONE);
}

TEST(RoleRules, CardFiguresWearTheFirstWornHeadgearOverTheirOwnHead) {
    struct Case {
        const char* what;
        int role;
        std::vector<int> worn;  // slots
        int16_t head;
        std::vector<int16_t> heads;
    };
    const Case cases[] = {
        {"nothing worn: the own head", 0, {}, 0, {HEAD_NONE}},
        {"slot 0 worn: only that headgear", 1, {0}, 0, {HEAD_ALALEI}},
        {"slot 3 worn: the own head, then the headgear", 2, {3}, 0, {HEAD_NONE, HEAD_YUHANGYUAN}},
        {"two worn (a damaged file): the first", 3, {2, 5}, 0, {HEAD_NONE, HEAD_HULUWA}},
        {"a preview's headgear, whatever is worn", 1, {3}, HEAD_SAIYAREN, {HEAD_SAIYAREN}},
        {"a negative id without a worn headgear dresses nothing", 0, {}, -1, {}},
        {"a negative id takes the worn headgear", 0, {4}, -1, {HEAD_SAIYAREN}},
        {"a role outside the four", 4, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stuAppSave_tag save = stuAppSave_tag::newFile();
        for (int slot : c.worn) save.roleClothes[c.role % kRoleCount].headWorn[slot] = 1;
        EXPECT_EQ(RoleRules::cardHeads(save, c.role, c.head), c.heads);
    }
}
