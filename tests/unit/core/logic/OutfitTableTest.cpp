// The outfit table: every headgear and weapon entry as the calls it makes, and the ids and roles
// that make none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/OutfitTable.h"

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// Turns the skins into plain string pairs, which gtest can compare and print. The order is kept,
// so a comparison also fails when the right calls come in the wrong order.
Calls calls(const std::vector<BoneSkin>& skins) {
    Calls out;
    for (const BoneSkin& s : skins) out.emplace_back(s.bone, s.skin);
    return out;
}

// What dressing a whole outfit calls: the head first, then the weapon.
Calls outfit(int32_t role, int16_t head, int16_t weapon) {
    Calls out = calls(OutfitTable::headSkins(role, head));
    Calls w = calls(OutfitTable::weaponSkins(role, weapon));
    out.insert(out.end(), w.begin(), w.end());
    return out;
}

}  // namespace

// Ties three things together for each slot: the id in HEAD_SLOT_IDS, the calls shared by roles 0
// to 2, and the single call of role 3.
TEST(OutfitTable, EveryHeadgearInSlotOrderForBothColumns) {
    struct Row {
        int16_t id;
        Calls sharedColumn;  // roles 0, 1 and 2
        Calls boneDemon;     // role 3
    };
    // The row index is the slot number, so rows must stay in slot order. Most shared entries dress
    // "ear" and then "toushi", but HEAD_NANGUATOU and HEAD_YUHANGYUAN dress "toushi" and then
    // "head".
    const Row rows[] = {
        {HEAD_ALALEI, {{"ear", "player1_tou12"}, {"toushi", "head_alalei"}}, {{"head", "baigujing_alalei"}}},
        {HEAD_NANGUATOU, {{"toushi", "player1_tou12"}, {"head", "head_nanguatou"}}, {{"head", "baigujing_nanguatou"}}},
        {HEAD_HULUWA, {{"ear", "player1_tou12"}, {"toushi", "head_huluwa"}}, {{"head", "baigujing_huluwa"}}},
        {HEAD_YUHANGYUAN,
         {{"toushi", "player1_tou12"}, {"head", "head_yuhangyuan"}},
         {{"head", "baigujing_yuhangyuan"}}},
        {HEAD_SAIYAREN, {{"ear", "player1_tou12"}, {"toushi", "head_saiyaren"}}, {{"head", "baigujing_saiyaren"}}},
        {HEAD_YANGYANG, {{"ear", "player1_tou12"}, {"toushi", "head_yangyang"}}, {{"head", "baigujing_yangyang"}}},
        {HEAD_QIUZHANG, {{"ear", "player1_tou12"}, {"toushi", "head_qiuzhang"}}, {{"head", "baigujing_qiuzhang"}}},
    };
    // An assertion rather than an expectation, because the loop below indexes rows by slot and
    // would read past the end if there were fewer rows than slots.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kHeadSlots));
    for (int slot = 0; slot < kHeadSlots; ++slot) {
        const Row& r = rows[slot];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(OutfitTable::HEAD_SLOT_IDS[slot], r.id);
        for (int32_t role : {0, 1, 2}) EXPECT_EQ(calls(OutfitTable::headSkins(role, r.id)), r.sharedColumn) << role;
        EXPECT_EQ(calls(OutfitTable::headSkins(3, r.id)), r.boneDemon);
    }
}

// HEAD_NONE still makes calls, and here roles 0, 1 and 2 each have their own skins instead of a
// shared column.
TEST(OutfitTable, NoHeadgearShowsTheRolesOwnHead) {
    EXPECT_EQ(calls(OutfitTable::headSkins(0, HEAD_NONE)),
              (Calls{{"toushi", "player1_toushi"}, {"head", "player1_tou0"}}));
    EXPECT_EQ(calls(OutfitTable::headSkins(1, HEAD_NONE)),
              (Calls{{"toushi", "player3_toushi"}, {"head", "player3_zbjtou0"}}));
    EXPECT_EQ(calls(OutfitTable::headSkins(2, HEAD_NONE)),
              (Calls{{"toushi", "player4_tstg0"}, {"head", "player4_tstou0"}}));
    EXPECT_EQ(calls(OutfitTable::headSkins(3, HEAD_NONE)), (Calls{{"head", "baigujing_tou"}}));
}

TEST(OutfitTable, EveryWeaponOfEveryRoleInSlotOrder) {
    struct Row {
        int32_t role;
        int slot;
        int16_t id;
        Calls pairs;
    };
    // Role 1 has no rows because the loop below checks each role 0 row for it too. Slots restart
    // at 0 for each role.
    const Row rows[] = {
        {0, 0, WPN_MUBANG, {{"weapon", "mubang"}}},
        {0, 1, WPN_JINGUBANG, {{"weapon", "jingubang"}}},
        {0, 2, WPN_MOBANG, {{"weapon", "mobang"}}},
        {0, 3, WPN_JIUCHIDINGPA, {{"weapon", "jiuchidingpa"}}},
        {0, 4, WPN_QINGLONGDAO, {{"weapon", "qinglongdao"}}},
        {0, 5, WPN_DAJIAN, {{"weapon", "dajian"}}},
        {2, 0, WPN_SHANZI, {{"weapon", "shanzi"}, {"weapon2", "shanzi2"}}},
        {2, 1, WPN_MAO, {{"weapon", "mao"}, {"weapon2", "mao2"}}},
        {2, 2, WPN_HUOJIAN, {{"weapon3", "huojian"}}},
        {3, 0, WPN_SAN, {{"weapon", "san"}}},
        {3, 1, WPN_BIANZI, {{"weapon", "bianzi"}}},
        {3, 2, WPN_GUGONG, {{"gugong1", "player2_gj1"}}},
    };
    // The same row checks both directions: the slot leads to the id, and the id leads to the bone
    // and skin pairs.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        // Roles 0 and 1 share one list.
        for (int32_t role : r.role == 0 ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{r.role}) {
            EXPECT_EQ(OutfitTable::WEAPON_SLOT_IDS[role][r.slot], r.id);
            EXPECT_EQ(calls(OutfitTable::weaponSkins(role, r.id)), r.pairs) << role;
        }
    }
    // Slots from a role's WEAPON_COUNT up to kWeaponSlots must hold 0, which marks them as unused.
    // A role that fills every slot skips the inner loop.
    for (int32_t role = 0; role < kRoleCount; ++role) {
        for (int slot = OutfitTable::WEAPON_COUNT[role]; slot < kWeaponSlots; ++slot)
            EXPECT_EQ(OutfitTable::WEAPON_SLOT_IDS[role][slot], 0);
    }
}

// An unknown id or role must give an empty list, not a fallback skin.
TEST(OutfitTable, IdsAndRolesOutsideTheTablesMakeNoCall) {
    struct Case {
        int32_t role;
        int16_t id;
    };
    // Covers weapon ids passed as headgear, a negative and an unknown id, and roles just below and
    // just above the valid 0 to 3, there paired with ids that do work for a valid role.
    for (const Case& c : {Case{0, WPN_MUBANG}, Case{0, -1}, Case{0, 5555}, Case{3, WPN_SAN}, Case{-1, HEAD_ALALEI},
                          Case{4, HEAD_NONE}}) {
        // Packs role and id into one number for the failure message: role 0 with id 5555 shows as
        // 5555, and role 4 shows as 400000 plus the id.
        SCOPED_TRACE(c.role * 100000 + c.id);
        EXPECT_TRUE(OutfitTable::headSkins(c.role, c.id).empty());
    }
    // The first four are real weapons that belong to another role's list. Id 0 matters because
    // unused slots hold 0 and must not be matched as a weapon.
    for (const Case& c : {Case{2, WPN_MUBANG}, Case{3, WPN_DAJIAN}, Case{0, WPN_SAN}, Case{1, WPN_SHANZI},
                          Case{0, HEAD_ALALEI}, Case{0, 0}, Case{-1, WPN_MUBANG}, Case{4, WPN_SAN}}) {
        SCOPED_TRACE(c.role * 100000 + c.id);
        EXPECT_TRUE(OutfitTable::weaponSkins(c.role, c.id).empty());
    }
}

// Checks the joined list, including the cases where the head part is a role's own head or
// contributes nothing.
TEST(OutfitTable, AWholeOutfitIsTheHeadThenTheWeapon) {
    EXPECT_EQ(outfit(0, HEAD_QIUZHANG, WPN_DAJIAN),
              (Calls{{"ear", "player1_tou12"}, {"toushi", "head_qiuzhang"}, {"weapon", "dajian"}}));
    EXPECT_EQ(outfit(3, HEAD_NONE, WPN_GUGONG), (Calls{{"head", "baigujing_tou"}, {"gugong1", "player2_gj1"}}));
    EXPECT_EQ(outfit(2, WPN_MAO, WPN_MAO),
              (Calls{{"weapon", "mao"}, {"weapon2", "mao2"}}));  // a weapon id as head: none
}
