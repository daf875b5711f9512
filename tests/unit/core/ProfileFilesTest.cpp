// The three profile files: exact bytes of new files, a save written and read back, field
// positions, and the accessors.
#include <cstring>

#include "CoreTestDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The bytes are widened to unsigned before shifting, so a high byte of 0x80 or more does not shift
// into a sign bit; four bytes of 0xFF give -1.
int32_t i32At(const Bytes& b, size_t pos) {
    return int32_t(uint32_t(b[pos]) | (uint32_t(b[pos + 1]) << 8) | (uint32_t(b[pos + 2]) << 16) |
                   (uint32_t(b[pos + 3]) << 24));
}

class ProfileFiles : public CoreDirTest {};

TEST_F(ProfileFiles, FirstStartWritesTheNewFileRecords) {
    // Constructing the manager is enough: it finds no files, builds new records and writes all
    // three, with no save call in the test.
    CCTotalManager total;
    const Bytes set = readAll(data + "app_set.dat");
    const Bytes save = readAll(data + "app_save.dat");
    const Bytes version = readAll(data + "app_version.dat");

    EXPECT_EQ(set, (Bytes{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(version, (Bytes{0, 0, 0, 0}));
    ASSERT_EQ(save.size(), 868u);

    // Every byte of a new save is zero except these.
    Bytes expected(868, 0);
    expected[80] = 1;   // tutorial pending
    expected[92] = 1;   // role 0 owned
    expected[100] = 1;  // stage 0 owned
    expected[104] = 1;  // level 1
    // Each role has an 80-byte block from 280 on, so role 3 starts at 520 and its two flags are at
    // 560 and 566. The four blocks end at 600, where the task slots begin, 44 bytes apart.
    for (int role = 0; role < 4; ++role) {
        expected[280 + 80 * role + 40] = 1;  // weapon slot 0 owned
        expected[280 + 80 * role + 46] = 1;  // and equipped
    }
    expected[644] = 2;  // task slot 1: type 2
    expected[688] = 4;  // task slot 2: type 4
    EXPECT_EQ(save, expected);
    EXPECT_EQ(i32At(save, 600), 0);
    EXPECT_EQ(total.levelAtRunStart, 1);
    EXPECT_EQ(total.appVersion, 0);
}

// Each field lands at its offset with its width, little-endian.
TEST_F(ProfileFiles, FieldsLandAtTheirOffsets) {
    struct Case {
        const char* field;
        void (*set)(stuAppSave_tag&);
        size_t offset;
        Bytes bytes;
    };
    // An offset points at the byte that changes, which need not be the field's first: passWord
    // starts at 36 and its last character is at 67. Rows may list fewer bytes than the field has
    // when the rest stay zero. Offsets into a role's block are spelled out as base plus position:
    // role 1's block starts at 360 and its tenth 4-byte death count lies 36 bytes further.
    const Case cases[] = {
        {"passKey", [](stuAppSave_tag& s) { s.passKey = 0x01020304; }, 0, {4, 3, 2, 1}},
        {"userName", [](stuAppSave_tag& s) { std::memcpy(s.userName, "abcd", 4); }, 4, {'a', 'b', 'c', 'd'}},
        {"passWord", [](stuAppSave_tag& s) { s.passWord[31] = 'z'; }, 67, {'z'}},
        {"userKey", [](stuAppSave_tag& s) { s.userKey = 0xA1B2C3D4; }, 68, {0xD4, 0xC3, 0xB2, 0xA1}},
        {"userType", [](stuAppSave_tag& s) { s.userType = 7; }, 72, {7, 0, 0, 0}},
        {"currentRole", [](stuAppSave_tag& s) { s.currentRole = 3; }, 84, {3, 0, 0, 0}},
        {"weaponId", [](stuAppSave_tag& s) { s.weaponId = -2; }, 88, {0xFE, 0xFF}},
        {"headGearId", [](stuAppSave_tag& s) { s.headGearId = 0x1234; }, 90, {0x34, 0x12}},
        {"roleOwned", [](stuAppSave_tag& s) { s.roleOwned[3] = 1; }, 95, {1}},
        {"currentStage", [](stuAppSave_tag& s) { s.currentStage = 2; }, 96, {2, 0, 0, 0}},
        {"stageOwned", [](stuAppSave_tag& s) { s.stageOwned[2] = 1; }, 102, {1}},
        {"exp", [](stuAppSave_tag& s) { s.exp = 1000; }, 108, {0xE8, 0x03, 0, 0}},
        {"gold", [](stuAppSave_tag& s) { s.gold = -1; }, 112, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"diamonds", [](stuAppSave_tag& s) { s.diamonds = 9; }, 116, {9, 0, 0, 0}},
        {"trialRuns of role 3", [](stuAppSave_tag& s) { *s.trialRunsOf(3) = 5; }, 124, {5, 0, 0, 0}},
        {"itemLevel", [](stuAppSave_tag& s) { s.itemLevel[4] = 5; }, 136, {5, 0}},
        {"stats", [](stuAppSave_tag& s) { s.stats[12] = 6; }, 188, {6, 0, 0, 0}},
        {"quickStartRuns", [](stuAppSave_tag& s) { s.quickStartRuns = 1; }, 192, {1}},
        {"roleChooseRuns", [](stuAppSave_tag& s) { s.roleChooseRuns = 1; }, 196, {1}},
        {"onlineRuns", [](stuAppSave_tag& s) { s.onlineRuns = 1; }, 200, {1}},
        {"headRuns", [](stuAppSave_tag& s) { s.headRuns[6] = 1; }, 228, {1}},
        {"roleRuns", [](stuAppSave_tag& s) { s.roleRuns[3] = 1; }, 244, {1}},
        {"bestDiamonds", [](stuAppSave_tag& s) { s.bestDiamonds = 1; }, 248, {1}},
        {"vsWins", [](stuAppSave_tag& s) { s.vsWins = 1; }, 252, {1}},
        {"vsLosses", [](stuAppSave_tag& s) { s.vsLosses = 1; }, 256, {1}},
        {"totalDiamonds", [](stuAppSave_tag& s) { s.totalDiamonds = 1; }, 260, {1}},
        {"totalRevives", [](stuAppSave_tag& s) { s.totalRevives = 1; }, 264, {1}},
        {"totalDoubleJumps", [](stuAppSave_tag& s) { s.totalDoubleJumps = 1; }, 268, {1}},
        {"deathCounts of role 1", [](stuAppSave_tag& s) { s.roleClothes[1].deathCounts[9] = 2; }, 360 + 36, {2}},
        {"weaponUnlocked of role 2", [](stuAppSave_tag& s) { s.roleClothes[2].weaponUnlocked[5] = 1; }, 440 + 57, {1}},
        {"headOwned of role 3", [](stuAppSave_tag& s) { s.roleClothes[3].headOwned[0] = 1; }, 520 + 58, {1}},
        {"headWorn of role 3", [](stuAppSave_tag& s) { s.roleClothes[3].headWorn[6] = 1; }, 520 + 71, {1}},
        {"headUnlocked of role 3", [](stuAppSave_tag& s) { s.roleClothes[3].headUnlocked[6] = 1; }, 520 + 78, {1}},
        {"task slot 2 step", [](stuAppSave_tag& s) { s.tasks[2].step = 3; }, 692, {3}},
        {"task slot 1 progress", [](stuAppSave_tag& s) { s.tasks[1].progress[6] = 4; }, 644 + 40, {4}},
        {"taskStep", [](stuAppSave_tag& s) { s.taskStep[14] = 2; }, 788, {2}},
        {"honors", [](stuAppSave_tag& s) { s.honors[59] = 1; }, 851, {1}},
        {"shopClosed", [](stuAppSave_tag& s) { s.shopClosed = 1; }, 852, {1, 0}},
        {"honor54Role0", [](stuAppSave_tag& s) { s.honor54Role0 = 1; }, 856, {1}},
        {"honor54Role1", [](stuAppSave_tag& s) { s.honor54Role1 = 1; }, 860, {1}},
        {"playerId", [](stuAppSave_tag& s) { s.playerId = 0x80000001u; }, 864, {1, 0, 0, 0x80}},
    };
    const Bytes base = stuAppSave_tag::newFile().encode();
    for (const Case& c : cases) {
        // A fresh record per row keeps changes from piling up. The expected bytes are the
        // unchanged encoding with the row's bytes laid over it, and the whole record is compared,
        // so a field that also spilled into a neighbour would fail.
        stuAppSave_tag s = stuAppSave_tag::newFile();
        c.set(s);
        Bytes got = s.encode();
        ASSERT_EQ(got.size(), 868u) << c.field;
        Bytes want = base;
        std::copy(c.bytes.begin(), c.bytes.end(), want.begin() + long(c.offset));
        EXPECT_EQ(got, want) << c.field;

        // Encoding the decoded record again shows up a field that is read from another place than
        // it was written to.
        stuAppSave_tag back;
        ASSERT_TRUE(stuAppSave_tag::decode(got.data(), got.size(), back)) << c.field;
        EXPECT_EQ(back.encode(), got) << c.field;
    }
}

TEST_F(ProfileFiles, SettingsFieldsLandAtTheirOffsets) {
    stuAppSet_tag s;
    s.musicOn = 0;
    s.effectsOn = 1;
    s.loginRewardDue = 1;
    s.lastLoginDay = 19000;
    s.loginStreak = 6;
    // 19000 is 0x4A38, stored low byte first at offset 8 as 0x38, 0x4A. The reward flag is at 4
    // and the streak at 12.
    EXPECT_EQ(s.encode(), (Bytes{0, 1, 0, 0, 1, 0, 0, 0, 0x38, 0x4A, 0, 0, 6, 0, 0, 0}));
}

// Everything written is read back as it was, reserved bytes included.
TEST_F(ProfileFiles, SaveWrittenAndReadBack) {
    Bytes saveImage;
    {
        // The first manager lives in its own block, so it is gone before the second one loads and
        // the values can come from the disk alone.
        CCTotalManager total;
        stuAppSave_tag& s = total.appSave;
        s.currentRole = 2;
        s.currentStage = 3;
        // The values must lie within what loading accepts, or the second manager would repair
        // them: 25 is the highest level and 5 the highest item level, while 26 and 6 are reset.
        s.level = 25;
        s.gold = 123456;
        s.itemLevel[2] = 5;
        // Reserved bytes are set to values other than zero because a reader that skipped them
        // would write zeros back and lose them.
        s.reserved76[1] = 0x77;
        s.reserved854[0] = 0x55;
        s.tasks[0].reserved8[1] = -9;
        s.tasks[1].type = 13;
        s.tasks[1].step = 4;
        s.taskStep[13] = 4;
        s.roleClothes[2].reserved79 = 0x66;
        s.playerId = 4242;
        total.appSet.musicOn = 0;
        total.appSet.reserved5[2] = 0x11;
        total.appSet.loginStreak = 3;
        total.appVersion = 77;
        ASSERT_TRUE(total.SaveDataData(SAVE_SETTINGS | SAVE_PROFILE | SAVE_VERSION));
        saveImage = s.encode();
    }
    const Bytes onDisk = readAll(data + "app_save.dat");
    EXPECT_EQ(onDisk, saveImage);

    CCTotalManager again;
    EXPECT_EQ(again.appSave.encode(), saveImage);
    EXPECT_EQ(again.appSet.musicOn, 0);
    EXPECT_EQ(again.appSet.reserved5[2], 0x11);
    EXPECT_EQ(again.appSet.loginStreak, 3);
    EXPECT_EQ(again.GetAppVersion(), 77);
    // The level at the run's start is taken from the loaded save, not from the 1 of a new profile.
    EXPECT_EQ(again.levelAtRunStart, 25);
    EXPECT_EQ(readAll(data + "app_save.dat"), saveImage) << "an intact file is not rewritten";
}

TEST_F(ProfileFiles, SaveDataDataWithNoBitsWritesNothing) {
    CCTotalManager total;
    // The constructor has already written the three files, so they are removed first; otherwise a
    // stray write could not be told from the earlier one.
    std::remove((data + "app_set.dat").c_str());
    std::remove((data + "app_save.dat").c_str());
    std::remove((data + "app_version.dat").c_str());
    EXPECT_TRUE(total.SaveDataData(0));
    EXPECT_FALSE(exists(data + "app_set.dat"));
    EXPECT_FALSE(exists(data + "app_save.dat"));
    EXPECT_FALSE(exists(data + "app_version.dat"));
}

TEST_F(ProfileFiles, SetAppVersionWritesTheVersionFile) {
    CCTotalManager total;
    EXPECT_TRUE(total.SetAppVersion(0x01020304));
    EXPECT_EQ(readAll(data + "app_version.dat"), (Bytes{4, 3, 2, 1}));
}

// Plain TEST with a suite name of its own, since no files are involved and googletest does not
// allow TEST and TEST_F in one suite. The rows sit on both sides of each limit: 3 and 4, 16 and 17
// characters.
TEST(ProfileAccounts, CheckLenAcceptsFourToSixteen) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"abc", false}, {"abcd", true},   {"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false},
        {"", false},    {nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CCTotalManager::CheckLen(c.text), c.ok) << (c.text ? c.text : "null");
}

TEST_F(ProfileFiles, NameAndPasswordAreCopiedOnlyWhenTheyPassTheLengthCheck) {
    CCTotalManager total;
    EXPECT_TRUE(total.SetName("player1"));
    // Three characters are refused and the name set before stays.
    EXPECT_FALSE(total.SetName("abc"));
    EXPECT_EQ(total.GetUserName(), "player1");
    EXPECT_TRUE(total.SetPassWord("sixteen-chars-ok"));
    EXPECT_EQ(total.GetPassWord(), "sixteen-chars-ok");
    // A field filled to its last byte (from a file) is read bounded.
    std::memset(total.appSave.userName, 'q', sizeof total.appSave.userName);
    // All 32 bytes are taken and the field has no zero byte, so the read has to stop at the
    // field's size.
    EXPECT_EQ(total.GetUserName(), std::string(32, 'q'));
}

}  // namespace
