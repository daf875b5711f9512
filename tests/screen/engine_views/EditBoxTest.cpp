// The edit box: focus by tap, typing through the keyboard entry points, the character limit with
// multi-byte text, and when the delegate hears that editing ended.
#include "ViewTestSupport.h"
#include "engine/EditBox.h"
#include "engine/InputRouter.h"
#include "engine/InputScript.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"

using namespace eng;
using namespace viewtest;

namespace {

// Puts all four callbacks into one list of strings, so a test can compare their order across kinds
// as well as their number. "end" reads the text from the box at that moment, while "changed"
// records the text handed to the callback.
struct Recorder : EditBoxDelegate {
    std::vector<std::string> events;
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox* box) override { events.push_back("end " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
};

// The boxes leave the stage without a word to the delegate, so the recorder may outlive them
// or not.
class EditBoxTest : public StageTest {
protected:
    // A 200 x 40 box centred at `at`.
    EditBox* makeBox(Vec2 at, int maxLength = 0) {
        EditBox* box = EditBox::create(Size(200, 40), Scale9Sprite::create());
        box->setPosition(at);
        box->setFont("sans", 20);
        box->setFontColor(Color3B(255, 0, 0));
        box->setPlaceHolder("Name:");
        box->setPlaceholderFontColor(Color3B(255, 255, 255));
        box->setMaxLength(maxLength);
        box->setReturnType(EditBoxReturnType::DONE);
        // Every box of a test reports to the same recorder, so the events of two boxes land in one
        // list in the order they happened.
        box->setDelegate(&recorder_);
        scene_->addChild(box);
        return box;
    }

    Recorder recorder_;
};

// One row of the limit table. `maxLength` counts characters, not bytes, and 0 means no limit; each
// entry of `typed` is one call of the keyboard entry point; `changes` is how many of those calls
// must report a changed text.
struct LimitCase {
    const char* name;
    int maxLength;
    std::vector<std::string> typed;
    std::string expected;
    size_t changes;
};

TEST_F(EditBoxTest, TypedTextKeepsToTheCharacterLimit) {
    // In the first case the limit is 4 and the first piece is 3 characters in 5 bytes. That leaves
    // room for one of the next three, so its first three-byte letter stays, the rest is dropped,
    // and both pieces count as changes. Some literals are split because a hex escape takes in
    // every hex digit after it: an "a" or "d" written straight on would become part of the byte.
    const LimitCase cases[] = {
        {"two-byte and three-byte letters",
         4,
         {"\xC3\xA9t\xC3\xA9", "\xE4\xB8\x96\xE7\x95\x8C!"},
         "\xC3\xA9t\xC3\xA9\xE4\xB8\x96",
         2},
        {"four-byte letter counts once", 2, {"\xF0\x9F\x98\x80", "xy"}, "\xF0\x9F\x98\x80x", 2},
        {"nothing more once full", 3, {"abc", "d", "\xE4\xB8\x96"}, "abc", 1},
        {"no limit",
         0,
         {"ab",
          "\xC3\xA7"
          "d"},
         "ab\xC3\xA7"
         "d",
         2},
        {"malformed bytes become one mark each",
         2,
         {"\xFF"
          "ab"},
         "\xEF\xBF\xBD"
         "a",
         1},
        {"control characters dropped", 5, {"a\nb\tc"}, "abc", 1},
    };
    EditBox* box = makeBox(Vec2(400, 240));
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One box serves all cases, so the text of the case before has to go first or it would use
        // up the new limit.
        box->setText("");
        box->setMaxLength(c.maxLength);
        box->beginEditing();
        // Cleared after editing has begun, so that only what the typing causes is counted.
        recorder_.events.clear();
        // True means that a box took the input, not that its text changed: in the "nothing more
        // once full" case the last two pieces are dropped and still return true.
        for (const std::string& piece : c.typed) EXPECT_TRUE(EditBox::handleTextInput(piece.c_str()));
        EXPECT_EQ(box->getText(), c.expected);
        size_t changes = 0;
        // `rfind` with position 0 can match only at the start, so this tests for a prefix and adds
        // 1 for each match.
        for (const std::string& e : recorder_.events) changes += e.rfind("changed ", 0) == 0;
        EXPECT_EQ(changes, c.changes);
        box->endEditing();
    }
}

TEST_F(EditBoxTest, BackspaceRemovesWholeCharacters) {
    EditBox* box = makeBox(Vec2(400, 240), 4);
    box->beginEditing();
    // Three characters of 1, 3 and 4 bytes, within the limit of 4. Each deletion must take a whole
    // character, so the first one removes four bytes at once.
    box->insertText("a\xE4\xB8\x96\xF0\x9F\x98\x80");
    EXPECT_TRUE(EditBox::handleKey(EditBoxKey::BACKSPACE));
    EXPECT_EQ(box->getText(), "a\xE4\xB8\x96");
    box->deleteBackward();
    box->deleteBackward();
    box->deleteBackward();  // already empty: no change reported
    EXPECT_EQ(box->getText(), "");
    // The space is the recorder's own separator: this is a change whose new text is empty.
    EXPECT_EQ(recorder_.events.back(), "changed ");
    EXPECT_EQ(recorder_.events.size(), 5u);  // begin, typed, and three deletions
}

TEST_F(EditBoxTest, TapFocusesAndReturnEndsTheEdit) {
    EditBox* box = makeBox(Vec2(400, 240), 4);
    box->setText("Ann");
    harness_->step();
    EXPECT_FALSE(EditBox::handleTextInput("x"));  // nobody is editing yet
    // The box spans x 300 to 500 and y 220 to 260, so the tap is well off its centre but still on
    // it.
    harness_->tap(Vec2(480, 250));                // inside the 200 x 40 box
    harness_->step();
    ASSERT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::editingBox(), box);
    // "Ann" has room for one more of the 4 characters, so only the "i" is taken.
    EXPECT_TRUE(EditBox::handleTextInput("ie"));
    EXPECT_TRUE(EditBox::handleKey(EditBoxKey::RETURN));
    harness_->step();
    EXPECT_FALSE(box->isEditing());
    // The end of editing is reported before the return. The earlier `setText("Ann")` left no
    // event, and neither did the "x" typed while nothing had the focus.
    EXPECT_EQ(recorder_.events, (std::vector<std::string>{"begin", "changed Anni", "end Anni", "return"}));
    // Return ended the edit, so there is no box left to take a second one.
    EXPECT_FALSE(EditBox::handleKey(EditBoxKey::RETURN));

    // A tap outside the box ends editing as well.
    recorder_.events.clear();
    harness_->tap(Vec2(400, 240));
    harness_->tap(Vec2(100, 100));
    harness_->step();
    // The end comes without a "return" here, which is how a delegate can tell a tap elsewhere from
    // the return key.
    EXPECT_EQ(recorder_.events, (std::vector<std::string>{"begin", "end Anni"}));
}

TEST_F(EditBoxTest, StartingAnotherBoxEndsTheFirst) {
    EditBox* first = makeBox(Vec2(400, 300));
    EditBox* second = makeBox(Vec2(400, 150));
    first->setText("one");
    second->setText("two");
    first->beginEditing();
    second->beginEditing();
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    // The first box ends before the second begins, so at no point do two boxes count as being
    // edited; the static entry points name no box and rely on that.
    EXPECT_EQ(recorder_.events, (std::vector<std::string>{"begin", "end one", "begin"}));
}

TEST_F(EditBoxTest, LeavingTheStageWhileEditingTellsNobody) {
    EditBox* box = makeBox(Vec2(400, 240));
    box->beginEditing();
    box->insertText("hi");
    recorder_.events.clear();
    // The box is still read after it has left its parent, so the guard keeps it alive until the
    // end of the test.
    RefGuard<EditBox> keep(box);
    box->removeFromParent();
    harness_->step();
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_FALSE(box->isEditing());
    // Leaving the stage also clears the shared notion of the box being edited; otherwise the next
    // typed text would go to a box that is no longer shown.
    EXPECT_EQ(EditBox::editingBox(), nullptr);
    EXPECT_FALSE(EditBox::handleTextInput("x"));
    EXPECT_EQ(box->getText(), "hi");
}

TEST_F(EditBoxTest, ItsOwnTouchPriorityDecidesWhoGetsTheTap) {
    // A swallowing handler at priority -200 over the whole window.
    struct Catcher : Layer {
        bool touchBegan(Touch*) override { return true; }
    };
    struct Case {
        int boxPriority;
        bool focuses;
    };
    // Lower numbers are asked first: -300 comes before the catcher's -200 and gets the tap, while
    // -128 and 0 come after it and never see it. The box is added after the catcher in each round,
    // so the order in the scene does not decide.
    for (const Case c : {Case{-300, true}, Case{-128, false}, Case{0, false}}) {
        SCOPED_TRACE(c.boxPriority);
        Layer* catcher = makeAutoreleased<Catcher>();
        catcher->setTouchMode(Layer::TouchMode::OneByOne);
        catcher->setTouchPriority(-200);
        catcher->setTouchEnabled(true);
        scene_->addChild(catcher);
        EditBox* box = makeBox(Vec2(400, 240));
        box->setTouchPriority(c.boxPriority);
        harness_->step();
        harness_->tap(Vec2(400, 240));
        harness_->step();
        EXPECT_EQ(box->isEditing(), c.focuses);
        // Each round takes down its own box and catcher, so that neither can claim the tap of the
        // next.
        box->endEditing();
        box->setDelegate(nullptr);
        box->removeFromParent();
        catcher->removeFromParent();
    }
}

}  // namespace

// A script's text events type into the box that has the focus, as the keyboard does: spaces kept,
// the character limit applied, nothing typed while no box is being edited.
TEST_F(EditBoxTest, AScriptsTextGoesToTheBoxBeingEdited) {
    EditBox* box = makeBox(Vec2(400, 240), 12);
    EditBox* other = makeBox(Vec2(400, 100), 12);
    harness_->step();
    InputScript script;
    std::string error;
    // One space ends the word "text" and everything after it is typed, so the two spaces on frame
    // 3 give a text that starts with one space.
    ASSERT_TRUE(
        script.parse("0 text lost\n"
                     "1 down 480 250\n"
                     "1 up 480 250\n"
                     "2 text Gr\xC3\xBC\xC3\x9F"
                     "e  \xE4\xB8\x96\n"
                     "3 text  and more than fits\n",
                     error))
        << error;
    InputRouter router(Size(800, 480));
    // Runs up to and including the last frame, whose events would otherwise not be fed. Frame 0
    // types with no focus, frame 1 taps the first box, frame 2 types 8 characters, and frame 3 has
    // room for 4 more, " and".
    for (long frame = 0; frame <= script.lastFrame(); ++frame) {
        script.feed(frame, router);
        harness_->step();
    }
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(box->getText(),
              "Gr\xC3\xBC\xC3\x9F"
              "e  \xE4\xB8\x96 and");  // 12 characters
    EXPECT_EQ(other->getText(), "");
    // Had the text of frame 0 reached a box, a "changed" event would stand before this one.
    EXPECT_EQ(recorder_.events.front(), "begin");
}

// The text and the placeholder start the padding in from the box's left edge: 6 unless set, as
// set, and a negative padding counts as none.
TEST_F(EditBoxTest, TextStartsThePaddingInFromTheLeftEdge) {
    EditBox* box = makeBox(Vec2(400, 240));
    box->setText("Kiko");
    ASSERT_NE(box->getTextLabel(), nullptr);
    ASSERT_NE(box->getPlaceholderLabel(), nullptr);
    EXPECT_FLOAT_EQ(box->getTextPadding(), 6);
    EXPECT_FLOAT_EQ(box->getTextLabel()->getPositionX(), 6);
    const struct { float set, expected; } cases[] = {{12, 12}, {0, 0}, {-5, 0}, {7.5f, 7.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "padding " << c.set);
        // The text is already set and no frame is stepped, so the labels have to move within this
        // call.
        box->setTextPadding(c.set);
        EXPECT_FLOAT_EQ(box->getTextPadding(), c.expected);
        EXPECT_FLOAT_EQ(box->getTextLabel()->getPositionX(), c.expected);
        EXPECT_FLOAT_EQ(box->getPlaceholderLabel()->getPositionX(), c.expected);
    }
}
