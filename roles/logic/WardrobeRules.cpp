/*
 * Reads and changes the wardrobe flags in the save record, which holds all the state apart from
 * the previewed head id passed to previewHeads. An item's owned, unlocked and in-use flags decide
 * its row, its offer and the currency a purchase takes. Buying only marks an item as owned;
 * equipWeapon or wearHeadGear then puts it to use and copies its id into the save.
 */
#include "roles/logic/WardrobeRules.h"

namespace {

// Must match the filled entries of WEAPON_TABLE. The empty ones have level 0, so a larger count
// would let unlockByLevel unlock slots that hold no weapon.
constexpr int kWeaponCounts[kRoleCount] = {6, 6, 3, 3};

// Roles 0 and 1 share their weapons: the roles a weapon purchase of role is written to.
int weaponSharers(int role, int out[2]) {
    // The role is not checked here; buyWeapon has already validated it through the slot.
    if (role == ROLE_MONKEY || role == ROLE_PIG) {
        out[0] = ROLE_MONKEY;
        out[1] = ROLE_PIG;
        return 2;
    }
    out[0] = role;
    return 1;
}

bool set(uint8_t& flag) {
    if (flag) return false;
    flag = 1;
    return true;
}

// Takes price from balance when it is enough.
bool pay(int32_t& balance, int32_t price) {
    if (balance < price) return false;
    balance -= price;
    return true;
}

}  // namespace

int WardrobeRules::weaponCount(int role) { return validRole(role) ? kWeaponCounts[role] : 0; }

int WardrobeRules::firstEquippedWeapon(const stuAppSave_tag& save, int role) {
    // For a role out of range the count is 0, so roleClothes is not indexed and the result is 0.
    for (int slot = 0; slot < weaponCount(role); ++slot)
        if (save.roleClothes[role].weaponEquipped[slot]) return slot;
    return 0;
}

bool WardrobeRules::unlockByLevel(stuAppSave_tag& save, int role) {
    if (!validRole(role)) return false;
    stuRoleClothes_tag& c = save.roleClothes[role];
    bool changed = false;
    // At level 6, role 0 gets weapon slots 0 and 1 (levels 0 and 6) and, in the next loop,
    // headgear slot 0 (level 5).
    for (int slot = 0; slot < weaponCount(role); ++slot)
        if (save.level >= WEAPON_TABLE[role][slot].level) changed |= set(c.weaponUnlocked[slot]);
    for (int slot = 0; slot < kHeadSlots; ++slot)
        if (save.level >= HEAD_TABLE[slot].level) changed |= set(c.headUnlocked[slot]);
    return changed;
}

WardrobeRow WardrobeRules::weaponRow(const stuAppSave_tag& save, int role, int slot) {
    if (!validWeaponSlot(role, slot)) return WardrobeRow::None;
    const stuRoleClothes_tag& c = save.roleClothes[role];
    // The order matters: an equipped weapon is normally owned as well, so the strongest state is
    // tested first.
    if (c.weaponEquipped[slot]) return WardrobeRow::InUse;
    if (c.weaponOwned[slot]) return WardrobeRow::Owned;
    if (c.weaponUnlocked[slot]) return WardrobeRow::Unlocked;
    return WardrobeRow::Locked;
}

WardrobeRow WardrobeRules::headRow(const stuAppSave_tag& save, int role, int slot) {
    if (!validHeadSlot(role, slot)) return WardrobeRow::None;
    const stuRoleClothes_tag& c = save.roleClothes[role];
    if (c.headWorn[slot]) return WardrobeRow::InUse;
    if (c.headOwned[slot]) return WardrobeRow::Owned;
    if (c.headUnlocked[slot]) return WardrobeRow::Unlocked;
    return WardrobeRow::Locked;
}

WardrobeOffer WardrobeRules::weaponOffer(const stuAppSave_tag& save, int role, int slot) {
    if (!validWeaponSlot(role, slot)) return {};
    const WardrobeItem& item = WEAPON_TABLE[role][slot];
    // The same flag picks the currency in buyWeapon, so the price shown is the price charged. For
    // role 0, slot 2 costs 5000 gold when unlocked and 15 diamonds before.
    const bool gold = save.roleClothes[role].weaponUnlocked[slot] != 0;
    return {gold, gold ? item.gold : item.diamonds};
}

WardrobeOffer WardrobeRules::headOffer(const stuAppSave_tag& save, int role, int slot) {
    if (!validHeadSlot(role, slot)) return {};
    const WardrobeItem& item = HEAD_TABLE[slot];
    const bool gold = save.roleClothes[role].headUnlocked[slot] != 0;
    return {gold, gold ? item.gold : item.diamonds};
}

WardrobeBuy WardrobeRules::buyWeapon(stuAppSave_tag& save, int role, int slot) {
    if (!validWeaponSlot(role, slot) || save.roleClothes[role].weaponOwned[slot]) return WardrobeBuy::Refused;
    const WardrobeItem& item = WEAPON_TABLE[role][slot];
    // Read before the loop below sets unlock flags, and from the buying role alone.
    const bool inGold = save.roleClothes[role].weaponUnlocked[slot] != 0;
    // A failed pay leaves the balance as it was, and no flag has been written yet, so a refusal
    // changes nothing.
    if (inGold ? !pay(save.gold, item.gold) : !pay(save.diamonds, item.diamonds))
        return inGold ? WardrobeBuy::NoGold : WardrobeBuy::NoDiamonds;
    int roles[2];
    const int n = weaponSharers(role, roles);
    for (int i = 0; i < n; ++i) {
        stuRoleClothes_tag& c = save.roleClothes[roles[i]];
        c.weaponOwned[slot] = 1;
        // After a gold purchase the sharing role's unlock flag stays as it was; its row still
        // shows Owned, since weaponRow tests that first.
        if (!inGold) c.weaponUnlocked[slot] = 1;
    }
    return WardrobeBuy::Bought;
}

WardrobeBuy WardrobeRules::buyHeadGear(stuAppSave_tag& save, int role, int slot) {
    if (!validHeadSlot(role, slot) || save.roleClothes[role].headOwned[slot]) return WardrobeBuy::Refused;
    const WardrobeItem& item = HEAD_TABLE[slot];
    const bool inGold = save.roleClothes[role].headUnlocked[slot] != 0;
    if (inGold ? !pay(save.gold, item.gold) : !pay(save.diamonds, item.diamonds))
        return inGold ? WardrobeBuy::NoGold : WardrobeBuy::NoDiamonds;
    // Headgear is shared, so the purchase reaches every role's record, though only the buyer's
    // flags were tested above.
    for (stuRoleClothes_tag& c : save.roleClothes) {
        c.headOwned[slot] = 1;
        if (!inGold) c.headUnlocked[slot] = 1;
    }
    return WardrobeBuy::Bought;
}

bool WardrobeRules::grantAllHeads(stuAppSave_tag& save, int role) {
    // The achievement flag is tested first, so a repeated call returns false even with a full set.
    if (!validRole(role) || save.honors[kAllHeadsAchievement]) return false;
    for (uint8_t owned : save.roleClothes[role].headOwned)
        if (!owned) return false;
    save.honors[kAllHeadsAchievement] = 1;
    return true;
}

bool WardrobeRules::equipWeapon(stuAppSave_tag& save, int role, int slot) {
    if (!validWeaponSlot(role, slot) || !save.roleClothes[role].weaponOwned[slot]) return false;
    stuRoleClothes_tag& c = save.roleClothes[role];
    // Clearing all slots first keeps at most one weapon equipped. Only this role's flags change,
    // even where the weapon itself is shared.
    for (int s = 0; s < weaponCount(role); ++s) c.weaponEquipped[s] = 0;
    c.weaponEquipped[slot] = 1;
    save.weaponId = WEAPON_TABLE[role][slot].id;
    return true;
}

bool WardrobeRules::wearHeadGear(stuAppSave_tag& save, int role, int slot) {
    if (!validHeadSlot(role, slot) || !save.roleClothes[role].headOwned[slot]) return false;
    stuRoleClothes_tag& c = save.roleClothes[role];
    for (uint8_t& worn : c.headWorn) worn = 0;
    c.headWorn[slot] = 1;
    // The save has one headgear id for all roles, so it follows the latest change, while headWorn
    // remembers each role's own choice.
    save.headGearId = HEAD_TABLE[slot].id;
    return true;
}

bool WardrobeRules::takeOffHeadGear(stuAppSave_tag& save, int role) {
    if (!validRole(role)) return false;
    for (uint8_t& worn : save.roleClothes[role].headWorn) worn = 0;
    // Cleared together with the flags; the call succeeds even when nothing was worn.
    save.headGearId = 0;
    return true;
}

std::vector<int16_t> WardrobeRules::previewHeads(const stuRoleClothes_tag& clothes, int16_t& previewHeadId) {
    std::vector<int16_t> heads;
    // With previewHeadId 0 and slot 2 worn, the list is 0, 0 and that item's id; a second call
    // with the kept id gives the id alone. With nothing worn, a kept id gives an empty list, so
    // the caller has to reset it to 0 to get the own head back.
    for (int slot = 0; slot < kHeadSlots; ++slot) {
        if (clothes.headWorn[slot]) {
            previewHeadId = HEAD_TABLE[slot].id;
            heads.push_back(previewHeadId);
        } else if (previewHeadId == HEAD_NONE) {
            heads.push_back(HEAD_NONE);
        }
    }
    return heads;
}

const char* WardrobeRules::previewAnimation(int role, int16_t weaponId) {
    // Only these role and weapon pairs have their own animation; any other pair, unknown ids
    // included, falls through to the plain attack.
    if (role == ROLE_MONK && weaponId == WPN_HUOJIAN) return "attack2";
    if (role == ROLE_BONE_DEMON) {
        if (weaponId == WPN_SAN) return "attack2";
        if (weaponId == WPN_GUGONG) return "attack3";
    }
    return "attack";
}

int WardrobeRules::priceDigitShift(int32_t price) {
    // The shift grows with the number of digits: 45 gives 10, 120 gives 20 and 5000 gives 30.
    if (price <= 98) return 10;
    if (price <= 998) return 20;
    return 30;
}
