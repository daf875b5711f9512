#pragma once
// How a runner is dressed: the headgear and weapon item ids from the wardrobe flags of its role
// (or from an opponent's recorded run head), and the role's half sizes. What the ids show is the
// outfit table's (core/logic/OutfitTable).
#include <cstdint>

#include "core/logic/OutfitTable.h"
#include "core/logic/ProfileRecords.h"

struct HalfSizes {
    float centerToSides;
    float centerToBottom;
};

class RunnerOutfit {
public:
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
};
