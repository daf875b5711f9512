// The pack writer's layout, read back by the game's own pack reader and manager, and the tool's
// check verb on good and damaged packs.
#include <cstdio>
#include <map>

#include "ContentTestDir.h"
#include "assets/tool/Gzip.h"
#include "assets/tool/PackCheck.h"
#include "assets/tool/PackReader.h"
#include "assets/tool/PackWriter.h"
#include "core/logic/GzipMember.h"
#include "core/logic/ResPack.h"

namespace {

// The contents of one pack, keyed by id, so a case cannot hold an id twice.
struct PackCase {
    const char* name;
    std::map<uint32_t, std::string> texts;
    std::map<uint32_t, Bytes> files;
};

// Copies the characters without a terminating zero, so "pit" is a file of 3 bytes.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Other tests pick cases by position: 0 for the damage and listing tests, 1, 2 and 4 for the
// layout. New cases belong at the end.
const PackCase kPacks[] = {
    {"texts and files",
     {{1030, "No network."}, {10, "Run 500 m"}, {200, "First Steps"}},
     {{121, bytesOf("pit")}, {1, Bytes(204 * 3, 7)}, {4, Bytes(5000, 0x42)}}},
    {"no texts", {}, {{2, bytesOf("images")}, {100, bytesOf("flat")}}},
    {"no files", {{1, "one"}, {2, "two"}}, {}},
    {"empty", {}, {}},
    // ids above 2^31 sort after small ones: the lookups compare ids unsigned
    {"large ids", {{0x80000001u, "high"}, {5, "low"}}, {{0xFFFFFFF0u, bytesOf("top")}, {3, bytesOf("low")}}},
    {"empty data file", {{7, "x"}}, {{5, Bytes()}}},
};

// Uses EXPECT because a function that returns a value cannot contain ASSERT. A refused text or
// file is therefore reported, but the image is still returned.
Bytes build(const PackCase& c) {
    PackWriter w;
    for (const auto& [id, t] : c.texts) EXPECT_TRUE(w.addText(id, t));
    for (const auto& [id, f] : c.files) EXPECT_TRUE(w.addFile(id, f));
    Bytes out;
    EXPECT_TRUE(w.build(out));
    return out;
}

// Reads a little-endian number by hand, independent of both pack readers. The position is not
// checked, so four bytes must exist there.
uint32_t u32At(const Bytes& b, size_t pos) {
    return uint32_t(b[pos]) | uint32_t(b[pos + 1]) << 8 | uint32_t(b[pos + 2]) << 16 | uint32_t(b[pos + 3]) << 24;
}

TEST(PackWriterTest, GameReaderReadsEveryTextAndFile) {
    for (const PackCase& c : kPacks) {
        SCOPED_TRACE(c.name);
        const Bytes image = build(c);
        ResPack pack;
        ASSERT_TRUE(ResPack::parse(image.data(), image.size(), pack));
        ASSERT_EQ(pack.strIndex.size(), c.texts.size());
        ASSERT_EQ(pack.fileIndex.size(), c.files.size());
        EXPECT_EQ(pack.nTrail, 0);
        for (const auto& [id, text] : c.texts) {
            const int i = ResPack::find(pack.strIndex, id);
            ASSERT_GE(i, 0) << id;
            const ResPackEntry& e = pack.strIndex[size_t(i)];
            // A text entry's offset counts within the unpacked text block, while a file entry's
            // offset below counts from the start of the pack image.
            EXPECT_EQ(std::string(pack.textBlock.begin() + e.offset, pack.textBlock.begin() + e.offset + e.length),
                      text);
        }
        for (const auto& [id, content] : c.files) {
            const int i = ResPack::find(pack.fileIndex, id);
            ASSERT_GE(i, 0) << id;
            const ResPackEntry& e = pack.fileIndex[size_t(i)];
            std::vector<uint8_t> inflated;
            // Each file is a gzip member of its own, so it can be unpacked without touching the
            // others.
            ASSERT_TRUE(inflateGzipMember(image.data() + e.offset, e.length, inflated)) << id;
            EXPECT_EQ(Bytes(inflated.begin(), inflated.end()), content) << id;
        }
        EXPECT_LT(ResPack::find(pack.strIndex, 999999), 0);
        EXPECT_LT(ResPack::find(pack.fileIndex, 999999), 0);
    }
}

TEST(PackWriterTest, LayoutPositions) {
    // No texts: the file count follows at position 4 and the first member straight after the index.
    const Bytes noTexts = build(kPacks[1]);
    EXPECT_EQ(u32At(noTexts, 0), 0u);
    EXPECT_EQ(u32At(noTexts, 4), 2u);
    // With no texts the file index starts at 8 and has 12 bytes per entry. The third word of the
    // first entry is its offset, which must be 8 + 24 = 32.
    EXPECT_EQ(u32At(noTexts, 8 + 8), 8u + 12u * 2u) << "first member offset";
    // No files: the trailing count follows the file count directly.
    const Bytes noFiles = build(kPacks[2]);
    // The text index starts at 4, so two entries end at 28, where the packed length of the text
    // block stands. The block itself begins at 32 and the file count comes right after it.
    const uint32_t textMember = u32At(noFiles, 4 + 12 * 2);
    const size_t fileCountPos = 8 + 12 * 2 + textMember;
    EXPECT_EQ(u32At(noFiles, fileCountPos), 0u);
    EXPECT_EQ(u32At(noFiles, fileCountPos + 4), 0u);
    EXPECT_EQ(noFiles.size(), fileCountPos + 8);
    // The indexes are sorted by id whatever the order of adding.
    const Bytes large = build(kPacks[4]);
    EXPECT_EQ(u32At(large, 4), 5u);
    // The second entry's id, 12 bytes after the first at 4.
    EXPECT_EQ(u32At(large, 16), 0x80000001u);
}

// Texts and files are numbered separately: 10 is accepted once as each, and refused only when
// repeated within its own kind.
TEST(PackWriterTest, RefusesARepeatedId) {
    PackWriter w;
    EXPECT_TRUE(w.addText(10, "a"));
    EXPECT_FALSE(w.addText(10, "b"));
    EXPECT_TRUE(w.addFile(10, Bytes{1}));
    EXPECT_FALSE(w.addFile(10, Bytes{2}));
}

TEST(PackWriterTest, GzipMembersFollowTheGameRules) {
    const std::string text = "a text that compresses, a text that compresses";
    Bytes member;
    ASSERT_TRUE(gzipMember(reinterpret_cast<const unsigned char*>(text.data()), text.size(), member));
    // A gzip member has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(member.size(), 18u);
    EXPECT_EQ(member[0], 0x1F);
    EXPECT_EQ(member[1], 0x8B);
    EXPECT_EQ(member[2], 8);
    EXPECT_EQ(u32At(member, member.size() - 4), text.size()) << "ISIZE";

    Bytes back;
    ASSERT_TRUE(gunzipMember(member.data(), member.size(), back));
    EXPECT_EQ(std::string(back.begin(), back.end()), text);
    // A member whose ISIZE is too small for its data is refused, as by the game's reader.
    Bytes shortSize = member;
    // The text has 46 bytes, so the size fits in the lowest byte of the field and becomes 45.
    shortSize[shortSize.size() - 4] = uint8_t(text.size() - 1);
    EXPECT_FALSE(gunzipMember(shortSize.data(), shortSize.size(), back));
    std::vector<uint8_t> game;
    EXPECT_FALSE(inflateGzipMember(shortSize.data(), shortSize.size(), game));
    // An ISIZE no DEFLATE stream of this length can reach is refused before anything is allocated.
    Bytes huge = member;
    // Claims 4,294,967,295 bytes, while DEFLATE expands its input by little more than a thousand
    // times.
    for (size_t i = huge.size() - 4; i < huge.size(); ++i) huge[i] = 0xFF;
    EXPECT_FALSE(gunzipMember(huge.data(), huge.size(), back));
}

class PackCheckTest : public ContentDirTest {
protected:
    // Calls that use the default name replace the same file in the scratch directory.
    std::string writePack(const Bytes& image, const char* name = "res.z") {
        const std::string path = root + "/" + name;
        EXPECT_TRUE(writeFileAtomically(path, image));
        return path;
    }
    // Runs the check with its output going to a temporary file, and appends that output to the
    // listing if one is given.
    int check(const std::string& path, std::string* listing = nullptr) {
        std::FILE* out = std::tmpfile();
        const int rc = checkPack(path, out);
        if (listing) {
            // The stream was just written, so it must be rewound before it can be read from the
            // start.
            std::rewind(out);
            char buf[256];
            while (std::fgets(buf, sizeof buf, out)) *listing += buf;
        }
        std::fclose(out);
        return rc;
    }
};

TEST_F(PackCheckTest, ListsEveryIdThroughTheGameManager) {
    const std::string path = writePack(build(kPacks[0]), "any-name.pack");
    std::string listing;
    EXPECT_EQ(check(path, &listing), 0);
    // Each line gives the id and the unpacked length: "Run 500 m" has 9 characters and file 1 has
    // 204 * 3 = 612 bytes.
    for (const char* line : {"text 10 9\n", "text 200 11\n", "text 1030 11\n", "file 1 612\n", "file 4 5000\n",
                             "file 121 3\n", "0 trailing records\n"})
        EXPECT_NE(listing.find(line), std::string::npos) << line;
}

TEST_F(PackCheckTest, FailsOnDamage) {
    // Every damaged image is a changed copy of this one, apart from the empty file. Cutting 9
    // bytes removes the 4-byte trailing count and 5 bytes of the last member.
    const Bytes good = build(kPacks[0]);
    ResPack pack;
    ASSERT_TRUE(ResPack::parse(good.data(), good.size(), pack));
    const size_t member4 = pack.fileIndex[1].offset;  // ids 1, 4, 121 in that order
    struct Damage {
        const char* name;
        Bytes image;
    } cases[] = {
        {"cut inside the last member", Bytes(good.begin(), good.end() - 9)},
        {"a byte after the trailing count",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }()},
        {"member without the gzip magic",
         [&] {
             Bytes b = good;
             // Clears the member's first byte and leaves the index intact, so the fault is found
             // only by looking at the member itself.
             b[member4] = 0;
             return b;
         }()},
        {"file count larger than the index",
         [&] {
             Bytes b = good;
             // Three texts end their index at 40, where the text block's length stands; the block
             // starts at 44 and the file count follows it. Its low byte then claims 9 files where
             // the index has 3.
             const size_t countPos = 8 + 12 * 3 + u32At(good, 4 + 12 * 3);
             b[countPos] = 9;
             return b;
         }()},
        {"empty file", Bytes()},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(check(writePack(d.image)), 1);
    }
    EXPECT_EQ(check(root + "/missing.z"), 1);
}

TEST_F(PackCheckTest, TheManagerServesAWrittenPack) {
    const std::string path = writePack(build(kPacks[0]));
    CCResManager* res = loadThroughGame(path);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->GetText(1030), "No network.");
    // Without a buffer the call still returns the text's length, 9 for "Run 500 m".
    EXPECT_EQ(res->GetStr(10, 0, nullptr), 9u);
    std::vector<uint8_t> file;
    ASSERT_TRUE(res->LoadFileData(4, file));
    EXPECT_EQ(file.size(), 5000u);
    // The pack holds files 1, 4 and 121, so id 5 must be reported as absent.
    EXPECT_FALSE(res->LoadFileData(5, file));
}

}  // namespace
