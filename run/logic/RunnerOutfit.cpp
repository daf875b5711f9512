/*
 * Turns wardrobe flags into item ids and a role into sizes, passing the role through validRole
 * before it indexes a table.
 */
#include "run/logic/RunnerOutfit.h"

int32_t RunnerOutfit::validRole(int32_t role) { return (role >= 0 && role < kRoleCount) ? role : ROLE_MONKEY; }

HalfSizes RunnerOutfit::halfSizes(int32_t role) {
    const int32_t r = validRole(role);
    return HalfSizes{float(RUNNER_HALF_SIZES[r][0]), float(RUNNER_HALF_SIZES[r][1])};
}

int16_t RunnerOutfit::headGearOf(const stuRoleClothes_tag& clothes, int16_t current) {
    for (int k = 0; k < kHeadSlots; ++k) {
        if (clothes.headWorn[k]) current = OutfitTable::HEAD_SLOT_IDS[k];
    }
    return current;
}

int16_t RunnerOutfit::weaponOf(int32_t role, const stuRoleClothes_tag& clothes, int16_t current) {
    // The flags carry no role of their own, so clothes must belong to this role or the ids come
    // from the wrong row.
    const int32_t r = validRole(role);
    for (int k = 0; k < kWeaponSlots; ++k) {
        if (clothes.weaponEquipped[k]) current = OutfitTable::WEAPON_SLOT_IDS[r][k];
    }
    return current;
}
