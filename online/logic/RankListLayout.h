#pragma once
// Where the rows of a rank list stand in its list view: rows of 70 points, the first at the top of
// the 530 x 220 view however many there are, each row's frame 48 high at the bottom of its step.
// Positions are in the list's content, from its lower-left corner.
#include <cstddef>

enum RankListKind : int {
    RANK_TOP = 0,      // the highest scores
    RANK_TOTAL = 1,    // the overall totals
    RANK_FRIENDS = 2,  // the player and their friends
    RANK_LIST_COUNT = 3,
};

namespace RankListLayout {

constexpr float kViewWidth = 530;
constexpr float kViewHeight = 220;
constexpr float kRowStep = 70;
constexpr float kRowWidth = 500;
constexpr float kRowHeight = 48;

// A tab's tag as a list; RANK_TOP for anything that is not one.
RankListKind kindOfTab(int tag);
// The content's height for n rows.
float contentHeight(size_t rows);
// The content offset (y) that puts the first row at the top of the view.
float firstRowOffset(size_t rows);
// The bottom of row i's frame in a list of n rows.
float rowBottom(size_t rows, size_t i);

}  // namespace RankListLayout
