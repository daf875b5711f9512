/*
 * Prices, displays and carries out item upgrades on a save record. price() alone decides currency
 * and cost; the button's digit reserve and the confirmed payment both go through it, so the two
 * follow the same ladder.
 */
#include "menus/logic/ItemUpgrade.h"

#include <string>

#include "core/logic/SaveIndexes.h"

UpgradePrice ItemUpgrade::price(int level) {
    if (level >= 0 && level < kDiamondLevel) return {UpgradeCurrency::Gold, UPGRADE_PRICES[level]};
    // The diamond half starts at entry 6, so level 4 reads entry 6 + 4 = 10, a price of 30.
    if (level == kDiamondLevel) return {UpgradeCurrency::Diamonds, UPGRADE_PRICES[kDiamondPricesFrom + kDiamondLevel]};
    return {};
}

int ItemUpgrade::digitReserve(int level) {
    const UpgradePrice p = price(level);
    switch (p.currency) {
        case UpgradeCurrency::Gold: return kDigitWidth * static_cast<int>(std::to_string(p.amount).size());
        // Fixed at three digits, though the price 30 has only two.
        case UpgradeCurrency::Diamonds: return kDigitWidth * kDiamondDigits;
        case UpgradeCurrency::None: break;
    }
    return 0;
}

int ItemUpgrade::filledMarks(int level) {
    if (level < 0) return 0;
    return level > kMaxItemLevel ? kMaxItemLevel : level;
}

bool ItemUpgrade::allMaxed(const stuAppSave_tag& save) {
    // Tested for equality, so a stored level above the top also counts as not maxed.
    for (uint16_t level : save.itemLevel)
        if (level != kMaxItemLevel) return false;
    return true;
}

UpgradeResult ItemUpgrade::confirm(stuAppSave_tag& save, int item) {
    UpgradeResult result;
    if (item < 0 || item >= kItemCount) return result;
    // A reference into the record: the increment below changes the save itself.
    uint16_t& level = save.itemLevel[item];
    const UpgradePrice p = price(level);
    switch (p.currency) {
        case UpgradeCurrency::None: return result;
        case UpgradeCurrency::Gold:
            if (save.gold < p.amount) {
                result.outcome = UpgradeOutcome::NoGold;
                return result;
            }
            save.gold -= p.amount;
            break;
        case UpgradeCurrency::Diamonds:
            if (save.diamonds < p.amount) {
                result.outcome = UpgradeOutcome::NoDiamonds;
                return result;
            }
            save.diamonds -= p.amount;
            break;
    }
    // Reached only after payment, which needs a level of 0 to 4, so the result is at most 5.
    ++level;
    result.outcome = UpgradeOutcome::Upgraded;
    // A gold upgrade ends at level 4 at most, so only a diamond upgrade can complete the set.
    if (p.currency == UpgradeCurrency::Diamonds && allMaxed(save) && !save.honors[ACH_ITEMS_MAXED]) {
        save.honors[ACH_ITEMS_MAXED] = 1;
        result.achievementReached = true;
    }
    return result;
}
