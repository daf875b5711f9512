// The achievement screen's cards: which achievement each card shows, its texts and its done mark.
#include <gtest/gtest.h>

#include <vector>

#include "menus/logic/AchievementCards.h"

// Checks how card positions map to achievement ids, and how ids map to text numbers and done
// marks. Ids 3 to 6 have no card, so from card 3 on the id is the card plus 4, which gives 3 + 53
// = 56 cards. Text and done lookups take an id, not a card, so a card has to go through
// achievementOf first.
TEST(AchievementCards, FiftySixCardsWithoutTheDuelAchievements) {
    std::vector<int> ids;
    for (int i = 0; i < AchievementCards::kCardCount; ++i) ids.push_back(AchievementCards::achievementOf(i));
    std::vector<int> expected = {0, 1, 2};
    for (int id = 7; id <= 59; ++id) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    for (int card : {-1, 56, 60}) EXPECT_EQ(AchievementCards::achievementOf(card), -1) << card;
}

TEST(AchievementCards, TextsOfACard) {
    struct Case {
        int card;
        unsigned title, description;
    };
    // Title numbers are 200 plus the id and descriptions 300 plus the id. Card 3 is the first one
    // past the gap: id 7, hence 207 and 307.
    const Case cases[] = {{0, 200, 300}, {2, 202, 302}, {3, 207, 307}, {55, 259, 359}};
    for (const Case& c : cases) {
        const int id = AchievementCards::achievementOf(c.card);
        EXPECT_EQ(AchievementCards::titleText(id), c.title) << c.card;
        EXPECT_EQ(AchievementCards::descriptionText(id), c.description) << c.card;
    }
}

TEST(AchievementCards, DoneMarksFollowTheRecord) {
    struct Case {
        const char* name;
        std::vector<int> reached;
        std::vector<int> doneCards;
    };
    // The first list holds ids, the second card positions: id 39 is marked on card 35.
    const Case cases[] = {
        {"new profile", {}, {}},
        {"the first achievement", {0}, {0}},
        {"duel achievements are not listed", {3, 4, 5, 6}, {}},
        {"a few", {2, 7, 39, 59}, {2, 3, 35, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuAppSave_tag s = stuAppSave_tag::newFile();
        for (int id : c.reached) s.honors[id] = static_cast<uint8_t>(id == 39 ? 255 : 1);  // any non-zero byte
        std::vector<int> done;
        for (int i = 0; i < AchievementCards::kCardCount; ++i)
            if (AchievementCards::isDone(s, AchievementCards::achievementOf(i))) done.push_back(i);
        EXPECT_EQ(done, c.doneCards);
    }
    stuAppSave_tag all = stuAppSave_tag::newFile();
    // With every honor set, a false result can come only from the id being out of range.
    for (uint8_t& h : all.honors) h = 1;
    for (int id : {-1, 60}) EXPECT_FALSE(AchievementCards::isDone(all, id)) << id;
}
