#pragma once
// The friend panel opens on a host screen (the lobby, the duel lists); the host says which tags its
// children of the panel take and at which depths they stand.

// Where a screen hosting the friend panel keeps its pieces: the tags of its children.
struct FriendPanelTags {
    int firstPiece = 0;     // the open panel's eight pieces are firstPiece .. firstPiece + 7
    int closedButton = -1;  // the closed panel's friend button and tab; -1 when the host shows
    int closedTab = -1;     // no closed panel (closing then takes the panel away)
    int messageBox = 0;     // the message box and the touch catcher under it
    int messageCatcher = 0;
    int confirmation = 0;  // the delete-friend confirmation
    int notice = 0;        // the message-sent notice
    // Depths: the open panel, the confirmation and message box over it, the notice.
    int panelZ = 60;
    int modalZ = 110;
    int noticeZ = 100;
};
