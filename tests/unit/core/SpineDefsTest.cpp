/*
 * Builds skeleton files in memory with SkeletonFileBuilder and checks what parseSkeletonFile and
 * CCSpineManager make of them. The figure helper gives one skeleton with known bones, slots and
 * acts; the tests change copies of it, turn them into bytes and read them back. Parsing is checked
 * for exact values and for repair of bad references, the manager for lookup by id, reloading and
 * sorting. Indices inside a skeleton refer to positions in its own lists, so the order of entries
 * in the helper matters to the expected numbers.
 */
#include <gtest/gtest.h>

#include "core/CCSpineManager.h"
#include "core/logic/SpineDefs.h"
#include "fixtures/SkeletonFileBuilder.h"

using fixtures::SkeletonFileBuilder;

namespace {

SkeletonFileBuilder::Skeleton figure(uint32_t id) {
    SkeletonFileBuilder::Skeleton s{id, {}, {}, {}};
    // The root is bone 0 and names 0, itself, as its parent; that is how a bone without a parent
    // is written. The arm hangs on it.
    s.bones = {{"root", 0, 10, 20, 1, 1, 0}, {"arm", 0, 5, 0, 2, 0.5f, 45}};
    // The first slot has no displays and a default of -1, meaning none. The second sits on bone 1
    // and has two displays, of which 0 is the default.
    s.slots = {{"empty", 0, -1, {}}, {"hand", 1, 0, {{7, 1, 2, 30, 1.5f, 1.5f}, {8}}}};
    SkeletonFileBuilder::Act none{"idle", 0.5f, {}, {}, {}};
    SkeletonFileBuilder::Act run{"run", 1.25f, {}, {}, {{0.1f, 0.9f, 0.2f, 1.0f}}};
    // The middle list holds the move keys. Its second key, at 0.25, moves to 6, 8 with curve 0,
    // the only curve this act has.
    run.bones.push_back({1, {{0.5f, 2, 2, -1}}, {{0, 3, 4}, {0.25f, 6, 8, 0}}, {{1, 90}}});
    run.slots.push_back({1, {{0.5f, 1}}, {{0.5f, 255, 0, 0, 128}}});
    s.acts = {none, run};
    return s;
}

}  // namespace

TEST(SpineDefs, ReadsEveryRecordAndKeepsTheStreamAligned) {
    SkeletonFileBuilder b;
    // Records vary in length, so one misread size would shift all that follows. The second figure
    // and the short last skeleton, with one bone and no slots or acts, come out right only if the
    // earlier ones were consumed exactly.
    b.skeletons = {figure(2), figure(5), {9, {{"solo", 0}}, {}, {}}};
    std::vector<uint8_t> file = b.bytes();
    auto skeletons = parseSkeletonFile(file.data(), file.size());
    ASSERT_EQ(skeletons.size(), 3u);
    const stuSpineExp& s = skeletons[1];
    EXPECT_EQ(s.id, 5u);
    ASSERT_EQ(s.boneCount(), 2);
    EXPECT_FLOAT_EQ(s.bones[1].rotation, 45);
    EXPECT_FLOAT_EQ(s.bones[1].scaleY, 0.5f);
    ASSERT_EQ(s.skinCount(), 2);
    EXPECT_EQ(s.skins[0].displayCount(), 0);
    ASSERT_EQ(s.skins[1].displayCount(), 2);
    EXPECT_EQ(s.skins[1].displays[0].imageId, 7);
    EXPECT_FLOAT_EQ(s.skins[1].displays[0].rotation, 30);
    ASSERT_EQ(s.actCount(), 2);
    const stuActExp* run = s.findAct("run");
    ASSERT_NE(run, nullptr);
    EXPECT_FLOAT_EQ(run->duration, 1.25f);
    ASSERT_EQ(run->boneActs.size(), 1u);
    EXPECT_EQ(run->boneActs[0].moveKeys.size(), 2u);
    EXPECT_FLOAT_EQ(run->boneActs[0].moveKeys[1].y, 8);
    EXPECT_EQ(run->boneActs[0].moveKeys[1].curve, 0);
    ASSERT_EQ(run->skinActs.size(), 1u);
    EXPECT_EQ(run->skinActs[0].colorKeys[0].a, 128);
    EXPECT_EQ(run->curves.size(), 1u);
    EXPECT_EQ(skeletons[2].boneCount(), 1);
}

// Two equal files differ only in the offset60 value of their acts. The number of curves read has
// to be the same, so that field must not be used as a count.
TEST(SpineDefs, TheUnusedCurveCountNeverMatters) {
    SkeletonFileBuilder a, b;
    a.skeletons = {figure(1)};
    b.skeletons = {figure(1)};
    for (auto& act : b.skeletons[0].acts) act.offset60 = 987654;
    auto fa = a.bytes(), fb = b.bytes();
    auto sa = parseSkeletonFile(fa.data(), fa.size());
    auto sb = parseSkeletonFile(fb.data(), fb.size());
    ASSERT_EQ(sa.size(), 1u);
    ASSERT_EQ(sb.size(), 1u);
    EXPECT_EQ(sb[0].acts[1].curves.size(), sa[0].acts[1].curves.size());
}

// Loading the same file twice has to leave 4 skeletons, not 8, so a reload replaces what was
// there. Id 0 is a valid id, and the misses fall in gaps and past the last id, 224. After Clean
// even id 0 is gone.
TEST(SpineDefs, LookupFindsStoredIdsOnlyAndReloadKeepsOneCopy) {
    SkeletonFileBuilder b;
    b.skeletons = {figure(0), figure(3), figure(200), figure(224)};
    auto file = b.bytes();
    CCSpineManager m;
    m.ReloadFrom(file.data(), file.size());
    m.ReloadFrom(file.data(), file.size());
    EXPECT_EQ(m.skeletonCount(), 4);
    for (uint32_t id : {0u, 3u, 200u, 224u}) EXPECT_NE(m.GetRoleById(id), nullptr) << id;
    for (uint32_t id : {1u, 199u, 225u, 0xFFFFFFFFu}) EXPECT_EQ(m.GetRoleById(id), nullptr) << id;
    m.Clean();
    EXPECT_EQ(m.GetRoleById(0), nullptr);
}

// Bad references are repaired in two ways. Bone acts and slot acts that name a missing target are
// dropped, while a bad bone, display or curve index inside a kept record becomes -1.
TEST(SpineDefs, HostileFilesAreCutOrMadeHarmless) {
    SkeletonFileBuilder b;
    auto bad = figure(4);
    // This becomes bone 2 and names bone 7, which does not exist. The parser makes it its own
    // parent, hence the expected value 2.
    bad.bones.push_back({"loop", 7});             // parent after itself
    bad.slots.push_back({"lost", 42, 5, {{1}}});  // bone and default display out of range
    bad.acts[1].bones.push_back({99, {}, {{0.1f, 1, 1}}, {}});
    bad.acts[1].slots.push_back({77, {{0.1f, 0}}, {}});
    bad.acts[1].bones[0].move[1].curve = 12;  // no such curve
    bad.acts[1].slots[0].display[0].index = 9;
    b.skeletons = {figure(8), bad};
    auto file = b.bytes();
    auto s = parseSkeletonFile(file.data(), file.size());
    ASSERT_EQ(s.size(), 2u);
    // Picks the skeleton by id because the bad one, 4, was written after 8 and may come out first.
    const stuSpineExp& k = s[0].id == 4 ? s[0] : s[1];
    EXPECT_EQ(k.bones[2].parent, 2);  // made a root
    EXPECT_EQ(k.skins[2].bone, -1);
    EXPECT_EQ(k.skins[2].defaultDisplay, -1);
    EXPECT_EQ(k.acts[1].boneActs.size(), 1u);
    EXPECT_EQ(k.acts[1].skinActs.size(), 1u);
    EXPECT_EQ(k.acts[1].boneActs[0].moveKeys[1].curve, -1);
    EXPECT_EQ(k.acts[1].skinActs[0].displayKeys[0].display, -1);

    // Every truncation of a valid file reads without fault, keeping only whole skeletons.
    for (size_t cut = 0; cut < file.size(); cut += 7) {
        auto part = parseSkeletonFile(file.data(), cut);
        EXPECT_LE(part.size(), 2u);
    }
    // Lying counts.
    std::vector<uint8_t> lies = {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_TRUE(parseSkeletonFile(lies.data(), lies.size()).empty());
    EXPECT_TRUE(parseSkeletonFile(nullptr, 0).empty());
}

// Four skeletons go in and three remain, since the two with id 50 are merged into one entry.
// Lookup has to work although the file lists 50 before 7.
TEST(SpineDefs, SkeletonsOutOfOrderAreSortedForLookup) {
    SkeletonFileBuilder b;
    b.skeletons = {figure(50), figure(7), figure(50), figure(1)};
    auto file = b.bytes();
    CCSpineManager m;
    m.ReloadFrom(file.data(), file.size());
    EXPECT_EQ(m.skeletonCount(), 3);
    EXPECT_NE(m.GetRoleById(7), nullptr);
    EXPECT_NE(m.GetRoleById(50), nullptr);
}
