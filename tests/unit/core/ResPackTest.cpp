// Reading the resource pack and its gzip members: the layouts the format allows, and broken,
// truncated and lying packs, which must be refused without reading out of bounds.
#include <cstdlib>
#include <functional>

#include "CoreTestDir.h"
#include "TestPackWriter.h"
#include "core/logic/GzipMember.h"
#include "core/logic/ResPack.h"

namespace {

using testpack::Bytes;
using testpack::toBytes;

// The ids rise in both lists because the parser refuses an unsorted index, and later tests patch
// entries by position, so adding or reordering entries here shifts their offsets. The empty text
// 200 covers an entry of length zero.
testpack::Pack samplePack() {
    testpack::Pack p;
    p.texts = {{10, "Run far"}, {200, ""}, {201, "Achiever"}, {1061, "Exchange?"}};
    p.files = {{1, toBytes("sound table")}, {4, Bytes(3000, 7)}, {121, toBytes("pit")}};
    p.nTrail = 2;
    return p;
}

// Gives only the verdict and drops the parsed pack. The tests that need the contents call
// ResPack::parse themselves.
bool parses(const Bytes& b) {
    ResPack p;
    return ResPack::parse(b.data(), b.size(), p);
}

// ---- gzip members ----

TEST(GzipMember, InflatesWhatTheHeaderAnnounces) {
    const Bytes text = toBytes("the quick brown fox jumps over the lazy dog, twice: the quick brown fox");
    // The option fields are the header flag bits, the name, whether to spoil the CRC, and the
    // length to announce, where -1 keeps the true one. In gzip, bits 0x02, 0x04, 0x08 and 0x10
    // stand for header checksum, extra field, name and comment, each of which moves the start of
    // the compressed body. The last case must still give the text: a wrong CRC does not fail a
    // member, while a wrong length does.
    const struct {
        const char* what;
        testpack::GzipOptions opt;
    } cases[] = {
        {"plain", {}},
        {"name", {0x08, "textblock.bin", false, -1}},
        {"every optional part", {0x02 | 0x04 | 0x08 | 0x10 | 0x20, "n", false, -1}},
        {"wrong CRC", {0, "", true, -1}},
    };
    for (const auto& c : cases) {
        Bytes m = testpack::gzip(text, c.opt);
        unsigned long size = 0;
        unsigned char* out = Unzip_Data(m.data(), m.size(), &size);
        ASSERT_NE(out, nullptr) << c.what;
        EXPECT_EQ(Bytes(out, out + size), text) << c.what;
        // The caller owns the returned buffer and releases it with free, not delete.
        std::free(out);
    }
}

// An empty result is still a non-null buffer, so null is left to mean failure alone. The caller
// has to free it like any other.
TEST(GzipMember, EmptyMemberGivesAnEmptyBuffer) {
    Bytes m = testpack::gzip({});
    // Starts at a value other than 0 so that the check below proves the size was written.
    unsigned long size = 99;
    unsigned char* out = Unzip_Data(m.data(), m.size(), &size);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(size, 0u);
    std::free(out);
}

TEST(GzipMember, BrokenMembersGiveNull) {
    const Bytes text = toBytes("abcabcabcabcabcabcabcabcabcabcabc-some-more-text-to-squeeze");
    Bytes good = testpack::gzip(text);
    // Works on a fresh copy of the good member, so each case carries one defect and cannot inherit
    // another's.
    auto with = [&](void (*change)(Bytes&)) {
        Bytes b = good;
        change(b);
        return b;
    };
    // Hand-made DEFLATE bodies: a stored block whose check length is wrong, and a block of type 3.
    const Bytes storedBadNlen = {0x01, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'};
    // A DEFLATE stored block: 0x01 marks the last block with type 0, then come the length and its
    // complement, low byte first. Length 3 is 03 00 and its complement 0xFFFC is FC FF, which the
    // block above gets wrong with 00 00.
    const Bytes storedGood = {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'};
    // 0x07 is binary 111: the lowest bit marks the last block and the next two give type 3, which
    // DEFLATE reserves.
    const Bytes type3 = {0x07, 0x00};
    const struct {
        const char* what;
        Bytes member;
    } cases[] = {
        {"bad magic", with([](Bytes& b) { b[1] = 0x8C; })},
        {"method 7", with([](Bytes& b) { b[2] = 7; })},
        {"output beyond the announced length",
         testpack::gzip(text, {0, "", false, static_cast<long long>(text.size()) - 1})},
        {"output short of the announced length",
         testpack::gzip(text, {0, "", false, static_cast<long long>(text.size()) + 1})},
        {"announced length far too big", testpack::gzip(text, {0, "", false, 0x7FFFFFFF})},
        {"stored block with a wrong check length", testpack::gzipRaw(storedBadNlen, 3)},
        {"block type 3", testpack::gzipRaw(type3, 0)},
        {"stored block beyond the announced length", testpack::gzipRaw(storedGood, 2)},
        {"extra field past the end", with([](Bytes& b) {
             // Announces an extra field whose length, 0xFFFF or 65535 bytes, runs far beyond this
             // short member.
             b[3] = 0x04;
             b[10] = 0xFF;
             b[11] = 0xFF;
         })},
        {"name without its zero byte",
         [] {
             // Ten header bytes with the name flag set, then 12 letters and no terminator. The 22
             // bytes exceed the 18 of header plus trailer, so the search for the zero byte has to
             // stop at the end of the input by itself.
             Bytes b = {0x1F, 0x8B, 8, 0x08, 0, 0, 0, 0, 0, 3};
             b.insert(b.end(), 12, 'n');
             return b;
         }()},
        {"shorter than header and trailer", Bytes{0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 0, 0}},
        {"corrupt body", with([](Bytes& b) {
             // Flips bits only between the 10-byte header and the 8-byte trailer. The announced
             // length stays right, so the refusal has to come from the body.
             for (size_t i = 10; i < b.size() - 8; ++i) b[i] ^= 0xA5;
         })},
    };
    for (const auto& c : cases) {
        Bytes m = c.member;
        unsigned long size = 12345;
        EXPECT_EQ(Unzip_Data(m.data(), m.size(), &size), nullptr) << c.what;
    }
    // The stored block itself is fine when the lengths agree.
    Bytes ok = testpack::gzipRaw(storedGood, 3);
    // Shows that the refusals above come from the lengths: the same block with 3 announced is
    // accepted, with 2 it is not.
    unsigned long size = 0;
    unsigned char* out = Unzip_Data(ok.data(), ok.size(), &size);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Bytes(out, out + size), toBytes("abc"));
    std::free(out);
}

// The flags add a name and a comment, so the cuts also fall inside the optional header parts. The
// size pointer is null here, which a refused member has to tolerate.
TEST(GzipMember, EveryTruncationIsRefused) {
    Bytes m = testpack::gzip(toBytes("truncate me at every length, please"), {0x08 | 0x10, "nm", false, -1});
    for (size_t n = 0; n < m.size(); ++n) {
        // Copying the prefix gives a buffer that ends at the cut, so a read beyond it leaves the
        // vector and a memory checker can report it. Passing a shorter length over the full data
        // would hide such a read.
        Bytes cut(m.begin(), m.begin() + long(n));
        EXPECT_EQ(Unzip_Data(cut.data(), cut.size(), nullptr), nullptr) << n;
    }
}

// ---- pack layout ----

TEST(ResPackLayout, ReadsTextsFilesAndTrailingRecords) {
    testpack::Built built = testpack::build(samplePack());
    ResPack p;
    ASSERT_TRUE(ResPack::parse(built.bytes.data(), built.bytes.size(), p));
    EXPECT_EQ(p.strIndex.size(), 4u);
    EXPECT_EQ(p.fileIndex.size(), 3u);
    EXPECT_EQ(p.nTrail, 2);
    // Two records of 40 bytes each. Index 41 in the next check is therefore 1 * 40 + 1.
    EXPECT_EQ(p.trailRecords.size(), 80u);
    EXPECT_EQ(p.trailRecords[41], 2);  // record 1 byte 1
}

// With a string count of 0 neither the string index nor the text member and its size is present.
// The file count then comes right after the 4-byte string count.
TEST(ResPackLayout, WithoutTextsTheFileCountFollowsAtFour) {
    testpack::Pack pack = samplePack();
    pack.texts.clear();
    testpack::Built built = testpack::build(pack);
    ASSERT_EQ(built.nFilePos, 4u);
    ResPack p;
    ASSERT_TRUE(ResPack::parse(built.bytes.data(), built.bytes.size(), p));
    EXPECT_TRUE(p.strIndex.empty());
    EXPECT_EQ(p.fileIndex.size(), 3u);
}

// A file count of 0 leaves no index and no members, so the trail count begins 4 bytes after the
// start of the file count.
TEST(ResPackLayout, WithoutFilesTheTrailCountFollowsTheirCount) {
    testpack::Pack pack = samplePack();
    pack.files.clear();
    testpack::Built built = testpack::build(pack);
    ASSERT_EQ(built.nTrailPos, built.nFilePos + 4);
    ResPack p;
    ASSERT_TRUE(ResPack::parse(built.bytes.data(), built.bytes.size(), p));
    EXPECT_EQ(p.nTrail, 2);
}

// Twelve bytes are the smallest pack: three 4-byte counts of 0. A trail count of 0xFFFFFFFF is -1
// when read as signed; it is accepted and stored as 0, not refused like the huge positive counts
// in LyingCountsAndOffsetsAreRefused.
TEST(ResPackLayout, EmptyPackAndNegativeTrailCount) {
    Bytes empty = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(parses(empty));
    Bytes negative = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    ResPack p;
    ASSERT_TRUE(ResPack::parse(negative.data(), negative.size(), p));
    EXPECT_EQ(p.nTrail, 0);
}

// Stops one byte short of the full length, so even a pack that lacks only the last byte of its
// last record has to fail.
TEST(ResPackLayout, EveryTruncationIsRefused) {
    const Bytes full = testpack::build(samplePack()).bytes;
    for (size_t n = 0; n < full.size(); ++n)
        EXPECT_FALSE(parses(Bytes(full.begin(), full.begin() + long(n)))) << "cut at " << n;
}

// The pack ends with its last trailing record (or its trail count): bytes after that end, of
// any kind, are not part of any pack and the file is refused.
TEST(ResPackLayout, BytesPastTheEndAreRefused) {
    // The packs differ in what they end with or leave out: trailing records, a bare trail count of
    // 0, or no file members before the trail. The end is computed differently in each, so each
    // gets every tail.
    testpack::Pack noTrail = samplePack();
    noTrail.nTrail = 0;
    testpack::Pack noFiles = samplePack();
    noFiles.files.clear();
    const Bytes another = testpack::build(samplePack()).bytes;
    const struct {
        const char* what;
        Bytes tail;
    } tails[] = {
        {"one zero byte", Bytes(1, 0)},
        {"a trailing record's worth", Bytes(ResPack::kTrailRecordSize, 0)},
        {"junk", Bytes(5000, 0xA5)},
        {"a second pack", another},
    };
    for (const testpack::Pack& pack : {samplePack(), noTrail, noFiles}) {
        const Bytes exact = testpack::build(pack).bytes;
        // The exact pack has to parse first; otherwise the refusals below could have some other
        // cause than the added bytes.
        ASSERT_TRUE(parses(exact));
        for (const auto& t : tails) {
            Bytes longer = exact;
            longer.insert(longer.end(), t.tail.begin(), t.tail.end());
            EXPECT_FALSE(parses(longer)) << t.what << " after a pack of " << pack.nTrail << " records";
        }
    }
}

TEST(ResPackLayout, LyingCountsAndOffsetsAreRefused) {
    const testpack::Built built = testpack::build(samplePack());
    // An index entry is 12 bytes: id at +0, size at +4 and offset at +8, each 4 bytes. With three
    // files the last entry starts 2 * 12 = 24 bytes after the first.
    const size_t firstFileEntry = built.fileIndexPos;
    const size_t lastFileEntry = built.fileIndexPos + 24;
    using Patch = std::function<void(Bytes&)>;
    // The string index starts at byte 4, after its count, and has the same 12-byte entries. So 4 +
    // 12 * 3 + 8 = 48 is the offset field of the fourth text, 44 its length, and 4 + 12 = 16 the
    // id of the second, where 5 then follows 10 and breaks the order. The constants depend on the
    // four texts of samplePack.
    const struct {
        const char* what;
        Patch patch;
    } cases[] = {
        {"huge string count", [](Bytes& b) { testpack::putU32(b, 0, 0xFFFFFFFF); }},
        {"string count one too many", [](Bytes& b) { testpack::putU32(b, 0, 5); }},
        {"text member size past the end", [&](Bytes& b) { testpack::putU32(b, built.textSizePos, 0x7FFFFFF0); }},
        {"text beyond the text block", [](Bytes& b) { testpack::putU32(b, 4 + 12 * 3 + 8, 1000); }},
        {"text length beyond the block", [](Bytes& b) { testpack::putU32(b, 4 + 12 * 3 + 4, 0xFFFFFFFF); }},
        {"unsorted string ids", [](Bytes& b) { testpack::putU32(b, 4 + 12, 5); }},
        {"huge file count", [&](Bytes& b) { testpack::putU32(b, built.nFilePos, 0x20000000); }},
        {"member offset past the end", [&](Bytes& b) { testpack::putU32(b, lastFileEntry + 8, 0xFFFFFF00); }},
        {"member size past the end", [&](Bytes& b) { testpack::putU32(b, lastFileEntry + 4, 0x00FFFFFF); }},
        {"member inside the index", [&](Bytes& b) { testpack::putU32(b, firstFileEntry + 8, 0); }},
        {"member not a gzip member",
         [&](Bytes& b) {
             // Takes only the low two bytes of the little-endian offset, which is right while the
             // first member starts below 65536. Offsets count from the start of the pack, so the
             // value indexes the bytes directly, and zeroing that byte destroys the gzip magic.
             uint32_t off = uint32_t(b[firstFileEntry + 8]) | (uint32_t(b[firstFileEntry + 9]) << 8);
             b[off] = 0;
         }},
        {"unsorted file ids", [&](Bytes& b) { testpack::putU32(b, lastFileEntry, 2); }},
        {"huge trail count", [&](Bytes& b) { testpack::putU32(b, built.nTrailPos, 0x7FFFFFFF); }},
        {"trail count one too many", [&](Bytes& b) { testpack::putU32(b, built.nTrailPos, 3); }},
    };
    for (const auto& c : cases) {
        // Patches a copy, since the lambdas capture the built pack for its positions and later
        // cases need its bytes unchanged.
        Bytes b = built.bytes;
        c.patch(b);
        EXPECT_FALSE(parses(b)) << c.what;
    }
}

// The result is a position in the index, or -1 for an absent id. The index has to be sorted by id
// as an unsigned number: 0x80000000 and 0xFFFFFFFF would turn negative in a signed comparison and
// send the search the wrong way. The misses lie before the first id and in gaps, and the last
// three checks cover an empty index and a single entry.
TEST(ResPackLayout, BisectionFindsEveryIdAndNothingElse) {
    std::vector<ResPackEntry> index;
    for (uint32_t id : {1u, 5u, 9u, 100u, 0xFFFFFFFFu}) index.push_back({id, 0, 0});
    const struct {
        uint32_t id;
        int at;
    } cases[] = {
        {1, 0}, {5, 1}, {9, 2}, {100, 3}, {0xFFFFFFFFu, 4}, {0, -1}, {6, -1}, {101, -1}, {0x80000000u, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ResPack::find(index, c.id), c.at) << c.id;
    EXPECT_EQ(ResPack::find({}, 0), -1);
    EXPECT_EQ(ResPack::find({{7, 0, 0}}, 7), 0);
    EXPECT_EQ(ResPack::find({{7, 0, 0}}, 3), -1);
}

}  // namespace
