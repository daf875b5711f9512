// Two built kwed programs against one game server in process, as two players of it: B names
// itself in the lobby's name box; A finds B by that name with the player search, challenges B
// (the duel screen opens) and adds B as a friend there, then messages B from the friend panel;
// B opens the mail box from the friend panel, newest message first, and adds its sender as a
// friend. In the end each is on the other's friend list, in the server's model and on each
// program's friend panel.
//
// Each step is a run of its own (a separate process on the player's data directory), so no step
// waits on a reply within a few frames: every request has hundreds of frames to be answered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "net/logic/OnlineRecords.h"
#include "net/logic/OnlineRequest.h"
#include "tests/e2e/social/SocialTouchPoints.h"
#include "tests/fixtures/KwedPlayer.h"
#include "tests/fixtures/LoopbackGameServer.h"

namespace e2eplay {
namespace {

using namespace social;

// The name B types: the search box takes at most four characters.
const std::string kBName = "Bo";
const std::string kMessage = "Race you at noon?";
// The frame by which every run has reached the online lobby.
constexpr long kInLobby = kTitleFrame + 700;

// From the title to the online lobby. The day's first login opens the daily-reward panel, whose
// back button returns to the main menu; a later one goes on to the lobby, whose back button
// stands at the same point. Either way the second login ends in the lobby.
InputScript toLobby() {
    InputScript s;
    s.tap(kTitleFrame, at::kTitle)
        .tap(kTitleFrame + 100, at::kOnlineEntry)
        .tap(kTitleFrame + 400, kLobbyBack)
        .tap(kTitleFrame + 500, at::kOnlineEntry);
    return s;
}

// The lobby's friend panel opened, its first friend expanded.
InputScript firstFriendExpanded() {
    InputScript s = toLobby();
    s.tap(kInLobby, kLobbyFriends).tap(kInLobby + 100, kPanelRow0);
    return s;
}

// The names a player searched for, as the server received them.
std::vector<std::string> searchesOf(const GameServer& game, int32_t player) {
    std::vector<std::string> names;
    for (const std::vector<uint8_t>& body : game.received()) {
        OnlineRequest r;
        if (net::decodeRequest(body, r) == net::RequestStatus::Ok && r.type == REQ_SEARCH_NAME && r.playerId == player)
            names.push_back(r.text);
    }
    return names;
}

// How far the pixels of the rectangle (image rows, top down) lie apart in two frames: the mean
// of the channels' differences.
double meanDifference(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1) {
    if (a.width() < x1 || b.width() < x1 || a.height() < y1 || b.height() < y1) return -1;
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const eng::Color4B p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

// The first row of the open friend panel, in image rows (top down).
double firstRowDifference(const eng::Image& a, const eng::Image& b) { return meanDifference(a, b, 530, 95, 770, 145); }

TEST(SocialJourney, TwoPlayersFindChallengeMessageAndBefriendEachOther) {
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());
    GameServer& game = server.game();
    const std::string address = server.host() + ":" + std::to_string(server.port());
    // B is a player the server knows without a name yet, so the name box starts empty (the
    // script can type, not delete); C is another player who mails B first.
    const int32_t b = game.addPlayer("");
    const int32_t c = game.addPlayer("Cy");
    stuAppSave_tag bSave = KwedPlayer::seenTutorial();
    bSave.playerId = static_cast<uint32_t>(b);
    KwedPlayer playerA("social-a"), playerB("social-b", bSave);
    ASSERT_TRUE(playerA.ok());
    ASSERT_TRUE(playerB.ok());

    // B names itself: the name goes to the server when the editing ends. The run ends on the
    // open friend panel with nobody on it.
    InputScript rename = toLobby();
    rename.tap(kInLobby, kLobbyName)
        .type(kInLobby + 20, kBName)
        .tap(kInLobby + 60, kLobbyBlank)
        .tap(kInLobby + 160, kLobbyFriends);
    const KwedOutcome named = playerB.play(rename, kInLobby + 300, address);
    ASSERT_EQ(named.exitCode, 0) << named.log;
    ASSERT_EQ(game.player(b).name, kBName) << named.log;

    // A finds B by name, challenges B (the duel screen opens) and adds B as a friend there.
    InputScript challenge = toLobby();
    challenge.tap(kInLobby, kLobbyFriends)
        .tap(kInLobby + 100, kPanelSearch)
        .tap(kInLobby + 250, kSearchName)
        .type(kInLobby + 270, kBName)
        .tap(kInLobby + 300, kSearchGo)
        .tap(kInLobby + 450, kSearchChallenge)
        .tap(kInLobby + 700, kDuelAddFriend);
    const KwedOutcome challenged = playerA.play(challenge, kInLobby + 900, address);
    ASSERT_EQ(challenged.exitCode, 0) << challenged.log;
    ASSERT_TRUE(challenged.saveRead);
    const auto a = static_cast<int32_t>(challenged.save.playerId);
    ASSERT_TRUE(game.hasPlayer(a)) << challenged.log;
    const std::vector<GameServer::Match> matches = game.matches();
    ASSERT_EQ(matches.size(), 1u) << challenged.log;
    EXPECT_EQ(matches[0].side[0], a);
    EXPECT_EQ(matches[0].side[1], b);
    ASSERT_EQ(game.player(a).friends, std::vector<int32_t>{b}) << challenged.log;
    EXPECT_EQ(searchesOf(game, a), std::vector<std::string>{kBName});

    // C's message comes first; then A messages B from the friend panel, where B now is.
    OnlineRequest early = net::makeRequest(REQ_SEND_MAIL, c, b);
    early.text = "Hello from Cy";
    game.handle(net::encodeRequest(early));
    InputScript message = firstFriendExpanded();
    message.tap(kInLobby + 200, kPanelRow0Message)
        .tap(kInLobby + 300, kMessageField)
        .type(kInLobby + 320, kMessage)
        .tap(kInLobby + 350, kMessageSend);
    const KwedOutcome messaged = playerA.play(message, kInLobby + 460, address);
    ASSERT_EQ(messaged.exitCode, 0) << messaged.log;
    const std::vector<stuOnlineMail_tag> mails = game.player(b).mails;
    ASSERT_EQ(mails.size(), 2u) << messaged.log;
    EXPECT_EQ(mails[1].fromId, a);
    EXPECT_EQ(net::fieldText(mails[1].text), kMessage);

    // B opens the mail box: the newest message, A's, is on top; B adds its sender as a friend.
    InputScript mailBox = toLobby();
    mailBox.tap(kInLobby, kLobbyFriends)
        .tap(kInLobby + 100, kPanelMail)
        .tap(kInLobby + 300, kMailRow0)
        .tap(kInLobby + 400, kMailRow0AddFriend);
    const KwedOutcome befriended = playerB.play(mailBox, kInLobby + 600, address);
    ASSERT_EQ(befriended.exitCode, 0) << befriended.log;
    EXPECT_EQ(game.player(b).friends, std::vector<int32_t>{a}) << befriended.log;

    // Each on the other's list: in the server's model, and on each program's friend panel (its
    // first row is no longer the empty list B's panel showed before).
    EXPECT_EQ(game.player(a).friends, std::vector<int32_t>{b});
    std::vector<KwedOutcome> views =
        playTogether({&playerA, &playerB}, {firstFriendExpanded(), firstFriendExpanded()}, kInLobby + 250, address);
    ASSERT_EQ(views.size(), 2u);
    for (const KwedOutcome& view : views) {
        EXPECT_EQ(view.exitCode, 0) << view.log;
        EXPECT_GT(firstRowDifference(view.frame, named.frame), 10.0) << view.log;
    }
    EXPECT_EQ(game.player(a).friends, std::vector<int32_t>{b});
    EXPECT_EQ(game.player(b).friends, std::vector<int32_t>{a});
    server.stop();
}

}  // namespace
}  // namespace e2eplay
