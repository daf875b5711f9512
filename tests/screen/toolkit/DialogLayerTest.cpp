// The confirm dialog: each kind's texts, prices and pictures, its two buttons, and how it keeps
// every touch from the screen below without ever staying locked.
#include <gtest/gtest.h>

#include <memory>

#include "ToolkitScreen.h"
#include "engine/Menu.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CGameScene.h"
#include "toolkit/DialogLayer.h"

using namespace toolkittest;
using eng::Vec2;

namespace {

// The tests compare these points with the items' positions inside their menu and also tap them as
// window points, so both hold only while menu and dialog keep their origin at the window's corner.
// The pair lies 108 points either side of x 400, the middle of the 800 point wide window.
const Vec2 kLeftButton(292, 158), kRightButton(508, 158);

// Opens dialogs on the base fixture's scene. Each test has to take its dialog off again before
// opening the next, since openDialog adds to the same scene without clearing it.
class DialogLayerTest : public ToolkitScreen {
protected:
    void TearDown() override {
        keepCaller_.reset();
        ToolkitScreen::TearDown();
    }
    // The caller belongs to the test, not to the scene, so that what it was called with can be
    // read after a dialog has replaced the scene.
    DialogLayer* openDialog(int kind, int value) {
        // A new probe for each dialog starts its count at zero, so tests that loop over cases can
        // expect absolute numbers of calls.
        caller_ = HandlerProbe::create();
        keepCaller_ = std::make_unique<eng::RefGuard<HandlerProbe>>(caller_);
        DialogLayer* dialog = DialogLayer::create(caller_, eng::menuHandler(&HandlerProbe::pressed), kind, value);
        // A null dialog is passed on to the caller, whose ASSERT_NE then reports it under the
        // right trace.
        if (dialog) scene()->addChild(dialog, DialogLayer::Z_DIALOG, DialogLayer::TAG_DIALOG);
        harness().step();
        return dialog;
    }
    HandlerProbe* caller_ = nullptr;
    std::unique_ptr<eng::RefGuard<HandlerProbe>> keepCaller_;
};

TEST_F(DialogLayerTest, EachKindShowsItsTextPriceOrPictureAndTwoButtons) {
    struct Case {
        int kind, value;
        unsigned textId;  // 0: a picture kind
        bool price;
    };
    // In the price kinds the value is the number shown, and 0 must still draw one digit. In the
    // other text and picture kinds a value such as 77 must leave no number on the panel. In the
    // exchange kind it picks the text: 1061 + 7 gives 1068.
    const Case cases[] = {
        {DLG_PRICE_GOLD, 500, 501, true},    {DLG_NO_GOLD, 77, 502, false},    {DLG_PRICE_DIAMOND, 20, 499, true},
        {DLG_NO_DIAMOND, 3, 500, false},     {DLG_EXIT_GAME, 9, 0, false},     {DLG_QUIT_RUN, 0, 0, false},
        {DLG_DELETE_FRIEND, 4, 1034, false}, {DLG_UPGRADE_GOLD, 0, 450, true}, {DLG_UPGRADE_DIAMOND, 1250, 450, true},
        {DLG_EXCHANGE, 7, 1068, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
        DialogLayer* dialog = openDialog(c.kind, c.value);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getKind(), c.kind);
        EXPECT_EQ(dialog->getOpacity(), 125);
        EXPECT_EQ(dialog->getColor(), eng::Color3B(0, 0, 0));

        const std::vector<std::string> texts = labelTexts(dialog);
        if (c.textId) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_FALSE(text(c.textId).empty());
            EXPECT_EQ(texts[0], text(c.textId));
        } else {
            EXPECT_TRUE(texts.empty());
        }
        const std::vector<CDrawNumber*> numbers = all<CDrawNumber>(dialog);
        ASSERT_EQ(numbers.size(), c.price ? 1u : 0u);
        if (c.price) {
            CDrawNumber* n = numbers[0];
            EXPECT_EQ(digitsShown(n, 5152), std::to_string(c.value));
            EXPECT_FLOAT_EQ(n->getScale(), 0.7f);
            ASSERT_EQ(n->getChildrenCount(), std::to_string(c.value).size() + 1) << "digits and icon";
            // Text and price stand together in the middle of the panel, the icon 15 points after
            // the text.
            eng::Label* label = all<eng::Label>(dialog)[0];
            eng::Node* icon = n->getChildren().back();
            // The label's x is its left edge here, so adding the width gives its right edge.
            const float labelRight = label->getPositionX() + label->getContentSize().width;
            // The icon is a child of the number, so its x is scaled by 0.7 on the window: an icon
            // at -30 stands 21 points left of the number's own position.
            EXPECT_NEAR(n->getPositionX() + 0.7f * icon->getPositionX() - labelRight, 15, 0.01);
            const float priceRight = n->getPositionX() + 0.7f * n->getContentSize().width;
            // Left edge plus right edge equals twice the middle, 2 * 400, when the margins match:
            // a row from 300 to 500 sums to 800.
            EXPECT_NEAR(label->getPositionX() + priceRight, 800, 2.0);  // placed on whole points
            // The icon ends before the first digit.
            EXPECT_LE(icon->getPositionX() + icon->getContentSize().width, 0);
            // Digits start at 0 in the number's own space, so the icon's right edge may lie at
            // most 4 units before them, which is 2.8 points after scaling.
            EXPECT_GE(icon->getPositionX() + icon->getContentSize().width, -4);
            EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0.5f));
        } else if (c.textId && c.kind != DLG_EXCHANGE) {
            eng::Label* label = all<eng::Label>(dialog)[0];
            // The label is placed by its left edge, so a text 200 wide has to start at 300.
            EXPECT_FLOAT_EQ(label->getPositionX(), (800 - label->getContentSize().width) / 2);
        }
        if (c.kind == DLG_EXCHANGE) {
            eng::Label* label = all<eng::Label>(dialog)[0];
            // This text wraps within 340 points and is placed by its middle, which is why the left
            // edge formula above leaves this kind out.
            EXPECT_EQ(label->getDimensions().width, 340);
            EXPECT_LE(label->getContentSize().width, 340);
            EXPECT_EQ(label->getPosition(), Vec2(400, 240));
        }
        const std::vector<eng::MenuItem*> items = all<eng::MenuItem>(dialog->getMenu());
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->getPosition(), kLeftButton);
        EXPECT_EQ(items[1]->getPosition(), kRightButton);
        screenshot("dialog_kind_" + std::to_string(c.kind));

        // Confirm calls the caller with the right button as sender and leaves the dialog up.
        harness().tap(kRightButton);
        // The second tap proves that the button still works after the first and that closing the
        // dialog is left to the caller.
        harness().tap(kRightButton);
        EXPECT_EQ(caller_->calls, 2);
        EXPECT_EQ(caller_->lastSender, items[1]);
        EXPECT_EQ(dialog->getParent(), scene());
        // Cancel of this kind replaces the running scene, which the remaining cases still need, so
        // the dialog is removed by hand and its cancel has a test of its own.
        if (c.kind == DLG_EXIT_GAME) {
            dialog->removeFromParent();
            continue;
        }
        // Cancel only closes it.
        eng::RefGuard<DialogLayer> keep(dialog);
        harness().tap(kLeftButton);
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(caller_->calls, 2);
        EXPECT_EQ(eng::Director::shared().getRunningScene(), scene());
    }
}

TEST_F(DialogLayerTest, CancelOfTheExitKindStartsAFreshMainMenuWithoutAFade) {
    DialogLayer* dialog = openDialog(DLG_EXIT_GAME, 0);
    ASSERT_NE(dialog, nullptr);
    eng::RefGuard<DialogLayer> keep(dialog);
    // Pausing first gives the later isPaused check its meaning: cancel itself has to resume the
    // director.
    eng::Director::shared().pause();
    harness().tap(kLeftButton);
    harness().step();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_FALSE(eng::Director::shared().isInTransition());
    // The cast also shows that the scene was replaced, as any scene that is not a CGameScene gives
    // null.
    CGameScene* menu = dynamic_cast<CGameScene*>(eng::Director::shared().getRunningScene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getState(), GS_MAIN_MENU);
    EXPECT_EQ(caller_->calls, 0);
}

TEST_F(DialogLayerTest, NothingBelowTheDialogGetsATouch) {
    TouchProbe* layerBelow = TouchProbe::create(1);
    scene()->addChild(layerBelow);
    HandlerProbe* below = HandlerProbe::create();
    scene()->addChild(below);
    eng::MenuItem* cover = eng::MenuItem::create(below, eng::menuHandler(&HandlerProbe::pressed));
    // The item covers the whole 800 by 480 window, so a tap that gets past the dialog at any point
    // would be counted.
    cover->setContentSize(eng::Size(800, 480));
    cover->setPosition(Vec2(400, 240));
    eng::Menu* engineMenu = eng::Menu::create(cover, nullptr);
    engineMenu->setPosition(Vec2(0, 0));
    scene()->addChild(engineMenu);
    DialogLayer* dialog = openDialog(DLG_NO_GOLD, 0);
    // The points are two window corners, the panel's middle and the gap between the two buttons.
    // None lies on a button, so the dialog must stay open and its caller uncalled.
    for (Vec2 at : {Vec2(30, 30), Vec2(400, 240), Vec2(400, 158), Vec2(770, 450)}) {
        SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
        harness().tap(at);
        EXPECT_EQ(below->calls, 0);
        EXPECT_EQ(layerBelow->began, 0);
        EXPECT_EQ(dialog->getParent(), scene());
        EXPECT_FALSE(dialog->isTouchTracked());
    }
    EXPECT_EQ(caller_->calls, 0);
}

TEST_F(DialogLayerTest, InterruptedPressesFireNothingAndLeaveTheButtonsWorking) {
    struct Case {
        const char* name;
        void (*interrupt)(eng::Scene*, DialogLayer*);
    };
    const Case cases[] = {
        {"system cancel", [](eng::Scene*, DialogLayer*) { eng::TouchDispatcher::shared().touchCancelled(0); }},
        {"dialog taken off the stage and put back",
         [](eng::Scene* s, DialogLayer* d) {
             // Without the guard, removal could free the dialog before it is added back.
             eng::RefGuard<DialogLayer> keep(d);
             d->removeFromParentAndCleanup(false);
             s->addChild(d, DialogLayer::Z_DIALOG, DialogLayer::TAG_DIALOG);
             // The finger lifts over the button of the dialog put back, yet the press began before
             // the removal and must not count.
             eng::TouchDispatcher::shared().touchEnded(0, kRightButton);
         }},
        {"second finger lifted",
         [](eng::Scene*, DialogLayer*) {
             // While the first finger holds the button, another slides onto it and then taps it
             // fully; neither may fire. The first touch is then cancelled, so nothing remains
             // held.
             finger(1, "down", Vec2(100, 100));
             finger(1, "up", kRightButton);
             finger(1, "down", kRightButton);
             finger(1, "up", kRightButton);
             eng::TouchDispatcher::shared().touchCancelled(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogLayer* dialog = openDialog(DLG_QUIT_RUN, 0);
        harness().press(kRightButton);
        // Confirms that the press reached the dialog; otherwise the checks after the interruption
        // would pass without testing anything.
        EXPECT_TRUE(dialog->isTouchTracked());
        c.interrupt(scene(), dialog);
        harness().step();
        EXPECT_EQ(caller_->calls, 0);
        EXPECT_FALSE(dialog->isTouchTracked());
        for (eng::MenuItem* item : all<eng::MenuItem>(dialog->getMenu())) EXPECT_FALSE(item->isSelected());
        // A full tap must raise the count from 0 to exactly 1, which shows that the interruption
        // left neither a stuck button nor a delayed call.
        harness().tap(kRightButton);
        EXPECT_EQ(caller_->calls, 1);
        dialog->removeFromParent();
    }
}

TEST_F(DialogLayerTest, UnknownKindsMakeNoDialog) {
    // The null caller is not what makes create fail: DialogTypeTest passes null for known kinds
    // too and expects a dialog.
    for (int kind : {-1, 10, 1000}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(DialogLayer::create(nullptr, nullptr, kind, 0), nullptr);
    }
}

}  // namespace
