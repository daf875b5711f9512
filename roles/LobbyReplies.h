#pragma once
// The server replies the lobby waits for, polled once a frame in this order. Replies that open a
// screen go through the reply table (toolkit/ReplyTable) with its checks; the ones that change the
// lobby itself are taken here.
namespace eng {
class Node;
}

namespace LobbyReplies {

// The answer to Go: the list of the player's duels.
void followDuelList();
// The first of: the mail box opened, a mail sent (the message box closes), a friend deleted (the
// friend panel is built again), a challenge from the friend panel (the duel, or its notice over
// the lobby).
void follow(eng::Node* lobby);

}  // namespace LobbyReplies
