/*
 * Checks how an address text is split into host and port, and which address CUserData puts into
 * its script URL: the one set in code, the one from the environment, or the default.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "net/CUserData.h"
#include "net/logic/ServerAddress.h"

namespace {

TEST(ServerAddress, Parse) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    // Without a port 80 is used; a given one must be a whole number from 1 to 65535. An IPv6 host
    // keeps its brackets.
    const Case cases[] = {
        {"example.org", true, "example.org", 80},
        {"10.0.0.2:8080", true, "10.0.0.2", 8080},
        {"game-server_1:65535", true, "game-server_1", 65535},
        {"[::1]:9000", true, "[::1]", 9000},
        {"[::1]", true, "[::1]", 80},
        {"", false, "", 0},
        {":80", false, "", 0},
        {"host:", false, "", 0},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:12x", false, "", 0},
        {"host/evil", false, "", 0},
        {"user@host", false, "", 0},
        {"host:80/x", false, "", 0},
        {"[::1", false, "", 0},
        {"[zz]:1", false, "", 0},
        {"a b", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        net::ServerAddress a;
        // Shows that a refused text leaves the caller's address as it was.
        a.host = "unchanged";
        EXPECT_EQ(net::parseServerAddress(c.text, a), c.ok);
        if (c.ok) {
            EXPECT_EQ(a.host, c.host);
            EXPECT_EQ(a.port, c.port);
        } else {
            EXPECT_EQ(a.host, "unchanged");
        }
    }
}

TEST(ServerAddress, SettingThenEnvironmentThenDefault) {
    ::unsetenv(net::kServerEnvironment);
    CUserData client;
    EXPECT_EQ(client.scriptUrl(), "http://127.0.0.1:80/kwed_1213/kwed_1213.asp");
    ::setenv(net::kServerEnvironment, "games.local:8081", 1);
    // The same client now gives another URL, so the environment is read at each call and not kept
    // from construction.
    EXPECT_EQ(client.scriptUrl(), "http://games.local:8081/kwed_1213/kwed_1213.asp");
    ::setenv(net::kServerEnvironment, "bad host", 1);
    // An environment value that does not parse counts as not set, and the default applies.
    EXPECT_EQ(client.scriptUrl(), "http://127.0.0.1:80/kwed_1213/kwed_1213.asp");
    client.setServerAddress("10.1.2.3", 9);
    EXPECT_EQ(client.scriptUrl(), "http://10.1.2.3:9/kwed_1213/kwed_1213.asp");
    ::unsetenv(net::kServerEnvironment);
}

}  // namespace
