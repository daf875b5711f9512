/*
 * Computes the rows' places with y growing upwards, so the first row has the largest y.
 */
#include "online/logic/RankListLayout.h"

namespace RankListLayout {

RankListKind kindOfTab(int tag) {
    return tag >= RANK_TOP && tag < RANK_LIST_COUNT ? static_cast<RankListKind>(tag) : RANK_TOP;
}

float contentHeight(size_t rows) { return kRowStep * static_cast<float>(rows); }

// Two rows are 140 high and give 80; five are 350 and give -130.
float firstRowOffset(size_t rows) { return kViewHeight - contentHeight(rows); }

// Of five rows, the first stands at 350 - 48 = 302 and the last at 70 - 48 = 22.
float rowBottom(size_t rows, size_t i) {
    return kRowStep * (static_cast<float>(rows) - static_cast<float>(i)) - kRowHeight;
}

}  // namespace RankListLayout
