// How the wardrobe looks with a dressed preview.
#include <vector>

#include "WardrobeScreen.h"
#include "engine/Scale9Sprite.h"
#include "roles/logic/WardrobeRules.h"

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

// The dressed figure of every role, through its whole loop with its longest weapon and a
// headgear on, draws nothing outside the stand it stands in: the window drawn with and without
// the figure differs only inside the stand's frame.
TEST_F(WardrobeLookTest, ThePreviewStaysInsideItsStand) {
    stuAppSave_tag& s = save();
    s.level = 25;
    for (int role = 0; role < kRoleCount; ++role) {
        SCOPED_TRACE(::testing::Message() << "role " << role);
        stuRoleClothes_tag& c = s.roleClothes[role];
        const int last = WardrobeRules::weaponCount(role) - 1;
        for (int slot = 0; slot <= last; ++slot) c.weaponOwned[slot] = 1, c.weaponEquipped[slot] = slot == last;
        c.headOwned[0] = c.headWorn[0] = 1;
        GameMenu_Chang_Clothes* w = openWardrobe(role);
        ASSERT_NE(w, nullptr);
        harness().step(2);
        CCSpineNode* figure = w->getPreview();
        ASSERT_NE(figure, nullptr);
        eng::Node* stand = nullptr;  // the frame the figure stands in
        for (eng::Scale9Sprite* f : all<eng::Scale9Sprite>(w))
            if (f->getParent() == w && f->boundingBox().containsPoint(figure->getPosition())) stand = f;
        ASSERT_NE(stand, nullptr);
        const eng::Rect box = stand->boundingBox();
        // Around the stand, up to the list above it.
        const eng::Rect around(box.minX() - 30, 0, box.size.width + 60, box.maxY() + 20);
        for (int frame = 0; frame < 120; frame += 6) {
            eng::Director::shared().pause();
            std::vector<eng::Color4B> with, without;
            for (int pass = 0; pass < 2; ++pass) {
                figure->setVisible(pass == 0);
                harness().step();
                std::vector<eng::Color4B>& out = pass == 0 ? with : without;
                for (float y = around.minY() + 0.5f; y < around.maxY(); y += 2)
                    for (float x = around.minX() + 0.5f; x < around.maxX(); x += 2)
                        if (!box.containsPoint({x, y})) out.push_back(harness().pixelAt({x, y}));
            }
            figure->setVisible(true);
            eng::Director::shared().resume();
            int differ = 0;
            for (size_t i = 0; i < with.size(); ++i)
                differ += with[i].r != without[i].r || with[i].g != without[i].g || with[i].b != without[i].b;
            EXPECT_EQ(differ, 0) << "frame " << frame;
            harness().step(6);
        }
    }
}

}  // namespace
}  // namespace wardrobetest
