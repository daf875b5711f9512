// What the built program does to its data directory when it starts: it removes the temporary
// files that a kill inside a write left behind, and nothing else, and copies again a pack copy
// that goes on past its end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/fixtures/ScratchDir.h"

namespace {

// Prepares a data directory by hand, runs the built binary on it through the shell, then judges
// what is left on disk and what the log says. Two name lists drive the check, files that must go
// and files that must stay. The shipped pack is read first and serves both as the base of the
// damaged copy and as the expected result.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    struct stat st;
    // lstat looks at the name itself, so a symbolic link whose target is missing still counts as
    // present.
    return ::lstat(path.c_str(), &st) == 0;
}

TEST(DataDirAtStart, StaleTemporariesGoAndAPackWithJunkIsCopiedAgain) {
    fixtures::ScratchDir scratch("kwed-e2e-start");
    ASSERT_TRUE(scratch.ok());
    const std::string shipped = readAll(std::string(KWED_ASSETS_DIR) + "/res.z");
    ASSERT_FALSE(shipped.empty());
    // Each stale name ends in ".tmp" and six letters or digits. The kept names miss that form
    // narrowly: no suffix, five characters, a dotted number, or six characters after a base name
    // that is not in this list.
    const char* const stale[] = {"data/app_set.dat.tmpK1lLd3", "data/app_save.dat.tmpAb12Cd",
                                 "data/app_version.dat.tmpXXXXXX", "data/res.z.tmp0a9Z8y"};
    const char* const kept[] = {"data/app_save.dat.tmp", "data/res.z.tmpSHORT", "data/STATE.tmp.4242",
                                "data/notes.tmpABCDEF"};
    for (const char* name : stale) ASSERT_TRUE(scratch.write(name, std::string(5000, 'x')));
    for (const char* name : kept) ASSERT_TRUE(scratch.write(name, "keep"));
    // The shipped bytes stay intact at the front and 1 MiB of zeros follows, so only what lies
    // past the pack's end is wrong.
    ASSERT_TRUE(scratch.write("data/res.z", shipped + std::string(1 << 20, '\0')));

    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + KWED_BINARY_DIR + "/kwed' --headless --assets '" +
                            KWED_ASSETS_DIR + "' --data-dir '" + scratch.folder("data") + "' --frames 3 > '" +
                            scratch.file("log.txt") + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readAll(scratch.file("log.txt"));
    const std::string log = readAll(scratch.file("log.txt"));

    for (const char* name : stale) EXPECT_FALSE(exists(scratch.file(name))) << name;
    for (const char* name : kept) EXPECT_EQ(readAll(scratch.file(name)), "keep") << name;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole binary pack.
    EXPECT_TRUE(readAll(scratch.file("data/res.z")) == shipped) << "the copy is the package's pack again";
    EXPECT_NE(log.find("res.z in the writable directory is broken"), std::string::npos) << log;
    EXPECT_NE(log.find("removed the stale temporary file res.z.tmp0a9Z8y"), std::string::npos) << log;
}

}  // namespace
