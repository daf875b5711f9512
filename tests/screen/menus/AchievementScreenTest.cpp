// The achievement screen: the strip of 56 cards, their texts and done marks, cards built as they
// come into view, and drags that begin outside the strip.
#include <gtest/gtest.h>

#include "ProgressScreen.h"
#include "core/logic/ImageIds.h"
#include "menus/CGameState_Achievement.h"
#include "menus/logic/AchievementCards.h"

using namespace menustest;

namespace {

constexpr int kDoneMark = IMG_MARK_DONE;

class AchievementScreenTest : public ProgressScreen {
protected:
    CGameState_Achievement* showAchievements() {
        harness().show(ScreenRegistry::makeScene(LinkedScreen::Achievements));
        return screen<CGameState_Achievement>();
    }
    static float cellWidth() { return 800.0f / 3 - 20; }
    // Scrolls the strip so that card i is the first in view, and steps a frame.
    void scrollTo(CGameState_Achievement* a, int card) {
        a->getTable()->setContentOffset(eng::Vec2(-cellWidth() * float(card), 0));
        harness().step();
    }
    static eng::Node* cardNode(CGameState_Achievement* a, unsigned i) { return a->getTable()->cellAtIndex(i); }
    static bool done(CGameState_Achievement* a, unsigned i) { return !pictures(cardNode(a, i), kDoneMark).empty(); }
};

TEST_F(AchievementScreenTest, FiftySixCardsWithTheirTexts) {
    CGameState_Achievement* a = showAchievements();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTable()->numberOfCells(), 56u);
    struct Case {
        unsigned card;
        unsigned title, description;
    };
    const Case cases[] = {{0, 200, 300}, {2, 202, 302}, {3, 207, 307}, {30, 234, 334}, {55, 259, 359}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        scrollTo(a, int(c.card) - (c.card >= 54 ? 2 : 0));
        ASSERT_NE(cardNode(a, c.card), nullptr);
        EXPECT_EQ(texts(cardNode(a, c.card)), (std::vector<std::string>{text(c.title), text(c.description)}));
        EXPECT_FALSE(done(a, c.card));  // a new profile has reached nothing
    }
    scrollTo(a, 0);
    screenshot("achievements_new_profile");
}

TEST_F(AchievementScreenTest, DoneMarksOnTheCardsOfReachedAchievements) {
    for (int id : {0, 3, 4, 5, 6, 39}) profile().appSave.honors[id] = 1;
    CGameState_Achievement* a = showAchievements();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(done(a, 0));
    for (unsigned i : {1u, 2u, 3u}) EXPECT_FALSE(done(a, i)) << i;  // the duel achievements are not listed
    const std::vector<eng::Sprite*> mark = pictures(cardNode(a, 0), kDoneMark);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0]->getPosition(), eng::Vec2(120, 0));
    EXPECT_EQ(mark[0]->getAnchorPoint(), eng::Vec2(0.5f, 0));
    screenshot("achievements");
    scrollTo(a, 34);
    EXPECT_TRUE(done(a, 35));  // achievement 39
    EXPECT_FALSE(done(a, 34));
    EXPECT_FALSE(done(a, 36));
}

TEST_F(AchievementScreenTest, ACardScrolledBackIntoViewShowsTheProfileAsItIsThen) {
    CGameState_Achievement* a = showAchievements();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(done(a, 1));
    scrollTo(a, 20);
    EXPECT_EQ(cardNode(a, 1), nullptr);  // out of view: no card
    profile().appSave.honors[1] = 1;
    scrollTo(a, 0);
    EXPECT_TRUE(done(a, 1));
}

TEST_F(AchievementScreenTest, ADragThatBeginsOutsideTheStripMovesNothing) {
    CGameState_Achievement* a = showAchievements();
    ASSERT_NE(a, nullptr);
    scrollTo(a, 10);
    const eng::Vec2 before = a->getTable()->getContentOffset();
    // The strip spans y 136 to 345: above it, under the title, a drag does not reach it.
    harness().swipe(eng::Vec2(600, 370), eng::Vec2(200, 370), 10);
    harness().step(30);
    EXPECT_EQ(a->getTable()->getContentOffset(), before);
    // A tap on a card does nothing either.
    harness().tap(eng::Vec2(400, 240));
    harness().step(30);
    EXPECT_EQ(a->getTable()->getContentOffset(), before);
    EXPECT_EQ(played("effect", SND_CLICK), 0);
    EXPECT_EQ(screen<CGameState_Achievement>(), a);
    // On the strip the cards follow the finger.
    harness().swipe(eng::Vec2(600, 240), eng::Vec2(200, 240), 10);
    EXPECT_LT(a->getTable()->getContentOffset().x, before.x - 300);
}

TEST_F(AchievementScreenTest, EveryTextFitsItsCard) {
    CGameState_Achievement* a = showAchievements();
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < AchievementCards::kCardCount; ++i) {
        const int id = AchievementCards::achievementOf(i);
        SCOPED_TRACE(id);
        eng::Label* title = eng::Label::create(text(AchievementCards::titleText(id)), UiStyle::kFont, 20);
        eng::Label* description = eng::Label::create(text(AchievementCards::descriptionText(id)), UiStyle::kFont, 16,
                                                     eng::Size(130, 0), eng::TextHAlignment::CENTER);
        ASSERT_TRUE(title && description);
        EXPECT_LE(title->getContentSize().width, 190);  // the card is 200 wide
        EXPECT_LE(description->getContentSize().height, 80);
    }
}

}  // namespace
