#pragma once
// Dressing a role's skeleton: each (bone, skin) pair of the outfit table becomes one
// CCSpineNode::MySetSking call, in table order; bones the entry does not name keep what they show.
// Every dressed figure uses these: the runner, the role cards, the wardrobe, the duel screen.
#include <cstdint>

class CCSpineNode;

// The headgear (HEAD_NONE: the role's own head); no call for an id that is not headgear or a role
// outside 0..3.
void DressHead(CCSpineNode* skeleton, int16_t role, int16_t headGearId);
// The weapon; no call for a weapon the role does not have or a role outside 0..3.
void DressWeapon(CCSpineNode* skeleton, int16_t role, int16_t weaponId);
// DressHead, then DressWeapon.
void DressOutfit(CCSpineNode* skeleton, int16_t role, int16_t headGearId, int16_t weaponId);
