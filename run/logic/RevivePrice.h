#pragma once
// What a revive costs and who may have one: the n-th revive of a run costs n diamonds, and a duel
// run ends at its next death once two revives were bought.
#include <cstdint>

struct stuAppSave_tag;

// The revive counters of the profile's run-time part.
struct ReviveCounters {
    int32_t runRevives = 0;  // revives of the current single run
    int32_t vsRevives = 0;   // revives of the current duel run
};

class RevivePrice {
public:
    static constexpr int32_t kDuelRevives = 2;
    static constexpr int32_t kShownDuelPriceMax = 2;

    // The price of the next revive: revives already bought + 1 (duel counter in MODE_ONLINE).
    static int32_t price(int32_t gameMode, const ReviveCounters& c);
    // The offer shows the price in modes 0 and 3, and in a duel while it is at most 2.
    static bool showsPrice(int32_t gameMode, int32_t price);
    static bool canPay(int32_t diamondBalance, int32_t price) { return diamondBalance >= price; }
    // After a death: true for the revive offer, false when a duel run goes straight to settlement.
    static bool offerAfterDeath(int32_t gameMode, int32_t vsRevives);

    // The counters and the balance of a revive: relivesThisRun, totalRevives and the mode's counter
    // rise by one and the balance falls by the new counter. Returns what was paid.
    static int32_t applyRevive(int32_t gameMode, ReviveCounters& c, int32_t& relivesThisRun, stuAppSave_tag& save);
};
