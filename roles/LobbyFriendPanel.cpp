/*
 * Passes the lobby and one set of page tags to the screen registry, the same set for opening and
 * for rebuilding the friend panel. Closing the message box is offered to the registry first and
 * done here by tag if it declines.
 */
#include "roles/LobbyFriendPanel.h"

#include "engine/Node.h"
#include "roles/LobbyControls.h"
#include "roles/RolePriceDialog.h"
#include "toolkit/FriendPanelTags.h"
#include "toolkit/ScreenRegistry.h"

namespace LobbyFriendPanel {

namespace {

void removeChildrenTagged(eng::Node* lobby, int first, int last) {
    // Each lookup yields one child, so the inner loop repeats until no child with that tag is
    // left, duplicates included.
    for (int tag = first; tag <= last; ++tag)
        while (eng::Node* child = lobby->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

FriendPanelTags tagsOfLobby() {
    FriendPanelTags tags;
    tags.firstPiece = kFirstTag;
    tags.closedButton = LobbyControls::TAG_FRIEND_BUTTON;
    tags.closedTab = LobbyControls::TAG_FRIEND_TAB;
    tags.messageBox = kMessageBoxTags[0];
    tags.messageCatcher = kMessageBoxTags[1];
    // The delete-friend confirmation stands where the page's price question would.
    tags.confirmation = RolePriceDialog::kTag;
    tags.notice = TAG_SEND_NOTICE;
    return tags;
}

}  // namespace

void open(eng::Node* lobby) { ScreenRegistry::openFriendPanel(lobby, tagsOfLobby()); }

void closeMessage(eng::Node* lobby) {
    // A true answer ends the work here; on false, tags 1000 and 1001 are cleared directly.
    if (!lobby || ScreenRegistry::closeFriendMessage(lobby)) return;
    for (int tag : kMessageBoxTags) removeChildrenTagged(lobby, tag, tag);
}

void reopen(eng::Node* lobby) { ScreenRegistry::reopenFriendPanel(lobby, tagsOfLobby()); }

}  // namespace LobbyFriendPanel
