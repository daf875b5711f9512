// The words of a reward line: one diamond in the singular, parts joined as a sentence.
#include <gtest/gtest.h>

#include "online/logic/RewardWords.h"

namespace {

using Piece = RewardWords::Piece;
using Trial = RewardWords::Trial;
// A piece holds a text id and a number; id 0 marks a piece that shows its number, as in {0, 88}.
constexpr unsigned LEAD = RewardWords::TXT_LEAD, GOLD = RewardWords::TXT_GOLD, ONE = RewardWords::TXT_DIAMOND,
                   MANY = RewardWords::TXT_DIAMONDS, COMMA = RewardWords::TXT_COMMA, AND = RewardWords::TXT_AND,
                   MONK = RewardWords::TXT_TRIAL_ROLE2;

TEST(RewardWords, OneAndManyAndTheJoins) {
    struct Case {
        const char* name;
        RewardWords::Reward reward;
        std::vector<Piece> line;
    };
    // A part with amount 0 is left out together with its join, so two parts are joined by "and"
    // alone, and the comma appears only between the first two of three. Only exactly 1 takes the
    // singular, which is why -1 reads as many. The lead stands even when nothing follows it.
    const Case cases[] = {
        {"a day's gold", {88, 0, Trial::None}, {{LEAD, 0}, {0, 88}, {GOLD, 0}}},
        {"one diamond", {0, 1, Trial::None}, {{LEAD, 0}, {0, 1}, {ONE, 0}}},
        {"two diamonds", {0, 2, Trial::None}, {{LEAD, 0}, {0, 2}, {MANY, 0}}},
        {"minus one is many", {0, -1, Trial::None}, {{LEAD, 0}, {0, -1}, {MANY, 0}}},
        {"gold and a diamond", {100, 1, Trial::None}, {{LEAD, 0}, {0, 100}, {GOLD, 0}, {AND, 0}, {0, 1}, {ONE, 0}}},
        {"three parts: a comma, then and",
         {100, 5, Trial::Role2},
         {{LEAD, 0}, {0, 100}, {GOLD, 0}, {COMMA, 0}, {0, 5}, {MANY, 0}, {AND, 0}, {MONK, 0}}},
        {"a trial run alone", {0, 0, Trial::Role2}, {{LEAD, 0}, {MONK, 0}}},
        {"nothing", {0, 0, Trial::None}, {{LEAD, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewardWords::line(c.reward), c.line);
    }
}

}  // namespace
