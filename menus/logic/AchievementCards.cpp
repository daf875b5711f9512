/*
 * Maps cards to achievement ids around the unlisted gap: card 2 gives 2, card 3 gives 7, card 55
 * gives 59.
 */
#include "menus/logic/AchievementCards.h"

int AchievementCards::achievementOf(int card) {
    if (card < 0 || card >= kCardCount) return -1;
    return card < kFirstUnlisted ? card : card + kUnlistedCount;
}

bool AchievementCards::isDone(const stuAppSave_tag& save, int id) {
    return id >= 0 && id < kAchievementCount && save.honors[id] != 0;
}
