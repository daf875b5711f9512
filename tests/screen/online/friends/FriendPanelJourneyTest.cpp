// The friend panel and the mail box against the game server: a friend added from the mail box,
// expanded, challenged, messaged and deleted after the confirmation, and the lobby's rename.
#include <gtest/gtest.h>

#include "FriendsScreen.h"
#include "engine/EditBox.h"
#include "online/CGame_Mail_Box.h"
#include "roles/CGameState_Role_Choose.h"
#include "toolkit/DialogLayer.h"

using namespace friendstest;
using Lobby = CGameState_Role_Choose;

namespace {

class FriendPanelJourney : public FriendsScreen {
protected:
    Lobby* showLobby() {
        Lobby* lobby = showState<Lobby>(GS_ROLE_CHOOSE_ONLINE);
        EXPECT_NE(lobby, nullptr);
        return lobby;
    }
    // Opens the closed panel with its friend button; the panel object of the lobby.
    FriendPanel* openPanel(Lobby* lobby) {
        tapCentre(item(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), -1));
        harness().step();
        FriendPanel* panel = panelOn(lobby);
        EXPECT_NE(panel, nullptr);
        EXPECT_NE(panel ? panel->friendList() : nullptr, nullptr);
        return panel;
    }
    // Expands row k of the open panel.
    void expandRow(FriendPanel* panel, int k) {
        ASSERT_NE(panel->friendList(), nullptr);
        tapCentre(item(panel->friendList(), 600 + k));
        harness().step();
    }
};

TEST_F(FriendPanelJourney, AFriendAddedFromTheMailBoxIsChallengedMessagedAndDeleted) {
    const int32_t bob = server.game().addPlayer("Bob", 12);
    const int32_t cleo = server.game().addPlayer("Cleo", 3);
    mailAs(cleo, me, "first, from Cleo");
    mailAs(bob, me, "newest, from Bob");

    // The lobby's panel has no friend yet; its mail button asks for the mail box.
    Lobby* lobby = showLobby();
    FriendPanel* panel = openPanel(lobby);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->shownFriends().empty());
    EXPECT_EQ(panel->friendList()->getContentOffset(), eng::Vec2(0, 370));
    EXPECT_EQ(lobby->getChildByTag(Lobby::TAG_FRIEND_BUTTON), nullptr);
    tapCentre(item(lobby->getChildByTag(502 + FriendPanelRules::PIECE_MAIL), -1));
    ASSERT_TRUE(waitFor([this] { return screen<CGame_Mail_Box>() != nullptr; }));

    // Newest first; the expanded message offers Bob as a friend.
    CGame_Mail_Box* box = screen<CGame_Mail_Box>();
    ASSERT_EQ(box->getMailCount(), 2);
    EXPECT_EQ(net::fieldText(box->getMails()[1].text), "newest, from Bob");
    tapCentre(item(box->getMailList(), 0));
    harness().step();
    ASSERT_EQ(box->getOpenRow(), 0);
    eng::MenuItem* add = item(box->getMailList(), 500 + 1);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(box->getMailList()->getContainer()->getChildByTag(CGame_Mail_Box::TAG_ADD_FRIEND) != nullptr, true);
    tapCentre(add);
    ASSERT_TRUE(waitForReplies());
    harness().step();
    EXPECT_EQ(box->getMailList()->getContainer()->getChildByTag(CGame_Mail_Box::TAG_ADD_FRIEND), nullptr);
    EXPECT_TRUE(CGame_Mail_Box::IsMyFriend(bob));
    ASSERT_EQ(server.game().player(me).friends, std::vector<int32_t>{bob});
    // Expanded again, the message shows only the reply button.
    tapCentre(item(box->getMailList(), 0));
    harness().step();
    EXPECT_EQ(box->getMailList()->getContainer()->getChildByTag(CGame_Mail_Box::TAG_ADD_FRIEND), nullptr);
    EXPECT_NE(item(box->getMailList(), 500 + 1), nullptr);

    // Back to the lobby: Bob is on the list; a challenge opens the duel screen.
    harness().keyBack();
    harness().step();
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
    expectFade();
    lobby = screen<Lobby>();
    ASSERT_NE(lobby, nullptr);
    panel = openPanel(lobby);
    ASSERT_EQ(panel->shownFriends().size(), 1u);
    EXPECT_EQ(panel->shownFriends()[0].playerId, bob);
    expandRow(panel, 0);
    EXPECT_TRUE(panel->isRowOpen());
    tapCentre(item(panel->friendList(), 800));
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    ASSERT_TRUE(waitFor([] { return runningScene() && runningScene()->getTag() == kDuelStandIn; }));
    ASSERT_EQ(receivedOf(REQ_MATCH_PLAYER).size(), 1u);
    EXPECT_EQ(receivedOf(REQ_MATCH_PLAYER)[0].targetId, bob);

    // A private message: the box sends what was typed and closes on the reply, with the notice.
    lobby = showLobby();
    panel = openPanel(lobby);
    expandRow(panel, 0);
    tapCentre(item(panel->friendList(), 900));
    harness().step();
    auto* messageBox = dynamic_cast<OnlineMessageBox*>(lobby->getChildByTag(1000));
    ASSERT_NE(messageBox, nullptr);
    ASSERT_NE(lobby->getChildByTag(1001), nullptr);
    EXPECT_EQ(messageBox->getRecipient(), bob);
    tapCentre(messageBox->getField());
    harness().step();
    ASSERT_TRUE(messageBox->getField()->isEditing());
    harness().type("Race you at noon?");
    tapCentre(messageBox->getSendButton());
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    ASSERT_TRUE(waitFor([lobby] { return lobby->getChildByTag(1100) != nullptr; }));
    EXPECT_EQ(lobby->getChildByTag(1000), nullptr);
    EXPECT_EQ(lobby->getChildByTag(1001), nullptr);
    ASSERT_EQ(server.game().player(bob).mails.size(), 1u);
    EXPECT_EQ(net::fieldText(server.game().player(bob).mails[0].text), "Race you at noon?");
    EXPECT_EQ(server.game().player(bob).mails[0].fromId, me);
    harness().step(2 * 60 + 2);
    EXPECT_EQ(lobby->getChildByTag(1100), nullptr);  // the notice is gone after two seconds
    // Ending the edit of the message field renamed nobody.
    EXPECT_TRUE(receivedOf(REQ_SET_NAME).empty());

    // Delete, after the confirmation: the panel stands again, collapsed, without Bob.
    expandRow(panel, 0);
    tapCentre(item(panel->friendList(), 700));
    harness().step();
    auto* confirm = dynamic_cast<DialogLayer*>(lobby->getChildByTag(Lobby::TAG_DIALOG));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getKind(), DLG_DELETE_FRIEND);
    EXPECT_TRUE(server.game().player(me).friends == std::vector<int32_t>{bob});  // nothing sent yet
    std::vector<eng::MenuItem*> answers = all<eng::MenuItem>(confirm->getMenu());
    ASSERT_EQ(answers.size(), 2u);
    tapCentre(answers[1]);
    harness().step();
    EXPECT_EQ(lobby->getChildByTag(Lobby::TAG_DIALOG), nullptr);
    ASSERT_TRUE(waitForReplies());
    harness().step();
    EXPECT_TRUE(server.game().player(me).friends.empty());
    ASSERT_EQ(receivedOf(REQ_DELETE_FRIEND).size(), 1u);
    EXPECT_EQ(receivedOf(REQ_DELETE_FRIEND)[0].targetId, bob);
    ASSERT_NE(panel->friendList(), nullptr);
    EXPECT_TRUE(panel->shownFriends().empty());
    EXPECT_FALSE(panel->isRowOpen());
    EXPECT_EQ(panel->friendList()->getContentOffset(), eng::Vec2(0, 370));
}

TEST_F(FriendPanelJourney, CancellingTheConfirmationKeepsTheFriend) {
    const int32_t bob = server.game().addPlayer("Bob");
    sendAs(me, net::makeRequest(REQ_ADD_FRIEND, me, bob));
    Lobby* lobby = showLobby();
    // The friend list comes with a reply; a fresh program has it from the login.
    OnlineRequest login = net::makeRequest(REQ_LOGIN, me);
    profile().userData.send(login);
    ASSERT_TRUE(waitForReplies());
    FriendPanel* panel = openPanel(lobby);
    ASSERT_EQ(panel->shownFriends().size(), 1u);
    expandRow(panel, 0);
    tapCentre(item(panel->friendList(), 700));
    harness().step();
    auto* confirm = dynamic_cast<DialogLayer*>(lobby->getChildByTag(Lobby::TAG_DIALOG));
    ASSERT_NE(confirm, nullptr);
    tapCentre(all<eng::MenuItem>(confirm->getMenu())[0]);
    harness().step(3);
    EXPECT_EQ(lobby->getChildByTag(Lobby::TAG_DIALOG), nullptr);
    EXPECT_TRUE(receivedOf(REQ_DELETE_FRIEND).empty());
    EXPECT_EQ(server.game().player(me).friends, std::vector<int32_t>{bob});
}

TEST_F(FriendPanelJourney, TheNameGoesToTheServerWhenEditingEndsWithoutAWait) {
    Lobby* lobby = showLobby();
    eng::EditBox* name = lobby->getNameBox();
    ASSERT_NE(name, nullptr);
    tapCentre(name);
    harness().step();
    ASSERT_TRUE(name->isEditing());
    while (!name->getText().empty()) name->deleteBackward();
    harness().type("Z\xC3\xB6\xC3\xAB!");
    harness().tap(eng::Vec2(200, 395));  // off the box, between two cards: editing ends
    harness().step();
    EXPECT_FALSE(name->isEditing());
    EXPECT_FALSE(CCLayer_Wait::IsShow());
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(server.game().player(me).name, "Z\xC3\xB6\xC3\xAB!");
    EXPECT_EQ(net::fieldText(profile().userData.myName), "Z\xC3\xB6\xC3\xAB!");
    // Ending the edit again sends the name again, changed or not.
    tapCentre(name);
    harness().step();
    name->endEditing();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(receivedOf(REQ_SET_NAME).size(), 2u);
    EXPECT_EQ(screen<Lobby>(), lobby);
}

}  // namespace
