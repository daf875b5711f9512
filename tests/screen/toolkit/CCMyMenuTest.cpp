// The game menu: presses, the 20-point drag, the visible rectangle, priorities and cancels, with
// touches injected through the harness.
#include <gtest/gtest.h>

#include "ToolkitScreen.h"
#include "engine/Menu.h"
#include "toolkit/CCMyMenu.h"

using namespace toolkittest;
using eng::Vec2;

namespace {

// Drives game menus with injected presses, moves, releases and cancels, and judges them by how
// often each button's handler probe was called. The fixture builds a button with its own probe and
// places menus in the scene. Tests that loop over cases take their menus out again after each one,
// since a menu left behind would compete for the next tap at the same point.
class CCMyMenuTest : public ToolkitScreen {
protected:
    // A button of size w x h centred at `at`, counting into its own probe.
    eng::MenuItem* button(Vec2 at, float w, float h, HandlerProbe*& probe) {
        // The probe hangs on the scene rather than on the menu, so removing the menu leaves the
        // probe and its count in place.
        probe = HandlerProbe::create();
        scene()->addChild(probe);
        eng::MenuItem* item = eng::MenuItem::create(probe, eng::menuHandler(&HandlerProbe::pressed));
        item->setContentSize(eng::Size(w, h));
        item->setPosition(at);
        return item;
    }
    // With the menu at the origin, a button's position inside it is also the point the tests
    // touch.
    CCMyMenu* menuWith(int priority, std::initializer_list<eng::MenuItem*> items) {
        CCMyMenu* menu = CCMyMenu::createWithArray(priority, items);
        menu->setPosition(Vec2(0, 0));
        scene()->addChild(menu);
        return menu;
    }
};

TEST_F(CCMyMenuTest, ReleaseFiresOnlyWhenTheLastMoveWasUnderTwentyPoints) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // relative to the press at the button's centre
        bool fires;
    };
    // The distance counts from the press to the last move, not between moves: from 40 to 19 is a
    // step of 21, yet it fires because 19 is under 20. The button reaches 100 points sideways but
    // 50 up and down, so the move to 120 leaves it, and coming back to 3 doesn't revive the press.
    const Case cases[] = {
        {"tap", {}, true},
        {"19.9 points", {{19.9f, 0}}, true},
        {"19.99 points on a diagonal", {{14.1f, 14.1f}}, true},
        {"20 points", {{20, 0}}, false},
        {"25 points", {{0, 25}}, false},
        {"30 out and back within 5 on the button", {{30, 0}, {4, 0}}, true},
        {"back within 20 after a drag", {{40, 0}, {19, 0}}, true},
        {"off the button and back", {{0, 120}, {3, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerProbe* probe = nullptr;
        const Vec2 centre(400, 240);
        eng::MenuItem* item = button(centre, 200, 100, probe);
        CCMyMenu* menu = menuWith(1, {item});
        harness().press(centre);
        EXPECT_TRUE(item->isSelected());
        for (Vec2 m : c.moves) harness().moveTo(centre + m);
        // Releasing at the last move's point, or at the centre when there was none, keeps the
        // release from adding a movement of its own.
        harness().release(centre + (c.moves.empty() ? Vec2() : c.moves.back()));
        EXPECT_EQ(probe->calls, c.fires ? 1 : 0);
        EXPECT_FALSE(item->isSelected());
        // The menu waits again: a plain tap fires.
        harness().tap(centre);
        // The probe is new for each case but counts across both touches: 2 if the first one fired,
        // otherwise 1.
        EXPECT_EQ(probe->calls, c.fires ? 2 : 1);
        menu->removeFromParent();
    }
}

TEST_F(CCMyMenuTest, DragOntoAnotherItemHighlightsItButFiresNothing) {
    HandlerProbe *a = nullptr, *b = nullptr;
    // The left button spans x 280 to 320 and the right one 320 to 330, so the press at 300 hits
    // the first alone and the move to 325 the second alone. That move is 25 points long, past the
    // limit, so the release fires neither.
    eng::MenuItem* left = button(Vec2(300, 240), 40, 40, a);
    eng::MenuItem* right = button(Vec2(325, 240), 10, 40, b);  // 25 points to the right
    menuWith(1, {left, right});
    harness().press(Vec2(300, 240));
    harness().moveTo(Vec2(325, 240));
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    harness().release(Vec2(325, 240));
    EXPECT_EQ(a->calls + b->calls, 0);
    EXPECT_FALSE(right->isSelected());
}

TEST_F(CCMyMenuTest, VisibleRectangleDecidesWhetherATouchIsClaimed) {
    struct Case {
        const char* name;
        eng::Rect visible;
        bool claimed;
    };
    // A rectangle with no width or no height sets no limit at all. The last one ends at x 300,
    // short of the button, which starts at 350, so the tap at 400 goes unclaimed.
    const Case cases[] = {
        {"no rectangle", eng::Rect(), true},
        {"zero width", eng::Rect(0, 0, 0, 480), true},
        {"zero height", eng::Rect(0, 0, 800, 0), true},
        {"rectangle holding the touch", eng::Rect(350, 200, 100, 100), true},
        {"button outside the rectangle", eng::Rect(0, 0, 300, 480), false},
    };
    // At 50 this probe is asked after the menus at 1 and sees just the touches they let through.
    TouchProbe* below = TouchProbe::create(50);
    scene()->addChild(below);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerProbe* probe = nullptr;
        CCMyMenu* menu = menuWith(1, {button(Vec2(400, 240), 100, 100, probe)});
        menu->setVisibleRect(c.visible);
        EXPECT_EQ(menu->getVisibleRect(), c.visible);
        // One probe serves all the cases, so each compares the count before and after its own tap.
        const int belowBefore = below->began;
        harness().tap(Vec2(400, 240));
        EXPECT_EQ(probe->calls, c.claimed ? 1 : 0);
        EXPECT_EQ(below->began - belowBefore, c.claimed ? 0 : 1);
        menu->removeFromParent();
    }
}

TEST_F(CCMyMenuTest, LowerPriorityNumberTakesTheTouchAndSwallowsIt) {
    struct Case {
        const char* name;
        int first, second;  // priorities of the menu added first and the one added second
        bool firstFires;
    };
    // Both menus have a button at the same place, so priority alone decides, and on a tie the
    // order of adding does.
    const Case cases[] = {
        {"1 below 2", 1, 2, true},
        {"2 below 1", 2, 1, false},
        {"equal: the newer one", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerProbe *a = nullptr, *b = nullptr;
        CCMyMenu* m1 = menuWith(c.first, {button(Vec2(400, 240), 80, 80, a)});
        CCMyMenu* m2 = menuWith(c.second, {button(Vec2(400, 240), 80, 80, b)});
        EXPECT_EQ(m1->getPriority(), c.first);
        harness().tap(Vec2(400, 240));
        EXPECT_EQ(a->calls, c.firstFires ? 1 : 0);
        EXPECT_EQ(b->calls, c.firstFires ? 0 : 1);
        m1->removeFromParent();
        m2->removeFromParent();
    }
}

TEST_F(CCMyMenuTest, EnginePlainMenuComesBeforeTheGameMenus) {
    HandlerProbe *game = nullptr, *plain = nullptr;
    menuWith(1, {button(Vec2(400, 240), 80, 80, game)});
    eng::MenuItem* plainItem = button(Vec2(400, 240), 80, 80, plain);
    // The null pointer ends the variable list of items.
    eng::Menu* engineMenu = eng::Menu::create(plainItem, nullptr);
    engineMenu->setPosition(Vec2(0, 0));
    scene()->addChild(engineMenu);
    harness().tap(Vec2(400, 240));
    EXPECT_EQ(plain->calls, 1);
    EXPECT_EQ(game->calls, 0);
    // A touch the plain menu does not claim (no item there) still reaches the game menu.
    plainItem->setVisible(false);
    harness().tap(Vec2(400, 240));
    // This single call comes from the second tap; the first was swallowed by the plain menu.
    EXPECT_EQ(game->calls, 1);
}

TEST_F(CCMyMenuTest, CancelledTouchFiresNothingAndLeavesTheMenuWaiting) {
    for (bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "after a drag" : "held still");
        HandlerProbe* probe = nullptr;
        eng::MenuItem* item = button(Vec2(400, 240), 200, 100, probe);
        CCMyMenu* menu = menuWith(1, {item});
        harness().press(Vec2(400, 240));
        // 30 points is past the drag limit but still on the button, which reaches 100 to each
        // side.
        if (dragged) harness().moveTo(Vec2(430, 240));
        // The cancel stands in for the release, which never comes, so the menu has to drop its
        // highlight and its hold on the touch here.
        eng::TouchDispatcher::shared().touchCancelled(0);
        harness().step();
        EXPECT_EQ(probe->calls, 0);
        EXPECT_FALSE(item->isSelected());
        // A menu still holding on to the cancelled touch would miss this tap, and one that fired
        // late would count 2.
        harness().tap(Vec2(400, 240));
        EXPECT_EQ(probe->calls, 1);
        menu->removeFromParent();
    }
}

}  // namespace
