/*
 * Checks how FileUtils turns names into files and where its writable and assets directories come
 * from. Each test works on a small tree in a scratch directory, built by SetUp, which also resets
 * the shared FileUtils and points it at that tree. File contents name the directory they lie in,
 * so read() shows which place won a lookup. Environment variables are changed through ScopedEnv,
 * which puts them back at the end of the test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/FileUtils.h"
#include "tests/fixtures/ScratchDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // a.txt lies in both assets and extra with different text, so its content tells the search
    // order; c.txt and b.txt each lie in one place only.
    void SetUp() override {
        ASSERT_TRUE(scratch.ok());
        root = scratch.path();
        fs::create_directories(root / "assets" / "sub");
        fs::create_directories(root / "extra");
        write(root / "assets" / "a.txt", "assets");
        write(root / "assets" / "sub" / "b.txt", "sub");
        write(root / "extra" / "a.txt", "extra");
        write(root / "extra" / "c.txt", "extra-c");
        FileUtils::shared().reset();
        FileUtils::shared().setAssetsPath((root / "assets").string());
    }
    void TearDown() override {
        // reset() keeps the names, so they are cleared separately; otherwise the next test would
        // inherit them.
        FileUtils::shared().setNames({});
        FileUtils::shared().reset();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    // Goes by the ok flag rather than by size, so an empty file would not pass for a missing one.
    static std::string read(const std::string& name) {
        bool ok = false;
        const std::vector<unsigned char> data = FileUtils::shared().getFileData(name, &ok);
        return ok ? std::string(data.begin(), data.end()) : "<missing>";
    }
    fixtures::ScratchDir scratch{"kwed-fileutils"};
    fs::path root;
};

TEST_F(FileUtilsTest, ResolvesAssetsFirstThenSearchPathsInOrder) {
    FileUtils& fu = FileUtils::shared();
    fu.addSearchPath((root / "extra").string());
    fu.addSearchPath("sub");  // relative: inside the assets directory
    struct Case {
        std::string name, content;
    } cases[] = {
        {"a.txt", "assets"},
        {"c.txt", "extra-c"},
        {"b.txt", "sub"},
        {"sub/b.txt", "sub"},
        {(root / "extra" / "a.txt").string(), "extra"},
        {"none.txt", "<missing>"},
        {"sub", "<missing>"},  // a directory is not a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.name), c.content);
        EXPECT_EQ(fu.isFileExist(c.name), c.content != "<missing>");
    }
    // A name found nowhere comes back unchanged instead of empty.
    EXPECT_EQ(fu.fullPathForFilename("none.txt"), "none.txt");
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithASlash) {
    FileUtils& fu = FileUtils::shared();
    // Neither data nor deeper exists yet, so both levels have to be created.
    fu.setWritablePath((root / "data" / "deeper").string());
    const std::string path = fu.getWritablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(fu.getAssetsPath().back(), '/');
}

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    // Keeps the name pointer without copying it, so the name must outlive the object; the callers
    // pass literals.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        const char* old = std::getenv(name);
        // Copied at once, because the setenv below may invalidate what getenv returned.
        if (old) saved_ = old;
        had_ = old != nullptr;
        ::setenv(name, value.c_str(), 1);
    }
    // had_ tells a variable that was unset from one that was set but empty, so each returns to its
    // own state.
    ~ScopedEnv() { had_ ? ::setenv(name_, saved_.c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

TEST_F(FileUtilsTest, DefaultsComeFromTheEnvironmentByTheApplicationsNames) {
    FileUtils& fu = FileUtils::shared();
    const std::string data = (root / "env-data").string();
    ScopedEnv dataVariable("TESTAPP_DATA_DIR", data);
    ScopedEnv assetsVariable("TESTAPP_ASSETS", (root / "assets").string());
    // Points the data home into the scratch tree, so the fallback cases create nothing in the
    // user's real one.
    ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").string());

    fu.setNames({"testapp", "TESTAPP_ASSETS", "TESTAPP_DATA_DIR"});
    EXPECT_EQ(fu.getWritablePath(), data + "/");
    EXPECT_EQ(read("a.txt"), "assets");

    fu.setNames({"testapp", "", ""});  // no variables: the data home and the name
    // An explicit path that the reset must drop; if it survived, the check below would see
    // elsewhere instead of xdg/testapp.
    fu.setWritablePath((root / "elsewhere").string());
    fu.reset();  // keeps the names
    EXPECT_EQ(fu.getWritablePath(), (root / "xdg" / "testapp").string() + "/");
    EXPECT_NE(fu.getAssetsPath(), (root / "assets").string() + "/");

    fu.setNames({});  // no name given: the program's own
    // On Linux this link leads to the running executable, whose file name is the expected
    // directory name.
    const std::string program = fs::read_symlink("/proc/self/exe").filename().string();
    EXPECT_EQ(fu.getWritablePath(), (root / "xdg" / program).string() + "/");
}

}  // namespace
