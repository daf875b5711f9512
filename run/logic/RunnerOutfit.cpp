#include "run/logic/RunnerOutfit.h"

namespace {

struct HeadRow {
    int16_t id;
    BoneSkin first;   // roles 0 to 2
    BoneSkin second;  // roles 0 to 2
    const char* boneDemonHead;
};

const HeadRow kHeads[] = {
    {5400, {"ear", "player1_tou12"}, {"toushi", "head_alalei"}, "baigujing_alalei"},
    {5404, {"ear", "player1_tou12"}, {"toushi", "head_huluwa"}, "baigujing_huluwa"},
    {5410, {"toushi", "player1_tou12"}, {"head", "head_nanguatou"}, "baigujing_nanguatou"},
    {5412, {"ear", "player1_tou12"}, {"toushi", "head_qiuzhang"}, "baigujing_qiuzhang"},
    {5413, {"ear", "player1_tou12"}, {"toushi", "head_saiyaren"}, "baigujing_saiyaren"},
    {5417, {"ear", "player1_tou12"}, {"toushi", "head_yangyang"}, "baigujing_yangyang"},
    {5418, {"toushi", "player1_tou12"}, {"head", "head_yuhangyuan"}, "baigujing_yuhangyuan"},
};

struct WeaponRow {
    int roleGroup;  // 0: roles 0 and 1, 2: role 2, 3: role 3
    int16_t id;
    BoneSkin first;
    BoneSkin second;  // bone null when there is none
};

const WeaponRow kWeapons[] = {
    {0, 5409, {"weapon", "mubang"}, {nullptr, nullptr}},
    {0, 5406, {"weapon", "jingubang"}, {nullptr, nullptr}},
    {0, 5408, {"weapon", "mobang"}, {nullptr, nullptr}},
    {0, 5402, {"weapon", "jiuchidingpa"}, {nullptr, nullptr}},
    {0, 5411, {"weapon", "qinglongdao"}, {nullptr, nullptr}},
    {0, 5416, {"weapon", "dajian"}, {nullptr, nullptr}},
    {2, 5415, {"weapon", "shanzi"}, {"weapon2", "shanzi2"}},
    {2, 5407, {"weapon", "mao"}, {"weapon2", "mao2"}},
    {2, 5405, {"weapon3", "huojian"}, {nullptr, nullptr}},
    {3, 5414, {"weapon", "san"}, {nullptr, nullptr}},
    {3, 5401, {"weapon", "bianzi"}, {nullptr, nullptr}},
    {3, 5403, {"gugong1", "player2_gj1"}, {nullptr, nullptr}},
};

}  // namespace

int32_t RunnerOutfit::validRole(int32_t role) { return (role >= 0 && role < kRoleCount) ? role : ROLE_MONKEY; }

HalfSizes RunnerOutfit::halfSizes(int32_t role) {
    const int32_t r = validRole(role);
    return HalfSizes{float(RUNNER_HALF_SIZES[r][0]), float(RUNNER_HALF_SIZES[r][1])};
}

int16_t RunnerOutfit::headGearOf(const stuRoleClothes_tag& clothes, int16_t current) {
    for (int k = 0; k < kHeadSlots; ++k) {
        if (clothes.headWorn[k]) current = HEAD_SLOT_IDS[k];
    }
    return current;
}

int16_t RunnerOutfit::weaponOf(int32_t role, const stuRoleClothes_tag& clothes, int16_t current) {
    const int32_t r = validRole(role);
    for (int k = 0; k < kWeaponSlots; ++k) {
        if (clothes.weaponEquipped[k]) current = WEAPON_SLOT_IDS[r][k];
    }
    return current;
}

std::vector<BoneSkin> RunnerOutfit::headSkins(int32_t role, int16_t headGearId) {
    const int32_t r = validRole(role);
    if (headGearId == 0) {
        switch (r) {
            case ROLE_MONKEY: return {{"toushi", "player1_toushi"}, {"head", "player1_tou0"}};
            case ROLE_PIG: return {{"toushi", "player3_toushi"}, {"head", "player3_zbjtou0"}};
            case ROLE_MONK: return {{"toushi", "player4_tstg0"}, {"head", "player4_tstou0"}};
            default: return {{"head", "baigujing_tou"}};
        }
    }
    for (const HeadRow& row : kHeads) {
        if (row.id != headGearId) continue;
        if (r == ROLE_BONE_DEMON) return {{"head", row.boneDemonHead}};
        return {row.first, row.second};
    }
    return {};
}

std::vector<BoneSkin> RunnerOutfit::weaponSkins(int32_t role, int16_t weaponId) {
    const int32_t r = validRole(role);
    const int group = r <= ROLE_PIG ? 0 : r;
    for (const WeaponRow& row : kWeapons) {
        if (row.roleGroup != group || row.id != weaponId) continue;
        std::vector<BoneSkin> skins{row.first};
        if (row.second.bone != nullptr) skins.push_back(row.second);
        return skins;
    }
    return {};
}
