// The tutorial run headless on the built content: its lessons freeze the world until the swipe they
// teach and let every other swipe pass, the double jump allows two jumps between landings, and the
// tutorial ends in a real run, by itself at the end of its script or at once by its close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/testing/TestHarness.h"
#include "run/CGamePlayer.h"
#include "run/GameState_Game_Teach.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CGameScene.h"
#include "toolkit/PanelParts.h"
#include "track/CCMapNode.h"
#include "track/logic/MapRecord.h"
#include "track/logic/TrackTypes.h"

namespace {

const eng::Vec2 kFrom(300, 200);
const eng::Vec2 kUp(300, 330);
const eng::Vec2 kDown(300, 80);
const eng::Vec2 kRight(430, 205);
const eng::Vec2 kLeft(170, 200);
const eng::Vec2 kCloseButton(660, 330);
constexpr int kPlentyOfFrames = 3000;

class TeachRun : public fixtures::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        RandomSource::game().seed48(7);
        profile().gameMode = MODE_SINGLE;
    }

    GameState_Game_Teach* start() { return showState<GameState_Game_Teach>(GS_TEACH); }
    bool stepUntil(const std::function<bool()>& holds, int maxFrames = kPlentyOfFrames) {
        return ScreenTest::stepUntil(holds, maxFrames);
    }
    void swipe(eng::Vec2 to) { harness().swipe(kFrom, to, 3); }
};

// The text of the hint up now ("" for none).
std::string hintShown(const GameState_Game_Teach* t) {
    if (!t->textBox) return "";
    const std::vector<std::string> texts = fixtures::labelTexts(t->textBox);
    return texts.empty() ? "" : texts.front();
}

std::vector<float> positions(const GameState_Game_Teach* t) {
    std::vector<float> xs;
    for (const CCMapNode* s : t->segments) xs.push_back(s ? s->getPositionX() : 0.0f);
    xs.push_back(t->runner->getSkeleton()->getPositionY());
    return xs;
}

// A frozen lesson: nothing moves, the tick stands, and the swipes of other lessons do nothing.
void expectFrozenAgainst(GameState_Game_Teach* t, eng::testing::TestHarness& h, const std::vector<eng::Vec2>& wrong) {
    ASSERT_TRUE(t->frozen());
    ASSERT_TRUE(t->script.lessons.awaitingMove);
    EXPECT_NE(t->veil, nullptr);
    EXPECT_NE(t->gesture, nullptr);
    const std::vector<float> before = positions(t);
    const long ticks = t->ticksRun();
    const int runnerState = t->runner->actionState;
    h.step(90);
    for (eng::Vec2 to : wrong) {
        h.swipe(kFrom, to, 3);
        h.step(10);
    }
    h.tap(eng::Vec2(300, 200));
    h.step(10);
    EXPECT_TRUE(t->frozen());
    EXPECT_TRUE(t->script.lessons.awaitingMove);
    EXPECT_EQ(t->ticksRun(), ticks);
    EXPECT_EQ(positions(t), before);
    EXPECT_EQ(t->runner->actionState, runnerState);
    EXPECT_NE(t->veil, nullptr);
}

TEST_F(TeachRun, BuildsTheRingWithThePitOnce) {
    GameState_Game_Teach* t = start();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lastSegment, 11);
    EXPECT_EQ(t->trackY, -25);
    float x = 0;
    for (int i = 0; i < GameState_Game_Teach::kSegments; ++i) {
        const CCMapNode* s = t->segments[size_t(i)];
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(t->getChildByTag(i), s);
        const long expected = i == 4 ? 112 : i == 5 ? 121 : i == 6 ? 113 : 100;
        EXPECT_EQ(s->getResId(), expected) << i;
        EXPECT_GT(s->tileSpriteCount() + (expected == 121 ? 1 : 0), 0) << i;
        x += s->getRecord()->head().width * 50.0f;
    }
    EXPECT_EQ(t->ringWidth, static_cast<int16_t>(x));
    harness().step();  // the first tick puts up the welcome hint
    EXPECT_NE(t->textBox, nullptr);
    EXPECT_EQ(t->veil, nullptr);
    EXPECT_EQ(t->runner->actionState, AS_RUN);
    EXPECT_EQ(t->getChildByTag(GameState_Game_Teach::kRunnerTag), t->runner);

    // 300 points a second, whatever the ticks: 20 frames move every segment by 100.
    const float first = t->segments[11]->getPositionX();
    harness().step(20);  // ten ticks
    EXPECT_NEAR(t->segments[11]->getPositionX(), first - 100.0f, 0.01f);

    // Once the whole ring has been renewed, every segment is a plain one.
    ASSERT_TRUE(stepUntil([&] { return t->recycled >= 12 || t->frozen(); }));
    ASSERT_TRUE(t->frozen());  // the jump lesson comes first
}

TEST_F(TeachRun, LessonsFreezeAndResumeOnTheirSwipeAndEndInARun) {
    GameState_Game_Teach* t = start();
    ASSERT_NE(t, nullptr);
    const TeachLessons& l = t->script.lessons;

    // Jump: frozen before the pit, deaf to the other swipes.
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    EXPECT_TRUE(l.jumpLesson);
    EXPECT_EQ(t->recycled, 2);
    screenshot("teach_jump_hint");
    expectFrozenAgainst(t, harness(), {kDown, kRight, kLeft});
    swipe(kUp);
    EXPECT_FALSE(t->frozen());
    EXPECT_FALSE(l.awaitingMove);
    EXPECT_EQ(t->runner->actionState, AS_JUMP);
    EXPECT_EQ(t->veil, nullptr);
    EXPECT_EQ(t->gesture, nullptr);
    // In the air, and a second swipe up does not start it again.
    ASSERT_TRUE(stepUntil([&] { return t->jumpOffset < -60; }, 60));
    const int phase = t->runner->jumpPhase;
    swipe(kUp);
    EXPECT_GE(t->runner->jumpPhase, phase);
    ASSERT_TRUE(stepUntil([&] { return t->runner->actionState == AS_RUN; }, 120));
    EXPECT_EQ(t->jumpOffset, 0.0);

    // Slip.
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    EXPECT_TRUE(l.slipLesson);
    EXPECT_FALSE(l.jumpLesson);
    EXPECT_EQ(t->recycled, 13);
    expectFrozenAgainst(t, harness(), {kUp, kRight, kLeft});
    swipe(kDown);
    EXPECT_FALSE(t->frozen());
    EXPECT_EQ(t->runner->actionState, AS_SLIP);

    // Attack: the enemy flies off.
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    EXPECT_TRUE(l.attackLesson);
    EXPECT_EQ(t->recycled, 25);
    expectFrozenAgainst(t, harness(), {kUp, kDown, kLeft});
    const eng::Vec2 enemy = t->practiceEnemy->getPosition();
    swipe(kRight);
    EXPECT_FALSE(t->frozen());
    EXPECT_EQ(t->runner->actionState, AS_ATTACK);
    EXPECT_EQ(t->overlayOn[5], 0);
    harness().step(70);
    EXPECT_GT(t->practiceEnemy->getPositionY(), enemy.y + 700);

    // Double jump: the world keeps moving; two jumps between landings, a third ends the waiting.
    ASSERT_TRUE(stepUntil([&] { return l.doubleJumpLesson; }));
    EXPECT_FALSE(l.attackLesson);
    EXPECT_FALSE(t->frozen());
    ASSERT_TRUE(l.awaitingMove);
    ASSERT_TRUE(stepUntil([&] { return t->runner->actionState == AS_RUN; }, 120));
    swipe(kUp);
    EXPECT_EQ(t->runner->actionState, AS_JUMP);
    EXPECT_EQ(l.jumpsSinceLanding, 1);
    ASSERT_TRUE(stepUntil([&] { return t->runner->jumpPhase == JP_RISE && t->jumpOffset < -30; }, 60));
    swipe(kUp);
    EXPECT_EQ(l.jumpsSinceLanding, 2);
    EXPECT_EQ(t->runner->jumpPhase, JP_TAKEOFF);  // a second take-off in the air
    swipe(kUp);
    EXPECT_EQ(l.jumpsSinceLanding, 3);
    EXPECT_FALSE(l.awaitingMove);
    harness().step(4);
    swipe(kUp);
    EXPECT_EQ(l.jumpsSinceLanding, 3);
    EXPECT_NE(t->runner->jumpPhase, JP_TAKEOFF);
    ASSERT_TRUE(stepUntil([&] { return t->runner->actionState == AS_RUN; }, 200));
    EXPECT_EQ(l.jumpsSinceLanding, 0);
    EXPECT_TRUE(l.awaitingMove);  // the next landing opens the next jump
    // The double jump made is praised.
    ASSERT_TRUE(stepUntil([&] { return t->recycled == 44; }));
    EXPECT_EQ(hintShown(t), CCResManager::shared()->GetText(TeachScript::kDoubleJumpPraise));

    // The last hint, then the real run, with no transition.
    ASSERT_TRUE(stepUntil([&] { return !l.doubleJumpLesson; }));
    EXPECT_EQ(t->recycled, 49);
    EXPECT_FALSE(l.awaitingMove);
    EXPECT_EQ(t->gesture, nullptr);
    for (const CCMapNode* s : t->segments) EXPECT_EQ(s->getResId(), 100);
    // The tutorial layer goes with its scene, so it is read for the last time on the frame before
    // the run: the script's last row comes round as the 67th segment is made, and the run takes
    // over on that same frame.
    int recycledBeforeTheRun = -1;
    ASSERT_TRUE(stepUntil([&] {
        if (runningState() == GS_RUN) return true;
        recycledBeforeTheRun = t->recycled;
        return false;
    }));
    EXPECT_FALSE(eng::Director::shared().isInTransition());
    EXPECT_EQ(recycledBeforeTheRun, 66);
    EXPECT_NE(CCTotalManager::shared()->liveRun, nullptr);
}

// The slide and attack lessons stop the world before the runner reaches the barrier or the enemy:
// the runner's figure (at most this far ahead of its x) ends short of the barrier's posts and of
// the enemy's figure.
TEST_F(TeachRun, LessonsFreezeBeforeTheRunnerReachesTheBarrierAndTheEnemy) {
    constexpr float kRunnerFront = 40.0f;
    constexpr float kEnemyHalfWidth = 30.0f;
    GameState_Game_Teach* t = start();
    ASSERT_NE(t, nullptr);
    const TeachLessons& l = t->script.lessons;
    const float front = t->runner->getSkeleton()->getPositionX() + kRunnerFront;
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    swipe(kUp);
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    ASSERT_TRUE(l.slipLesson);
    screenshot("teach_slip_lesson");
    for (const eng::Sprite* s : t->obstacles) {
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->boundingBox().origin.x, front);
        EXPECT_LT(s->boundingBox().origin.x, 400.0f);  // near enough to read as the slide's cause
    }
    swipe(kDown);
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    ASSERT_TRUE(l.attackLesson);
    EXPECT_GT(t->practiceEnemy->getPositionX() - kEnemyHalfWidth, front);
    EXPECT_LT(t->practiceEnemy->getPositionX(), 400.0f);
}

// The slide lasts until the practice barrier has passed: the runner stands up behind it, never
// under its spikes. The frames of the slide at the barrier and of the standing up are kept.
TEST_F(TeachRun, TheRunnerStandsUpClearOfTheBarrier) {
    constexpr float kRunnerHalfWidth = 40.0f;  // the runner's figure at most this far to each side of its x
    GameState_Game_Teach* t = start();
    ASSERT_NE(t, nullptr);
    const float x = t->runner->getSkeleton()->getPositionX();
    auto barrierRight = [&] {
        float right = -1e9f;
        for (const eng::Sprite* s : t->obstacles) {
            if (!s) continue;
            const eng::Rect box = s->boundingBox();
            right = std::max(right, box.origin.x + box.size.width);
        }
        return right;
    };
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    swipe(kUp);
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    ASSERT_TRUE(t->script.lessons.slipLesson);
    swipe(kDown);
    ASSERT_EQ(t->runner->actionState, AS_SLIP);

    bool underShot = false, held = false;
    ASSERT_TRUE(stepUntil(
        [&] {
            held = held || t->slideHeld();
            if (!underShot && barrierRight() - 60 < x) {
                harness().step();  // drawn
                screenshot("teach_slide_under_barrier");
                underShot = true;
            }
            return t->runner->actionState != AS_SLIP;
        },
        200));
    harness().step();
    screenshot("teach_slide_stand_up");
    EXPECT_EQ(t->runner->actionState, AS_RUN);
    EXPECT_LT(barrierRight(), x - kRunnerHalfWidth) << "the barrier has passed the runner's back";
    EXPECT_TRUE(held) << "the slide waited for the barrier";
    EXPECT_FALSE(t->slideHeld());
    // The slide over, the lesson goes on as before: the next swipe down is a plain one.
    ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
    EXPECT_TRUE(t->script.lessons.attackLesson);
}

// Without a double jump in its lesson, the hint after it asks for one instead of praising it.
TEST_F(TeachRun, NoPraiseForADoubleJumpNotMade) {
    GameState_Game_Teach* t = start();
    ASSERT_NE(t, nullptr);
    for (eng::Vec2 move : {kUp, kDown, kRight}) {
        ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
        swipe(move);
    }
    ASSERT_TRUE(stepUntil([&] { return t->script.lessons.doubleJumpLesson; }));
    ASSERT_TRUE(stepUntil([&] { return t->recycled == 44; }));
    const std::string reminder = CCResManager::shared()->GetText(TeachScript::kDoubleJumpReminder);
    EXPECT_FALSE(reminder.empty());
    EXPECT_EQ(hintShown(t), reminder);
    EXPECT_FALSE(t->script.lessons.doubleJumped);
}

// Every hint of the tutorial stands in its bubble as far from the frame on the right as on the
// left, inside the frame's inner part, and the bubble inside the window.
TEST_F(TeachRun, EveryHintStandsInsideItsBubble) {
    GameState_Game_Teach* t = start();
    ASSERT_NE(t, nullptr);
    for (int id = 749; id <= 759; ++id) {
        SCOPED_TRACE(testing::Message() << "text " << id);
        t->dialog(id, 0);
        ASSERT_NE(t->textBox, nullptr);
        const eng::Size frame = t->textBox->getContentSize();
        const eng::Rect bubble = t->textBox->boundingBox();
        EXPECT_GE(bubble.minX(), 0.0f);
        EXPECT_LE(bubble.maxX(), 800.0f);
        const std::vector<eng::Label*> words = fixtures::all<eng::Label>(t->textBox);
        ASSERT_EQ(words.size(), 1u);
        const eng::Rect box = words[0]->boundingBox();
        EXPECT_NEAR(box.minX(), frame.width - box.maxX(), 1.0f);
        EXPECT_GE(box.minX(), PanelParts::kInnerMargin);
        EXPECT_GE(box.minY(), PanelParts::kInnerMargin - 8.0f);
        EXPECT_LE(box.maxY(), frame.height - PanelParts::kInnerMargin + 8.0f);
        t->textBox->removeFromParentAndCleanup(true);
        t->textBox = nullptr;
    }
}

// The close button, which ends the whole tutorial, carries its label inside its face.
TEST_F(TeachRun, CloseButtonsLabelFitsItsFace) {
    GameState_Game_Teach* t = start();
    ASSERT_NE(t, nullptr);
    eng::MenuItemSprite* close = nullptr;
    for (eng::Node* child : t->getChildren())
        if (auto* menu = dynamic_cast<eng::Menu*>(child))
            for (eng::Node* item : menu->getChildren())
                if (auto* i = dynamic_cast<eng::MenuItemSprite*>(item)) close = i;
    ASSERT_NE(close, nullptr);
    const eng::Node* face = close->getNormalImage();
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->getChildren().size(), 1u);
    const eng::Rect label = face->getChildren().front()->boundingBox();
    const eng::Size size = face->getContentSize();
    constexpr float kMargin = 4.0f;
    EXPECT_GE(label.origin.x, kMargin);
    EXPECT_GE(label.origin.y, kMargin);
    EXPECT_LE(label.origin.x + label.size.width, size.width - kMargin);
    EXPECT_LE(label.origin.y + label.size.height, size.height - kMargin);
    harness().step(2);
    screenshot("teach_close_button");
}

// The close button ends the tutorial at any time, frozen or not, through a short fade.
TEST_F(TeachRun, CloseButtonStartsTheRunAtOnce) {
    struct Case {
        const char* name;
        bool waitForLesson;
    };
    const Case cases[] = {{"while scrolling", false}, {"while frozen", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState_Game_Teach* t = start();
        ASSERT_NE(t, nullptr);
        harness().step(10);
        if (c.waitForLesson) {
            ASSERT_TRUE(stepUntil([&] { return t->frozen(); }));
        }
        harness().tap(kCloseButton);
        EXPECT_TRUE(t->leaving());
        harness().step();
        EXPECT_NE(runningState(), GS_TEACH);  // fading to the run
        EXPECT_TRUE(stepUntil([&] { return runningState() == GS_RUN; }, 40));
    }
}

}  // namespace
