#include <gtest/gtest.h>

#include "online/logic/RankListLayout.h"

namespace {

// However many rows, the first row's frame ends at the top of the view and the rows step down by
// 70 points, the last one 22 points above the content's bottom.
TEST(RankListLayoutTest, FirstRowAtTheTopOfTheView) {
    for (size_t n : {size_t(1), size_t(3), size_t(4), size_t(12), size_t(50)}) {
        SCOPED_TRACE(n);
        const float offset = RankListLayout::firstRowOffset(n);
        const float firstTop = offset + RankListLayout::rowBottom(n, 0) + RankListLayout::kRowHeight;
        EXPECT_FLOAT_EQ(firstTop, RankListLayout::kViewHeight);
        EXPECT_FLOAT_EQ(RankListLayout::rowBottom(n, n - 1), 22);
        EXPECT_FLOAT_EQ(RankListLayout::contentHeight(n), 70.0f * static_cast<float>(n));
        for (size_t i = 1; i < n; ++i)
            EXPECT_FLOAT_EQ(RankListLayout::rowBottom(n, i - 1) - RankListLayout::rowBottom(n, i), 70);
    }
    EXPECT_FLOAT_EQ(RankListLayout::firstRowOffset(0), 220);
    EXPECT_FLOAT_EQ(RankListLayout::firstRowOffset(3), 10);
    EXPECT_FLOAT_EQ(RankListLayout::firstRowOffset(5), -130);
}

TEST(RankListLayoutTest, TabsAreTheThreeLists) {
    EXPECT_EQ(RankListLayout::kindOfTab(0), RANK_TOP);
    EXPECT_EQ(RankListLayout::kindOfTab(1), RANK_TOTAL);
    EXPECT_EQ(RankListLayout::kindOfTab(2), RANK_FRIENDS);
    EXPECT_EQ(RankListLayout::kindOfTab(3), RANK_TOP);
    EXPECT_EQ(RankListLayout::kindOfTab(-1), RANK_TOP);
}

}  // namespace
