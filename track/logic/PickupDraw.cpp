/*
 * Picks coin and item contents by comparing one random number with running sums of the distance
 * band's shares.
 */
#include "track/logic/PickupDraw.h"

#include "core/logic/RandomSource.h"
#include "track/logic/TrackTables.h"

namespace track {

int drawCoinContent(RandomSource& rng, int distanceM) {
    const PickupBand& b = pickupBand(distanceM);
    long u = rng.below(100);
    if (u <= b.c1) return TC_COIN_1;
    // With c1 = 60 and c2 = 30, a draw of 60 is coin 1, 61 to 90 coin 2, and anything higher coin
    // 3.
    if (u <= b.c1 + b.c2) return TC_COIN_2;
    return TC_COIN_3;
}

int drawItemContent(RandomSource& rng, int distanceM, int lastContent) {
    const PickupBand& b = pickupBand(distanceM);
    int content = TC_FOOD;
    do {
        long u = rng.below(100);
        if (u == 0) content = TC_FOOD;
        else if (u <= b.doubleGold)
            content = TC_DOUBLE_GOLD;
        else if (u <= b.doubleGold + b.gourd)
            content = TC_GOURD;
        else if (u <= b.doubleGold + b.gourd + b.buddha)
            content = TC_BUDDHA;
        else
            content = TC_SHIELD;
    } while (content == lastContent);
    return content;
}

}  // namespace track
