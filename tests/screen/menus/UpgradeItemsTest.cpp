// The item upgrade hub: the panels by level, an upgrade paid and written to the save file, the
// shop offered for a short balance, achievement 39, the info boxes, the tabs by game mode with the
// rank-list request, and the way back.
#include <gtest/gtest.h>

#include "ProgressScreen.h"
#include "core/SingleTon.h"
#include "core/logic/ImageIds.h"
#include "menus/CGameState_Achievement.h"
#include "menus/CGameState_MainMenu.h"
#include "menus/CGameState_Stat.h"
#include "menus/CGameState_Task.h"
#include "net/logic/OnlineRequest.h"
#include "run/CGameLayer.h"
#include "tests/fixtures/DrawnDigits.h"
#include "toolkit/Add_Scrool_Effect.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/CGameScene.h"
#include "track/CMyMapLayer.h"
#include "unit/net/FakeOnline.h"

using namespace menustest;

namespace {

// Drives the item hub as a player would: levels and balances go into the profile, the hub is
// shown, a button is tapped and the question answered. The outcome is then read from the profile,
// the panels on screen and, where it matters, the bytes of the save file. Profile and game mode
// must be set before the hub is shown. Single play is the default here, and the online test
// switches the mode itself because the tabs depend on it.
class UpgradeItemsTest : public ProgressScreen {
protected:
    void SetUp() override {
        ProgressScreen::SetUp();
        profile().gameMode = MODE_SINGLE;
    }
    // A filled mark is one of two pictures, so the level shown is the sum of both counts: level 2
    // must give 2, and the damaged level 9 stops at 5.
    int filledMarks(int item) {
        return int(pictures(panel(item), IMG_MARK_FULL_END).size() + pictures(panel(item), IMG_MARK_FULL_MID).size());
    }
};

TEST_F(UpgradeItemsTest, EachPanelShowsItsLevelAndPrice) {
    // What one panel must show for a level. Below 5 there is a button with a price in gold or
    // diamonds. Exactly 5 has the badge and no button, while 9 has neither, so the badge is not
    // simply the sign of a missing button.
    struct Case {
        uint16_t level;
        int filled;
        bool button;
        const char* price;  // on the button
        int currency;
        bool badge;
    };
    // items 0..4 at these levels; 9 is a damaged record
    const Case cases[kItemCount] = {
        {0, 0, true, "1200", IMG_COIN, false},
        {2, 2, true, "10000", IMG_COIN, false},
        {4, 4, true, "30", IMG_DIAMOND, false},
        {5, 5, false, "", 0, true},
        {9, 5, false, "", 0, false},
    };
    for (int i = 0; i < kItemCount; ++i) profile().appSave.itemLevel[i] = cases[i].level;
    ASSERT_NE(showHub(), nullptr);
    for (int i = 0; i < kItemCount; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        ASSERT_NE(panel(i), nullptr);
        // Panels stand 160 points apart from x 5, which puts item 3 at x 485.
        EXPECT_EQ(panel(i)->getPosition(), eng::Vec2(160.0f * float(i) + 5, 130));
        EXPECT_EQ(filledMarks(i), c.filled);
        EXPECT_EQ(pictures(panel(i), IMG_BADGE_MAX).size(), c.badge ? 1u : 0u);
        EXPECT_EQ(pictures(panel(i), 5340 + i).size(), 1u);
        EXPECT_EQ(pictures(panel(i), 5335 + i).size(), 1u);
        ASSERT_NE(infoButton(i), nullptr);
        // Button tags are the item index plus one, here and on the upgrade button below, so item 0
        // has tag 1.
        EXPECT_EQ(infoButton(i)->getTag(), i + 1);
        eng::MenuItemSprite* button = upgradeButton(i);
        ASSERT_EQ(button != nullptr, c.button);
        if (!button) continue;
        EXPECT_EQ(button->getTag(), i + 1);
        // The price is made of digit pictures and not of a label, so it is read back from the
        // images inside the button.
        const std::vector<CDrawNumber*> price = all<CDrawNumber>(button->getNormalImage());
        ASSERT_EQ(price.size(), 1u);
        EXPECT_EQ(fixtures::digitsShown(price[0], IMG_DIGITS_PRICE), c.price);
        EXPECT_EQ(pictures(button->getNormalImage(), c.currency).size(), 1u);
    }
    screenshot("upgrade_hub_levels");
}

TEST_F(UpgradeItemsTest, AnUpgradePaidWithTheExactGoldIsWrittenToTheSaveFile) {
    // Exactly the price at level 2: the purchase must go through with nothing to spare and leave
    // 0.
    profile().appSave.gold = 10000;
    profile().appSave.itemLevel[2] = 2;
    profile().appSave.diamonds = 3;
    ASSERT_NE(showHub(), nullptr);
    tapCentre(upgradeButton(2));
    EXPECT_EQ(played("effect", SND_CLICK), 1);
    EXPECT_EQ(hub()->getSelectedItem(), 2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_UPGRADE_GOLD);
    EXPECT_EQ(profile().appSave.gold, 10000);  // nothing is paid before the confirmation
    answer(true);
    EXPECT_EQ(played("effect", SND_CONFIRM), 1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(hub()->getSelectedItem(), -1);  // built again
    EXPECT_EQ(filledMarks(2), 3);
    EXPECT_EQ(profile().appSave.gold, 0);

    // The file is read as well as the profile, since a purchase kept only in memory would be lost
    // at the next start.
    const std::vector<uint8_t> bytes = dataFile(CCTotalManager::kSaveFile);
    ASSERT_EQ(bytes.size(), 868u);
    EXPECT_EQ(saved32(kSaveGold), 0);
    EXPECT_EQ(saved32(kSaveDiamonds), 3);
    // Levels are stored as 16-bit values in item order, so item 2 lies 4 bytes after the first.
    // The other four must still read 0, which shows that the write touched its own item alone.
    EXPECT_EQ(saved16(kSaveItemLevels + 2 * 2), 3);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(saved16(kSaveItemLevels + 2 * size_t(i)), 0) << i;
}

// Two questions follow each other: the upgrade is asked first whatever the balance, and only its
// confirmation brings the message about the missing gold or diamonds. That second answer decides
// whether the shop opens.
TEST_F(UpgradeItemsTest, AShortBalanceOffersTheShopAndChangesNothing) {
    ScreenRegistry::registerScreen(LinkedScreen::Shop, markedScene<9>);
    struct Case {
        uint16_t level;
        int32_t gold, diamonds;
        int askKind, shortKind;
        bool confirm;  // take the offer
    };
    // The first and last balances are one short of the price, 1199 of 1200 gold and 29 of 30
    // diamonds. The other currency is plentiful there and must not help.
    const Case cases[] = {
        {0, 1199, 500, DLG_UPGRADE_GOLD, DLG_NO_GOLD, true},
        {3, 14999, 0, DLG_UPGRADE_GOLD, DLG_NO_GOLD, false},
        {4, 99999, 29, DLG_UPGRADE_DIAMOND, DLG_NO_DIAMOND, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        profile().appSave.itemLevel[1] = c.level;
        profile().appSave.gold = c.gold;
        profile().appSave.diamonds = c.diamonds;
        // Saved first, so that the file matches the profile and the bytes can be compared after
        // the refusal.
        ASSERT_TRUE(profile().SaveDataData(SAVE_PROFILE));
        const std::vector<uint8_t> before = dataFile(CCTotalManager::kSaveFile);
        ASSERT_NE(showHub(), nullptr);
        tapCentre(upgradeButton(1));
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getKind(), c.askKind);
        answer(true);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getKind(), c.shortKind);
        // Confirming the first question has already played a sound. Clearing the history leaves
        // only the sound of the second answer to be counted.
        eng::AudioEngine::shared().clearHistory();
        answer(c.confirm);
        EXPECT_EQ(dialog(), nullptr);
        harness().step();
        EXPECT_EQ(eng::Director::shared().getSceneCount(), c.confirm ? 2u : 1u);
        EXPECT_EQ(runningScene()->getTag(), c.confirm ? 9 : -1);
        EXPECT_EQ(played("effect", c.confirm ? SND_CONFIRM : SND_CANCEL), 1);
        EXPECT_EQ(profile().appSave.itemLevel[1], c.level);
        EXPECT_EQ(profile().appSave.gold, c.gold);
        EXPECT_EQ(profile().appSave.diamonds, c.diamonds);
        EXPECT_EQ(dataFile(CCTotalManager::kSaveFile), before);
        if (c.confirm) {
            eng::Director::shared().popScene();  // back from the shop: the hub as it was
            harness().step(30);
            ASSERT_NE(hub(), nullptr);
            EXPECT_EQ(filledMarks(1), c.level);
        }
    }
}

TEST_F(UpgradeItemsTest, TheLastItemToTheTopReachesAchievement39Once) {
    stuAppSave_tag& s = profile().appSave;
    // Every item is at the top except item 3, so its one upgrade for 30 of the 31 diamonds
    // completes the set.
    for (uint16_t& level : s.itemLevel) level = 5;
    s.itemLevel[3] = 4;
    s.diamonds = 31;
    ASSERT_NE(showHub(), nullptr);
    tapCentre(upgradeButton(3));
    EXPECT_EQ(dialog()->getKind(), DLG_UPGRADE_DIAMOND);
    answer(true);
    EXPECT_EQ(s.diamonds, 1);
    // Each achievement has one byte in the file, so number 39 is found 39 bytes after the first.
    EXPECT_EQ(fileByte(CCTotalManager::kSaveFile, kSaveHonors + 39), 1);
    EXPECT_EQ(saved16(kSaveItemLevels + 2 * 3), 5);
    EXPECT_EQ(saved32(kSaveDiamonds), 1);
    EXPECT_EQ(all<Add_Scrool_Effect>(hub()).size(), 1u);
    EXPECT_EQ(pictures(panel(3), IMG_BADGE_MAX).size(), 1u);
    EXPECT_EQ(upgradeButton(3), nullptr);
    harness().step(10);
    screenshot("upgrade_hub_all_top");
    // No button is left to press, and a new hub grants nothing.
    ASSERT_NE(showHub(), nullptr);
    // With all five at the top there is nothing left to buy, and the achievement already held must
    // not bring its banner again.
    for (int i = 0; i < kItemCount; ++i) EXPECT_EQ(upgradeButton(i), nullptr);
    EXPECT_TRUE(all<Add_Scrool_Effect>(hub()).empty());
}

TEST_F(UpgradeItemsTest, AnItemAtTheTopWhileAnotherIsBelowGrantsNothing) {
    stuAppSave_tag& s = profile().appSave;
    // Item 0 rises from 4 to 5 while the other four stay at 0. Reaching the top with one item is
    // not enough for the achievement.
    s.itemLevel[0] = 4;
    s.diamonds = 30;
    ASSERT_NE(showHub(), nullptr);
    tapCentre(upgradeButton(0));
    answer(true);
    EXPECT_EQ(s.itemLevel[0], 5);
    EXPECT_EQ(saved16(kSaveItemLevels), 5);
    EXPECT_EQ(saved32(kSaveDiamonds), 0);
    EXPECT_EQ(fileByte(CCTotalManager::kSaveFile, kSaveHonors + 39), 0);
    EXPECT_TRUE(all<Add_Scrool_Effect>(hub()).empty());
}

TEST_F(UpgradeItemsTest, AnInfoButtonShowsItsItemsBoxWithoutASound) {
    profile().appSave.itemLevel[3] = 2;
    ASSERT_NE(showHub(), nullptr);
    tapCentre(infoButton(3));
    // The info box is a CCLayer_Dialog, separate from the upgrade question that dialog() finds, so
    // both are checked once it closes.
    ASSERT_TRUE(CCLayer_Dialog::IsShow());
    EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), 30);  // item 3's box
    EXPECT_EQ(played("effect", SND_CLICK), 0);
    harness().step(5);
    screenshot("upgrade_hub_info");
    harness().tap(eng::Vec2(400, 240));  // any touch closes it
    EXPECT_FALSE(CCLayer_Dialog::IsShow());
    EXPECT_EQ(dialog(), nullptr);  // and reaches nothing below
}

TEST_F(UpgradeItemsTest, TheTabsLeadToTheirScreensAndBack) {
    struct Case {
        int tag;
        // Each tab leads to a different class. A lambda without captures converts to a plain
        // function pointer, which lets the table hold the check for its type.
        bool (*onTop)();
    };
    const Case cases[] = {
        {CGameState_UpGradeItems::TAB_ACHIEVEMENTS, [] { return screen<CGameState_Achievement>() != nullptr; }},
        {CGameState_UpGradeItems::TAB_STATS, [] { return screen<CGameState_Stat>() != nullptr; }},
        {CGameState_UpGradeItems::TAB_TASKS, [] { return screen<CGameState_Task>() != nullptr; }},
    };
    CGameState_UpGradeItems* shown = showHub();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(tab(CGameState_UpGradeItems::TAB_RANK_LISTS), nullptr);  // single play: no rank lists
    EXPECT_EQ(tab(1), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        eng::AudioEngine::shared().clearHistory();
        tapCentre(tab(c.tag));
        EXPECT_EQ(played("effect", SND_CLICK), 1);
        harness().step();
        expectFade();
        EXPECT_TRUE(c.onTop());
        EXPECT_EQ(eng::Director::shared().getSceneCount(), 2u);
        harness().keyBack();  // pops back to the hub as it was
        harness().step();
        // The history was cleared at the start of the case, so the two clicks are the tab and the
        // back key.
        EXPECT_EQ(played("effect", SND_CLICK), 2);
        EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
        // The same pointer as before: the hub waited below the pushed screen and was not built
        // again.
        EXPECT_EQ(hub(), shown);
    }
}

TEST_F(UpgradeItemsTest, OnlineTheThirdTabAsksForTheRankListsAndTheReplyOpensThem) {
    FakeTransport transport;
    profile().userData.setTransport(&transport);
    profile().gameMode = MODE_ONLINE;
    profile().appSave.playerId = 4321;
    ASSERT_NE(showHub(), nullptr);
    EXPECT_EQ(tab(CGameState_UpGradeItems::TAB_TASKS), nullptr);
    ASSERT_NE(tab(CGameState_UpGradeItems::TAB_RANK_LISTS), nullptr);
    EXPECT_EQ(tab(CGameState_UpGradeItems::TAB_RANK_LISTS)->getPosition(), eng::Vec2(600, 70));
    tapCentre(tab(CGameState_UpGradeItems::TAB_RANK_LISTS));
    ASSERT_EQ(transport.posts.size(), 1u);
    // Three 32-bit numbers, lowest byte first: 4321 is 0x10E1 and so goes out as E1 10 00 00.
    const std::vector<uint8_t> expected = {17, 0, 0, 0, 0xE1, 0x10, 0, 0, 16, 0, 0, 0};  // 17, 4321, 16
    EXPECT_EQ(transport.posts[0].body, expected);
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    // The reply is played by raising its flag by hand, so the test takes the waiting layer away
    // itself.
    CCLayer_Wait::HideWait();

    // Without the rank lists registered, the flag is taken and the player stays.
    ScreenRegistry::registerScreen(LinkedScreen::RankLists, nullptr);
    profile().userData.raise(DoneFlag::RankLists);
    harness().step();
    // Taking a flag also lowers it, so false here means that the hub has already used it up.
    EXPECT_FALSE(profile().userData.take(DoneFlag::RankLists));
    EXPECT_NE(hub(), nullptr);
    EXPECT_FALSE(eng::Director::shared().isInTransition());

    // Where they exist, the reply replaces the hub with them through a fade.
    ScreenRegistry::registerScreen(LinkedScreen::RankLists, markedScene<3>);
    profile().userData.raise(DoneFlag::RankLists);
    harness().step();
    EXPECT_FALSE(profile().userData.take(DoneFlag::RankLists));
    expectFade();
    EXPECT_EQ(runningScene()->getTag(), 3);
    // One scene, where the other tabs leave two: the rank lists take the hub's place and are not
    // pushed over it.
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
}

TEST_F(UpgradeItemsTest, BackGoesToTheScreenBelowAndWithoutOneToTheMainMenu) {
    // Pushed over another screen: back pops to it.
    harness().show(markedScene<7>());
    // Pushing keeps the scene with tag 7 below the hub, which gives the back button something to
    // return to.
    ASSERT_TRUE(ScreenRegistry::pushScreen(LinkedScreen::UpgradeItems));
    harness().step();
    expectFade();
    ASSERT_NE(hub(), nullptr);
    harness().tap(eng::Vec2(78, 74));  // the back button
    harness().step();
    EXPECT_EQ(played("effect", SND_CLICK), 1);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
    EXPECT_EQ(runningScene()->getTag(), 7);

    // Alone (a new hub after the rank lists that replaced the main menu): the main menu, and the
    // game goes on.
    ASSERT_NE(showHub(), nullptr);
    harness().keyBack();
    harness().step();
    EXPECT_FALSE(eng::Director::shared().hasEnded());
    EXPECT_EQ(runningState(), GS_MAIN_MENU);
    EXPECT_NE(screen<CGameState_MainMenu>(), nullptr);
}

TEST_F(UpgradeItemsTest, ALevelBoughtHereIsTheLengthOfItsBuffInTheNextRun) {
    profile().appSave.gold = 1200;
    ASSERT_NE(showHub(), nullptr);
    // The buff's number is also the item's index, which ties the level bought here to the shield
    // in the run.
    tapCentre(upgradeButton(BUFF_SHIELD));
    answer(true);
    ASSERT_EQ(saved16(kSaveItemLevels + 2 * BUFF_SHIELD), 1);
    harness().show(markedScene<7>());  // leave the hub

    // A profile read again from its files starts the run.
    profile().userData.setUi(nullptr);
    // Destroying the manager makes the next profile() call build a new one from the files. The
    // interface and the game mode belong to the old object and have to be set again.
    SingleTon<CCTotalManager>::destroy();
    profile().userData.setUi(&ui_);
    profile().gameMode = MODE_SINGLE;
    ASSERT_EQ(profile().appSave.itemLevel[BUFF_SHIELD], 1);
    harness().show(CGameScene::create(GS_RUN));
    CGameLayer* run = CGameLayer::live();
    ASSERT_NE(run, nullptr);
    harness().step(2);
    TrackState& st = run->mapLayer->state();
    // Level 1 keeps the shield for 7 seconds (420 ticks) where level 0 gives 5 (300).
    st.buffOn[BUFF_SHIELD] = 1;
    // The ticks count up towards the buff's length. At level 0 the shield would end at 300, so
    // lasting ten more steps proves that the bought level is in use.
    st.buffTicks[BUFF_SHIELD] = 300;
    harness().step(10);
    EXPECT_EQ(st.buffOn[BUFF_SHIELD], 1);
    EXPECT_GT(st.buffTicks[BUFF_SHIELD], 300);
    // From 415, twenty steps pass the 420 of level 1, so the shield has to end.
    st.buffTicks[BUFF_SHIELD] = 415;
    harness().step(20);
    EXPECT_EQ(st.buffOn[BUFF_SHIELD], 0);
}

}  // namespace
