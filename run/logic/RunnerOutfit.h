#pragma once
// How a runner is dressed: the headgear and weapon item ids from the wardrobe flags of its role
// (or from an opponent's recorded run head), the skins they show on which bones, and the role's
// half sizes.
#include <cstdint>
#include <vector>

#include "core/logic/ProfileRecords.h"

struct BoneSkin {
    const char* bone;
    const char* skin;
};

struct HalfSizes {
    float centerToSides;
    float centerToBottom;
};

class RunnerOutfit {
public:
    static constexpr int16_t HEAD_SLOT_IDS[kHeadSlots] = {5400, 5410, 5404, 5418, 5413, 5417, 5412};
    static constexpr int16_t WEAPON_SLOT_IDS[kRoleCount][kWeaponSlots] = {
        {5409, 5406, 5408, 5402, 5411, 5416},
        {5409, 5406, 5408, 5402, 5411, 5416},
        {5415, 5407, 5405, 0, 0, 0},
        {5414, 5401, 5403, 0, 0, 0},
    };
    static constexpr uint16_t RUNNER_HALF_SIZES[kRoleCount][2] = {{27, 55}, {40, 45}, {37, 45}, {23, 45}};

    // A role that can index the tables: 0..3, anything else read as role 0.
    static int32_t validRole(int32_t role);
    static HalfSizes halfSizes(int32_t role);

    // The last worn headgear slot's item id; current when no flag is set.
    static int16_t headGearOf(const stuRoleClothes_tag& clothes, int16_t current);
    // The last equipped weapon slot's item id for the role; current when no flag is set.
    static int16_t weaponOf(int32_t role, const stuRoleClothes_tag& clothes, int16_t current);
    // An opponent's ids from its recorded run head: the low 16 bits of each.
    static int16_t recordedId(int32_t id) { return static_cast<int16_t>(static_cast<uint16_t>(id & 0xFFFF)); }

    // The head skins to show; the role's default head when headGearId is 0, none for an unknown id.
    static std::vector<BoneSkin> headSkins(int32_t role, int16_t headGearId);
    // The weapon skins to show; none for a combination the role does not have.
    static std::vector<BoneSkin> weaponSkins(int32_t role, int16_t weaponId);
};
