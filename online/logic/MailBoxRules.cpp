/*
 * Lays out the messages by screen position while keeping each one's index in the stored order, and
 * decides from ids whether a sender can be added. Buttons carry the message index, so
 * messageOfButton needs no reversal.
 */
#include "online/logic/MailBoxRules.h"

#include <algorithm>

namespace MailBoxRules {

// Of five messages, row 0 shows message 4 and row 4 shows message 0.
int messageOfRow(int position, int count) { return count - 1 - position; }

ListLayout listLayout(int count, int expanded) {
    const int n = std::max(count, 0);
    const bool open = expanded >= 0 && expanded < n;
    ListLayout layout;
    layout.contentHeight = kRowStep * static_cast<float>(n) + (open ? kExpandExtra : 0);
    float top = layout.contentHeight;
    for (int i = 0; i < n; ++i) {
        Row row;
        row.position = i;
        row.message = messageOfRow(i, n);
        row.top = top;
        // The open row is matched by position, not by message index.
        row.expanded = open && i == expanded;
        row.height = row.expanded ? kExpandedRowHeight : kRowHeight;
        layout.rows.push_back(row);
        // Three messages with the top one open: height 490, tops 490, 260 and 130.
        top -= kRowStep + (row.expanded ? kExpandExtra : 0);
    }
    return layout;
}

float openingOffsetY(int count) { return kViewHeight - kRowStep * static_cast<float>(std::max(count, 0)); }

float expandedOffsetY(float offsetBefore, bool rowWasOpen) {
    return rowWasOpen ? offsetBefore : offsetBefore - kExpandExtra;
}

int messageOfButton(int tag, int count) {
    const int m = tag - kButtonTag;
    return m >= 0 && m < count ? m : -1;
}

bool isFriend(int32_t playerId, const std::vector<stuOnlinePersonInfo_tag>& friends) {
    return std::any_of(friends.begin(), friends.end(),
                       [playerId](const stuOnlinePersonInfo_tag& f) { return f.playerId == playerId; });
}

bool offersAddFriend(int32_t senderId, int32_t myId, const std::vector<stuOnlinePersonInfo_tag>& friends) {
    // Id 0 is refused before the friend list is searched.
    return senderId != 0 && senderId != myId && !isFriend(senderId, friends);
}

}  // namespace MailBoxRules
