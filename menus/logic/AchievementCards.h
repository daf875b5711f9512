#pragma once
// The cards of the achievement screen: 56 cards, card i showing achievement i for i < 3 and
// i + 4 after that, so the four duel achievements (3 to 6) are never listed. Each card shows the
// achievement's title (text 200 + id), its description (300 + id) and, once reached, a done mark.
#include "core/logic/ProfileRecords.h"

namespace AchievementCards {

constexpr int kCardCount = 56;
constexpr int kFirstUnlisted = 3;  // ids 3..6 are the duel achievements
constexpr int kUnlistedCount = 4;
constexpr unsigned kTitleTexts = 200;
constexpr unsigned kDescriptionTexts = 300;

// The achievement id of card i; -1 outside 0..55.
int achievementOf(int card);
constexpr unsigned titleText(int id) { return kTitleTexts + static_cast<unsigned>(id); }
constexpr unsigned descriptionText(int id) { return kDescriptionTexts + static_cast<unsigned>(id); }
// The record has reached achievement id (0..59); false for any other id.
bool isDone(const stuAppSave_tag& save, int id);

}  // namespace AchievementCards
