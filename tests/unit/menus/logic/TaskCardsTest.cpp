// The task screen's cards: the text of every task type's ladder row, and the progress against the
// row's target for the seven types that accumulate over runs.
#include <gtest/gtest.h>

#include <string>

#include "menus/logic/TaskCards.h"

namespace {

stuTaskSlot_tag slot(int32_t type, int32_t step) {
    stuTaskSlot_tag s;
    s.type = type;
    s.step = step;
    for (int j = 0; j < kTaskProgress; ++j) s.progress[j] = 100 + j;  // counter j reads 100 + j
    return s;
}

std::string line(const TaskCard& c) {
    return c.showsProgress ? std::to_string(c.progress) + " / " + std::to_string(c.target) : "";
}

}  // namespace

TEST(TaskCards, TextAndProgressOfEveryType) {
    struct Case {
        int32_t type, step;
        unsigned text;
        const char* progress;  // "n / target", empty for the per-run types
    };
    const Case cases[] = {
        {0, 0, 10, ""},           {0, 9, 19, ""},
        {1, 0, 20, "100 / 5000"}, {1, 8, 28, "100 / 30000"},
        {2, 7, 37, ""},           {3, 5, 45, "101 / 1000000"},
        {4, 0, 50, ""},           {5, 3, 63, "102 / 5000"},
        {6, 2, 72, ""},           {7, 3, 83, "103 / 50"},
        {8, 1, 91, ""},           {9, 2, 102, "104 / 20"},
        {10, 2, 112, ""},         {11, 1, 121, "105 / 20"},
        {12, 3, 133, "106 / 10"}, {12, 6, 136, "106 / 50"},
        {13, 4, 144, ""},         {14, 6, 156, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        const TaskCard card = TaskCards::card(slot(c.type, c.step));
        EXPECT_EQ(card.textId, c.text);
        EXPECT_EQ(line(card), c.progress);
    }
}

TEST(TaskCards, ANewProfileShowsThreeTextsWithoutProgress) {
    const stuAppSave_tag s = stuAppSave_tag::newFile();
    const unsigned texts[TaskCards::kCardCount] = {10, 30, 50};
    for (int k = 0; k < TaskCards::kCardCount; ++k) {
        const TaskCard card = TaskCards::card(s.tasks[k]);
        EXPECT_EQ(card.textId, texts[k]);
        EXPECT_FALSE(card.showsProgress);
    }
}

TEST(TaskCards, ASlotOutsideTheTablesShowsNothing) {
    struct Case {
        int32_t type, step;
    };
    // one past each end of a ladder, and types outside 0..14
    const Case cases[] = {{0, 10}, {1, 9}, {7, 4}, {12, 7}, {14, 7}, {3, -1}, {15, 0}, {-1, 0}, {1000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        const TaskCard card = TaskCards::card(slot(c.type, c.step));
        EXPECT_EQ(card.textId, 0u);
        EXPECT_FALSE(card.showsProgress);
    }
}
