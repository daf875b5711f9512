// The game server's search by name and its answer to the login-reward request, as the protocol has
// them: an exact match of the name's bytes (nobody for an empty name), another player of the name
// before the searcher, and the server clock for the reward whatever the head's id.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "WireBytes.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tools/kwed-server/GameServer.h"

namespace {

class GameServerSearchReward : public ::testing::Test {
protected:
    OnlineReply answer(const std::vector<uint8_t>& body) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(server.handle(body), reply), net::ReplyStatus::Ok);
        return reply;
    }
    OnlineReply search(int32_t from, const std::string& name) {
        OnlineRequest r = net::makeRequest(REQ_SEARCH_NAME, from);
        r.text = name;
        return answer(net::encodeRequest(r));
    }
    void rename(int32_t who, const std::string& name) {
        OnlineRequest r = net::makeRequest(REQ_SET_NAME, who);
        r.text = name;
        ASSERT_EQ(answer(net::encodeRequest(r)).type, RPL_NAME);
    }

    int64_t now = 86400 * 200 + 99;
    GameServer server{[this] { return now; }};
    int32_t ann = server.addPlayer("Ann", 4);
    int32_t ben = server.addPlayer("Ben", 9);
    int32_t wide = server.addPlayer("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", 2);
};

TEST_F(GameServerSearchReward, SearchMatchesTheNamesBytesExactly) {
    struct Case {
        const char* name;
        std::string text;
        int32_t found;
    };
    const Case cases[] = {
        {"a player", "Ben", ben},     {"three wide characters", "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", wide},
        {"another case", "ben", 0},   {"a prefix", "Be", 0},
        {"a longer name", "Benn", 0}, {"empty", "", 0},
        {"unknown", "Zed", 0},        {"oneself, the only one of the name", "Ann", ann},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineReply r = search(ann, c.text);
        ASSERT_EQ(r.type, RPL_PERSON);
        EXPECT_EQ(r.person.playerId, c.found);
        if (c.found == ben) {
            EXPECT_EQ(r.person.level, 9);
            EXPECT_EQ(net::fieldText(r.person.name), "Ben");
        }
        if (c.found == 0) {
            EXPECT_EQ(r.person.level, 0);
            EXPECT_EQ(net::fieldText(r.person.name), "");
        }
    }
    // A name with a zero byte in it matches nobody (names end at their first zero).
    EXPECT_EQ(
        answer(WireBytes().i32(REQ_SEARCH_NAME).i32(ann).i32(RPL_PERSON).i32(4).text("Ben", 3).u8(0)).person.playerId,
        0);
    // A length that is not the body's is refused; so is a searcher the server does not know.
    EXPECT_EQ(answer(WireBytes().i32(REQ_SEARCH_NAME).i32(ann).i32(RPL_PERSON).i32(9).text("Ben", 3)).type, RPL_NOTICE);
    EXPECT_EQ(search(999, "Ben").type, RPL_NOTICE);
}

TEST_F(GameServerSearchReward, AnotherPlayerOfTheNameComesBeforeTheSearcher) {
    rename(ben, "Ann");  // two players named Ann; Ann has the lower id
    EXPECT_EQ(search(ann, "Ann").person.playerId, ben);
    EXPECT_EQ(search(ben, "Ann").person.playerId, ann);
    EXPECT_EQ(search(wide, "Ann").person.playerId, ann);  // a third player finds the first
    rename(ben, "Ben2");
    EXPECT_EQ(search(ann, "Ben2").person.playerId, ben);  // found by the new name
    EXPECT_EQ(search(ann, "Ben").person.playerId, 0);     // and no longer by the old one
}

TEST_F(GameServerSearchReward, TheLoginRewardAnswersTheServerClock) {
    struct Case {
        const char* name;
        int64_t now;
        uint32_t clock;
    };
    const Case cases[] = {
        {"now", 86400 * 200 + 99, 86400 * 200 + 99},
        {"past the int32 range", int64_t{3000000000}, 3000000000u},
        {"before 1970", -5, 0},
        {"past the uint32 range", int64_t{1} << 40, UINT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.now;
        OnlineReply r = answer(net::encodeRequest(net::makeRequest(REQ_LOGIN_REWARD, ann)));
        ASSERT_EQ(r.type, RPL_SERVER_TIME);
        EXPECT_EQ(r.serverClock, c.clock);
    }
    // The request carries id 0, which is no player: the clock is answered all the same.
    EXPECT_EQ(answer(WireBytes().i32(REQ_LOGIN_REWARD).i32(0).i32(RPL_SERVER_TIME)).type, RPL_SERVER_TIME);
    EXPECT_EQ(answer(WireBytes().i32(REQ_LOGIN_REWARD).i32(0).i32(RPL_SERVER_TIME).i32(0)).type, RPL_NOTICE);
}

}  // namespace
