// Save and settings files of the wrong size or with fields out of range are repaired on load and
// written back at once; a failed write leaves the old file as it was.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CoreTestDir.h"
#include "tests/fixtures/FileSizeLimit.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ProfileRepairFiles : public CoreDirTest {};

// The change is a plain function pointer, so the lambdas passed in cannot capture anything. The
// gold of 500 is a marker that shows whether a repair kept the rest of the record.
Bytes saveWith(void (*change)(stuAppSave_tag&)) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    s.gold = 500;  // player data that the repair must keep
    change(s);
    return s.encode();
}

TEST_F(ProfileRepairFiles, OutOfRangeFieldsGetTheirDefault) {
    struct Case {
        const char* what;
        void (*damage)(stuAppSave_tag&);
        bool (*repaired)(const stuAppSave_tag&);
    };
    const Case cases[] = {
        {"role 4",
         [](stuAppSave_tag& s) {
             // Roles run from 0 to 3. A reset to role 0 takes the weapon id along, so 9 becomes 0
             // too.
             s.currentRole = 4;
             s.weaponId = 9;
         },
         [](const stuAppSave_tag& s) { return s.currentRole == 0 && s.weaponId == 0; }},
        {"role -1", [](stuAppSave_tag& s) { s.currentRole = -1; },
         [](const stuAppSave_tag& s) { return s.currentRole == 0; }},
        {"stage 4", [](stuAppSave_tag& s) { s.currentStage = 4; },
         [](const stuAppSave_tag& s) { return s.currentStage == 0; }},
        {"stage -7", [](stuAppSave_tag& s) { s.currentStage = -7; },
         [](const stuAppSave_tag& s) { return s.currentStage == 0; }},
        {"level 0", [](stuAppSave_tag& s) { s.level = 0; }, [](const stuAppSave_tag& s) { return s.level == 1; }},
        {"level 26", [](stuAppSave_tag& s) { s.level = 26; }, [](const stuAppSave_tag& s) { return s.level == 1; }},
        {"item level 6",
         [](stuAppSave_tag& s) {
             s.itemLevel[3] = 6;
             s.itemLevel[1] = 5;
         },
         [](const stuAppSave_tag& s) { return s.itemLevel[3] == 0 && s.itemLevel[1] == 5; }},
        {"task type 15",
         [](stuAppSave_tag& s) {
             // Task types end at 14. Slot 1 gets back the type 2 it has in a new file, and the
             // progress counted for the bad type is cleared with it.
             s.tasks[1].type = 15;
             s.tasks[1].progress[0] = 9;
         },
         [](const stuAppSave_tag& s) { return s.tasks[1].type == 2 && s.tasks[1].progress[0] == 0; }},
        {"task type -1 where the default is taken",
         [](stuAppSave_tag& s) {
             // Slot 0 would get its new-file type 0, but slot 1 has that already and slot 2 has
             // type 2, so the expected type is 1, the lowest one free. The valid slots keep
             // theirs.
             s.tasks[0].type = -1;
             s.tasks[1].type = 0;
             s.tasks[2].type = 2;
         },
         [](const stuAppSave_tag& s) { return s.tasks[0].type == 1 && s.tasks[1].type == 0 && s.tasks[2].type == 2; }},
        {"two slots of one type", [](stuAppSave_tag& s) { s.tasks[2].type = 2; },
         [](const stuAppSave_tag& s) {
             return s.tasks[0].type != s.tasks[1].type && s.tasks[1].type != s.tasks[2].type &&
                    s.tasks[0].type != s.tasks[2].type;
         }},
        {"task step past its ladder",
         [](stuAppSave_tag& s) {
             // Slot 2 has type 4 in a new file. Its step 6 is too high for that type, so the step
             // is taken from the ladder position kept for the type, taskStep[4], which is 2.
             s.tasks[2].step = 6;
             s.taskStep[4] = 2;
         },
         [](const stuAppSave_tag& s) { return s.tasks[2].type == 4 && s.tasks[2].step == 2; }},
        {"negative task step", [](stuAppSave_tag& s) { s.tasks[0].step = -1; },
         [](const stuAppSave_tag& s) { return s.tasks[0].step == 0; }},
        {"ladder position past its ladder",
         [](stuAppSave_tag& s) {
             // Ladders differ in length: position 4 is too far for type 6 and becomes 0, but is
             // valid for type 7.
             s.taskStep[6] = 4;
             s.taskStep[7] = 4;
         },
         [](const stuAppSave_tag& s) { return s.taskStep[6] == 0 && s.taskStep[7] == 4; }},
    };
    for (const Case& c : cases) {
        dropManagers();
        // The file has to be there before the manager is constructed, because loading, repair and
        // writing back all happen in its constructor.
        writeAll(data + "app_save.dat", saveWith(c.damage));
        CCTotalManager total;
        EXPECT_TRUE(c.repaired(total.appSave)) << c.what;
        EXPECT_EQ(total.appSave.gold, 500) << c.what;
        EXPECT_EQ(readAll(data + "app_save.dat"), total.appSave.encode()) << c.what << ": written back";
    }
}

TEST_F(ProfileRepairFiles, FieldsInRangeAreLeftAlone) {
    // Role 3, stage 3, level 25, item level 5 and task type 14 are the last accepted values; one
    // more of each is reset in the test above.
    const Bytes good = saveWith([](stuAppSave_tag& s) {
        s.currentRole = 3;
        s.currentStage = 3;
        s.level = 25;
        s.itemLevel[0] = 5;
        s.tasks[0].type = 14;
        s.tasks[0].step = 6;
        s.taskStep[14] = 7;
        s.taskStep[0] = 10;
    });
    writeAll(data + "app_save.dat", good);
    CCTotalManager total;
    EXPECT_EQ(total.appSave.encode(), good);
}

// A short file keeps what it holds; the bytes it lacks take their new-file values. A long file's
// extra bytes are dropped. Either way the repaired record is written back.
TEST_F(ProfileRepairFiles, WrongSizedSaveIsRepaired) {
    const Bytes full = saveWith([](stuAppSave_tag& s) {
        s.currentStage = 2;
        s.level = 7;
    });
    const struct {
        const char* what;
        size_t keep;
        size_t extra;
    } cases[] = {
        {"empty", 0, 0},
        {"100 bytes", 100, 0},
        {"one byte short", 867, 0},
        {"long", 868, 32},
    };
    for (const auto& c : cases) {
        dropManagers();
        // With 100 bytes kept, the stage at offset 96 is still whole and stays 2, but the level at
        // 104 and the gold at 112 are missing and become 1 and 0, as in a new file.
        Bytes file(full.begin(), full.begin() + long(c.keep));
        file.insert(file.end(), c.extra, 0xEE);
        writeAll(data + "app_save.dat", file);

        CCTotalManager total;
        Bytes want = stuAppSave_tag::newFile().encode();
        std::copy(full.begin(), full.begin() + long(c.keep), want.begin());
        EXPECT_EQ(total.appSave.encode(), want) << c.what;
        EXPECT_EQ(readAll(data + "app_save.dat"), want) << c.what;
    }
}

TEST_F(ProfileRepairFiles, SettingsOfWrongSizeOrStreakAreRepaired) {
    // In the settings record the day is at offset 8 and the streak at 12. A streak of 7 or -1
    // becomes 0 and the day stays 5. The long file shows that the 9 at offset 2 is kept while the
    // three bytes past 16 are dropped.
    const struct {
        const char* what;
        Bytes file;
        Bytes want;
    } cases[] = {
        {"short", {0, 1, 0, 0, 1}, {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"long",
         {0, 0, 9, 0, 0, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 1, 2, 3},
         {0, 0, 9, 0, 0, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0}},
        {"streak 7",
         {1, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0},
         {1, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"streak -1",
         {1, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         {1, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        dropManagers();
        writeAll(data + "app_set.dat", c.file);
        CCTotalManager total;
        EXPECT_EQ(total.appSet.encode(), c.want) << c.what;
        EXPECT_EQ(readAll(data + "app_set.dat"), c.want) << c.what;
    }
}

TEST_F(ProfileRepairFiles, ShortVersionFileIsRepaired) {
    // The one byte present is taken as the lowest of four, so the value is 5 and the file grows to
    // 4 bytes.
    writeAll(data + "app_version.dat", {5});
    CCTotalManager total;
    EXPECT_EQ(total.appVersion, 5);
    EXPECT_EQ(readAll(data + "app_version.dat"), (Bytes{5, 0, 0, 0}));
}

// ---- failed writes ----

std::vector<std::string> entries(const std::string& dir) {
    // Names that begin with a dot are left out, which removes the entries for the directory itself
    // and its parent. A directory that cannot be opened gives an empty list.
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

using fixtures::FileSizeLimit;

TEST_F(ProfileRepairFiles, FailedWriteIsReportedAndKeepsTheOldFile) {
    CCTotalManager total;
    const Bytes oldSave = readAll(data + "app_save.dat");
    const Bytes oldVersion = readAll(data + "app_version.dat");
    total.appSave.gold = 999;
    total.appVersion = 3;
    {
        FileSizeLimit limit(100);  // the 868-byte save cannot be written; the 4-byte word could
        // The profile comes before the version, and the first failure ends the call, so the
        // version file stays old although its 4 bytes would fit.
        EXPECT_FALSE(total.SaveDataData(SAVE_PROFILE | SAVE_VERSION));
    }
    EXPECT_EQ(readAll(data + "app_save.dat"), oldSave);
    EXPECT_EQ(readAll(data + "app_version.dat"), oldVersion) << "a later bit is not written";
    EXPECT_EQ(entries(data).size(), 3u) << "no temporary file is left behind";
    EXPECT_EQ(total.appSave.gold, 999) << "the record in memory stays";
    EXPECT_TRUE(total.SaveDataData(SAVE_PROFILE)) << "the next save writes it whole";
    EXPECT_EQ(readAll(data + "app_save.dat"), total.appSave.encode());
}

TEST_F(ProfileRepairFiles, WriteIntoAnUnusableDirectoryFails) {
    CCTotalManager total;
    const std::string blocker = root + "/plain-file";
    writeAll(blocker, {1});
    // The path changes after the manager was constructed, so each save must look it up again at
    // the time it writes.
    eng::FileUtils::shared().setWritablePath(blocker + "/sub/");  // its parent is a regular file
    EXPECT_FALSE(total.SaveDataData(SAVE_SETTINGS));
    EXPECT_FALSE(total.SetAppVersion(1));
    EXPECT_EQ(readAll(blocker), (Bytes{1}));
}

// A failed write keeps its reason for the player's notice; the profile asks for the notice at
// every failure until the player has been told, and never after.
TEST_F(ProfileRepairFiles, FailedWritesWaitForOneNoticeWithTheFirstReason) {
    const struct {
        const char* what;
        void (*block)(const std::string& top, const std::string& dir);
        SaveFailure reason;
    } cases[] = {
        {"a folder in the save file's place",
         [](const std::string&, const std::string& dir) {
             // An ASSERT macro may be used here because the lambda returns nothing, but a failure
             // leaves only the lambda and the test goes on.
             ASSERT_EQ(std::remove((dir + "app_save.dat").c_str()), 0);
             ASSERT_EQ(::mkdir((dir + "app_save.dat").c_str(), 0755), 0);
         },
         SaveFailure::NotAFile},
        {"a data directory below a plain file",
         [](const std::string& top, const std::string&) {
             writeAll(top + "/plain-file", {1});
             eng::FileUtils::shared().setWritablePath(top + "/plain-file/sub/");
         },
         SaveFailure::NotAFile},
        {"a full disk", nullptr, SaveFailure::DiskFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::FileUtils::shared().setWritablePath(data);
        // These lines undo the rows before: a plain file in root, or a folder in the save file's
        // place. They must run before the manager is constructed, as it loads and creates files at
        // once.
        std::remove((root + "/plain-file").c_str());
        ::rmdir((data + "app_save.dat").c_str());
        CCTotalManager total;
        int asked = 0;
        total.onSaveFailure = [&] { ++asked; };
        if (c.block) c.block(root, data);
        const auto save = [&] {
            if (c.block) return total.SaveDataData(SAVE_PROFILE);
            FileSizeLimit limit(100);
            return total.SaveDataData(SAVE_PROFILE);
        };
        EXPECT_FALSE(save());
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(total.saveNotice.pending());
        EXPECT_EQ(total.saveNotice.reason(), c.reason);
        // The count of requests goes 1, 2 and then stays at 2: both failures before markTold()
        // ask, the two after it do not.
        EXPECT_FALSE(save());
        EXPECT_EQ(asked, 2) << "asked again while the player has not been told";
        total.saveNotice.markTold();
        EXPECT_FALSE(save());
        EXPECT_FALSE(save());
        EXPECT_EQ(asked, 2) << "told once per launch";
        EXPECT_TRUE(total.SaveDataData(0));
    }
}

}  // namespace

namespace {

// A save path that cannot be read as a file keeps a new record in memory and is not overwritten.
TEST_F(ProfileRepairFiles, UnreadableSaveIsLeftAlone) {
    // The folder must be there before the constructor runs, which then meets a save path it cannot
    // read. The settings file is still created, so one unreadable file does not stop that one from
    // being written.
    ASSERT_EQ(::mkdir((data + "app_save.dat").c_str(), 0755), 0);
    CCTotalManager total;
    EXPECT_EQ(total.appSave.encode(), stuAppSave_tag::newFile().encode());
    EXPECT_FALSE(total.SaveDataData(SAVE_PROFILE));
    EXPECT_TRUE(exists(data + "app_set.dat"));
}

}  // namespace
