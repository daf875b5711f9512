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
#include "core/logic/ImageIds.h"
#include "core/logic/ProfileRecords.h"
#include "core/logic/SaveIndexes.h"
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "menus/CGameState_UpGradeItems.h"
#include "menus/GameState_DialogBox.h"
#include "net/logic/OnlineRecords.h"
#include "online/CGameState_DengLu.h"
#include "online/CGameState_GameList.h"
#include "online/CGameState_GameRank.h"
#include "online/CGameState_Quick_Match.h"
#include "online/CGameState_VS.h"
#include "online/CGame_Mail_Box.h"
#include "online/FriendPanel.h"
#include "online/OnlineMessageBox.h"
#include "online/logic/FriendPanelRules.h"
#include "roles/CGameState_Role_Choose.h"
#include "roles/GameMenu_Chang_Clothes.h"
#include "run/GameState_Game_End.h"
#include "run/GameState_Game_Relive.h"
#include "run/GameState_Game_ShowTask.h"
#include "run/GameState_LevelUp.h"
#include "run/PauseLayer.h"
#include "tests/fixtures/LobbyFriendPanel.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/GameMenu_PlayerInfo.h"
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

// The text field a label belongs to: the field cuts its text off at its own box and scrolls a long
// one sideways, as the player types.
const eng::EditBox* editBoxAbove(const eng::Node* node) {
    for (const eng::Node* n = node->getParent(); n; n = n->getParent())
        if (auto* box = dynamic_cast<const eng::EditBox*>(n)) return box;
    return nullptr;
}

// How deep the nearest node holding both a and b stands: a frame of the label's own part of the
// tree is its panel, not a frame of the screen under it that the part covers.
int sharedDepth(const eng::Node* a, const eng::Node* b) {
    std::vector<const eng::Node*> chain;
    for (const eng::Node* n = a; n; n = n->getParent()) chain.push_back(n);
    for (const eng::Node* n = b; n; n = n->getParent()) {
        const auto at = std::find(chain.begin(), chain.end(), n);
        if (at != chain.end()) return int(chain.end() - at);
    }
    return 0;
}

// Checks every shown label under root against the smallest shown frame of its own part of the
// tree that holds its centre,
// or against the window when it stands on none, and its colour against the frame's; the number
// of labels checked. Labels of a scroll view are checked across its scrolling only, and not when
// scrolled out of sight: the view cuts them off there.
int expectTextsFit(eng::testing::TestHarness& harness, eng::Node* root) {
    int checked = 0;
    std::vector<eng::Scale9Sprite*> frames;
    for (eng::Scale9Sprite* f : fixtures::all<eng::Scale9Sprite>(root))
        if (shown(f) && !editBoxAbove(f)) frames.push_back(f);
    // Where a button stands on a panel the panel's own colour is not seen.
    std::vector<eng::Rect> buttons;
    for (eng::MenuItem* item : fixtures::all<eng::MenuItem>(root))
        if (shown(item)) buttons.push_back(worldBox(item));
    for (eng::Label* label : fixtures::all<eng::Label>(root)) {
        if (!shown(label) || label->getString().empty()) continue;
        const eng::Rect box = worldBox(label);
        const eng::Vec2 centre(box.midX(), box.midY());
        const eng::Scale9Sprite* panel = nullptr;
        float area = 0;
        int depth = -1;
        for (const eng::Scale9Sprite* f : frames) {
            const eng::Rect fb = worldBox(f);
            if (!fb.containsPoint(centre)) continue;
            const float a = fb.size.width * fb.size.height;
            const int d = sharedDepth(label, f);
            if (!panel || d > depth || (d == depth && a < area)) panel = f, area = a, depth = d;
        }
        eng::Rect outer = panel ? innerRect(panel) : kWindow;
        eng::Rect seen = kWindow;  // where the label's ground can be seen
        if (const eng::EditBox* field = editBoxAbove(label)) {
            const eng::Rect fieldBox = worldBox(field);
            outer = eng::Rect(-1e6f, fieldBox.minY(), 2e6f, fieldBox.size.height);
            panel = nullptr;  // light or dark, the field's own colours are the field's
        } else if (eng::ScrollView* view = scrollViewAbove(label)) {
            const eng::Rect viewBox = worldBox(view);
            seen = viewBox;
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
            int samples = 0;
            for (const eng::Vec2& p : corners) {
                if (!seen.containsPoint(p)) continue;  // cut off by the list
                if (std::any_of(buttons.begin(), buttons.end(), [&](const eng::Rect& b) { return b.containsPoint(p); }))
                    continue;
                const eng::Color4B c = harness.pixelAt(p);
                ground += luma(c.r, c.g, c.b);
                ++samples;
            }
            if (samples == 0) {
                ++checked;
                continue;
            }
            ground /= float(samples);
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
        EXPECT_TRUE(inside(outer, worldBox(n)))
            << what << " at " << describe(worldBox(n)) << " outside " << describe(outer);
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
    for (GameStateType state : {GS_HELP, GS_ABOUT}) {
        SCOPED_TRACE(::testing::Message() << "state " << int(state));
        GameState_DialogBox* page = showState<GameState_DialogBox>(state);
        ASSERT_NE(page, nullptr);
        harness().step(GameState_DialogBox::kReadyFrame);
        eng::ScrollView* view = all<eng::ScrollView>(page).at(0);
        const eng::Rect viewBox = worldBox(view);
        // The text never scrolls up to the title banner: the view ends a margin below it.
        eng::SpriteFrame* plate = CCImageManager::shared()->GetCCFrameById(IMG_TITLE_PLATE);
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

// ---- the small numbers and tags ----

// The world boxes of what a drawn number shows: its glyphs and the sign after them.
std::vector<eng::Rect> glyphBoxes(CDrawNumber* number) {
    std::vector<eng::Rect> boxes;
    for (eng::Node* part : number->getChildren())
        if (shown(part)) boxes.push_back(worldBox(part));
    return boxes;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() - kTolerance && b.minX() < a.maxX() - kTolerance && a.minY() < b.maxY() - kTolerance &&
           b.minY() < a.maxY() - kTolerance;
}

eng::Rect shrunk(const eng::Rect& r, float by) {
    return eng::Rect(r.minX() + by, r.minY() + by, std::max(0.0f, r.size.width - 2 * by),
                     std::max(0.0f, r.size.height - 2 * by));
}

// The spread of luma inside a rectangle of the last frame: the ink of a text against its ground.
float lumaSpread(eng::testing::TestHarness& harness, const eng::Rect& r) {
    float lo = 255, hi = 0;
    for (float y = std::ceil(r.minY()) + 0.5f; y < r.maxY(); y += 1)
        for (float x = std::ceil(r.minX()) + 0.5f; x < r.maxX(); x += 1) {
            const eng::Color4B c = harness.pixelAt({x, y});
            const float l = luma(c.r, c.g, c.b);
            lo = std::min(lo, l), hi = std::max(hi, l);
        }
    return hi - lo;
}

std::vector<eng::Sprite*> spritesShowing(eng::Node* root, int imageId) {
    std::vector<eng::Sprite*> found;
    eng::SpriteFrame* frame = CCImageManager::shared()->GetCCFrameById(imageId);
    if (!frame) return found;
    for (eng::Sprite* s : fixtures::all<eng::Sprite>(root))
        if (shown(s) && s->isFrameDisplayed(frame)) found.push_back(s);
    return found;
}

constexpr float kSmallestGlyph = 12;  // points of height a digit is drawn at, at least

// The status bar's balances up to the largest they can hold: each number's glyphs stand inside
// the panel they are drawn on, less its rim, clear of the shop buttons over the panels' ends, and
// are drawn at least kSmallestGlyph high.
TEST_F(TextFitTest, StatusBarBalancesUpToTheLargest) {
    constexpr float kRim = 3;
    const int values[] = {0, 7, 99999, 282985, 999998, 999999, 2147483647};
    for (int gold : values) {
        for (int diamonds : {gold, 99999}) {
            SCOPED_TRACE(::testing::Message() << "gold " << gold << " diamonds " << diamonds);
            profile().appSave.gold = gold;
            profile().appSave.diamonds = diamonds;
            GameMenu_PlayerInfo* bar = GameMenu_PlayerInfo::create();
            ASSERT_NE(bar, nullptr);
            showAlone(bar);
            std::vector<eng::Rect> panels, buttons;
            for (eng::Sprite* p : spritesShowing(bar, IMG_BAR_FRAME)) panels.push_back(worldBox(p));
            ASSERT_EQ(panels.size(), 3u);  // the level's and the two balances'
            for (eng::MenuItem* item : all<eng::MenuItem>(bar)) buttons.push_back(worldBox(item));
            ASSERT_EQ(buttons.size(), 3u);
            int balances = 0;
            for (CDrawNumber* number : all<CDrawNumber>(bar)) {
                const eng::Vec2 at = number->convertToWorldSpace(eng::Vec2(0, 0));
                const auto panel =
                    std::find_if(panels.begin(), panels.end(), [&](const eng::Rect& p) { return p.containsPoint(at); });
                if (panel == panels.end()) continue;  // the level, on its badge
                ++balances;
                for (const eng::Rect& g : glyphBoxes(number)) {
                    EXPECT_TRUE(inside(shrunk(*panel, kRim), g)) << describe(g) << " outside " << describe(*panel);
                    for (const eng::Rect& b : buttons) EXPECT_FALSE(overlap(g, b)) << describe(g) << " under a button";
                    EXPECT_GE(g.size.height, kSmallestGlyph) << describe(g);
                }
            }
            EXPECT_EQ(balances, 2);
        }
    }
    screenshot("textfit_status_bar_largest");
}

// The wardrobe of every role at the first level, where the most rows are locked, scrolled from
// top to bottom: each unlock tag shows its level in digits at least kSmallestGlyph high that
// stand inside the tag and read against it, and the tag stands clear of the icon frames and the
// buttons of the rows, inside the list.
TEST_F(TextFitTest, WardrobeUnlockTags) {
    constexpr float kRim = 2;
    profile().appSave.level = 1;
    int tags = 0;
    for (int role = 0; role < kRoleCount; ++role) {
        profile().appSave.currentRole = uint16_t(role);
        profile().appSave.roleOwned[role] = 1;
        eng::Scene* scene = ScreenRegistry::makeScene(LinkedScreen::Wardrobe);
        ASSERT_NE(scene, nullptr);
        harness().show(scene);
        harness().step(2);
        auto* wardrobe = screen<GameMenu_Chang_Clothes>();
        ASSERT_NE(wardrobe, nullptr);
        eng::ScrollView* view = wardrobe->getItemList();
        ASSERT_NE(view, nullptr);
        const eng::Rect viewBox = worldBox(view);
        const float bottom = view->getViewSize().height - view->getContentSize().height;
        for (float y : {bottom, bottom / 2, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << "role " << role << " scrolled " << y);
            view->setContentOffset(eng::Vec2(0, std::min(0.0f, y)), false);
            harness().step();
            std::vector<eng::Rect> obstacles;
            for (eng::Sprite* f : spritesShowing(view, IMG_WARDROBE_ROW)) obstacles.push_back(worldBox(f));
            for (eng::MenuItemSprite* item : all<eng::MenuItemSprite>(view))
                if (item->getNormalImage()) obstacles.push_back(worldBox(item->getNormalImage()));  // the face drawn
            for (eng::Sprite* tag : spritesShowing(view, IMG_PLATE_LOCK)) {
                const eng::Rect box = worldBox(tag);
                if (!inside(viewBox, box)) continue;  // scrolled partly out of sight
                ++tags;
                EXPECT_TRUE(inside(eng::Rect(viewBox.minX(), -1e6f, viewBox.size.width, 2e6f), box)) << describe(box);
                for (const eng::Rect& o : obstacles)
                    EXPECT_FALSE(overlap(box, o)) << "tag " << describe(box) << " over " << describe(o);
                const std::vector<CDrawNumber*> levels = all<CDrawNumber>(tag);
                ASSERT_EQ(levels.size(), 1u);
                eng::Rect digits = glyphBoxes(levels[0]).at(0);
                for (const eng::Rect& g : glyphBoxes(levels[0])) {
                    EXPECT_TRUE(inside(shrunk(box, kRim), g)) << describe(g) << " outside the tag " << describe(box);
                    EXPECT_GE(g.size.height, kSmallestGlyph) << describe(g);
                    digits = eng::Rect(std::min(digits.minX(), g.minX()), std::min(digits.minY(), g.minY()),
                                       std::max(digits.maxX(), g.maxX()) - std::min(digits.minX(), g.minX()),
                                       std::max(digits.maxY(), g.maxY()) - std::min(digits.minY(), g.minY()));
                }
                EXPECT_GE(lumaSpread(harness(), shrunk(digits, 1)), kContrast) << "digits " << describe(digits);
            }
        }
    }
    EXPECT_GE(tags, 8);
    screenshot("textfit_wardrobe_tags");
}

// The rows of a rectangle of the last frame that hold a pixel of the label fill (near white):
// the height of a tab's words as drawn.
float whiteInkHeight(eng::testing::TestHarness& harness, const eng::Rect& r) {
    float top = -1, bottom = -1;
    for (float y = std::ceil(r.minY()) + 0.5f; y < r.maxY(); y += 1)
        for (float x = std::ceil(r.minX()) + 0.5f; x < r.maxX(); x += 1) {
            const eng::Color4B c = harness.pixelAt({x, y});
            if (c.r < 235 || c.g < 235 || c.b < 235) continue;
            if (bottom < 0) bottom = y;
            top = y;
            break;
        }
    return bottom < 0 ? 0 : top - bottom + 1;
}

// The hub's three tabs, in single play and online: their words read at one size, inside the tab.
TEST_F(TextFitTest, HubTabsReadAtOneSize) {
    for (int mode : {MODE_SINGLE, MODE_ONLINE}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        profile().gameMode = mode;
        eng::Scene* scene = ScreenRegistry::makeScene(LinkedScreen::UpgradeItems);
        ASSERT_NE(scene, nullptr);
        harness().show(scene);
        harness().step(30);
        std::vector<float> heights;
        for (eng::MenuItemSprite* item : all<eng::MenuItemSprite>(runningScene())) {
            // A tab: a nine-slice face with its words on it.
            const int tag = item->getTag();
            if (!dynamic_cast<eng::Scale9Sprite*>(item->getNormalImage())) continue;
            std::vector<eng::Sprite*> labels;
            for (eng::Node* child : item->getNormalImage()->getChildren())
                if (auto* label = dynamic_cast<eng::Sprite*>(child)) labels.push_back(label);
            ASSERT_EQ(labels.size(), 1u) << "tab " << tag;
            const eng::Rect words = worldBox(labels[0]);
            EXPECT_TRUE(inside(worldBox(item->getNormalImage()), words)) << "tab " << tag << " " << describe(words);
            heights.push_back(whiteInkHeight(harness(), words));
        }
        ASSERT_EQ(heights.size(), 3u);
        const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
        EXPECT_GE(*lo, kSmallestGlyph);
        EXPECT_LE(*hi - *lo, 2) << "tab words " << heights[0] << ", " << heights[1] << ", " << heights[2] << " high";
    }
    screenshot("textfit_hub_tabs");
}

// The daily panel's title reads on the dark sky it stands on: its colour and the ground around it
// differ in luma by the contrast a text needs.
TEST_F(TextFitTest, DailyPanelTitleReadsOnTheSky) {
    profile().gameMode = MODE_ONLINE;
    profile().appSet.loginRewardDue = 1;
    eng::Scene* scene = ScreenRegistry::makeScene(LinkedScreen::LoginReward);
    ASSERT_NE(scene, nullptr);
    harness().show(scene);
    harness().step(90);
    int titles = 0;
    for (eng::Label* label : all<eng::Label>(runningScene())) {
        if (label->getString() != text(1012)) continue;
        ++titles;
        const eng::Rect box = worldBox(label);
        float ground = 0;
        int samples = 0;
        for (float x = box.minX(); x <= box.maxX(); x += box.size.width / 8)
            for (float y : {box.minY() - 4, box.maxY() + 4}) {
                const eng::Color4B c = harness().pixelAt({x, y});
                ground += luma(c.r, c.g, c.b);
                ++samples;
            }
        ground /= float(samples);
        const eng::Color3B ink = label->getColor();
        EXPECT_GE(std::abs(luma(ink.r, ink.g, ink.b) - ground), kContrast)
            << "title of luma " << luma(ink.r, ink.g, ink.b) << " on a ground of luma " << ground;
    }
    EXPECT_EQ(titles, 1);
}

// The help and about pages' scroll arrows stand clear of the text: the page drawn with and
// without its arrows is the same inside the text's view, at the top, halfway and at the bottom.
TEST_F(TextFitTest, PageArrowsStandClearOfTheText) {
    for (GameStateType state : {GS_HELP, GS_ABOUT}) {
        GameState_DialogBox* page = showState<GameState_DialogBox>(state);
        ASSERT_NE(page, nullptr);
        harness().step(GameState_DialogBox::kReadyFrame);
        eng::ScrollView* view = all<eng::ScrollView>(page).at(0);
        const eng::Rect box = worldBox(view);
        const float bottom = view->getViewSize().height - view->getContentSize().height;
        for (float y : {bottom, bottom / 2, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << "state " << int(state) << " scrolled " << y);
            view->setContentOffset(eng::Vec2(0, std::min(0.0f, y)), false);
            harness().step();
            eng::Director::shared().pause();
            eng::Node* arrows[2] = {page->getUpArrow(), page->getDownArrow()};
            bool wasShown[2] = {};
            for (int a = 0; a < 2; ++a) wasShown[a] = arrows[a] && arrows[a]->isVisible();
            std::vector<eng::Color4B> drawn[2];  // with the arrows, without them
            for (int pass = 0; pass < 2; ++pass) {
                for (int a = 0; a < 2; ++a)
                    if (arrows[a]) arrows[a]->setVisible(pass == 0 && wasShown[a]);
                harness().step();
                for (float py = box.minY() + 0.5f; py < box.maxY(); py += 2)
                    for (float px = box.minX() + 0.5f; px < box.maxX(); px += 1)
                        drawn[pass].push_back(harness().pixelAt({px, py}));
            }
            for (int a = 0; a < 2; ++a)
                if (arrows[a]) arrows[a]->setVisible(wasShown[a]);
            eng::Director::shared().resume();
            int differ = 0;
            for (size_t i = 0; i < drawn[0].size(); ++i)
                differ +=
                    drawn[0][i].r != drawn[1][i].r || drawn[0][i].g != drawn[1][i].g || drawn[0][i].b != drawn[1][i].b;
            EXPECT_EQ(differ, 0);
        }
    }
}

// The words drawn on the duel list's Quick Match face end well before the face's rim: the last
// column of their white fill stands a margin inside the face's right end.
TEST_F(TextFitTest, QuickMatchWordsStandClearOfTheirFacesRim) {
    constexpr float kMargin = 12;
    eng::Sprite* face = PanelParts::picture(IMG_FACE_QUICKMATCH);
    ASSERT_NE(face, nullptr);
    face->setPosition(400, 240);
    showAlone(face);
    const eng::Rect box = worldBox(face);
    float lastWhite = -1;
    for (float y = box.minY() + 0.5f; y < box.maxY(); y += 1)
        for (float x = box.midX() + 0.5f; x < box.maxX(); x += 1) {
            const eng::Color4B c = harness().pixelAt({x, y});
            if (c.r > 235 && c.g > 235 && c.b > 235) lastWhite = std::max(lastWhite, x);
        }
    ASSERT_GT(lastWhite, box.midX()) << "no words on the face";
    EXPECT_LE(lastWhite, box.maxX() - kMargin) << "the words end at " << lastWhite << " of " << describe(box);
}

// ---- the online screens, with the longest texts the server can send ----

// A name that fills its whole field, with no terminating zero: the widest letters there are.
template <size_t N>
void fillLongest(char (&field)[N], char letter = 'W') {
    for (char& c : field) c = letter;
}
// A mail text of 256 bytes of long words, unterminated.
void fillLongText(char (&field)[ONLINE_TEXT_SIZE]) {
    const std::string words = "Wonderful! Whatever happens, meet me at the windmill tomorrow morning. ";
    for (size_t i = 0; i < ONLINE_TEXT_SIZE; ++i) field[i] = words[i % words.size()];
}

class TextFitOnlineTest : public TextFitTest {
protected:
    void SetUp() override {
        TextFitTest::SetUp();
        if (HasFatalFailure()) return;
        profile().gameMode = MODE_ONLINE;
        profile().appSave.level = 99;
        profile().appSave.playerId = 1;
        fillLongest(client().myName);
        client().serverTime = 1000;
        client().localTimeAtReply = 0;
        client().setClock([] { return int64_t(0); });
    }
    void TearDown() override {
        client().setClock(nullptr);
        TextFitTest::TearDown();
    }
    static CUserData& client() { return profile().userData; }
    static stuOnlinePersonInfo_tag longPerson(int32_t id) {
        stuOnlinePersonInfo_tag p;
        p.playerId = id;
        p.level = 999;
        fillLongest(p.name);
        return p;
    }
    // A match in every field at its longest.
    static stuOnlineMatchInfo_tag longMatch(int side, int32_t state, int32_t result, bool opened) {
        stuOnlineMatchInfo_tag m;
        m.mySide = uint8_t(side);
        m.oppId = 2;
        fillLongest(m.oppName);
        m.oppLevel = 999;
        m.oppRole = 3;
        m.state = state;
        m.result = result;
        m.deadline = 1000 + 99 * 3600 + 59 * 60 + 59;
        m.side0Score1 = m.side1Score1 = m.side0Score2 = m.side1Score2 = 99999999;
        m.boxOpened[side] = opened ? 1 : 0;
        return m;
    }
    // Every combination a card or the duel screen can show.
    static std::vector<stuOnlineMatchInfo_tag> everyMatch() {
        std::vector<stuOnlineMatchInfo_tag> all;
        for (int side : {0, 1})
            for (int32_t state = MS_SIDE0_NEW; state <= MS_SIDE0_REPLAY; ++state)
                all.push_back(longMatch(side, state, MR_OPEN, false));
        for (int side : {0, 1})
            for (int32_t result : {MR_SIDE0_WON, MR_SIDE1_WON})
                for (bool opened : {false, true}) all.push_back(longMatch(side, MS_SIDE0_REPLAY, result, opened));
        return all;
    }
    void showScreen(LinkedScreen s) {
        eng::Scene* scene = ScreenRegistry::makeScene(s);
        ASSERT_NE(scene, nullptr);
        harness().show(scene);
        harness().step(2);
    }
    static eng::MenuItem* itemTagged(eng::Node* root, int tag) {
        for (eng::MenuItem* i : all<eng::MenuItem>(root))
            if (i->getTag() == tag) return i;
        return nullptr;
    }
};

TEST_F(TextFitOnlineTest, DuelScreenInEveryStateAndTheLongestReward) {
    for (const stuOnlineMatchInfo_tag& m : everyMatch()) {
        SCOPED_TRACE(::testing::Message() << "side " << int(m.mySide) << " state " << m.state << " result " << m.result
                                          << " opened " << int(m.boxOpened[m.mySide]));
        client().curMatch = m;
        client().friendCount = 0;
        client().friends.clear();
        showScreen(LinkedScreen::Duel);
        harness().step(60);
        expectTextsFit(harness(), runningScene());
        if (m.mySide == 0 && m.state == MS_SIDE0_NEW) screenshot("textfit_duel_longest");
        auto* vs = screen<CGameState_VS>();
        ASSERT_NE(vs, nullptr);
        if (m.result != MR_OPEN && !m.boxOpened[m.mySide]) {
            // The longest reward line: both amounts at their widest, and a trial run.
            for (int32_t kind : {0, 1, 2}) {
                client().boxReward = {99999999, 99999999, kind};
                vs->removeChildByTag(CGameState_VS::TAG_VS_REWARD_LINE);
                vs->Show_Word_Money_Diamond_Scroll();
                harness().step(30);
                SCOPED_TRACE(::testing::Message() << "reward kind " << kind);
                expectTextsFit(harness(), runningScene());
                if (kind == 2) screenshot("textfit_duel_reward_longest");
            }
        }
    }
}

TEST_F(TextFitOnlineTest, QuickMatchCardsInEveryState) {
    client().matches = everyMatch();
    client().matchCount = int32_t(client().matches.size());
    showScreen(LinkedScreen::QuickMatch);
    auto* list = screen<CGameState_Quick_Match>();
    ASSERT_NE(list, nullptr);
    eng::TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    const float width = table->getContentSize().width - table->getViewSize().width;
    for (float x = 0; x <= width + CGameState_Quick_Match::kCellWidth; x += CGameState_Quick_Match::kCellWidth) {
        SCOPED_TRACE(::testing::Message() << "scrolled " << x);
        table->setContentOffset(eng::Vec2(-std::min(x, width), 0), false);
        harness().step(12);
        expectTextsFit(harness(), runningScene());
    }
    screenshot("textfit_quickmatch_longest");
}

TEST_F(TextFitOnlineTest, RankListsOnEveryTab) {
    std::vector<stuOnlineRankItem_tag> rows(12);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].playerId = int32_t(10 + i);
        rows[i].leftValue = 999999999;
        rows[i].rightValue = 999999999;
        fillLongest(rows[i].name);
    }
    client().topRanks = client().totalRanks = client().friendRanks = rows;
    client().topRankCount = client().totalRankCount = client().friendRankCount = int32_t(rows.size());
    showScreen(LinkedScreen::RankLists);
    auto* lists = screen<CGameState_GameList>();
    ASSERT_NE(lists, nullptr);
    for (int tab = 0; tab < RANK_LIST_COUNT; ++tab) {
        SCOPED_TRACE(::testing::Message() << "tab " << tab);
        lists->Click_Rank_Mode(lists->getTab(tab));
        harness().step(2);
        eng::ScrollView* view = lists->getListView();
        ASSERT_NE(view, nullptr);
        const float bottom = view->getViewSize().height - view->getContentSize().height;
        for (float y : {bottom, bottom / 2, 0.0f}) {
            view->setContentOffset(eng::Vec2(0, std::min(0.0f, y)), false);
            harness().step();
            expectTextsFit(harness(), runningScene());
        }
        if (tab == 0) screenshot("textfit_ranklist_longest");
    }
}

TEST_F(TextFitOnlineTest, SearchResultAndNotFoundNotice) {
    showScreen(LinkedScreen::PlayerSearch);
    auto* search = screen<CGameState_GameRank>();
    ASSERT_NE(search, nullptr);
    client().foundPerson = longPerson(7);
    search->show_the_person();
    harness().step(2);
    {
        SCOPED_TRACE("result");
        expectTextsFit(harness(), runningScene());
    }
    screenshot("textfit_search_result_longest");
    search->show_no_this_person();
    harness().step(10);
    SCOPED_TRACE("not found");
    expectTextsFit(harness(), runningScene());
    screenshot("textfit_search_not_found");
}

TEST_F(TextFitOnlineTest, MailBoxWithItsLongestMailExpandedAndTheAnswerBox) {
    {
        SCOPED_TRACE("no mail");
        client().mails.clear();
        client().mailCount = 0;
        showScreen(LinkedScreen::MailBox);
        expectTextsFit(harness(), runningScene());
        // The empty box says what it is for.
        const std::vector<std::string> texts = labelTexts(runningScene());
        EXPECT_NE(std::find(texts.begin(), texts.end(), text(1043)), texts.end());
        screenshot("textfit_mail_box_empty");
    }
    client().mails.resize(4);
    for (size_t i = 0; i < client().mails.size(); ++i) {
        client().mails[i].fromId = int32_t(20 + i);
        fillLongest(client().mails[i].fromName);
        fillLongText(client().mails[i].text);
    }
    client().mailCount = int32_t(client().mails.size());
    showScreen(LinkedScreen::MailBox);
    auto* box = screen<CGame_Mail_Box>();
    ASSERT_NE(box, nullptr);
    {
        SCOPED_TRACE("closed rows");
        expectTextsFit(harness(), runningScene());
    }
    for (int row : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "row " << row << " open");
        eng::MenuItem* pressed = itemTagged(box->getMailList(), row);
        ASSERT_NE(pressed, nullptr);
        box->Click_Select_Message(pressed);
        harness().step(2);
        ASSERT_EQ(box->getOpenRow(), row);
        eng::ScrollView* view = box->getMailList();
        const float bottom = view->getViewSize().height - view->getContentSize().height;
        for (float y : {bottom, bottom / 2, 0.0f}) {
            view->setContentOffset(eng::Vec2(0, std::min(0.0f, y)), false);
            harness().step();
            expectTextsFit(harness(), runningScene());
        }
    }
    box->ShowDialogFrame(20);
    harness().step(2);
    auto* answer = dynamic_cast<OnlineMessageBox*>(box->getChildByTag(CGame_Mail_Box::TAG_MESSAGE_BOX));
    ASSERT_NE(answer, nullptr);
    answer->getField()->setText(std::string(OnlineMessageBox::kMaxCharacters, 'W'));
    harness().step(2);
    SCOPED_TRACE("answer box");
    expectTextsFit(harness(), runningScene());
    screenshot("textfit_mail_answer_longest");
}

TEST_F(TextFitOnlineTest, FriendPanelWithAnExpandedRowTheMessageBoxAndItsNotice) {
    client().friends.clear();
    for (int32_t id = 30; id < 38; ++id) client().friends.push_back(longPerson(id));
    client().friendCount = int32_t(client().friends.size());
    auto* lobby = showState<CGameState_Role_Choose>(GS_ROLE_CHOOSE_ONLINE);
    ASSERT_NE(lobby, nullptr);
    harness().step(2);
    FriendPanel* panel = fixtures::openLobbyFriendPanel(lobby, harness());
    ASSERT_NE(panel, nullptr);
    {
        SCOPED_TRACE("open panel");
        expectTextsFit(harness(), runningScene());
    }
    eng::MenuItem* row = itemTagged(panel->friendList(), FriendPanelRules::kRowTag);
    ASSERT_NE(row, nullptr);
    panel->Click_Select_Friend(row);
    harness().step(2);
    ASSERT_TRUE(panel->isRowOpen());
    eng::ScrollView* view = panel->friendList();
    const float bottom = view->getViewSize().height - view->getContentSize().height;
    for (float y : {bottom, bottom / 2, 0.0f}) {
        SCOPED_TRACE(::testing::Message() << "expanded, scrolled " << y);
        view->setContentOffset(eng::Vec2(0, std::min(0.0f, y)), false);
        harness().step();
        expectTextsFit(harness(), runningScene());
    }
    view->setContentOffset(eng::Vec2(0, std::min(0.0f, bottom)), false);
    harness().step();
    screenshot("textfit_friend_expanded_longest");
    panel->ShowDialogFrame(30);
    harness().step(2);
    auto* message = dynamic_cast<OnlineMessageBox*>(lobby->getChildByTag(panel->tags().messageBox));
    ASSERT_NE(message, nullptr);
    message->getField()->setText(std::string(OnlineMessageBox::kMaxCharacters, 'W'));
    harness().step(2);
    {
        SCOPED_TRACE("message box");
        expectTextsFit(harness(), runningScene());
    }
    screenshot("textfit_friend_message_longest");
    panel->DeleteDialog_Frame(nullptr);
    panel->show_Send_Success();
    harness().step(10);
    SCOPED_TRACE("sent notice");
    expectTextsFit(harness(), runningScene());
}

// The lobby's name box, over whichever card is highlighted, stands clear of every card's frame
// and of the status bar, and its text starts clear of the box's wooden border: on the box's middle
// row the first pixel of the text's red comes after the border's last pixel.
TEST_F(TextFitOnlineTest, LobbyNameBoxStandsClearOfTheCards) {
    fillLongest(client().myName, 'M');
    for (int role = 0; role < kRoleCount; ++role) {
        SCOPED_TRACE(::testing::Message() << "role " << role);
        profile().appSave.roleOwned[role] = 1;
        profile().appSave.currentRole = uint16_t(role);
        auto* lobby = showState<CGameState_Role_Choose>(GS_ROLE_CHOOSE_ONLINE);
        ASSERT_NE(lobby, nullptr);
        harness().step(2);
        eng::EditBox* name = lobby->getNameBox();
        ASSERT_NE(name, nullptr);
        const eng::Rect box = worldBox(name);
        eng::SpriteFrame* cardFrame = CCImageManager::shared()->GetCCFrameById(IMG_PANEL_INFO);
        ASSERT_NE(cardFrame, nullptr);
        int cards = 0;
        for (eng::Scale9Sprite* f : all<eng::Scale9Sprite>(lobby))
            if (f->getContentSize().width >= 150 && f->getContentSize().height >= 140) {
                ++cards;
                EXPECT_FALSE(overlap(box, worldBox(f))) << describe(box) << " over a card " << describe(worldBox(f));
            }
        EXPECT_GE(cards, kRoleCount);
        for (GameMenu_PlayerInfo* bar : all<GameMenu_PlayerInfo>(lobby)) {
            for (eng::Sprite* piece : all<eng::Sprite>(bar)) {
                if (!shown(piece)) continue;
                EXPECT_FALSE(overlap(box, worldBox(piece))) << describe(box) << " over " << describe(worldBox(piece));
            }
        }
        // From the box's left edge: the wood and its outline, then the cream face, then the text.
        float faceStart = -1, textStart = -1;
        for (float x = box.minX() + 0.5f; x < box.midX() && textStart < 0; x += 1) {
            const eng::Color4B c = harness().pixelAt({x, box.midY()});
            if (faceStart < 0 && luma(c.r, c.g, c.b) >= 200) faceStart = x;
            if (c.r > 200 && c.g < 90 && c.b < 90) textStart = x;
        }
        ASSERT_GE(textStart, 0) << "no red text on the box's middle row";
        EXPECT_GE(textStart - faceStart, 3) << "the text starts at " << textStart << ", the face at " << faceStart;
    }
    screenshot("textfit_lobby_name_box");
}

// The opened friend row's three buttons stand on its inner face, clear of the face's rim.
TEST_F(TextFitOnlineTest, OpenedFriendRowButtonsStandOnItsFace) {
    constexpr float kRim = 5;
    client().friends.clear();
    for (int32_t id = 30; id < 33; ++id) client().friends.push_back(longPerson(id));
    client().friendCount = int32_t(client().friends.size());
    auto* lobby = showState<CGameState_Role_Choose>(GS_ROLE_CHOOSE_ONLINE);
    ASSERT_NE(lobby, nullptr);
    harness().step(2);
    FriendPanel* panel = fixtures::openLobbyFriendPanel(lobby, harness());
    ASSERT_NE(panel, nullptr);
    eng::MenuItem* row = itemTagged(panel->friendList(), FriendPanelRules::kRowTag);
    ASSERT_NE(row, nullptr);
    panel->Click_Select_Friend(row);
    harness().step(2);
    eng::ScrollView* list = panel->friendList();
    int buttons = 0;
    for (eng::MenuItemSprite* item : all<eng::MenuItemSprite>(list)) {
        const int tag = item->getTag();
        if (tag < FriendPanelRules::kDeleteTag) continue;  // the rows themselves
        ++buttons;
        const eng::Rect face = worldBox(item);
        // The row's inner face: the smallest frame of the list under the button.
        const eng::Scale9Sprite* inner = nullptr;
        for (eng::Scale9Sprite* f : all<eng::Scale9Sprite>(list))
            if (worldBox(f).containsPoint({face.midX(), face.midY()}) &&
                worldBox(f).size.height > face.size.height + 1 &&
                (!inner || f->getContentSize().width < inner->getContentSize().width))
                inner = f;
        ASSERT_NE(inner, nullptr) << "button " << tag;
        EXPECT_TRUE(inside(shrunk(worldBox(inner), kRim), face))
            << "button " << tag << " at " << describe(face) << " past " << describe(worldBox(inner));
    }
    EXPECT_EQ(buttons, 3);
}

TEST_F(TextFitOnlineTest, DailyPanelOnEveryDayWithTheSeventhDaysBanner) {
    for (int32_t streak = 0; streak < 7; ++streak) {
        SCOPED_TRACE(::testing::Message() << "day " << streak + 1);
        profile().appSet.loginStreak = streak;
        profile().appSet.loginRewardDue = 1;
        profile().streakNoticePending = streak == 6 ? 1 : 0;
        profile().appSave.honors[ACH_LOGIN_7_DAYS] = streak == 6 ? 1 : 0;
        showScreen(LinkedScreen::LoginReward);
        harness().step(90);
        expectTextsFit(harness(), runningScene());
        if (streak == 6) screenshot("textfit_daily_day7");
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
