#pragma once
// The mail box's rules, without the engine: the newest message on top (row i shows message
// n - 1 - i), where the rows stand with one of them expanded, the list's offset, and whether a
// message's sender may be added as a friend.
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

namespace MailBoxRules {

constexpr float kViewWidth = 540;
constexpr float kViewHeight = 290;
constexpr float kRowStep = 130;
constexpr float kExpandExtra = 100;
constexpr float kRowWidth = 474;
constexpr float kRowHeight = 110;
constexpr float kExpandedRowHeight = kRowHeight + kExpandExtra;
// Tags of the expanded row's buttons: + the message's index.
constexpr int kButtonTag = 500;

struct Row {
    int position = 0;  // from the top, 0-based: the row item's tag
    int message = 0;   // index of the message it shows
    float top = 0;
    float height = kRowHeight;
    bool expanded = false;
};

struct ListLayout {
    float contentHeight = 0;
    std::vector<Row> rows;  // top to bottom
};

// The message shown in row `position` of count messages: newest first.
int messageOfRow(int position, int count);
// The rows of count messages (none for a negative count) with the row at `expanded` from the top
// open (-1, or a row outside the list, for none).
ListLayout listLayout(int count, int expanded);
float openingOffsetY(int count);
float expandedOffsetY(float offsetBefore, bool rowWasOpen);

// The message a button tag (kButtonTag + m) means, or -1 outside the count.
int messageOfButton(int tag, int count);

// Whether a player is among the friends.
bool isFriend(int32_t playerId, const std::vector<stuOnlinePersonInfo_tag>& friends);
// The add-friend button shows for a sender who is a real other player and not a friend yet.
bool offersAddFriend(int32_t senderId, int32_t myId, const std::vector<stuOnlinePersonInfo_tag>& friends);

}  // namespace MailBoxRules
