#pragma once
// The friend panel's rules, without the engine: where the rows of the friend list stand, collapsed
// or with one row expanded, the tags of the rows and of their buttons, the list's scroll offset,
// and which friend a pressed button means. Positions are list points, y up, a row placed by its
// top edge.
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

namespace FriendPanelRules {

// The list window and its rows.
constexpr float kViewWidth = 255;
constexpr float kViewHeight = 370;
constexpr float kRowStep = 70;      // from one row's top edge to the next
constexpr float kExpandExtra = 60;  // what an expanded row adds
constexpr float kRowWidth = 254;
constexpr float kRowHeight = 60;
constexpr float kExpandedRowHeight = kRowHeight + 66;

// Tags inside the list, + the friend's index.
constexpr int kRowTag = 600;
constexpr int kDeleteTag = 700;
constexpr int kChallengeTag = 800;
constexpr int kMessageTag = 900;
// The most friends the list shows: their tags stay apart (600 + k below 700).
constexpr int kMaxRows = 100;

// The pieces of the open panel on its host, tagged first + piece.
enum Piece : int {
    PIECE_FRAME = 0,         // the panel frame's menu
    PIECE_CLOSE = 1,         // the close button's menu
    PIECE_MAIL = 2,          // the mail button's menu
    PIECE_SEARCH = 3,        // the search button's menu
    PIECE_MAIL_FRAME = 4,    // the frame behind the mail button
    PIECE_SEARCH_FRAME = 5,  // the frame behind the search button
    PIECE_TAB = 6,           // the tab picture
    PIECE_LIST = 7,          // the friend list
    PIECE_COUNT = 8
};

struct Row {
    int index = 0;  // into the friend list
    float top = 0;
    float height = kRowHeight;
    bool expanded = false;
    int rowTag = 0, deleteTag = 0, challengeTag = 0, messageTag = 0;
};

struct ListLayout {
    float contentHeight = 0;
    std::vector<Row> rows;  // top to bottom
};

// The rows shown for count friends (at most kMaxRows; a negative count shows none) with row
// `expanded` open (-1, or any index outside the list, for none).
ListLayout listLayout(int count, int expanded);
// The rows the list shows of count friends.
int shownRows(int count);

// The list's vertical offset when it opens: its top row at the top of the window.
float openingOffsetY(int count);
// The offset after a row is expanded, from the offset before: the first expansion since the panel
// opened moves the content down by what the row adds, so the rows above it stay where they were.
float expandedOffsetY(float offsetBefore, bool rowWasOpen);

// The friend a tag of a row or button (base + k) means: k when it lies in the list as it is now,
// else -1 (the list may have been replaced since the row was built).
int friendIndex(int tag, int base, int count);

// Centres of buttons of these widths side by side in a row of rowWidth, the same gap between them
// and at both ends; they may overlap only when they are wider together than the row.
std::vector<float> spreadCentres(const std::vector<float>& widths, float rowWidth);

// Buttons of these widths set side by side inside the stretch [left, left + width]: drawn at one
// scale (1, or less when they would leave less than minGap between each other and at both ends)
// and spread evenly, so none stands past the stretch.
struct ButtonLine {
    float scale = 1;
    std::vector<float> centres;
};
ButtonLine fitButtons(const std::vector<float>& widths, float left, float width, float minGap);

}  // namespace FriendPanelRules
