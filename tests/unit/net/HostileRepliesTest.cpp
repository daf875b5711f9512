// Every hostile mode of the game server against the real client: broken replies count as failed
// responses (message 0, no flag); damaged counts and names are bounded and still raise the flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "LoopbackPlayer.h"
#include "net/logic/OnlineReply.h"
#include "tests/fixtures/LoopbackGameServer.h"
#include "tests/fixtures/ScratchDir.h"
#include "tools/kwed-server/HostileMode.h"

namespace {

using Flag = uint8_t CUserData::*;

struct Ask {
    int32_t type;
    Flag flag;
};

// What B asks, in this order, once the server has turned hostile.
const Ask kAsks[] = {
    {REQ_LOGIN, &CUserData::loginDone},
    {REQ_MATCH_LIST, &CUserData::matchListDone},
    {REQ_MAIL_BOX, &CUserData::mailBoxDone},
    {REQ_RANK_LISTS, &CUserData::rankListsDone},
    {REQ_MATCH_PLAYER, &CUserData::matchPlayerDone},
    {REQ_ADD_FRIEND, &CUserData::addFriendDone},
    {REQ_DOWNLOAD_RUN, &CUserData::downloadRunDone},
    {REQ_SEARCH_NAME, &CUserData::searchNameDone},
};

template <size_t N>
bool filledToWidth(const char (&field)[N]) {
    return std::none_of(field, field + N, [](char c) { return c == '\0'; });
}

class HostileReplies : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HttpClient::shared().setTimeoutForConnect(2);
        eng::HttpClient::shared().setTimeoutForRead(1);
        ASSERT_TRUE(server.start());
        a = std::make_unique<LoopbackPlayer>(server.port());
        b = std::make_unique<LoopbackPlayer>(server.port());
        b->client.setKeyFile(scratch.file("b-key.dat"));
        // An honest start: two players, a mail for B, and A's recorded half for B to download.
        ASSERT_TRUE(a->send(REQ_LOGIN));
        ASSERT_TRUE(b->send(REQ_LOGIN));
        OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, 0, b->profile.id);
        mail.text = "hello";
        ASSERT_TRUE(a->send(mail));
        ASSERT_TRUE(a->send(REQ_MATCH_PLAYER, b->profile.id));
        ASSERT_TRUE(a->send(REQ_START_MATCH, b->profile.id));
        OnlineRequest run = net::makeRequest(REQ_UPLOAD_RUN, 0);
        run.runHead.playerId = b->profile.id;
        run.mapInfos.resize(2);
        run.stateNodes.resize(3);
        ASSERT_TRUE(a->send(run));
        ASSERT_EQ(a->client.curMatch.state, MS_SIDE1_REPLAY);
    }
    void TearDown() override {
        server.stop();
        eng::HttpClient::shared().setTimeoutForConnect(10);
        eng::HttpClient::shared().setTimeoutForRead(10);
    }

    // B again, with a fresh client that has only B's id and key.
    void freshB() {
        const int32_t id = b->profile.id;
        b = std::make_unique<LoopbackPlayer>(server.port());
        b->profile.id = id;
        b->client.setKeyFile(scratch.file("b-key.dat"));
    }

    // B asks each request of asks in turn; the flag each one left, in order.
    std::vector<int> askAll(const Ask* begin, const Ask* end) {
        std::vector<int> flags;
        for (const Ask* ask = begin; ask != end; ++ask) {
            OnlineRequest r = net::makeRequest(ask->type, 0, a->profile.id);
            if (ask->type == REQ_SEARCH_NAME) r.text = server.game().player(a->profile.id).name;
            EXPECT_TRUE(b->send(r)) << "request " << ask->type << " never completed";
            flags.push_back(b->client.*(ask->flag));
            b->ui.touchAway(b->client);
        }
        return flags;
    }

    fixtures::ScratchDir scratch{"kwed-hostile"};
    fixtures::LoopbackGameServer server;
    std::unique_ptr<LoopbackPlayer> a, b;
};

TEST_F(HostileReplies, BrokenRepliesAreFailedResponses) {
    struct Case {
        HostileMode mode;
        size_t asks;  // silence costs a time-out each: one request is enough
    };
    const Case cases[] = {
        {HostileMode::Short, std::size(kAsks)},       {HostileMode::Truncated, std::size(kAsks)},
        {HostileMode::UnknownType, std::size(kAsks)}, {HostileMode::HttpError, std::size(kAsks)},
        {HostileMode::Cut, std::size(kAsks)},         {HostileMode::Silence, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hostile::name(c.mode));
        freshB();
        server.game().setHostile(c.mode);
        std::vector<int> flags = askAll(kAsks, kAsks + c.asks);
        EXPECT_EQ(flags, std::vector<int>(c.asks, 0));
        EXPECT_EQ(b->ui.shown, std::vector<int>(c.asks, 0));
        // Nothing of the broken replies was stored.
        EXPECT_EQ(b->client.matchCount, 0);
        EXPECT_EQ(b->client.mailCount, 0);
        EXPECT_EQ(b->client.friendCount, 0);
        EXPECT_EQ(b->client.topRankCount, 0);
        EXPECT_EQ(b->client.curMatch.oppId, 0);
        EXPECT_EQ(b->client.foundPerson.playerId, 0);
        EXPECT_TRUE(b->client.oppMapInfos.empty());
        EXPECT_EQ(b->client.myName[0], '\0');
    }
}

TEST_F(HostileReplies, DamagedCountsAreBoundedByTheBody) {
    struct Case {
        HostileMode mode;
        int32_t lists;  // matches, mails and friends kept
        size_t segments;
    };
    // A negative count keeps nothing; a huge one keeps what the body holds. Neither is a whole run,
    // so the download raises no flag; every other request does.
    const Case cases[] = {{HostileMode::NegativeCount, 0, 0}, {HostileMode::HugeCount, 1, 2}};
    const std::vector<int> raised = {1, 1, 1, 1, 1, 1, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(hostile::name(c.mode));
        freshB();
        server.game().setHostile(c.mode);
        EXPECT_EQ(askAll(std::begin(kAsks), std::end(kAsks)), raised);
        EXPECT_TRUE(b->ui.shown.empty());
        EXPECT_EQ(b->client.matchCount, c.lists);
        EXPECT_EQ(b->client.mailCount, c.lists);
        EXPECT_EQ(b->client.friendCount, c.lists);
        EXPECT_EQ(b->client.matches.size(), static_cast<size_t>(c.lists));
        // Three lists in a row: a huge first count takes as many whole records as follow it (the
        // other lists' bytes), and once it has run past the body the other two are absent.
        const size_t rankBody =
            server.game().handle(net::encodeRequest(net::makeRequest(REQ_RANK_LISTS, b->profile.id))).size();
        EXPECT_EQ(b->client.topRankCount, c.mode == HostileMode::HugeCount ? int32_t((rankBody - 8) / 44) : 0);
        EXPECT_EQ(b->client.totalRankCount, 0);
        EXPECT_EQ(b->client.friendRankCount, 0);
        EXPECT_EQ(b->client.oppMapInfos.size(), c.segments);
        EXPECT_TRUE(b->client.oppStateNodes.empty());
    }
}

TEST_F(HostileReplies, UnterminatedNamesAreReadToTheirWidth) {
    server.game().setHostile(HostileMode::Unterminated);
    EXPECT_EQ(askAll(std::begin(kAsks), std::end(kAsks)), std::vector<int>(std::size(kAsks), 1));
    EXPECT_TRUE(b->ui.shown.empty());
    const CUserData& c = b->client;
    EXPECT_TRUE(filledToWidth(c.myName));
    EXPECT_EQ(net::fieldText(c.myName).size(), ONLINE_NAME_SIZE);
    ASSERT_EQ(c.matchCount, 1);
    EXPECT_TRUE(filledToWidth(c.matches[0].oppName));
    ASSERT_EQ(c.mailCount, 1);
    EXPECT_TRUE(filledToWidth(c.mails[0].fromName));
    EXPECT_TRUE(filledToWidth(c.mails[0].text));
    EXPECT_EQ(net::fieldText(c.mails[0].text).size(), ONLINE_TEXT_SIZE);
    ASSERT_GT(c.topRankCount, 0);
    EXPECT_TRUE(filledToWidth(c.topRanks[0].name));
    ASSERT_EQ(c.friendCount, 1);
    EXPECT_TRUE(filledToWidth(c.friends[0].name));
    EXPECT_TRUE(filledToWidth(c.curMatch.oppName));
    EXPECT_TRUE(filledToWidth(c.foundPerson.name));
    EXPECT_EQ(c.oppMapInfos.size(), 2u);
    EXPECT_EQ(c.oppStateNodes.size(), 3u);
}

// The modes by name, as the tool's --hostile option takes them.
TEST(HostileModeNames, EveryModeParsesBackFromItsName) {
    const HostileMode all[] = {HostileMode::None,          HostileMode::Short,     HostileMode::Truncated,
                               HostileMode::NegativeCount, HostileMode::HugeCount, HostileMode::Unterminated,
                               HostileMode::UnknownType,   HostileMode::HttpError, HostileMode::Cut,
                               HostileMode::Silence};
    for (HostileMode m : all) {
        SCOPED_TRACE(hostile::name(m));
        ASSERT_TRUE(hostile::parse(hostile::name(m)).has_value());
        EXPECT_EQ(*hostile::parse(hostile::name(m)), m);
        EXPECT_NE(hostile::describeAll().find(hostile::name(m)), std::string::npos);
    }
    EXPECT_FALSE(hostile::parse("").has_value());
    EXPECT_FALSE(hostile::parse("SHORT").has_value());
}

}  // namespace
