// The program's command line: the server address from --server, else KWED_SERVER, else the default;
// the engine's options pass through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameOptions.h"

namespace {

// One row: the arguments and environment handed to parse and the outcome expected. host and port
// are compared only when ok is true, so rejected rows just hold "" and 0 there.
struct ServerCase {
    std::vector<std::string> args;
    const char* env;  // KWED_SERVER; null: unset
    bool ok;
    std::string host;
    int port;
};

TEST(GameOptionsTest, ServerAddressFromOptionOrEnvironment) {
    // The rows fix these rules: a missing port becomes 80, an empty KWED_SERVER counts as unset,
    // the option beats the variable, and an IPv6 host keeps its brackets. Ports 0 and 65536 lie
    // just outside the accepted range, and the last row shows that a bad variable is refused like
    // a bad option.
    const ServerCase cases[] = {
        {{"kwed"}, nullptr, true, "127.0.0.1", 80},
        {{"kwed"}, "", true, "127.0.0.1", 80},
        {{"kwed"}, "game.example:8080", true, "game.example", 8080},
        {{"kwed", "--server", "10.0.0.2"}, "other:1", true, "10.0.0.2", 80},
        {{"kwed", "--server", "[::1]:9000"}, nullptr, true, "[::1]", 9000},
        {{"kwed", "--server", "host:0"}, nullptr, false, "", 0},
        {{"kwed", "--server", "host:65536"}, nullptr, false, "", 0},
        {{"kwed", "--server", "host:80x"}, nullptr, false, "", 0},
        {{"kwed", "--server", "evil/path?x=1"}, nullptr, false, "", 0},
        {{"kwed", "--server", ":80"}, nullptr, false, "", 0},
        {{"kwed", "--server"}, nullptr, false, "", 0},
        {{"kwed"}, "bad host", false, "", 0},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " env " + (c.env ? c.env : "(unset)"));
        // Answers null for every name but KWED_SERVER, so no variable of the real environment can
        // change a row's result.
        const eng::AppOptions::Environment env = [&c](const std::string& name) {
            return name == "KWED_SERVER" ? c.env : nullptr;
        };
        GameOptions o;
        std::string error;
        ASSERT_EQ(GameOptions::parse(c.args, env, o, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(o.server.host, c.host);
            EXPECT_EQ(o.server.port, c.port);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(GameOptionsTest, EngineOptionsPassThroughAndTheUsageNamesTheServer) {
    GameOptions o;
    std::string error;
    // The environment is null here, so the address can only come from the option.
    ASSERT_TRUE(GameOptions::parse({"kwed", "--headless", "--server", "h:81", "--frames", "5", "--seed", "9"}, nullptr,
                                   o, error))
        << error;
    EXPECT_TRUE(o.engine.headless);
    EXPECT_EQ(o.engine.frames, 5);
    EXPECT_TRUE(o.engine.hasSeed);
    EXPECT_EQ(o.engine.seed, 9u);
    EXPECT_EQ(o.server.host, "h");
    EXPECT_EQ(o.server.port, 81);
    // The whole usage line is matched, spacing and line break included; rewording the help text
    // means changing this string too.
    EXPECT_NE(GameOptions::usage().find("  --server HOST[:PORT]  the game server (also KWED_SERVER); default "
                                        "127.0.0.1:80\n"),
              std::string::npos);
}

}  // namespace
