// The run's HUD numbers: one shown again with its value keeps its node and is only moved above the
// children that came since; a new value takes the place of the old number.
#include <algorithm>
#include <string>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "run/RunHud.h"
#include "tests/screen/run/RunScreen.h"

using runtest::RunScreen;

TEST_F(RunScreen, HudNumberKeptWhileItsValueHoldsAndReplacedWhenItChanges) {
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    RunHud* hud = layer->hud;
    ASSERT_NE(hud, nullptr);
    struct Case {
        int tag;
        int32_t value, next;
    };
    const Case cases[] = {
        {RunHud::TAG_HUD_SCORE, 350, 1200}, {RunHud::TAG_HUD_DISTANCE, 12, 13}, {RunHud::TAG_HUD_GOLD, 9, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tag " << c.tag);
        hud->setNumber(c.tag, c.value);
        eng::Node* shown = hud->getChildByTag(c.tag);
        ASSERT_NE(shown, nullptr);
        eng::RefGuard<eng::Node> alive(shown);  // held, so a replaced number is told apart from a kept one

        hud->buffIconAdd(BUFF_SHIELD, 0);  // a child arriving after the number
        hud->setNumber(c.tag, c.value);
        EXPECT_EQ(hud->getChildByTag(c.tag), shown);
        EXPECT_EQ(shown->getParent(), hud);
        hud->sortAllChildren();
        const std::vector<eng::Node*>& children = hud->getChildren();
        auto indexOf = [&](const eng::Node* n) {
            return std::find(children.begin(), children.end(), n) - children.begin();
        };
        EXPECT_GT(indexOf(shown), indexOf(hud->buffIcons[BUFF_SHIELD]));

        hud->setNumber(c.tag, c.next);
        EXPECT_EQ(shown->getParent(), nullptr);
        const eng::Node* replaced = hud->getChildByTag(c.tag);
        ASSERT_NE(replaced, nullptr);
        EXPECT_EQ(replaced->getChildrenCount(), std::to_string(c.next).size());  // one glyph a digit
        hud->buffIconRemove(BUFF_SHIELD);
        EXPECT_EQ(hud->buffIcons[BUFF_SHIELD], nullptr);
    }
}
