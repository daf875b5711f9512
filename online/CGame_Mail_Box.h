#pragma once
// The mail box: the private messages of the last mail-box reply, newest first, in a scrolling
// list. Pressing a message expands it: its sender with a reply button and, when the sender is not
// a friend yet, an add-friend button. The reply opens the message box addressed to the sender.
// The back button and the back key return to the online lobby.
//
// The screen shows and acts on its own copy of the messages, taken when it is made, so a reply
// that replaces the client's list underneath it changes nothing here.
#include <cstdint>
#include <vector>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"
#include "net/logic/OnlineRecords.h"

namespace eng {
class Scene;
class ScrollView;
}  // namespace eng

class CGame_Mail_Box : public eng::Layer, public eng::EditBoxDelegate {
public:
    static constexpr int TAG_LIST = 100;
    static constexpr int TAG_MESSAGE_BOX = 200;
    static constexpr int TAG_MESSAGE_CATCHER = 201;
    static constexpr int TAG_ADD_FRIEND = 202;  // the add-friend button's menu, in the list
    static constexpr int Z_MESSAGE_BOX = 7;
    static constexpr float kFade = 0.4f;

    static CGame_Mail_Box* create();
    // The screen in a scene of its own; null when it cannot be built.
    static eng::Scene* scene();
    [[nodiscard]] bool init() override;

    void Click_Select_Message(eng::Ref* sender);
    void MessageToMailer(eng::Ref* sender);
    void Click_Add_Friend(eng::Ref* sender);
    static bool IsMyFriend(int32_t id);
    void ShowDialogFrame(uint32_t id);
    void SendMessage(eng::Ref* sender);
    void DeleteDialog_Frame(eng::Ref* sender);
    void OnTimer(float dt);
    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;

    // ---- for checks ----
    int getMailCount() const { return static_cast<int>(mailCopy.size()); }
    const std::vector<stuOnlineMail_tag>& getMails() const { return mailCopy; }
    bool isRowOpen() const { return rowOpen != 0; }
    // The row expanded now, -1 for none.
    int getOpenRow() const { return openRow; }
    eng::ScrollView* getMailList() const;

protected:
    CGame_Mail_Box() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    // The list with the row at `expanded` from the top open (-1 none), added as its child.
    eng::ScrollView* buildList(int expanded);
    void addRow(eng::ScrollView* list, int position, int message, float top, bool expanded);
    // The message a pressed button (tag 500 + m) means, or -1.
    int pressedMessage(eng::Ref* sender) const;

    eng::Size windowSize;
    std::vector<stuOnlineMail_tag> mailCopy;  // mailCount records
    uint8_t rowOpen = 0;
    int openRow = -1;
};
