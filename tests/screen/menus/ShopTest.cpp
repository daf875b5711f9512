// The diamond exchange shop: the four cards, an exchange through its confirmation (paid, refused,
// cancelled) and the save it writes, one live shop at a time, and back by button or key.
#include <gtest/gtest.h>

#include <filesystem>

#include "MenusScreen.h"
#include "core/logic/ImageIds.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "menus/CGameState_MainMenu.h"
#include "menus/CGameState_Shop.h"
#include "run/logic/LevelTable.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/GameMenu_PlayerInfo.h"

using namespace menustest;
using eng::Vec2;
using runendtest::digitsShown;

namespace {

constexpr float kBarY = 480 - 48;
const Vec2 kBarShopButtons[] = {{415, kBarY}, {645, kBarY}, {735, kBarY}};
// Offsets in "app_save.dat".
constexpr size_t kGoldAt = 112;
constexpr size_t kDiamondsAt = 116;
constexpr size_t kTotalGoldAt = 148;

using fixtures::savefile::le32;

class ShopTest : public MenusScreen {
protected:
    CGameState_Shop* showShop() {
        harness().show(CGameState_Shop::scene());
        CGameState_Shop* shop = screen<CGameState_Shop>();
        EXPECT_NE(shop, nullptr);
        return shop;
    }
    // A screen with the status bar along its top, as the menu screens have it, pushed over another
    // scene (so a second pop would show).
    eng::Scene* showScreenWithStatusBar() {
        harness().show(eng::Scene::create());
        eng::Scene* host = eng::Scene::create();
        if (!host) return nullptr;
        host->addChild(GameMenu_PlayerInfo::create());
        eng::Director::shared().pushScene(host);
        harness().step();
        return host;
    }
    static DialogLayer* dialogOn(eng::Node* screen) {
        return dynamic_cast<DialogLayer*>(screen->getChildByTag(CGameState_Shop::TAG_DIALOG));
    }
    std::string savePath() { return harness().dataDir() + "/" + CCTotalManager::kSaveFile; }
};

// From a screen with the status bar, its shop button pushes the shop under the fade; inside, no
// shop button opens a second one; the back key (pressed twice in one frame) or the back button
// pops only the shop, at once, and raises the returned-from-shop flag.
TEST_F(ShopTest, TheStatusBarOpensOneShopAndBackClosesIt) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        eng::Scene* below = showScreenWithStatusBar();
        ASSERT_NE(below, nullptr);
        const size_t scenes = eng::Director::shared().getSceneCount();
        profile().appSave.shopClosed = 0;
        harness().tap(kBarShopButtons[2]);
        harness().step();
        expectFade();
        ASSERT_EQ(eng::Director::shared().getSceneCount(), scenes + 1);
        CGameState_Shop* shop = screen<CGameState_Shop>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(profile().liveShop, shop);

        harness().keyMenu();  // the menu key does nothing here
        harness().step();
        EXPECT_EQ(screen<CGameState_Shop>(), shop);
        for (Vec2 button : kBarShopButtons) {  // the shop's own status bar only clicks
            eng::AudioEngine::shared().clearHistory();
            harness().tap(button);
            harness().step(30);
            EXPECT_EQ(played("effect", SND_CLICK), 1);
            EXPECT_EQ(eng::Director::shared().getSceneCount(), scenes + 1);
            EXPECT_EQ(screen<CGameState_Shop>(), shop);
        }

        eng::AudioEngine::shared().clearHistory();
        if (byKey) {
            harness().keyBack();
            harness().keyBack();
        } else {
            tapCentre(shop->getBackButton());
        }
        shop = nullptr;  // popped with the next frame
        EXPECT_EQ(profile().appSave.shopClosed, 1);
        harness().step();
        EXPECT_FALSE(eng::Director::shared().isInTransition());
        EXPECT_EQ(runningScene(), below);
        EXPECT_EQ(eng::Director::shared().getSceneCount(), scenes);
        EXPECT_EQ(played("effect", SND_CLICK), 1);
        harness().step();
        EXPECT_EQ(profile().liveShop, nullptr);
        EXPECT_EQ(profile().appSave.shopClosed, 1);  // until a screen below acts on it
    }
}

// The main menu's go-to-shop handler, asked twice, pushes one shop.
TEST_F(ShopTest, GoToShopTwicePushesOneShop) {
    CGameState_MainMenu* menu = showState<CGameState_MainMenu>(GS_MAIN_MENU);
    ASSERT_NE(menu, nullptr);
    menu->Go_to_Shop(nullptr);
    harness().step(30);
    ASSERT_NE(screen<CGameState_Shop>(), nullptr);
    menu->Go_to_Shop(nullptr);  // the menu stays below the shop
    harness().step(30);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2u);
}

// Each card shows its gold and, but for the first, its bonus on a badge; the first card's gold sits
// 16 points lower. The buy buttons show the costs.
TEST_F(ShopTest, TheFourCards) {
    struct Card {
        const char* gold;
        const char* bonus;
        const char* cost;
        Vec2 coinAt;
    };
    const Card cards[] = {
        {"5000", nullptr, "10", {40, 38}},
        {"25000", "2500", "50", {40, 54}},
        {"50000", "7500", "100", {40, 54}},
        {"100000", "20000", "200", {35, 54}},
    };
    CGameState_Shop* shop = showShop();
    ASSERT_NE(shop, nullptr);
    std::vector<eng::Scale9Sprite*> found;
    for (eng::Node* child : shop->getChildren())
        if (auto* card = dynamic_cast<eng::Scale9Sprite*>(child)) found.push_back(card);
    ASSERT_EQ(found.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        eng::Scale9Sprite* card = found[size_t(k)];
        EXPECT_EQ(card->getPosition(), Vec2(120 + 190.0f * k, 240 - 25));
        EXPECT_EQ(card->getContentSize(), eng::Size(145, 76));
        std::vector<eng::Sprite*> pieces;
        for (eng::Node* child : card->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child)) pieces.push_back(s);
        ASSERT_EQ(pieces.size(), cards[k].bonus ? 2u : 1u);
        EXPECT_EQ(pieces[0]->getPosition(), cards[k].coinAt);
        EXPECT_EQ(digitsShown(all<CDrawNumber>(pieces[0]).at(0), IMG_DIGITS_PRICE), cards[k].gold);
        if (cards[k].bonus) {
            EXPECT_EQ(digitsShown(all<CDrawNumber>(pieces[1]).at(0), IMG_DIGITS_PRICE), cards[k].bonus);
        }
        eng::MenuItem* buy = shop->getBuyButton(k);
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->getTag(), 100 + k);
        EXPECT_EQ(buy->getPosition(), card->getPosition() + Vec2(15, -44));
        EXPECT_EQ(digitsShown(all<CDrawNumber>(buy).at(0), IMG_DIGITS_PRICE), cards[k].cost);
    }
}

// A buy button asks first, silently, with the offer's text; yes pays or says the diamonds are too
// few, with the click, and writes the save file either way; no changes and writes nothing.
TEST_F(ShopTest, AnExchangeGoesThroughItsConfirmation) {
    struct Case {
        const char* name;
        int card;
        int32_t diamonds, gold;
        bool confirm;
        int message;  // -1: none
        int32_t diamondsAfter, goldAfter;
    };
    const Case cases[] = {
        {"exactly 10", 0, 10, 0, true, MSG_SHOP_EXCHANGED_10, 0, 5000},
        {"9 are too few", 0, 9, 0, true, MSG_SHOP_SHORT, 9, 0},
        {"50 bring the bonus too", 1, 50, 100, true, MSG_SHOP_EXCHANGED_50, 0, 27600},
        {"200 of 450", 3, 450, 0, true, MSG_SHOP_EXCHANGED_200, 250, 120000},
        {"cancelled", 3, 450, 0, false, -1, 450, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameState_Shop* shop = showShop();
        ASSERT_NE(shop, nullptr);
        profile().appSave.diamonds = c.diamonds;
        profile().appSave.gold = c.gold;
        profile().appSave.stats[STAT_TOTAL_GOLD] = 0;
        std::filesystem::remove(savePath());
        eng::AudioEngine::shared().clearHistory();

        tapCentre(shop->getBuyButton(c.card));
        DialogLayer* ask = dialogOn(shop);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->getKind(), DLG_EXCHANGE);
        EXPECT_EQ(shop->getExchangeTag(), 100 + c.card);
        std::vector<std::string> texts;
        for (eng::Label* l : all<eng::Label>(ask)) texts.push_back(l->getString());
        EXPECT_EQ(texts, std::vector<std::string>{CCResManager::shared()->GetText(1068u + unsigned(c.card))});
        EXPECT_EQ(played("effect", SND_CLICK), 0);
        if (c.card == 3 && c.confirm) {
            harness().step();
            screenshot("shop-confirm");
        }

        std::vector<eng::MenuItem*> buttons = all<eng::MenuItem>(ask->getMenu());
        ASSERT_EQ(buttons.size(), 2u);
        tapCentre(buttons[c.confirm ? 1 : 0]);
        ask = nullptr;
        harness().step();
        EXPECT_EQ(dialogOn(shop), nullptr);
        EXPECT_EQ(profile().appSave.diamonds, c.diamondsAfter);
        EXPECT_EQ(profile().appSave.gold, c.goldAfter);
        EXPECT_EQ(profile().appSave.stats[STAT_TOTAL_GOLD], c.goldAfter - c.gold);
        if (c.message < 0) {
            EXPECT_FALSE(CCLayer_Dialog::IsShow());
            EXPECT_FALSE(std::filesystem::exists(savePath()));
            continue;
        }
        EXPECT_EQ(played("effect", SND_CLICK), 1);
        ASSERT_TRUE(CCLayer_Dialog::IsShow());
        EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), c.message);
        const std::vector<uint8_t> file = dataFile(CCTotalManager::kSaveFile);
        EXPECT_EQ(le32(file, kDiamondsAt), c.diamondsAfter);
        EXPECT_EQ(le32(file, kGoldAt), c.goldAfter);
        EXPECT_EQ(le32(file, kTotalGoldAt), c.goldAfter - c.gold);
        if (c.message == MSG_SHOP_EXCHANGED_50) screenshot("shop-exchanged");
        harness().tap(Vec2(400, 240));  // the message box goes at a touch
        harness().step();
        EXPECT_FALSE(CCLayer_Dialog::IsShow());
    }
}

// A press that the system cancels asks nothing and leaves the button working.
TEST_F(ShopTest, ACancelledPressAsksNothing) {
    CGameState_Shop* shop = showShop();
    ASSERT_NE(shop, nullptr);
    eng::MenuItem* buy = shop->getBuyButton(2);
    ASSERT_NE(buy, nullptr);
    harness().press(buy->convertToWorldSpace(Vec2(buy->getContentSize().width / 2, buy->getContentSize().height / 2)));
    eng::TouchDispatcher::shared().touchCancelled(0);
    harness().step(2);
    EXPECT_EQ(dialogOn(shop), nullptr);
    tapCentre(buy);
    ASSERT_NE(dialogOn(shop), nullptr);
    EXPECT_EQ(shop->getExchangeTag(), 102);
}

TEST_F(ShopTest, Screenshot) {
    profile().appSave.level = 6;
    profile().appSave.exp = 700;
    profile().appSave.gold = 12345;
    profile().appSave.diamonds = 60;
    showShop();
    harness().step(2);
    screenshot("shop");
}

}  // namespace
