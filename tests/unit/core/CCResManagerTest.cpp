// The pack manager: texts and data files by number, and the copy of the pack from the package
// into the writable directory on the first start or when the copy there is broken.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "CoreTestDir.h"
#include "TestPackWriter.h"
#include "tests/fixtures/FileSizeLimit.h"

namespace {

using testpack::Bytes;
using testpack::toBytes;

// The tests put res.z into the package directory with shipPack and, where needed, a res.z of their
// own at copy(). Both must be in place before Reload(), because that is when the manager reads
// them.
class ResManager : public CoreDirTest {
protected:
    // The numbers leave gaps, so a lookup that took a number for a position would fail. Text 200
    // exists but is empty and text 201 is absent; files 1 and 2 are followed by 121, so 3 is
    // absent.
    Bytes packBytes() {
        testpack::Pack p;
        p.texts = {{10, "Run 500 m"}, {200, ""}, {450, "Leave?"}, {1072, "Too few diamonds"}};
        p.files = {{1, toBytes("sounds")}, {2, Bytes(5000, 0x42)}, {121, toBytes("pit segment")}};
        return testpack::build(p).bytes;
    }
    void shipPack(const Bytes& b) { writeAll(package + "res.z", b); }
    std::string copy() const { return data + "res.z"; }
};

TEST_F(ResManager, FirstStartCopiesThePackAndServesIt) {
    const Bytes pack = packBytes();
    shipPack(pack);
    ASSERT_TRUE(CCResManager::Reload());
    EXPECT_EQ(readAll(copy()), pack);

    CCResManager* res = CCResManager::shared();
    EXPECT_EQ(res->stringCount(), 4u);
    EXPECT_EQ(res->GetText(450), "Leave?");
    unsigned long size = 0;
    unsigned char* file = res->LoadFile(2, &size);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Bytes(file, file + size), Bytes(5000, 0x42));
    // The block came from LoadFile and belongs to the caller, who releases it with free, not
    // delete.
    std::free(file);
    EXPECT_EQ(res->LoadFile(3, &size), nullptr);
    // This number is 2^32 + 1. Cut to 32 bits it would become 1 and find an existing file, so null
    // shows that, where unsigned long has 64 bits, the whole number is compared. The size pointer
    // may be null here.
    EXPECT_EQ(res->LoadFile(0x100000001ul, nullptr), nullptr);
}

TEST_F(ResManager, GetStrCopiesOnlyIntoABufferLargeEnough) {
    shipPack(packBytes());
    ASSERT_TRUE(CCResManager::Reload());
    CCResManager* res = CCResManager::shared();

    // With no buffer and size 0 the call just reports the length, 16 for this text, so a caller
    // can ask first and allocate afterwards.
    EXPECT_EQ(res->GetStr(1072, 0, nullptr), 16u);
    unsigned char buf[20];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(res->GetStr(1072, 15, buf), 16u);
    EXPECT_EQ(buf[0], '#') << "a buffer one byte short is left untouched";
    EXPECT_EQ(res->GetStr(1072, 16, buf), 16u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 16), "Too few diamonds");
    EXPECT_EQ(buf[16], '#') << "no terminator is added";
    EXPECT_EQ(res->GetStr(200, 20, buf), 0u) << "an empty text";
    EXPECT_EQ(res->GetStr(201, 20, buf), 0u) << "a missing text";
}

TEST_F(ResManager, AnExistingIntactCopyIsUsedAsItIs) {
    shipPack(packBytes());
    testpack::Pack other;
    other.texts = {{10, "Our own copy"}};
    const Bytes own = testpack::build(other).bytes;
    writeAll(copy(), own);
    struct stat before {};
    ASSERT_EQ(::stat(copy().c_str(), &before), 0);
    ASSERT_TRUE(CCResManager::Reload());
    EXPECT_EQ(CCResManager::shared()->GetText(10), "Our own copy");
    struct stat after {};
    ASSERT_EQ(::stat(copy().c_str(), &after), 0);
    // A copy replaced by a new file under the same name would show another inode number even if
    // its bytes were equal, which comparing contents alone cannot see.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the copy was not written again";
    EXPECT_EQ(readAll(copy()), own);
}

TEST_F(ResManager, ABrokenOrMissingCopyIsCopiedAgain) {
    const Bytes pack = packBytes();
    shipPack(pack);
    const struct {
        const char* what;
        Bytes copy;
        bool present;
    } cases[] = {
        {"deleted", {}, false},
        {"truncated", Bytes(pack.begin(), pack.begin() + long(pack.size() / 2)), true},
        {"empty", {}, true},
        {"garbage", Bytes(300, 0xFF), true},
        {"followed by junk",
         [&] {
             Bytes b = pack;
             // The front of this copy is still a whole pack, so reading it from the start finds
             // nothing wrong; it is the surplus length that has to give it away.
             b.insert(b.end(), 100000, 0x5A);
             return b;
         }(),
         true},
        {"one byte too long",
         [&] {
             Bytes b = pack;
             b.push_back(0);
             return b;
         }(),
         true},
    };
    for (const auto& c : cases) {
        dropManagers();
        // Each round ends with a good copy in place, so it is cleared here before the row's own
        // bytes, if any, go in.
        std::remove(copy().c_str());
        if (c.present) writeAll(copy(), c.copy);
        EXPECT_TRUE(CCResManager::Reload()) << c.what;
        EXPECT_EQ(readAll(copy()), pack) << c.what;
        EXPECT_EQ(CCResManager::shared()->GetText(10), "Run 500 m") << c.what;
    }
}

TEST_F(ResManager, ABrokenPackCountsAsMissing) {
    const Bytes pack = packBytes();
    const struct {
        const char* what;
        bool shipped;
        Bytes bytes;
    } cases[] = {
        {"no pack anywhere", false, {}},
        {"broken package copy", true, Bytes(pack.begin(), pack.end() - 1)},
    };
    for (const auto& c : cases) {
        dropManagers();
        std::remove((package + "res.z").c_str());
        if (c.shipped) shipPack(c.bytes);
        EXPECT_FALSE(CCResManager::Reload()) << c.what;
        // A pack that fails its check must not stay in the writable directory, and it is not left
        // there in part either.
        EXPECT_FALSE(exists(copy())) << c.what;
        CCResManager* res = CCResManager::shared();
        EXPECT_EQ(res->stringCount(), 0u) << c.what;
        EXPECT_EQ(res->GetStr(10, 0, nullptr), 0u) << c.what;
        EXPECT_EQ(res->LoadFile(1, nullptr), nullptr) << c.what;
    }
}

// A writable directory that takes no copy (a full disk; a path through a regular file, which
// stops root as well) plays from the package's pack held in memory, and says why it could not
// copy it.
TEST_F(ResManager, AnUnwritableDirectoryPlaysFromThePackagesPack) {
    const Bytes pack = packBytes();
    shipPack(pack);
    writeAll(root + "/blocker", toBytes("a file, not a folder"));
    // The limit of 100 bytes stops the copy part way because the pack is longer than that; the
    // second row leaves the size unlimited and fails on the path instead.
    const struct {
        const char* what;
        std::string dir;
        rlim_t sizeLimit;
        int error;
    } cases[] = {
        {"full disk", data, 100, EFBIG},
        {"not a folder", root + "/blocker/data/", RLIM_INFINITY, ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropManagers();
        eng::FileUtils::shared().setWritablePath(c.dir);
        {
            fixtures::FileSizeLimit limit(c.sizeLimit);
            ASSERT_TRUE(CCResManager::Reload());
        }
        CCResManager* res = CCResManager::shared();
        EXPECT_EQ(res->copyError(), c.error);
        EXPECT_FALSE(exists(c.dir + "res.z"));
        EXPECT_EQ(res->stringCount(), 4u);
        EXPECT_EQ(res->GetText(10), "Run 500 m");
        std::vector<uint8_t> two;
        EXPECT_TRUE(res->LoadFileData(2, two));
        EXPECT_EQ(two, Bytes(5000, 0x42));
    }
    // Once the directory takes the copy again, nothing is reported.
    dropManagers();
    eng::FileUtils::shared().setWritablePath(data);
    ASSERT_TRUE(CCResManager::Reload());
    EXPECT_EQ(CCResManager::shared()->copyError(), 0);
    EXPECT_EQ(readAll(copy()), pack);
}

TEST_F(ResManager, ReloadReplacesWhatWasLoaded) {
    shipPack(packBytes());
    ASSERT_TRUE(CCResManager::Reload());
    testpack::Pack small;
    small.files = {{7, toBytes("seven")}};
    // The new copy is intact, so Reload() takes it and leaves the package's pack alone. That pack
    // still holds text 10, so the empty answer below shows that old and new contents are not
    // mixed.
    writeAll(copy(), testpack::build(small).bytes);
    ASSERT_TRUE(CCResManager::Reload());
    CCResManager* res = CCResManager::shared();
    EXPECT_EQ(res->stringCount(), 0u);
    EXPECT_EQ(res->GetText(10), "");
    std::vector<uint8_t> seven;
    EXPECT_TRUE(res->LoadFileData(7, seven));
    EXPECT_EQ(seven, toBytes("seven"));
}

// The pack is read and checked once per load: a copy that shrinks or goes away under the running
// game changes nothing that is served, until the next load.
TEST_F(ResManager, DataFilesComeFromThePackAsLoaded) {
    const Bytes pack = packBytes();
    shipPack(pack);
    ASSERT_TRUE(CCResManager::Reload());
    // The order matters: the copy is first cut to 100 bytes, then removed, with no Reload() in
    // between, so both rounds read what the first load kept in memory.
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "copy removed" : "copy shrank");
        if (removed) std::remove(copy().c_str());
        else
            writeAll(copy(), Bytes(pack.begin(), pack.begin() + 100));
        std::vector<uint8_t> segment;
        EXPECT_TRUE(CCResManager::shared()->LoadFileData(121, segment));
        EXPECT_EQ(segment, toBytes("pit segment"));
        EXPECT_EQ(CCResManager::shared()->GetText(10), "Run 500 m");
    }
}

TEST_F(ResManager, LoadLuaStrAddsATerminator) {
    // No pack is needed here: the script is read as a plain file by name from the package
    // directory. The result has a zero byte after its 8 characters, and the caller frees it.
    writeAll(package + "script.txt", toBytes("print(1)"));
    char* s = CCResManager::LoadLuaStr("script.txt");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "print(1)");
    std::free(s);
    EXPECT_EQ(CCResManager::LoadLuaStr("absent.txt"), nullptr);
}

}  // namespace

namespace {

// The pack the content tool builds for the game passes the same checks and holds a sound table.
TEST_F(ResManager, BuiltContentPackIsIntact) {
    // KWED_ASSETS_DIR is set when the tests are compiled. Without built content the test is
    // skipped, not failed, so the rest of the suite does not depend on it.
    const std::string built = std::string(KWED_ASSETS_DIR) + "/res.z";
    if (!exists(built)) GTEST_SKIP() << "no built content at " << built;
    writeAll(package + "res.z", readAll(built));
    ASSERT_TRUE(CCResManager::Reload());
    CCResManager* res = CCResManager::shared();
    EXPECT_GT(res->stringCount(), 0u);
    std::vector<uint8_t> sounds;
    ASSERT_TRUE(res->LoadFileData(1, sounds));
    EXPECT_GE(sounds.size(), 4u);
}

}  // namespace
