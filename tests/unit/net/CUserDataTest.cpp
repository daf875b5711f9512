/*
 * Runs the online client against fakes: a send leaves a post in the transport, and answering or
 * failing that post runs the completion that decodes the body, updates the client's public fields
 * and raises its flag. The tests then read those fields, the message codes the UI fake recorded
 * and the writes the profile fake kept. A post stays open until a test completes it, so replies
 * can arrive late, in either order or after the client is gone. Time comes from the fixture's own
 * counter, which makes the countdown results exact.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "FakeOnline.h"
#include "WireBytes.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"

namespace {

using Flag = uint8_t CUserData::*;

// The order must follow DoneFlag, because one test casts an index of this array straight to that
// enum. A new flag has to be added here too, or flagsRaised() would not count it.
const Flag kAllFlags[] = {
    &CUserData::loginDone,         &CUserData::mailBoxDone,      &CUserData::matchListDone,
    &CUserData::rankListsDone,     &CUserData::quickMatchDone,   &CUserData::matchPlayerDone,
    &CUserData::scoreDialogClosed, &CUserData::runDialogClosed,  &CUserData::downloadRunDone,
    &CUserData::openBoxDone,       &CUserData::addFriendDone,    &CUserData::sendMailDone,
    &CUserData::searchNameDone,    &CUserData::deleteFriendDone, &CUserData::loginRewardDone,
    &CUserData::startMatchDone,
};

// Counts a nonzero flag once, whatever its value. A count of 1 together with a check of the
// expected flag proves that no other flag went up.
int flagsRaised(const CUserData& c) {
    int n = 0;
    for (Flag f : kAllFlags) n += c.*f ? 1 : 0;
    return n;
}

std::vector<uint8_t> bare(int32_t type) { return WireBytes().i32(type); }
// The 500 after the type is the server time, which the countdown tests calculate with.
std::vector<uint8_t> matchReply(int32_t type) { return WireBytes().i32(type).i32(500).bytes(sampleMatchBytes()); }
// n is the number of segments announced and mapsPresent the number really written, 44 bytes each,
// so a larger n makes a run cut short: runReply(3, 1, 0) announces three and carries one. m is
// both announced and written in full.
std::vector<uint8_t> runReply(int32_t n, size_t mapsPresent, int32_t m) {
    WireBytes b;
    // The 2 just before n is what the client later shows as oppRunHead.stage.
    b.i32(RPL_RUN).i32(0).i32(0).i32(1).i32(0).i32(0).i32(0).i32(2).i32(n);
    for (size_t i = 0; i < mapsPresent; ++i) b.i32(120).zeros(40);
    b.i32(m);
    for (int32_t i = 0; i < m; ++i) b.i32(1).i32(2).i32(3);
    return b;
}

class CUserDataTest : public ::testing::Test {
protected:
    // Also called inside loops to give each case a new client and to make post index 0 the first
    // post again. It does not reset the UI, the profile or the time, so a looping test replaces
    // the UI fake itself.
    void SetUp() override {
        transport.posts.clear();
        client = std::make_unique<CUserData>();
        client->setTransport(&transport);
        client->setUi(&ui);
        client->setProfile(&profile);
        // The clock reads the member at each call, so a test moves time on by changing now.
        client->setClock([this] { return now; });
        client->setServerAddress("127.0.0.1", 8080);
    }
    // Sends a request of this type and answers it; returns the post's index.
    size_t exchange(int32_t requestType, std::vector<uint8_t> reply) {
        client->send(net::makeRequest(requestType, 42, 77));
        // Relies on send() having posted something: with no posts at all the index wraps around
        // and at() throws in the transport.
        size_t i = transport.posts.size() - 1;
        transport.answer(i, std::move(reply));
        return i;
    }

    FakeTransport transport;
    FakeUi ui;
    FakeProfile profile;
    int64_t now = 1000000;
    // Declared last so that it is destroyed first, while the transport, UI and profile it was
    // given pointers to still exist.
    std::unique_ptr<CUserData> client;
};

// The flag a completion raises is the one of the request it answers, with the exceptions the
// protocol has: quick match only on reply 8, download only on a complete run, uploads through their
// message, the rename nothing, and a failed or unusable body nothing at all.
TEST_F(CUserDataTest, FlagOfEachRequestAndReply) {
    struct Case {
        const char* name;
        int32_t request;
        std::vector<uint8_t> reply;
        Flag flag;  // null: none
        std::vector<int> messages;
    };
    // A notice does not settle every request alike: match player, start match and login reward
    // still raise their flag, while download and quick match do not. A body that can't be decoded
    // shows message 0 and raises nothing, as with 91 bytes after the type, too few for the fixed
    // part of a match reply. The cut run differs again: no flag, but no message either.
    const Case cases[] = {
        {"login", REQ_LOGIN, WireBytes().i32(RPL_LOGIN).i32(9).text("P9", 32).i32(0), &CUserData::loginDone, {}},
        {"rename raises nothing", REQ_SET_NAME, WireBytes().i32(RPL_NAME).i32(0).text("B", 32), nullptr, {}},
        {"upload run shows message 4", REQ_UPLOAD_RUN, matchReply(RPL_RUN_SAVED), nullptr, {4}},
        {"upload score shows message 5", REQ_UPLOAD_SCORE, matchReply(RPL_SCORE_SAVED), nullptr, {5}},
        {"download complete run", REQ_DOWNLOAD_RUN, runReply(1, 1, 1), &CUserData::downloadRunDone, {}},
        {"download answered by a notice", REQ_DOWNLOAD_RUN, bare(RPL_NOTICE), nullptr, {1}},
        {"download of a cut run", REQ_DOWNLOAD_RUN, runReply(3, 1, 0), nullptr, {}},
        {"download answered by another reply", REQ_DOWNLOAD_RUN, matchReply(RPL_MATCH_PLAYER), nullptr, {}},
        {"add friend", REQ_ADD_FRIEND, WireBytes().i32(RPL_FRIEND_ADDED).i32(0), &CUserData::addFriendDone, {}},
        {"delete friend",
         REQ_DELETE_FRIEND,
         WireBytes().i32(RPL_FRIEND_DELETED).i32(0),
         &CUserData::deleteFriendDone,
         {}},
        {"quick match", REQ_QUICK_MATCH, matchReply(RPL_QUICK_MATCH), &CUserData::quickMatchDone, {}},
        {"quick match refused", REQ_QUICK_MATCH, bare(RPL_NOTICE), nullptr, {1}},
        {"send mail", REQ_SEND_MAIL, bare(RPL_MAIL_SENT), &CUserData::sendMailDone, {}},
        {"login reward, whatever the reply", REQ_LOGIN_REWARD, bare(RPL_NOTICE), &CUserData::loginRewardDone, {1}},
        {"match list", REQ_MATCH_LIST, WireBytes().i32(RPL_MATCH_LIST).i32(1).i32(0), &CUserData::matchListDone, {}},
        {"mail box", REQ_MAIL_BOX, WireBytes().i32(RPL_MAIL_BOX).i32(0), &CUserData::mailBoxDone, {}},
        {"open box",
         REQ_OPEN_BOX,
         WireBytes().i32(RPL_BOX_OPENED).bytes(sampleMatchBytes()).i32(1).i32(2).i32(0),
         &CUserData::openBoxDone,
         {}},
        {"rank lists",
         REQ_RANK_LISTS,
         WireBytes().i32(RPL_RANK_LISTS).i32(0).i32(0).i32(0),
         &CUserData::rankListsDone,
         {}},
        {"match player", REQ_MATCH_PLAYER, matchReply(RPL_MATCH_PLAYER), &CUserData::matchPlayerDone, {}},
        {"match player with a notice", REQ_MATCH_PLAYER, bare(RPL_NOTICE), &CUserData::matchPlayerDone, {1}},
        {"search", REQ_SEARCH_NAME, WireBytes().i32(RPL_PERSON).zeros(40), &CUserData::searchNameDone, {}},
        {"start match",
         REQ_START_MATCH,
         WireBytes().i32(RPL_MATCH_STARTED).bytes(sampleMatchBytes()),
         &CUserData::startMatchDone,
         {}},
        {"start match with notice 2", REQ_START_MATCH, bare(RPL_NOTICE2), &CUserData::startMatchDone, {3}},
        {"empty body", REQ_MATCH_PLAYER, {}, nullptr, {0}},
        {"three bytes", REQ_MATCH_PLAYER, {17, 0, 0}, nullptr, {0}},
        {"short fixed part", REQ_MATCH_PLAYER, WireBytes().i32(RPL_MATCH_PLAYER).zeros(91), nullptr, {0}},
        {"unknown type", REQ_MATCH_PLAYER, WireBytes().i32(11).zeros(92), nullptr, {0}},
        {"short notice-free reply to the upload", REQ_UPLOAD_RUN, WireBytes().i32(RPL_RUN_SAVED).i32(0), nullptr, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A box left open by the case before would make the fake refuse the next message, and
        // shown would stay empty.
        ui = FakeUi();
        exchange(c.request, c.reply);
        EXPECT_EQ(flagsRaised(*client), c.flag ? 1 : 0);
        if (c.flag) {
            EXPECT_EQ((*client).*(c.flag), 1);
        }
        EXPECT_EQ(ui.shown, c.messages);
        // Every completion takes the waiting layer down exactly once, including those with an
        // unusable body; otherwise the player would be left behind it.
        EXPECT_EQ(ui.hides, 1);
    }
}

// Each flag, by its name in the flags' order, is raised and taken down in one step, and no other.
TEST_F(CUserDataTest, EachFlagIsTakenOnceByItsName) {
    // This compares only the number of flags. A swapped pair would pass here and fail in the loop,
    // where raising a flag by its enum value must set the field at the same index.
    static_assert(std::size(kAllFlags) == static_cast<size_t>(DoneFlag::Count_));
    for (size_t i = 0; i < std::size(kAllFlags); ++i) {
        SCOPED_TRACE(i);
        const DoneFlag flag = static_cast<DoneFlag>(i);
        EXPECT_FALSE(client->take(flag));
        client->raise(flag);
        EXPECT_EQ((*client).*kAllFlags[i], 1);
        EXPECT_EQ(flagsRaised(*client), 1);
        // raise() was called directly, with no reply behind it, so the recorded type is still 0.
        EXPECT_EQ(client->replyTo(flag), 0);
        EXPECT_TRUE(client->take(flag));
        EXPECT_FALSE(client->take(flag));
        EXPECT_EQ(flagsRaised(*client), 0);
    }
}

// A flag keeps the type of the reply that raised it, and a match request whom it challenged.
TEST_F(CUserDataTest, TheReplyBehindAFlagAndWhomAChallengeNamed) {
    EXPECT_EQ(client->challengedId(), 0);
    exchange(REQ_MATCH_PLAYER, bare(RPL_NOTICE));
    EXPECT_EQ(client->challengedId(), 77);
    EXPECT_EQ(client->replyTo(DoneFlag::MatchPlayer), RPL_NOTICE);
    EXPECT_TRUE(client->take(DoneFlag::MatchPlayer));  // a notice still raises the flag
    exchange(REQ_MATCH_PLAYER, matchReply(RPL_MATCH_PLAYER));
    EXPECT_EQ(client->replyTo(DoneFlag::MatchPlayer), RPL_MATCH_PLAYER);
    exchange(REQ_START_MATCH, bare(RPL_NOTICE));
    EXPECT_EQ(client->replyTo(DoneFlag::StartMatch), RPL_NOTICE);
    // The reply type is kept per flag, so the notice that answered the start match does not
    // overwrite what match player got.
    EXPECT_EQ(client->replyTo(DoneFlag::MatchPlayer), RPL_MATCH_PLAYER);
    client->send(net::makeRequest(REQ_MATCH_PLAYER, 42, 1234));
    EXPECT_EQ(client->challengedId(), 1234);
    client->send(net::makeRequest(REQ_MAIL_BOX, 42));
    EXPECT_EQ(client->challengedId(), 1234);  // the last challenge, whatever went out since
}

// Three failures in a row: an HTTP error, a connection that gave no status, and a null response.
// Each asks for message 0, but the first box is still open, so one is shown and two are refused.
TEST_F(CUserDataTest, FailedResponsesShowMessageZeroAndRaiseNothing) {
    client->send(net::makeRequest(REQ_MATCH_PLAYER, 42, 77));
    client->send(net::makeRequest(REQ_MAIL_BOX, 42));
    transport.fail(0, 500, "");
    transport.fail(1, 0, "Connection refused");
    client->testHttp(REQ_MATCH_LIST, nullptr);
    EXPECT_EQ(flagsRaised(*client), 0);
    EXPECT_EQ(ui.shown, (std::vector<int>{0}));
    EXPECT_EQ(ui.refused, (std::vector<int>{0, 0}));
    EXPECT_EQ(ui.waits, 0);
}

TEST_F(CUserDataTest, PostSendsTheRecordToTheScript) {
    client->send(net::makeRequest(REQ_OPEN_BOX, 42, 77));
    ASSERT_EQ(transport.posts.size(), 1u);
    EXPECT_EQ(transport.posts[0].url, "http://127.0.0.1:8080/kwed_1213/kwed_1213.asp");
    // The ids handed to makeRequest, 42 and 77, go out as the second and fourth of four 32-bit
    // integers.
    EXPECT_EQ(transport.posts[0].body, (std::vector<uint8_t>(WireBytes().i32(16).i32(42).i32(15).i32(77))));
    EXPECT_EQ(client->lastRequestType, REQ_OPEN_BOX);

    // A null pointer is dropped even with a plausible length, and so is a record of only four
    // bytes. Neither adds a post, so the count stays at 1.
    client->Post2Server(nullptr, 12);
    uint8_t tiny[4] = {7, 0, 0, 0};
    client->Post2Server(tiny, 4);
    EXPECT_EQ(transport.posts.size(), 1u);
}

// Posting a request takes down flags left from earlier ones, so an old completion can't pass for
// the new one. A rename is the exception: it may go out beside another request, and clearing there
// would lose a result that nobody has taken yet.
TEST_F(CUserDataTest, PostClearsFlagsButTheRenameDoesNot) {
    exchange(REQ_MAIL_BOX, WireBytes().i32(RPL_MAIL_BOX).i32(0));
    ASSERT_EQ(client->mailBoxDone, 1);
    client->send(net::makeRequest(REQ_SET_NAME, 42));
    EXPECT_EQ(client->mailBoxDone, 1);
    client->send(net::makeRequest(REQ_MATCH_LIST, 42));
    EXPECT_EQ(client->mailBoxDone, 0);
}

// A rename and a real request in flight together: each reply is taken for its own request, and the
// waiting layer stays until the real one is answered, in either order.
TEST_F(CUserDataTest, RepliesAreTakenForTheirOwnRequest) {
    // In both orders the last request type is already the mail box when the replies come. A
    // completion that went by that field would take the name reply for the mail box's, so the type
    // must travel with each post.
    for (bool renameFirst : {true, false}) {
        SCOPED_TRACE(renameFirst);
        SetUp();
        ui = FakeUi();
        client->send(net::makeRequest(REQ_SET_NAME, 42));
        client->send(net::makeRequest(REQ_MAIL_BOX, 42));
        ui.showWait();
        EXPECT_EQ(client->lastRequestType, REQ_MAIL_BOX);
        const std::vector<uint8_t> nameReply = WireBytes().i32(RPL_NAME).i32(0).text("Bob", 32);
        const std::vector<uint8_t> mailReply =
            WireBytes().i32(RPL_MAIL_BOX).i32(1).i32(5).text("Al", 32).text("yo", 256);
        if (renameFirst) {
            transport.answer(0, nameReply);
            EXPECT_EQ(client->mailBoxDone, 0);
            // A rename answered on its own hides the waiting layer, but here the mail box request
            // is still open and the layer must stay.
            EXPECT_EQ(ui.waits, 1);
            transport.answer(1, mailReply);
        } else {
            transport.answer(1, mailReply);
            EXPECT_EQ(ui.waits, 0);
            // The late name reply may only change the name: the mail flag and the mail count
            // checked below must survive it.
            transport.answer(0, nameReply);
        }
        EXPECT_EQ(client->mailBoxDone, 1);
        EXPECT_EQ(client->mailCount, 1);
        EXPECT_EQ(net::fieldText(client->myName), "Bob");
        EXPECT_EQ(ui.waits, 0);
        EXPECT_EQ(client->requestsInFlight(), 0);
    }
}

// The reply only opens the message; the flag goes up when the player closes it and the UI reports
// the code back, 4 for a run and 5 for a score. Whoever waits for the flag therefore waits for the
// player.
TEST_F(CUserDataTest, UploadMessageClosingRaisesItsFlag) {
    exchange(REQ_UPLOAD_RUN, matchReply(RPL_RUN_SAVED));
    EXPECT_EQ(client->runDialogClosed, 0);
    ui.touchAway(*client);
    EXPECT_EQ(client->runDialogClosed, 1);
    EXPECT_EQ(client->scoreDialogClosed, 0);

    exchange(REQ_UPLOAD_SCORE, matchReply(RPL_SCORE_SAVED));
    ui.touchAway(*client);
    EXPECT_EQ(client->scoreDialogClosed, 1);
    // Posting the score upload cleared the run's flag, so only the score's is up now.
    EXPECT_EQ(client->runDialogClosed, 0);
}

// A notice in reply to an upload takes the one message box; its closing still moves the run on.
TEST_F(CUserDataTest, UploadAnsweredByANoticeStillMovesOn) {
    struct Case {
        int32_t request;
        int32_t notice;
        Flag flag;
    };
    const Case cases[] = {
        {REQ_UPLOAD_RUN, RPL_NOTICE, &CUserData::runDialogClosed},
        {REQ_UPLOAD_RUN, RPL_NOTICE2, &CUserData::runDialogClosed},
        {REQ_UPLOAD_SCORE, RPL_NOTICE, &CUserData::scoreDialogClosed},
    };
    // The notice opens first, so the upload's own message is refused: one shown, one refused.
    // Closing then reports the notice's code instead of 4 or 5, which means the client has to
    // remember that an upload is waiting, and which one.
    for (const Case& c : cases) {
        SetUp();
        ui = FakeUi();
        exchange(c.request, bare(c.notice));
        EXPECT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.refused.size(), 1u);
        EXPECT_EQ(flagsRaised(*client), 0);
        ui.touchAway(*client);
        EXPECT_EQ((*client).*(c.flag), 1);
        EXPECT_EQ(flagsRaised(*client), 1);
    }
}

// With no UI there is no box to close, so the completion itself must raise the flag or the run
// would wait forever.
TEST_F(CUserDataTest, WithoutUiTheUploadMovesOnAtOnce) {
    client->setUi(nullptr);
    exchange(REQ_UPLOAD_RUN, matchReply(RPL_RUN_SAVED));
    EXPECT_EQ(client->runDialogClosed, 1);
}

TEST_F(CUserDataTest, RunReplyIsReadyUntilTheNextReply) {
    exchange(REQ_DOWNLOAD_RUN, runReply(2, 2, 0));
    EXPECT_EQ(client->oppRunReady, 1);
    EXPECT_EQ(client->oppMapInfos.size(), 2u);
    // A run with segments but no state nodes still counts as complete.
    EXPECT_TRUE(client->oppStateNodes.empty());
    EXPECT_EQ(client->oppRunHead.stage, 2);
    exchange(REQ_MATCH_LIST, WireBytes().i32(RPL_MATCH_LIST).i32(1).i32(0));
    EXPECT_EQ(client->oppRunReady, 0);
    // The old segments stay in memory after the next reply, so oppRunReady, not the size of the
    // list, tells whether there is a run to replay.
    EXPECT_EQ(client->oppMapInfos.size(), 2u);
    // A run cut short (three segments announced, one there) is never ready to replay.
    exchange(REQ_DOWNLOAD_RUN, runReply(3, 1, 0));
    EXPECT_EQ(client->oppRunReady, 0);
    EXPECT_EQ(client->downloadRunDone, 0);
}

TEST_F(CUserDataTest, ListsAreReplacedWholeAndCountsAreWhatWasKept) {
    exchange(
        REQ_MAIL_BOX,
        WireBytes().i32(RPL_MAIL_BOX).i32(2).i32(5).text("A", 32).text("a", 256).i32(6).text("B", 32).text("b", 256));
    EXPECT_EQ(client->mailCount, 2);
    // An empty list replaces the old one instead of being ignored, so both mails are gone.
    exchange(REQ_MAIL_BOX, WireBytes().i32(RPL_MAIL_BOX).i32(0));
    EXPECT_EQ(client->mailCount, 0);
    EXPECT_TRUE(client->mails.empty());

    // Announces 1000 matches and carries one. The count follows the one that was read, so it can
    // be used as a bound for the list.
    exchange(REQ_MATCH_LIST, WireBytes().i32(RPL_MATCH_LIST).i32(1).i32(1000).bytes(sampleMatchBytes()));
    EXPECT_EQ(client->matchCount, 1);
    ASSERT_EQ(client->matches.size(), 1u);
    EXPECT_EQ(client->matches[0].oppId, 77);

    // Announces 3, 1 and 1 rows but holds a single row. The top list is read first and takes it,
    // leaving the other two at 0.
    exchange(REQ_RANK_LISTS, WireBytes().i32(RPL_RANK_LISTS).i32(3).i32(1).i32(1).i32(1).text("r", 32));
    EXPECT_EQ(client->topRankCount, 1);
    EXPECT_EQ(client->totalRankCount, 0);
    EXPECT_EQ(client->friendRankCount, 0);

    // A negative count is stored as 0.
    exchange(REQ_DELETE_FRIEND, WireBytes().i32(RPL_FRIEND_DELETED).i32(-5));
    EXPECT_EQ(client->friendCount, 0);
}

TEST_F(CUserDataTest, LoginStoresTheIdNameAndFriends) {
    // The name fills all 32 bytes with no terminator, so reading it back has to stop at the end of
    // the field.
    exchange(REQ_LOGIN, WireBytes().i32(RPL_LOGIN).i32(1001).fill(32, 'n').i32(1).i32(5).i32(3).text("F", 32));
    EXPECT_EQ(profile.id, 1001);
    EXPECT_EQ(profile.writes, (std::vector<std::string>{"save"}));
    EXPECT_EQ(net::fieldText(client->myName), std::string(32, 'n'));
    EXPECT_EQ(client->friendCount, 1);
}

// Server time 86400 * 100 is day 100, one after the last login day 99. The streak moves on from 6,
// wraps to 0 and pays 88 gold.
TEST_F(CUserDataTest, ServerTimeReplyPaysTheDailyReward) {
    profile.state.lastLoginDay = 99;
    profile.state.loginStreak = 6;
    exchange(REQ_LOGIN_REWARD, WireBytes().i32(RPL_SERVER_TIME).i32(86400 * 100));
    EXPECT_EQ(profile.state.gold, 88);
    EXPECT_EQ(profile.state.totalGold, 88);
    EXPECT_EQ(profile.state.loginStreak, 0);
    // The fake writes both entries for one stored login state, so this also shows that the state
    // was stored once and no player id with it.
    EXPECT_EQ(profile.writes, (std::vector<std::string>{"save", "settings"}));
    EXPECT_EQ(client->loginRewardDone, 1);
    EXPECT_EQ(transport.posts[0].body, (std::vector<uint8_t>(WireBytes().i32(11).i32(0).i32(6))));
}

TEST_F(CUserDataTest, CountdownKeepsItsReferenceAcrossRepliesWithoutTime) {
    exchange(REQ_MATCH_PLAYER, matchReply(RPL_MATCH_PLAYER));  // server time 500
    EXPECT_EQ(client->serverTime, 500);
    EXPECT_EQ(client->localTimeAtReply, now);
    // 600 - 500 leaves 100 seconds at the moment of the reply, and 30 have passed since: 70.
    EXPECT_EQ(client->secondsLeft(600, now + 30), 70);
    now += 40;
    exchange(REQ_ADD_FRIEND, WireBytes().i32(RPL_FRIEND_ADDED).i32(0));
    // The friend reply carries no time, so the reference pair must stay as it was: 100 - 40 = 60.
    // Moving only the local half to now would give 100 again.
    EXPECT_EQ(client->secondsLeft(600, now), 60);
}

// The differences here go far beyond 32 bits, over 2^40 in both directions, so the sum has to be
// done in 64 bits and clamped before it is narrowed.
TEST_F(CUserDataTest, CountdownClampsExtremes) {
    client->serverTime = INT32_MIN;
    client->localTimeAtReply = INT64_C(1) << 40;
    EXPECT_EQ(client->secondsLeft(INT32_MAX, 0), INT32_MAX);
    client->serverTime = INT32_MAX;
    client->localTimeAtReply = 0;
    EXPECT_EQ(client->secondsLeft(INT32_MIN, INT64_C(1) << 40), INT32_MIN);
}

// The transport still holds the completion after the client is destroyed. It has to notice that
// and leave the UI alone as well, so hides stays 0.
TEST_F(CUserDataTest, CompletionAfterTheClientIsGoneDoesNothing) {
    client->send(net::makeRequest(REQ_MATCH_LIST, 42));
    client.reset();
    transport.answer(0, WireBytes().i32(RPL_MATCH_LIST).i32(1).i32(0));
    EXPECT_EQ(ui.hides, 0);
}

}  // namespace
