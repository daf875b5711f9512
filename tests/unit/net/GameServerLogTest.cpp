// The game server's request log: one line a request with its numbers, never a name or a text.
#include <gtest/gtest.h>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tools/kwed-server/GameServer.h"

namespace {

TEST(GameServerLog, OneLineARequestWithoutNamesOrTexts) {
    // A fixed clock keeps the server independent of real time.
    GameServer server{[] { return int64_t{100}; }};
    std::vector<std::string> lines;
    server.setLog([&lines](const std::string& line) { lines.push_back(line); });
    const int32_t ann = server.addPlayer("Ann");
    const int32_t ben = server.addPlayer("Ben");
    // Calls the handler directly, without a socket, so the log line is there as soon as the call
    // returns.
    auto post = [&server](const OnlineRequest& r, const std::string& path = net::kServerScriptPath) {
        return server.handleHttp("POST", path, net::encodeRequest(r));
    };

    OnlineRequest name = net::makeRequest(REQ_SET_NAME, ann);
    name.text = "SecretName";
    OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, ann, ben);
    mail.text = "private words";
    OnlineRequest search = net::makeRequest(REQ_SEARCH_NAME, ben);
    search.text = "SecretName";
    struct Case {
        OnlineRequest request;
        HostileMode mode;
        std::string line;
    };
    const std::string a = std::to_string(ann), b = std::to_string(ben);
    // The cases share one server and their order matters: the mail sent in the second is the one
    // the mail box returns in the fourth, 4 + 4 + 292 = 300 bytes. With an HTTP error or a cut,
    // the line still gives the full size of the reply, 12 bytes. The short mode leaves 2 bytes,
    // too few to hold a type, which is logged as -1.
    const Case cases[] = {
        {name, HostileMode::None, "request 2 from player " + a + " (44 bytes): reply 1, 40 bytes"},
        {mail, HostileMode::None, "request 9 from player " + a + " (272 bytes): reply 12, 4 bytes"},
        {search, HostileMode::None, "request 19 from player " + b + " (26 bytes): reply 18, 44 bytes"},
        {net::makeRequest(REQ_MAIL_BOX, ben), HostileMode::None,
         "request 15 from player " + b + " (12 bytes): reply 13, 300 bytes"},
        {net::makeRequest(REQ_MATCH_LIST, ben), HostileMode::HttpError,
         "request 12 from player " + b + " (12 bytes): reply 9, 12 bytes, HTTP 500 [http500]"},
        {net::makeRequest(REQ_MATCH_LIST, ben), HostileMode::Silence,
         "request 12 from player " + b + " (12 bytes): no answer [silence]"},
        {net::makeRequest(REQ_MATCH_LIST, ben), HostileMode::Cut,
         "request 12 from player " + b + " (12 bytes): reply 9, 12 bytes, cut after half [cut]"},
        {net::makeRequest(REQ_MATCH_LIST, ben), HostileMode::Short,
         "request 12 from player " + b + " (12 bytes): reply -1, 2 bytes [short]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        server.setHostile(c.mode);
        // Emptied before each request, so a size of 1 means exactly one line for this one.
        lines.clear();
        post(c.request);
        ASSERT_EQ(lines.size(), 1u);
        // Comparing the whole line also proves that neither the name nor the words of the mail got
        // into it.
        EXPECT_EQ(lines[0], c.line);
    }
    server.setHostile(HostileMode::None);
    lines.clear();
    // The path comes from the caller, so it is not repeated in the log; the line is the same for
    // every unknown path, even one with a format sign in it.
    post(mail, "/other/%s");
    EXPECT_EQ(lines, std::vector<std::string>{"request for another path: HTTP 404"});
}

}  // namespace
