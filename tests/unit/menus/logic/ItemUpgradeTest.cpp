// The item upgrade ladder: prices by level, what a confirmed upgrade does to the save record (read
// back from its encoded bytes), and achievement 39.
#include <gtest/gtest.h>

#include <vector>

#include "core/logic/SaveIndexes.h"
#include "menus/logic/ItemUpgrade.h"

namespace {

// Checks the upgrade ladder of the five items, from the price and panel of a level to what
// ItemUpgrade::confirm does to a save record. A confirmation takes the price of the item's current
// level from gold or diamonds, raises the level by one and reports whether that completed the set.
// A refusal leaves the record as it was. Results are mostly read from the encoded record at the
// fixed offsets below, so these must match the layout that encode writes.
constexpr size_t kGoldAt = 112;
constexpr size_t kDiamondsAt = 116;
// Levels take two bytes each, so the five items fill bytes 128 to 137.
constexpr size_t kItemLevelAt = 128;
// Honors take one byte each, so achievement 39 is at 792 + 39 = 831.
constexpr size_t kHonorsAt = 792;
constexpr int kItemsMaxed = ACH_ITEMS_MAXED;  // 39

// Unsigned shifts with the conversion at the end let a negative balance come back intact: FB FF FF
// FF reads as -5.
int32_t le32(const std::vector<uint8_t>& b, size_t off) {
    return int32_t(uint32_t(b[off]) | uint32_t(b[off + 1]) << 8 | uint32_t(b[off + 2]) << 16 |
                   uint32_t(b[off + 3]) << 24);
}
// The result is 0 to 65535 and never negative, which suits the unsigned 16-bit level.
int le16(const std::vector<uint8_t>& b, size_t off) { return b[off] | b[off + 1] << 8; }

}  // namespace

TEST(ItemUpgrade, PriceAndPanelByLevel) {
    struct Case {
        int level;
        UpgradeCurrency currency;
        int32_t amount;
        int reserve;
        int filled;
        bool button, badge;
    };
    // The price belongs to the level before the upgrade, so level 4 holds the last one. Filled
    // marks are held within 0 to 5: level 65535 gives 5 and -1 gives 0. The reserve is not a fixed
    // width per digit: 1200 has 72 for four digits, but 30 has 54 for two.
    const Case cases[] = {
        {0, UpgradeCurrency::Gold, 1200, 72, 0, true, false},
        {1, UpgradeCurrency::Gold, 6000, 72, 1, true, false},
        {2, UpgradeCurrency::Gold, 10000, 90, 2, true, false},
        {3, UpgradeCurrency::Gold, 15000, 90, 3, true, false},
        {4, UpgradeCurrency::Diamonds, 30, 54, 4, true, false},
        {5, UpgradeCurrency::None, 0, 0, 5, false, true},
        // a damaged record: five marks, neither the button nor the badge
        {6, UpgradeCurrency::None, 0, 0, 5, false, false},
        {65535, UpgradeCurrency::None, 0, 0, 5, false, false},
        {-1, UpgradeCurrency::None, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const UpgradePrice p = ItemUpgrade::price(c.level);
        EXPECT_EQ(p.currency, c.currency);
        EXPECT_EQ(p.amount, c.amount);
        EXPECT_EQ(ItemUpgrade::digitReserve(c.level), c.reserve);
        EXPECT_EQ(ItemUpgrade::filledMarks(c.level), c.filled);
        EXPECT_EQ(ItemUpgrade::showsUpgradeButton(c.level), c.button);
        EXPECT_EQ(ItemUpgrade::showsTopBadge(c.level), c.badge);
    }
}

TEST(ItemUpgrade, ConfirmPaysOrRefusesAndTheRecordShowsIt) {
    struct Case {
        const char* name;
        int item;
        uint16_t level;
        int32_t gold, diamonds;
        UpgradeOutcome outcome;
        uint16_t levelAfter;
        int32_t goldAfter, diamondsAfter;
    };
    // Prices are tried with the exact balance and with one less, since equality must be enough.
    // Level 1 with 10000 gold leaves 10000 - 6000 = 4000.
    const Case cases[] = {
        {"level 0, exact gold", 0, 0, 1200, 7, UpgradeOutcome::Upgraded, 1, 0, 7},
        {"level 0, one short", 0, 0, 1199, 500, UpgradeOutcome::NoGold, 0, 1199, 500},
        {"level 1, plenty", 1, 1, 10000, 0, UpgradeOutcome::Upgraded, 2, 4000, 0},
        {"level 1, one short", 1, 1, 5999, 0, UpgradeOutcome::NoGold, 1, 5999, 0},
        {"level 2, exact gold", 2, 2, 10000, 0, UpgradeOutcome::Upgraded, 3, 0, 0},
        {"level 3, exact gold", 3, 3, 15000, 3, UpgradeOutcome::Upgraded, 4, 0, 3},
        {"level 3, one short", 3, 3, 14999, 99, UpgradeOutcome::NoGold, 3, 14999, 99},
        // gold 32000 would be entry 4: level 4 is paid in diamonds only
        {"level 4, exact diamonds", 4, 4, 32000, 30, UpgradeOutcome::Upgraded, 5, 32000, 0},
        {"level 4, one short", 4, 4, 100000, 29, UpgradeOutcome::NoDiamonds, 4, 100000, 29},
        {"level 5", 2, 5, 100000, 30, UpgradeOutcome::AtTop, 5, 100000, 30},
        {"damaged level", 1, 9, 100000, 30, UpgradeOutcome::AtTop, 9, 100000, 30},
        {"negative balance", 0, 0, -5, 0, UpgradeOutcome::NoGold, 0, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuAppSave_tag s = stuAppSave_tag::newFile();
        s.itemLevel[c.item] = c.level;
        s.gold = c.gold;
        s.diamonds = c.diamonds;
        const std::vector<uint8_t> before = s.encode();
        const UpgradeResult r = ItemUpgrade::confirm(s, c.item);
        EXPECT_EQ(r.outcome, c.outcome);
        // The other four items keep the levels of a new record, so even the step from 4 to 5 does
        // not complete the set.
        EXPECT_FALSE(r.achievementReached);
        const std::vector<uint8_t> bytes = s.encode();
        // The offsets hold only for this record size, and a shorter vector must stop the test
        // before it is indexed.
        ASSERT_EQ(bytes.size(), 868u);
        EXPECT_EQ(le16(bytes, kItemLevelAt + 2 * size_t(c.item)), c.levelAfter);
        EXPECT_EQ(le32(bytes, kGoldAt), c.goldAfter);
        EXPECT_EQ(le32(bytes, kDiamondsAt), c.diamondsAfter);
        // nothing else of the record moves
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Gold and diamonds are adjacent, so one range, bytes 112 to 119, covers both. The
            // second range is the two bytes of the chosen item's level, for example 136 and 137
            // for item 4. A change to the wrong balance falls inside the first range and is caught
            // by the value checks above.
            const bool paid = (i >= kGoldAt && i < kDiamondsAt + 4) ||
                              (i >= kItemLevelAt + 2 * size_t(c.item) && i < kItemLevelAt + 2 * size_t(c.item) + 2);
            if (!paid) {
                EXPECT_EQ(bytes[i], before[i]) << "byte " << i;
            }
        }
    }
}

TEST(ItemUpgrade, NoItemOutsideTheFive) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    // The gold would pay for a first upgrade, so only the item number can be the reason for
    // refusing. The outcome is AtTop, the same as for an item at its highest level.
    s.gold = 100000;
    const std::vector<uint8_t> before = s.encode();
    for (int item : {-1, 5, 100}) EXPECT_EQ(ItemUpgrade::confirm(s, item).outcome, UpgradeOutcome::AtTop);
    EXPECT_EQ(s.encode(), before);
}

TEST(ItemUpgrade, TheLastItemToReachTheTopSetsAchievement39Once) {
    struct Case {
        const char* name;
        uint16_t levels[kItemCount];
        int item;
        uint8_t honorBefore;
        bool reached;
    };
    // The levels are those before the confirmation. In the first case item 2 goes from 4 to 5 and
    // completes the set; in the last it goes only from 3 to 4. In the third the set is completed
    // too, but the honor was already there, so it is not reported again.
    const Case cases[] = {
        {"the last of five", {5, 5, 4, 5, 5}, 2, 0, true},
        {"another still below 5", {5, 3, 4, 5, 5}, 2, 0, false},
        {"already reached", {5, 5, 5, 5, 4}, 4, 1, false},
        {"a gold upgrade never reaches the top", {5, 5, 3, 5, 5}, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuAppSave_tag s = stuAppSave_tag::newFile();
        for (int i = 0; i < kItemCount; ++i) s.itemLevel[i] = c.levels[i];
        s.honors[kItemsMaxed] = c.honorBefore;
        s.gold = 100000;
        // After a price of 30 there are 70 diamonds left, so the further confirmation below cannot
        // be refused for lack of them.
        s.diamonds = 100;
        const UpgradeResult r = ItemUpgrade::confirm(s, c.item);
        EXPECT_EQ(r.outcome, UpgradeOutcome::Upgraded);
        EXPECT_EQ(r.achievementReached, c.reached);
        EXPECT_EQ(s.encode()[kHonorsAt + kItemsMaxed], c.reached || c.honorBefore ? 1 : 0);
        // at the top, a further confirmation buys nothing and grants nothing
        if (s.itemLevel[c.item] == kMaxItemLevel) {
            const UpgradeResult again = ItemUpgrade::confirm(s, c.item);
            EXPECT_EQ(again.outcome, UpgradeOutcome::AtTop);
            EXPECT_FALSE(again.achievementReached);
        }
    }
}

TEST(ItemUpgrade, AWholeLadderCostsItsFourGoldPricesAndThirtyDiamonds) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    s.gold = 1200 + 6000 + 10000 + 15000;
    s.diamonds = 30;
    // The loop ends at the first result other than Upgraded. Five confirmations go through and the
    // sixth meets level 5, which has no price.
    int upgrades = 0;
    while (ItemUpgrade::confirm(s, 3).outcome == UpgradeOutcome::Upgraded) ++upgrades;
    EXPECT_EQ(upgrades, 5);
    EXPECT_EQ(s.itemLevel[3], 5);
    EXPECT_EQ(s.gold, 0);
    EXPECT_EQ(s.diamonds, 0);
    // Only item 3 was raised, and one item at the top is not the whole set.
    EXPECT_FALSE(ItemUpgrade::allMaxed(s));
}
