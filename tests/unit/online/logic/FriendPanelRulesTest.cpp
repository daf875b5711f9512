// The friend list's rows, tags and offsets for no friend, one and many, with and without an
// expanded row, and the friend a pressed button means once the list may have changed.
#include <gtest/gtest.h>

#include <vector>

#include "online/logic/FriendPanelRules.h"

using namespace FriendPanelRules;

namespace {

struct LayoutCase {
    const char* name;
    int count;
    int expanded;
    float contentHeight;
    std::vector<float> tops;
    int expandedRow;  // -1: none
    float openingOffset;
};

TEST(FriendPanelRulesTest, RowsHangFromTheTopAndAnExpandedRowPushesTheOnesAboveItUp) {
    const LayoutCase cases[] = {
        {"no friend", 0, -1, 0, {}, -1, 370},
        {"no friend, nothing to expand", 0, 0, 0, {}, -1, 370},
        {"one friend", 1, -1, 70, {70}, -1, 300},
        {"one friend expanded", 1, 0, 130, {130}, 0, 300},
        {"three friends", 3, -1, 210, {210, 140, 70}, -1, 160},
        {"three, the middle one expanded", 3, 1, 270, {270, 200, 70}, 1, 160},
        {"three, the last one expanded", 3, 2, 270, {270, 200, 130}, 2, 160},
        {"three, a row past the list", 3, 3, 210, {210, 140, 70}, -1, 160},
        {"ten, the first expanded", 10, 0, 760, {760, 630, 560, 490, 420, 350, 280, 210, 140, 70}, 0, -330},
        {"a negative count", -4, 0, 0, {}, -1, 370},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ListLayout layout = listLayout(c.count, c.expanded);
        EXPECT_FLOAT_EQ(layout.contentHeight, c.contentHeight);
        ASSERT_EQ(layout.rows.size(), c.tops.size());
        for (size_t k = 0; k < c.tops.size(); ++k) {
            const Row& row = layout.rows[k];
            EXPECT_FLOAT_EQ(row.top, c.tops[k]) << "row " << k;
            EXPECT_EQ(row.expanded, static_cast<int>(k) == c.expandedRow);
            EXPECT_FLOAT_EQ(row.height, row.expanded ? 126 : 60);
            EXPECT_EQ(row.index, static_cast<int>(k));
            EXPECT_EQ(row.rowTag, 600 + static_cast<int>(k));
            EXPECT_EQ(row.deleteTag, 700 + static_cast<int>(k));
            EXPECT_EQ(row.challengeTag, 800 + static_cast<int>(k));
            EXPECT_EQ(row.messageTag, 900 + static_cast<int>(k));
            EXPECT_GE(row.top - row.height, 0.0f);  // inside the content
        }
        EXPECT_FLOAT_EQ(openingOffsetY(c.count), c.openingOffset);
    }
}

TEST(FriendPanelRulesTest, TheFirstExpansionMovesTheOffsetDownAndLaterOnesKeepIt) {
    EXPECT_FLOAT_EQ(expandedOffsetY(160, false), 100);
    EXPECT_FLOAT_EQ(expandedOffsetY(100, true), 100);
    EXPECT_FLOAT_EQ(expandedOffsetY(-330, false), -390);
}

TEST(FriendPanelRulesTest, AListTooLongForItsTagsShowsItsFirstHundred) {
    const ListLayout layout = listLayout(250, 99);
    ASSERT_EQ(layout.rows.size(), 100u);
    EXPECT_EQ(layout.rows.back().rowTag, 699);
    EXPECT_TRUE(layout.rows.back().expanded);
    EXPECT_FLOAT_EQ(openingOffsetY(250), 370 - 7000);
}

TEST(FriendPanelRulesTest, AButtonMeansItsFriendOnlyWhileTheListStillHoldsIt) {
    struct Case {
        int tag, base, count, want;
    };
    const Case cases[] = {
        {700, kDeleteTag, 1, 0},  {702, kDeleteTag, 3, 2},     {703, kDeleteTag, 3, -1},  // shrunk underneath
        {699, kDeleteTag, 3, -1}, {800, kChallengeTag, 0, -1}, {905, kMessageTag, 6, 5},
        {600, kRowTag, 1, 0},     {799, kDeleteTag, 250, 99},  {800, kDeleteTag, 250, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(friendIndex(c.tag, c.base, c.count), c.want) << c.tag << " of " << c.count;
}

TEST(FriendPanelRulesTest, ButtonsAreSpreadEvenlyAcrossTheRow) {
    const std::vector<float> centres = spreadCentres({76, 84, 72}, 254);
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_FLOAT_EQ(centres[0], 5.5f + 38);
    EXPECT_FLOAT_EQ(centres[1], 5.5f * 2 + 76 + 42);
    EXPECT_FLOAT_EQ(centres[2], 5.5f * 3 + 76 + 84 + 36);
    EXPECT_LE(centres[2] + 36, 254.0f);
}

// Each case: the buttons stand inside the stretch with at least the gap around each, at one
// scale that is 1 whenever they fit as they are, and the largest that fits otherwise.
TEST(FriendPanelRulesTest, ButtonsFitInsideTheirStretch) {
    struct Case {
        std::vector<float> widths;
        float left, width, gap, scale;
    };
    const Case cases[] = {
        {{76, 84, 72}, 12, 230, 4, 214.0f / 232},  // the expanded row: a little smaller
        {{76, 84, 72}, 0, 300, 4, 1},              // room to spare: as they are
        {{50, 50}, 10, 112, 4, 1},                 // exactly the room
        {{100}, 0, 8, 4, 0},                       // no room: nothing shows rather than spilling
    };
    for (const Case& c : cases) {
        const ButtonLine line = fitButtons(c.widths, c.left, c.width, c.gap);
        SCOPED_TRACE(::testing::Message() << "left " << c.left << " width " << c.width);
        EXPECT_NEAR(line.scale, c.scale, 1e-5f);
        ASSERT_EQ(line.centres.size(), c.widths.size());
        float edge = c.left;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            const float half = c.widths[i] * line.scale / 2;
            EXPECT_GE(line.centres[i] - half, edge + c.gap - 1e-3f) << "button " << i;
            edge = line.centres[i] + half;
        }
        EXPECT_LE(edge, c.left + c.width - c.gap + 1e-3f);
    }
}

}  // namespace
