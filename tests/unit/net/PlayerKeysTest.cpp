// Who sends a request: the server's key rules, and the game server refusing a request whose key is
// not its player's, over its HTTP entry.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/PlayerKey.h"
#include "net/logic/ServerAddress.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/PlayerKeys.h"

namespace {

// The unequal pairs differ in the last byte, the first byte, the length in either direction, or
// just the top bit, so a comparison that stops early or looks at one length only is caught.
TEST(PlayerKeys, SameBytesComparesWholeValues) {
    using Bytes = std::vector<uint8_t>;
    struct Case {
        Bytes a, b;
        bool same;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {1, 2, 4}, false},
        {{0, 2, 3}, {1, 2, 3}, false},
        {{1, 2, 3}, {1, 2}, false},
        {{1, 2}, {1, 2, 3}, false},
        {{0x80}, {0x00}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(player_keys::sameBytes(c.a, c.b), c.same);
}

// Issues 50 keys and tries each hash against near misses of its key: one character changed,
// nothing, one character more, and upper case.
TEST(PlayerKeys, EachKeyIsFreshAndOnlyItselfBelongsToItsHash) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string key;
        std::vector<uint8_t> hash;
        ASSERT_TRUE(player_keys::issue(key, hash));
        EXPECT_TRUE(net::isPlayerKey(key)) << key;
        EXPECT_EQ(hash.size(), player_keys::kHashBytes);
        EXPECT_TRUE(seen.insert(key).second) << "a key came twice";
        EXPECT_TRUE(player_keys::belongs(hash, key));
        std::string other = key;
        // Round i changes the character at position i, so the rounds test different places. A '0'
        // becomes '1' and anything else becomes '0', which makes sure the character really
        // changes.
        other[static_cast<size_t>(i) % other.size()] = other[static_cast<size_t>(i) % other.size()] == '0' ? '1' : '0';
        EXPECT_FALSE(player_keys::belongs(hash, other));
        EXPECT_FALSE(player_keys::belongs(hash, ""));
        EXPECT_FALSE(player_keys::belongs(hash, key + "0"));
        std::string upper = key;
        for (char& c : upper)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
        // A key made of digits alone has no letter to raise and would equal itself, and then
        // belongs would rightly say yes.
        if (upper != key) {
            EXPECT_FALSE(player_keys::belongs(hash, upper));
        }
        EXPECT_FALSE(player_keys::belongs({}, key)) << "no stored hash matches everything";
        EXPECT_FALSE(player_keys::belongs(std::vector<uint8_t>(hash.begin(), hash.end() - 1), key));
    }
    // A known value: the hash is SHA-256.
    const std::vector<uint8_t> abc = player_keys::hashOf("abc");
    ASSERT_EQ(abc.size(), 32u);
    EXPECT_EQ(abc[0], 0xba);
    EXPECT_EQ(abc[31], 0xad);
}

// Gives every test its own server with a clock that stands still, and sends requests through the
// HTTP entry, where the key travels as a header field beside the message.
class ServerKeys : public ::testing::Test {
protected:
    struct Sent {
        int status = 0;
        OnlineReply reply;
        std::string key;  // the key the answer gave, empty for none
    };
    // A missing key field and an empty one are different cases: withField false leaves the field
    // out and ignores the key, while the defaults send it empty. The body must decode whatever the
    // status is, so a 403 also has to carry a proper reply.
    Sent send(const OnlineRequest& r, const std::string& key = "", bool withField = true) {
        HttpHeaders headers;
        if (withField) headers["x-kwed-key"] = key;
        GameServerAnswer a = server.handleHttp("POST", net::kServerScriptPath, net::encodeRequest(r), headers);
        Sent s;
        s.status = a.status;
        EXPECT_EQ(net::decodeReply(a.body, s.reply), net::ReplyStatus::Ok);
        auto given = a.headers.find(net::kPlayerKeyHeader);
        if (given != a.headers.end()) s.key = given->second;
        return s;
    }
    // A new player: their id and key.
    std::pair<int32_t, std::string> join() {
        // Id 0 stands for someone who has no player yet, so this login passes with an empty key
        // and the answer's header brings the new one.
        Sent s = send(net::makeRequest(REQ_LOGIN, 0));
        EXPECT_EQ(s.reply.type, RPL_LOGIN);
        EXPECT_TRUE(net::isPlayerKey(s.key)) << s.key;
        return {s.reply.playerId, s.key};
    }

    std::vector<std::string> log;
    GameServer server{[] { return int64_t(100000); }};
};

TEST_F(ServerKeys, ARequestWithoutThePlayersKeyIsRefusedAndChangesNothing) {
    // Set before the first join, so that the lines written while keys are handed out are searched
    // for them too.
    server.setLog([this](const std::string& line) { log.push_back(line); });
    auto [ann, annKey] = join();
    auto [ben, benKey] = join();
    ASSERT_NE(annKey, benKey);
    // Ben sends this with his own key. It gives Ann one mail, which a refused request must neither
    // show nor change in number.
    OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, ben, ann);
    mail.text = "for Ann only";
    ASSERT_EQ(send(mail, benKey).reply.type, RPL_MAIL_SENT);
    const std::string annName = server.player(ann).name;

    struct Case {
        const char* what;
        std::string key;
        bool withField;
    };
    // The third key has the right form and the fourth is a real key of the same server, so
    // checking the form, or that the key belongs to somebody, is not enough: it has to be Ann's.
    // The last two differ from hers only in length.
    const Case strangers[] = {
        {"no key field", "", false},
        {"an empty key", "", true},
        {"a wrong key", std::string(net::kPlayerKeyChars, 'a'), true},
        {"another player's key", benKey, true},
        {"the key cut short", annKey.substr(0, 63), true},
        {"the key and more", annKey + "0", true},
    };
    for (const Case& c : strangers) {
        SCOPED_TRACE(c.what);
        // Each stranger tries to read, to write and to log in as Ann. The state is then read from
        // the server object itself, not through another request.
        Sent box = send(net::makeRequest(REQ_MAIL_BOX, ann), c.key, c.withField);
        EXPECT_EQ(box.status, 403);
        EXPECT_EQ(box.reply.type, RPL_NOTICE) << "the mail was read";
        OnlineRequest rename = net::makeRequest(REQ_SET_NAME, ann);
        rename.text = "Pwnd";
        EXPECT_EQ(send(rename, c.key, c.withField).status, 403);
        Sent login = send(net::makeRequest(REQ_LOGIN, ann), c.key, c.withField);
        EXPECT_EQ(login.status, 403);
        EXPECT_TRUE(login.key.empty()) << "a stranger was given a key";
        EXPECT_EQ(server.player(ann).name, annName);
        EXPECT_EQ(server.player(ann).mails.size(), 1u);
    }
    // The player's own key opens all of it.
    Sent box = send(net::makeRequest(REQ_MAIL_BOX, ann), annKey);
    EXPECT_EQ(box.status, 200);
    ASSERT_EQ(box.reply.mails.size(), 1u);
    EXPECT_EQ(net::fieldText(box.reply.mails[0].text), "for Ann only");
    Sent again = send(net::makeRequest(REQ_LOGIN, ann), annKey);
    EXPECT_EQ(again.reply.playerId, ann);
    EXPECT_TRUE(again.key.empty()) << "a player with a key keeps it";
    // The refusals are logged as such; no key is ever in the log.
    bool refusalLogged = false;
    for (const std::string& line : log) {
        EXPECT_EQ(line.find(annKey), std::string::npos) << line;
        EXPECT_EQ(line.find(benKey), std::string::npos) << line;
        // Collected over all lines, as one refusal in the log is enough, whereas the absence of
        // keys is checked on every line.
        refusalLogged |= line.find("HTTP 403 [key refused]") != std::string::npos;
    }
    EXPECT_TRUE(refusalLogged);
}

TEST_F(ServerKeys, AnOldPlayerGetsAKeyAtTheNextLoginAndNeedsItFromThen) {
    // A player added directly has no key, and requests in their name pass with an empty one until
    // a login issues it.
    const int32_t old = server.addPlayer("Old");  // a player without a key
    OnlineRequest rename = net::makeRequest(REQ_SET_NAME, old);
    rename.text = "Olda";
    EXPECT_EQ(send(rename).status, 200) << "a player without a key is served as before";
    Sent login = send(net::makeRequest(REQ_LOGIN, old));
    ASSERT_EQ(login.reply.playerId, old);
    ASSERT_TRUE(net::isPlayerKey(login.key));
    // The same empty key that was accepted before the login is now refused, for the mail box and
    // for another login alike.
    EXPECT_EQ(send(net::makeRequest(REQ_MAIL_BOX, old)).status, 403);
    EXPECT_EQ(send(net::makeRequest(REQ_LOGIN, old)).status, 403) << "a second key was handed out";
    EXPECT_EQ(send(net::makeRequest(REQ_MAIL_BOX, old), login.key).status, 200);
}

TEST_F(ServerKeys, TheTimeAndANewPlayerNeedNoKey) {
    // This request is encoded with player id 0, so there is no player whose key could be asked
    // for.
    Sent time = send(net::makeRequest(REQ_LOGIN_REWARD, 0), "", false);
    EXPECT_EQ(time.status, 200);
    EXPECT_EQ(time.reply.type, RPL_SERVER_TIME);
    EXPECT_TRUE(time.key.empty());
    // An id the server does not know logs in as a new player, with a key of their own.
    Sent fresh = send(net::makeRequest(REQ_LOGIN, 4242), "", false);
    EXPECT_EQ(fresh.status, 200);
    EXPECT_NE(fresh.reply.playerId, 4242);
    EXPECT_TRUE(net::isPlayerKey(fresh.key));
    // The in-process entry hands out no key.
    OnlineReply reply;
    // handle takes and returns bare message bytes without header fields, so the login works but
    // has no place for a key.
    ASSERT_EQ(net::decodeReply(server.handle(net::encodeRequest(net::makeRequest(REQ_LOGIN, 0))), reply),
              net::ReplyStatus::Ok);
    EXPECT_EQ(reply.type, RPL_LOGIN);
}

TEST_F(ServerKeys, NewPlayersGetUniqueNamesTheNameBoxCanHoldAndFind) {
    auto [first, firstKey] = join();
    EXPECT_EQ(server.player(first).name, "1001");
    // Taken names are skipped, whoever took them.
    OnlineRequest rename = net::makeRequest(REQ_SET_NAME, first);
    // Ids and names now drift apart: player 1001 is called "1002", and the player added next has
    // id 1002 and the name "1003". The second join gets id 1003, finds that name taken and becomes
    // "1004".
    rename.text = "1002";
    ASSERT_EQ(send(rename, firstKey).reply.type, RPL_NAME);
    server.addPlayer("1003");
    auto [second, secondKey] = join();
    EXPECT_EQ(second, 1003);
    EXPECT_EQ(server.player(second).name, "1004");
    std::set<std::string> names;
    for (int i = 0; i < 30; ++i) {
        auto [id, key] = join();
        const std::string name = server.player(id).name;
        // Four is the limit of the search box, so a longer name could not be typed there to find
        // its owner.
        EXPECT_LE(name.size(), 4u) << name;
        names.insert(name);
        // What the four-character box sends finds them.
        OnlineRequest search = net::makeRequest(REQ_SEARCH_NAME, second);
        search.text = name;
        EXPECT_EQ(send(search, secondKey).reply.person.playerId, id) << name;
    }
    // A set drops duplicates, so 30 entries prove 30 different names. "1001" must not come up
    // either, although its first owner gave it up.
    EXPECT_EQ(names.size(), 30u);
    for (const char* taken : {"1001", "1002", "1003", "1004"}) EXPECT_EQ(names.count(taken), 0u) << taken;
}

}  // namespace
