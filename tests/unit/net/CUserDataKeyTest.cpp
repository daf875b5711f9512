// The client's key: taken from the login reply into its file, sent with the requests that carry its
// id, and a refusal shown as a notice with the player's files kept.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "FakeOnline.h"
#include "net/PlayerKeyFile.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/PlayerKey.h"
#include "tests/fixtures/ScratchDir.h"

namespace {

// Drives CUserData through a fake transport, UI and profile, with a key file in a scratch
// directory. A send adds a post to the transport, and the test then answers or fails that post by
// its index. The client reacts by changing the profile, the key file, the message shown and its
// done flags, which are what the tests check. A key arrives in a header of the login reply, is
// stored with the player's id, and goes out again only with requests made under that id.
const std::string kKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
constexpr int kMsgNetError = 0;
constexpr int kMsgNotice = 1;

// Builds an encoded login reply that grants the given id. The name is the text 1001 whatever the
// id.
std::vector<uint8_t> loginReply(int32_t id) {
    OnlineReply r;
    r.type = RPL_LOGIN;
    r.playerId = id;
    net::setFieldText(r.name, "1001");
    return net::encodeReply(r);
}

// Builds an encoded reply with only its type set, used below as the body of a 403 response.
std::vector<uint8_t> noticeReply() {
    OnlineReply r;
    r.type = RPL_NOTICE;
    return net::encodeReply(r);
}

// Reads the file in binary mode so that two contents can be compared byte for byte. A file that
// cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ClientKey : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // client.
        ASSERT_TRUE(scratch.ok());
        client = makeClient();
    }
    // Connects a new client to the same fakes and the same key path. Replacing the client with a
    // second one stands for a program restart: whatever the old object held in memory is gone, and
    // only the file can supply the key.
    std::unique_ptr<CUserData> makeClient() {
        auto c = std::make_unique<CUserData>();
        c->setTransport(&transport);
        c->setUi(&ui);
        c->setProfile(&profile);
        c->setServerAddress("127.0.0.1", 8080);
        c->setKeyFile(keyPath);
        return c;
    }
    // The key field the last post carried; empty for none.
    std::string sentKey() const {
        // There must be at least one post, since back() on an empty list is undefined.
        for (const auto& [name, value] : transport.posts.back().headers)
            if (name == net::kPlayerKeyHeader) return value;
        return "";
    }
    // Sends a login as asId and answers that very post, the last one, with givenId. An asId of 0
    // is used for the first login, before the player has an id.
    void login(int32_t asId, int32_t givenId, std::map<std::string, std::string> headers) {
        client->send(net::makeRequest(REQ_LOGIN, asId));
        transport.answer(transport.posts.size() - 1, loginReply(givenId), std::move(headers));
    }

    fixtures::ScratchDir scratch{"kwed-client-key"};
    // Initialised from scratch, so it has to be declared after it.
    std::string keyPath = scratch.file("app_key.dat");
    FakeTransport transport;
    FakeUi ui;
    FakeProfile profile;
    // Declared last and therefore destroyed first, while the fakes it holds pointers to still
    // exist.
    std::unique_ptr<CUserData> client;
};

TEST_F(ClientKey, TheLoginsKeyIsKeptAndSentWithItsIdOnly) {
    login(0, 1001, {{"x-kwed-key", kKey}});
    EXPECT_EQ(profile.id, 1001);
    net::PlayerKeyRecord kept;
    ASSERT_EQ(PlayerKeyFile::load(keyPath, kept), PlayerKeyFile::Loaded::Ok);
    EXPECT_EQ(kept.playerId, 1001);
    EXPECT_EQ(kept.key, kKey);

    struct Case {
        OnlineRequest request;
        std::string key;
    };
    // The request's own player id decides. The match request also carries 1002, but it is made as
    // 1001 and so gets the key.
    const Case cases[] = {
        {net::makeRequest(REQ_MAIL_BOX, 1001), kKey},
        {net::makeRequest(REQ_MATCH_PLAYER, 1001, 1002), kKey},
        {net::makeRequest(REQ_SET_NAME, 1001), kKey},
        {net::makeRequest(REQ_MAIL_BOX, 1002), ""},  // another id: the key stays home
        {net::makeRequest(REQ_LOGIN_REWARD, 0), ""},
    };
    for (const Case& c : cases) {
        client->send(c.request);
        EXPECT_EQ(sentKey(), c.key) << c.request.type << " as " << c.request.playerId;
    }
    // A program started again sends the key its file kept.
    client = makeClient();
    client->send(net::makeRequest(REQ_LOGIN, 1001));
    EXPECT_EQ(sentKey(), kKey);
}

TEST_F(ClientKey, AServerWithoutKeysIsServedAsBefore) {
    login(0, 1001, {});
    EXPECT_EQ(client->loginDone, 1);
    EXPECT_EQ(profile.id, 1001);
    net::PlayerKeyRecord none;
    // A login reply without a key still completes the login, but creates no key file.
    EXPECT_EQ(PlayerKeyFile::load(keyPath, none), PlayerKeyFile::Loaded::Missing);
    client->send(net::makeRequest(REQ_MAIL_BOX, 1001));
    EXPECT_TRUE(transport.posts.back().headers.empty());
    // A key field that is not a key is not taken.
    login(1001, 1001, {{"x-kwed-key", "not-a-key\r\nX-Evil: 1"}});
    // Id 0 means that no key is held. The refused value contains a line break, which must not end
    // up among the fields of a later request.
    EXPECT_EQ(client->keyPlayerId(), 0);
    client->send(net::makeRequest(REQ_MAIL_BOX, 1001));
    EXPECT_TRUE(transport.posts.back().headers.empty());
}

TEST_F(ClientKey, ARefusalIsANoticeAndTheFilesAreKept) {
    login(0, 1001, {{"x-kwed-key", kKey}});
    ui.touchAway(*client);
    const std::string keyFile = slurp(keyPath);
    // The login itself wrote to the profile. Clearing the list makes the later check for no writes
    // speak of the refusals alone.
    profile.writes.clear();

    client->send(net::makeRequest(REQ_MAIL_BOX, 1001));
    // The body decides here, not the status: 403 with an encoded notice shows the notice and
    // finishes the request, while the same 403 without a body, at the end of this test, counts as
    // a network error.
    transport.fail(transport.posts.size() - 1, 403, "HTTP status 403", noticeReply());
    EXPECT_EQ(ui.shown.back(), kMsgNotice);
    EXPECT_EQ(client->mailBoxDone, 1) << "a refusal ends the request as a notice does";
    ui.touchAway(*client);
    // A refused login changes neither the id nor the key.
    client->send(net::makeRequest(REQ_LOGIN, 1001));
    transport.fail(transport.posts.size() - 1, 403, "HTTP status 403", noticeReply());
    EXPECT_EQ(ui.shown.back(), kMsgNotice);
    EXPECT_EQ(profile.id, 1001);
    EXPECT_TRUE(profile.writes.empty());
    EXPECT_EQ(slurp(keyPath), keyFile);
    EXPECT_EQ(client->keyPlayerId(), 1001);
    ui.touchAway(*client);
    // A 403 without the notice is a failed response like any other.
    client->send(net::makeRequest(REQ_MAIL_BOX, 1001));
    transport.fail(transport.posts.size() - 1, 403, "HTTP status 403");
    EXPECT_EQ(ui.shown.back(), kMsgNetError);
    // The flag was 1 after the first refusal, so 0 shows that it does not carry over to a later
    // request that failed.
    EXPECT_EQ(client->mailBoxDone, 0);
}

TEST_F(ClientKey, ABrokenKeyFileIsNoKeyAndIsReplacedByTheNextOne) {
    ASSERT_TRUE(scratch.write("app_key.dat", "KKEY broken"));
    // The client from SetUp was made before the broken file existed, so a new one is needed to
    // meet it.
    client = makeClient();
    EXPECT_EQ(client->keyPlayerId(), 0);
    client->send(net::makeRequest(REQ_LOGIN, 1001));
    EXPECT_TRUE(transport.posts.back().headers.empty());
    // The login went out without a key, and the key in its reply overwrites the unreadable file,
    // which then loads normally.
    transport.answer(transport.posts.size() - 1, loginReply(1001), {{"x-kwed-key", kKey}});
    net::PlayerKeyRecord kept;
    ASSERT_EQ(PlayerKeyFile::load(keyPath, kept), PlayerKeyFile::Loaded::Ok);
    EXPECT_EQ(kept.key, kKey);
}

}  // namespace
