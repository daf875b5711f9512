// The program's options and the input-script reader.
#include <gtest/gtest.h>

#include "engine/AppOptions.h"
#include "engine/InputScript.h"

using eng::AppOptions;
using eng::InputScript;

namespace {

struct OptionCase {
    std::vector<std::string> args;
    const char* env;
    bool ok;
    std::string host;
    int port;
};

TEST(AppOptionsTest, ServerAddressFromOptionOrEnvironment) {
    const OptionCase cases[] = {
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
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " env " + (c.env ? c.env : "(unset)"));
        AppOptions o;
        std::string error;
        ASSERT_EQ(AppOptions::parse(c.args, c.env, o, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(o.serverHost, c.host);
            EXPECT_EQ(o.serverPort, c.port);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(AppOptionsTest, EveryOptionIsRead) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::parse({"kwed", "--assets", "/a", "--data-dir", "/d", "--headless", "--frames", "120",
                                   "--screenshot", "s.png", "--seed", "4294967295", "--input", "i.txt"},
                                  nullptr, o, error))
        << error;
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.inputFile, "i.txt");
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"kwed", "--frames", "0"}, {"kwed", "--frames", "-3"}, {"kwed", "--frames", "ten"},
             {"kwed", "--seed", "4294967296"}, {"kwed", "--seed", "-1"}, {"kwed", "--fullscreen"},
             {"kwed", "--assets"}}) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        EXPECT_FALSE(AppOptions::parse(bad, nullptr, o, error));
    }
}

using Kind = InputScript::Event::Kind;

TEST(InputScriptTest, EventsAreReadAndSwipesExpanded) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# a comment\n"
                             "10 key back\n"
                             "\n"
                             "3 swipe 100 100 200 160 2\r\n"
                             "0 down 1.5 2\n"
                             "0 up 1.5 2\n"
                             "7 key menu\n",
                             error))
        << error;
    struct Want {
        long frame;
        Kind kind;
        float x, y;
    };
    const Want want[] = {
        {0, Kind::Down, 1.5f, 2},   {0, Kind::Up, 1.5f, 2},     {3, Kind::Down, 100, 100}, {4, Kind::Move, 150, 130},
        {5, Kind::Move, 200, 160},  {5, Kind::Up, 200, 160},    {7, Kind::KeyMenu, 0, 0},  {10, Kind::KeyBack, 0, 0},
    };
    ASSERT_EQ(script.events().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const InputScript::Event& e = script.events()[i];
        EXPECT_EQ(e.frame, want[i].frame);
        EXPECT_EQ(e.kind, want[i].kind);
        EXPECT_FLOAT_EQ(e.location.x, want[i].x);
        EXPECT_FLOAT_EQ(e.location.y, want[i].y);
    }
    EXPECT_EQ(script.lastFrame(), 10);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 5\n", "line 1"},
        {"0 up 1 1\nx down 1 1\n", "line 2"},
        {"-1 down 1 1\n", "line 1"},
        {"1 tap 1 1\n", "line 1"},
        {"1 key home\n", "line 1"},
        {"1 swipe 0 0 10 10 0\n", "line 1"},
        {"1 swipe 0 0 10 10\n", "line 1"},
        {"1 down 1 1 extra\n", "line 1"},
        {"1 down nan 1\n", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.first, error));
        EXPECT_EQ(error.rfind(c.second, 0), 0u) << error;
    }
    InputScript missing;
    std::string error;
    EXPECT_FALSE(missing.load("/nonexistent/kwed/script.txt", error));
}

}  // namespace
