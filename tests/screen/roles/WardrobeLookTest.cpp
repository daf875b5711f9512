// How the wardrobe looks with a dressed preview.
#include "WardrobeScreen.h"

namespace wardrobetest {
namespace {

class WardrobeLookTest : public WardrobeScreen {};

TEST_F(WardrobeLookTest, DressedPreviewScreenshot) {
    stuAppSave_tag& s = save();
    s.level = 12;
    s.gold = 24680;
    s.diamonds = 57;
    stuRoleClothes_tag& c = s.roleClothes[0];
    c.weaponOwned[1] = c.weaponOwned[3] = 1;
    c.weaponEquipped[0] = 0;
    c.weaponEquipped[3] = 1;
    c.headOwned[2] = c.headOwned[0] = 1;
    c.headWorn[2] = 1;
    ASSERT_NE(openWardrobe(0), nullptr);
    harness().step(12);
    screenshot("wardrobe_role0");
    // Rows 2 and 3: the worn headgear and the equipped weapon with their marks, two locks.
    wardrobe()->getItemList()->setContentOffset(eng::Vec2(0, -245));
    harness().step();
    screenshot("wardrobe_role0_scrolled");
}

TEST_F(WardrobeLookTest, BoneDemonScreenshot) {
    stuAppSave_tag& s = save();
    s.level = 20;
    s.gold = 1500;
    s.diamonds = 120;
    stuRoleClothes_tag& c = s.roleClothes[3];
    c.weaponOwned[2] = 1;
    c.weaponEquipped[0] = 0;
    c.weaponEquipped[2] = 1;
    c.headOwned[5] = 1;
    c.headWorn[5] = 1;
    ASSERT_NE(openWardrobe(3), nullptr);
    harness().step(20);
    screenshot("wardrobe_role3");
}

}  // namespace
}  // namespace wardrobetest
