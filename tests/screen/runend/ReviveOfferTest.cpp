// The revive offer after a death: the n-th revive of a run costs n diamonds, a duel allows two,
// too few diamonds ask about the shop, and a cancelled touch leaves the offer usable.
#include "app/ScreenTable.h"
#include "core/logic/ImageIds.h"
#include "engine/TouchDispatcher.h"
#include "menus/CGameState_Shop.h"
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/PauseLayer.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/ScreenRegistry.h"

using runendtest::all;
using runendtest::digitsShown;
using runendtest::RunEndScreen;

namespace {

GameState_Game_Relive* offerOf(CGameLayer* run) {
    return run ? dynamic_cast<GameState_Game_Relive*>(run->getChildByTag(CGameLayer::TAG_RELIVE_PANEL)) : nullptr;
}
// The price the offer shows, or "" when it shows none.
std::string priceShown(GameState_Game_Relive* offer) {
    for (eng::Node* child : offer->getChildren())
        if (auto* n = dynamic_cast<CDrawNumber*>(child)) return digitsShown(n, IMG_DIGITS_PRICE);
    return "";
}
}  // namespace

// Two deaths in one single run, each revived: the prices 1 then 2 are shown and paid by the revive
// itself, which brings the runner back with the run's tick. Touches during the opening are
// swallowed; a cancelled press fires nothing.
TEST_F(RunEndScreen, NthReviveCostsNDiamonds) {
    profile().appSave.diamonds = 10;
    const int32_t totalRevives = profile().appSave.totalRevives;
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    int32_t diamonds = 10;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(untilPanel(CGameLayer::TAG_RELIVE_PANEL));
        GameState_Game_Relive* offer = offerOf(layer);
        EXPECT_EQ(priceShown(offer), std::to_string(n));
        EXPECT_FALSE(layer->isScheduled(eng::updateSelector(&CGameLayer::myUpdate)));

        if (n == 1) {  // a press cancelled by the system fires nothing and frees the button
            eng::MenuItem* revive = itemOf(offer->getReviveMenu());
            harness().press(revive->convertToWorldSpace(eng::Vec2(revive->getContentSize().width / 2, 10)));
            eng::TouchDispatcher::shared().touchCancelled(0);
            harness().step(2);
            EXPECT_FALSE(offer->isReviving());
            EXPECT_EQ(profile().appSave.diamonds, diamonds);
        }
        tapMenu(offer->getReviveMenu());
        ASSERT_TRUE(offer->isReviving());
        EXPECT_EQ(profile().appSave.diamonds, diamonds);  // paid when the opening ends
        tapMenu(offer->getGiveUpMenu());                  // swallowed while it opens
        EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_TASK_PANEL), nullptr);

        ASSERT_TRUE(stepUntil([&] { return offerOf(layer) == nullptr; }, 120));
        diamonds -= n;
        EXPECT_EQ(profile().appSave.diamonds, diamonds);
        EXPECT_EQ(profile().runRevives, n);
        EXPECT_EQ(layer->relivesThisRun, n);
        EXPECT_EQ(profile().appSave.totalRevives, totalRevives + n);
        EXPECT_NE(layer->runner->actionState, AS_DEAD);
        EXPECT_TRUE(layer->isScheduled(eng::updateSelector(&CGameLayer::myUpdate)));
        EXPECT_EQ(layer->layerStep, 0.5);
        const std::vector<uint8_t> file = dataFile(CCTotalManager::kSaveFile);
        EXPECT_EQ(le32(file, 116), diamonds);
        EXPECT_EQ(le32(file, 264), totalRevives + n);
    }
    ASSERT_TRUE(untilPanel(CGameLayer::TAG_RELIVE_PANEL));
    EXPECT_EQ(priceShown(offerOf(layer)), "3");
}

// A duel run: the offer asks 1, then 2; once two revives were bought the next death goes straight
// to the result screen, with the rest of the fresh track recorded.
TEST_F(RunEndScreen, DuelAllowsTwoRevives) {
    struct Case {
        int32_t vsRevives;
        bool offered;
    };
    const Case cases[] = {{0, true}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vsRevives);
        RandomSource::game().seed48(kSeed);
        profile().gameMode = MODE_ONLINE;
        profile().duelRun.replay = false;
        profile().vsRevives = c.vsRevives;
        profile().appSave.diamonds = 5;
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        const bool ended = stepUntil(
            [&] {
                return layer->getChildByTag(CGameLayer::TAG_RELIVE_PANEL) ||
                       layer->getChildByTag(CGameLayer::TAG_END_PANEL);
            },
            kDeathFrames);
        ASSERT_TRUE(ended);
        if (c.offered) {
            ASSERT_NE(offerOf(layer), nullptr);
            EXPECT_EQ(priceShown(offerOf(layer)), std::to_string(c.vsRevives + 1));
            EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_END_PANEL), nullptr);
            continue;
        }
        EXPECT_EQ(offerOf(layer), nullptr);
        EXPECT_EQ(layer->getChildByTag(CGameLayer::TAG_TASK_PANEL), nullptr);
        ASSERT_NE(layer->getChildByTag(CGameLayer::TAG_END_PANEL), nullptr);
        const size_t n = profile().myMapRecord.size();
        EXPECT_GE(n, 12u);
        EXPECT_EQ(n % 12, 0u);
        EXPECT_EQ(profile().appSave.onlineRuns, 1);
    }
}

// Without the diamonds the revive asks about the shop. With no shop to open, the confirmation
// closes and the offer stays; with the game's shop, confirming pushes it over the run, once, and
// the question stays under it. Back from the shop, the offer builds itself again with the balance
// of that moment, and the revive goes through.
TEST_F(RunEndScreen, TooFewDiamondsAskAboutTheShop) {
    profile().appSave.diamonds = 0;
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(untilPanel(CGameLayer::TAG_RELIVE_PANEL));
    GameState_Game_Relive* offer = offerOf(layer);
    tapMenu(offer->getReviveMenu());
    auto* ask = dynamic_cast<DialogLayer*>(offer->getChildByTag(GameState_Game_Relive::TAG_DIALOG));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getKind(), DLG_NO_DIAMOND);
    EXPECT_FALSE(offer->isReviving());
    screenshot("runend-no-diamonds");

    std::vector<eng::MenuItem*> buttons = all<eng::MenuItem>(ask->getMenu());
    ASSERT_EQ(buttons.size(), 2u);
    ScreenRegistry::registerScreen(LinkedScreen::Shop, nullptr);
    tapNode(buttons[1]);  // confirm with no shop to go to: the question goes, the offer stays
    ask = nullptr;
    harness().step(2);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
    EXPECT_EQ(offerOf(layer), offer);
    EXPECT_EQ(offer->getChildByTag(GameState_Game_Relive::TAG_DIALOG), nullptr);

    // With the game's shop: the confirmation pushes it over the run.
    ScreenTable::fill();
    tapMenu(offer->getReviveMenu());
    ask = dynamic_cast<DialogLayer*>(offer->getChildByTag(GameState_Game_Relive::TAG_DIALOG));
    ASSERT_NE(ask, nullptr);
    buttons = all<eng::MenuItem>(ask->getMenu());
    ASSERT_EQ(buttons.size(), 2u);
    tapNode(buttons[1]);
    harness().step(30);  // through the fade
    ASSERT_EQ(eng::Director::shared().getSceneCount(), 2u);
    CGameState_Shop* shop = nullptr;
    for (eng::Node* child : runningScene()->getChildren())
        if (auto* s = dynamic_cast<CGameState_Shop*>(child)) shop = s;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(profile().liveShop, shop);
    EXPECT_NE(offer->getChildByTag(GameState_Game_Relive::TAG_DIALOG), nullptr);  // under the shop
    harness().tap(eng::Vec2(735, 480 - 48));  // the shop's status bar opens no second shop
    harness().step(30);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2u);

    // The smallest exchange is refused: no diamonds.
    tapNode(shop->getBuyButton(0));
    auto* exchange = dynamic_cast<DialogLayer*>(shop->getChildByTag(CGameState_Shop::TAG_DIALOG));
    ASSERT_NE(exchange, nullptr);
    buttons = all<eng::MenuItem>(exchange->getMenu());
    ASSERT_EQ(buttons.size(), 2u);
    tapNode(buttons[1]);
    exchange = nullptr;
    ASSERT_TRUE(CCLayer_Dialog::IsShow());
    EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), MSG_SHOP_SHORT);
    tapNode(shop);  // the message goes at a touch
    EXPECT_FALSE(CCLayer_Dialog::IsShow());

    // Three diamonds came in meanwhile (a daily reward, say); back to the run.
    profile().appSave.diamonds = 3;
    tapNode(shop->getBackButton());
    shop = nullptr;  // popped
    harness().step(1);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
    EXPECT_EQ(profile().liveShop, nullptr);
    EXPECT_EQ(profile().appSave.shopClosed, 0);  // seen and reset by the offer
    EXPECT_EQ(offerOf(layer), offer);
    EXPECT_EQ(offer->getChildByTag(GameState_Game_Relive::TAG_DIALOG), nullptr);
    EXPECT_EQ(priceShown(offer), "1");
    tapMenu(offer->getReviveMenu());
    EXPECT_TRUE(offer->isReviving());
    ASSERT_TRUE(stepUntil([&] { return offerOf(layer) == nullptr; }, 120));
    EXPECT_EQ(profile().appSave.diamonds, 2);
}
