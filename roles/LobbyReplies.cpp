/*
 * Checks the lobby's reply flags in a fixed order and acts on at most one per call, since the
 * first branch that succeeds skips the rest; a later flag then waits for another call.
 */
#include "roles/LobbyReplies.h"

#include "core/CCTotalManager.h"
#include "roles/LobbyFriendPanel.h"
#include "toolkit/ReplyTable.h"

namespace LobbyReplies {

void followDuelList() { (void)ReplyTable::follow(DoneFlag::MatchList); }

void follow(eng::Node* lobby) {
    CUserData& client = CCTotalManager::shared()->userData;
    if (ReplyTable::follow(DoneFlag::MailBox)) {
        // the mail box opened
    } else if (client.take(DoneFlag::SendMail)) {
        LobbyFriendPanel::closeMessage(lobby);
    } else if (client.take(DoneFlag::DeleteFriend)) {
        LobbyFriendPanel::reopen(lobby);
    } else {
        (void)ReplyTable::follow(DoneFlag::MatchPlayer);
    }
}

}  // namespace LobbyReplies
