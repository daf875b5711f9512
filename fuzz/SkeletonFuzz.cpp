// The skeleton file (data file 3): skeletons come out sorted by unique id, and every index inside
// one (parents, slot bones, displays, timelines' bones and slots, keys' displays and curves) is
// safe to follow.
#include "FuzzCheck.h"
#include "core/logic/SpineDefs.h"

namespace {

template <class Key>
void checkCurves(const std::vector<Key>& keys, size_t curves) {
    for (const Key& k : keys) FUZZ_CHECK(k.curve < 0 || size_t(k.curve) < curves);
}

void checkSkeleton(const stuSpineExp& s) {
    const int bones = s.boneCount(), slots = s.skinCount();
    for (int i = 0; i < bones; ++i) {
        const int p = s.bones[size_t(i)].parent;
        // A parent comes before its child, so walking up always ends at a root.
        FUZZ_CHECK(p == i || (p >= 0 && p < i));
        FUZZ_CHECK(s.bones[size_t(i)].isRoot(i) == (p == i));
    }
    for (const stuSkinsExp& slot : s.skins) {
        FUZZ_CHECK(slot.bone == -1 || (slot.bone >= 0 && slot.bone < bones));
        FUZZ_CHECK(slot.defaultDisplay >= -1 && slot.defaultDisplay < slot.displayCount());
    }
    for (const stuActExp& act : s.acts) {
        const size_t curves = act.curves.size();
        for (const stuBoneActExp& t : act.boneActs) {
            FUZZ_CHECK(t.bone >= 0 && t.bone < bones);
            checkCurves(t.scaleKeys, curves);
            checkCurves(t.moveKeys, curves);
            checkCurves(t.rotateKeys, curves);
        }
        for (const stuSkinActExp& t : act.skinActs) {
            FUZZ_CHECK(t.slot >= 0 && t.slot < slots);
            const int displays = s.skins[size_t(t.slot)].displayCount();
            for (const stuDisplayKeyExp& k : t.displayKeys) FUZZ_CHECK(k.display >= -1 && k.display < displays);
        }
        const stuActExp* found = s.findAct(act.name);
        FUZZ_CHECK(found != nullptr && found->name == act.name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<stuSpineExp> skeletons = parseSkeletonFile(data, size, [](const char*) {});
    for (size_t i = 0; i < skeletons.size(); ++i) {
        if (i > 0) FUZZ_CHECK(skeletons[i - 1].id < skeletons[i].id);
        checkSkeleton(skeletons[i]);
    }
    return 0;
}
