// Roles 2 and 3 are played only while owned or with trial runs left; otherwise role 0 is used.
#include "CoreTestDir.h"
#include "core/logic/RoleFallback.h"

namespace {

// The role a save starts with, and the two facts that decide whether it may be played.
struct Start {
    int role;
    bool owned;
    int trials;
};

// Weapon 7 and head gear 3 are nonzero so that a fallback, which sets both to 0, can be told from
// a save left alone.
stuAppSave_tag saveFor(const Start& s) {
    stuAppSave_tag save = stuAppSave_tag::newFile();
    save.currentRole = s.role;
    save.weaponId = 7;
    save.headGearId = 3;
    save.roleOwned[s.role] = s.owned ? 1 : 0;
    // Not each role has a trial counter; for one without, the pointer is null and the trials value
    // is ignored.
    if (int32_t* t = save.trialRunsOf(s.role)) *t = s.trials;
    return save;
}

// A trial count of 0 or below, such as -1, counts as none left. Role 1 stays although it is not
// owned, because only roles 2 and 3 are tested for ownership. The return value tells whether the
// save changed.
TEST(RoleFallbackRules, RolePagesFallBackOnlyForUnplayableRoles) {
    const struct {
        Start start;
        bool changed;
    } cases[] = {
        {{3, false, 0}, true}, {{2, false, -1}, true}, {{2, false, 2}, false},
        {{3, true, 0}, false}, {{1, false, 0}, false}, {{0, false, 0}, false},
    };
    for (const auto& c : cases) {
        stuAppSave_tag s = saveFor(c.start);
        EXPECT_EQ(RoleFallback::apply(s), c.changed) << c.start.role;
        EXPECT_EQ(s.currentRole, c.changed ? 0 : c.start.role);
        EXPECT_EQ(s.weaponId, c.changed ? 0 : 7);
        EXPECT_EQ(s.headGearId, c.changed ? 0 : 3);
    }
}

// The last trial still gives a run: role 3 with 1 trial keeps its role and is left with 0, and a
// start from 0 falls back.
TEST(RoleFallbackRules, StartingARunSpendsATrialOrFallsBack) {
    const struct {
        Start start;
        int role;
        int trialsLeft;
    } cases[] = {
        {{2, false, 2}, 2, 1}, {{3, false, 1}, 3, 0}, {{3, false, 0}, 0, 0},  // nothing left: role 0
        {{2, true, 2}, 2, 2},                                                 // owned: nothing spent
        {{1, false, 0}, 1, 0},
    };
    for (const auto& c : cases) {
        stuAppSave_tag s = saveFor(c.start);
        RoleFallback::startRun(s);
        EXPECT_EQ(s.currentRole, c.role) << c.start.role << "/" << c.start.trials;
        // Reads the counter of the role the save started with, since after a fallback currentRole
        // is already 0.
        const int32_t* t = s.trialRunsOf(c.start.role);
        EXPECT_EQ(t ? *t : 0, c.trialsLeft) << c.start.role << "/" << c.start.trials;
    }
}

class RoleFallbackSaves : public CoreDirTest {};

// The file has to equal the encoded save right after each call, with no separate save step. The
// second fallback returns false because the first already moved the save to role 0.
TEST_F(RoleFallbackSaves, ChangesAreSavedAtOnce) {
    CCTotalManager total;
    total.appSave = saveFor({2, false, 2});
    EXPECT_TRUE(total.StartRunRole());
    EXPECT_EQ(readAll(data + "app_save.dat"), total.appSave.encode());
    EXPECT_EQ(total.appSave.trialRuns[0], 1);

    total.appSave = saveFor({3, false, 0});
    EXPECT_TRUE(total.ApplyRoleFallback());
    EXPECT_EQ(readAll(data + "app_save.dat"), total.appSave.encode());
    EXPECT_FALSE(total.ApplyRoleFallback());
}

}  // namespace
