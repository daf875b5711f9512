/*
 * Pins how level, gold and diamonds turn weapons and headgear from locked to unlocked, owned and
 * in use. A typical case starts from a new save, has unlockByLevel store the flags the level
 * allows, then buys, equips or wears through WardrobeRules, which changes that same save. Results
 * are read back as row letters from the rules and as bytes of the encoded save, so a flag stored
 * in the wrong place fails even if the rules answer well. The order of calls matters: unlocking
 * decides the currency of a purchase, and equipping needs ownership.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/OutfitTable.h"
#include "roles/logic/WardrobeRules.h"

namespace {

// One letter per row: E equipped or worn, O owned, U unlocked (gold price), L locked.
char letter(WardrobeRow row) {
    switch (row) {
        case WardrobeRow::InUse: return 'E';
        case WardrobeRow::Owned: return 'O';
        case WardrobeRow::Unlocked: return 'U';
        case WardrobeRow::Locked: return 'L';
        // No expected string holds a '?', so a row state without a letter shows up as a mismatch.
        default: return '?';
    }
}

// The string is as long as the role's weapon count, six letters for roles 0 and 1 and three for
// roles 2 and 3, so a changed count fails the comparison too.
std::string weaponRows(const stuAppSave_tag& s, int role) {
    std::string out;
    for (int slot = 0; slot < WardrobeRules::weaponCount(role); ++slot)
        out += letter(WardrobeRules::weaponRow(s, role, slot));
    return out;
}

std::string headRows(const stuAppSave_tag& s, int role) {
    std::string out;
    for (int slot = 0; slot < kHeadSlots; ++slot) out += letter(WardrobeRules::headRow(s, role, slot));
    return out;
}

// The save file's bytes of a role's flag array: weaponOwned 40, weaponEquipped 46,
// weaponUnlocked 52, headOwned 58, headWorn 65, headUnlocked 72 inside the role's block at 280.
std::string fileFlags(const std::vector<uint8_t>& bytes, int role, size_t field, int count) {
    std::string out;
    // Role blocks are 80 bytes apart: role 1's weaponUnlocked flags start at 280 + 80 + 52 = 412.
    // Adding '0' turns a flag byte of 0 or 1 into a readable digit.
    for (int i = 0; i < count; ++i) out += char('0' + bytes[280 + 80 * size_t(role) + field + size_t(i)]);
    return out;
}

// Each byte is widened to unsigned before the shift, so a top byte of 128 or more does not get
// shifted into the sign bit of an int. Negative values come back through the final cast.
int32_t le32(const std::vector<uint8_t>& b, size_t off) {
    return int32_t(uint32_t(b[off]) | uint32_t(b[off + 1]) << 8 | uint32_t(b[off + 2]) << 16 |
                   uint32_t(b[off + 3]) << 24);
}

int16_t le16(const std::vector<uint8_t>& b, size_t off) { return int16_t(uint16_t(b[off] | b[off + 1] << 8)); }

// Only the level is set. The unlock flags stay as in a new file until unlockByLevel runs, so a
// test that skips that call sees diamond prices whatever the level.
stuAppSave_tag profileAt(int level) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    s.level = level;
    return s;
}

}  // namespace

TEST(WardrobeRules, RowStatesByLevel) {
    struct Case {
        int level;
        // Roles 0 and 1 must show the same weapon rows, so one string serves both.
        const char* weapons01;
        const char* weapons2;
        const char* weapons3;
        const char* heads;
    };
    // A string reads slot by slot from the left, and the levels sit around the unlock steps.
    // Headgear slot 0 is still L at level 4 and turns U at 5; weapon slot 1 of roles 0 and 1
    // follows at 6. Slot 0 of the weapons is E throughout, as a new file has it equipped.
    const Case cases[] = {
        {1, "ELLLLL", "ELL", "ELL", "LLLLLLL"},  {4, "ELLLLL", "ELL", "ELL", "LLLLLLL"},
        {5, "ELLLLL", "ELL", "ELL", "ULLLLLL"},  {6, "EULLLL", "ELL", "ELL", "ULLLLLL"},
        {8, "EUUULL", "ELL", "ELL", "ULLLLLL"},  {13, "EUUUUU", "ELL", "ELL", "UUULLLL"},
        {14, "EUUUUU", "ELL", "ELL", "UUUULLL"}, {15, "EUUUUU", "EUL", "ELL", "UUUULLL"},
        {18, "EUUUUU", "EUL", "EUL", "UUUUULL"}, {20, "EUUUUU", "EUL", "EUU", "UUUUUUL"},
        {21, "EUUUUU", "EUL", "EUU", "UUUUUUU"}, {22, "EUUUUU", "EUU", "EUU", "UUUUUUU"},
        {25, "EUUUUU", "EUU", "EUU", "UUUUUUU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        stuAppSave_tag s = profileAt(c.level);
        // The flags are kept per role, so each role has to be built before its rows are read.
        for (int role = 0; role < kRoleCount; ++role) WardrobeRules::unlockByLevel(s, role);
        EXPECT_EQ(weaponRows(s, 0), c.weapons01);
        EXPECT_EQ(weaponRows(s, 1), c.weapons01);
        EXPECT_EQ(weaponRows(s, 2), c.weapons2);
        EXPECT_EQ(weaponRows(s, 3), c.weapons3);
        for (int role = 0; role < kRoleCount; ++role) EXPECT_EQ(headRows(s, role), c.heads) << role;
    }
}

TEST(WardrobeRules, UnlocksAreStoredPerRoleAndNeverCleared) {
    stuAppSave_tag s = profileAt(9);
    // The result says whether a new flag was set, not whether anything is unlocked, which is why
    // the same call answers false the second time.
    EXPECT_TRUE(WardrobeRules::unlockByLevel(s, 1));
    EXPECT_FALSE(WardrobeRules::unlockByLevel(s, 1)) << "nothing new the second time";
    // Only the role whose wardrobe was built keeps the flags.
    EXPECT_EQ(fileFlags(s.encode(), 1, 52, 6), "111100");
    EXPECT_EQ(fileFlags(s.encode(), 1, 72, 7), "1100000");
    EXPECT_EQ(fileFlags(s.encode(), 0, 52, 6), "000000");
    EXPECT_EQ(fileFlags(s.encode(), 0, 72, 7), "0000000");

    // A lower level (a repaired file, say) takes nothing back.
    s.level = 1;
    // Rows are read from the stored flags and not worked out from the level again, so at level 1
    // the role still shows what level 9 opened.
    EXPECT_FALSE(WardrobeRules::unlockByLevel(s, 1));
    EXPECT_EQ(weaponRows(s, 1), "EUUULL");
    EXPECT_EQ(headRows(s, 1), "UULLLLL");
    // Neither does a purchase or an equip.
    s.gold = 3000;
    // The purchase is asserted, not just expected, because the equip after it can only succeed
    // with an owned weapon.
    ASSERT_EQ(WardrobeRules::buyWeapon(s, 1, 1), WardrobeBuy::Bought);
    ASSERT_TRUE(WardrobeRules::equipWeapon(s, 1, 1));
    EXPECT_EQ(fileFlags(s.encode(), 1, 52, 6), "111100");
}

TEST(WardrobeRules, OffersFollowTheUnlockFlag) {
    stuAppSave_tag s = profileAt(6);
    // The level alone does not change the offer. At level 6 the weapon still costs 8 diamonds
    // until unlockByLevel stores the flag, and then 3000 gold. Slot 2 stays at 15 diamonds because
    // level 6 does not reach it.
    EXPECT_EQ(WardrobeRules::weaponOffer(s, 0, 1).inGold, false);
    EXPECT_EQ(WardrobeRules::weaponOffer(s, 0, 1).price, 8);
    WardrobeRules::unlockByLevel(s, 0);
    EXPECT_EQ(WardrobeRules::weaponOffer(s, 0, 1).inGold, true);
    EXPECT_EQ(WardrobeRules::weaponOffer(s, 0, 1).price, 3000);
    EXPECT_EQ(WardrobeRules::weaponOffer(s, 0, 2).price, 15);
    EXPECT_EQ(WardrobeRules::headOffer(s, 0, 0).inGold, true);
    EXPECT_EQ(WardrobeRules::headOffer(s, 0, 0).price, 5000);
    EXPECT_EQ(WardrobeRules::headOffer(s, 0, 6).inGold, false);
    EXPECT_EQ(WardrobeRules::headOffer(s, 0, 6).price, 45);
}

TEST(WardrobeRules, PurchasesAndTheirSharing) {
    enum Kind { Weapon, Head };
    struct Case {
        const char* name;
        Kind kind;
        int role, slot, level, gold, diamonds;
        WardrobeBuy result;
        int goldAfter, diamondsAfter;
        const char* owned;     // by role 0..3: the slot's owned flag
        const char* unlocked;  // by role 0..3: the slot's unlocked flag
    };
    // Weapons of roles 0 and 1 are owned together, and headgear by all four roles. A gold purchase
    // leaves the unlocked flags alone, so role 0's weapon gives owned 1100 but unlocked 1000. A
    // diamond purchase of a locked item also unlocks it for every role that gains it, giving 1100
    // twice. Slot 0 of role 3 reads 0001 because building that wardrobe flags its starting weapon
    // for it alone.
    const Case cases[] = {
        {"role 0 weapon for gold, shared with role 1", Weapon, 0, 1, 6, 3000, 0, WardrobeBuy::Bought, 0, 0, "1100",
         "1000"},
        {"role 1 weapon for gold, shared with role 0", Weapon, 1, 4, 11, 10500, 3, WardrobeBuy::Bought, 500, 3, "1100",
         "0100"},
        {"gold one short", Weapon, 0, 1, 6, 2999, 100, WardrobeBuy::NoGold, 2999, 100, "0000", "1000"},
        {"locked weapon for diamonds, both roles unlocked", Weapon, 1, 5, 1, 99999, 30, WardrobeBuy::Bought, 99999, 0,
         "1100", "1100"},
        {"diamonds one short", Weapon, 0, 5, 1, 99999, 29, WardrobeBuy::NoDiamonds, 99999, 29, "0000", "0000"},
        {"role 2 weapon for gold, its own only", Weapon, 2, 1, 15, 10000, 0, WardrobeBuy::Bought, 0, 0, "0010", "0010"},
        {"role 3 weapon for diamonds, its own only", Weapon, 3, 2, 1, 0, 35, WardrobeBuy::Bought, 0, 0, "0001", "0001"},
        {"no fourth weapon for role 2", Weapon, 2, 3, 25, 99999, 999, WardrobeBuy::Refused, 99999, 999, "0000", "0000"},
        {"slot 0 is owned from the start", Weapon, 3, 0, 1, 99999, 999, WardrobeBuy::Refused, 99999, 999, "1111",
         "0001"},
        {"headgear for gold, owned by all four", Head, 2, 0, 5, 5000, 0, WardrobeBuy::Bought, 0, 0, "1111", "0010"},
        {"headgear for diamonds, unlocked for all four", Head, 3, 6, 1, 0, 45, WardrobeBuy::Bought, 0, 0, "1111",
         "1111"},
        {"headgear gold short", Head, 0, 3, 14, 13999, 99, WardrobeBuy::NoGold, 13999, 99, "0000", "1000"},
        {"headgear diamonds short", Head, 1, 4, 1, 99999, 37, WardrobeBuy::NoDiamonds, 99999, 37, "0000", "0000"},
        {"no eighth headgear", Head, 1, 7, 25, 99999, 999, WardrobeBuy::Refused, 99999, 999, "", ""},
        {"no fifth role", Head, 4, 0, 25, 99999, 999, WardrobeBuy::Refused, 99999, 999, "0000", "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuAppSave_tag s = profileAt(c.level);
        s.gold = c.gold;
        s.diamonds = c.diamonds;
        // This runs before the purchase because it settles the currency. Role 4 passes through
        // here as well, and the four real roles must come out without the flag.
        WardrobeRules::unlockByLevel(s, c.role);  // the build of the role's wardrobe
        const WardrobeBuy got = c.kind == Weapon ? WardrobeRules::buyWeapon(s, c.role, c.slot)
                                                 : WardrobeRules::buyHeadGear(s, c.role, c.slot);
        EXPECT_EQ(got, c.result);
        const std::vector<uint8_t> bytes = s.encode();
        // Gold and diamonds are read from bytes 112 and 116 of the encoded save, so a balance that
        // was changed but not written out is caught.
        EXPECT_EQ(le32(bytes, 112), c.goldAfter);
        EXPECT_EQ(le32(bytes, 116), c.diamondsAfter);
        // A slot past the array has no flag of its own: headgear slot 7 would be read at 58 + 7 =
        // 65, which is already the first headWorn byte. Weapon slot 3 of role 2 still lies inside
        // its array and is checked.
        if (c.slot >= (c.kind == Weapon ? kWeaponSlots : kHeadSlots)) continue;
        const size_t ownedAt = c.kind == Weapon ? 40 : 58, unlockedAt = c.kind == Weapon ? 52 : 72;
        std::string owned, unlocked;
        // One digit per role is joined in role order, so 0010 means that role 2 alone has the
        // flag.
        for (int role = 0; role < kRoleCount; ++role) {
            owned += fileFlags(bytes, role, ownedAt + size_t(c.slot), 1);
            unlocked += fileFlags(bytes, role, unlockedAt + size_t(c.slot), 1);
        }
        EXPECT_EQ(owned, c.owned);
        EXPECT_EQ(unlocked, c.unlocked);
    }
}

TEST(WardrobeRules, AnItemIsNotSoldTwice) {
    stuAppSave_tag s = profileAt(25);
    s.gold = 50000;
    WardrobeRules::unlockByLevel(s, 0);
    WardrobeRules::unlockByLevel(s, 1);
    ASSERT_EQ(WardrobeRules::buyHeadGear(s, 0, 2), WardrobeBuy::Bought);
    EXPECT_EQ(WardrobeRules::buyHeadGear(s, 3, 2), WardrobeBuy::Refused) << "owned by role 3 through role 0";
    ASSERT_EQ(WardrobeRules::buyWeapon(s, 1, 3), WardrobeBuy::Bought);
    EXPECT_EQ(WardrobeRules::buyWeapon(s, 0, 3), WardrobeBuy::Refused);
    // Level 25 has unlocked both items, so they are paid in gold and 30000 remains. The two
    // refused purchases must take nothing.
    EXPECT_EQ(s.gold, 50000 - 12000 - 8000);
}

TEST(WardrobeRules, EquipWearAndTakeOff) {
    stuAppSave_tag s = profileAt(25);
    s.gold = 100000;
    for (int role = 0; role < kRoleCount; ++role) WardrobeRules::unlockByLevel(s, role);

    EXPECT_FALSE(WardrobeRules::equipWeapon(s, 3, 2)) << "not owned yet";
    EXPECT_EQ(weaponRows(s, 3), "EUU");
    ASSERT_EQ(WardrobeRules::buyWeapon(s, 3, 2), WardrobeBuy::Bought);
    EXPECT_EQ(weaponRows(s, 3), "EUO");
    ASSERT_TRUE(WardrobeRules::equipWeapon(s, 3, 2));
    EXPECT_EQ(weaponRows(s, 3), "OUE") << "the old weapon goes back to owned";
    // Bytes 88 and 89 hold the id of the weapon just equipped, here role 3's slot 2. Going back to
    // slot 0 must change the id along with the flag, or the save would name one weapon and flag
    // another.
    EXPECT_EQ(le16(s.encode(), 88), 5403);
    EXPECT_EQ(fileFlags(s.encode(), 3, 46, 6), "001000");
    ASSERT_TRUE(WardrobeRules::equipWeapon(s, 3, 0));
    EXPECT_EQ(fileFlags(s.encode(), 3, 46, 6), "100000");
    EXPECT_EQ(le16(s.encode(), 88), 5414);

    EXPECT_FALSE(WardrobeRules::wearHeadGear(s, 1, 5)) << "not owned yet";
    // Role 0 pays, yet role 1 wears the item below: ownership is shared while the worn flag
    // belongs to one role.
    ASSERT_EQ(WardrobeRules::buyHeadGear(s, 0, 5), WardrobeBuy::Bought);
    ASSERT_EQ(WardrobeRules::buyHeadGear(s, 0, 1), WardrobeBuy::Bought);
    ASSERT_TRUE(WardrobeRules::wearHeadGear(s, 1, 5));
    EXPECT_EQ(headRows(s, 1), "UOUUUEU");
    EXPECT_EQ(headRows(s, 0), "UOUUUOU") << "worn by each role on its own";
    EXPECT_EQ(le16(s.encode(), 90), 5417);
    ASSERT_TRUE(WardrobeRules::wearHeadGear(s, 1, 1));
    // Wearing slot 1 clears slot 5, which returns to owned. At most one headWorn flag may stay
    // set, as the flag string below confirms.
    EXPECT_EQ(headRows(s, 1), "UEUUUOU");
    EXPECT_EQ(fileFlags(s.encode(), 1, 65, 7), "0100000");
    EXPECT_EQ(le16(s.encode(), 90), 5410);

    // Taking off clears the worn flag and the id at byte 90 but not ownership, so slots 1 and 5
    // both read O.
    ASSERT_TRUE(WardrobeRules::takeOffHeadGear(s, 1));
    EXPECT_EQ(headRows(s, 1), "UOUUUOU");
    EXPECT_EQ(fileFlags(s.encode(), 1, 65, 7), "0000000");
    EXPECT_EQ(le16(s.encode(), 90), 0);
}

TEST(WardrobeRules, AllHeadgearAchievementOnce) {
    stuAppSave_tag s = profileAt(1);
    s.diamonds = 1000;
    // Bought in three different wardrobes: headgear belongs to every role.
    const int buyer[kHeadSlots] = {0, 1, 2, 3, 0, 1, 3};
    // The grant is tried after every purchase, so it has to answer false six times and true only
    // when the last slot is filled, whichever role asks.
    for (int slot = 0; slot < kHeadSlots; ++slot) {
        ASSERT_EQ(WardrobeRules::buyHeadGear(s, buyer[slot], slot), WardrobeBuy::Bought);
        const bool granted = WardrobeRules::grantAllHeads(s, buyer[slot]);
        EXPECT_EQ(granted, slot == kHeadSlots - 1) << slot;
    }
    // The honor flags start at byte 792 of the save, one byte each; this one is honors[37].
    EXPECT_EQ(s.encode()[792 + 37], 1);
    for (int role = 0; role < kRoleCount; ++role) EXPECT_FALSE(WardrobeRules::grantAllHeads(s, role)) << "only once";
    // No wardrobe was built here, so each item is sold for diamonds. The prices add up to 223 and
    // leave 777, which also shows that the grant pays out no diamonds.
    EXPECT_EQ(s.diamonds, 1000 - (15 + 20 + 30 + 35 + 38 + 40 + 45));
}

TEST(WardrobeRules, NoAchievementWithoutEveryHeadgear) {
    stuAppSave_tag s = profileAt(1);
    // Six of the seven flags are set directly in one role's block, leaving just the last slot
    // open.
    for (int slot = 0; slot < kHeadSlots - 1; ++slot) s.roleClothes[2].headOwned[slot] = 1;
    EXPECT_FALSE(WardrobeRules::grantAllHeads(s, 2));
    EXPECT_EQ(s.honors[37], 0);
}

TEST(WardrobeRules, PreviewAnimationByWeapon) {
    struct Case {
        int role;
        int16_t weapon;
        const char* animation;
    };
    // The animation depends on role and weapon together: WPN_HUOJIAN gives attack2 for role 2 but
    // attack for roles 1 and 3, and WPN_SAN gives attack2 for role 3 but attack for role 2.
    const Case cases[] = {
        {0, WPN_MUBANG, "attack"},   {0, WPN_DAJIAN, "attack"},  {1, WPN_JIUCHIDINGPA, "attack"},
        {1, WPN_HUOJIAN, "attack"},  {2, WPN_SHANZI, "attack"},  {2, WPN_MAO, "attack"},
        {2, WPN_HUOJIAN, "attack2"}, {2, WPN_SAN, "attack"},     {3, WPN_SAN, "attack2"},
        {3, WPN_BIANZI, "attack"},   {3, WPN_GUGONG, "attack3"}, {3, WPN_HUOJIAN, "attack"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(WardrobeRules::previewAnimation(c.role, c.weapon), c.animation) << c.role << " " << c.weapon;
}

TEST(WardrobeRules, PreviewHeadsAcrossBuilds) {
    struct Case {
        const char* name;
        int wornSlot;  // -1: none
        int16_t headBefore;
        std::vector<int16_t> heads;
        int16_t headAfter;
    };
    // In these cases an unworn slot adds a 0 only while the preview id is still 0, and the worn
    // slot adds its id. With slot 3 worn that gives three zeros and 5418, after which the later
    // slots add nothing. A rebuild that starts with a nonzero id therefore lists just the worn
    // item, or nothing at all.
    const Case cases[] = {
        {"first build, nothing worn", -1, 0, {0, 0, 0, 0, 0, 0, 0}, 0},
        {"first build, slot 3 worn", 3, 0, {0, 0, 0, 5418}, 5418},
        {"first build, slot 0 worn", 0, 0, {5400}, 5400},
        {"rebuild after wearing slot 6", 6, 5400, {5412}, 5412},
        {"rebuild keeps the last worn id", -1, 5410, {}, 5410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuRoleClothes_tag clothes = stuRoleClothes_tag::newFile();
        if (c.wornSlot >= 0) clothes.headWorn[c.wornSlot] = 1;
        // previewHeads both reads and updates this id, so it gets a copy that can be compared
        // afterwards.
        int16_t preview = c.headBefore;
        EXPECT_EQ(WardrobeRules::previewHeads(clothes, preview), c.heads);
        EXPECT_EQ(preview, c.headAfter);
    }
}

TEST(WardrobeRules, PriceDigitShift) {
    // The pairs sit on both sides of each step: 98 still gives 10 and 99 gives 20, then 998 gives
    // 20 and 999 gives 30. Larger prices stay at 30.
    const std::pair<int, int> cases[] = {{0, 10},   {8, 10},   {45, 10},   {98, 10},   {99, 20},
                                         {998, 20}, {999, 30}, {3000, 30}, {21000, 30}};
    for (auto [price, d] : cases) EXPECT_EQ(WardrobeRules::priceDigitShift(price), d) << price;
    // Every price on sale: diamonds take the short shift, gold the long one.
    for (const WardrobeItem& item : WardrobeRules::HEAD_TABLE) {
        EXPECT_EQ(WardrobeRules::priceDigitShift(item.diamonds), 10);
        EXPECT_EQ(WardrobeRules::priceDigitShift(item.gold), 30);
    }
}

TEST(WardrobeRules, ItemsAreTheOnesTheOutfitTableDresses) {
    for (int slot = 0; slot < kHeadSlots; ++slot)
        EXPECT_EQ(WardrobeRules::HEAD_TABLE[slot].id, OutfitTable::HEAD_SLOT_IDS[slot]);
    for (int role = 0; role < kRoleCount; ++role) {
        EXPECT_EQ(WardrobeRules::weaponCount(role), OutfitTable::WEAPON_COUNT[role]);
        // The ids are compared over all kWeaponSlots, so entries past a role's weapon count must
        // agree as well. Skins are required only for the weapons the role really has.
        for (int slot = 0; slot < kWeaponSlots; ++slot) {
            EXPECT_EQ(WardrobeRules::WEAPON_TABLE[role][slot].id, OutfitTable::WEAPON_SLOT_IDS[role][slot]);
            if (slot < WardrobeRules::weaponCount(role)) {
                EXPECT_FALSE(OutfitTable::weaponSkins(role, WardrobeRules::WEAPON_TABLE[role][slot].id).empty());
            }
        }
    }
}
