/*
 * Looks up the bone and skin pairs of a role's headgear or weapon and sets them on the skeleton
 * one by one; with a null skeleton nothing is looked up or set, so callers need no check.
 */
#include "toolkit/DressOutfit.h"

#include "core/logic/OutfitTable.h"
#include "toolkit/CCSpineNode.h"

void DressHead(CCSpineNode* skeleton, int16_t role, int16_t headGearId) {
    if (!skeleton) return;
    for (const BoneSkin& s : OutfitTable::headSkins(role, headGearId)) skeleton->MySetSking(s.bone, s.skin);
}

void DressWeapon(CCSpineNode* skeleton, int16_t role, int16_t weaponId) {
    if (!skeleton) return;
    for (const BoneSkin& s : OutfitTable::weaponSkins(role, weaponId)) skeleton->MySetSking(s.bone, s.skin);
}

void DressOutfit(CCSpineNode* skeleton, int16_t role, int16_t headGearId, int16_t weaponId) {
    DressHead(skeleton, role, headGearId);
    DressWeapon(skeleton, role, weaponId);
}
