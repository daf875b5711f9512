/*
 * Sends touches through the TouchDispatcher and checks which menu items become selected and which
 * fire. The fixture puts a Host layer on a running scene with a menu of two items; a firing item
 * calls the Host, which records the item's tag. All touches use id 0, so a run of down, move and
 * up calls is one finger. Touches act at once, so most tests need no frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/TouchDispatcher.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// Receives the items' callbacks.
class Host : public Layer {
public:
    static Host* create() {
        Host* h = new Host();
        if (!h->init()) {
            delete h;
            return nullptr;
        }
        h->autorelease();
        return h;
    }
    // The sender is the item that fired, and its tag is what the tests compare.
    void pressed(Ref* sender) { fired.push_back(static_cast<Node*>(sender)->getTag()); }
    std::vector<int> fired;
    std::function<void()> onPress;
    // Records first, because onPress may take this very host out of the scene.
    void pressedAndAct(Ref* sender) {
        pressed(sender);
        if (onPress) onPress();
    }
};

Node* image(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

class MenuTest : public EngineTest {
protected:
    // The base class must reset the director first, so that runScene() starts with an empty stage.
    // One test calls this again for each of its cases.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        host = Host::create();
        scene->addChild(host);
        // Two 100x40 buttons centred at (100,100) and (300,100), tags 1 and 2, in a menu at (0,0).
        for (int tag : {1, 2}) {
            MenuItemSprite* item =
                MenuItemSprite::create(image(100, 40), image(100, 40), host, menuHandler(&Host::pressed));
            item->setPosition(Vec2(tag == 1 ? 100 : 300, 100));
            item->setTag(tag);
            items.push_back(item);
        }
        // The nullptr ends the variable argument list.
        menu = Menu::create(items[0], items[1], nullptr);
        // With the menu at the origin, item positions and touch positions share the same
        // coordinates.
        menu->setPosition(Vec2(0, 0));
        // The host is already on the running scene, so the menu enters the stage here and takes
        // touches without a step().
        host->addChild(menu);
    }
    static void down(Vec2 p) { TouchDispatcher::shared().touchBegan(0, p); }
    static void move(Vec2 p) { TouchDispatcher::shared().touchMoved(0, p); }
    static void up(Vec2 p) { TouchDispatcher::shared().touchEnded(0, p); }

public:  // reached from the case tables
    Scene* scene = nullptr;
    Host* host = nullptr;
    Menu* menu = nullptr;
    std::vector<MenuItemSprite*> items;
};

// Item 1 covers x 50 to 150 and y 80 to 120, item 2 covers x 250 to 350. So (150, 120) is a corner
// of item 1 and (200, 100) lies in the gap. What fires is the item under the finger at release,
// not the one first pressed.
TEST_F(MenuTest, PressDragAndCancel) {
    enum Kind { Down, Move, Up, Cancel };
    struct Ev {
        Kind kind;
        Vec2 at;
    };
    struct Case {
        const char* what;
        std::vector<Ev> events;
        std::vector<int> fired;
    } cases[] = {
        {"tap fires", {{Down, {100, 100}}, {Up, {100, 100}}}, {1}},
        {"edge of the rect counts", {{Down, {150, 120}}, {Up, {150, 120}}}, {1}},
        {"outside every item", {{Down, {200, 100}}, {Up, {200, 100}}}, {}},
        {"drag off and let go", {{Down, {100, 100}}, {Move, {200, 100}}, {Up, {200, 100}}}, {}},
        {"drag onto the other item fires that one", {{Down, {100, 100}}, {Move, {300, 100}}, {Up, {300, 100}}}, {2}},
        {"drag off and back", {{Down, {100, 100}}, {Move, {200, 100}}, {Move, {90, 95}}, {Up, {90, 95}}}, {1}},
        {"cancel fires nothing", {{Down, {100, 100}}, {Cancel, {}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->fired.clear();
        for (const Ev& e : c.events) {
            switch (e.kind) {
                case Down: down(e.at); break;
                case Move: move(e.at); break;
                case Up: up(e.at); break;
                case Cancel: TouchDispatcher::shared().touchCancelled(0); break;
            }
        }
        EXPECT_EQ(host->fired, c.fired);
        // However the touch ended, no item may stay selected.
        for (MenuItem* item : items) EXPECT_FALSE(item->isSelected());
    }
}

// The touch at (140, 110) is inside item 1 as built. Shrunk to 10x10 the item covers only 95 to
// 105 both ways, and with the menu moved by 200 it starts at x 250, so both cases miss.
TEST_F(MenuTest, WhenTheMenuTakesTheTouch) {
    struct Case {
        const char* what;
        std::function<void(MenuTest&)> setup;
        bool claimed;
    } cases[] = {
        {"plain", [](MenuTest&) {}, true},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }, false},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }, false},
        {"an ancestor hidden", [](MenuTest& t) { t.host->setVisible(false); }, false},
        {"item disabled", [](MenuTest& t) { t.items[0]->setEnabled(false); }, false},
        {"item hidden", [](MenuTest& t) { t.items[0]->setVisible(false); }, false},
        {"only the item's image hidden", [](MenuTest& t) { t.items[0]->getNormalImage()->setVisible(false); }, true},
        {"hit area set by the caller", [](MenuTest& t) { t.items[0]->setContentSize(Size(10, 10)); }, false},
        {"menu moved: hit test in the menu's space", [](MenuTest& t) { t.menu->setPosition(Vec2(200, 0)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp appends to items; without this, items[0] would still point into the previous
        // case's scene.
        items.clear();
        SetUp();
        c.setup(*this);
        // A handler below the menu sees the touch only when the menu does not swallow it.
        struct Below : Ref, TouchDelegate {
            bool got = false;
            // The assignment notes the touch and also returns true, which claims it.
            bool touchBegan(Touch*) override { return got = true; }
        };
        Below* below = new Below();
        TouchDispatcher::shared().addTargetedDelegate(below, 0, true);
        down(Vec2(140, 110));
        up(Vec2(140, 110));
        EXPECT_EQ(below->got, !c.claimed);
        EXPECT_EQ(host->fired.size(), c.claimed ? 1u : 0u);
        // Unregisters before giving up the reference that new created, so the dispatcher is not
        // left with a dead handler.
        TouchDispatcher::shared().removeDelegate(below);
        below->release();
    }
}

TEST_F(MenuTest, HiddenImageStaysHiddenThroughAPress) {
    MenuItemSprite* item = items[0];
    // A caller that hides the normal image must not see either image appear: not the selected one
    // on press, nor the normal one on release.
    item->getNormalImage()->setVisible(false);
    down(Vec2(100, 100));
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    up(Vec2(100, 100));
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // A plain item swaps its images while held.
    down(Vec2(300, 100));
    EXPECT_TRUE(items[1]->getSelectedImage()->isVisible());
    EXPECT_FALSE(items[1]->getNormalImage()->isVisible());
    up(Vec2(300, 100));
    EXPECT_TRUE(items[1]->getNormalImage()->isVisible());
    EXPECT_EQ(items[0]->getNormalImage()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(items[0]->getContentSize(), Size(100, 40));
}

TEST_F(MenuTest, CallbackMayRemoveTheWholeMenu) {
    items[0]->setTarget(host, menuHandler(&Host::pressedAndAct));
    // Takes away the host, and with it the menu, while the item's own callback is still running.
    host->onPress = [this] { host->removeFromParent(); };
    down(Vec2(100, 100));
    up(Vec2(100, 100));
    // No frame has run since SetUp, so the autorelease pool still holds the host and it can be
    // read after its removal. The step() at the end drains the pool and runs a frame without the
    // menu.
    EXPECT_EQ(host->fired, (std::vector<int>{1}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(TouchDispatcher::shared().isRegistered(menu));
    step();
}

TEST_F(MenuTest, LeavingTheStageDropsTheTrackedTouch) {
    down(Vec2(100, 100));
    EXPECT_TRUE(items[0]->isSelected());
    // Keeps the host alive while it has no parent, since it is added again below.
    RefGuard<Host> keep(host);
    host->removeFromParentAndCleanup(false);
    EXPECT_FALSE(items[0]->isSelected());
    // The menu forgot the touch when it left, so this release fires nothing. The single entry in
    // fired comes from the second tap.
    up(Vec2(100, 100));
    scene->addChild(host);
    down(Vec2(100, 100));
    up(Vec2(100, 100));
    EXPECT_EQ(host->fired, (std::vector<int>{1}));
}

TEST_F(MenuTest, ToggleFlipsBeforeItsHandler) {
    MenuItem* off = MenuItem::create();
    MenuItem* on = MenuItem::create();
    off->setContentSize(Size(40, 40));
    on->setContentSize(Size(40, 40));
    std::vector<unsigned> seen;
    // The two leading nulls stand for no target and no handler; the sub-items follow, ended by
    // another null.
    MenuItemToggle* toggle = MenuItemToggle::create(nullptr, nullptr, off, on, nullptr);
    toggle->setCallback([&](Ref* s) { seen.push_back(static_cast<MenuItemToggle*>(s)->getSelectedIndex()); });
    toggle->setPosition(Vec2(500, 300));
    menu->addChild(toggle);
    for (int i = 0; i < 3; ++i) {
        down(Vec2(500, 300));
        up(Vec2(500, 300));
    }
    // The toggle starts at index 0 and flips before calling out, so three taps report 1, 0, 1 and
    // leave it on the second item.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), on);
}

}  // namespace
