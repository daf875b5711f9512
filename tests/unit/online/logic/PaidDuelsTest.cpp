// The record of paid and pressed duel boxes: what it knows a duel by, its limits, and its bytes.
#include <gtest/gtest.h>

#include "online/logic/PaidDuels.h"

namespace {

// The scores are fixed, so two calls with the same arguments give equal keys, and a case differs
// only in what it passes.
stuOnlineMatchInfo_tag decided(int32_t opp, uint8_t side, int32_t result, int32_t deadline) {
    stuOnlineMatchInfo_tag m;
    m.oppId = opp, m.mySide = side, m.result = result, m.deadline = deadline;
    m.side0Score1 = 900, m.side1Score1 = 700, m.side1Score2 = 800, m.side0Score2 = 650;
    return m;
}

TEST(PaidDuels, ADuelIsKnownByItsDecidedRecord) {
    const stuOnlineMatchInfo_tag m = decided(1002, 0, MR_SIDE0_WON, 5000);
    PaidDuels paid;
    paid.add(PaidDuels::keyOf(1001, m));
    // The box flags are not part of it: the same duel before and after its boxes were opened.
    stuOnlineMatchInfo_tag opened = m;
    // Opening boxes changes the record after payment; if the flags were in the key, a paid duel
    // would no longer be found.
    opened.boxOpened[0] = opened.boxOpened[1] = 1;
    EXPECT_TRUE(paid.contains(PaidDuels::keyOf(1001, opened)));
    struct Case {
        const char* name;
        int32_t player;
        stuOnlineMatchInfo_tag match;
    };
    // A copy with one score raised from 650 to 651, the smallest change that must make it another
    // duel.
    stuOnlineMatchInfo_tag otherScore = m;
    otherScore.side0Score2 = 651;
    const Case others[] = {
        {"another player", 1003, m},
        {"another opponent", 1001, decided(1004, 0, MR_SIDE0_WON, 5000)},
        {"another deadline", 1001, decided(1002, 0, MR_SIDE0_WON, 5001)},
        {"another side", 1001, decided(1002, 1, MR_SIDE0_WON, 5000)},
        {"another score", 1001, otherScore},
    };
    for (const Case& c : others) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(paid.contains(PaidDuels::keyOf(c.player, c.match)));
    }
    // The box follows from side and result together: 0 when the player's side won, 1 when it lost,
    // and -1 for a result that names neither side.
    EXPECT_EQ(PaidDuels::keyOf(1001, m).box(), 0);
    EXPECT_EQ(PaidDuels::keyOf(1001, decided(1002, 1, MR_SIDE0_WON, 1)).box(), 1);
    EXPECT_EQ(PaidDuels::keyOf(1001, decided(1002, 1, MR_SIDE1_WON, 1)).box(), 0);
    EXPECT_EQ(PaidDuels::keyOf(1001, decided(1002, 0, 7, 1)).box(), -1);
}

TEST(PaidDuels, APressedBoxWaitsUntilPaid) {
    PaidDuels paid;
    const PaidDuels::Key older = PaidDuels::keyOf(1001, decided(1002, 0, MR_SIDE0_WON, 10));
    // Both pressed later and with the later deadline than the other duel against the same
    // opponent.
    const PaidDuels::Key newer = PaidDuels::keyOf(1001, decided(1002, 0, MR_SIDE1_WON, 20));
    EXPECT_EQ(paid.asked(1001, 1002), nullptr);
    paid.ask(older);
    paid.ask(newer);
    // Asserted before the pointer is dereferenced, since asked gives null when nothing is waiting.
    ASSERT_NE(paid.asked(1001, 1002), nullptr);
    EXPECT_EQ(*paid.asked(1001, 1002), newer);
    EXPECT_EQ(paid.asked(1001, 1009), nullptr);
    // Paying also takes the duel off the pressed ones, so the older press against this opponent
    // comes forward.
    paid.add(newer);
    ASSERT_NE(paid.asked(1001, 1002), nullptr);
    EXPECT_EQ(*paid.asked(1001, 1002), older);
    paid.ask(newer);  // paid already: not pressed again
    EXPECT_EQ(*paid.asked(1001, 1002), older);
    // Drops what is still pressed against this opponent but leaves the paid record alone, as the
    // last check shows.
    paid.forgetAsked(1001, 1002);
    EXPECT_EQ(paid.asked(1001, 1002), nullptr);
    EXPECT_TRUE(paid.contains(newer));
}

TEST(PaidDuels, KeepsTheNewestAndReadsBackItsOwnBytes) {
    PaidDuels paid;
    // The index serves as the deadline, so every key is different. Five more than the limit push
    // out deadlines 0 to 4, which makes 5 the oldest one kept.
    for (int32_t i = 0; i < static_cast<int32_t>(PaidDuels::kKept) + 5; ++i)
        paid.add(PaidDuels::keyOf(1001, decided(1002, 0, MR_SIDE0_WON, i)));
    paid.ask(PaidDuels::keyOf(1001, decided(1003, 1, MR_SIDE0_WON, 7)));
    // The pressed duel is not counted in the size, yet it takes an entry of its own in the bytes
    // below.
    EXPECT_EQ(paid.size(), PaidDuels::kKept);
    EXPECT_FALSE(paid.contains(PaidDuels::keyOf(1001, decided(1002, 0, MR_SIDE0_WON, 4))));
    EXPECT_TRUE(paid.contains(PaidDuels::keyOf(1001, decided(1002, 0, MR_SIDE0_WON, 5))));

    const std::vector<uint8_t> bytes = paid.encode();
    EXPECT_EQ(bytes.size(), 8 + (PaidDuels::kKept + 1) * PaidDuels::kEntryBytes);
    PaidDuels back;
    ASSERT_TRUE(back.decode(bytes));
    EXPECT_EQ(back.encode(), bytes);
    ASSERT_NE(back.asked(1001, 1003), nullptr);

    // Field by field, little-endian: the first entry's player id, opponent and side.
    PaidDuels one;
    // Ids made of four different bytes reveal the byte order: 0x01020304 is written as 4, 3, 2, 1.
    one.add(PaidDuels::keyOf(0x01020304, decided(0x0a0b0c0d, 1, MR_SIDE1_WON, 9)));
    const std::vector<uint8_t> b = one.encode();
    ASSERT_EQ(b.size(), 8 + PaidDuels::kEntryBytes);
    // The count of paid duels fills the first four bytes, and the first entry starts right after
    // it at byte 4.
    EXPECT_EQ((std::vector<uint8_t>(b.begin(), b.begin() + 13)),
              (std::vector<uint8_t>{1, 0, 0, 0, 4, 3, 2, 1, 0x0d, 0x0c, 0x0b, 0x0a, 1}));

    struct Broken {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<uint8_t> cut(b.begin(), b.begin() + static_cast<long>(b.size() - 1));
    std::vector<uint8_t> longer = b;
    longer.push_back(0);
    std::vector<uint8_t> tooMany = b;
    // Sets the count to 65535 while the bytes still hold a single entry.
    tooMany[0] = 0xff, tooMany[1] = 0xff;
    const Broken broken[] = {
        {"empty", {}}, {"cut short", cut}, {"a byte more", longer}, {"a count above the limit", tooMany}};
    for (const Broken& c : broken) {
        SCOPED_TRACE(c.name);
        // Starts from a filled record, so the checks show that a failed decode empties both the
        // paid and the pressed duels rather than keeping the old ones.
        PaidDuels p = back;
        EXPECT_FALSE(p.decode(c.bytes));
        EXPECT_EQ(p.size(), 0u);
        EXPECT_EQ(p.asked(1001, 1003), nullptr);
    }
}

}  // namespace
