/*
 * Decodes a binary skeleton file into stuSpineExp values and repairs their cross-references before
 * the caller sees them. parseSkeletonFile moves one Cursor through the bytes: for each skeleton
 * readSkeleton fills the bones, slots and displays, calls readAct per animation, and sanitize then
 * checks the indexes. Records lie end to end with no offsets to jump by, so the read order is the
 * file format and the first fault ends the reading. The finished list is sorted by id.
 */
#include "core/logic/SpineDefs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/logic/LeBytes.h"

// Scans in file order, so the first of two equal names wins. The pointer leads into acts and holds
// only while that vector is left unchanged.
const stuActExp* stuSpineExp::findAct(const std::string& name) const {
    for (const stuActExp& act : acts)
        if (act.name == name) return &act;
    return nullptr;
}

namespace {

constexpr float kFixed = 10000.0f;
constexpr size_t kNameBytes = 40;

// The file's reader: the shared little-endian reader plus the skeleton file's fixed point,
// 40-byte names and record counts that must fit in what is left.
class Cursor {
public:
    // The bytes are read in place, so data has to outlive the cursor.
    Cursor(const uint8_t* data, size_t size) : in_(data, size) {}
    bool ok() const { return in_.ok(); }
    int32_t i32() { return in_.i32(); }
    uint32_t u32() { return in_.u32(); }
    uint8_t u8() { return in_.u8(); }
    // A raw 15000 becomes 1.5 and -2500 becomes -0.25.
    float fixed() { return static_cast<float>(in_.i32()) / kFixed; }
    std::string name() {
        char raw[kNameBytes] = {};
        in_.bytes(raw, kNameBytes);
        // strnlen stops at the field's end, so a name that fills all 40 bytes without a closing
        // zero is still read correctly.
        return std::string(raw, strnlen(raw, kNameBytes));
    }
    void skip(size_t n) { in_.skip(n); }
    // Called before a resize, so a damaged count cannot ask for a huge allocation. Dividing what
    // is left, instead of multiplying n, cannot overflow: with 100 bytes left and records of 28, 3
    // passes and 4 fails. recordSize must not be 0.
    bool count(int32_t n, size_t recordSize) {
        if (n < 0 || static_cast<size_t>(n) > in_.left() / recordSize) {
            in_.skip(in_.left() + 1);  // marks the reader failed
            return false;
        }
        return true;
    }

private:
    LeReader in_;
};

// Messages with a single placeholder simply leave b unused; longer text is cut to fit the buffer.
void say(void (*logLine)(const char*), const char* fmt, unsigned a, int b = 0) {
    if (!logLine) return;
    char line[160];
    snprintf(line, sizeof line, fmt, a, b);
    logLine(line);
}

int checkedCurve(int curve, size_t curveCount) {
    return (curve >= 0 && static_cast<size_t>(curve) < curveCount) ? curve : -1;
}

// Reads one animation in file order: the header, the headers of all bone timelines, the keys of
// all bone timelines, the same two passes for slots, then the curves. On false, act is left half
// filled.
bool readAct(Cursor& in, stuActExp& act) {
    act.name = in.name();
    act.duration = static_cast<float>(in.u32()) / kFixed;
    int32_t boneActCount = in.i32();
    in.skip(4);
    int32_t skinActCount = in.i32();
    in.skip(12);  // pointer slot, the unused curve count, pointer slot
    // 28 bytes per header: the bone index, then three pairs of a key count and a skipped field (4
    // + 3 * 8).
    if (!in.count(boneActCount, 28)) return false;
    // The keys come after the last header, so the counts are kept meanwhile, three per bone: scale
    // at i * 3, move at i * 3 + 1, rotate at i * 3 + 2.
    std::vector<int32_t> counts(static_cast<size_t>(boneActCount) * 3);
    act.boneActs.resize(boneActCount);
    for (int32_t i = 0; i < boneActCount; ++i) {
        act.boneActs[i].bone = in.i32();
        counts[i * 3] = in.i32();
        in.skip(4);
        counts[i * 3 + 1] = in.i32();
        in.skip(4);
        counts[i * 3 + 2] = in.i32();
        in.skip(4);
    }
    for (int32_t i = 0; i < boneActCount; ++i) {
        stuBoneActExp& t = act.boneActs[i];
        if (!in.count(counts[i * 3], 16)) return false;
        t.scaleKeys.resize(counts[i * 3]);
        for (auto& k : t.scaleKeys) {
            k.duration = in.fixed();
            k.scaleX = in.fixed();
            k.scaleY = in.fixed();
            k.curve = in.i32();
        }
        if (!in.count(counts[i * 3 + 1], 16)) return false;
        t.moveKeys.resize(counts[i * 3 + 1]);
        for (auto& k : t.moveKeys) {
            k.duration = in.fixed();
            k.x = in.fixed();
            k.y = in.fixed();
            k.curve = in.i32();
        }
        // Rotate keys carry one value instead of two, hence 12 bytes and not 16.
        if (!in.count(counts[i * 3 + 2], 12)) return false;
        t.rotateKeys.resize(counts[i * 3 + 2]);
        for (auto& k : t.rotateKeys) {
            k.duration = in.fixed();
            k.rotation = in.fixed();
            k.curve = in.i32();
        }
    }
    // The count was read in the header, but its records begin here, behind the bone keys. Each
    // takes 20 bytes: the slot index and two pairs of count and skipped field.
    if (!in.count(skinActCount, 20)) return false;
    std::vector<int32_t> skinCounts(static_cast<size_t>(skinActCount) * 2);
    act.skinActs.resize(skinActCount);
    for (int32_t i = 0; i < skinActCount; ++i) {
        act.skinActs[i].slot = in.i32();
        skinCounts[i * 2] = in.i32();
        in.skip(4);
        skinCounts[i * 2 + 1] = in.i32();
        in.skip(4);
    }
    for (int32_t i = 0; i < skinActCount; ++i) {
        stuSkinActExp& t = act.skinActs[i];
        if (!in.count(skinCounts[i * 2], 8)) return false;
        t.displayKeys.resize(skinCounts[i * 2]);
        for (auto& k : t.displayKeys) {
            k.duration = in.fixed();
            k.display = in.i32();
        }
        // 12 bytes: the duration, four colour bytes and four skipped bytes.
        if (!in.count(skinCounts[i * 2 + 1], 12)) return false;
        t.colorKeys.resize(skinCounts[i * 2 + 1]);
        for (auto& k : t.colorKeys) {
            k.duration = in.fixed();
            k.r = in.u8();
            k.g = in.u8();
            k.b = in.u8();
            k.a = in.u8();
            in.skip(4);
        }
    }
    int32_t curveCount = in.i32();
    if (!in.count(curveCount, 16)) return false;
    act.curves.resize(curveCount);
    for (auto& c : act.curves) {
        c.cx1 = in.fixed();
        c.cy1 = in.fixed();
        c.cx2 = in.fixed();
        c.cy2 = in.fixed();
    }
    // Fields read without a count check, such as the name and duration, are covered by this last
    // test.
    return in.ok();
}

// On false, s is partly filled and has to be thrown away, as parseSkeletonFile does.
bool readSkeleton(Cursor& in, stuSpineExp& s) {
    s.id = in.u32();
    int32_t boneCount = in.i32();
    // 68 bytes: a 40-byte name, the parent, a skipped field and five fixed-point values.
    if (!in.count(boneCount, 68)) return false;
    s.bones.resize(boneCount);
    for (auto& b : s.bones) {
        b.name = in.name();
        b.parent = in.i32();
        in.skip(4);
        b.x = in.fixed();
        b.y = in.fixed();
        b.scaleX = in.fixed();
        b.scaleY = in.fixed();
        b.rotation = in.fixed();
    }
    int32_t slotCount = in.i32();
    // 56 bytes is the fixed part of a slot; its displays follow directly, so they get their own
    // check inside the loop.
    if (!in.count(slotCount, 56)) return false;
    s.skins.resize(slotCount);
    for (auto& slot : s.skins) {
        slot.name = in.name();
        slot.bone = in.i32();
        int32_t displayCount = in.i32();
        slot.defaultDisplay = in.i32();
        in.skip(4);
        if (!in.count(displayCount, 32)) return false;
        slot.displays.resize(displayCount);
        for (auto& d : slot.displays) {
            d.imageId = in.i32();
            d.x = in.fixed();
            d.y = in.fixed();
            in.skip(8);
            d.rotation = in.fixed();
            d.scaleX = in.fixed();
            d.scaleY = in.fixed();
        }
    }
    int32_t actCount = in.i32();
    // No size check on this count: acts grows one by one, so an excessive count ends at the first
    // animation that cannot be read, without a large allocation up front.
    if (actCount < 0 || !in.ok()) return false;
    for (int32_t i = 0; i < actCount; ++i) {
        stuActExp act;
        if (!readAct(in, act)) return false;
        s.acts.push_back(std::move(act));
    }
    return in.ok();
}

// Makes every index inside the skeleton safe to follow.
void sanitize(stuSpineExp& s, void (*logLine)(const char*)) {
    const int bones = s.boneCount(), slots = s.skinCount();
    for (int i = 0; i < bones; ++i) {
        int p = s.bones[i].parent;
        // A parent must come earlier in the list or be the bone itself. Walking up therefore
        // lowers the index until it meets a root and cannot loop: bone 3 may name 0 to 3, while 5
        // makes it a root.
        if (p != i && (p < 0 || p >= i)) {
            say(logLine, "skeleton %u: bone %d has a bad parent, made a root", s.id, i);
            s.bones[i].parent = i;
        }
    }
    for (int i = 0; i < slots; ++i) {
        stuSkinsExp& slot = s.skins[i];
        if (slot.bone < 0 || slot.bone >= bones) {
            say(logLine, "skeleton %u: slot %d names no bone, hidden", s.id, i);
            slot.bone = -1;
        }
        if (slot.defaultDisplay < -1 || slot.defaultDisplay >= slot.displayCount()) slot.defaultDisplay = -1;
    }
    for (stuActExp& act : s.acts) {
        const size_t curves = act.curves.size();
        auto badBone = [&](const stuBoneActExp& t) { return t.bone < 0 || t.bone >= bones; };
        auto badSlot = [&](const stuSkinActExp& t) { return t.slot < 0 || t.slot >= slots; };
        // Comparing totals gives one log line per animation, however many timelines are dropped.
        size_t before = act.boneActs.size() + act.skinActs.size();
        act.boneActs.erase(std::remove_if(act.boneActs.begin(), act.boneActs.end(), badBone), act.boneActs.end());
        // Has to run before the display check below, which uses t.slot to index s.skins.
        act.skinActs.erase(std::remove_if(act.skinActs.begin(), act.skinActs.end(), badSlot), act.skinActs.end());
        if (act.boneActs.size() + act.skinActs.size() != before)
            say(logLine, "skeleton %u: timelines of unknown bones or slots dropped", s.id);
        for (auto& t : act.boneActs) {
            // Negative values stay as they are; an index past the end becomes -1. With 4 curves, 3
            // stays and 4 turns into -1.
            for (auto& k : t.scaleKeys) k.curve = k.curve < 0 ? k.curve : checkedCurve(k.curve, curves);
            for (auto& k : t.moveKeys) k.curve = k.curve < 0 ? k.curve : checkedCurve(k.curve, curves);
            for (auto& k : t.rotateKeys) k.curve = k.curve < 0 ? k.curve : checkedCurve(k.curve, curves);
        }
        for (auto& t : act.skinActs) {
            const int displays = s.skins[t.slot].displayCount();
            for (auto& k : t.displayKeys)
                if (k.display < -1 || k.display >= displays) k.display = -1;
        }
    }
}

}  // namespace

std::vector<stuSpineExp> parseSkeletonFile(const uint8_t* data, size_t size, void (*logLine)(const char*)) {
    std::vector<stuSpineExp> out;
    // Four bytes hold the skeleton count; anything shorter gives an empty list.
    if (!data || size < 4) return out;
    Cursor in(data, size);
    uint32_t count = in.u32();
    for (uint32_t i = 0; i < count; ++i) {
        stuSpineExp s;
        // s is local to the loop, so a half-read skeleton does not reach out.
        if (!readSkeleton(in, s)) {
            say(logLine, "skeleton file cut short at skeleton %u of %d; the rest is dropped", i,
                static_cast<int>(count));
            break;
        }
        sanitize(s, logLine);
        out.push_back(std::move(s));
    }
    // Lookups bisect by id: keep the order sorted and the ids unique (the first of a duplicate wins).
    std::stable_sort(out.begin(), out.end(), [](const stuSpineExp& a, const stuSpineExp& b) { return a.id < b.id; });
    // unique compares neighbours only and so depends on the sort: ids 7, 3, 7 become 3, 7, 7, and
    // the 7 that came later in the file is removed.
    out.erase(
        std::unique(out.begin(), out.end(), [](const stuSpineExp& a, const stuSpineExp& b) { return a.id == b.id; }),
        out.end());
    return out;
}
