#include <gtest/gtest.h>

#include <cstdio>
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
    void TearDown() override { FileUtils::shared().reset(); }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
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
    EXPECT_EQ(fu.fullPathForFilename("none.txt"), "none.txt");
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithASlash) {
    FileUtils& fu = FileUtils::shared();
    fu.setWritablePath((root / "data" / "deeper").string());
    const std::string path = fu.getWritablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(fu.getAssetsPath().back(), '/');
}

TEST_F(FileUtilsTest, DefaultsComeFromTheEnvironment) {
    const std::string data = (root / "env-data").string();
    ::setenv("KWED_DATA_DIR", data.c_str(), 1);
    ::setenv("KWED_ASSETS", (root / "assets").c_str(), 1);
    FileUtils::shared().reset();
    EXPECT_EQ(FileUtils::shared().getWritablePath(), data + "/");
    EXPECT_EQ(read("a.txt"), "assets");
    ::unsetenv("KWED_DATA_DIR");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    FileUtils::shared().reset();
    EXPECT_EQ(FileUtils::shared().getWritablePath(), (root / "xdg" / "kwed").string() + "/");
    if (xdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
