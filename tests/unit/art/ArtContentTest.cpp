// The built pictures and skeletons, read back with a reader of their own (not the game's), so a
// fault in the writer and the same fault in the game's reader cannot hide each other.
#include <gtest/gtest.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/logic/ImageTable.h"
#include "core/logic/SpineDefs.h"

namespace {

using Bytes = std::vector<unsigned char>;

const std::string ASSETS = KWED_ASSETS_DIR;

// False means that the file could not be opened, and out is then left as it was. An empty file
// gives true with no bytes, which is why callers also test the size.
bool readFile(const std::string& path, Bytes& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A bounds-checked little-endian cursor; any read past the end sets failed.
struct Cursor {
    // Held by reference: the buffer has to outlive the cursor.
    const Bytes& b;
    size_t pos = 0;
    // Once set it stays set, so a caller may read several fields in a row and test it afterwards.
    bool failed = false;
    explicit Cursor(const Bytes& bytes, size_t start = 0) : b(bytes), pos(start) {}
    // A short read returns 0 and moves to the end instead of stopping the caller. The bytes 2, 1,
    // 0, 0 give 2 + 256 = 258. The top byte is widened to unsigned before its shift, because a
    // value of 128 or more shifted by 24 would not fit a signed int.
    std::uint32_t u32()
    {
        if (pos + 4 > b.size()) {
            failed = true;
            pos = b.size();
            return 0;
        }
        std::uint32_t v = b[pos] | (b[pos + 1] << 8) | (b[pos + 2] << 16) | (std::uint32_t(b[pos + 3]) << 24);
        pos += 4;
        return v;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    // Reads a fixed-width text field: the name ends at the first zero byte, but the cursor moves
    // over the whole field. With field 40, "run" and its zero yield "run" and advance 40 bytes,
    // whatever the other 36 hold.
    std::string name(size_t field)
    {
        if (pos + field > b.size()) {
            failed = true;
            pos = b.size();
            return {};
        }
        std::string s;
        size_t i = 0;
        for (; i < field && b[pos + i] != 0; ++i) s += static_cast<char>(b[pos + i]);
        if (i == field) failed = true;  // no terminator inside the field
        pos += field;
        return s;
    }
    // Clamps to the end of the buffer, so pos never passes b.size() and the "pos == size" tests of
    // the readers stay meaningful.
    void skip(size_t n)
    {
        if (pos + n > b.size()) failed = true;
        pos = std::min(b.size(), pos + n);
    }
};

// Adding 16 to the window bits makes zlib expect a gzip header and trailer rather than a zlib one.
// True means that the stream was decoded to its end; otherwise out keeps what was decoded before
// the stop.
bool gunzip(const unsigned char* data, size_t size, Bytes& out)
{
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = const_cast<unsigned char*>(data);
    z.avail_in = static_cast<uInt>(size);
    unsigned char buf[65536];
    int rc = Z_OK;
    out.clear();
    // Each pass inflates up to 64 KiB into buf and appends only the part that was filled.
    // Truncated input cannot loop forever: with no input left and no progress, inflate returns
    // Z_BUF_ERROR, which ends the loop.
    while (rc == Z_OK) {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buf, buf + (sizeof buf - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

// Data file id of the resource pack, inflated; empty when absent.
Bytes packFile(std::uint32_t wanted)
{
    Bytes pack, out;
    if (!readFile(ASSETS + "/res.z", pack)) return out;
    Cursor c(pack);
    const std::uint32_t nStr = c.u32();
    // The text size field exists only when there are strings; with none, the file count follows at
    // once. With two strings, 24 bytes of entries are skipped, then the size is read and that many
    // bytes of text are passed over.
    if (nStr != 0) {
        c.skip(12ull * nStr);
        const std::uint32_t textSize = c.u32();
        c.skip(textSize);
    }
    const std::uint32_t nFile = c.u32();
    for (std::uint32_t i = 0; i < nFile && !c.failed; ++i) {
        // The declarators are evaluated from left to right, so their order here is the order of
        // the fields in the pack. Swapping them would misread each entry.
        const std::uint32_t id = c.u32(), size = c.u32(), offset = c.u32();
        // The offset counts from the start of the pack. The sum is made in 64 bits, since two
        // large 32-bit values could wrap and pass the bound.
        if (id == wanted && offset + std::uint64_t(size) <= pack.size()) gunzip(pack.data() + offset, size, out);
    }
    return out;
}

struct RawImageTable {
    std::vector<std::pair<int, std::string>> groups;                  // id, sheet
    std::vector<std::pair<int, std::pair<int, std::string>>> images;  // id, (group, frame)
    bool ok = false;
};

// Two counted lists follow each other, and both have records of 108 bytes: 4 + 104 for a group, 4
// + 4 + 100 for an image. One group and two images thus take 4 + 108 + 4 + 216 = 332 bytes.
RawImageTable readImageTable(const Bytes& b)
{
    RawImageTable t;
    Cursor c(b);
    const std::int32_t groups = c.i32();
    for (std::int32_t i = 0; i < groups && !c.failed; ++i) {
        const int id = c.i32();
        t.groups.push_back({id, c.name(104)});
    }
    const std::int32_t images = c.i32();
    for (std::int32_t i = 0; i < images && !c.failed; ++i) {
        const int id = c.i32();
        const int group = c.i32();
        t.images.push_back({id, {group, c.name(100)}});
    }
    // A negative count merely skips its loop, so it has to be refused here. Empty input fails at
    // the first read, which is how an absent pack entry ends up as ok == false.
    t.ok = !c.failed && c.pos == b.size() && groups >= 0 && images >= 0;
    return t;
}

// The part of a skeleton record that the tests ask about; the reader steps over poses, key times
// and curve data without keeping them.
struct Skeleton {
    std::uint32_t id = 0;
    std::vector<std::pair<std::string, int>> bones;  // name, parent
    struct Slot {
        std::string name;
        // bone is an index into bones. defaultDisplay is an index into images, or -1.
        int bone = 0, defaultDisplay = 0;
        std::vector<int> images;
    };
    std::vector<Slot> slots;
    std::set<std::string> animations;
};

// Reads the whole skeleton file and checks every index on the way; the message names the first fault.
bool readSkeletons(const Bytes& b, const std::set<int>& imageIds, std::vector<Skeleton>& out, std::string& fault)
{
    Cursor c(b);
    const std::uint32_t count = c.u32();
    // Stores the message and returns false, so a check can report and leave the reader in one
    // return statement.
    auto bad = [&](const Skeleton& s, const std::string& what) {
        fault = "skeleton " + std::to_string(s.id) + ": " + what;
        return false;
    };
    for (std::uint32_t k = 0; k < count && !c.failed; ++k) {
        Skeleton s;
        s.id = c.u32();
        const std::int32_t bones = c.i32();
        for (std::int32_t i = 0; i < bones && !c.failed; ++i) {
            std::string name = c.name(40);
            const int parent = c.i32();
            c.skip(24);
            // A bone may name itself or an earlier bone, so walking up the parents can never run
            // in a circle. Bone 2 may have parent 0, 1 or 2, but not 3 or -1.
            if (parent != i && (parent < 0 || parent >= i)) return bad(s, "parent of bone " + name);
            s.bones.push_back({name, parent});
        }
        const std::int32_t slots = c.i32();
        for (std::int32_t i = 0; i < slots && !c.failed; ++i) {
            Skeleton::Slot slot;
            slot.name = c.name(40);
            slot.bone = c.i32();
            const std::int32_t displays = c.i32();
            slot.defaultDisplay = c.i32();
            c.skip(4);
            if (slot.bone < 0 || slot.bone >= bones) return bad(s, "bone of slot " + slot.name);
            // With three displays the default may be -1, 0, 1 or 2. With none there is no upper
            // bound to hold it to, so only values below -1 are refused.
            if (displays < 0 || slot.defaultDisplay < -1 || (displays > 0 && slot.defaultDisplay >= displays))
                return bad(s, "displays of slot " + slot.name);
            for (std::int32_t a = 0; a < displays && !c.failed; ++a) {
                const int image = c.i32();
                c.skip(28);
                // The image ids come from the pack's image table, so this ties the two data files
                // together: a slot cannot refer to a picture that the table lacks.
                if (!imageIds.count(image)) return bad(s, "image " + std::to_string(image) + " of slot " + slot.name);
                slot.images.push_back(image);
            }
            s.slots.push_back(slot);
        }
        const std::int32_t anims = c.i32();
        for (std::int32_t i = 0; i < anims && !c.failed; ++i) {
            const std::string name = c.name(40);
            c.u32();  // duration
            const std::int32_t boneActs = c.i32();
            c.skip(4);
            const std::int32_t skinActs = c.i32();
            c.skip(12);
            // Key counts put aside until the keys are reached. For a bone timeline all three are
            // counts; for a slot timeline a counts display keys, b the other keys, and c is the
            // slot's index.
            struct Counts {
                std::int32_t a, b, c;
            };
            std::vector<Counts> bt, st;
            // All timeline headers of one kind come before the keys of that kind, so the counts
            // are collected in a first pass and the keys are walked in a second.
            for (std::int32_t t = 0; t < boneActs && !c.failed; ++t) {
                const std::int32_t bone = c.i32();
                const std::int32_t sc = c.i32();
                c.skip(4);
                const std::int32_t mc = c.i32();
                c.skip(4);
                const std::int32_t rc = c.i32();
                c.skip(4);
                if (bone < 0 || bone >= bones || sc < 0 || mc < 0 || rc < 0) return bad(s, "bone timeline of " + name);
                bt.push_back({sc, mc, rc});
            }
            // The curve count is stored after the keys that refer to it, so the indices are
            // gathered here and checked once it is known.
            std::vector<std::int32_t> curvesUsed;
            for (const Counts& n : bt) {
                // Keys of the first two kinds take 16 bytes, those of the third 12, each ending in
                // its curve index. Counts of 1, 2 and 3 make 3 * 16 + 3 * 12 = 84 bytes.
                for (std::int32_t q = 0; q < n.a + n.b && !c.failed; ++q) {
                    c.skip(12);
                    curvesUsed.push_back(c.i32());
                }
                for (std::int32_t q = 0; q < n.c && !c.failed; ++q) {
                    c.skip(8);
                    curvesUsed.push_back(c.i32());
                }
            }
            std::vector<int> slotOf;
            for (std::int32_t t = 0; t < skinActs && !c.failed; ++t) {
                const std::int32_t slot = c.i32();
                const std::int32_t dc = c.i32();
                c.skip(4);
                const std::int32_t cc = c.i32();
                c.skip(4);
                if (slot < 0 || slot >= slots || dc < 0 || cc < 0) return bad(s, "slot timeline of " + name);
                st.push_back({dc, cc, slot});
            }
            for (const Counts& n : st) {
                for (std::int32_t q = 0; q < n.a && !c.failed; ++q) {
                    c.skip(4);
                    const std::int32_t shown = c.i32();
                    // The key must be -1 or an index into the images of its own slot. n.c was
                    // range-checked when the header was read, so it can be used as an index here.
                    if (shown < -1 || shown >= static_cast<std::int32_t>(s.slots[n.c].images.size()))
                        return bad(s, "display key of " + name);
                }
                c.skip(12ull * n.b);
            }
            const std::int32_t curves = c.i32();
            // The max matters: a negative count multiplied as unsigned would become a huge skip.
            c.skip(16ull * std::max(0, curves));
            // -1 and -2 are accepted as values that refer to no stored curve; any other must lie
            // in 0 to curves - 1.
            for (std::int32_t cu : curvesUsed)
                if (cu != -1 && cu != -2 && (cu < 0 || cu >= curves)) return bad(s, "curve index of " + name);
            s.animations.insert(name);
        }
        // Ids must rise strictly, so a repeated id is refused as well. The comparison is with the
        // last element of out, so callers must pass it in empty.
        if (!out.empty() && out.back().id >= s.id) return bad(s, "out of order");
        out.push_back(s);
    }
    // Has to come before the position test: a short read moves the cursor to the end, where the
    // position alone would look like a complete file.
    if (c.failed) {
        fault = "the file ends inside a record or a name has no terminator";
        return false;
    }
    if (c.pos != b.size()) {
        fault = "bytes after the last skeleton";
        return false;
    }
    return true;
}

struct Built {
    RawImageTable table;
    std::set<int> imageIds;
    std::vector<Skeleton> skeletons;
    std::string fault;
    bool skeletonsOk = false;
};

// A function-local static, so the pack is decoded on the first call and every test shares the same
// read-only result. A decoding failure is kept in table.ok, skeletonsOk and fault for the tests to
// assert on.
const Built& built()
{
    static const Built b = [] {
        Built r;
        r.table = readImageTable(packFile(2));
        // The ids must be filled in before readSkeletons runs, because it checks every slot image
        // against them.
        for (const auto& i : r.table.images) r.imageIds.insert(i.first);
        r.skeletonsOk = readSkeletons(packFile(3), r.imageIds, r.skeletons, r.fault);
        return r;
    }();
    return b;
}

// Returns null for an unknown id. The pointer stays valid through the whole run, as it points into
// the static result of built().
const Skeleton* skeleton(std::uint32_t id)
{
    for (const Skeleton& s : built().skeletons)
        if (s.id == id) return &s;
    return nullptr;
}

// The slot names of the slots hung on the named bone.
std::set<std::string> slotsOnBone(const Skeleton& s, const std::string& bone)
{
    // slot.bone can index bones directly because readSkeletons has checked it; the tests therefore
    // assert skeletonsOk before they come here.
    std::set<std::string> names;
    for (const auto& slot : s.slots)
        if (s.bones[slot.bone].first == bone) names.insert(slot.name);
    return names;
}

TEST(ArtImageTable, DecodesSortedWithKnownSheets)
{
    const RawImageTable& t = built().table;
    ASSERT_TRUE(t.ok) << "image table malformed or missing from res.z";
    ASSERT_FALSE(t.groups.empty());
    ASSERT_FALSE(t.images.empty());
    std::set<int> groups;
    for (size_t i = 0; i < t.groups.size(); ++i) {
        if (i > 0) {
            // Strictly less: equal neighbours fail too, so one pass finds both wrong order and
            // repeated ids.
            EXPECT_LT(t.groups[i - 1].first, t.groups[i].first) << "groups unsorted or repeated";
        }
        groups.insert(t.groups[i].first);
    }
    for (size_t i = 0; i < t.images.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(t.images[i - 1].first, t.images[i].first) << "images unsorted or repeated";
        }
        EXPECT_TRUE(groups.count(t.images[i].second.first)) << "image " << t.images[i].first << " has no sheet";
    }
}

struct Rect {
    int x, y, w, h;
};

// The text "{{2,3},{10,20}}" gives x 2, y 3, w 10, h 20. Null text or fewer than four numbers
// gives false.
bool parseRect(const char* s, Rect& r) { return s && std::sscanf(s, "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) == 4; }

TEST(ArtSheets, EveryFrameIsInItsSheetInsideTheTextureWithoutOverlap)
{
    const RawImageTable& t = built().table;
    ASSERT_TRUE(t.ok);
    // Frame names by group id. It is a set because several images may use the same frame of a
    // sheet.
    std::map<int, std::set<std::string>> wanted;
    for (const auto& i : t.images) wanted[i.second.first].insert(i.second.second);
    for (const auto& g : t.groups) {
        SCOPED_TRACE(g.second);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((ASSETS + "/" + g.second + ".plist").c_str()), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* root = doc.FirstChildElement("plist")->FirstChildElement("dict");
        ASSERT_NE(root, nullptr);
        // A plist dict is a flat run of alternating key and value elements, so the value of a key
        // is the element right after it. The map makes the lookups independent of the order of the
        // keys.
        std::map<std::string, const tinyxml2::XMLElement*> top;
        for (const auto* k = root->FirstChildElement("key"); k; k = k->NextSiblingElement("key"))
            top[k->GetText()] = k->NextSiblingElement();
        ASSERT_TRUE(top.count("frames") && top.count("metadata"));
        int texW = 0, texH = 0;
        std::string texture;
        for (const auto* k = top["metadata"]->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
            const auto* v = k->NextSiblingElement();
            if (std::string(k->GetText()) == "size") {
                std::sscanf(v->GetText(), "{%d,%d}", &texW, &texH);
            }
            if (std::string(k->GetText()) == "textureFileName") {
                texture = v->GetText();
            }
        }
        EXPECT_EQ(texture, g.second + ".png");
        Bytes png;
        // More than 24 bytes are needed because the width and height are read from bytes 16 to 23,
        // behind the PNG signature and the header chunk's length and type.
        ASSERT_TRUE(readFile(ASSETS + "/" + texture, png) && png.size() > 24);
        // PNG numbers are big-endian, unlike those in the pack: the bytes 0, 0, 4, 0 mean 1024.
        const int pngW = (png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19];
        const int pngH = (png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23];
        EXPECT_EQ(pngW, texW);
        EXPECT_EQ(pngH, texH);
        std::map<std::string, Rect> frames;
        for (const auto* k = top["frames"]->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
            const auto* d = k->NextSiblingElement("dict");
            ASSERT_NE(d, nullptr);
            // Starts at zero, so an entry without a "frame" key fails the size test below instead
            // of passing unnoticed.
            Rect r{};
            for (const auto* f = d->FirstChildElement("key"); f; f = f->NextSiblingElement("key")) {
                if (std::string(f->GetText()) == "frame") {
                    ASSERT_TRUE(parseRect(f->NextSiblingElement()->GetText(), r));
                }
            }
            // The right and bottom edges are exclusive: x 90 with width 10 just fits a texture 100
            // wide.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= texW && r.y + r.h <= texH)
                << k->GetText();
            // Compares with the frames already accepted, so each pair is tested once. Frames that
            // only touch do not overlap: one at x 0 with width 10 and one at x 10 give 10 < 10,
            // which is false.
            for (const auto& other : frames) {
                const Rect& o = other.second;
                EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
                    << k->GetText() << " overlaps " << other.first;
            }
            // Added only after the comparison, or the frame would be found to overlap itself.
            frames[k->GetText()] = r;
        }
        for (const std::string& name : wanted[g.first]) EXPECT_TRUE(frames.count(name)) << "no frame " << name;
    }
}

TEST(ArtLogos, StartupPicturesExist)
{
    for (const char* name : {"dravimol.png", "kelvoralogo.png"}) {
        Bytes png;
        // The second byte of a PNG signature is the letter P; this is a quick check of the file
        // type, not a decoding of the picture.
        EXPECT_TRUE(readFile(ASSETS + "/" + name, png) && png.size() > 8 && png[1] == 'P') << name;
    }
}

TEST(ArtSkeletons, DecodeWithEveryIndexInRange)
{
    ASSERT_TRUE(built().skeletonsOk) << built().fault;
    EXPECT_FALSE(built().skeletons.empty());
}

// Skeletons the game creates, with the animations it plays on them.
TEST(ArtSkeletons, CarryTheAnimationsTheGamePlays)
{
    ASSERT_TRUE(built().skeletonsOk) << built().fault;
    const std::vector<std::string> role = {"run",          "standby",      "attack",       "slip",       "jump_step1",
                                           "jump_step2_a", "jump_step2_b", "jump_step2_c", "jump_step3", "jump_step4",
                                           "fail",         "fly",          "shoufu"};
    const std::vector<std::string> ground = {"standby", "fly", "shoufu", "attack"};
    // The rows add up: skeleton 3 needs the whole role list plus attack2 and attack3, and 200
    // needs both "animation" and "standby". An empty list, as for 150, only asks that the skeleton
    // exists.
    const std::vector<std::pair<std::vector<std::uint32_t>, std::vector<std::string>>> cases = {
        {{0, 1, 2, 3}, role},
        {{1}, {"jump_step3_forc"}},
        {{2, 3}, {"attack2"}},
        {{3}, {"attack3"}},
        {{4, 5, 6, 7, 8}, ground},
        {{150}, {}},
        {{151, 152, 153, 154, 158, 159, 160, 22, 23, 200, 220, 221, 223, 224}, {"animation"}},
        {{161, 162, 163}, {"stand_by", "breaking"}},
        {{19}, {"effect_speedup"}},
        {{20}, {"foguang"}},
        {{21}, {"1", "2", "3", "4", "6"}},
        {{24}, {"daoju"}},
        {{51}, {"run", "land"}},
        {{54}, {"effect_hit"}},
        {{114}, {"out", "in", "normal"}},
        {{200, 201}, {"standby"}},
        {{210, 211}, {"luoxia", "dakai"}},
        {{212}, {"open"}},
        {{213}, {"standby", "open"}},
        {{215}, {"jump", "slip", "attack", "double jump"}},
        {{216}, {"run"}},
        {{217}, {"normal"}},
    };
    for (const auto& c : cases) {
        for (std::uint32_t id : c.first) {
            const Skeleton* s = skeleton(id);
            // Fatal because s is used next. A lacking animation is not, so one run lists all that
            // are missing from the skeletons it reaches.
            ASSERT_NE(s, nullptr) << "no skeleton " << id;
            for (const std::string& a : c.second) EXPECT_TRUE(s->animations.count(a)) << id << " lacks " << a;
        }
    }
}

// Every (bone, slot) pair that the wardrobe, the run and the menus choose by name.
TEST(ArtSkeletons, CarryTheSlotsTheGameChoosesByName)
{
    ASSERT_TRUE(built().skeletonsOk) << built().fault;
    const std::vector<std::string> hats = {"head_alalei",   "head_huluwa",   "head_qiuzhang",
                                           "head_saiyaren", "head_yangyang", "player1_tou12"};
    const std::vector<std::string> staffs = {"mubang", "jingubang", "mobang", "jiuchidingpa", "qinglongdao", "dajian"};
    struct Case {
        std::vector<std::uint32_t> skeletons;
        std::string bone;
        std::vector<std::string> slots;
    };
    // Rows for the same bone add up, and slots beyond those listed are allowed. An empty slot
    // list, as for jg_jingshi, asks only for the bone.
    const std::vector<Case> cases = {
        {{0, 1, 2}, "ear", {"player1_tou12"}},
        {{0, 1, 2}, "toushi", hats},
        {{0, 1, 2}, "head", {"head_nanguatou", "head_yuhangyuan"}},
        {{0}, "toushi", {"player1_toushi"}},
        {{0}, "head", {"player1_tou0"}},
        {{1}, "toushi", {"player3_toushi"}},
        {{1}, "head", {"player3_zbjtou0"}},
        {{2}, "toushi", {"player4_tstg0"}},
        {{2}, "head", {"player4_tstou0"}},
        {{3},
         "head",
         {"baigujing_tou", "baigujing_alalei", "baigujing_huluwa", "baigujing_nanguatou", "baigujing_qiuzhang",
          "baigujing_saiyaren", "baigujing_yangyang", "baigujing_yuhangyuan"}},
        {{0, 1}, "weapon", staffs},
        {{2}, "weapon", {"shanzi", "mao"}},
        {{2}, "weapon2", {"shanzi2", "mao2"}},
        {{2}, "weapon3", {"huojian"}},
        {{3}, "weapon", {"san", "bianzi"}},
        {{3}, "gugong1", {"player2_gj1"}},
        {{24},
         "daojutubiao",
         {"dj_taozi", "dj_rou", "dj_tangseng10", "dj_baigujing10", "dj_shuangbeijinbi", "dj_hulu", "dj_rulai",
          "dj_xiangyun0", "dj_jingangfu", "dj_zhunshi0"}},
        {{114}, "music", {"ui_splash_option_music", "ui_splash_option_musicoff"}},
        {{114}, "sound", {"ui_splash_option_sound", "ui_splash_option_soundoff"}},
        {{161, 162, 163}, "jg_jingshi", {}},
    };
    for (const Case& c : cases) {
        for (std::uint32_t id : c.skeletons) {
            const Skeleton* s = skeleton(id);
            ASSERT_NE(s, nullptr) << "no skeleton " << id;
            // Looked up apart from the slots, because an empty slot set would not tell a missing
            // bone from one that has nothing hung on it.
            bool hasBone = false;
            for (const auto& b : s->bones) hasBone = hasBone || b.first == c.bone;
            EXPECT_TRUE(hasBone) << id << " has no bone " << c.bone;
            const std::set<std::string> on = slotsOnBone(*s, c.bone);
            for (const std::string& slot : c.slots)
                EXPECT_TRUE(on.count(slot)) << id << "/" << c.bone << " lacks " << slot;
        }
    }
}

// Ids the screens ask the image table for; a missing one would show nothing on screen.
TEST(ArtImageTable, HoldsThePicturesTheScreensUse)
{
    const std::set<int>& ids = built().imageIds;
    // First and last id of each range, both included; a single id is written twice. Overlaps such
    // as 7219 and 7220, which two ranges cover, merely repeat a check.
    const std::vector<std::pair<int, int>> ranges = {
        {5150, 5153}, {7413, 7413}, {5133, 5136}, {5240, 5243}, {5335, 5344}, {5400, 5418}, {5180, 5183},
        {5300, 5304}, {3050, 3052}, {3058, 3066}, {4007, 4015}, {7600, 7607}, {7129, 7131}, {7136, 7142},
        {7144, 7146}, {7200, 7202}, {7213, 7220}, {7401, 7416}, {7418, 7435}, {6101, 6102}, {6104, 6105},
        {6113, 6113}, {6130, 6130}, {5001, 5001}, {5116, 5116}, {7445, 7445}, {3067, 3068}, {7126, 7128},
        {7132, 7135}, {7301, 7304}, {7204, 7209}, {7219, 7221}, {7226, 7226}, {7102, 7102}, {7105, 7105},
    };
    for (const auto& r : ranges)
        for (int id = r.first; id <= r.second; ++id) {
            // These ids are not required. 7207, for example, lies inside the range 7204 to 7209,
            // so without the exception it would be demanded with its neighbours.
            if (id != 7207 && id != 7203 && id != 7417) {
                EXPECT_TRUE(ids.count(id)) << "no image " << id;
            }
        }
}

// A global, because the game's readers are given a plain function to report to and that function
// has no other place to keep its count.
int gameReaderComplaints = 0;
void countComplaint(const char*) { ++gameReaderComplaints; }

// The game's own readers take both files as they are: nothing repaired, nothing dropped.
TEST(ArtGameReaders, ReadBothFilesWithoutRepairs)
{
    // The counts below are compared with what this file's own readers found, so those must have
    // succeeded first.
    ASSERT_TRUE(built().table.ok);
    ASSERT_TRUE(built().skeletonsOk) << built().fault;
    // Reset here so that the count covers just the two parses of this test.
    gameReaderComplaints = 0;
    const Bytes images = packFile(2);
    const ::ImageTable table = parseImageTable(images.data(), images.size(), countComplaint);
    // Equal sizes show that no record was dropped; the complaint count at the end covers repairs
    // that leave the sizes unchanged.
    EXPECT_EQ(table.groups.size(), built().table.groups.size());
    EXPECT_EQ(table.images.size(), built().table.images.size());
    const Bytes spines = packFile(3);
    const std::vector<stuSpineExp> skeletons = parseSkeletonFile(spines.data(), spines.size(), countComplaint);
    EXPECT_EQ(skeletons.size(), built().skeletons.size());
    EXPECT_EQ(gameReaderComplaints, 0);
}

}  // namespace
