// The friend panel on its two hosts, each with its own tags: the main menu shows it when a
// deletion's reply reaches it, and its message box goes under the menu's tags; and how the open
// panel, the message box and the mail box look with long names and texts.
#include <gtest/gtest.h>

#include "FriendsScreen.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "menus/CGameState_MainMenu.h"
#include "online/CGame_Mail_Box.h"
#include "roles/CGameState_Role_Choose.h"
#include "toolkit/DialogLayer.h"

using namespace friendstest;
using Menu = CGameState_MainMenu;
using Lobby = CGameState_Role_Choose;

namespace {

stuOnlinePersonInfo_tag person(int32_t id, int32_t level, const std::string& name) {
    stuOnlinePersonInfo_tag p;
    p.playerId = id;
    p.level = level;
    net::setFieldText(p.name, name);
    return p;
}

stuOnlineMail_tag mail(int32_t from, const std::string& name, const std::string& text) {
    stuOnlineMail_tag m;
    m.fromId = from;
    net::setFieldText(m.fromName, name);
    net::setFieldText(m.text, text);
    return m;
}

class FriendPanelHosts : public FriendsScreen {
protected:
    void setFriends(std::vector<stuOnlinePersonInfo_tag> friends) {
        CUserData& c = profile().userData;
        c.friendCount = static_cast<int32_t>(friends.size());
        c.friends = std::move(friends);
    }
    // Every label under root lies inside the window and inside the frame it stands on.
    static void expectTextsInside(eng::Node* root) {
        for (eng::Label* l : all<eng::Label>(root)) {
            if (!l->isVisible() || l->getString().empty()) continue;
            const eng::Size s = l->getContentSize();
            const eng::Vec2 low = l->convertToWorldSpace(eng::Vec2(0, 0));
            const eng::Vec2 high = l->convertToWorldSpace(eng::Vec2(s.width, s.height));
            EXPECT_GE(low.x, -0.5f) << l->getString();
            EXPECT_LE(high.x, 800.5f) << l->getString();
            if (eng::Node* parent = l->getParent()) {
                const eng::Size p = parent->getContentSize();
                if (p.width > 0 && p.height > 0) {
                    const eng::Vec2 pl = parent->convertToWorldSpace(eng::Vec2(0, 0));
                    const eng::Vec2 ph = parent->convertToWorldSpace(eng::Vec2(p.width, p.height));
                    EXPECT_GE(low.x, pl.x - 0.5f) << l->getString();
                    EXPECT_LE(high.x, ph.x + 0.5f) << l->getString();
                    EXPECT_GE(low.y, pl.y - 0.5f) << l->getString();
                    EXPECT_LE(high.y, ph.y + 0.5f) << l->getString();
                }
            }
        }
    }
};

TEST_F(FriendPanelHosts, TheMainMenuHostsThePanelUnderItsOwnTags) {
    setFriends({person(2001, 4, "Bob"), person(2002, 9, "Cleo")});
    Menu* menu = showState<Menu>(GS_MAIN_MENU);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(panelOn(menu), nullptr);
    profile().userData.raise(DoneFlag::DeleteFriend);  // a deletion's reply reaching the main menu
    harness().step();
    EXPECT_FALSE(profile().userData.take(DoneFlag::DeleteFriend));
    FriendPanel* panel = panelOn(menu);
    ASSERT_NE(panel, nullptr);
    for (int tag = 103; tag <= 110; ++tag) EXPECT_NE(menu->getChildByTag(tag), nullptr) << tag;
    for (int tag : {500, 501, 502, 509}) EXPECT_EQ(menu->getChildByTag(tag), nullptr) << tag;
    ASSERT_EQ(panel->shownFriends().size(), 2u);
    EXPECT_EQ(panel->friendList()->getContentOffset(), eng::Vec2(0, 230));
    // Over the menu's own controls, under its exit confirmation.
    EXPECT_GT(menu->getChildByTag(103)->getZOrder(), 7);
    EXPECT_LT(menu->getChildByTag(110)->getZOrder(), DialogLayer::Z_DIALOG);
    harness().step(10);
    screenshot("main_menu_friend_panel");

    // The message box goes under 600 and 601; the send reply closes it with the notice.
    tapCentre(item(panel->friendList(), 601));
    harness().step();
    tapCentre(item(panel->friendList(), 901));
    harness().step();
    auto* box = dynamic_cast<OnlineMessageBox*>(menu->getChildByTag(600));
    ASSERT_NE(box, nullptr);
    EXPECT_NE(menu->getChildByTag(601), nullptr);
    EXPECT_EQ(box->getRecipient(), 2002);
    profile().userData.raise(DoneFlag::SendMail);
    harness().step();
    EXPECT_EQ(menu->getChildByTag(600), nullptr);
    EXPECT_EQ(menu->getChildByTag(601), nullptr);
    EXPECT_NE(menu->getChildByTag(Menu::TAG_SEND_NOTICE), nullptr);

    // Closing the panel takes it away: the menu has no closed tab.
    tapCentre(item(menu->getChildByTag(103 + FriendPanelRules::PIECE_CLOSE), -1));
    harness().step();
    for (int tag = 103; tag <= 110; ++tag) EXPECT_EQ(menu->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(screen<Menu>(), menu);
}

TEST_F(FriendPanelHosts, TheLobbysPanelClosesBackToItsTab) {
    setFriends({person(2001, 4, "Bob")});
    Lobby* lobby = showState<Lobby>(GS_ROLE_CHOOSE_ONLINE);
    ASSERT_NE(lobby, nullptr);
    tapCentre(item(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), -1));
    harness().step();
    ASSERT_NE(lobby->getChildByTag(509), nullptr);
    tapCentre(item(lobby->getChildByTag(502 + FriendPanelRules::PIECE_CLOSE), -1));
    harness().step();
    for (int tag = 502; tag <= 509; ++tag) EXPECT_EQ(lobby->getChildByTag(tag), nullptr) << tag;
    EXPECT_NE(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), nullptr);
    EXPECT_NE(lobby->getChildByTag(Lobby::TAG_FRIEND_TAB), nullptr);
    // And opens again from the tab it left.
    tapCentre(item(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), -1));
    harness().step();
    EXPECT_NE(lobby->getChildByTag(509), nullptr);
}

// With the last role highlighted the open panel's first row covers the foot of the lobby's name
// box: the row takes a press there, and the box answers again once the panel is closed.
TEST_F(FriendPanelHosts, ARowOverTheNameBoxTakesThePress) {
    profile().appSave.roleOwned[3] = 1;
    profile().appSave.currentRole = 3;
    setFriends({person(2001, 4, "Bob")});
    Lobby* lobby = showState<Lobby>(GS_ROLE_CHOOSE_ONLINE);
    ASSERT_NE(lobby, nullptr);
    eng::EditBox* name = lobby->getNameBox();
    ASSERT_NE(name, nullptr);
    tapCentre(item(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), -1));
    harness().step();
    FriendPanel* panel = panelOn(lobby);
    ASSERT_NE(panel, nullptr);
    harness().tap(name->convertToWorldSpace(eng::Vec2(name->getContentSize().width / 2, 5)));
    harness().step();
    EXPECT_FALSE(name->isEditing());
    EXPECT_TRUE(panel->isRowOpen());
    tapCentre(item(lobby->getChildByTag(502 + FriendPanelRules::PIECE_CLOSE), -1));
    harness().step();
    tapCentre(name);
    harness().step();
    EXPECT_TRUE(name->isEditing());
}

// A friend-list reply that lands while the confirmation is open changes nothing about whom the
// player deletes: the friend of the row pressed.
TEST_F(FriendPanelHosts, TheDeletionGoesToTheFriendConfirmedWhateverTheListBecame) {
    const int32_t bob = server.game().addPlayer("Bob");
    const int32_t cleo = server.game().addPlayer("Cleo");
    setFriends({person(bob, 4, "Bob"), person(cleo, 5, "Cleo")});
    Lobby* lobby = showState<Lobby>(GS_ROLE_CHOOSE_ONLINE);
    ASSERT_NE(lobby, nullptr);
    tapCentre(item(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), -1));
    harness().step();
    FriendPanel* panel = panelOn(lobby);
    ASSERT_NE(panel, nullptr);
    tapCentre(item(panel->friendList(), 601));
    harness().step();
    tapCentre(item(panel->friendList(), 701));
    harness().step();
    auto* confirm = dynamic_cast<DialogLayer*>(lobby->getChildByTag(Lobby::TAG_DIALOG));
    ASSERT_NE(confirm, nullptr);
    setFriends({person(bob, 4, "Bob")});  // a late reply: one friend left
    tapCentre(all<eng::MenuItem>(confirm->getMenu())[1]);
    harness().step();
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(receivedOf(REQ_DELETE_FRIEND).size(), 1u);
    EXPECT_EQ(receivedOf(REQ_DELETE_FRIEND)[0].targetId, cleo);
}

// The mail box acts on the copy it was made from; with no message it offers only its back button,
// which returns to the lobby through a fade.
TEST_F(FriendPanelHosts, TheMailBoxKeepsItsCopyAndGoesBackToTheLobby) {
    CUserData& c = profile().userData;
    c.mails = {mail(2002, "Cleo", "one"), mail(2003, "Dan", "two")};
    c.mailCount = 2;
    ASSERT_TRUE(ScreenRegistry::replaceWith(LinkedScreen::MailBox));
    harness().step();
    CGame_Mail_Box* box = screen<CGame_Mail_Box>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMailList()->getContentOffset(), eng::Vec2(0, 30));
    c.mails.clear();  // a late reply empties the client's list
    c.mailCount = 0;
    tapCentre(item(box->getMailList(), 0));
    harness().step();
    ASSERT_EQ(box->getOpenRow(), 0);
    EXPECT_EQ(box->getMailList()->getContentOffset(), eng::Vec2(0, -70));
    // Reply to Dan, the newest: the expanded message's second button (add-friend comes first).
    std::vector<eng::MenuItem*> buttons;
    for (eng::MenuItem* i : all<eng::MenuItem>(box->getMailList()))
        if (i->getTag() == 500 + 1) buttons.push_back(i);
    ASSERT_EQ(buttons.size(), 2u);
    tapCentre(buttons[1]);
    harness().step();
    auto* messageBox = dynamic_cast<OnlineMessageBox*>(box->getChildByTag(CGame_Mail_Box::TAG_MESSAGE_BOX));
    ASSERT_NE(messageBox, nullptr);
    EXPECT_EQ(messageBox->getRecipient(), 2003);
    tapCentre(messageBox->getCloseButton());
    harness().step();
    EXPECT_EQ(box->getChildByTag(CGame_Mail_Box::TAG_MESSAGE_BOX), nullptr);
    EXPECT_EQ(box->getChildByTag(CGame_Mail_Box::TAG_MESSAGE_CATCHER), nullptr);

    ASSERT_TRUE(ScreenRegistry::replaceWith(LinkedScreen::MailBox));
    harness().step();
    box = screen<CGame_Mail_Box>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMailCount(), 0);
    EXPECT_EQ(box->getMailList()->getContentOffset(), eng::Vec2(0, 290));
    harness().tap(eng::Vec2(78, 74));  // the back button
    harness().step();
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
    expectFade();
    EXPECT_NE(screen<Lobby>(), nullptr);
}

TEST_F(FriendPanelHosts, Screenshots) {
    setFriends({person(2001, 10, longName()), person(2002, 25, "Cleo"), person(2003, 1, "Zo\xC3\xAB"),
                person(2004, 3, "Dmitri")});
    Lobby* lobby = showState<Lobby>(GS_ROLE_CHOOSE_ONLINE);
    ASSERT_NE(lobby, nullptr);
    tapCentre(item(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), -1));
    harness().step();
    FriendPanel* panel = panelOn(lobby);
    ASSERT_NE(panel, nullptr);
    tapCentre(item(panel->friendList(), 600));
    harness().step(10);
    expectTextsInside(panel->friendList());
    screenshot("friend_panel_expanded");

    tapCentre(item(panel->friendList(), 900));
    harness().step();
    auto* box = dynamic_cast<OnlineMessageBox*>(lobby->getChildByTag(1000));
    ASSERT_NE(box, nullptr);
    tapCentre(box->getField());
    harness().step();
    harness().type("See you on the third stage at eight!");
    harness().step(10);
    screenshot("friend_message_box");
    tapCentre(box->getCloseButton());
    harness().step();
    EXPECT_EQ(lobby->getChildByTag(1000), nullptr);
    EXPECT_NE(lobby->getChildByTag(1100), nullptr);  // the close button shows the notice too
    harness().step(20);
    screenshot("friend_message_sent");

    CUserData& c = profile().userData;
    c.mails = {mail(2002, "Cleo", "Good race!"), mail(2009, longName(), longText()),
               mail(2005, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "Hi")};
    c.mailCount = 3;
    ASSERT_TRUE(ScreenRegistry::replaceWith(LinkedScreen::MailBox));
    harness().step();
    CGame_Mail_Box* mailBox = screen<CGame_Mail_Box>();
    ASSERT_NE(mailBox, nullptr);
    tapCentre(item(mailBox->getMailList(), 1));  // the long one
    harness().step(10);
    ASSERT_EQ(mailBox->getOpenRow(), 1);
    EXPECT_NE(mailBox->getMailList()->getContainer()->getChildByTag(CGame_Mail_Box::TAG_ADD_FRIEND), nullptr);
    expectTextsInside(mailBox->getMailList());
    // Scrolled so that the whole expanded message shows.
    mailBox->getMailList()->setContentOffset(eng::Vec2(0, -80));
    harness().step();
    screenshot("mail_box_expanded");
}

}  // namespace
