// The built program refuses an input script past its caps before it opens: exit code 2 and the
// line that crossed the cap, never an exhausted memory or an uncaught allocation failure.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fixtures/ScratchDir.h"

namespace {

struct Refusal {
    int exitCode = -1;
    std::string log;
};

Refusal runWithScript(const std::string& script, const std::string& name) {
    Refusal r;
    fixtures::ScratchDir scratch("kwed-e2e-" + name);
    if (!scratch.ok() || !scratch.write("input.txt", script)) return r;
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + KWED_BINARY_DIR + "/kwed' --headless --assets '" +
                            KWED_ASSETS_DIR + "' --data-dir '" + scratch.folder("data") + "' --input '" +
                            scratch.file("input.txt") + "' --frames 5 > '" + scratch.file("log.txt") + "' 2>&1";
    const int status = std::system(cmd.c_str());
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    std::ifstream in(scratch.file("log.txt"));
    std::stringstream text;
    text << in.rdbuf();
    r.log = text.str();
    return r;
}

TEST(InputScriptCap, ScriptsPastTheCapsAreRefusedWithExitCode2) {
    std::string many;  // 1662 swipes of 600 frames hold more than a million events
    for (int i = 0; i < 1662; ++i) many += "0 swipe 10 10 700 400 600\n";
    const struct {
        const char* name;
        std::string script;
        const char* line;
    } cases[] = {
        {"long-swipe", "0 down 1 1\n1 swipe 0 0 10 10 100000\n", "line 2: "},
        {"many-events", many, "line 1662: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Refusal r = runWithScript(c.script, c.name);
        EXPECT_EQ(r.exitCode, 2) << r.log;
        EXPECT_NE(r.log.find(c.line), std::string::npos) << r.log;
    }
}

}  // namespace
