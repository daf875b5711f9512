#pragma once
// The words of a reward line ("You got 100 gold and 1 diamond"), as pieces of the string table and
// numbers, for the duel box and the daily panel alike: the lead, then each part of the reward
// (gold, diamonds, a trial run), the last two joined by "and", earlier ones by a comma; one
// diamond in the singular.
#include <cstdint>
#include <vector>

class RewardWords {
public:
    static constexpr unsigned TXT_TITLE = 1012;
    static constexpr unsigned TXT_LEAD = 1020;
    static constexpr unsigned TXT_GOLD = 1021;
    static constexpr unsigned TXT_DIAMONDS = 1022;
    static constexpr unsigned TXT_TRIAL_ROLE2 = 1023;
    static constexpr unsigned TXT_TRIAL_ROLE3 = 1024;
    static constexpr unsigned TXT_DIAMOND = 1025;
    static constexpr unsigned TXT_COMMA = 1026;
    static constexpr unsigned TXT_AND = 1027;

    // A trial run of role 2 or role 3 (the box reward's kinds), or none.
    enum class Trial { None, Role2, Role3 };
    struct Reward {
        int32_t gold = 0;
        int32_t diamonds = 0;
        Trial trial = Trial::None;
    };

    // One piece: a text of the string table, or a number.
    struct Piece {
        unsigned text = 0;  // 0 for a number
        int32_t number = 0;
        bool operator==(const Piece& o) const { return text == o.text && number == o.number; }
    };
    static std::vector<Piece> line(const Reward& reward);
};
