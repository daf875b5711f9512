// The help pages and the second text page: the lines they show and how, the arrows, dragging
// only once the page has settled, the tutorial switch and the way back.
#include <gtest/gtest.h>

#include "MenusScreen.h"
#include "core/CCResManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/GameState_DialogBox.h"
#include "menus/logic/TextPageLines.h"
#include "toolkit/CCSpineNode.h"

using namespace menustest;
using eng::Vec2;

namespace {

// Builds the help and about pages through showPage(), reads their lines back as labels from the
// scroll container, and drives them with taps, swipes and the back key. Frame counts matter
// throughout: the lines exist from the first frame, while dragging works only from kReadyFrame on.
// Scroll offsets are negative at the top of the text and reach 0 at its end. The tutorial switch
// is checked in the profile, in the saved file and on the page together.
const Vec2 kToggle(78, 204);
const Vec2 kBack(78, 74);
const Vec2 kInView(420, 220);

class DialogBoxTest : public MenusScreen {
protected:
    // Uses EXPECT because a function that returns a value cannot use gtest's fatal assertions. It
    // can therefore return null, after recording the failure.
    GameState_DialogBox* showPage(GameStateType state) {
        GameState_DialogBox* page = showState<GameState_DialogBox>(state);
        EXPECT_NE(page, nullptr);
        if (page) harness().step(page->getFrameCount() == 0 ? 1 : 0);  // the lines come on the first frame
        return page;
    }
    // Keeps the order of the container's children and skips those that are not labels; the
    // top-down check relies on that order.
    static std::vector<eng::Label*> lines(GameState_DialogBox* page) {
        std::vector<eng::Label*> out;
        for (eng::Node* child : page->getContainer()->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) out.push_back(label);
        return out;
    }
    static std::string text(unsigned id) { return CCResManager::shared()->GetText(id); }
};

// Both ends are included: range(900, 907) gives eight ids.
std::vector<unsigned> range(unsigned from, unsigned to) {
    std::vector<unsigned> ids;
    for (unsigned id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

TEST_F(DialogBoxTest, EachPageShowsItsTextsTopDownInItsColours) {
    // Ids 908 to 914 are left out, so the help page shows 8 + 11 = 19 lines.
    std::vector<unsigned> help = range(900, 907);
    for (unsigned id : range(915, 925)) help.push_back(id);
    struct Style {
        // The tag of the label, not its place among the shown lines. On the help page tag k goes
        // with text 900 + k, so after the gap the ninth label has tag 15 and text 915.
        int line;
        eng::Color3B colour;
        eng::TextHAlignment align;
        float width;
        // An icon is a child of its label. Such a line starts at x 80 instead of 0 and is 100
        // narrower, 426 against 526.
        bool icon;
    };
    const eng::Color3B gold(247, 223, 99), pale(251, 239, 179), white(255, 255, 255);
    const auto C = eng::TextHAlignment::CENTER, L = eng::TextHAlignment::LEFT;
    struct Case {
        GameStateType state;
        std::vector<unsigned> ids;
        std::vector<Style> styles;  // by line number k
    };
    const Case cases[] = {
        {GS_HELP,
         help,
         {{0, gold, C, 526, false},
          {3, white, C, 526, false},
          {7, white, L, 526, false},
          {15, gold, C, 526, false},
          {16, white, L, 526, false},
          {17, white, L, 426, true},
          {20, white, L, 426, true},
          {21, white, L, 426, true},
          {22, gold, C, 526, false}}},
        {GS_ABOUT,
         range(850, 870),
         {{0, gold, C, 526, false},
          {1, white, C, 526, false},
          {9, white, L, 526, false},
          {11, gold, C, 526, false},
          {12, pale, C, 526, false},
          {20, pale, C, 526, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GameState_DialogBox* page = showPage(c.state);
        ASSERT_NE(page, nullptr);
        std::vector<eng::Label*> shown = lines(page);
        ASSERT_EQ(shown.size(), c.ids.size());
        // A label's y is its lower edge, so its top is y plus height. With one line at y 500, the
        // next may reach up to 500.5 at most, the half point allowing for rounding.
        float top = static_cast<float>(page->getContentHeight());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->getString(), text(c.ids[i])) << "line " << i;
            EXPECT_FALSE(shown[i]->getString().empty()) << c.ids[i];
            // Each line sits below the one before, no line above the top of the content.
            const float lineTop = shown[i]->getPositionY() + shown[i]->getContentSize().height;
            EXPECT_LE(lineTop, top + 0.5f) << "line " << i;
            top = shown[i]->getPositionY();
        }
        EXPECT_GE(top, -4.0f);  // the last line ends at the bottom of the content (bands are truncated)
        for (const Style& s : c.styles) {
            SCOPED_TRACE(s.line);
            // The cast gives null both for a missing tag and for a child that is not a label, so
            // the assertion below catches either.
            eng::Label* label = dynamic_cast<eng::Label*>(page->getContainer()->getChildByTag(s.line));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getColor(), s.colour);
            EXPECT_EQ(label->getHorizontalAlignment(), s.align);
            EXPECT_FLOAT_EQ(label->getDimensions().width, s.width);
            EXPECT_EQ(!label->getChildren().empty(), s.icon);
            EXPECT_FLOAT_EQ(label->getPositionX(), s.icon ? 80.0f : 0.0f);
        }
        for (int hidden = 8; hidden <= 14 && c.state == GS_HELP; ++hidden)
            EXPECT_EQ(page->getContainer()->getChildByTag(hidden), nullptr);
    }
}

TEST_F(DialogBoxTest, TheTextDragsOnlyFromTheSixtiethFrameAndTheArrowsFollowIt) {
    GameState_DialogBox* page = showPage(GS_HELP);
    ASSERT_NE(page, nullptr);
    const float H = static_cast<float>(page->getContentHeight());
    ASSERT_GT(H, GameState_DialogBox::kViewHeight);  // the help text is longer than its view
    eng::ScrollView* view = page->getScrollView();
    const Vec2 start = view->getContentOffset();
    // With a view 400 high and a text of 1000, the offset starts at -600, the top of the text, and
    // rises to 0 at its end.
    EXPECT_FLOAT_EQ(start.y, GameState_DialogBox::kViewHeight - H);
    EXPECT_FALSE(page->getUpArrow()->isVisible());
    EXPECT_TRUE(page->getDownArrow()->isVisible());

    harness().swipe(kInView, kInView + Vec2(0, 120), 6);
    harness().step();
    EXPECT_EQ(view->getContentOffset(), start);  // still settling
    EXPECT_NE(page->getLoadingSpine(), nullptr);

    // Steps only the frames still left to the ready frame, whatever number the swipe and step
    // above have used.
    harness().step(GameState_DialogBox::kReadyFrame - page->getFrameCount());
    EXPECT_EQ(page->getLoadingSpine(), nullptr);
    EXPECT_TRUE(all<CCSpineNode>(page).size() == 2u);  // only the arrows are left
    // The swipe is slanted on purpose: its 80 points sideways must leave x unchanged.
    harness().swipe(kInView, kInView + Vec2(-80, 120), 6);
    harness().step(90);
    const Vec2 dragged = view->getContentOffset();
    EXPECT_GT(dragged.y, start.y);        // the text moved up
    EXPECT_FLOAT_EQ(dragged.x, start.x);  // and only up
    EXPECT_TRUE(page->getUpArrow()->isVisible());

    struct Case {
        float y;
        bool up, down;
    };
    // The same offset as start.y, so this is the top of the text, where only the down arrow shows.
    const float end = GameState_DialogBox::kViewHeight - H;
    // At 0 only the up arrow shows. One point before that, at -1, both do, so the down arrow goes
    // out only at the very end.
    for (const Case& c : {Case{0, true, false}, Case{-1, true, true}, Case{end, false, true}}) {
        SCOPED_TRACE(c.y);
        view->setContentOffset(Vec2(0, c.y));
        // The arrows are checked after a frame, since setting the offset alone is not expected to
        // update them.
        harness().step();
        EXPECT_EQ(page->getUpArrow()->isVisible(), c.up);
        EXPECT_EQ(page->getDownArrow()->isVisible(), c.down);
    }
}

TEST_F(DialogBoxTest, TheTutorialSwitchFlipsTheSavedFlagOnEveryTap) {
    GameState_DialogBox* page = showPage(GS_HELP);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getTutorialToggle(), nullptr);
    EXPECT_EQ(page->getTutorialToggle()->getSelectedIndex(), 0u);  // pending in a new profile
    // The flag starts at 1, so three taps give 0, 1, 0. The odd number leaves it clear for the
    // check after the loop, which expects a new page to start at index 1.
    for (int expected : {0, 1, 0}) {
        SCOPED_TRACE(expected);
        harness().tap(kToggle);
        EXPECT_EQ(profile().appSave.tutorialPending, expected);
        EXPECT_EQ(fileByte(CCTotalManager::kSaveFile, kSaveTutorialPending), expected);
        // The index runs opposite to the flag: state 0 is shown while the tutorial is pending.
        EXPECT_EQ(page->getTutorialToggle()->getSelectedIndex(), expected ? 0u : 1u);
    }
    // A page built with the flag clear starts in the other state; the second page has no switch.
    EXPECT_EQ(showPage(GS_HELP)->getTutorialToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(showPage(GS_ABOUT)->getTutorialToggle(), nullptr);
}

TEST_F(DialogBoxTest, TheBackKeyAndTheBackButtonFadeToTheMainMenu) {
    // Each way back is tried on one page: the key on the about page, the button on the help page.
    for (bool key : {true, false}) {
        SCOPED_TRACE(key);
        showPage(key ? GS_ABOUT : GS_HELP);
        // Cleared once the page is up, so that the single click counted below can only come from
        // leaving it.
        eng::AudioEngine::shared().clearHistory();
        if (key) harness().keyBack();
        else
            harness().tap(kBack);
        harness().step();
        EXPECT_EQ(played("effect", SND_CLICK), 1);
        EXPECT_EQ(runningState(), GS_MAIN_MENU);
        expectFade();
    }
}

TEST_F(DialogBoxTest, Screenshots) {
    showPage(GS_HELP);
    harness().step(70);
    screenshot("help_page");
    // This is a newly built page, not the one pictured above; offset 0 brings the last lines into
    // view.
    showPage(GS_HELP)->getScrollView()->setContentOffset(Vec2(0, 0));
    harness().step(70);
    screenshot("help_page_end");
    showPage(GS_ABOUT);
    harness().step(70);
    screenshot("about_page");
}

}  // namespace
