// What the wardrobe equips is what the runner wears and carries in the next run.
#include <algorithm>

#include "WardrobeScreen.h"
#include "core/SingleTon.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"

namespace wardrobetest {
namespace {

// Buys and equips a weapon and a headgear through the wardrobe, drops the profile held in memory,
// and starts a run from what the save file holds. The ids are compared first in the file and then
// on the runner, and last the attachments its skeleton shows, so a mismatch tells at which stage
// the outfit was lost.
class WardrobeToRunTest : public WardrobeScreen {
protected:
    void showRow(int row) {
        const float rowMiddle =
            GameMenu_Chang_Clothes::kListContent - GameMenu_Chang_Clothes::kRowPitch * float(row) - 40;
        const float lowest = GameMenu_Chang_Clothes::kListHeight - GameMenu_Chang_Clothes::kListContent;
        // The wardrobe must already be open, as it is used here without a null check. The offset
        // centres the row and is held between the list's top (lowest) and bottom (0).
        wardrobe()->getItemList()->setContentOffset(
            eng::Vec2(0, std::clamp(GameMenu_Chang_Clothes::kListHeight / 2 - rowMiddle, lowest, 0.0f)));
        harness().step();
    }
    void buyAndUse(int buyTag, int useTag, int row) {
        // One scroll serves both presses: the purchase rebuilds the row in place, and the use
        // button appears there only once the item is owned.
        showRow(row);
        tapItem(rowButton(buyTag));
        answer(true);
        tapItem(rowButton(useTag));
    }
};

TEST_F(WardrobeToRunTest, TheRunnerCarriesWhatWasBoughtAndEquipped) {
    struct Case {
        int role;
        int weaponSlot, headSlot;
        int16_t weaponId, headId;
        const char* weaponBone;
        const char* weaponSkin;
        const char* headBone;
        const char* headSkin;
    };
    const Case cases[] = {
        {0, 3, 0, 5402, 5400, "weapon", "jiuchidingpa", "toushi", "head_alalei"},
        {1, 5, 3, 5416, 5418, "weapon", "dajian", "head", "head_yuhangyuan"},
        {3, 2, 6, 5403, 5412, "gugong1", "player2_gj1", "head", "baigujing_qiuzhang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // Clears the purchases of the previous case, since roles can share items and an owned item
        // has no buy button.
        save() = stuAppSave_tag::newFile();
        save().tutorialPending = 0;
        save().level = 25;
        save().gold = 100000;
        save().roleOwned[c.role] = 1;
        profile().gameMode = MODE_SINGLE;
        ASSERT_NE(openWardrobe(c.role), nullptr);
        buyAndUse(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + c.weaponSlot,
                  GameMenu_Chang_Clothes::TAG_EQUIP_WEAPON + c.weaponSlot, c.weaponSlot);
        buyAndUse(GameMenu_Chang_Clothes::TAG_BUY_HEAD + c.headSlot, GameMenu_Chang_Clothes::TAG_WEAR_HEAD + c.headSlot,
                  c.headSlot);
        ASSERT_EQ(le16(saveFile(), kWeaponId), c.weaponId);
        ASSERT_EQ(le16(saveFile(), kHeadGearId), c.headId);

        // The game starts again from its files, and a run begins as the role page's go begins it.
        harness().show(eng::Scene::create());
        // From here the profile must be fetched anew; a reference taken from save() earlier would
        // dangle.
        SingleTon<CCTotalManager>::destroy();
        // The mode lies outside appSave, so it is set again for the new profile.
        profile().gameMode = MODE_SINGLE;
        ASSERT_EQ(save().currentRole, c.role);
        ASSERT_TRUE(ScreenRegistry::replaceWith(GS_RUN, ScreenRegistry::kButtonFade));
        harness().step(30);
        CGameLayer* run = CGameLayer::live();
        ASSERT_NE(run, nullptr);
        ASSERT_NE(run->runner, nullptr);
        EXPECT_EQ(run->runner->weaponId, c.weaponId);
        EXPECT_EQ(run->runner->headGearId, c.headId);
        // The bone differs by role and weapon, such as "weapon" for role 0 and "gugong1" for role
        // 3, so each case names its own.
        EXPECT_EQ(shownSkin(run->runner->getSkeleton(), c.weaponBone), c.weaponSkin);
        EXPECT_EQ(shownSkin(run->runner->getSkeleton(), c.headBone), c.headSkin);
        if (c.role == 0) screenshot("wardrobe_then_run");
    }
}

}  // namespace
}  // namespace wardrobetest
