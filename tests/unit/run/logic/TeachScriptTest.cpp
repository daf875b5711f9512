// The tutorial's script: rows keyed to the segment and the recycling count, taken once; each lesson
// answers only its own swipe; the double jump allows two jumps between landings.
#include <gtest/gtest.h>

#include "run/logic/TeachScript.h"

namespace {

TEST(TeachScript, RowsHoldOnTheirSegmentCountAndPlaceOnce) {
    struct Case {
        const char* name;
        int segment, recycled;
        float x;
        int textId;
    };
    const Case cases[] = {
        {"welcome anywhere", 0, 0, 5000, 749},
        {"jump lesson near the runner", 4, 2, 249.9f, 750},
        {"jump lesson not yet", 4, 2, 250, 0},
        {"wrong count", 4, 3, 100, 0},
        {"wrong segment", 5, 2, 100, 0},
        {"slip lesson once passed", 4, 13, 199.9f, 752},
        {"slip lesson not passed", 4, 13, 200, 0},
        {"praise", 9, 7, 0, 751},
        {"last hint", 4, 49, -10, 758},
        {"end", 9, 67, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeachScript s;
        const TeachCue cue = s.row(c.segment, c.recycled, c.x);
        EXPECT_EQ(cue.textId, c.textId);
        EXPECT_EQ(s.row(c.segment, c.recycled, c.x).textId, 0);  // taken once
    }
    TeachScript s;
    EXPECT_TRUE(s.row(9, 67, 249).startRun);
    EXPECT_FALSE(s.row(9, 67, 249).startRun);
}

TEST(TeachScript, LessonsAnswerOnlyTheirSwipe) {
    struct Case {
        const char* name;
        int recycled;
        SwipeGesture right;
        int kind;
    };
    const Case cases[] = {
        {"jump", 2, SwipeGesture::Jump, 0},
        {"slip", 13, SwipeGesture::Slip, 1},
        {"attack", 25, SwipeGesture::Attack, 2},
    };
    const SwipeGesture all[] = {SwipeGesture::None, SwipeGesture::Attack, SwipeGesture::Jump, SwipeGesture::Slip};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeachScript s;
        const TeachCue cue = s.row(4, c.recycled, 0);
        EXPECT_EQ(cue.kind, c.kind);
        EXPECT_TRUE(cue.freeze);
        EXPECT_TRUE(cue.stopDust);
        for (SwipeGesture g : all) {
            if (g == c.right) continue;
            EXPECT_FALSE(s.swipe(g).any());
            EXPECT_TRUE(s.lessons.awaitingMove);
        }
        const TeachMove m = s.swipe(c.right);
        EXPECT_TRUE(m.resume && m.removeVeil && m.removeGesture);
        EXPECT_FALSE(s.lessons.awaitingMove);
        EXPECT_FALSE(s.swipe(c.right).any());  // once answered, the same swipe again does nothing
    }
}

TEST(TeachScript, DoubleJumpTwiceBetweenLandings) {
    TeachScript s;
    const TeachCue cue = s.row(4, 37, 0);
    EXPECT_FALSE(cue.freeze);  // the world keeps moving
    EXPECT_TRUE(s.lessons.doubleJumpLesson);
    EXPECT_TRUE(s.swipe(SwipeGesture::Jump).jumpStart);
    EXPECT_TRUE(s.swipe(SwipeGesture::Jump).jumpStart);
    EXPECT_FALSE(s.swipe(SwipeGesture::Jump).jumpStart);  // the third ends the waiting
    EXPECT_FALSE(s.lessons.awaitingMove);
    EXPECT_FALSE(s.swipe(SwipeGesture::Jump).any());
    s.landed();
    EXPECT_EQ(s.lessons.jumpsSinceLanding, 0);
    EXPECT_TRUE(s.lessons.awaitingMove);
    EXPECT_TRUE(s.swipe(SwipeGesture::Jump).jumpStart);
    // The last hint ends the lesson; landings no longer open a jump.
    const TeachCue over = s.row(4, 49, -1);
    EXPECT_TRUE(over.removeGesture);
    EXPECT_FALSE(s.lessons.doubleJumpLesson);
    s.landed();
    EXPECT_FALSE(s.lessons.awaitingMove);
}

// The hint after the double-jump lesson praises a double jump only when one was made in the air.
TEST(TeachScript, DoubleJumpPraiseOnlyAfterADoubleJump) {
    struct Case {
        const char* name;
        int jumpsBeforeLanding, jumpsAfterLanding;
        int textId;
    };
    const Case cases[] = {
        {"no jump", 0, 0, TeachScript::kDoubleJumpReminder},
        {"single jumps only", 1, 1, TeachScript::kDoubleJumpReminder},
        {"a double jump", 2, 0, TeachScript::kDoubleJumpPraise},
        {"a double jump, then a single one", 2, 1, TeachScript::kDoubleJumpPraise},
        {"a refused third jump after a double", 3, 0, TeachScript::kDoubleJumpPraise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeachScript s;
        EXPECT_EQ(s.swipe(SwipeGesture::Jump).jumpStart, false);  // before the lesson nothing counts
        (void)s.row(4, 37, 0);
        for (int k = 0; k < c.jumpsBeforeLanding; ++k) (void)s.swipe(SwipeGesture::Jump);
        s.landed();
        for (int k = 0; k < c.jumpsAfterLanding; ++k) (void)s.swipe(SwipeGesture::Jump);
        EXPECT_EQ(s.row(9, 43, 249).textId, c.textId);
    }
}

}  // namespace
