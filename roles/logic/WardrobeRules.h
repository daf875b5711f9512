#pragma once
// The wardrobe's rules on the save record: what each row of a role's wardrobe shows, the unlocks
// by level, buying for gold or diamonds, equipping a weapon, wearing and taking off headgear, the
// all-headgear achievement, and the preview's animation.
//
// Sharing: roles 0 and 1 have the same weapons, and a weapon bought by one of them is owned by
// both; headgear is one set for all four roles, owned together but worn by each role on its own.
// Unlock flags are only ever set. Every function takes a role 0..3 and a slot inside the role's
// table; anything else changes nothing and is refused. Callers save the record after a change.
#include <cstdint>
#include <vector>

#include "core/logic/OutfitTable.h"
#include "core/logic/ProfileRecords.h"

// One item on sale: its item id (also its icon), the level from which it sells for gold, and its
// prices in gold and in diamonds.
struct WardrobeItem {
    int16_t id;
    int16_t level;
    int16_t gold;
    int16_t diamonds;
};

// What a row shows, in the order the build tests it.
enum class WardrobeRow : int {
    InUse,     // the equipped weapon or the worn headgear: the mark
    Owned,     // bought: the equip or wear button
    Unlocked,  // for sale for gold
    Locked,    // below its level: the lock plate and the diamond price
    None,      // no such row
};

// The price a buy button asks: gold once the item is unlocked, else diamonds.
struct WardrobeOffer {
    bool inGold = false;
    int32_t price = 0;
};

enum class WardrobeBuy : int {
    Bought,
    NoGold,
    NoDiamonds,
    Refused,  // not for sale: owned already, or no such item
};

class WardrobeRules {
public:
    // The seven headgear items, by slot; the same for every role.
    static constexpr WardrobeItem HEAD_TABLE[kHeadSlots] = {
        {HEAD_ALALEI, 5, 5000, 15},       {HEAD_NANGUATOU, 9, 9000, 20},  {HEAD_HULUWA, 12, 12000, 30},
        {HEAD_YUHANGYUAN, 14, 14000, 35}, {HEAD_SAIYAREN, 17, 17000, 38}, {HEAD_YANGYANG, 19, 19000, 40},
        {HEAD_QIUZHANG, 21, 21000, 45},
    };
    // The weapons of each role, by slot; zeros past the role's last weapon.
    static constexpr WardrobeItem WEAPON_TABLE[kRoleCount][kWeaponSlots] = {
        {{WPN_MUBANG, 0, 0, 0},
         {WPN_JINGUBANG, 6, 3000, 8},
         {WPN_MOBANG, 7, 5000, 15},
         {WPN_JIUCHIDINGPA, 8, 8000, 20},
         {WPN_QINGLONGDAO, 11, 10000, 25},
         {WPN_DAJIAN, 13, 12000, 30}},
        {{WPN_MUBANG, 0, 0, 0},
         {WPN_JINGUBANG, 6, 3000, 8},
         {WPN_MOBANG, 7, 5000, 15},
         {WPN_JIUCHIDINGPA, 8, 8000, 20},
         {WPN_QINGLONGDAO, 11, 10000, 25},
         {WPN_DAJIAN, 13, 12000, 30}},
        {{WPN_SHANZI, 0, 0, 0}, {WPN_MAO, 15, 10000, 25}, {WPN_HUOJIAN, 22, 15000, 35}, {}, {}, {}},
        {{WPN_SAN, 0, 0, 0}, {WPN_BIANZI, 18, 10000, 25}, {WPN_GUGONG, 20, 15000, 35}, {}, {}, {}},
    };
    static constexpr int kAllHeadsAchievement = 37;

    static bool validRole(int role) { return role >= 0 && role < kRoleCount; }
    // 6, 6, 3, 3; 0 for a role outside 0..3.
    static int weaponCount(int role);
    static bool validWeaponSlot(int role, int slot) { return slot >= 0 && slot < weaponCount(role); }
    static bool validHeadSlot(int role, int slot) { return validRole(role) && slot >= 0 && slot < kHeadSlots; }
    // The first equipped slot of the role's weapons; 0 when none is.
    static int firstEquippedWeapon(const stuAppSave_tag& save, int role);

    // Sets the role's unlock flag of every item whose level the player has reached. True when a
    // flag was set that was not before.
    static bool unlockByLevel(stuAppSave_tag& save, int role);

    static WardrobeRow weaponRow(const stuAppSave_tag& save, int role, int slot);
    static WardrobeRow headRow(const stuAppSave_tag& save, int role, int slot);
    static WardrobeOffer weaponOffer(const stuAppSave_tag& save, int role, int slot);
    static WardrobeOffer headOffer(const stuAppSave_tag& save, int role, int slot);

    // Buys for gold when unlocked, else for diamonds (which unlocks it too); an equal balance
    // pays. A weapon of role 0 or 1 is bought for both; headgear for all four roles. Nothing
    // changes unless Bought.
    static WardrobeBuy buyWeapon(stuAppSave_tag& save, int role, int slot);
    static WardrobeBuy buyHeadGear(stuAppSave_tag& save, int role, int slot);
    // Once the role owns all seven headgear items: sets the achievement the first time; true then.
    static bool grantAllHeads(stuAppSave_tag& save, int role);

    // An owned weapon becomes the role's one equipped weapon and the save's weapon id. False
    // (nothing changed) for a weapon not owned or no such slot.
    static bool equipWeapon(stuAppSave_tag& save, int role, int slot);
    // An owned headgear item becomes the one the role wears and the save's headgear id.
    static bool wearHeadGear(stuAppSave_tag& save, int role, int slot);
    // The role wears nothing; the save's headgear id becomes 0.
    static bool takeOffHeadGear(stuAppSave_tag& save, int role);

    // The headgear ids the preview is dressed with, in order, from the role's worn flags: each
    // slot before the worn one gives the role's own head (0) while previewHeadId is still 0, the
    // worn slot its id, which previewHeadId keeps across builds until the headgear is taken off.
    static std::vector<int16_t> previewHeads(const stuRoleClothes_tag& clothes, int16_t& previewHeadId);
    // The preview's looping animation for a role holding a weapon.
    static const char* previewAnimation(int role, int16_t weaponId);
    // How far left of a price button's middle its digits start: 10 up to 98, 20 up to 998, 30
    // above.
    static int priceDigitShift(int32_t price);
};
