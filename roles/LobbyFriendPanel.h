#pragma once
// The lobby as the friend panel's host: the tags its pieces take on the page, opening the panel,
// closing its message box and building the panel again after a friend was deleted.
namespace eng {
class Node;
}

namespace LobbyFriendPanel {

constexpr int kFirstTag = 502;  // the open panel's eight pieces
constexpr int kLastTag = 509;
inline constexpr int kMessageBoxTags[2] = {1000, 1001};  // the message box and the touch catcher under it
constexpr int TAG_SEND_NOTICE = 1100;

// Opens the panel on the lobby.
void open(eng::Node* lobby);
// The panel closes its message box and shows the message-sent notice; without a panel there is
// only the box to take away.
void closeMessage(eng::Node* lobby);
// The panel built again (the list of friends changed).
void reopen(eng::Node* lobby);

}  // namespace LobbyFriendPanel
