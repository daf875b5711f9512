/*
 * Derives the price from the number of revives already bought, with one counter for duels and
 * another shared by all other modes.
 */
#include "run/logic/RevivePrice.h"

#include "core/logic/ProfileRecords.h"
#include "run/logic/WrapAdd.h"

int32_t RevivePrice::price(int32_t gameMode, const ReviveCounters& c) {
    return wrapAdd(gameMode == MODE_ONLINE ? c.vsRevives : c.runRevives, 1);
}

bool RevivePrice::showsPrice(int32_t gameMode, int32_t price) {
    if (gameMode == MODE_MENU || gameMode == MODE_SINGLE) return true;
    return gameMode == MODE_ONLINE && price <= kShownDuelPriceMax;
}

bool RevivePrice::offerAfterDeath(int32_t gameMode, int32_t vsRevives) {
    return !(gameMode == MODE_ONLINE && vsRevives >= kDuelRevives);
}

int32_t RevivePrice::applyRevive(int32_t gameMode, ReviveCounters& c, int32_t& relivesThisRun, stuAppSave_tag& save) {
    addTo(relivesThisRun, 1);
    addTo(save.totalRevives, 1);
    int32_t& counter = gameMode == MODE_ONLINE ? c.vsRevives : c.runRevives;
    addTo(counter, 1);
    // The counter has to rise first: with two bought, price() says 3, the counter becomes 3 and 3
    // is paid. Asking canPay beforehand is left to the caller.
    save.diamonds = wrapSub(save.diamonds, counter);
    return counter;
}
