#pragma once
// The headless game for the friend panel and the mail box: the menu screens' fixture with the game
// server of kwed-server in process, the player known to it, and the duel screen stood in for by a
// marked scene. Replies come back on the client's worker, so waiting steps frames in real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "net/logic/OnlineRequest.h"
#include "online/FriendPanel.h"
#include "online/OnlineMessageBox.h"
#include "online/logic/FriendPanelRules.h"
#include "tests/fixtures/OnlineSession.h"
#include "tests/screen/menus/MenusScreen.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyEditBox.h"

namespace friendstest {

using fixtures::all;
constexpr int kDuelStandIn = 4711;

// A name of 32 bytes and a text of 256, the longest the server keeps.
inline std::string longName() { return "Maximiliana-Wolkenstein-Ostrava!"; }
inline std::string longText() {
    std::string t;
    while (t.size() < 256) t += "A very long message that fills the whole text field of the mail record. ";
    return t.substr(0, 256);
}

class FriendsScreen : public menustest::MenusScreen {
protected:
    void SetUp() override {
        MenusScreen::SetUp();
        if (HasFatalFailure()) return;
        ScreenRegistry::registerScreen(LinkedScreen::Duel, &fixtures::markedScene<kDuelStandIn>);
        ASSERT_TRUE(online.start(profile().userData));
        me = server.game().addPlayer("Ann", 7);
        profile().appSave.playerId = static_cast<uint32_t>(me);
    }
    void TearDown() override {
        online.stop();
        MenusScreen::TearDown();
    }

    // Steps frames until holds() or ten seconds have gone; whether it held.
    template <class P>
    bool waitFor(P holds) {
        return fixtures::OnlineSession::waitFor(harness(), holds);
    }
    // Steps until every request sent has been answered.
    bool waitForReplies() {
        return waitFor([] { return profile().userData.requestsInFlight() == 0; });
    }

    // A request straight to the server from another player.
    void sendAs(int32_t from, OnlineRequest request) {
        request.playerId = from;
        server.game().handle(net::encodeRequest(request));
    }
    void mailAs(int32_t from, int32_t to, const std::string& text) {
        OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, from, to);
        mail.text = text;
        sendAs(from, mail);
    }
    // The request bodies the server received of a type.
    std::vector<OnlineRequest> receivedOf(int32_t type) {
        std::vector<OnlineRequest> out;
        for (const std::vector<uint8_t>& body : server.game().received()) {
            OnlineRequest r;
            if (net::decodeRequest(body, r) == net::RequestStatus::Ok && r.type == type) out.push_back(r);
        }
        return out;
    }

    // The menu item tagged tag under root, or null.
    static eng::MenuItem* item(eng::Node* root, int tag) {
        for (eng::MenuItem* i : all<eng::MenuItem>(root))
            if (i->getTag() == tag) return i;
        return nullptr;
    }
    static FriendPanel* panelOn(eng::Node* host) { return FriendPanel::of(host); }

    fixtures::OnlineSession online;
    fixtures::LoopbackGameServer& server = online.server();
    int32_t me = 0;
};

}  // namespace friendstest
