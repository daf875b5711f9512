/*
 * Converts the settings record, the save record and the version word to and from their file bytes,
 * one field at a time, so the layout does not depend on struct padding. The order of the calls is
 * the file layout: each encoder and its decoder must name the same fields in the same order. The
 * two record decoders fill a local copy and assign it to the result only after the last check, so
 * a refused input leaves the caller's record as it was. Field values are not range-checked here;
 * ProfileRepair does that after loading.
 */
#include "core/logic/ProfileRecords.h"

#include "core/logic/LeBytes.h"

namespace {

// The length comes from the array type, so resizing an array in the header also moves everything
// behind it in the file.
template <size_t N>
void putU8s(LeWriter& w, const uint8_t (&a)[N]) {
    w.bytes(a, N);
}
template <size_t N>
void putChars(LeWriter& w, const char (&a)[N]) {
    // The whole array goes out, including the bytes after a terminating zero, which keeps the
    // field at a fixed width.
    w.bytes(a, N);
}
template <size_t N>
void putI32s(LeWriter& w, const int32_t (&a)[N]) {
    for (int32_t v : a) w.i32(v);
}
template <size_t N>
void putU16s(LeWriter& w, const uint16_t (&a)[N]) {
    for (uint16_t v : a) w.u16(v);
}

template <size_t N>
void getU8s(LeReader& r, uint8_t (&a)[N]) {
    r.bytes(a, N);
}
template <size_t N>
void getChars(LeReader& r, char (&a)[N]) {
    // The bytes are taken as stored and no terminating zero is added, so code that reads the field
    // must stop at N.
    r.bytes(a, N);
}
template <size_t N>
void getI32s(LeReader& r, int32_t (&a)[N]) {
    for (int32_t& v : a) v = r.i32();
}
template <size_t N>
void getU16s(LeReader& r, uint16_t (&a)[N]) {
    for (uint16_t& v : a) v = r.u16();
}

// Writes 10 * 4 counter bytes, 3 * 6 weapon flags, 3 * 7 head flags and one reserved byte: 40 + 18
// + 21 + 1 = 80, the block's kSize.
void putClothes(LeWriter& w, const stuRoleClothes_tag& c) {
    putI32s(w, c.deathCounts);
    putU8s(w, c.weaponOwned);
    putU8s(w, c.weaponEquipped);
    putU8s(w, c.weaponUnlocked);
    putU8s(w, c.headOwned);
    putU8s(w, c.headWorn);
    putU8s(w, c.headUnlocked);
    w.u8(c.reserved79);
}

// Must mirror putClothes line by line; two swapped flag arrays of equal length would still decode
// without an error.
void getClothes(LeReader& r, stuRoleClothes_tag& c) {
    getI32s(r, c.deathCounts);
    getU8s(r, c.weaponOwned);
    getU8s(r, c.weaponEquipped);
    getU8s(r, c.weaponUnlocked);
    getU8s(r, c.headOwned);
    getU8s(r, c.headWorn);
    getU8s(r, c.headUnlocked);
    c.reserved79 = r.u8();
}

// One slot takes 4 + 4 + 2 * 4 + 7 * 4 = 44 bytes.
void putTask(LeWriter& w, const stuTaskSlot_tag& t) {
    w.i32(t.type);
    w.i32(t.step);
    putI32s(w, t.reserved8);
    putI32s(w, t.progress);
}

void getTask(LeReader& r, stuTaskSlot_tag& t) {
    t.type = r.i32();
    t.step = r.i32();
    getI32s(r, t.reserved8);
    getI32s(r, t.progress);
}

}  // namespace

// ---- settings ----

stuAppSet_tag stuAppSet_tag::newFile() {
    stuAppSet_tag s;
    s.musicOn = 1;
    s.effectsOn = 1;
    return s;
}

std::vector<uint8_t> stuAppSet_tag::encode() const {
    std::vector<uint8_t> out;
    out.reserve(kSize);
    LeWriter w(out);
    w.u8(musicOn);
    w.u8(effectsOn);
    // Reserved bytes are written back as they were read, so loading and saving a file does not
    // alter them.
    putU8s(w, reserved2);
    w.u8(loginRewardDue);
    putU8s(w, reserved5);
    w.i32(lastLoginDay);
    w.i32(loginStreak);
    return out;
}

bool stuAppSet_tag::decode(const uint8_t* data, size_t size, stuAppSet_tag& out) {
    if (!data || size < kSize) return false;
    // The reader is given kSize rather than size, which puts extra bytes out of its reach.
    LeReader r(data, kSize);
    stuAppSet_tag s;
    s.musicOn = r.u8();
    s.effectsOn = r.u8();
    getU8s(r, s.reserved2);
    s.loginRewardDue = r.u8();
    getU8s(r, s.reserved5);
    s.lastLoginDay = r.i32();
    s.loginStreak = r.i32();
    if (!r.ok()) return false;
    out = s;
    return true;
}

// ---- role block ----

stuRoleClothes_tag stuRoleClothes_tag::newFile() {
    stuRoleClothes_tag c;
    // Ownership and equipment are separate flags, so the starting weapon needs both.
    c.weaponOwned[0] = 1;
    c.weaponEquipped[0] = 1;
    return c;
}

// ---- save ----

stuAppSave_tag stuAppSave_tag::newFile() {
    stuAppSave_tag s;
    s.tutorialPending = 1;
    s.currentRole = ROLE_MONKEY;
    s.roleOwned[0] = 1;
    s.stageOwned[0] = 1;
    s.level = 1;
    // Every role gets its starting weapon, including the roles that are not owned yet.
    for (auto& c : s.roleClothes) c = stuRoleClothes_tag::newFile();
    // The three types must differ: ProfileRepair::save falls back on them for broken slots and
    // does not accept a type held by another slot.
    s.tasks[0].type = 0;
    s.tasks[1].type = 2;
    s.tasks[2].type = 4;
    return s;
}

// The fields add up to kSize, 868 bytes. A field added, removed or resized here needs the same
// change in decode(), in kSize and in the offsets noted in the header.
std::vector<uint8_t> stuAppSave_tag::encode() const {
    std::vector<uint8_t> out;
    out.reserve(kSize);
    LeWriter w(out);
    w.u32(passKey);
    putChars(w, userName);
    putChars(w, passWord);
    w.u32(userKey);
    w.u32(userType);
    putU8s(w, reserved76);
    w.u8(tutorialPending);
    putU8s(w, reserved81);
    w.i32(currentRole);
    w.i16(weaponId);
    w.i16(headGearId);
    putU8s(w, roleOwned);
    w.i32(currentStage);
    putU8s(w, stageOwned);
    w.i32(level);
    w.i32(exp);
    w.i32(gold);
    w.i32(diamonds);
    putI32s(w, trialRuns);
    putU16s(w, itemLevel);
    // Five 16-bit levels from offset 128 end at 138; these two bytes bring the stats to offset
    // 140.
    putU8s(w, reserved138);
    putI32s(w, stats);
    w.i32(quickStartRuns);
    w.i32(roleChooseRuns);
    w.i32(onlineRuns);
    putI32s(w, headRuns);
    putI32s(w, roleRuns);
    w.i32(bestDiamonds);
    w.i32(vsWins);
    w.i32(vsLosses);
    w.i32(totalDiamonds);
    w.i32(totalRevives);
    w.i32(totalDoubleJumps);
    putU8s(w, reserved272);
    // Four blocks of 80 bytes run from 280 to 600, then three task slots of 44 bytes run to 732,
    // where taskStep starts.
    for (const auto& c : roleClothes) putClothes(w, c);
    for (const auto& t : tasks) putTask(w, t);
    putI32s(w, taskStep);
    putU8s(w, honors);
    w.i16(shopClosed);
    putU8s(w, reserved854);
    w.i32(honor54Role0);
    w.i32(honor54Role1);
    w.u32(playerId);
    return out;
}

bool stuAppSave_tag::decode(const uint8_t* data, size_t size, stuAppSave_tag& out) {
    if (!data || size < kSize) return false;
    LeReader r(data, kSize);
    stuAppSave_tag s;
    s.passKey = r.u32();
    getChars(r, s.userName);
    getChars(r, s.passWord);
    s.userKey = r.u32();
    s.userType = r.u32();
    getU8s(r, s.reserved76);
    s.tutorialPending = r.u8();
    getU8s(r, s.reserved81);
    s.currentRole = r.i32();
    s.weaponId = r.i16();
    s.headGearId = r.i16();
    getU8s(r, s.roleOwned);
    s.currentStage = r.i32();
    getU8s(r, s.stageOwned);
    s.level = r.i32();
    s.exp = r.i32();
    s.gold = r.i32();
    s.diamonds = r.i32();
    getI32s(r, s.trialRuns);
    getU16s(r, s.itemLevel);
    getU8s(r, s.reserved138);
    getI32s(r, s.stats);
    s.quickStartRuns = r.i32();
    s.roleChooseRuns = r.i32();
    s.onlineRuns = r.i32();
    getI32s(r, s.headRuns);
    getI32s(r, s.roleRuns);
    s.bestDiamonds = r.i32();
    s.vsWins = r.i32();
    s.vsLosses = r.i32();
    s.totalDiamonds = r.i32();
    s.totalRevives = r.i32();
    s.totalDoubleJumps = r.i32();
    getU8s(r, s.reserved272);
    for (auto& c : s.roleClothes) getClothes(r, c);
    for (auto& t : s.tasks) getTask(r, t);
    getI32s(r, s.taskStep);
    getU8s(r, s.honors);
    s.shopClosed = r.i16();
    getU8s(r, s.reserved854);
    s.honor54Role0 = r.i32();
    s.honor54Role1 = r.i32();
    s.playerId = r.u32();
    // The position test catches a field list that no longer adds up to kSize, for example after a
    // read was dropped, even though no single read failed.
    if (!r.ok() || r.pos() != kSize) return false;
    out = s;
    return true;
}

// Role 2 maps to element 0 and role 3 to element 1. The pointer leads into this record, so a
// change through it changes the record, and callers must allow for null with the other roles.
int32_t* stuAppSave_tag::trialRunsOf(int role) {
    return (role == ROLE_MONK || role == ROLE_BONE_DEMON) ? &trialRuns[role - ROLE_MONK] : nullptr;
}

const int32_t* stuAppSave_tag::trialRunsOf(int role) const {
    return (role == ROLE_MONK || role == ROLE_BONE_DEMON) ? &trialRuns[role - ROLE_MONK] : nullptr;
}

// ---- version ----

std::vector<uint8_t> AppVersionWord::encode(int32_t version) {
    std::vector<uint8_t> out;
    LeWriter w(out);
    w.i32(version);
    return out;
}

bool AppVersionWord::decode(const uint8_t* data, size_t size, int32_t& out) {
    if (!data || size < kSize) return false;
    LeReader r(data, kSize);
    // Written directly, without a local copy, because the size check has already made sure that
    // the four bytes are there.
    out = r.i32();
    return r.ok();
}
