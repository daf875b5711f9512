/*
 * Checks a set of skeletons and encodes it as one run of bytes. writeSkeletonFile sorts its own
 * copy, validates every skeleton and only then clears and fills the output, so a refused set
 * leaves the caller's buffer as it was. ByteSink does all the encoding, which leaves the order of
 * its calls as the sole definition of the layout: adding, dropping or moving one call shifts
 * everything after it.
 */
#include "assets/tool/art/SkeletonWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace art {

namespace {

// Width in bytes of each name. check limits names to 39 bytes, so at least one zero always ends
// the field.
constexpr size_t NAME_FIELD = 40;
constexpr double FIXED_ONE = 10000.0;

// Appends values to a vector it does not own, which must outlive it. It writes no padding or
// alignment of its own.
class ByteSink {
public:
    explicit ByteSink(std::vector<unsigned char>& out) : out_(out) {}
    void u32(std::uint32_t v)
    {
        // Shifting makes the order independent of the host: 0x01020304 is written as 04 03 02 01.
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // Rounds to the nearest step, so a product just under a whole number does not lose one: 1.5
    // becomes 15000 and -0.25 becomes -2500. The 32 bits hold values up to about 214748 either
    // way.
    void fixed(double v) { i32(static_cast<std::int32_t>(std::lround(v * FIXED_ONE))); }
    void byte(std::uint8_t v) { out_.push_back(v); }
    void name(const std::string& s)
    {
        // Pads with zeros, and would cut a longer name without a final zero, hence the length test
        // in check.
        for (size_t i = 0; i < NAME_FIELD; ++i) out_.push_back(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
    }

private:
    std::vector<unsigned char>& out_;
};

// Always returns false, so a caller can log and give up in one statement.
bool fail(const SkeletonDef& s, const std::string& what)
{
    std::fprintf(stderr, "art: skeleton %u (%s): %s\n", s.id, s.label.c_str(), what.c_str());
    return false;
}

// Tests the indices and name lengths that the encoding relies on, since nothing is checked again
// while writing.
bool check(const SkeletonDef& s)
{
    const int bones = static_cast<int>(s.bones.size());
    for (int i = 0; i < bones; ++i) {
        const BoneDef& b = s.bones[i];
        if (b.name.size() >= NAME_FIELD) return fail(s, "bone name too long: " + b.name);
        // A bone is its own parent (a root) or has one earlier in the list, which rules out cycles
        // and puts parents before children.
        if (b.parent != i && (b.parent < 0 || b.parent >= i)) return fail(s, "bad parent of bone " + b.name);
    }
    for (const SlotDef& slot : s.slots) {
        if (slot.name.size() >= NAME_FIELD) return fail(s, "slot name too long: " + slot.name);
        if (slot.bone < 0 || slot.bone >= bones) return fail(s, "bad bone of slot " + slot.name);
        const int n = static_cast<int>(slot.attachments.size());
        // With three attachments -1 to 2 are valid. A slot without attachments may also keep 0,
        // the default of SlotDef, which is later written as -1.
        if (slot.defaultDisplay < -1 || slot.defaultDisplay >= std::max(n, 1))
            return fail(s, "bad default display of slot " + slot.name);
    }
    for (const AnimationDef& a : s.animations) {
        if (a.name.size() >= NAME_FIELD) return fail(s, "animation name too long: " + a.name);
        if (a.duration < 0) return fail(s, "negative duration of " + a.name);
        const int curves = static_cast<int>(a.curves.size());
        for (const BoneTimelineDef& t : a.boneTimelines) {
            if (t.bone < 0 || t.bone >= bones) return fail(s, "bad timeline bone in " + a.name);
            for (const auto* keys : {&t.scaleKeys, &t.moveKeys, &t.rotateKeys})
                for (const ValueKey& k : *keys)
                    if (k.curve != -1 && k.curve != -2 && (k.curve < 0 || k.curve >= curves))
                        return fail(s, "bad curve index in " + a.name);
        }
        for (const SlotTimelineDef& t : a.slotTimelines) {
            if (t.slot < 0 || t.slot >= static_cast<int>(s.slots.size()))
                return fail(s, "bad timeline slot in " + a.name);
            // The slot index has just been tested, so this access is in range. Unlike the default
            // display, a key on a slot without attachments can only be -1.
            const int n = static_cast<int>(s.slots[t.slot].attachments.size());
            for (const DisplayKey& k : t.displayKeys)
                if (k.attachment < -1 || k.attachment >= n) return fail(s, "bad display index in " + a.name);
        }
    }
    return true;
}

// Writes the name, duration and counts first, then the bone part, the slot part and the curves.
// Within the bone and slot parts, the fixed-size heads of all timelines come before the keys of
// any of them.
void writeAnimation(ByteSink& w, const AnimationDef& a)
{
    w.name(a.name);
    w.u32(static_cast<std::uint32_t>(std::lround(a.duration * FIXED_ONE)));
    w.i32(static_cast<std::int32_t>(a.boneTimelines.size()));
    w.u32(0);
    w.i32(static_cast<std::int32_t>(a.slotTimelines.size()));
    w.u32(0);
    w.i32(static_cast<std::int32_t>(a.curves.size()));
    w.u32(0);
    // Each head takes 28 bytes: the bone, then three counts, each followed by a zero word.
    for (const BoneTimelineDef& t : a.boneTimelines) {
        w.i32(t.bone);
        w.i32(static_cast<std::int32_t>(t.scaleKeys.size()));
        w.u32(0);
        w.i32(static_cast<std::int32_t>(t.moveKeys.size()));
        w.u32(0);
        w.i32(static_cast<std::int32_t>(t.rotateKeys.size()));
        w.u32(0);
    }
    // The keys must follow in the order of the heads, as they carry no bone or kind of their own;
    // only the counts tell where one list ends.
    for (const BoneTimelineDef& t : a.boneTimelines) {
        for (const ValueKey& k : t.scaleKeys) {
            w.fixed(k.duration);
            w.fixed(k.a);
            w.fixed(k.b);
            w.i32(k.curve);
        }
        for (const ValueKey& k : t.moveKeys) {
            w.fixed(k.duration);
            w.fixed(k.a);
            w.fixed(k.b);
            w.i32(k.curve);
        }
        // A rotation key has one value, so it takes 12 bytes where scale and move keys take 16; b
        // is left out.
        for (const ValueKey& k : t.rotateKeys) {
            w.fixed(k.duration);
            w.fixed(k.a);
            w.i32(k.curve);
        }
    }
    for (const SlotTimelineDef& t : a.slotTimelines) {
        w.i32(t.slot);
        w.i32(static_cast<std::int32_t>(t.displayKeys.size()));
        w.u32(0);
        w.i32(static_cast<std::int32_t>(t.colorKeys.size()));
        w.u32(0);
    }
    for (const SlotTimelineDef& t : a.slotTimelines) {
        for (const DisplayKey& k : t.displayKeys) {
            w.fixed(k.duration);
            w.i32(k.attachment);
        }
        // A colour key takes 12 bytes: the duration, four single bytes and a zero word.
        for (const ColorKey& k : t.colorKeys) {
            w.fixed(k.duration);
            w.byte(k.r);
            w.byte(k.g);
            w.byte(k.b);
            w.byte(k.a);
            w.u32(0);
        }
    }
    // The curve count is written a second time here, directly before the curves, in addition to
    // the one in the head.
    w.i32(static_cast<std::int32_t>(a.curves.size()));
    for (const CurveDef& c : a.curves) {
        w.fixed(c.cx1);
        w.fixed(c.cy1);
        w.fixed(c.cx2);
        w.fixed(c.cy2);
    }
}

}  // namespace

bool writeSkeletonFile(std::vector<SkeletonDef> skeletons, std::vector<unsigned char>& out)
{
    // Sorting brings equal ids together, so comparing neighbours finds every duplicate: 7, 3, 7
    // becomes 3, 7, 7. The parameter is a copy, so the caller's order is kept.
    std::sort(skeletons.begin(), skeletons.end(),
              [](const SkeletonDef& a, const SkeletonDef& b) { return a.id < b.id; });
    for (size_t i = 0; i < skeletons.size(); ++i) {
        if (i > 0 && skeletons[i].id == skeletons[i - 1].id) return fail(skeletons[i], "duplicate id");
        if (!check(skeletons[i])) return false;
    }
    out.clear();
    ByteSink w(out);
    w.u32(static_cast<std::uint32_t>(skeletons.size()));
    for (const SkeletonDef& s : skeletons) {
        w.u32(s.id);
        w.i32(static_cast<std::int32_t>(s.bones.size()));
        for (const BoneDef& b : s.bones) {
            w.name(b.name);
            w.i32(b.parent);
            w.i32(0);
            w.fixed(b.x);
            w.fixed(b.y);
            w.fixed(b.scaleX);
            w.fixed(b.scaleY);
            w.fixed(b.rotation);
        }
        w.i32(static_cast<std::int32_t>(s.slots.size()));
        for (const SlotDef& slot : s.slots) {
            w.name(slot.name);
            w.i32(slot.bone);
            w.i32(static_cast<std::int32_t>(slot.attachments.size()));
            // A slot with nothing to show gets -1 whatever its default says, so no index points
            // into an empty list.
            w.i32(slot.attachments.empty() ? -1 : slot.defaultDisplay);
            w.u32(0);
            for (const AttachmentDef& a : slot.attachments) {
                w.i32(a.imageId);
                w.fixed(a.x);
                w.fixed(a.y);
                w.i32(0);
                w.i32(0);
                w.fixed(a.rotation);
                w.fixed(a.scaleX);
                w.fixed(a.scaleY);
            }
        }
        w.i32(static_cast<std::int32_t>(s.animations.size()));
        for (const AnimationDef& a : s.animations) writeAnimation(w, a);
    }
    return true;
}

}  // namespace art
