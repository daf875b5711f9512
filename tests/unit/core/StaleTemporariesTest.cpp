// The temporary files of the atomic writes that a killed program left behind: only plain files
// with the temporary name of one of the given files, directly in the directory, are removed.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "CoreTestDir.h"

namespace {

namespace fs = std::filesystem;

class StaleTemporaries : public CoreDirTest {
protected:
    // Sorted because directory_iterator gives no fixed order. Folders and links are listed too,
    // but nothing below the directory.
    static std::vector<std::string> names(const std::string& dir) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Compares the number of files removed with the expected one, for the four file names whose
    // temporaries may go.
    static bool removeOurs(const std::string& dir, int expected) {
        return DataFiles::removeStaleTemporaries(dir, {"app_set.dat", "app_save.dat", "app_version.dat", "res.z"}) ==
               expected;
    }
};

// A match is the file name, then .tmp in lower case, then exactly six ASCII letters or digits.
// Five or seven characters, a dash or a dot fail, and so does anything before the name.
TEST_F(StaleTemporaries, NamesOfTheAtomicWrites) {
    const struct {
        const char* entry;
        bool ours;
    } cases[] = {
        {"app_save.dat.tmpAbC123", true},
        {"app_save.dat.tmpXXXXXX", true},
        {"app_save.dat.tmp000000", true},
        {"app_save.dat", false},
        {"app_save.dat.tmp", false},
        {"app_save.dat.tmpABCDE", false},
        {"app_save.dat.tmpABCDEFG", false},
        {"app_save.dat.tmpAB-DEF", false},
        {"app_save.dat.tmpAB.DEF", false},
        {"app_save.dat.TMPABCDEF", false},
        {"xapp_save.dat.tmpABCDEF", false},
        {"app_save.da.tmpABCDEF", false},
        {"app_save.dat.tmp\xc3\xa9\xc3\xa9\xc3\xa9", false},  // six bytes, three letters that are not ASCII
    };
    for (const auto& c : cases) EXPECT_EQ(DataFiles::isTemporaryOf(c.entry, "app_save.dat"), c.ours) << c.entry;
    // With an empty file name the entry would fit the pattern, so this has to be refused
    // explicitly.
    EXPECT_FALSE(DataFiles::isTemporaryOf(".tmpABCDEF", ""));
}

// A directory seeded with what a killed game leaves and with everything that must stay.
TEST_F(StaleTemporaries, OnlyOurStaleTemporaryFilesGo) {
    const std::string outside = scratch.folder("outside");
    writeAll(outside + "keep.dat", {7});
    // The name matches on purpose: if the removal followed the folder link made below, this file
    // would vanish.
    writeAll(outside + "res.z.tmpOUT001", {7});

    // One for each of the four file names, which gives the count of 4 expected further down.
    const char* const stale[] = {"app_set.dat.tmpa1B2c3", "app_save.dat.tmpXXXXXX", "app_version.dat.tmp9zZ9zZ",
                                 "res.z.tmpQwErTy"};
    for (const char* name : stale) writeAll(data + name, {1, 2, 3});
    const char* const lookAlikes[] = {
        "app_save.dat",     "res.z",          "app_save.dat.tmp",    "app_save.dat.tmpABCDE",
        "res.z.tmpABCDEFG", "res.z.TMPABCDE", "other.dat.tmpABCDEF", "STATE.tmp.1234",
        "app_save.dat~",    "res.z.tmpAB CD", "notes.txt",
    };
    for (const char* name : lookAlikes) writeAll(data + name, {9});
    // FOLDER has six letters, so the name matches and only the file type keeps this folder and its
    // content.
    ASSERT_EQ(::mkdir((data + "app_set.dat.tmpFOLDER").c_str(), 0755), 0);  // a folder by our name
    writeAll(data + "app_set.dat.tmpFOLDER/inside", {9});
    ASSERT_EQ(::mkdir((data + "sub").c_str(), 0755), 0);
    writeAll(data + "sub/app_save.dat.tmpABCDEF", {9});  // below the directory
    // Links with matching names to a file, to a folder and to a target that does not exist. All
    // three have to stay, so the type test must look at the link itself and not at what it points
    // to.
    ASSERT_EQ(::symlink((outside + "keep.dat").c_str(), (data + "res.z.tmpLINK01").c_str()), 0);
    ASSERT_EQ(::symlink(outside.c_str(), (data + "app_save.dat.tmpLINK02").c_str()), 0);
    ASSERT_EQ(::symlink((outside + "gone").c_str(), (data + "app_set.dat.tmpLINK03").c_str()), 0);

    // What has to remain: the look-alikes plus the folders and links. It is sorted so that it can
    // be compared with the result of names.
    std::vector<std::string> expected(std::begin(lookAlikes), std::end(lookAlikes));
    for (const char* name :
         {"app_set.dat.tmpFOLDER", "sub", "res.z.tmpLINK01", "app_save.dat.tmpLINK02", "app_set.dat.tmpLINK03"})
        expected.push_back(name);
    std::sort(expected.begin(), expected.end());

    EXPECT_TRUE(removeOurs(data, 4));
    EXPECT_EQ(names(data), expected);
    // The look-alikes hold the byte 9, so this also notices a file that was kept but emptied or
    // rewritten.
    for (const char* name : lookAlikes) EXPECT_EQ(readAll(data + name), (std::vector<uint8_t>{9})) << name;
    EXPECT_TRUE(exists(data + "app_set.dat.tmpFOLDER/inside"));
    EXPECT_TRUE(exists(data + "sub/app_save.dat.tmpABCDEF"));
    EXPECT_EQ(names(outside), (std::vector<std::string>{"keep.dat", "res.z.tmpOUT001"})) << "nothing behind a link";
    EXPECT_EQ(readAll(outside + "keep.dat"), (std::vector<uint8_t>{7}));

    EXPECT_TRUE(removeOurs(data, 0)) << "a second start finds nothing more";
    // A missing directory counts as 0 removed and is not an error.
    EXPECT_TRUE(removeOurs(root + "/absent/", 0)) << "no directory, nothing done";
}

}  // namespace
