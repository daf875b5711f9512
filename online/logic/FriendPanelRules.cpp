/*
 * Computes the friend list's geometry and button positions from plain numbers. listLayout,
 * openingOffsetY and friendIndex share shownRows, so the height, the scroll offset and the
 * accepted tags agree on the same number of rows.
 */
#include "online/logic/FriendPanelRules.h"

#include <algorithm>

namespace FriendPanelRules {

int shownRows(int count) { return std::clamp(count, 0, kMaxRows); }

ListLayout listLayout(int count, int expanded) {
    const int n = shownRows(count);
    const bool open = expanded >= 0 && expanded < n;
    ListLayout layout;
    layout.contentHeight = kRowStep * static_cast<float>(n) + (open ? kExpandExtra : 0);
    // With y up, the first row starts at the full height and later ones step down: three rows with
    // row 1 open give a height of 270 and tops 270, 200 and 70.
    float top = layout.contentHeight;
    for (int k = 0; k < n; ++k) {
        Row row;
        row.index = k;
        row.top = top;
        row.expanded = open && k == expanded;
        row.height = row.expanded ? kExpandedRowHeight : kRowHeight;
        row.rowTag = kRowTag + k;
        row.deleteTag = kDeleteTag + k;
        row.challengeTag = kChallengeTag + k;
        row.messageTag = kMessageTag + k;
        layout.rows.push_back(row);
        top -= kRowStep + (row.expanded ? kExpandExtra : 0);
    }
    return layout;
}

// Three friends give 160, ten give -330.
float openingOffsetY(int count) { return kViewHeight - kRowStep * static_cast<float>(shownRows(count)); }

float expandedOffsetY(float offsetBefore, bool rowWasOpen) {
    return rowWasOpen ? offsetBefore : offsetBefore - kExpandExtra;
}

int friendIndex(int tag, int base, int count) {
    const int k = tag - base;
    return k >= 0 && k < shownRows(count) ? k : -1;
}

std::vector<float> spreadCentres(const std::vector<float>& widths, float rowWidth) {
    float total = 0;
    for (float w : widths) total += w;
    // One gap more than there are buttons, which also keeps the divisor above zero for an empty
    // list. Widths 50 and 50 in a row of 130 leave gaps of 10 and centres 35 and 95.
    const float gap = std::max(0.0f, (rowWidth - total) / static_cast<float>(widths.size() + 1));
    std::vector<float> centres;
    float x = gap;
    for (float w : widths) {
        centres.push_back(x + w / 2);
        x += w + gap;
    }
    return centres;
}

ButtonLine fitButtons(const std::vector<float>& widths, float left, float width, float minGap) {
    ButtonLine line;
    float total = 0;
    for (float w : widths) total += std::max(0.0f, w);
    const float room = width - minGap * static_cast<float>(widths.size() + 1);
    // Two buttons of 100 in 200 with gaps of 10 have 170 to share: scale 0.85. A zero total skips
    // the division.
    if (total > 0 && room < total) line.scale = std::max(0.0f, room / total);
    std::vector<float> scaled;
    for (float w : widths) scaled.push_back(std::max(0.0f, w) * line.scale);
    for (float c : spreadCentres(scaled, width)) line.centres.push_back(left + c);
    return line;
}

}  // namespace FriendPanelRules
