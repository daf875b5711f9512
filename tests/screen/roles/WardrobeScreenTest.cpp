// The wardrobe under a player's fingers: purchases written to the save file, the shortage question
// that leads to the shop, equipping and taking off with the preview following, the list that
// stays where it was scrolled to across a rebuild and refuses presses on rows out of sight, and
// the way back to the role page.
#include <algorithm>

#include "WardrobeScreen.h"
#include "engine/RepeatForever.h"
#include "menus/CGameState_Shop.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CGameScene.h"

namespace wardrobetest {
namespace {

// Each test seeds the profile, opens the wardrobe, presses its buttons by tag and then checks up
// to three places: the buttons now in the list, the dialog on top, and the bytes of the save file.
// The seeding comes before openWardrobe because the build reads the profile and writes the level's
// unlocks back to the file. A press lands at a button's place on screen, so a row further down is
// brought into view with showRow first. Presses that change the outfit rebuild the rows, so
// buttons are looked up again by tag afterwards.
class WardrobeScreenTest : public WardrobeScreen {
protected:
    // The animation the preview loops.
    static std::string previewAnimation() {
        // Follows the chain from the preview to its tagged looping action and to the spine action
        // inside the loop. A missing link gives an empty string, so a comparison with an
        // animation's name fails instead of dereferencing null.
        GameMenu_Chang_Clothes* w = wardrobe();
        CCSpineNode* preview = w ? w->getPreview() : nullptr;
        if (!preview) return "";
        auto* loop =
            dynamic_cast<eng::RepeatForever*>(preview->getActionByTag(GameMenu_Chang_Clothes::TAG_PREVIEW_ACTION));
        auto* play = loop ? dynamic_cast<CCRunSpine*>(loop->getInnerAction()) : nullptr;
        return play ? play->getActName() : "";
    }
    static bool hasTag(int tag) {
        // Reads the list's container, so buttons scrolled out of the window count as well.
        const std::vector<int> tags = rowButtonTags();
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    }
    // Scrolls the list, within its range, so that row r comes as near the middle of its window as
    // it can, and steps a frame.
    void showRow(int row) {
        GameMenu_Chang_Clothes* w = wardrobe();
        // A fatal assertion leaves only this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_NE(w, nullptr);
        const float rowMiddle =
            GameMenu_Chang_Clothes::kListContent - GameMenu_Chang_Clothes::kRowPitch * float(row) - 40;
        const float lowest = GameMenu_Chang_Clothes::kListHeight - GameMenu_Chang_Clothes::kListContent;
        // An offset y draws content height h at window height h + y, so centring the row takes
        // half the window minus rowMiddle. The range runs from lowest, which shows the top of the
        // list, to 0, which shows its bottom; rows near either end stop at the limit and stay off
        // centre. std::clamp needs lowest to be no greater than 0, so the content must be at least
        // as tall as the window.
        const float y = std::clamp(GameMenu_Chang_Clothes::kListHeight / 2 - rowMiddle, lowest, 0.0f);
        w->getItemList()->setContentOffset(eng::Vec2(0, y));
        harness().step();
    }
    static int bannerCount() {
        GameMenu_Chang_Clothes* w = wardrobe();
        // -1 keeps a missing wardrobe apart from one that shows no banner.
        return w ? int(all<Add_Scrool_Effect>(w).size()) : -1;
    }
};

TEST_F(WardrobeScreenTest, RowsShowWhatTheProfileHolds) {
    stuAppSave_tag& s = save();
    s.level = 9;
    s.roleClothes[0].weaponOwned[2] = 1;
    // The starting save has weapon 0 owned and equipped; the flag is cleared so that slot 3 is the
    // one equipped weapon.
    s.roleClothes[0].weaponEquipped[0] = 0;
    s.roleClothes[0].weaponEquipped[3] = 1;
    s.roleClothes[0].weaponOwned[3] = 1;
    s.roleClothes[0].headOwned[1] = s.roleClothes[0].headOwned[4] = 1;
    s.roleClothes[0].headWorn[4] = 1;
    ASSERT_NE(openWardrobe(0), nullptr);
    // Weapons: 0 owned (equip), 1 unlocked at 6 (buy), 2 owned, 3 equipped (no button), 4 and 5
    // locked (buy for diamonds). Headgear: 0 and 1 unlocked at 5 and 9, 1 owned, 4 worn (take
    // off), the rest locked.
    std::vector<int> tags = rowButtonTags();
    std::sort(tags.begin(), tags.end());
    // Tags are a base plus the slot: equip from 0, buy weapon from 6, wear or take off from 12,
    // buy headgear from 19. Weapons give 0, 2 and 7, 10, 11, with neither 3 nor 9 for the equipped
    // slot 3. Headgear gives 13 and 16 for the owned slots 1 and 4, and 19, 21, 22, 24, 25 for the
    // other five.
    EXPECT_EQ(tags, (std::vector<int>{0, 2, 7, 10, 11, 13, 16, 19, 21, 22, 24, 25}));
    // The build stored the unlocks of level 9 for this role and saved them.
    const std::vector<uint8_t> file = saveFile();
    ASSERT_EQ(file.size(), stuAppSave_tag::kSize);
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        EXPECT_EQ(file[roleFlag(0, kWeaponUnlocked, slot)], slot <= 3 ? 1 : 0) << slot;
    for (int slot = 0; slot < kHeadSlots; ++slot)
        EXPECT_EQ(file[roleFlag(0, kHeadUnlocked, slot)], slot <= 1 ? 1 : 0) << slot;
    EXPECT_EQ(file[roleFlag(1, kWeaponUnlocked, 1)], 0) << "only the role shown";
    // Roles 2 and 3 list three weapons.
    ASSERT_NE(openWardrobe(3), nullptr);
    tags = rowButtonTags();
    // Tags below 12 belong to weapons. Of the three listed, the equipped one has no button, which
    // leaves two.
    EXPECT_EQ(std::count_if(tags.begin(), tags.end(), [](int t) { return t < 12; }), 2);
}

TEST_F(WardrobeScreenTest, GoldPurchaseWritesTheSaveFile) {
    // Level 6 is where weapon 1 unlocks, so its price is in gold; below that level the same button
    // asks for diamonds.
    save().level = 6;
    save().gold = 3500;
    ASSERT_NE(openWardrobe(0), nullptr);
    tapItem(rowButton(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_PRICE_GOLD);
    answer(true);
    EXPECT_EQ(dialog(), nullptr);

    const std::vector<uint8_t> file = saveFile();
    ASSERT_EQ(file.size(), stuAppSave_tag::kSize);
    // The weapon costs 3000: 3500 - 3000 = 500.
    EXPECT_EQ(le32(file, kGold), 500);
    EXPECT_EQ(le32(file, kDiamonds), 0);
    EXPECT_EQ(file[roleFlag(0, kWeaponOwned, 1)], 1);
    // Outfit blocks are 80 bytes apart, so this flag is at 280 + 80 + 40 + 1 = 401, against 321
    // for role 0. Ownership is shared, while the unlock flag checked below is written for role 0
    // alone.
    EXPECT_EQ(file[roleFlag(1, kWeaponOwned, 1)], 1) << "roles 0 and 1 share their weapons";
    EXPECT_EQ(file[roleFlag(0, kWeaponUnlocked, 1)], 1);
    EXPECT_EQ(file[roleFlag(1, kWeaponUnlocked, 1)], 0);
    EXPECT_EQ(file[roleFlag(2, kWeaponOwned, 1)], 0);
    EXPECT_EQ(file[roleFlag(0, kWeaponEquipped, 1)], 0) << "bought, not equipped";
    // The rebuilt row offers to equip it.
    EXPECT_TRUE(hasTag(GameMenu_Chang_Clothes::TAG_EQUIP_WEAPON + 1));
    EXPECT_FALSE(hasTag(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1));
}

TEST_F(WardrobeScreenTest, DiamondPurchaseOfTheLastHeadgearGrantsTheAchievementOnce) {
    stuAppSave_tag& s = save();
    s.diamonds = 50;
    // Every role owns all headgear but slot 6, so a single purchase completes the set for all of
    // them.
    for (stuRoleClothes_tag& c : s.roleClothes)
        for (int slot = 0; slot < kHeadSlots - 1; ++slot) c.headOwned[slot] = 1;
    ASSERT_NE(openWardrobe(2), nullptr);
    showRow(6);
    tapItem(rowButton(GameMenu_Chang_Clothes::TAG_BUY_HEAD + 6));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_PRICE_DIAMOND);
    answer(true);

    const std::vector<uint8_t> file = saveFile();
    ASSERT_EQ(file.size(), stuAppSave_tag::kSize);
    // The price is 45 diamonds: 50 - 45 = 5.
    EXPECT_EQ(le32(file, kDiamonds), 5);
    for (int role = 0; role < kRoleCount; ++role) {
        EXPECT_EQ(file[roleFlag(role, kHeadOwned, 6)], 1) << role;
        // A diamond purchase also unlocks the slot, although the level has not reached it, and
        // does so for every role.
        EXPECT_EQ(file[roleFlag(role, kHeadUnlocked, 6)], 1) << role;
    }
    EXPECT_EQ(file[kAllHeadsHonor], 1);
    EXPECT_EQ(bannerCount(), 1);
    // Wearing it rebuilds the screen; the achievement stays and its banner does not come again.
    showRow(6);
    tapItem(rowButton(GameMenu_Chang_Clothes::TAG_WEAR_HEAD + 6));
    EXPECT_EQ(bannerCount(), 0);
    EXPECT_EQ(saveFile()[kAllHeadsHonor], 1);
    EXPECT_EQ(le16(saveFile(), kHeadGearId), 5412);
}

TEST_F(WardrobeScreenTest, ShortBalanceOffersTheShop) {
    struct Case {
        int level, gold, diamonds;
        int tag;
        int priceKind, shortKind;
    };
    // Levels 6 and 5 just unlock weapon 1 and headgear 0, so those rows ask for gold; level 1
    // leaves them locked and asks for diamonds. 2999 is one short of the 3000 that weapon 1 costs.
    // The diamond cases hold 99999 gold, which shows that a full purse in the other currency does
    // not help.
    const Case cases[] = {
        {6, 2999, 100, GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1, DLG_PRICE_GOLD, DLG_NO_GOLD},
        {1, 99999, 7, GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1, DLG_PRICE_DIAMOND, DLG_NO_DIAMOND},
        {5, 4999, 0, GameMenu_Chang_Clothes::TAG_BUY_HEAD + 0, DLG_PRICE_GOLD, DLG_NO_GOLD},
        {1, 99999, 14, GameMenu_Chang_Clothes::TAG_BUY_HEAD + 0, DLG_PRICE_DIAMOND, DLG_NO_DIAMOND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The save carries over from one case to the next, so each starts from a fresh one.
        save() = stuAppSave_tag::newFile();
        save().level = c.level;
        save().gold = c.gold;
        save().diamonds = c.diamonds;
        ASSERT_NE(openWardrobe(1), nullptr);
        // Kept to show after the pop that the shop was pushed on top of this very scene and did
        // not replace it.
        eng::Scene* wardrobeScene = eng::Director::shared().getRunningScene();
        tapItem(rowButton(c.tag));
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getKind(), c.priceKind);
        answer(true);
        // Confirming the price closes that dialog and puts the shortage question in its place; the
        // next confirm leads to the shop.
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getKind(), c.shortKind);
        const std::vector<uint8_t> before = saveFile();
        EXPECT_EQ(le32(before, kGold), c.gold);
        EXPECT_EQ(le32(before, kDiamonds), c.diamonds);
        answer(true);
        harness().step(30);
        EXPECT_NE(screen<CGameState_Shop>(), nullptr) << "the shop is pushed";
        eng::Director::shared().popScene();
        harness().step();
        ASSERT_EQ(eng::Director::shared().getRunningScene(), wardrobeScene);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(saveFile(), before) << "nothing paid";
    }
}

TEST_F(WardrobeScreenTest, CancelledPurchaseChangesNothing) {
    save().level = 6;
    save().gold = 3500;
    ASSERT_NE(openWardrobe(0), nullptr);
    // Taken after opening, since the build itself writes the file.
    const std::vector<uint8_t> before = saveFile();
    GameMenu_Chang_Clothes* screen = wardrobe();
    tapItem(rowButton(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1));
    answer(false);
    EXPECT_EQ(dialog(), nullptr);
    // The same object is still on screen. The local name hides the fixture's screen function here,
    // so the lookup goes through wardrobe().
    EXPECT_EQ(wardrobe(), screen);
    EXPECT_TRUE(hasTag(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1));
    EXPECT_EQ(saveFile(), before);
}

TEST_F(WardrobeScreenTest, EquipWearAndTakeOffDressThePreview) {
    stuAppSave_tag& s = save();
    s.level = 20;
    s.gold = 40000;
    s.roleClothes[3].headOwned[1] = 1;
    ASSERT_NE(openWardrobe(3), nullptr);
    EXPECT_EQ(previewAnimation(), "attack2") << "role 3 with its parasol";
    EXPECT_EQ(shownSkin(wardrobe()->getPreview(), "weapon"), "san");
    EXPECT_EQ(shownSkin(wardrobe()->getPreview(), "head"), "baigujing_tou");

    struct Step {
        int buyTag;  // -1: none
        // Serves as row, tag and slot at once, which works because the equip tags start at 0.
        int equipTag;
        const char* animation;
        int16_t weaponId;
    };
    // Weapon 0 is equipped at the start and so has no button; it can be pressed only after another
    // weapon has taken its place, hence its position at the end. It is already owned and needs no
    // purchase.
    const Step steps[] = {
        {GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 2, 2, "attack3", 5403},
        {GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1, 1, "attack", 5401},
        {-1, 0, "attack2", 5414},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.weaponId);
        showRow(step.equipTag);
        if (step.buyTag >= 0) {
            tapItem(rowButton(step.buyTag));
            answer(true);
        }
        // The equip button exists only once the purchase has rebuilt the row. The list keeps its
        // offset across that rebuild, so the row is still in view.
        tapItem(rowButton(step.equipTag));
        EXPECT_EQ(previewAnimation(), step.animation);
        EXPECT_EQ(le16(saveFile(), kWeaponId), step.weaponId);
        EXPECT_EQ(saveFile()[roleFlag(3, kWeaponEquipped, step.equipTag)], 1);
    }
    EXPECT_EQ(shownSkin(wardrobe()->getPreview(), "weapon"), "san");

    showRow(1);
    tapItem(rowButton(GameMenu_Chang_Clothes::TAG_WEAR_HEAD + 1));
    EXPECT_EQ(shownSkin(wardrobe()->getPreview(), "head"), "baigujing_nanguatou");
    EXPECT_EQ(wardrobe()->getPreviewHeadId(), 5410);
    EXPECT_EQ(le16(saveFile(), kHeadGearId), 5410);
    EXPECT_EQ(saveFile()[roleFlag(3, kHeadWorn, 1)], 1);

    // The same button now takes it off.
    tapItem(rowButton(GameMenu_Chang_Clothes::TAG_WEAR_HEAD + 1));
    EXPECT_EQ(shownSkin(wardrobe()->getPreview(), "head"), "baigujing_tou");
    EXPECT_EQ(wardrobe()->getPreviewHeadId(), 0);
    EXPECT_EQ(le16(saveFile(), kHeadGearId), 0);
    EXPECT_EQ(saveFile()[roleFlag(3, kHeadWorn, 1)], 0);
    EXPECT_TRUE(hasTag(GameMenu_Chang_Clothes::TAG_WEAR_HEAD + 1)) << "a wear button again";
}

TEST_F(WardrobeScreenTest, TheListKeepsItsPlaceAcrossARebuild) {
    stuAppSave_tag& s = save();
    s.level = 25;
    for (int slot = 0; slot < kHeadSlots; ++slot) s.roleClothes[1].headOwned[slot] = 1;
    ASSERT_NE(openWardrobe(1), nullptr);
    const eng::Vec2 top(0, GameMenu_Chang_Clothes::kListHeight - GameMenu_Chang_Clothes::kListContent);
    EXPECT_EQ(wardrobe()->getItemList()->getContentOffset(), top) << "the first build shows the top";

    dragList(150);
    const eng::Vec2 scrolled = wardrobe()->getItemList()->getContentOffset();
    // The margin of 100 for a drag of 150 leaves room for the distance a swipe loses before the
    // list follows.
    ASSERT_GT(scrolled.y, top.y + 100) << "the drag moved the list";
    // The wear button of the row that is now in the middle of the list.
    const float middle = wardrobe()->listRect().origin.y + GameMenu_Chang_Clothes::kListHeight / 2;
    eng::MenuItem* wear = nullptr;
    for (int slot = 0; slot < kHeadSlots && !wear; ++slot) {
        eng::MenuItem* item = rowButton(GameMenu_Chang_Clothes::TAG_WEAR_HEAD + slot);
        // Both heights are in screen coordinates. Rows lie one pitch apart, so at most one button
        // can be closer than half a pitch to the middle.
        if (item && std::abs(centreOf(item).y - middle) < GameMenu_Chang_Clothes::kRowPitch / 2) wear = item;
    }
    ASSERT_NE(wear, nullptr);
    // The tag is read before the press, because the rebuild replaces the button; the take-off
    // button carries the same tag.
    const int wornTag = wear->getTag();
    tapItem(wear);
    EXPECT_EQ(wardrobe()->getItemList()->getContentOffset(), scrolled);
    // The take-off button of the row just worn is where the wear button was.
    eng::MenuItem* takeOff = rowButton(wornTag);
    ASSERT_NE(takeOff, nullptr);
    EXPECT_LT(std::abs(centreOf(takeOff).y - middle), GameMenu_Chang_Clothes::kRowPitch / 2);

    // A new wardrobe starts at the top again.
    ASSERT_NE(openWardrobe(1), nullptr);
    EXPECT_EQ(wardrobe()->getItemList()->getContentOffset(), top);
}

TEST_F(WardrobeScreenTest, APressOnARowOutOfSightDoesNothing) {
    save().diamonds = 100;
    ASSERT_NE(openWardrobe(0), nullptr);
    // Row 2 lies below the list's window at first; its buy button is drawn nowhere.
    eng::MenuItem* hidden = rowButton(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 2);
    ASSERT_NE(hidden, nullptr);
    const eng::Rect list = wardrobe()->listRect();
    ASSERT_FALSE(list.containsPoint(centreOf(hidden)));
    // The button still exists in the container, and the tap goes to its computed place below the
    // window, so this checks that the list refuses it.
    tapItem(hidden);
    EXPECT_EQ(dialog(), nullptr);
    // Row 1 scrolled up out of the window: its buy button lies above the list, on the header.
    showRow(3);
    eng::MenuItem* above = rowButton(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 1);
    ASSERT_NE(above, nullptr);
    // Guards the premise: if row 1 were still inside the window, the tap below would rightly open
    // a dialog.
    ASSERT_GT(centreOf(above).y, list.maxY());
    tapItem(above);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(le32(saveFile(), kDiamonds), 100);
    // Once in sight the same row takes the press.
    tapItem(rowButton(GameMenu_Chang_Clothes::TAG_BUY_WEAPON + 2));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_PRICE_DIAMOND);
}

TEST_F(WardrobeScreenTest, BackGoesToTheRolePageOfTheMode) {
    // The role page's own screen is another file's; a stand-in layer shows where back leads.
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_SINGLE, [] { return static_cast<eng::Node*>(eng::Layer::create()); });
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_ONLINE, [] { return static_cast<eng::Node*>(eng::Layer::create()); });
    struct Case {
        int mode;
        bool key;
        int state;
        bool fades;
    };
    // Only single mode leads to the single page, with a fade; the online and menu modes both go to
    // the online page at once. The cases mix the on-screen button and the back key.
    const Case cases[] = {
        {MODE_SINGLE, false, GS_ROLE_CHOOSE_SINGLE, true},
        {MODE_SINGLE, true, GS_ROLE_CHOOSE_SINGLE, true},
        {MODE_ONLINE, false, GS_ROLE_CHOOSE_ONLINE, false},
        {MODE_MENU, true, GS_ROLE_CHOOSE_ONLINE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        profile().gameMode = c.mode;
        ASSERT_NE(openWardrobe(0), nullptr);
        if (c.key) harness().keyBack();
        else
            harness().tap(eng::Vec2(78, 74));
        harness().step();
        EXPECT_EQ(eng::Director::shared().isInTransition(), c.fades);
        // The transition is checked after one frame, while a fade still runs; the target scene is
        // read only after it has had time to finish.
        harness().step(30);
        auto* scene = dynamic_cast<CGameScene*>(eng::Director::shared().getRunningScene());
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(int(scene->getState()), c.state);
    }
}

TEST_F(WardrobeScreenTest, BackWithoutARolePageStaysInTheWardrobe) {
    // A null factory leaves the state with no screen to build, so pressing back has nowhere to
    // lead.
    ScreenRegistry::registerState(GS_ROLE_CHOOSE_SINGLE, nullptr);
    GameMenu_Chang_Clothes* screen = openWardrobe(0);
    ASSERT_NE(screen, nullptr);
    harness().tap(eng::Vec2(78, 74));
    harness().step(30);
    EXPECT_EQ(wardrobe(), screen);
}

}  // namespace
}  // namespace wardrobetest
