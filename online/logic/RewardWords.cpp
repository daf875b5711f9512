/*
 * Collects the non-empty parts of a reward first, so that the joining words can be chosen by their
 * count.
 */
#include "online/logic/RewardWords.h"

#include <cstddef>

std::vector<RewardWords::Piece> RewardWords::line(const Reward& reward) {
    std::vector<std::vector<Piece>> parts;
    if (reward.gold != 0) parts.push_back({{0, reward.gold}, {TXT_GOLD, 0}});
    if (reward.diamonds != 0)
        parts.push_back({{0, reward.diamonds}, {reward.diamonds == 1 ? TXT_DIAMOND : TXT_DIAMONDS, 0}});
    if (reward.trial == Trial::Role2) parts.push_back({{TXT_TRIAL_ROLE2, 0}});
    else if (reward.trial == Trial::Role3)
        parts.push_back({{TXT_TRIAL_ROLE3, 0}});

    // A reward with no parts gives the lead alone.
    std::vector<Piece> out{{TXT_LEAD, 0}};
    for (size_t i = 0; i < parts.size(); ++i) {
        // With three parts, the second follows a comma and the third an "and"; with two, the
        // second follows the "and".
        if (i > 0) out.push_back(Piece{i + 1 == parts.size() ? TXT_AND : TXT_COMMA, 0});
        out.insert(out.end(), parts[i].begin(), parts[i].end());
    }
    return out;
}
