// The level-up panel by itself: the level it shows, the reward it announces and the level's text,
// for ordinary levels and for a level outside the table.
#include "core/logic/ImageIds.h"
#include "run/GameState_LevelUp.h"
#include "tests/screen/runend/RunEndScreen.h"

using runendtest::all;
using runendtest::digitsShown;
using runendtest::labelTexts;
using runendtest::RunEndScreen;

TEST_F(RunEndScreen, LevelUpPanelShowsTheLevelReached) {
    struct Case {
        int32_t level;
        int shown;  // a level outside 1..25 is read as the nearest one
    };
    const Case cases[] = {{2, 2}, {5, 5}, {25, 25}, {40, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        profile().appSave.level = c.level;
        eng::Scene* scene = eng::Scene::create();
        GameState_LevelUp* panel = GameState_LevelUp::create(nullptr);
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        harness().show(scene);
        EXPECT_EQ(panel->getLevel(), c.shown);
        std::vector<std::string> numbers;
        for (CDrawNumber* n : all<CDrawNumber>(panel)) numbers.push_back(digitsShown(n, IMG_DIGITS_COUNT));
        const std::vector<std::string> expected = {std::to_string(c.shown), std::to_string(50 * c.shown), "1"};
        EXPECT_EQ(numbers, expected);
        const std::vector<std::string> texts = labelTexts(panel);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], CCResManager::shared()->GetText(698 + unsigned(c.shown)));
        EXPECT_FALSE(texts[0].empty());
    }
}
