// The player's key file: its record read back only when whole, and its writes atomic.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "net/PlayerKeyFile.h"
#include "net/logic/PlayerKey.h"
#include "tests/fixtures/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// 64 lower-case hex digits, the only form of key a record may hold.
const std::string kKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Gives an empty string when the file cannot be opened, so comparing with expected bytes then
// fails instead of passing.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlayerKeyRecord, OnlyAWholeRecordOfAKeyIsRead) {
    // The record starts with four magic bytes, then the id in bytes 4 to 7 and the key length at
    // byte 8; the key follows. The damage cases below rely on these positions.
    const std::vector<uint8_t> good = net::encodePlayerKey({1001, kKey});
    ASSERT_EQ(good.size(), net::kPlayerKeyRecordSize);
    EXPECT_EQ(std::string(good.begin(), good.begin() + 4), "KKEY");
    EXPECT_EQ(good[4], 0xe9);  // 1001, little-endian
    EXPECT_EQ(good[5], 0x03);
    EXPECT_EQ(good[8], 64);
    net::PlayerKeyRecord back;
    ASSERT_TRUE(net::decodePlayerKey(good, back));
    EXPECT_EQ(back.playerId, 1001);
    EXPECT_EQ(back.key, kKey);

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Every case breaks one thing in a valid record. Clearing bytes 4 and 5 is enough for id 0,
    // since 1001 is 0x000003E9 and its upper bytes are zero already. Setting byte 7 to 0x80 sets
    // the sign bit.
    const Case cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"cut short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"a byte more", [](std::vector<uint8_t>& b) { b.push_back('0'); }},
        {"another magic", [](std::vector<uint8_t>& b) { b[0] = 'k'; }},
        {"id 0", [](std::vector<uint8_t>& b) { b[4] = b[5] = 0; }},
        {"a negative id", [](std::vector<uint8_t>& b) { b[7] = 0x80; }},
        {"another length", [](std::vector<uint8_t>& b) { b[8] = 63; }},
        {"not hex", [](std::vector<uint8_t>& b) { b[20] = 'g'; }},
        {"upper case", [](std::vector<uint8_t>& b) { b[30] = 'A'; }},
        {"a zero byte", [](std::vector<uint8_t>& b) { b[40] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        // Filled beforehand to show that a refused record leaves the caller's values alone, with
        // no half-read id or key.
        net::PlayerKeyRecord out{7, "kept"};
        EXPECT_FALSE(net::decodePlayerKey(bytes, out));
        EXPECT_EQ(out.playerId, 7);
        EXPECT_EQ(out.key, "kept");
    }
}

TEST(PlayerKeyFile, StoredWholeReadBackAndBrokenFilesLeftAlone) {
    fixtures::ScratchDir scratch{"kwed-key-file"};
    ASSERT_TRUE(scratch.ok());
    const std::string path = scratch.file("app_key.dat");
    net::PlayerKeyRecord record;
    EXPECT_EQ(PlayerKeyFile::load(path, record), PlayerKeyFile::Loaded::Missing);

    ASSERT_TRUE(PlayerKeyFile::store(path, {1001, kKey}));
    ASSERT_EQ(PlayerKeyFile::load(path, record), PlayerKeyFile::Loaded::Ok);
    EXPECT_EQ(record.playerId, 1001);
    EXPECT_EQ(record.key, kKey);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask removes the file type bits; 0600 lets only the owner read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a secret readable by others";

    // Replaced whole, and no temporary file stays beside it.
    std::string other = kKey;
    // Reversing gives a different key that is still 64 hex digits, so the second store is valid.
    std::reverse(other.begin(), other.end());
    ASSERT_TRUE(PlayerKeyFile::store(path, {2002, other}));
    ASSERT_EQ(PlayerKeyFile::load(path, record), PlayerKeyFile::Loaded::Ok);
    EXPECT_EQ(record.playerId, 2002);
    EXPECT_EQ(record.key, other);
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(scratch.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "app_key.dat");
    }
    EXPECT_EQ(files, 1u);

    // A write that cannot be made fails and says so.
    EXPECT_FALSE(PlayerKeyFile::store(scratch.file("no-such-folder/app_key.dat"), {1001, kKey}));

    // A broken file is reported and kept as it is; the record asked for is untouched.
    for (const std::string& bytes : {std::string("KKEY"), slurp(path) + "x", std::string(74, 'z')}) {
        // The three contents were built before the first pass, so the middle one is the good
        // record of player 2002 plus one byte, even though this line overwrites the file each
        // time.
        ASSERT_TRUE(scratch.write("app_key.dat", bytes));
        net::PlayerKeyRecord untouched{5, "kept"};
        EXPECT_EQ(PlayerKeyFile::load(path, untouched), PlayerKeyFile::Loaded::Broken);
        EXPECT_EQ(untouched.playerId, 5);
        // Loading must neither delete nor rewrite a file it cannot read.
        EXPECT_EQ(slurp(path), bytes);
    }
}

}  // namespace
