// The statistics screen's rows for a prepared profile, and where its list glides on release.
#include <gtest/gtest.h>

#include <climits>

#include "menus/logic/StatRows.h"
#include "menus/logic/StatSnap.h"

TEST(StatRows, APreparedProfileRowByRow) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    for (int i = 0; i < kStatCount; ++i) s.stats[i] = 1000 * (i + 1) + i;  // 1000, 2001, ...
    s.quickStartRuns = 2;
    s.roleChooseRuns = 5;
    s.onlineRuns = 1;
    s.headRuns[3] = 77;  // shown nowhere
    s.roleRuns[1] = 55;
    const auto rows = StatRows::rows(s);
    const int64_t values[StatRows::kRowCount] = {1000, 2001,  3002,  4003,  5004,  6005, 7006, 8007,
                                                 9008, 10009, 11010, 12011, 13012, 8,    0,    0};
    for (int i = 0; i < StatRows::kRowCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[size_t(i)].labelTextId, 550u + unsigned(i));
        EXPECT_EQ(rows[size_t(i)].value, values[i]);
        EXPECT_EQ(rows[size_t(i)].valueTextId, i == 14 ? 610u : i == 15 ? 600u : 0u);
    }
}

TEST(StatRows, ANewProfileShowsZerosAndTheTwoTexts) {
    const auto rows = StatRows::rows(stuAppSave_tag::newFile());
    for (int i = 0; i <= StatRows::kRunsRow; ++i) {
        EXPECT_EQ(rows[size_t(i)].value, 0) << i;
        EXPECT_EQ(rows[size_t(i)].valueTextId, 0u) << i;
    }
}

TEST(StatRows, RunsAddUpWithoutOverflow) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    s.quickStartRuns = INT32_MAX;
    s.roleChooseRuns = INT32_MAX;
    s.onlineRuns = 3;
    EXPECT_EQ(StatRows::rows(s)[StatRows::kRunsRow].value, int64_t(INT32_MAX) * 2 + 3);
}

TEST(StatSnap, BelowInsideAndBeyondTheRange) {
    struct Case {
        float offset;
        int32_t target;
        float seconds;
    };
    const Case cases[] = {
        {-50, 0, 50.0f / 510},  // pulled down: back to the first row
        {-0.5f, 0, 1},          // less than a point below: its whole point is 0, inside
        {-1, 0, 1.0f / 510},
        {-480, 0, 480.0f / 510},
        {0, 0, 1},  // inside: stays, over one second
        {200, 200, 1},
        {200.75f, 200, 1},  // whole points
        {330, 330, 1},
        {331, 330, 1.0f / 510},
        {400, 330, 70.0f / 510},    // pushed up: back to the last rows
        {1200, 330, 870.0f / 510},  // far beyond, as far as a drag could ever take it
        {-1500, 0, 1500.0f / 510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const StatSnapMove m = StatSnap::fromOffset(c.offset);
        EXPECT_EQ(m.target, c.target);
        EXPECT_FLOAT_EQ(m.seconds, c.seconds);
    }
}
