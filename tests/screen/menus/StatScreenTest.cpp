// The statistics screen: its sixteen rows, the glide back into the list's range when a touch
// ends, and what a touch does outside the list.
#include <gtest/gtest.h>

#include <climits>

#include "ProgressScreen.h"
#include "core/logic/SaveIndexes.h"
#include "menus/CGameState_Stat.h"

using namespace menustest;

namespace {

const eng::Vec2 kOnTheList(400, 214);    // the list spans y 124 to 304
const eng::Vec2 kBelowTheList(400, 40);  // the window's bottom edge, outside the panel
const eng::Vec2 kBack(78, 74);

class StatScreenTest : public ProgressScreen {
protected:
    CGameState_Stat* showStats() {
        harness().show(ScreenRegistry::makeScene(LinkedScreen::Stats));
        return screen<CGameState_Stat>();
    }
    static float offset(CGameState_Stat* stats) { return stats->getListView()->getContentOffset().y; }
};

TEST_F(StatScreenTest, SixteenRowsOfAPreparedProfile) {
    stuAppSave_tag& s = profile().appSave;
    for (int i = 0; i < kStatCount; ++i) s.stats[i] = 1000 * (i + 1) + i;
    s.stats[STAT_BEST_SCORE] = INT32_MAX;  // the widest value still fits beside its label
    s.quickStartRuns = 2;
    s.roleChooseRuns = 5;
    s.onlineRuns = 1;
    CGameState_Stat* stats = showStats();
    ASSERT_NE(stats, nullptr);
    const std::vector<eng::Label*> labels = all<eng::Label>(stats->getListContent());
    ASSERT_EQ(labels.size(), 32u);
    const std::string values[16] = {"1000", "2001",  "3002",  "4003",  "5004",  "6005", "2147483647", "8007",
                                    "9008", "10009", "11010", "12011", "13012", "8",    text(610),    text(600)};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        eng::Label* label = labels[size_t(2 * i)];
        eng::Label* value = labels[size_t(2 * i + 1)];
        EXPECT_EQ(label->getString(), text(550 + unsigned(i)));
        EXPECT_EQ(value->getString(), values[i]);
        EXPECT_EQ(value->getColor(), eng::Color3B(247, 223, 99));
        EXPECT_EQ(label->getPosition().x, 77);
        EXPECT_EQ(value->getPosition().x, 437);
        EXPECT_FLOAT_EQ(label->getPosition().y, 180 - label->getContentSize().height / 2 - 30.0f * float(i));
        EXPECT_LT(worldBox(label).maxX() + 10, worldBox(value).minX());  // the two never meet
    }
    screenshot("stats");
}

TEST_F(StatScreenTest, ANewProfileShowsZerosAndTheTwoTexts) {
    CGameState_Stat* stats = showStats();
    ASSERT_NE(stats, nullptr);
    const std::vector<std::string> shown = texts(stats->getListContent());
    ASSERT_EQ(shown.size(), 32u);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(shown[size_t(2 * i + 1)], "0") << i;
    EXPECT_EQ(shown[29], text(610));
    EXPECT_EQ(shown[31], text(600));
}

TEST_F(StatScreenTest, ReleasedTheListGlidesBackIntoItsRange) {
    struct Case {
        float from;
        float to;
        int frames;  // of the glide, at 510 points a second
    };
    const Case cases[] = {
        {400, 330, 9},   // 70 / 510 s
        {-50, 0, 6},     // 50 / 510 s
        {200, 200, 60},  // stays: a glide of a second onto itself
        {330, 330, 60},
    };
    CGameState_Stat* stats = showStats();
    ASSERT_NE(stats, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        eng::AudioEngine::shared().clearHistory();
        stats->getListView()->setContentOffset(eng::Vec2(0, c.from));
        harness().tap(kOnTheList);
        EXPECT_EQ(played("effect", SND_SCROLL_SNAP), 1);
        harness().step(c.frames - 1);
        if (c.from != c.to) {
            EXPECT_NE(offset(stats), c.to);  // still on its way
        }
        harness().step(2);
        EXPECT_FLOAT_EQ(offset(stats), c.to);
        EXPECT_FALSE(stats->getListView()->isAnimating());
    }
}

TEST_F(StatScreenTest, ADragOnTheListMovesItAndOneOutsideItDoesNot) {
    CGameState_Stat* stats = showStats();
    ASSERT_NE(stats, nullptr);
    // From below the list: the list stays, the release still snaps.
    harness().swipe(kBelowTheList, kBelowTheList + eng::Vec2(0, 200), 10);
    EXPECT_EQ(played("effect", SND_SCROLL_SNAP), 1);
    harness().step(70);
    EXPECT_EQ(offset(stats), 0);
    // On the list: the content follows the finger up and, inside the range, stays there.
    harness().swipe(eng::Vec2(400, 140), eng::Vec2(400, 290), 10);
    harness().step(70);
    EXPECT_GT(offset(stats), 100);
    EXPECT_LE(offset(stats), 150);
    EXPECT_EQ(offset(stats), std::trunc(offset(stats)));  // on a whole point
    EXPECT_EQ(played("effect", SND_SCROLL_SNAP), 2);
    screenshot("stats_scrolled");
}

TEST_F(StatScreenTest, TheBackButtonDoesNotSnapTheList) {
    harness().show(markedScene<7>());
    ASSERT_TRUE(ScreenRegistry::pushScreen(LinkedScreen::Stats));
    harness().step(26);
    ASSERT_NE(screen<CGameState_Stat>(), nullptr);
    harness().tap(kBack);
    harness().step();
    EXPECT_EQ(played("effect", SND_CLICK), 1);
    EXPECT_EQ(played("effect", SND_SCROLL_SNAP), 0);
    EXPECT_EQ(runningScene()->getTag(), 7);
}

}  // namespace
