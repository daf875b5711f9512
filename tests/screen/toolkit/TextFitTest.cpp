// Every text the game shows stands inside the box it is shown in: each dialog kind and message
// with its longest text and value, the level-up panel at every level, the item info boxes, the
// help and about pages scrolled from top to bottom, the panels of a run (revive offer and its
// no-diamonds question, task and result panels, the pause screen, its settings and its quit
// question), and the built screens. A label on a panel frame lies inside the frame less its
// inner margin; a label on no frame lies inside the window; a page's text stays clear of the
// page's title banner. The result panel's buttons stand inside its inner rectangle, and the
// questions opened over other buttons (no diamonds, quit) stand on a board of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ToolkitScreen.h"
#include "core/CCImageManager.h"
#include "core/logic/ProfileRecords.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "menus/GameState_DialogBox.h"
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/GameState_Game_ShowTask.h"
#include "run/GameState_LevelUp.h"
#include "run/PauseLayer.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

using namespace toolkittest;

namespace {

constexpr float kTolerance = 0.5f;
constexpr float kContrast = 90;  // the least difference in luma between a text and its panel

float luma(float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
const eng::Rect kWindow(0, 0, 800, 480);

eng::Rect worldBox(const eng::Node* node) {
    const eng::Affine t = node->nodeToWorldTransform();
    const eng::Size s = node->getContentSize();
    const eng::Vec2 corners[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                                  t.apply({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const eng::Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return eng::Rect(x0, y0, x1 - x0, y1 - y0);
}

bool shown(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible() || node->getOpacity() == 0) return false;
    return true;
}

bool inside(const eng::Rect& outer, const eng::Rect& r) {
    return r.minX() >= outer.minX() - kTolerance && r.maxX() <= outer.maxX() + kTolerance &&
           r.minY() >= outer.minY() - kTolerance && r.maxY() <= outer.maxY() + kTolerance;
}

std::string describe(const eng::Rect& r) {
    return "(" + std::to_string(int(r.minX())) + ", " + std::to_string(int(r.minY())) + ") - (" +
           std::to_string(int(r.maxX())) + ", " + std::to_string(int(r.maxY())) + ")";
}

// A frame's box less its inner margin, in window points.
eng::Rect innerRect(const eng::Scale9Sprite* frame) {
    const eng::Rect box = worldBox(frame);
    const float sx = box.size.width / std::max(1.0f, frame->getContentSize().width);
    const float sy = box.size.height / std::max(1.0f, frame->getContentSize().height);
    const float mx = PanelParts::kInnerMargin * sx, my = PanelParts::kInnerMargin * sy;
    return eng::Rect(box.minX() + mx, box.minY() + my, std::max(0.0f, box.size.width - 2 * mx),
                     std::max(0.0f, box.size.height - 2 * my));
}

eng::ScrollView* scrollViewAbove(const eng::Node* node) {
    for (const eng::Node* n = node->getParent(); n; n = n->getParent())
        if (auto* view = dynamic_cast<eng::ScrollView*>(const_cast<eng::Node*>(n))) return view;
    return nullptr;
}

// Checks every shown label under root against the smallest shown frame that holds its centre,
// or against the window when it stands on none, and its colour against the frame's; the number
// of labels checked. Labels of a scroll view are checked across its scrolling only, and not when
// scrolled out of sight: the view cuts them off there.
int expectTextsFit(eng::testing::TestHarness& harness, eng::Node* root) {
    int checked = 0;
    std::vector<eng::Scale9Sprite*> frames;
    for (eng::Scale9Sprite* f : fixtures::all<eng::Scale9Sprite>(root))
        if (shown(f)) frames.push_back(f);
    for (eng::Label* label : fixtures::all<eng::Label>(root)) {
        if (!shown(label) || label->getString().empty()) continue;
        const eng::Rect box = worldBox(label);
        const eng::Vec2 centre(box.midX(), box.midY());
        const eng::Scale9Sprite* panel = nullptr;
        float area = 0;
        for (const eng::Scale9Sprite* f : frames) {
            const eng::Rect fb = worldBox(f);
            const float a = fb.size.width * fb.size.height;
            if (fb.containsPoint(centre) && (!panel || a < area)) panel = f, area = a;
        }
        eng::Rect outer = panel ? innerRect(panel) : kWindow;
        if (eng::ScrollView* view = scrollViewAbove(label)) {
            const eng::Rect viewBox = worldBox(view);
            if (box.maxX() < viewBox.minX() || box.minX() > viewBox.maxX() || box.maxY() < viewBox.minY() ||
                box.minY() > viewBox.maxY())
                continue;  // scrolled out of sight
            const eng::ScrollViewDirection d = view->getDirection();
            if (d != eng::ScrollViewDirection::HORIZONTAL)
                outer = eng::Rect(outer.minX(), -1e6f, outer.size.width, 2e6f);
            if (d != eng::ScrollViewDirection::VERTICAL)
                outer = eng::Rect(-1e6f, outer.minY(), 2e6f, outer.size.height);
        }
        EXPECT_TRUE(inside(outer, box)) << '"' << label->getString() << "\" at " << describe(box)
                                        << (panel ? " outside its panel's inner " : " outside the window ")
                                        << describe(outer);
        if (panel) {
            // Light text on a dark panel, dark text on a light one: the panel's colour read at the
            // corners of its inner rectangle, as drawn in the last frame.
            const eng::Rect in = innerRect(panel);
            const eng::Vec2 corners[4] = {{in.minX() + 1, in.minY() + 1},
                                          {in.maxX() - 1, in.minY() + 1},
                                          {in.minX() + 1, in.maxY() - 1},
                                          {in.maxX() - 1, in.maxY() - 1}};
            float ground = 0;
            for (const eng::Vec2& p : corners) {
                const eng::Color4B c = harness.pixelAt(p);
                ground += luma(c.r, c.g, c.b) / 4;
            }
            const eng::Color3B ink = label->getColor();
            EXPECT_GE(std::abs(luma(ink.r, ink.g, ink.b) - ground), kContrast)
                << '"' << label->getString() << "\" of luma " << luma(ink.r, ink.g, ink.b) << " on a panel of luma "
                << ground;
        }
        ++checked;
    }
    return checked;
}

// Each node's box inside the rectangle.
template <class Nodes>
void expectAllInside(const eng::Rect& outer, const Nodes& nodes, const char* what) {
    for (const eng::Node* n : nodes)
        EXPECT_TRUE(inside(outer, worldBox(n))) << what << " at " << describe(worldBox(n)) << " outside "
                                                << describe(outer);
}

// A question opened over other buttons stands on a board of its own: the question's panel and
// both buttons inside the board's inner rectangle, a question drawn as a picture inside the
// panel's.
void expectDialogOnItsBoard(DialogLayer* dialog) {
    const eng::Scale9Sprite* board = dialog->getBoard();
    ASSERT_NE(board, nullptr) << "no board behind the question";
    ASSERT_TRUE(shown(board));
    const eng::Rect onBoard = innerRect(board);
    std::vector<eng::Scale9Sprite*> panels;
    for (eng::Scale9Sprite* f : fixtures::all<eng::Scale9Sprite>(dialog))
        if (f != board) panels.push_back(f);
    ASSERT_EQ(panels.size(), 1u);
    expectAllInside(onBoard, panels, "the question's panel");
    const std::vector<eng::MenuItem*> buttons = fixtures::all<eng::MenuItem>(dialog);
    EXPECT_EQ(buttons.size(), 2u);
    expectAllInside(onBoard, buttons, "a button");
    std::vector<eng::Node*> pictures;
    for (eng::Node* child : dialog->getChildren())
        if (dynamic_cast<eng::Sprite*>(child)) pictures.push_back(child);
    expectAllInside(innerRect(panels[0]), pictures, "the question");
}

class TextFitTest : public ToolkitScreen {
protected:
    void TearDown() override {
        CCLayer_Dialog::HideWait();
        ToolkitScreen::TearDown();
    }
    // A fresh empty scene with the node on it, one frame on.
    void showAlone(eng::Node* node) {
        scene_ = eng::Scene::create();
        if (node) scene_->addChild(node, DialogLayer::Z_DIALOG);
        harness().show(scene_);
        harness().step();
    }
};

TEST_F(TextFitTest, EveryDialogKindWithItsLongestValue) {
    constexpr int kLongestPrice = 999999;
    for (int kind = 0; kind < DialogLayer::kKindCount; ++kind) {
        // The exchange kind's value picks its text: every one of them.
        std::vector<int> values = {kLongestPrice};
        if (kind == DLG_EXCHANGE) {
            values.clear();
            for (int v = 0; v < 20; ++v)
                if (!text(1061 + unsigned(v)).empty()) values.push_back(v);
            ASSERT_FALSE(values.empty());
        }
        for (int value : values) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " value " << value);
            DialogLayer* dialog = DialogLayer::create(nullptr, nullptr, kind, value);
            ASSERT_NE(dialog, nullptr);
            showAlone(dialog);
            expectTextsFit(harness(), dialog);
            // The price stands in the panel too.
            for (CDrawNumber* price : all<CDrawNumber>(dialog))
                for (eng::Node* part : price->getChildren())
                    EXPECT_TRUE(inside(innerRect(all<eng::Scale9Sprite>(dialog).at(0)), worldBox(part)))
                        << describe(worldBox(part));
        }
    }
}

TEST_F(TextFitTest, EveryMessage) {
    std::vector<uint16_t> codes;
    for (uint16_t code = 0; code <= MSG_SHOP_EXCHANGED_200; ++code)
        if (DialogMsgText(code) && !text(DialogMsgText(code)).empty()) codes.push_back(code);
    ASSERT_GE(codes.size(), 10u);
    for (uint16_t code : codes) {
        SCOPED_TRACE(::testing::Message() << "message " << code);
        showAlone(nullptr);
        ASSERT_TRUE(CCLayer_Dialog::ShowDialog(code));
        harness().step();
        expectTextsFit(harness(), runningScene());
        CCLayer_Dialog::HideWait();
    }
}

TEST_F(TextFitTest, ItemInfoAtEveryLevel) {
    for (int item = 0; item < kItemCount; ++item) {
        for (int level : {0, kMaxItemLevel - 1, kMaxItemLevel}) {
            SCOPED_TRACE(::testing::Message() << "item " << item << " level " << level);
            profile().appSave.itemLevel[item] = uint16_t(level);
            showAlone(nullptr);
            ASSERT_TRUE(CCLayer_Dialog::ShowToolInfoDialog(item));
            harness().step();
            expectTextsFit(harness(), runningScene());
            CCLayer_Dialog::HideWait();
        }
    }
}

TEST_F(TextFitTest, LevelUpPanelAtEveryLevel) {
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        profile().appSave.level = level;
        GameState_LevelUp* panel = GameState_LevelUp::create(nullptr);
        ASSERT_NE(panel, nullptr);
        showAlone(panel);
        EXPECT_EQ(expectTextsFit(harness(), panel), text(698 + unsigned(level)).empty() ? 0 : 1);
        if (level == 5) screenshot("textfit_level_up");
    }
}

TEST_F(TextFitTest, HelpAndAboutPagesFromTopToBottom) {
    constexpr int kTitlePlate = 5073;
    for (GameStateType state : {GS_HELP, GS_ABOUT}) {
        SCOPED_TRACE(::testing::Message() << "state " << int(state));
        GameState_DialogBox* page = showState<GameState_DialogBox>(state);
        ASSERT_NE(page, nullptr);
        harness().step(GameState_DialogBox::kReadyFrame);
        eng::ScrollView* view = all<eng::ScrollView>(page).at(0);
        const eng::Rect viewBox = worldBox(view);
        // The text never scrolls up to the title banner: the view ends a margin below it.
        eng::SpriteFrame* plate = CCImageManager::shared()->GetCCFrameById(kTitlePlate);
        ASSERT_NE(plate, nullptr);
        int banners = 0;
        for (eng::Sprite* s : all<eng::Sprite>(page)) {
            if (!s->isFrameDisplayed(plate)) continue;
            ++banners;
            EXPECT_GE(worldBox(s).minY() - PanelParts::kInnerMargin, viewBox.maxY() - kTolerance)
                << "banner " << describe(worldBox(s)) << " view " << describe(viewBox);
        }
        EXPECT_EQ(banners, 1);
        const float bottom = view->getViewSize().height - view->getContentSize().height;
        for (float y : {bottom, bottom / 2, 0.0f}) {
            view->setContentOffset(eng::Vec2(0, std::min(0.0f, y)), false);
            harness().step();
            expectTextsFit(harness(), page);
        }
        view->setContentOffset(eng::Vec2(0, std::min(0.0f, bottom)), false);
        harness().step();
        if (state == GS_ABOUT) screenshot("textfit_about_page");
        // Halfway down, the text passes well below the banner.
        view->setContentOffset(eng::Vec2(0, std::min(0.0f, bottom / 2)), false);
        harness().step();
        if (state == GS_ABOUT) screenshot("textfit_about_page_scrolled");
    }
}

TEST_F(TextFitTest, BuiltScreens) {
    const LinkedScreen screens[] = {LinkedScreen::Shop,  LinkedScreen::Wardrobe, LinkedScreen::UpgradeItems,
                                    LinkedScreen::Tasks, LinkedScreen::Stats,    LinkedScreen::Achievements};
    for (LinkedScreen s : screens) {
        SCOPED_TRACE(::testing::Message() << "screen " << int(s));
        eng::Scene* scene = ScreenRegistry::makeScene(s);
        ASSERT_NE(scene, nullptr);
        harness().show(scene);
        harness().step(2);
        expectTextsFit(harness(), runningScene());
    }
    for (GameStateType state : {GS_MAIN_MENU, GS_ROLE_CHOOSE_SINGLE}) {
        SCOPED_TRACE(::testing::Message() << "state " << int(state));
        ASSERT_NE(showState(state), nullptr);
        harness().step(2);
        expectTextsFit(harness(), runningScene());
    }
}

using TextFitRunTest = runendtest::RunEndScreen;

TEST_F(TextFitRunTest, ReviveTaskAndResultPanels) {
    profile().appSave.diamonds = 0;
    CGameLayer* layer = startRun();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(untilPanel(CGameLayer::TAG_RELIVE_PANEL));
    auto* offer = dynamic_cast<GameState_Game_Relive*>(layer->getChildByTag(CGameLayer::TAG_RELIVE_PANEL));
    ASSERT_NE(offer, nullptr);
    harness().step(30);
    {
        SCOPED_TRACE("revive offer");
        expectTextsFit(harness(), runningScene());
    }
    tapMenu(offer->getReviveMenu());
    auto* ask = dynamic_cast<DialogLayer*>(offer->getChildByTag(GameState_Game_Relive::TAG_DIALOG));
    ASSERT_NE(ask, nullptr);
    ASSERT_EQ(ask->getKind(), DLG_NO_DIAMOND);
    {
        SCOPED_TRACE("no diamonds");
        EXPECT_EQ(expectTextsFit(harness(), ask), 1);
        expectDialogOnItsBoard(ask);
    }
    screenshot("textfit_no_diamonds");
    ask->removeFromParent();
    harness().step();

    tapMenu(offer->getGiveUpMenu());
    auto* tasks = dynamic_cast<GameState_Game_ShowTask*>(layer->getChildByTag(CGameLayer::TAG_TASK_PANEL));
    ASSERT_NE(tasks, nullptr);
    harness().step(30);
    {
        SCOPED_TRACE("task panel");
        expectTextsFit(harness(), runningScene());
    }
    tapMenu(tasks->getMenu());
    ASSERT_NE(layer->getChildByTag(CGameLayer::TAG_END_PANEL), nullptr);
    harness().step(240);
    SCOPED_TRACE("result panel");
    expectTextsFit(harness(), runningScene());
    // Its buttons stand inside the panel too, clear of its border.
    auto* end = dynamic_cast<GameState_Game_End*>(layer->getChildByTag(CGameLayer::TAG_END_PANEL));
    ASSERT_NE(end, nullptr);
    const eng::Scale9Sprite* panel = nullptr;
    for (eng::Node* child : end->getChildren())
        if (auto* f = dynamic_cast<eng::Scale9Sprite*>(child)) panel = f;
    ASSERT_NE(panel, nullptr);
    std::vector<eng::MenuItem*> buttons;
    for (const eng::Menu* menu : {end->getUpperMenu(), end->getLowerMenu()}) {
        ASSERT_NE(menu, nullptr);
        for (eng::MenuItem* item : all<eng::MenuItem>(const_cast<eng::Menu*>(menu))) buttons.push_back(item);
    }
    EXPECT_EQ(buttons.size(), 2u);
    expectAllInside(innerRect(panel), buttons, "a result button");
}

TEST_F(TextFitRunTest, PauseScreenItsSettingsAndItsQuitQuestion) {
    const eng::Vec2 kPauseButton(55, 432);
    ASSERT_NE(startRun(), nullptr);
    harness().step(10);
    harness().tap(kPauseButton);
    harness().step(1);
    std::vector<PauseLayer*> found = all<PauseLayer>(runningScene());
    ASSERT_EQ(found.size(), 1u);
    PauseLayer* pause = found[0];
    {
        SCOPED_TRACE("pause");
        expectTextsFit(harness(), runningScene());
    }
    tapMenu(pause->getButtonMenus()[2]);
    ASSERT_NE(pause->getSettingsVeil(), nullptr);
    {
        SCOPED_TRACE("settings");
        expectTextsFit(harness(), runningScene());
    }
    harness().keyBack();
    harness().step(2);
    harness().tap(kPauseButton);
    harness().step(1);
    found = all<PauseLayer>(runningScene());
    ASSERT_EQ(found.size(), 1u);
    pause = found[0];
    tapMenu(pause->getButtonMenus()[3]);
    auto* ask = dynamic_cast<DialogLayer*>(pause->getChildByTag(PauseLayer::TAG_DIALOG));
    ASSERT_NE(ask, nullptr);
    SCOPED_TRACE("quit question");
    expectTextsFit(harness(), runningScene());
    expectDialogOnItsBoard(ask);
}

}  // namespace
