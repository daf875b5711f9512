/*
 * Turns a role number and an item id into the bone and skin pairs that dress the role's skeleton.
 * Both lookups turn away an unknown role first, then scan a constant table and build a small
 * vector from the first row that matches. An id without a matching row gives an empty vector, the
 * same result as an unknown role. The pairs point at string literals, so they stay valid after the
 * vector is gone.
 */
#include "core/logic/OutfitTable.h"

namespace {

struct HeadRow {
    int16_t id;
    BoneSkin first;   // roles 0 to 2
    BoneSkin second;  // roles 0 to 2
    // Used for role 3 only, which gets this one skin on its "head" bone in place of the two pairs
    // above.
    const char* boneDemonHead;
};

// Wardrobe slot order.
const HeadRow kHeads[kHeadSlots] = {
    {HEAD_ALALEI, {"ear", "player1_tou12"}, {"toushi", "head_alalei"}, "baigujing_alalei"},
    {HEAD_NANGUATOU, {"toushi", "player1_tou12"}, {"head", "head_nanguatou"}, "baigujing_nanguatou"},
    {HEAD_HULUWA, {"ear", "player1_tou12"}, {"toushi", "head_huluwa"}, "baigujing_huluwa"},
    {HEAD_YUHANGYUAN, {"toushi", "player1_tou12"}, {"head", "head_yuhangyuan"}, "baigujing_yuhangyuan"},
    {HEAD_SAIYAREN, {"ear", "player1_tou12"}, {"toushi", "head_saiyaren"}, "baigujing_saiyaren"},
    {HEAD_YANGYANG, {"ear", "player1_tou12"}, {"toushi", "head_yangyang"}, "baigujing_yangyang"},
    {HEAD_QIUZHANG, {"ear", "player1_tou12"}, {"toushi", "head_qiuzhang"}, "baigujing_qiuzhang"},
};

struct WeaponRow {
    int roleGroup;  // 0: roles 0 and 1, 2: role 2, 3: role 3
    int16_t id;
    BoneSkin first;
    BoneSkin second;  // bone null when there is none
};

// A row is found by group and id together, so WPN_SAN asked for role 2 gives nothing although the
// id exists in group 3.
const WeaponRow kWeapons[] = {
    {0, WPN_MUBANG, {"weapon", "mubang"}, {nullptr, nullptr}},
    {0, WPN_JINGUBANG, {"weapon", "jingubang"}, {nullptr, nullptr}},
    {0, WPN_MOBANG, {"weapon", "mobang"}, {nullptr, nullptr}},
    {0, WPN_JIUCHIDINGPA, {"weapon", "jiuchidingpa"}, {nullptr, nullptr}},
    {0, WPN_QINGLONGDAO, {"weapon", "qinglongdao"}, {nullptr, nullptr}},
    {0, WPN_DAJIAN, {"weapon", "dajian"}, {nullptr, nullptr}},
    {2, WPN_SHANZI, {"weapon", "shanzi"}, {"weapon2", "shanzi2"}},
    {2, WPN_MAO, {"weapon", "mao"}, {"weapon2", "mao2"}},
    {2, WPN_HUOJIAN, {"weapon3", "huojian"}, {nullptr, nullptr}},
    {3, WPN_SAN, {"weapon", "san"}, {nullptr, nullptr}},
    {3, WPN_BIANZI, {"weapon", "bianzi"}, {nullptr, nullptr}},
    {3, WPN_GUGONG, {"gugong1", "player2_gj1"}, {nullptr, nullptr}},
};

bool knownRole(int32_t role) { return role >= 0 && role < kRoleCount; }

}  // namespace

std::vector<BoneSkin> OutfitTable::headSkins(int32_t role, int16_t headGearId) {
    if (!knownRole(role)) return {};
    // Answered before the scan because no row carries id 0; a bare head would otherwise come back
    // empty.
    if (headGearId == HEAD_NONE) {
        switch (role) {
            case ROLE_MONKEY: return {{"toushi", "player1_toushi"}, {"head", "player1_tou0"}};
            case ROLE_PIG: return {{"toushi", "player3_toushi"}, {"head", "player3_zbjtou0"}};
            case ROLE_MONK: return {{"toushi", "player4_tstg0"}, {"head", "player4_tstou0"}};
            // Only role 3 gets here, since other numbers were turned away above.
            default: return {{"head", "baigujing_tou"}};
        }
    }
    for (const HeadRow& row : kHeads) {
        if (row.id != headGearId) continue;
        if (role == ROLE_BONE_DEMON) return {{"head", row.boneDemonHead}};
        return {row.first, row.second};
    }
    return {};
}

std::vector<BoneSkin> OutfitTable::weaponSkins(int32_t role, int16_t weaponId) {
    if (!knownRole(role)) return {};
    // Roles 0 and 1 share the rows of group 0; roles 2 and 3 are their own group.
    const int group = role <= ROLE_PIG ? 0 : role;
    for (const WeaponRow& row : kWeapons) {
        if (row.roleGroup != group || row.id != weaponId) continue;
        std::vector<BoneSkin> skins{row.first};
        // A null bone marks a single-pair weapon: WPN_MAO gives two pairs, WPN_HUOJIAN one.
        if (row.second.bone != nullptr) skins.push_back(row.second);
        return skins;
    }
    return {};
}
