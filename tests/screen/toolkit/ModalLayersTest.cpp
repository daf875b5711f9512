// The waiting layer, the message box and the item info box: one instance each, over everything,
// blocking touches below; the message box closes on a touch and reports the upload messages.
#include <gtest/gtest.h>

#include "ToolkitScreen.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/OnlineUiLayers.h"

using namespace toolkittest;
using eng::Vec2;

namespace {

// Opens the overlays through their static show calls, then reads the result from three places: the
// static queries, the scene's children and the touch counters of probes placed underneath. The
// fixture supplies a button below, a counter of overlay layers and access to the profile's client
// flags. Tests that inspect the scene or send touches step at least one frame after a show first.
class ModalLayersTest : public ToolkitScreen {
protected:
    // A game button over the whole window, as the screen under the overlays.
    HandlerProbe* screenButton() {
        HandlerProbe* probe = HandlerProbe::create();
        scene()->addChild(probe);
        eng::MenuItem* item = eng::MenuItem::create(probe, eng::menuHandler(&HandlerProbe::pressed));
        item->setContentSize(eng::Size(800, 480));
        // Centred at (400, 240), the 800 by 480 item spans 0 to 800 and 0 to 480, so a tap
        // anywhere in the window counts unless an overlay takes it.
        item->setPosition(Vec2(400, 240));
        CCMyMenu* menu = CCMyMenu::createWithItem(1, item);
        menu->setPosition(Vec2(0, 0));
        scene()->addChild(menu);
        return probe;
    }
    // Counts only direct children that are CCMyLayer, so the probe and the menu are left out. Each
    // overlay's z-order is checked on the way. EXPECT is used because a fatal ASSERT cannot return
    // from a function with a result.
    static int overlaysOnScene(eng::Scene* s) {
        int n = 0;
        for (eng::Node* child : s->getChildren())
            if (dynamic_cast<CCMyLayer*>(child)) {
                EXPECT_EQ(child->getZOrder(), 1000);
                ++n;
            }
        return n;
    }
    static CUserData& client() { return profile().userData; }
};

TEST_F(ModalLayersTest, WaitingLayerIsShownOnceAndBlocksTheScreenBelow) {
    HandlerProbe* below = screenButton();
    EXPECT_TRUE(CCLayer_Wait::ShowWait());
    EXPECT_FALSE(CCLayer_Wait::ShowWait());
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    harness().step(10);
    EXPECT_EQ(overlaysOnScene(scene()), 1);
    screenshot("waiting_layer");
    harness().tap(Vec2(400, 240));
    harness().swipe(Vec2(100, 100), Vec2(300, 300), 5);
    EXPECT_EQ(below->calls, 0);

    EXPECT_TRUE(CCLayer_Wait::HideWait());
    EXPECT_FALSE(CCLayer_Wait::HideWait());
    EXPECT_FALSE(CCLayer_Wait::IsShow());
    harness().step();
    EXPECT_EQ(overlaysOnScene(scene()), 0);
    harness().tap(Vec2(400, 240));
    // Exactly one: the tap and the swipe made while the layer was up were dropped, not delivered
    // late.
    EXPECT_EQ(below->calls, 1);
}

TEST_F(ModalLayersTest, ReplacedSceneTakesItsOverlaysAlong) {
    ASSERT_TRUE(CCLayer_Wait::ShowWait());
    ASSERT_TRUE(CCLayer_Dialog::ShowDialog(MSG_NOTICE));
    // Neither overlay is hidden first, so the shown state has to end with the old scene. If it
    // lingered, the two shows below would be refused for good.
    harness().show(eng::Scene::create());
    harness().step(2);
    EXPECT_FALSE(CCLayer_Wait::IsShow());
    EXPECT_FALSE(CCLayer_Dialog::IsShow());
    EXPECT_TRUE(CCLayer_Wait::ShowWait());
    EXPECT_TRUE(CCLayer_Dialog::ShowDialog(MSG_NOTICE));
}

TEST_F(ModalLayersTest, MessageCodesShowTheirTexts) {
    struct Case {
        uint16_t code;
        unsigned textId;  // 0: no text
    };
    // Two codes may share a text, as both upload messages do with 1035. A code without a text,
    // such as 6 or 94, still opens a box, whose single label is empty.
    const Case cases[] = {
        {MSG_NET_ERROR, 1030},
        {MSG_NOTICE, 1031},
        {MSG_SPARE, 1032},
        {MSG_NOTICE2, 1033},
        {MSG_RUN_UPLOADED, 1035},
        {MSG_SCORE_UPLOADED, 1035},
        {6, 0},
        {50, 0},
        {89, 0},
        {MSG_SAVE_DISK_FULL, 1080},
        {MSG_SAVE_READ_ONLY, 1081},
        {MSG_SAVE_NOT_A_FILE, 1082},
        {MSG_SAVE_FAILED, 1083},
        {94, 0},
        {99, 0},
        {MSG_SHOP_SHORT, 1072},
        {101, 1050},
        {MSG_SHOP_EXCHANGED_10, 1057},
        {MSG_SHOP_EXCHANGED_50, 1058},
        {MSG_SHOP_EXCHANGED_100, 1059},
        {MSG_SHOP_EXCHANGED_200, 1060},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DialogMsgText(c.code), c.textId);
        ASSERT_TRUE(CCLayer_Dialog::ShowDialog(c.code));
        harness().step();
        CCLayer_Dialog* box = CCLayer_Dialog::shown();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getCode(), c.code);
        const std::vector<std::string> texts = labelTexts(box);
        // Fatal, because the next line indexes the first entry.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], c.textId ? text(c.textId) : std::string());
        if (c.code == MSG_NET_ERROR || c.code == MSG_SHOP_EXCHANGED_200)
            screenshot("message_box_" + std::to_string(c.code));
        // Each case must close its box, since an open one makes the next ShowDialog return false.
        EXPECT_TRUE(CCLayer_Dialog::HideWait());
    }
    EXPECT_FALSE(CCLayer_Dialog::HideWait());
}

TEST_F(ModalLayersTest, OpenBoxRefusesTheNextMessage) {
    ASSERT_TRUE(CCLayer_Dialog::ShowDialog(MSG_SHOP_SHORT));
    EXPECT_FALSE(CCLayer_Dialog::ShowDialog(MSG_NET_ERROR));
    // Item 1 is a valid index, so this refusal comes from the open box: messages and item info
    // share one slot.
    EXPECT_FALSE(CCLayer_Dialog::ShowToolInfoDialog(1));
    harness().step();
    EXPECT_EQ(overlaysOnScene(scene()), 1);
    EXPECT_EQ(CCLayer_Dialog::shown()->getCode(), MSG_SHOP_SHORT);
}

TEST_F(ModalLayersTest, TouchClosesTheBoxAndRaisesOnlyItsUploadFlag) {
    struct Case {
        uint16_t code;
        bool run, score;
    };
    const Case cases[] = {
        {MSG_NET_ERROR, false, false},
        {MSG_NOTICE, false, false},
        {MSG_RUN_UPLOADED, true, false},
        {MSG_SCORE_UPLOADED, false, true},
    };
    HandlerProbe* below = screenButton();
    for (const Case& c : cases) {
        // Both flags are drained before each case, so one raised by an earlier case cannot pass
        // for this one's.
        SCOPED_TRACE(c.code);
        (void)client().take(DoneFlag::RunDialogClosed);
        (void)client().take(DoneFlag::ScoreDialogClosed);
        ASSERT_TRUE(CCLayer_Dialog::ShowDialog(c.code));
        harness().step();
        // Taken before the tap to show that opening raises neither flag; one seen afterwards comes
        // from the closing.
        EXPECT_FALSE(client().take(DoneFlag::RunDialogClosed));
        EXPECT_FALSE(client().take(DoneFlag::ScoreDialogClosed));
        harness().tap(Vec2(600, 100));
        harness().step();
        EXPECT_FALSE(CCLayer_Dialog::IsShow());
        EXPECT_EQ(overlaysOnScene(scene()), 0);
        EXPECT_EQ(client().take(DoneFlag::RunDialogClosed), c.run);
        EXPECT_EQ(client().take(DoneFlag::ScoreDialogClosed), c.score);
        EXPECT_EQ(below->calls, 0) << "the closing touch reached the screen";
    }
    // The same point as the closing taps, now with no box. The count of 1 proves that the point
    // hits the button, which gives the zeros in the loop their meaning.
    harness().tap(Vec2(600, 100));
    EXPECT_EQ(below->calls, 1);
}

TEST_F(ModalLayersTest, InfoBoxShowsTheLevelRows) {
    struct Case {
        int item, level;
        // Level and value as shown, the current level first and then the next one; the top level
        // has a single row.
        std::vector<std::pair<std::string, std::string>> rows;
        bool topLevel;
    };
    const Case cases[] = {
        {0, 0, {{"0", "5"}, {"1", "7"}}, false},
        {2, 2, {{"2", "9"}, {"3", "12"}}, false},
        {4, 4, {{"4", "15"}, {"5", "20"}}, false},
        {1, 5, {{"5", "20"}}, true},
        {3, 9, {{"5", "20"}}, true},  // a level beyond the table is shown as the top level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item << " level " << c.level);
        profile().appSave.itemLevel[c.item] = static_cast<uint16_t>(c.level);
        ASSERT_TRUE(CCLayer_Dialog::ShowToolInfoDialog(c.item));
        harness().step();
        CCLayer_Dialog* box = CCLayer_Dialog::shown();
        ASSERT_NE(box, nullptr);
        // The info box's code is derived from the item: item 3 gives 30.
        EXPECT_EQ(box->getCode(), 10 * c.item);
        std::vector<std::pair<std::string, std::string>> rows;
        bool topLevel = false, closeHint = false;
        for (eng::Label* label : all<eng::Label>(box)) {
            if (label->getString() == text(1036)) {
                const std::vector<std::string> values = labelTexts(label);
                ASSERT_EQ(values.size(), 3u);  // the row and its two numbers
                rows.emplace_back(values[1], values[2]);
                // The two numbers are children of the row's label, one 10 points left of its start
                // and the other 10 points right of its end.
                EXPECT_EQ(label->getChildren()[0]->getPositionX(), -10);
                EXPECT_EQ(label->getChildren()[1]->getPositionX(), label->getContentSize().width + 10);
            }
            topLevel |= label->getString() == text(1037);
            if (label->getString() == text(1073)) {
                closeHint = true;
                EXPECT_EQ(label->getColor(), eng::Color3B(204, 0, 0));
            }
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(topLevel, c.topLevel);
        EXPECT_TRUE(closeHint);
        const std::vector<CDrawNumber*> level = all<CDrawNumber>(box);
        ASSERT_EQ(level.size(), 1u);
        // The drawn level follows the same cap as the rows: a saved level of 9 shows as 5.
        EXPECT_EQ(digitsShown(level[0], 5152), c.rows[0].first);
        if (c.level == 2 || c.level == 5) screenshot("info_box_level_" + std::to_string(c.level));
        harness().tap(Vec2(10, 10));
        EXPECT_FALSE(CCLayer_Dialog::IsShow());
    }
    // The indexes just outside the accepted 0 to 4; a refusal must leave no box open.
    EXPECT_FALSE(CCLayer_Dialog::ShowToolInfoDialog(5));
    EXPECT_FALSE(CCLayer_Dialog::ShowToolInfoDialog(-1));
    EXPECT_FALSE(CCLayer_Dialog::IsShow());
}

TEST_F(ModalLayersTest, ServerClientSeamUsesTheseLayers) {
    OnlineUiLayers ui;
    ui.showWait();
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    EXPECT_FALSE(ui.isMessageOpen());
    EXPECT_TRUE(ui.showMessage(MSG_NOTICE2));
    EXPECT_TRUE(ui.isMessageOpen());
    EXPECT_FALSE(ui.showMessage(MSG_NET_ERROR));
    ui.hideWait();
    EXPECT_FALSE(CCLayer_Wait::IsShow());
    EXPECT_TRUE(ui.isMessageOpen());
    // The box is closed first, so the refusals below can only come from the codes themselves.
    CCLayer_Dialog::HideWait();
    // Codes outside 0 to 65535 must be refused before narrowing to 16 bits, where -1 would become
    // 65535 and 70000 would become 4464.
    EXPECT_FALSE(ui.showMessage(-1));
    EXPECT_FALSE(ui.showMessage(70000));
    EXPECT_FALSE(ui.isMessageOpen());
}

TEST_F(ModalLayersTest, OverlaysTakeTouchesBeforeTheConfirmDialog) {
    // A swallowing handler at the confirm dialog's priority, registered after the overlays.
    ASSERT_TRUE(CCLayer_Wait::ShowWait());
    ASSERT_TRUE(CCLayer_Dialog::ShowDialog(MSG_NOTICE));
    EXPECT_FALSE(CCLayer_Wait::ShowWait());
    EXPECT_FALSE(CCLayer_Dialog::ShowDialog(MSG_NOTICE2));
    harness().step();
    EXPECT_EQ(overlaysOnScene(scene()), 2);  // one of each
    EXPECT_EQ(CCLayer_Wait::shown()->getPriority(), CCLayer_Wait::kPriority);
    EXPECT_EQ(CCLayer_Dialog::shown()->getPriority(), CCLayer_Dialog::kPriority);
    // The literal values are pinned as well: they have to stay below the probe's -129 for the
    // overlays to get a touch first.
    EXPECT_EQ(CCLayer_Wait::kPriority, -1000);
    EXPECT_EQ(CCLayer_Dialog::kPriority, -1000);
    TouchProbe* confirm = TouchProbe::create(-129);
    scene()->addChild(confirm, 10);
    harness().step();

    // Both overlays have the same priority, yet one tap closes only the message box and leaves the
    // waiting layer up.
    harness().tap(Vec2(400, 240));  // closes the message box
    harness().step();
    EXPECT_FALSE(CCLayer_Dialog::IsShow());
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    harness().tap(Vec2(400, 240));  // the waiting layer takes it
    EXPECT_EQ(confirm->began, 0);
    ASSERT_TRUE(CCLayer_Wait::HideWait());
    harness().step();
    harness().tap(Vec2(400, 240));
    // Only the third tap arrives, once both overlays are gone.
    EXPECT_EQ(confirm->began, 1);
}

}  // namespace
