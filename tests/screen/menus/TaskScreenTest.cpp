// The task screen: the three cards of the profile's tasks, their progress, and cards that stand
// still.
#include <gtest/gtest.h>

#include "ProgressScreen.h"
#include "core/logic/ImageIds.h"
#include "menus/CGameState_Task.h"
#include "run/logic/TaskRules.h"

using namespace menustest;

namespace {

// Fills the three task slots of the profile, shows the task screen and reads the cards back as
// lists of texts, cell by cell from its table. The slots are written before the screen is made,
// and each case makes a new screen, so a card reflects the values just set. One test needs no
// screen: it lays out the task texts alone and measures them.
class TaskScreenTest : public ProgressScreen {
protected:
    CGameState_Task* showTasks() {
        harness().show(ScreenRegistry::makeScene(LinkedScreen::Tasks));
        return screen<CGameState_Task>();
    }
    std::vector<std::string> card(CGameState_Task* tasks, unsigned k) {
        return texts(tasks->getTable()->cellAtIndex(k));
    }
};

TEST_F(TaskScreenTest, EachCardShowsItsTaskAndTheProgressOfTheTasksThatAddUp) {
    struct Slot {
        int32_t type, step, progress;
    };
    struct Case {
        const char* name;
        Slot slots[3];
        std::vector<std::string> cards[3];
    };
    // A text id is 10 * (type + 1) + step, so type 12 at step 3 reads text 133 and type 3 at step
    // 5 reads text 45. In the last case type 15 and step 4 of type 7 lie outside the tables, and
    // their cards hold one empty text.
    const Case cases[] = {
        {"new profile", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{text(10)}, {text(30)}, {text(50)}}},
        {"runs, score and a per-run task",
         {{12, 3, 4}, {3, 5, 123456}, {0, 9, 77}},
         {{text(133), "4", "/", "10"}, {text(45), "123456", "/", "1000000"}, {text(19)}}},
        {"a slot outside the tables shows an empty card",
         {{5, 2, 999}, {15, 0, 1}, {7, 4, 2}},
         {{text(62), "999", "/", "3000"}, {""}, {""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 3; ++k) {
            stuTaskSlot_tag& slot = profile().appSave.tasks[k];
            slot.type = c.slots[k].type;
            slot.step = c.slots[k].step;
            // Types without a running counter give a negative index. The test must skip the write
            // then, or it would land in front of the progress array.
            const int counter = TaskRules::progressIndex(slot.type);
            if (counter >= 0) slot.progress[counter] = c.slots[k].progress;
        }
        CGameState_Task* tasks = showTasks();
        ASSERT_NE(tasks, nullptr);
        ASSERT_EQ(tasks->getTable()->numberOfCells(), 3u);
        for (unsigned k = 0; k < 3; ++k) {
            EXPECT_EQ(card(tasks, k), c.cards[k]) << "card " << k;
            // every picture and text stays inside the card, however long its counts
            eng::Node* cell = tasks->getTable()->cellAtIndex(k);
            const std::vector<eng::Sprite*> background = pictures(cell, IMG_CARD_CELL);
            ASSERT_EQ(background.size(), 1u);
            const eng::Rect cardBox = worldBox(background[0]);
            for (eng::Label* label : all<eng::Label>(cell)) {
                const eng::Rect box = worldBox(label);
                EXPECT_GE(box.minX(), cardBox.minX()) << label->getString();
                EXPECT_LE(box.maxX(), cardBox.maxX()) << label->getString();
            }
        }
        if (c.slots[0].type == 12) screenshot("tasks");
    }
}

TEST_F(TaskScreenTest, TheCardsStandStill) {
    CGameState_Task* tasks = showTasks();
    ASSERT_NE(tasks, nullptr);
    // The offset is taken before any touch, so a swipe of 600 points to the left that moved the
    // cards even a little would show.
    const eng::Vec2 before = tasks->getTable()->getContentOffset();
    harness().swipe(eng::Vec2(700, 240), eng::Vec2(100, 240), 10);
    harness().tap(eng::Vec2(400, 240));
    harness().step(10);
    EXPECT_EQ(tasks->getTable()->getContentOffset(), before);
    EXPECT_EQ(played("effect", SND_CLICK), 0);
    EXPECT_EQ(screen<CGameState_Task>(), tasks);
}

TEST_F(TaskScreenTest, EveryTaskTextFitsItsBox) {
    for (int32_t type = 0; type < kTaskTypes; ++type) {
        for (int32_t step = 0; step < TaskRules::ladderSize(type); ++step) {
            const unsigned id = unsigned(10 * (type + 1) + step);
            // The width is fixed at 130 and the height left open, so a long text wraps and grows
            // downwards. That is why only the height is checked.
            eng::Label* label = eng::Label::create(text(id), UiStyle::kFont, CGameState_Task::kTextSize,
                                                   eng::Size(130, 0), eng::TextHAlignment::CENTER);
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(text(id).empty()) << id;
            EXPECT_LE(label->getContentSize().height, 110) << id << ": " << text(id);
        }
    }
}

}  // namespace
