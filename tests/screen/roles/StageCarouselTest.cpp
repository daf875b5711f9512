// The stage carousel on the role and stage page: the cards of a new profile, the arrows, drags and
// their snap, buying a stage, the cards that take no presses, a rebuilt page, and the lobby's friend
// panel over the carousel.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "RolesScreen.h"
#include "core/logic/ImageIds.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchDispatcher.h"
#include "menus/CGameState_Shop.h"

using namespace rolestest;
using eng::Vec2;

namespace {

class Carousel : public RolesScreen {
protected:
    // Every card stands on a quarter place and the current stage is the one in front.
    static void expectAtRest(const Page* p, int stage) {
        for (double a : p->getStageAngles()) {
            const double quarters = a / StageCarousel::kQuarter;
            EXPECT_NEAR(quarters, std::round(quarters), 1e-9);
        }
        EXPECT_EQ(StageCarousel::frontStage(p->getStageAngles()), stage);
        EXPECT_EQ(CCTotalManager::shared()->appSave.currentStage, stage);
    }
    static std::string priceOn(eng::Node* card) {
        for (CDrawNumber* n : all<CDrawNumber>(card)) return digitsShown(n, IMG_DIGITS_COUNT);
        return "";
    }
};

TEST_F(Carousel, ANewProfileHasStageZeroInFrontAndTheOthersLocked) {
    Page* p = showPage();
    struct Card {
        float x, scale;
        int z;
        bool locked;
    };
    const Card expected[kStageCount] = {
        {400, 1, 100, false},
        {510, 0.5f, 50, true},
        {400, 0, 0, true},
        {290, 0.5f, 50, true},
    };
    for (int s = 0; s < kStageCount; ++s) {
        SCOPED_TRACE(s);
        eng::MenuItemSprite* card = p->getStageItem(s);
        CCMyMenu* menu = p->getStageMenu(s);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(card->getTag(), Page::TAG_STAGE_CARD + s);
        EXPECT_EQ(menu->getTag(), Page::TAG_STAGE_MENU + s);
        EXPECT_EQ(menu->getPriority(), Page::TOUCH_PRIO_STAGE_CARD);
        EXPECT_NEAR(card->getPosition().x, expected[s].x, 1e-3);
        EXPECT_FLOAT_EQ(card->getPosition().y, 78);
        EXPECT_FLOAT_EQ(card->getScaleX(), expected[s].scale);
        EXPECT_EQ(menu->getZOrder(), expected[s].z);
        EXPECT_EQ(showsImage(card, IMG_LOCK), expected[s].locked);
        EXPECT_EQ(showsImage(card, IMG_STAGE_GLOW), expected[s].locked);
        EXPECT_EQ(priceOn(card), expected[s].locked ? "5000" : "");
    }
    expectAtRest(p, 0);
    EXPECT_TRUE(showsImage(p->getGoItem()->getNormalImage(), IMG_ROUND_FACE));
}

TEST_F(Carousel, ArrowsTurnAQuarterAndSaveTheStageInFront) {
    Page* p = showPage();
    struct Step {
        Vec2 arrow;
        int stage;
    };
    const Step steps[] = {{kLeftArrow, 1}, {kLeftArrow, 2}, {kRightArrow, 1}, {kRightArrow, 0}, {kRightArrow, 3}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.stage);
        eng::AudioEngine::shared().clearHistory();
        harness().tap(step.arrow);
        harness().step();
        EXPECT_EQ(played("effect", SND_CONFIRM), 1);
        expectAtRest(p, step.stage);
        EXPECT_EQ(fileInt(kSaveCurrentStage), step.stage);
        EXPECT_NEAR(p->getStageItem(step.stage)->getPosition().x, 400, 1e-3);
        EXPECT_EQ(p->getStageMenu(step.stage)->getZOrder(), 100);
        // A locked stage in front gives go its locked look.
        const bool owned = step.stage == 0;
        EXPECT_TRUE(showsImage(p->getGoItem()->getNormalImage(), owned ? IMG_ROUND_FACE : IMG_BTN_ROUND_LOCKED));
    }
}

TEST_F(Carousel, DragsTurnTheCardsAndComeToRestOnAStage) {
    struct Case {
        const char* what;
        Vec2 from;
        std::vector<Vec2> through;
        bool redrawn;  // snapped and drawn again
        int stage;
    };
    const Case cases[] = {
        {"below 20 points nothing turns", {400, 70}, {{410, 70}, {419, 80}}, false, 0},
        {"rightwards past a quarter brings the card from the left",
         {250, 70},
         {{400, 70}, {550, 70}, {550, 70}},
         true,
         3},
        {"leftwards past a quarter brings the card from the right",
         {550, 70},
         {{400, 70}, {250, 70}, {250, 70}},
         true,
         1},
        {"not past an eighth snaps back", {300, 70}, {{340, 70}, {360, 70}}, true, 0},
        {"begun outside turns nothing but snaps", {400, 300}, {{430, 300}, {460, 300}}, true, 0},
        {"turned past a quarter, then back to the start: still snaps",
         {250, 70},
         {{550, 70}, {550, 70}, {255, 70}},
         true,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile().appSave.currentStage = 0;
        Page* p = showPage();
        // Kept alive while compared, so a new menu cannot take the old one's address.
        CCMyMenu* before = p->getStageMenu(0);
        before->retain();
        drag(c.from, c.through);
        EXPECT_EQ(p->getStageMenu(0) != before, c.redrawn);
        before->release();
        expectAtRest(p, c.stage);
        EXPECT_EQ(fileInt(kSaveCurrentStage), c.redrawn ? c.stage : 0);
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(Carousel, ACancelledTouchAndASecondFingerStillLeaveTheCarouselAtRest) {
    struct Case {
        const char* what;
        bool secondFinger;
        bool cancelled;
    };
    const Case cases[] = {
        {"cancelled after turning past a quarter", false, true},
        {"a second finger down and up while the first turns", true, false},
    };
    eng::TouchDispatcher& touches = eng::TouchDispatcher::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile().appSave.currentStage = 0;
        Page* p = showPage();
        harness().press(Vec2(250, 70));
        harness().step();
        if (c.secondFinger) touches.touchBegan(1, Vec2(540, 60));
        for (int i = 0; i < 2; ++i) {
            harness().moveTo(Vec2(550, 70));
            harness().step();
        }
        if (c.secondFinger) touches.touchEnded(1, Vec2(540, 60));
        if (c.cancelled) touches.cancelAllTouches();
        else
            harness().release(Vec2(550, 70));
        harness().step();
        expectAtRest(p, 3);
        EXPECT_EQ(fileInt(kSaveCurrentStage), 3);
    }
}

TEST_F(Carousel, HalfTurnedWhileTheFingerIsDown) {
    profile().appSave.stageOwned[3] = 1;
    Page* p = showPage();
    // Moves of 150, 200 and 210 points turn the cards by 0.80 rad, just past half way.
    drag(Vec2(250, 70), {Vec2(400, 70), Vec2(450, 70), Vec2(460, 70)}, false);
    EXPECT_GT(p->getStageItem(0)->getPosition().x, 470);
    EXPECT_LT(p->getStageItem(3)->getPosition().x, 330);
    EXPECT_NEAR(p->getStageItem(0)->getScaleX(), 0.65f, 0.01f);
    EXPECT_NEAR(p->getStageItem(3)->getScaleX(), 0.65f, 0.01f);
    EXPECT_EQ(StageCarousel::frontStage(p->getStageAngles()), 3);
    EXPECT_EQ(profile().appSave.currentStage, 0);  // not before the finger lifts
    harness().step(10);
    screenshot("rolepage-carousel-half-turned");
    harness().release(Vec2(460, 70));
    harness().step();
    expectAtRest(p, 3);
}

// The buy question dims the whole page, the carousel too: every card stands below the dialog and
// is drawn darker than without it, and the question stands on a board of its own that hides the
// Items button behind its two buttons.
TEST_F(Carousel, TheBuyQuestionDimsTheCarouselToo) {
    Page* p = showPage();
    harness().tap(kLeftArrow);
    harness().step(30);
    auto lumaAt = [&](Vec2 at) {
        const eng::Color4B c = harness().pixelAt(at);
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    const Vec2 points[] = {kFrontCard, Vec2(290, 78), Vec2(510, 78)};
    std::vector<float> before;
    for (Vec2 at : points) before.push_back(lumaAt(at));
    harness().tap(kFrontCard);
    harness().step();
    ASSERT_NE(dialog(), nullptr);
    for (int s = 0; s < kStageCount; ++s) {
        ASSERT_NE(p->getStageMenu(s), nullptr);
        EXPECT_LT(p->getStageMenu(s)->getZOrder(), dialog()->getZOrder()) << s;
    }
    for (size_t i = 0; i < std::size(points); ++i)
        EXPECT_LT(lumaAt(points[i]), 0.7f * before[i] + 1) << points[i].x << ", " << points[i].y;
    ASSERT_NE(dialog()->getBoard(), nullptr);
    EXPECT_TRUE(dialog()->getBoard()->boundingBox().containsPoint(kItems));
}

TEST_F(Carousel, BuyingTheFrontStageWith4999And5000Gold) {
    profile().appSave.gold = 4999;
    Page* p = showPage();
    harness().tap(kLeftArrow);
    harness().step();
    harness().tap(kFrontCard);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_PRICE_GOLD);
    answerDialog(true);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_NO_GOLD);
    EXPECT_EQ(profile().appSave.gold, 4999);
    EXPECT_EQ(profile().appSave.stageOwned[1], 0);
    answerDialog(false);
    EXPECT_EQ(dialog(), nullptr);

    profile().appSave.gold = 5000;
    harness().tap(kFrontCard);
    answerDialog(true);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(profile().appSave.gold, 0);
    EXPECT_EQ(profile().appSave.stageOwned[1], 1);
    EXPECT_EQ(profile().appSave.currentStage, 1);
    EXPECT_EQ(fileInt(kSaveGold), 0);
    EXPECT_EQ(fileByte(CCTotalManager::kSaveFile, kSaveStageOwned + 1), 1);
    EXPECT_EQ(fileInt(kSaveCurrentStage), 1);
    // Drawn again on the frame after: no lock, and go takes its open look.
    harness().step();
    EXPECT_FALSE(showsImage(p->getStageItem(1), IMG_LOCK));
    EXPECT_TRUE(showsImage(p->getGoItem()->getNormalImage(), IMG_ROUND_FACE));
    harness().tap(kFrontCard);  // an owned front card does nothing
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Carousel, TheNotEnoughGoldQuestionOpensTheShop) {
    showPage();
    harness().tap(kRightArrow);
    harness().tap(kFrontCard);
    answerDialog(true);
    ASSERT_EQ(dialog()->getKind(), DLG_NO_GOLD);
    answerDialog(true);
    harness().step();
    EXPECT_NE(screen<CGameState_Shop>(), nullptr);
    expectFade();
}

TEST_F(Carousel, CardsAtTheSidesAndBehindTakeNoPresses) {
    Page* p = showPage();
    // The side cards, where only they are drawn, and the locked card behind the front one.
    for (Vec2 at : {Vec2(560, 78), Vec2(240, 78), Vec2(400, 78)}) {
        SCOPED_TRACE(at.x);
        harness().tap(at);
        harness().step();
        EXPECT_EQ(dialog(), nullptr);
        expectAtRest(p, 0);
    }
}

// The carousel keeps its layer across a rebuild of the page: the cards and arrows of the last build
// go with it, the new ones are there once, and the arrows still turn.
TEST_F(Carousel, ARebuiltPageDrawsItsCarouselOnceAndTheArrowsStillTurn) {
    profile().appSave.roleOwned[1] = 1;
    Page* p = showPage();
    harness().tap(kLeftArrow);
    harness().tap(cardFrame(1));  // the page is built again
    ASSERT_EQ(p->getPageRole(), 1);
    StageCarouselLayer* carousel = p->getCarousel();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->getParent(), p);
    EXPECT_EQ(all<CCMyMenu>(carousel).size(), size_t(kStageCount + 2));
    expectAtRest(p, 1);
    harness().tap(kRightArrow);
    expectAtRest(p, 0);
    EXPECT_EQ(fileInt(kSaveCurrentStage), 0);
}

// In the lobby the open friend panel stands over the whole carousel, the card in front too.
TEST_F(Carousel, TheOpenFriendPanelCoversTheCarousel) {
    profile().gameMode = MODE_ONLINE;
    Page* p = showPage(GS_ROLE_CHOOSE_ONLINE);
    p->OpenFriend_List(nullptr);
    harness().step();
    int pieces = 0;
    for (int tag = Page::kFriendPanelFirstTag; tag <= Page::kFriendPanelLastTag; ++tag) {
        eng::Node* piece = p->getChildByTag(tag);
        if (!piece) continue;
        ++pieces;
        EXPECT_GT(piece->getZOrder(), p->getCarousel()->getZOrder()) << tag;
    }
    EXPECT_GT(pieces, 0);
}

}  // namespace
