#pragma once
// The friend panel along the right edge of a host screen (the online lobby, and the main menu when
// a deletion's reply reaches it). Closed it is a tab with the friend button; open it is a column
// with the search and mail buttons over a scrolling list of the player's friends. Pressing a row
// expands it into delete (after a confirmation), challenge and message buttons; the message box is
// a modal text field that sends a private message. The host's tags say where the pieces go.
//
// The panel keeps no pointer to its pieces: they are children of the host, found by tag, so the
// host may remove them at any time. What a row's buttons act on is the friend the row showed,
// from the copy of the list the panel was built from; a button of a friend no longer in that copy
// does nothing. The host polls the done flags and reacts to the replies (the duel screen, the mail
// box, the rebuilt list after a deletion, the closed message box).
//
// One panel object lives on each host that has opened the panel: an invisible child of the host
// and the target of the panel's buttons. The message field has no delegate: ending its edit sends
// nothing, and the field may outlive the panel object while the host is taken down.
#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "net/logic/OnlineRecords.h"
#include "toolkit/ScreenRegistry.h"

namespace eng {
class ScrollView;
}

class FriendPanel : public eng::Node {
public:
    static constexpr int Z_CLOSED = 5;
    static constexpr float kNoticeSeconds = 2;
    static constexpr float kFade = 0.4f;

    // ---- through the screen registry ----
    // Opens the panel on host (or builds it again when it is open), from the current friend list.
    static void open(eng::Node* host, const FriendPanelTags& tags);
    // Closes the message box on host with the message-sent notice; false when host has no panel.
    static bool closeMessage(eng::Node* host);
    // The panel object of host, or null.
    static FriendPanel* of(eng::Node* host);

    // ---- the panel ----
    void OpenFriend_List(eng::Ref* sender);
    void CloseFriend_List(eng::Ref* sender);
    void Click_Select_Friend(eng::Ref* sender);
    void Click_DeleteFriend(eng::Ref* sender);
    void DeleteFriend(eng::Ref* sender);
    void MatchFriend(eng::Ref* sender);
    void MessageFriend(eng::Ref* sender);
    void ShowDialogFrame(uint32_t id);
    void SendMessage(eng::Ref* sender);
    void DeleteDialog_Frame(eng::Ref* sender);
    void show_Send_Success();
    void Remove_Send_Success(eng::Node* node);
    void Goto_Search_Inteface(eng::Ref* sender);
    void Goto_Mail_Box(eng::Ref* sender);

    // ---- for checks ----
    const FriendPanelTags& tags() const { return tags_; }
    bool isRowOpen() const { return friendRowOpen != 0; }
    // The friend list of the open panel, or null.
    eng::ScrollView* friendList() const;
    const std::vector<stuOnlinePersonInfo_tag>& shownFriends() const { return shown_; }

protected:
    FriendPanel() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    [[nodiscard]] bool init() override;

private:
    eng::Node* host() const { return getParent(); }
    int pieceTag(int piece) const { return tags_.firstPiece + piece; }
    void removePieces();
    void removeTagged(int tag);
    void addOpenPieces();
    void addClosedPieces();
    // The host's edit boxes that the open panel covers take no touches while it is open, so a
    // press on a row is never taken by a box under it.
    void coverEditBoxes(bool covered);
    // The list with row `expanded` open (-1 none), added as its piece; null when it cannot be made.
    eng::ScrollView* buildList(int expanded);
    void addRow(eng::ScrollView* list, const stuOnlinePersonInfo_tag& person, float top, bool expanded, int k);
    // The friend a pressed item of base + k means, from the list shown; -1 when none.
    int pressedFriend(eng::Ref* sender, int base) const;

    FriendPanelTags tags_;
    uint8_t friendRowOpen = 0;
    int32_t deleteIndex = -1;
    std::vector<stuOnlinePersonInfo_tag> shown_;  // the friends the list was built from
};
