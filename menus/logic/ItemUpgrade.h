#pragma once
// The upgrade ladder of the five run items (by BuffType, the index of stuAppSave_tag::itemLevel):
// levels 0 to 3 are raised for gold, level 4 for diamonds, level 5 is the top. The balance is
// tested when an upgrade is confirmed, not when it is asked for; an equal balance pays. Bringing
// the last of the five items to the top reaches achievement 39 once.
#include <cstdint>

#include "core/logic/ProfileRecords.h"

enum class UpgradeCurrency { None, Gold, Diamonds };

struct UpgradePrice {
    UpgradeCurrency currency = UpgradeCurrency::None;
    int32_t amount = 0;
};

enum class UpgradeOutcome {
    Upgraded,    // paid and raised one level
    NoGold,      // short of gold: nothing changed
    NoDiamonds,  // short of diamonds: nothing changed
    AtTop,       // level 5 (or a level outside 0..4): nothing to buy
};

struct UpgradeResult {
    UpgradeOutcome outcome = UpgradeOutcome::AtTop;
    bool achievementReached = false;  // this upgrade set achievement 39
};

class ItemUpgrade {
public:
    // Six gold prices by the item's current level, then six diamond prices by level. Only entries
    // 0..3 (gold) and 10 (diamonds, for level 4) are ever charged.
    static constexpr int32_t UPGRADE_PRICES[12] = {1200, 6000, 10000, 15000, 32000, 100000, 5, 5, 10, 15, 30, 30};
    static constexpr int kDiamondPricesFrom = 6;
    static constexpr int kDiamondLevel = 4;  // the one level paid in diamonds
    // Width a price's digits are given on the upgrade button: 18 points a digit.
    static constexpr int kDigitWidth = 18;
    static constexpr int kDiamondDigits = 3;

    // What raising an item from level costs; None at level 5 and outside 0..5.
    static UpgradePrice price(int level);
    // The digit reserve d of the price on the upgrade button: 72 for a four-digit gold price, 90
    // for five digits, 54 for the diamond price; 0 where there is no price.
    static int digitReserve(int level);

    // What the item panel shows at a level: filled marks (0..5; five for any level above 5), the
    // upgrade button (levels 0..4) and the top badge (exactly 5).
    static int filledMarks(int level);
    static bool showsUpgradeButton(int level) { return level >= 0 && level < kMaxItemLevel; }
    static bool showsTopBadge(int level) { return level == kMaxItemLevel; }

    // All five items at level 5.
    static bool allMaxed(const stuAppSave_tag& save);

    // The confirmed upgrade of item 0..4: pays the price and raises the level, or leaves the
    // record unchanged when the balance is short or there is nothing to buy. The diamond upgrade
    // that brings the last item to level 5 sets achievement 39 when it is not yet set. The caller
    // saves the record.
    static UpgradeResult confirm(stuAppSave_tag& save, int item);
};
