// The program's options and the input-script reader.
#include <gtest/gtest.h>

#include "engine/AppOptions.h"
#include "engine/InputScript.h"

using eng::AppOptions;
using eng::InputScript;

namespace {

// An application's option with an environment variable, as an application would add it.
struct ExtraCase {
    // The first entry is the program's name and is not read as an option.
    std::vector<std::string> args;
    const char* env;  // the variable's value; null: unset
    bool ok;
    std::vector<std::string> taken;  // the values handed to the option, in order
    std::string error;               // on failure: the message
};

TEST(AppOptionsTest, AnApplicationsOptionComesFromTheCommandLineElseItsVariable) {
    // The variable is only a stand-by. With "red" on the command line, "blue" is never handed
    // over, and a refused command-line value fails the parse without falling back to it. An empty
    // variable counts as unset. The two messages for a refused value differ so that the user can
    // tell where it came from.
    const ExtraCase cases[] = {
        {{"app"}, nullptr, true, {}, ""},
        {{"app"}, "", true, {}, ""},
        {{"app"}, "blue", true, {"blue"}, ""},
        {{"app", "--colour", "red"}, "blue", true, {"red"}, ""},
        {{"app", "--colour", "red", "--colour", "green"}, nullptr, true, {"red", "green"}, ""},
        {{"app", "--colour", "bad"}, "blue", false, {"bad"}, "bad colour \"bad\" (NAME)"},
        {{"app"}, "bad", false, {"bad"}, "bad colour in APP_COLOUR \"bad\""},
        {{"app", "--colour"}, nullptr, false, {}, "option --colour needs a value"},
        {{"app", "--shade", "red"}, nullptr, false, {}, "unknown option \"--shade\""},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " env " + (c.env ? c.env : "(unset)"));
        std::vector<std::string> taken;
        AppOptions::Extra colour;
        colour.name = "--colour";
        colour.valueName = "NAME";
        colour.what = "colour";
        colour.help = "the colour";
        colour.variable = "APP_COLOUR";
        // The value is noted before it is judged, so a refused "bad" also shows up in taken.
        // Returning false is what makes the parse fail.
        colour.take = [&taken](const std::string& v) {
            taken.push_back(v);
            return v != "bad";
        };
        const AppOptions::Environment env = [&c](const std::string& name) {
            // A null answer means the variable is unset.
            return name == "APP_COLOUR" ? c.env : nullptr;
        };
        AppOptions o;
        std::string error;
        EXPECT_EQ(AppOptions::parse(c.args, {colour}, env, o, error), c.ok) << error;
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptionsTest, UsageListsTheApplicationsOptionsAfterTheDirectories) {
    AppOptions::Extra colour;
    colour.name = "--colour";
    colour.valueName = "NAME";
    colour.help = "the colour (also APP_COLOUR)";
    const std::string usage = AppOptions::usage({colour});
    // The line breaks at both ends make the entry fill a whole line, so its indentation and the
    // padding before the help text have to match exactly.
    const size_t line = usage.find("\n  --colour NAME         the colour (also APP_COLOUR)\n");
    ASSERT_NE(line, std::string::npos) << usage;
    EXPECT_LT(usage.find("--data-dir DIR"), line);
    EXPECT_GT(usage.find("--headless"), line);
    EXPECT_EQ(AppOptions::usage({}).find("--colour"), std::string::npos);
}

TEST(AppOptionsTest, EveryOptionIsRead) {
    AppOptions o;
    std::string error;
    // With no application options the environment function may be null. The seed is the largest
    // 32-bit value, 4294967295, which a signed 32-bit number could not hold.
    ASSERT_TRUE(AppOptions::parse({"app", "--assets", "/a", "--data-dir", "/d", "--headless", "--frames", "120",
                                   "--screenshot", "s.png", "--seed", "4294967295", "--input", "i.txt"},
                                  {}, nullptr, o, error))
        << error;
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "s.png");
    // Records that a seed was given, which the number alone could not show.
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.inputFile, "i.txt");
    // Frames must be a whole number of at least 1, and a seed must lie between 0 and 4294967295,
    // so 4294967296 is refused and not wrapped to 0. An unknown option and a missing value fail as
    // well.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"app", "--frames", "0"},
                                                                                     {"app", "--frames", "-3"},
                                                                                     {"app", "--frames", "ten"},
                                                                                     {"app", "--seed", "4294967296"},
                                                                                     {"app", "--seed", "-1"},
                                                                                     {"app", "--fullscreen"},
                                                                                     {"app", "--assets"},
                                                                                     {"app", "--server", "10.0.0.2"}}) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        EXPECT_FALSE(AppOptions::parse(bad, {}, nullptr, o, error));
    }
}

using Kind = InputScript::Event::Kind;

TEST(InputScriptTest, EventsAreReadAndSwipesExpanded) {
    InputScript script;
    std::string error;
    // The lines are out of order on purpose: events come out sorted by frame, and those of the
    // same frame keep the order of the script, so the press at frame 0 stays before its release.
    // Blank lines, comments and a carriage return at the end of a line are accepted.
    ASSERT_TRUE(
        script.parse("# a comment\n"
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
    // The swipe from (100, 100) to (200, 160) over 2 frames starts with a press at frame 3. It
    // moves to the halfway point (150, 130) at frame 4 and to the end at frame 5, where the
    // release follows. A swipe over n frames thus gives n + 2 events. Keys have no place and
    // report (0, 0).
    const Want want[] = {
        {0, Kind::Down, 1.5f, 2},  {0, Kind::Up, 1.5f, 2},  {3, Kind::Down, 100, 100}, {4, Kind::Move, 150, 130},
        {5, Kind::Move, 200, 160}, {5, Kind::Up, 200, 160}, {7, Kind::KeyMenu, 0, 0},  {10, Kind::KeyBack, 0, 0},
    };
    // Fatal on a mismatch, because the loop below indexes both lists up to this size.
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
    // Lines are counted from 1. The swipes with 0, 601 and 100000 frames lie outside the accepted
    // 1 to 600. A text must not be empty, may hold at most 1024 bytes and must be valid UTF-8:
    // \xC3 opens a two-byte character that never ends, and \xFF cannot occur at all.
    const std::pair<std::string, const char*> cases[] = {
        {"1 down 5\n", "line 1"},
        {"0 up 1 1\nx down 1 1\n", "line 2"},
        {"-1 down 1 1\n", "line 1"},
        {"1 tap 1 1\n", "line 1"},
        {"1 key home\n", "line 1"},
        {"1 swipe 0 0 10 10 0\n", "line 1"},
        {"1 swipe 0 0 10 10\n", "line 1"},
        {"0 up 1 1\n1 swipe 0 0 10 10 601\n", "line 2"},
        {"1 swipe 0 0 10 10 100000\n", "line 1"},
        {"1 down 1 1 extra\n", "line 1"},
        {"1 down nan 1\n", "line 1"},
        {"0 up 1 1\n2 text\n", "line 2"},
        {"2 text \n", "line 1"},
        {"2 text ab\xC3\n", "line 1"},
        {"2 text \xFF\n", "line 1"},
        {"2 text " + std::string(1025, 'x') + "\n", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.first, error));
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the line number.
        EXPECT_EQ(error.rfind(c.second, 0), 0u) << error;
    }
    InputScript missing;
    std::string error;
    EXPECT_FALSE(missing.load("/nonexistent/kwed/script.txt", error));
}

// A text event keeps the rest of its line after the one space behind the verb, spaces and all.
TEST(InputScriptTest, ATextIsTheRestOfItsLine) {
    // Only one separator after the verb is removed, and it may be a tab. The carriage return
    // belongs to the line's end and is dropped, but the blank before it is kept. A # starts no
    // comment here, and 1024 bytes is the longest text accepted.
    const std::pair<std::string, std::string> cases[] = {
        {"4 text hello\n", "hello"},
        {"4 text  two  spaces \r\n", " two  spaces "},
        {"4 text # not a comment\n", "# not a comment"},
        {"4 text \xE4\xB8\x96\xE7\x95\x8C\n", "\xE4\xB8\x96\xE7\x95\x8C"},
        {"4\ttext\tx 1 1\n", "x 1 1"},
        {"4 text " + std::string(1024, 'y') + "\n", std::string(1024, 'y')},
    };
    for (const auto& c : cases) {
        // Cuts the label short, so that a failure does not print the whole 1024-byte case.
        SCOPED_TRACE(c.first.substr(0, 40));
        InputScript script;
        std::string error;
        ASSERT_TRUE(script.parse(c.first, error)) << error;
        ASSERT_EQ(script.events().size(), 1u);
        EXPECT_EQ(script.events()[0].kind, Kind::Text);
        EXPECT_EQ(script.events()[0].frame, 4);
        EXPECT_EQ(script.textOf(script.events()[0]), c.second);
    }
}

TEST(InputScriptTest, TheLongestSwipeIsExpandedInFull) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("5 swipe 0 0 600 0 600\n", error)) << error;
    // 600 moves, one press and one release. The path is 600 units long, so each frame advances by
    // exactly one: the press is at frame 5, the first move at frame 6 with x = 1, and the last at
    // frame 605.
    ASSERT_EQ(script.events().size(), 602u);
    EXPECT_EQ(script.events()[1].frame, 6);
    EXPECT_FLOAT_EQ(script.events()[1].location.x, 1);
    EXPECT_EQ(script.lastFrame(), 605);
}

// A 600-frame swipe stores 602 events: 1661 of them hold 999,922, and 78 keys make 1,000,000.
std::string scriptOf(int swipes, int keys) {
    std::string text;
    // One line per swipe or key, with the swipes first, so the line number in an error follows
    // directly from the two counts.
    for (int i = 0; i < swipes; ++i) text += "0 swipe 0 0 10 10 600\n";
    for (int i = 0; i < keys; ++i) text += "0 key back\n";
    return text;
}

TEST(InputScriptTest, AScriptPastAMillionEventsIsRefusedAtTheLineThatCrossesIt) {
    struct Case {
        int swipes, keys;
        const char* error;  // empty when the script is read
    };
    const Case cases[] = {
        {1661, 78, ""},
        {1661, 79, "line 1740: "},
        {1662, 0, "line 1662: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.swipes) + " swipes, " + std::to_string(c.keys) + " keys");
        InputScript script;
        std::string error;
        const bool read = script.parse(scriptOf(c.swipes, c.keys), error);
        if (*c.error == '\0') {
            EXPECT_TRUE(read) << error;
            EXPECT_EQ(script.events().size(), 1000000u);
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            EXPECT_NE(error.find("1000000 events"), std::string::npos) << error;
            // A refused script leaves nothing behind, not even the events of the lines before the
            // one that failed.
            EXPECT_TRUE(script.events().empty());
        }
    }
}

}  // namespace
